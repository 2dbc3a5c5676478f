#pragma once
// Statement building of the lookup dialogs (TF_PesquisaGlobal*) and the filter dialogs
// (TF_FiltroGlobal, TF_FiltroGlobal2), apart from any window.
//
// Whatever the user types reaches the server as a bound parameter or as a literal that this
// unit writes from the parsed value; it never becomes SQL text as typed. Columns come from the
// query's own field list and go into SQL as quoted identifiers of the name the server returned
// (CampoCitado of the column's origin), never from typed text. Operators and connectors are
// taken from fixed lists; anything else is refused.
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

// --- Lookups ------------------------------------------------------------------------------

// The operator lists of ComboBox2; DefaultOperator counts from 1 in them.
inline const QStringList OperadoresPesquisa2{
    QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
    QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
    QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
inline const QStringList OperadoresPesquisa5{
    QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
    QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
    QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};

// The case options of the search panel.
enum class CasoPesquisa {
    Maiusculas,  // Upper(column) and the word in upper case
    Minusculas,  // Lower(column) and the word in lower case
    Identico,    // the column and the word as they are
};

// The parameter that carries the searched word.
inline const QString ParametroPalavra = QStringLiteral("P_WORD");

// The search line of a lookup and the value of its parameter.
struct BuscaPalavra {
    QString linha;   // WHERE Upper("Nome") LIKE :P_WORD
    QVariant valor;  // "%SILVA%"; a number or a date for a typed comparison
};

// Builds the search for a column, one of the operators of the lists above, a case option and
// the typed word (taken without surrounding blanks). ValorInvalido for any other operator.
// The LIKE forms compare the column's text form (ExpressaoTextoColuna) under the case option.
// The comparisons (=, <, ...) on a column of numbers or dates compare typed values when the
// word reads as one (a number with the decimal comma, a date dd/mm/yyyy): 9 < 10 and
// 15/01/1980 < 01/01/1990, and an index on the column serves "=". A word that does not read
// so is compared with the text form.
BuscaPalavra MontaBusca(const ColunaConsulta& coluna, const QString& operador, CasoPesquisa caso,
                        const QString& palavra);

// The value of TF_PesquisaGlobal's WordSearch parameter: the word without surrounding blanks,
// in upper case, with the wildcards of the mode.
enum class ModoPesquisa { Conteudo, IniciadoPor, FinalizadoPor };
QString ValorWordSearch(const QString& palavra, ModoPesquisa modo);

// The caller's statement as its lines: a text with line breaks becomes several lines.
QStringList LinhasDoComando(const QString& sql);

// The lookup query of TF_PesquisaGlobal2 and TF_PesquisaGlobal5: "SELECT * FROM (", the
// statement, ") X", the WHERE and ORDER BY markers and, with an order field, its ORDER BY line
// (the field quoted as an identifier, without surrounding blanks). The alias is needed by the
// server.
QStringList SqlPesquisa(const QString& sql, const QString& campoOrdem = {});
// The query of TF_PesquisaGlobal5Report: "SELECT T.*  FROM (", the statement, ") T ", markers.
QStringList SqlPesquisaReport(const QString& sql);

// Replaces the search section: the lines from the last WHERE marker up to the last ORDER BY
// marker become the WHERE marker, the search line and (when given) the extra lines; the
// ordering after the ORDER BY marker stays.
QStringList TrocaSecaoBusca(const QStringList& sql, const QString& linhaWhere,
                            const QStringList& extras = {});

// The active-flag condition of TF_PesquisaGlobal5Report: " AND <flag> = 1 " with only "Ativos"
// ticked, " AND <flag> = 0 " with only "Inativos", empty with both. The flag column is compared
// through its text form, whatever its type.
QString LinhaAtivo(const ColunaConsulta& colunaAtivo, bool ativos, bool inativos);

// Runs a search on a lookup query that carries both markers: rewrites the search section,
// binds the word and opens the query.
void AplicaBusca(db::Query& query, const BuscaPalavra& busca, const QStringList& extras = {});

// --- TF_FiltroGlobal2: criteria rows ------------------------------------------------------

// The operators of the criteria rows, in their (sorted) list order.
inline const QStringList OperadoresFiltro{
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),      QStringLiteral("DIFERENTE"),
    QStringLiteral("ENTRE"),    QStringLiteral("FINALIZADO"),  QStringLiteral("IGUAL"),
    QStringLiteral("INICIADO"), QStringLiteral("MAIOR"),       QStringLiteral("MAIOR IGUAL"),
    QStringLiteral("MENOR"),    QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};
inline const QStringList ConectoresFiltro{QStringLiteral("E"), QStringLiteral("OU")};

// One criteria row.
struct Criterio {
    QString conector;  // "E", "OU"
    QString campo;     // a column name of the filtered query
    QString operador;  // one of OperadoresFiltro
    QString valor1;
    QString valor2;  // "ENTRE" only
};

// The parameters of the filter lines (P_FILTRO_1, P_FILTRO_2, ...).
inline const QString PrefixoParametroFiltro = QStringLiteral("P_FILTRO_");
using ParametrosFiltro = std::vector<std::pair<QString, QVariant>>;

// The filter lines of the criteria and the values they bind.
struct ClausulaFiltro {
    QStringList linhas;     // "/* Clausula WHERE */", "WHERE ", one line per criterion; none
                            // without criteria
    QStringList criterios;  // the criterion lines alone
    ParametrosFiltro parametros;
};

