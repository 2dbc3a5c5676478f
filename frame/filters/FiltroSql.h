#pragma once
// The criteria of the filter dialogs (TF_FiltroGlobal2's rows, TF_FiltroGlobal's memo and
// order page), apart from any window. Operators and connectors are taken from fixed lists;
// anything else is refused. The columns and the typing of values are ColunasConsulta.h's;
// SqlMarkers is the layer below.
#include "frame/lookups/ColunasConsulta.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::frame {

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
inline constexpr TextoTraduzivel MensagemDataInvalidaFiltro2{
    "FiltroSql", QT_TRANSLATE_NOOP("FiltroSql", "Data Inválida!\n\rFormato válido : DD/MM/AAAA")};
inline constexpr TextoTraduzivel MensagemDataInvalidaFiltro{
    "FiltroSql", QT_TRANSLATE_NOOP("FiltroSql", "Data Inválida!\n\rEstilo válido : DD/MM/AAAA")};

// The statement with the filter section put in at the WHERE marker.
struct FiltroReescrito {
    QStringList sql;    // the new text of the query: its part before the WHERE marker, the
                        // filter section, then the ordering that followed the ORDER BY marker
    QStringList teste;  // the check: the same filter that can return no row
};
FiltroReescrito ReescreveFiltro(const QStringList& sql, const ClausulaFiltro& clausula);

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
