#pragma once
// Database work of the slaughter lots of an order, apart from any window: the checks other
// windows ask of the lots, cancelling and returning a lot for invoicing, the live-weight
// negotiation per lot with the rebuild of its price lines, and the order's live-weight
// figures. Refusals are shown through the message service and end with the silent abort.
#include "orders/lots/LoteAbateCalculo.h"
#include "platform/db/Query.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDateTime>
#include <memory>

namespace korva::orders {

// ---------------------------------------------------------------- the lot grid

// Q_LoteAbate with its update (note, EU flag, situation; a row another session deleted is
// refused) for the order's lots.
void PreparaLoteAbate(db::Query& lotes, db::UpdateSQL& upd);
void AbreLoteAbate(db::Query& lotes, qint64 idOrdemCompra);
// Q_TotalLAPreco's figures for a lot: its lines of the order's weight type and its bonus
// programme, summed by the lot calculator. `p` brings the order's and the window's part
// (unit, Funrural, programme flags, the lot's EU flag).
TotaisLote TotalLAPreco(db::Database& db, qint64 idLote, const ParametrosTotal& p);

// ---------------------------------------------------------------- checks of the lots

// LancarLoteAbatePreco: whether the slaughter schedule may add a lot to the order. Refuses
// (warning box, false) when the order has received cattle, else when it already has a lot.
bool LancarLoteAbatePreco(db::Database& db, qint64 idOrdemCompra);
// VerificaLoteEncerrado: true when the lot's weighing was closed (date and user both set);
// else the warning that it cannot be released, and false.
bool VerificaLoteEncerrado(db::Database& db, qint64 idLote);
// validarLoteEncerradoComNegociacaoOC: with VALIDAR_ESPECIE_NEGOCIADA_OC = 1, false (and the
// warning) when a lot of the order was closed; true at once otherwise, without a query.
bool validarLoteEncerradoComNegociacaoOC(db::Database& db, bool validarEspecieNegociadaOc,
                                         qint64 idOrdemCompra);
// VerificaCurralNaoAlocado: true means unallocated pens WERE found (and listed in one warning
// box); false means every pen of the order's receptions has its lot.
bool VerificaCurralNaoAlocado(db::Database& db, qint64 idOrdemCompra, qint64 codigoEmpresa,
                              const QDateTime& dataAbate);

// ---------------------------------------------------------------- cancel and return

// The lot as the window saw it.
struct LoteVisto {
    qint64 idLote = 0;
    QString numeroLote;
    QString situacao;  // SITUACAO_LOTE_ABATE: "A" or "C"
    qint64 idOrdemCompra = 0;
    qint64 codigoEmpresa = 0;
    QString situacaoOrdem;  // the order's SITUACAO
};
inline constexpr TextoTraduzivel MsgLoteAlteradoPorOutro{
    "LoteAbateDados", QT_TRANSLATE_NOOP("LoteAbateDados",
                                        "Atenção! O Lote %1 foi alterado por outro usuário. "
                                        "Verifique!")};

// "Cancelar o Lote para o faturamento" (cancelar) and "Retornar o Lote para o faturamento":
// asks the question; on Yes sets the lot's situation when it still is the one seen, then
// reprocesses the daily purchase limit in its own transaction unless the order is pending or
// cancelled. A lot another session changed meanwhile is refused with a warning and nothing is
// written. True when the lot was changed.
bool AlteraSituacaoLote(db::Database& db, const LoteVisto& lote, bool cancelar);
// The daily-limit reprocess block, in a transaction of its own.
void ReprocessaAlcadaCompra(db::Database& db, qint64 codigoEmpresa, qint64 idOrdemCompra);

// ---------------------------------------------------------------- live weight per lot

inline constexpr TextoTraduzivel MsgNegociacaoLoteLiberado{
    "LoteAbateDados",
    QT_TRANSLATE_NOOP("LoteAbateDados",
                      "Atenção! Operção não permitida, os dados da negociação não podem ser "
                      "alterados com o Lote Liberado para Faturamento!")};

// Q_LoteAbateNegociacao with its update and events. A save of a row (Post) checks the lot is
// not released, computes the net farm weight and the real yield, and writes farm weight and
// negotiated yield together with the rebuild of the lot's price lines in one transaction. A
// row whose two values are both unchanged is dropped without a message; a changed yield alone
// is saved. A write that finds the row changed by another session is refused.
class NegociacaoPesoVivoLote {
  public:
    explicit NegociacaoPesoVivoLote(db::Database& db);
    db::Query Q_LoteAbateNegociacao;
    db::UpdateSQL UPD_LoteAbateNegociacao;

    void Abre(qint64 idOrdemCompra);
    // "Alterar Negociação Peso Vivo": the focused lot goes into edit.
    void bNegociacaoPesoVivoLoteClick();

