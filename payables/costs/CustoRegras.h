#pragma once
// The cost distribution of a payable title apart from any window: the checks a distribution
// line passes before it is stored (nine, in order, each its own function over the line, the
// title and the settings), the ledger-account state of a commitment, the completeness check of
// the distribution, the totals, and the two server writers (the entry invoice's distribution and
// a stored distribution table), each run whole in a transaction of its own or under a savepoint
// of the caller's.
#include "platform/db/Database.h"
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace korva::db {
class Dataset;
}

namespace korva::payables {

namespace MsgCusto {
inline constexpr TextoTraduzivel EmpenhoUsuario{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras", "Empenho Inexistente ou não permitido para o usuário!")};
inline constexpr TextoTraduzivel ContaUsuario{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Conta Contábil Inexistente ou não permitida para o usuário!")};
inline constexpr TextoTraduzivel ObjetoUsuario{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras", "Objeto Custo Inexistente ou não permitido para o usuário!")};
inline constexpr TextoTraduzivel ObjetoUsuarioUnificado{
    "CustoRegras", QT_TRANSLATE_NOOP("CustoRegras",
                                     "Objeto Custo não permitido para o usuário ou Objeto de Custo "
                                     "não configurado para a conta, "
                                     "verifique no Plano de Contas Unificado, aba Objeto Custo!")};
inline constexpr TextoTraduzivel EmpenhoObjeto{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Empenho não cadastrado ou não permitido para o objeto de custo!")};
inline constexpr TextoTraduzivel ContaObjeto{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Conta Contábil não cadastrada ou não permitida para o objeto de custo!")};
inline constexpr TextoTraduzivel ObjetoCadastrado{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Objeto Custo não cadastrado ou não permitido para o usuário!")};
inline constexpr TextoTraduzivel GrupoEmpenho{
    "CustoRegras", QT_TRANSLATE_NOOP("CustoRegras",
                                     "O empenho deve pertencer a um grupo de empenho do tipo "
                                     "'Despesas' ou 'Não Operacionais' !")};
inline constexpr TextoTraduzivel PrazoVencimento{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras", "O prazo de vencimento deve ser maior que %1 dias!")};
inline constexpr TextoTraduzivel ObjetoConta{
    "CustoRegras",
    QT_TRANSLATE_NOOP(
        "CustoRegras",
        "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ")};
inline constexpr TextoTraduzivel ContaInvalida{
    "CustoRegras",
    QT_TRANSLATE_NOOP(
        "CustoRegras",
        "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
        "cadastro de Plano de Contas! ")};
inline constexpr TextoTraduzivel NotaEntrada{
    "CustoRegras",
    QT_TRANSLATE_NOOP(
        "CustoRegras",
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
        "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!")};
inline constexpr TextoTraduzivel Faltam{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Atenção! Faltam %1 a serem distribuídos na apuração dos custos!!!")};
inline constexpr TextoTraduzivel Rateio{
    "CustoRegras",
    QT_TRANSLATE_NOOP(
        "CustoRegras",
        "O total do rateio custo ( %1 ) não confere com o \r\nvalor do título ( %2 ) !")};
inline constexpr TextoTraduzivel ErroGeracao{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras", "Erro ao atualizar a Distribuição Financeira. (%1)")};
inline constexpr TextoTraduzivel IncluiTabela{
    "CustoRegras",
    QT_TRANSLATE_NOOP("CustoRegras",
                      "Deseja incluir a Distribuição Financeira com base na Tabela %1?")};
inline constexpr TextoTraduzivel CadastreEmpenho{
    "CustoRegras", QT_TRANSLATE_NOOP("CustoRegras", "Cadastre um empenho válido!")};
}  // namespace MsgCusto

// The user's cost objects: those linked to the connected user's staff row (a subquery).
extern const QString SqlObjetosUsuario;

enum class TipoRecusa { Aviso, Erro, Informacao };
// The field of the line editor a refusal names, which takes the focus.
enum class CampoCusto { Nenhum, Valor, Empenho, Objeto, Historico };

struct RecusaCusto {
    QString mensagem;
    TipoRecusa tipo = TipoRecusa::Aviso;
    CampoCusto campo = CampoCusto::Nenhum;
    bool operator==(const RecusaCusto&) const = default;
};

// The title as the line checks read it (the cached row of the title query).
struct TituloCusto {
    qint64 chave = 0;
    qint64 empresa = 0;
    qint64 empresaLocal = 0;
    qint64 fornecedor = 0;
    QString numero;
    QString origem;
    std::optional<qint64> notaEntrada;
    QDate emissao, vencimento;
    bool baixado = false;
    db::Decimal valor;
    qint64 especie = 0;  // SEQUENCIAL_ESPECIE_TITULO
};

// One distribution line; an empty commitment or cost object is 0 in the statements.
struct LinhaCusto {
    std::optional<qint64> empenho, objeto;
    db::Decimal valor;
    QString origem;
    QVariant codigoHistorico;
    QVariant idHistorico;
    bool nova = true;
    // The stored commitment and cost object of a changed line.
    std::optional<qint64> empenhoGravado, objetoGravado;

    static LinhaCusto DaLinha(const db::Dataset& q);
    // Writes back what the checks may change: the cost object and the history key.
    void GravaAlteracoes(db::Dataset& q) const;
};

// The ledger account a commitment names for the title's company (the line editor's
// Q_ContaContabil as its last check left it).
struct EstadoConta {
    bool encontrada = false;
    int possuiCentroCusto = 0;  // 1: the account takes cost objects
    int possuiObjetoCusto = 0;  // how many cost objects are configured for the account
    std::optional<qint64> codigoObjetoCusto;  // the only one, when there is exactly one
    QString descricaoObjeto;
    std::optional<qint64> codigoContaContabil;
};
EstadoConta LeEstadoConta(std::optional<qint64> empenho, qint64 empresa);

// What an account state does to the line and to the cost-object editor.
struct EfeitoConta {
    bool objetoHabilitado = false;     // the editor writable, its lookup enabled
    bool limpaObjeto = false;          // the line's cost object cleared
    std::optional<qint64> objetoFixo;  // the line takes the account's only cost object
};
EfeitoConta EfeitoDaConta(const EstadoConta& c, const QString& origemLinha);

struct ContextoCusto {
    bool unificado = false;
    bool metodoC = false;
    QString usuario;                     // the connected user, trimmed and upper-cased
    std::optional<QDate> inicioCustoNE;  // Data_Sistema_Custo_NE
    EstadoConta conta;                   // updated by check 7
    // The line editor's account check; by default the account is read and applied to the line.
    std::function<void(LinhaCusto&, const TituloCusto&, ContextoCusto&)> verificaConta;
};

using VerificacaoCusto = std::optional<RecusaCusto> (*)(LinhaCusto&, const TituloCusto&,
                                                        ContextoCusto&);
struct EtapaCusto {
    const char* nome;
    VerificacaoCusto verifica;
};
// The nine checks of a line, in the order they run.
extern const std::array<EtapaCusto, 9> kVerificacoesLinha;
// Runs them in order; the first refusal ends the run.
std::optional<RecusaCusto> VerificaLinhaCusto(LinhaCusto& linha, const TituloCusto& titulo,
                                              ContextoCusto& c);
// The account check with its effect on the line (what check 7 runs by default).
void VerificaContaPadrao(LinhaCusto& linha, const TituloCusto& t, ContextoCusto& c);

// Whether the title's distribution belongs to its entry invoice (no line may be added, removed
// or moved to another commitment or cost object).
bool DistribuicaoDaNota(const TituloCusto& t, const std::optional<QDate>& inicioCustoNE);

// The stored totals of a title: nullopt when it has no stored line.
struct TotaisCusto {
    db::Decimal distribuido, aDistribuir;
};
std::optional<TotaisCusto> LeTotaisCusto(qint64 titulo);
// What is left to distribute: the totals' remainder, or the whole value without lines.
db::Decimal ADistribuir(const std::optional<TotaisCusto>& t, const db::Decimal& valorTitulo);

// The completeness check: value and sum compared as the money mask shows them (two decimals).
std::optional<RecusaCusto> ComparaRateio(const db::Decimal& valorTitulo,
                                         const db::Decimal& somaLinhas);
// The whole check against the stored lines: acts only when the window edits, the value is not 0
// and the title's species requires the distribution.
std::optional<RecusaCusto> VerificaRateio(bool ativaOuDesativa, const TituloCusto& t);

// Whether the regeneration from the entry invoice acts.
bool GeraCustoAtua(const TituloCusto& t, bool semLinhas, bool valorAlterado,
                   const std::optional<QDate>& inicioCustoNE);
// The entry invoice's distribution written to the title; nullopt on success, else the error
// text. Runs whole in a transaction of its own, or under a savepoint of the caller's.
std::optional<QString> GeraCustoTituloPagar(db::Database& banco, const TituloCusto& t);
// A stored distribution table applied to the title, likewise whole; the server's error rises.
void AplicaTabelaRateio(db::Database& banco, qint64 tabela, qint64 titulo);

// The account label under the cost object: "CONTA - DESCRICAO", empty when there is none.
QString RotuloConta(std::optional<qint64> empenho, qint64 empresa, std::optional<qint64> objeto);

}  // namespace korva::payables
