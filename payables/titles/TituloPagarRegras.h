#pragma once
// The rules of a payable title that need no window: the origin codes and the items of the
// origin group, which origins a title may still switch to, the approval captions, the state
// table and field search of the list, the title number and file-name texts, the edit rule, the
// issue-date window of an expense title, and the checks before a title is stored, in their
// order. The list and detail windows gather what the rules decide on and apply their result.
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace korva::payables {

// Origin codes (ORIGEM).
namespace Origem {
inline const QString NotaEntrada = QStringLiteral("M"), Contrato = QStringLiteral("T"),
                     Adiantamento = QStringLiteral("A"), OutrasDespesas = QStringLiteral("D"),
                     Previsao = QStringLiteral("P"), Academico = QStringLiteral("C"),
                     Conversao = QStringLiteral("O"), FolhaPagamento = QStringLiteral("L");
}

// One item of the origin group.
struct ItemOrigem {
    QString legenda;
    QString valor;
};
// The items by position: eight with academic titles in use, seven without "Acadêmico".
std::vector<ItemOrigem> ItensOrigem(bool utilizaAcademico);
// The position of an origin code among the items; -1 when it has none.
int IndiceOrigem(const std::vector<ItemOrigem>& itens, const QString& valor);

// Which items of the origin group a title may not choose after a save or on entering edit:
// the whole group for a converted title; otherwise "Conversão", "Folha Pagamento" and
// "Adiantamento" by their positions.
struct EscolhasOrigem {
    bool grupoDesabilitado = false;
    std::vector<int> itensDesabilitados;
};
EscolhasOrigem EscolhasDeOrigem(const QString& origem, bool utilizaAcademico);

// A standalone title (origin "D" or "P") in a shown list may switch only to "Outras Despesas":
// the positions disabled, and the one enabled; nothing for any other origin or a hidden list.
struct OrigemAvulsa {
    std::vector<int> desabilitados;
    int habilitado = -1;
};
OrigemAvulsa DesabilitaOrigemAvulso(const QString& origem, bool listaVisivel);

// Approval states (SITUACAO_APROVACAO) and their captions.
QString DescricaoSituacaoAprovacao(const QString& codigo);

// --- The list --------------------------------------------------------------------------

// Every optional block of the list statement.
const QStringList& BlocosCriterio();
// The state blocks the boxes "Abertos", "Liquidados", "Vencidos" switch on (no key given).
QStringList BlocosDeEstado(bool aberto, bool liquidado, bool vencido);

enum class TipoPesquisa { Texto, Numero, Data };
struct CampoPesquisa {
    QString item;       // the field list's caption
    QString parametro;  // the statement's parameter
    TipoPesquisa tipo;
};
// The 14 fields of the field search; the block of field i is "CRITERIO-" + i as "00".
const std::vector<CampoPesquisa>& CamposPesquisa();
QString BlocoDoCampo(int indice);
// The operators offered for a field: numbers and dates compare, texts also match.
QStringList OperadoresDoCampo(int indice);
// The SQL operator of a chosen one ("Contendo", "Iniciado", "Finalizado" match with LIKE); an
// operator not in the list gives an empty text (the search is refused).
QString OperadorSql(const QString& operador);

enum class Caixa { Maiuscula, Minuscula, Identico };
// The value a search binds: the typed text in the chosen case, trimmed, with the wildcards of
// a matching operator. Numbers and dates are converted in the module's format ("1.234,50",
// "dd/mm/yyyy"); nullopt when the text does not convert, so the search is refused with
// MsgValorPesquisaInvalido instead of failing in the database.
std::optional<QVariant> ValorPesquisa(const CampoPesquisa& campo, const QString& operador,
                                      const QString& texto, Caixa caixa);
inline constexpr TextoTraduzivel MsgValorPesquisaInvalido{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Conteúdo inválido para o campo %1: %2")};

// --- Texts -------------------------------------------------------------------------------

// The title number as it is stored: the accented vowels without accent, some symbols as ".";
// Ç, ç, Ñ and ñ kept.
QString NormalizaNumeroTitulo(const QString& texto);
// A text safe as a file name: blank and " % * , . / : < > ? \ | become "_".
QString NomeArquivoValido(const QString& texto);

// --- Edit rule and issue date ------------------------------------------------------------

// Whether a title opens for change or only to be viewed: a title without approval and
// without visto opens for change, others only when the company lets such titles change.
bool AbreParaAlteracao(int existeAprovacao, int existeVisto, int alteraTituloPagar);

// The issue date of a new title of origin "D" is typed when the window of days is set.
bool HabilitarDataEmissao(bool inserindo, const QString& origem, int diasEmissao);
// The refusal of an issue date outside [hoje - dias, hoje]; nullopt when it passes.
std::optional<QString> ValidaDataEmissao(const QDate& emissao, const QDate& hoje, int dias);

// --- The checks before a title is stored -------------------------------------------------

enum class TipoMensagem { Erro, Informacao, Aviso, Atencao };
// The field a refusal names, which takes the focus.
enum class FocoRecusa {
    Nenhum,
    DataDesconto,
    Especie,
    DataEmissao,
    Documento,
    Vencimento,
    VencimentoOriginal,
    Valor,
    Fornecedor,
    Contrato,
    Empresa,
    LocalCobranca,
    Favorecido
};
struct Recusa {
    int passo = 0;  // 1 to 17, in the order of the checks
    QString mensagem;
    TipoMensagem tipo = TipoMensagem::Erro;
    FocoRecusa foco = FocoRecusa::Nenhum;
};

// What the checks decide on, read from the row and the database before the first check.
struct EntradaChecagem {
    QString modalidadePagamento;
    QString razaoSocialFornecedor;
    QString codigoEspecie;
    std::optional<qint64> chaveEspecie;  // the species of that code; nullopt when none
    QString descricaoTitulo;             // KORVA_FIN.DESCRICAO_TITULO of the key
    QString origem;
    QString documento;
    bool matriculaDaEmpresa = false;  // origin "C": the enrolment's course is of the company
    bool temDistribuicao = false;     // the detail window has distribution rows
    int diasVencimentoFuturo = 0;     // of the collection company
    qint64 diasEmissaoAteVencimento = 0;
    QString situacaoFornecedor;         // "A", "I"...; empty when the supplier was not found
    std::optional<bool> entidadeAtiva;  // the supplier's entity; nullopt without one
    int contratosCambio = 0;            // CONTRATO_CAMBIO of the row
    qint64 idContratoCambio = 0;
    qint64 idContrato = 0;
    bool contratoDoFornecedor = false;  // a contract FO/DP/CG of the supplier or of none
    db::Decimal abatimento;             // ABATIMENTO of the row
    db::Decimal abatimentoOcorrencias;  // the rebate occurrences of the title
    bool empresaPermitida = false;
    bool localPermitido = false;
    db::Decimal desconto;
    bool temDataDesconto = false;
    bool especiePermitida = false;
    QString descTipoDesconto;        // "%" or "$"
    bool emissaoHabilitada = false;  // HabilitarDataEmissao of the row
    QDate dataEmissao, hoje;         // hoje: the server's day
    int diasEmissao = 0;
    qint64 codigoFavorecido = 0;
    std::optional<qint64> contaFavorecido;  // the favoured account found for the pair
    bool editando = false;                  // the row is in edit (not insert)
    bool favorecidoMudou = false;           // against the stored row
    bool aprovacaoPagamento = false;
    QString situacaoAprovacaoGravada;
    bool especieNecessitaAprovacao = false;
    bool temVencimento = true;  // DATA_VENCIMENTO set
    // An advance's title (origin "A") in edit whose value or supplier differs from the stored
    // one: the advance carries them, and it does not change with the title.
    bool adiantamentoAlterado = false;
    std::optional<db::Decimal> valor;  // VALOR as typed; nullopt when empty
    int casasValor = 2;                // the decimals the VALOR column holds
    QDate vencimentoOriginal, vencimento;
};

// What a passed check writes into the row.
struct SaidaChecagem {
    QString modalidadePagamento;
    qint64 sequencialEspecie = 0;
    QString favorecido;                     // first 40 characters of the title's description
    std::optional<db::Decimal> abatimento;  // set when it differs from the row's
    QString tipoDesconto;                   // "P" or "V"
    bool travaDataEmissao = false;          // the issue date passed its window: lock the editor
    std::optional<qint64> idContaCorrenteEntidade;  // nullopt: cleared
};

struct ResultadoChecagem {
    std::optional<Recusa> recusa;
    SaidaChecagem saida;
};

// Runs the checks in order; the first refusal ends them. Messages are the system's own. After
// the fifteen checks of the row, a title without a due date is refused (it would never fall
// due), and so is a changed value or supplier of an advance's title, a value that is not
// positive or has more decimals than its column keeps (the server would round it away), and a
// due date before the issue date or before 1900.
// The refusal of a title value: empty, zero or negative, or with more decimals than `casas`;
// nullopt when it passes. The installment run asks the same of the value it repeats.
std::optional<QString> RecusaValorTitulo(const std::optional<db::Decimal>& valor, int casas);
// The refusal of a due date (`campo` names it: "Vencimento", "Vencimento Original") before
// 1900 or before the issue date; nullopt when it passes or is empty.
std::optional<QString> RecusaVencimento(const QString& campo, const QDate& vencimento,
                                        const QDate& emissao);
ResultadoChecagem ChecaTitulo(const EntradaChecagem& e);

// Messages of the checks, for callers and tests.
namespace Msg {
inline constexpr TextoTraduzivel FornecedorInexistente{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Fornecedor inexistente ou inativo!")};
inline constexpr TextoTraduzivel EspecieInexistente{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Espécie de título não cadastrada! Por favor, verifique!")};
inline constexpr TextoTraduzivel MatriculaEmpresa{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "A matrícula informada não pertence a mesma empresa do título!")};
inline constexpr TextoTraduzivel MatriculaInvalida{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "A matrícula informada não é um número válido!")};
inline constexpr TextoTraduzivel VencimentoMaior{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Data vencimento maior que %1 dias!")};
inline constexpr TextoTraduzivel FornecedorInativo{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "ATENÇÃO: Este fornecedor está inativo !")};
inline constexpr TextoTraduzivel EntidadeInativa{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP(
        "TituloPagarRegras",
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ")};
inline constexpr TextoTraduzivel InformeContrato{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "É necessário informar o contrato !")};
inline constexpr TextoTraduzivel ContratoFornecedor{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Este contrato não pertence a este fornecedor !")};
inline constexpr TextoTraduzivel EmpresaNaoPermitida{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Empresa não permitida para este usuário! ")};
inline constexpr TextoTraduzivel LocalNaoPermitido{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Local de Cobrança não permitido para este usuário! ")};
inline constexpr TextoTraduzivel DescontoSemData{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP(
        "TituloPagarRegras",
        "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
        "Por favor, verifique!")};
inline constexpr TextoTraduzivel EspecieNaoPermitida{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Espécie de título não permitida para o usuário! Por favor, verifique!")};
inline constexpr TextoTraduzivel FavorecidoAprovado{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP(
        "TituloPagarRegras",
        "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
        "desfaça o processo de aprovação!")};
inline constexpr TextoTraduzivel DataEmissao{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Data de Emissão não permitida!\r Informe uma data entre %1 e %2")};
inline constexpr TextoTraduzivel InformeVencimento{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Atenção! Informe a data de vencimento! ")};
inline constexpr TextoTraduzivel ValorAdiantamento{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP(
        "TituloPagarRegras",
        "Atenção! O valor e o fornecedor do título de um adiantamento são os do adiantamento e só "
        "mudam com ele!")};
inline constexpr TextoTraduzivel ValorNaoPositivo{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras", "Atenção! O campo Valor deve ser maior que zero!")};
inline constexpr TextoTraduzivel ValorCasas{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Atenção! O campo Valor aceita no máximo %1 casas decimais!")};
inline constexpr TextoTraduzivel VencimentoAntesEmissao{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Atenção! A data do campo %1 (%2) não pode ser anterior à data de emissão "
                      "(%3)!")};
inline constexpr TextoTraduzivel VencimentoAntes1900{
    "TituloPagarRegras",
    QT_TRANSLATE_NOOP("TituloPagarRegras",
                      "Atenção! A data do campo %1 (%2) não pode ser anterior a 01/01/1900!")};
}  // namespace Msg

}  // namespace korva::payables
