#pragma once
// The word search of the lookup dialogs (TF_PesquisaGlobal*), apart from any window: the
// statement of a lookup, its search line and the bound word. The columns and the typing of
// values are ColunasConsulta.h's; SqlMarkers is the layer below.
#include "frame/lookups/ColunasConsulta.h"

namespace korva::frame {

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
// so is compared with the text form. "Iniciado" marks its line, so that it is prepared apart
// from the searches with a leading wildcard and keeps a plan that uses an index.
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

}  // namespace korva::frame
