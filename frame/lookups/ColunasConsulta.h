#pragma once
// The columns of a lookup or filter query and the typing of what the user types against them,
// shared by the word search of the lookup dialogs (LookupSql.h) and the criteria of the filter
// dialogs (frame/filters/FiltroSql.h).
//
// Whatever the user types reaches the server as a bound parameter or as a literal written here
// from the parsed value; it never becomes SQL text as typed. Columns come from the query's own
// field list and go into SQL as quoted identifiers of the name the server returned
// (CampoCitado of the column's origin), never from typed text.
//
// Numbers and dates are compared through the text the user sees (numbers with the decimal
// comma, dates dd/mm/yyyy) wherever the comparison is a text one: the lookups' search line and
// the LIKE forms of the filters. The filter comparisons (=, <, BETWEEN, IN ...) compare typed
// values.
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>
#include <vector>
#include <optional>

class QDate;

namespace korva::frame {

// A column of a lookup or filter query, as the query's field list gives it.
struct ColunaConsulta {
    QString nome;    // the field name the user sees (grid title, list item)
    QString origem;  // the result column's name as the server returned it: the name quoted in SQL
    db::FieldType tipo = db::FieldType::Text;
};

// The columns of an open dataset, in field order.
QList<ColunaConsulta> ColunasDaQuery(const db::Dataset& ds);
// The column shown as `nome`: equal name first, else the only one equal without regard to
// case (by field name, then by origin). Null when none.
const ColunaConsulta* AchaColuna(const QList<ColunaConsulta>& colunas, const QString& nome);

// A column's title as the lookups show it (grid header and column choice): the statements name
// their columns in Portuguese, shown in the module's language; AchaColuna takes either.
QString LegendaColuna(const QString& nome);

// A value typed by the user, or a name of a column, that cannot be used; the message is the
// one to show. Raised by the builders below before anything runs.
class ValorInvalido : public db::Error {
  public:
    using db::Error::Error;
};

// "Valor inválido para o campo X: 'abc'"
QString MensagemValorInvalido(const QString& campo, const QString& valor);

// Typed text without the NUL characters that no server text can hold (libpq would cut the
// value or the statement there).
QString SemNulos(const QString& texto);

// --- Literals and text forms --------------------------------------------------------------

// An SQL string literal: single quotes around, every single quote inside doubled, NUL
// characters dropped. A value with a backslash is written E'…' with the backslash doubled, so
// the literal means the same whether standard_conforming_strings is on or off.
QString LiteralTexto(const QString& valor);

// The search predicate in its text form, for callers that want one: the word without
// surrounding blanks as a string literal, "LIKE" with the wildcards for "Contendo" (% word %),
// "Iniciado" (word %), "Finalizado" (% word), else the operator text and the literal; always
// followed by one blank. The dialogs bind the word instead (MontaBusca).
//
// In every LIKE pattern built here a backslash of the typed text is doubled: the server reads
// a backslash in a pattern as an escape, and the user means the character. The wildcards % and
// _ that the user types keep their meaning.
QString Predicado(const QString& operador, const QString& valor);

// Whether a field type is text as stored (compared as it is).
bool TipoTexto(db::FieldType tipo);

// The column as the text the user sees: the quoted column for text; numbers with the decimal
// comma and no trailing zeros (1234,5); dates dd/mm/yyyy, date-times with the time
// (dd/mm/yyyy hh:mm:ss) unless it is midnight; anything else cast to text.
QString ExpressaoTextoColuna(const ColunaConsulta& coluna);

// The values of a query's parameters, by name, in their order.
using ValoresParametros = std::vector<std::pair<QString, QVariant>>;
ValoresParametros ValoresDaQuery(db::Query& query);
// Sets the values of the parameters the query has; the others are left out.
void RestauraParametros(db::Query& query, const ValoresParametros& valores);

// --- Typed values -------------------------------------------------------------------------

// A number as an SQL numeric literal with a decimal point, the shortest text that reads back
// as the same value.
QString LiteralNumero(double v);
// A number typed with the decimal comma; none when the text is no finite number.
std::optional<double> NumeroDigitado(const QString& texto);
// A date typed as dd/mm/yyyy (no time).
std::optional<QDate> DataDigitada(const QString& texto);
// The typed text inside a LIKE pattern. The server takes a backslash in a pattern as an
// escape; the user means the character itself. The wildcards % and _ keep their meaning.
QString PadraoLike(const QString& texto);
bool TipoNumerico(db::FieldType t);
bool TipoData(db::FieldType t);
// A name that the server keeps as it is when written unquoted.
bool NomeSimples(const QString& nome);

}  // namespace korva::frame