  private:
    void AfterOpen();
    void BeforePost();
    void AfterPost();
    db::Database& m_db;
};

// CalculaTotaisNegociacaoPesoVivo's figures for an order from its weighings.
TotaisPesoVivo TotaisNegociacaoPesoVivo(db::Database& db, qint64 idOrdemCompra,
                                        const OptDecimal& pesoOrigem,
                                        const OptDecimal& rendimentoNegociado);
// pesoAbateArroba: the order's slaughtered weight in arrobas, one decimal.
Decimal PesoAbateArrobaOrdem(db::Database& db, qint64 idOrdemCompra);

// ---------------------------------------------------------------- dead animals

// Q_ValidaDados of a lot for the company.
DadosMortos LeDadosMortos(db::Database& db, qint64 idLote, qint64 codigoEmpresa);
// The counts of the dead-count record as typed.
RegistroMortos RegistroMortosDe(const db::Dataset& registro);
// Opens the dead-count record of a lot (query of TF_LoteAbateQuantidadeMortos) with its
// display formats and its update, which refuses a row another session changed.
void PreparaRegistroMortos(db::Query& registro, db::UpdateSQL& upd);
void AbreRegistroMortos(db::Query& registro, qint64 idLote);

// ---------------------------------------------------------------- reason of a changed price

// The chosen reason goes into the price line being posted, so it is written by the line's
// own update (sql::AtualizaLoteAbatePreco) or not at all.
void AnotaMotivoReclassificacao(db::Dataset& linhaPreco, const QVariant& idMotivo);

// ---------------------------------------------------------------- saving a price line

inline constexpr TextoTraduzivel MsgLoteLiberadoFaturamento{
    "LoteAbateDados",
    QT_TRANSLATE_NOOP("LoteAbateDados",
                      "Atenção! Não é possivel alterar as informações pois o lote ja foi liberado "
                      "para o Faturamento. Por favor, verifique.")};
inline constexpr TextoTraduzivel MsgLinhaPrecoAlterada{
    "LoteAbateDados",
    QT_TRANSLATE_NOOP("LoteAbateDados",
                      "Atenção! O preço desta linha foi alterado por outro usuário. Verifique!")};
inline constexpr TextoTraduzivel MsgJustificativaObrigatoria{
    "LoteAbateDados",
    QT_TRANSLATE_NOOP("LoteAbateDados",
                      "Para alterar o Valor unitário, é necessário informar a Justificativa! ")};

// What the save of a price line reads of its order, of the purchase parameters and of the
// window.
struct ContextoLinhaPreco {
    qint64 idOrdemCompra = 0;
    bool ordemPesoMorto = true;  // the order's "Peso Morto" = 1
    UnidadeCompra unidade = UnidadeCompra::Arroba;
    qint64 idContratoMp = 0;
    int validarCotaOc = 0;
    bool utilizaLiberacaoPreco = false;
    QString validarCotaMetodo;
    int utilizaContratoMp = 0;
    bool utilizaMotivoReclassificacao = false;  // PARAMETROS.utiliza_motivo_reclassificacao
    Decimal quantidadeAnterior, quantidadeInicial;
    // Shows the reason dialog over the line; true when it ended with OK.
    std::function<bool()> justificativa;
};

// Q_LoteAbatePrecoBeforePost on a line in edit (a query of sql::LinhasPrecoLote's columns), in
// the order of its steps: a line of a released lot is cancelled and refused; a live-weight
// order's net weight and every line's total are computed; unless nothing changed (or quotas
// are checked by method 2), a new note or schedule species takes the item's price again, the
// settlement heads may not pass the lot's, and a changed unit value asks its reason where one
// is required. Refusals show their message and end with the silent abort, the line in edit.
// True when the price goes above the calculated one without a release, so that the order's
// items must wait for release ("A") together with the line.
bool AntesDeGravarLinhaPreco(db::Database& db, db::Dataset& linha, const ContextoLinhaPreco& c);

// AtualizaPesoLiquido: the net weight of the focused line from its column validations. A
// live-weight order applies the typed discount, else the typification's, without the yield;
// a carcass-weight order weighs the lot's newest carcasses of the line (its settlement heads
// of them) while the line is in edit. Both take the weight discount off.
void AtualizaPesoLiquido(db::Database& db, db::Dataset& linha, bool ordemPesoMorto);
// Whether the connected user may change the unit values of a carcass-weight order.
bool FuncionarioPermiteAlterarPrecos(db::Database& db);

// Writes a posted line with its update and, when asked, the order's items to "A" (the routine
// checks the line as written), in one transaction; a line another session changed is refused
// and nothing is written.
void EscreveLinhaPreco(db::Database& db, db::Dataset& linha, bool aguardaLiberacao);

// Saves the line: the checks above, then the line's update and, when asked, the order items
// to "A", in one transaction. A refusal or a failure writes nothing (the items keep their
// situation) and leaves the line in edit with the values typed.
void GravaLinhaPreco(db::Database& db, db::Query& linha, const ContextoLinhaPreco& c);

// ---------------------------------------------------------------- helpers

// Runs an update whose :NAME parameters are fields of the current row (OLD_NAME: the stored
// value). It compares the row version read (:OLD_VERSAO_REGISTRO, required) and refuses with
// `seNenhuma` (StaleRow) when it touched no row: someone changed or deleted it. Returns the new
// version the update gave the row.
db::Cell GravaVerificando(db::Database& db, const QString& sql, const db::Dataset& linha,
                          const QString& seNenhuma);

// Runs a statement with the given parameters and returns the rows it touched.
int ExecutaComParametros(db::Database& db, const QString& sql,
                         const std::vector<std::pair<QString, QVariant>>& params);
// Opens a statement with the given parameters (the caller reads the rows).
std::unique_ptr<db::Query> AbreComParametros(
    db::Database& db, const QString& sql, const std::vector<std::pair<QString, QVariant>>& params);
// The parameter value of a field for a write: its exact text, null when null.
QVariant ValorDoCampo(const db::Field& f);
QVariant ValorAntigoDoCampo(const db::Field& f);

}  // namespace korva::orders