// Builds the filter section: every value is parsed by the column's type (numbers with the
// decimal comma, dates dd/mm/yyyy, text as it is) and bound; a "DENTRO" list is split at ';'
// (or at ',' when it holds no ';') and each item typed; the LIKE forms compare the column's
// text form with the typed pattern. Raises ValorInvalido (numbers, operators, columns) or
// DataInvalida (dates) before anything runs.
ClausulaFiltro MontaClausulaFiltro(const std::vector<Criterio>& criterios,
                                   const QList<ColunaConsulta>& colunas);

// A typed date that is not one: the message of the dialog.
class DataInvalida : public ValorInvalido {
  public:
    using ValorInvalido::ValorInvalido;
};
inline const QString MensagemDataInvalidaFiltro2 =
    QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
inline const QString MensagemDataInvalidaFiltro =
    QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");

// The statement with the filter section put in at the WHERE marker.
struct FiltroReescrito {
    QStringList sql;    // the new text of the query: its part before the WHERE marker, the
                        // filter section, then the ordering that followed the ORDER BY marker
    QStringList teste;  // the check: the same filter that can return no row
};
FiltroReescrito ReescreveFiltro(const QStringList& sql, const ClausulaFiltro& clausula);

// The values of a query's parameters, by name, in their order.
using ValoresParametros = std::vector<std::pair<QString, QVariant>>;
ValoresParametros ValoresDaQuery(db::Query& query);
// Sets the values of the parameters the query has; the others are left out.
void RestauraParametros(db::Query& query, const ValoresParametros& valores);

// TF_FiltroGlobal2 once the user confirmed: builds the filter section of the criteria
// (ValorInvalido / DataInvalida before anything runs), checks it on `teste` and, when the check
// passes, rewrites `tabela` (parameter values kept by name, the filter's own bound) and opens it.
// False when the check failed: `tabela` is left as it was. The check runs on the database's
// exec, so inside a transaction it runs under its own savepoint and a refusal spoils nothing.
bool AplicaCriterios(db::Query& tabela, db::Query& teste, const std::vector<Criterio>& criterios);

// --- TF_FiltroGlobal: the criterion memo and the order page -------------------------------

// FormataValor: the typed value as a literal for the column: text as a string literal, a date
// as TO_DATE('dd/mm/yyyy', 'DD-MM-YYYY') (DataInvalida with MensagemDataInvalidaFiltro when it
// is none), a number as the parsed number with a decimal point (ValorInvalido when it is none).
QString FormataValorFiltro(const ColunaConsulta& coluna, const QString& valor);

// The operators of the operator buttons.
inline const QStringList OperadoresExpressao{QStringLiteral("="),  QStringLiteral("<>"),
                                             QStringLiteral("<"),  QStringLiteral(">"),
                                             QStringLiteral("<="), QStringLiteral(">=")};

// Expressao: " " + quoted column + " " + operator + " " + FormataValor(value); empty when the
// value is empty.
QString ExpressaoComparacao(const ColunaConsulta& coluna, const QString& operador,
                            const QString& valor);
// ExpressaoLike: " " + column + " like " + literal with the wildcards of the option (1 value%,
// 2 %value%, 3 %value); empty when the value is empty. A column of numbers or dates is
// written as its text form.
QString ExpressaoLikeFiltro(const ColunaConsulta& coluna, int opcao, const QString& valor);
// The caption of ExpressaoLike's input box for an option.
QString TituloExpressaoLike(int opcao);
// "Período": " " + quoted column + " BETWEEN " + value + " AND " + value.
QString ExpressaoPeriodo(const ColunaConsulta& coluna, const QString& inicial,
                         const QString& final);

// The comma text of a list: items joined by commas, an item written between double quotes
// (inner ones doubled) when it holds a blank, a comma, a double quote or any character that an
// unquoted SQL name would not keep (capitals, accents, symbols).
QString TextoVirgulas(const QStringList& itens);
// The items of a comma text (the reverse of TextoVirgulas; unquoted items end at a blank or a
// comma).
QStringList ListaDeVirgulas(const QString& texto);

// While the lower-case text holds ` desc"`, moves that closing double quote to just before the
// blank, so that in `"Data Abate desc"` the column name alone is quoted: `"Data Abate" desc`.
QString AjustaOrdemDecrescente(const QString& texto);

// The ordering of the chosen-order list: each item (a column name, maybe followed by " desc")
// named by its result column's origin, as comma text, adjusted by AjustaOrdemDecrescente.
QString OrdemFiltro(const QStringList& itens, const QList<ColunaConsulta>& colunas);

// The statements of TF_FiltroGlobal's OK action.
struct ComandoFiltro {
    QString validacao;  // "... where (C) and 1 = 0 ..." : can return no row
    QString resultado;  // ResultCommand
};
// `ordem` is OrdemFiltro's result (empty for none).
ComandoFiltro MontaComandoFiltro(const QString& sqlMaintable, const QString& criterio,
                                 const QString& condicaoExtra, const QString& ordem);

// Opens and closes the validation statement on `query` with the caller's parameter values
// (by name). The server's error reaches the caller.
void ValidaComandoFiltro(db::Query& query, const QString& validacao,
                         const ValoresParametros& valores);

}  // namespace korva::frame
