#pragma once
// The comment markers that shared windows cut a query's SQL text at, to put in a user's
// search, filter or ordering, and the title-click sort routines of the base windows and the
// lookup dialogs. The routines here only rewrite text: they take the query's SQL lines and the
// clicked column's field name and return the new lines with the ordering they now hold. The
// window glue does the rest:
//
//   1. takes the query behind the clicked grid and the column's field name (see
//      "Sort columns" below);
//   2. shows the hourglass cursor (restored when it ends, also on failure);
//   3. calls the routine of its window kind:
//        TF_DetailGrid5.CliqueTitulo, TF_Consult_Form5.CliqueTitulo   OrdenaPorMarcador
//        TF_EntryGrid5.CliqueTitulo                                   OrdenaPorMarcadorWhere
//        TF_EntryGrid5.CliqueTituloCxGrid                             OrdenaPorMarcadorWhere with
//                                                                     DirecaoCliqueCxGrid(...)
//        TF_EntryGrid2.OnCliqueTitulo                                 AlternaOrdenacao
//        TF_PesquisaGlobal2/5.DBGrid1TitleClick                       OrdenaPesquisa
//        OrdenaPorColuna (TF_PesquisaGlobal)                          OrdenaPorColunaTexto
//   4. sets the result's `sql` on the query (which closes it; bound parameter values are kept
//      by name) and opens it. Errors on opening go to the error window, except for
//      OrdenaPorColuna, which shows "Erro no filtro!", puts the previous lines back, reopens
//      and ends silently;
//   5. shows the result's `direcao` as the column's sort indicator, and for the filter query
//      of TF_EntryGrid2 (MainTableFiltro) stores the result's `coluna` in
//      ULTIMO_ORDER_BY_Filtro.
//
// Sort columns. A generated ORDER BY or WHERE names a column as a double-quoted identifier:
// the column's name exactly as the server returned it, embedded double quotes doubled
// (CampoCitado). PostgreSQL returns an unquoted name, be it a plain column or an alias, folded
// to lower case ("nome" for NOME or `p.Nome AS Nome`) and a quoted alias as written
// ("Número Ordem Compra"), so the quoted returned name always names that very output column:
// in the ORDER BY of the statement itself and in the outer SELECT of a wrapper alike. A query
// without designed fields names its fields with those returned names, so a field name goes
// in as it is. The record engine names fields in upper case when the server returned them in
// lower case ("NOME" for "nome"), so always pass the field's `Origin` (the column's name as
// the server returned it), never its FieldName; NomeColunaResultado finds it among a list of
// returned names. The name is never taken from user input.
#include <QString>
#include <QStringList>

namespace korva::frame {

// The markers and fixed pieces of text, exactly as they are written into the SQL.
inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString TagOrderAsc = QStringLiteral(" ASC /* ORDER ASC */");
inline const QString TagOrderDesc = QStringLiteral(" DESC /* ORDER DESC */");

// --- Markers ------------------------------------------------------------------------------

// The position (from 0) of the last line that carries the marker anywhere in it (exact,
// case-sensitive), or 0 when none does. A marker on the first line is never recognised:
// statements start with their SELECT line.
int LinhaMarcador(const QStringList& sql, const QString& marcador);

// Whether any line, the first included, carries the marker.
bool ContemMarcador(const QStringList& sql, const QString& marcador);

// The field name as a double-quoted identifier, embedded double quotes doubled.
QString CampoCitado(const QString& nomeCampo);

// The result column that a field binds to: the name in `colunasResultado` equal to
// `nomeCampo`, else the only one equal without regard to case, else `nomeCampo` itself
// (also when several differ only in case).
QString NomeColunaResultado(const QString& nomeCampo, const QStringList& colunasResultado);

// A statement wrapped so that its column aliases become columns of an outer SELECT:
// "SELECT * FROM (", the statement's lines, ") X". The statement stays on lines of its own, so
// a comment on its last line cannot swallow the closing parenthesis.
QStringList EnvolveSelect(const QStringList& sql);

// --- Title-click sorting ------------------------------------------------------------------

enum class Direcao {
    Nenhuma,     // the text orders by nothing
    Ascendente,  // also an ORDER BY written without a direction
    Descendente,
};

struct Ordenacao {
    QStringList sql;                     // the new text of the query
    QString coluna;                      // the quoted column ordered by; empty with Nenhuma
    Direcao direcao = Direcao::Nenhuma;  // the direction the new text sorts in
};

// TF_DetailGrid5 and TF_Consult_Form5: removes the line with the last ORDER BY marker and
// every line after it; when there is no such marker, appends a WHERE marker line. Then
// appends the ORDER BY marker line and `ORDER BY "<campo>"`. Always ascending.
Ordenacao OrdenaPorMarcador(const QStringList& sql, const QString& nomeCampo);

// TF_EntryGrid5: as OrdenaPorMarcador, but the WHERE marker line is appended only when no
// line of the text carries one. With a direction, the last line is
// `ORDER BY "<campo>" ASC` or `... DESC` (the grid-view variant); without, no direction is
// written and the order is ascending.
Ordenacao OrdenaPorMarcadorWhere(const QStringList& sql, const QString& nomeCampo,
                                 Direcao direcao = Direcao::Nenhuma);

// The direction of a click on a grid-view column: descending when the column shows an
// ascending sort indicator, else ascending.
Direcao DirecaoCliqueCxGrid(bool indicadorAscendente);

// TF_EntryGrid2: toggles between ascending and descending on repeated clicks of the same
// column (a click on another column sorts ascending); the direction is read back from the tag
// written behind the column. The text, taken as one string (SqlComoTexto), is cut where the
// ORDER BY marker first occurs, even inside a line or on the first line (the part of that line
// before it stays); without a marker the whole statement is wrapped as "SELECT * FROM (" +
// text + ") X", so that ") X" stands on a line of its own. Then the ORDER BY marker line and
// `ORDER BY "<campo>"` + direction tag are appended.
Ordenacao AlternaOrdenacao(const QStringList& sql, const QString& nomeCampo);

// TF_PesquisaGlobal2 and TF_PesquisaGlobal5, whose query always carries both markers: removes
// the line with the last ORDER BY marker and every line after it (nothing when there is
// none), then appends the ORDER BY marker line and `ORDER BY "<campo>"`. The search section
// between the markers stays. Always ascending.
Ordenacao OrdenaPesquisa(const QStringList& sql, const QString& nomeCampo);

// A statement split on its first "where" and its first "order by", found without regard to
// case anywhere in the text.
struct PartesSql {
    QString base;     // the text before the first "where", else before the first "order by",
                      // else the whole text
    QString where;    // from the sixth character after "where" to the "order by" or the end
    QString orderBy;  // from the ninth character after "order by" to the end
};

// `texto` is the query's text with a line break after every line (as SqlComoTexto gives it);
// the final line break belongs to neither part.
PartesSql SeparaWhereOrderBy(const QString& texto);

// The lines as one text, each followed by a line break; empty for no lines.
QString SqlComoTexto(const QStringList& sql);

// OrdenaPorColuna of TF_PesquisaGlobal, whose query carries no markers: the text is split by
// SeparaWhereOrderBy and rebuilt as base, " where " + the trimmed where part (when there is
// one) and " order by " + quoted column + direction tag, where the tag is descending when the
// text holds " order by <column> ASC /* ORDER ASC */" and ascending otherwise. When the order
// part is exactly the quoted column (an ordering by it without a tag) the ordering is dropped
// instead and the result orders by nothing.
Ordenacao OrdenaPorColunaTexto(const QStringList& sql, const QString& nomeCampo);

}  // namespace korva::frame
