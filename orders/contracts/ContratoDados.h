#pragma once
// The database side of the contracts of an order, apart from any window: the contract in force,
// the indicator window, the hedge balance and application, and the settlement release with its
// frozen quotations.
#include "orders/contracts/PrecoContratual.h"
#include "platform/db/Query.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace korva::orders::contratos {

inline constexpr TextoTraduzivel kMsgAcertoLiberado{
    "ContratoDados", QT_TRANSLATE_NOOP("ContratoDados", "Atenção! Acerto liberado!")};
inline constexpr TextoTraduzivel kMsgEncerrarAbate{
    "ContratoDados",
    QT_TRANSLATE_NOOP(
        "ContratoDados",
        "Atenção! É Necessário encerrar o abate para que seja possível incluir Contratos Hedge!")};
inline constexpr TextoTraduzivel kMsgExcluir{
    "ContratoDados", QT_TRANSLATE_NOOP("ContratoDados", "Deseja Excluir o registro?")};
inline constexpr TextoTraduzivel kMsgConfirmaLiberacao{
    "ContratoDados", QT_TRANSLATE_NOOP("ContratoDados", "Confirma a Liberação do Acerto?")};
inline constexpr TextoTraduzivel kMsgConfirmaDesfazer{
    "ContratoDados",
    QT_TRANSLATE_NOOP("ContratoDados", "Confirma Desfazer a Liberação do Acerto?")};
inline constexpr TextoTraduzivel kMsgSemContrato{
    "ContratoDados",
    QT_TRANSLATE_NOOP("ContratoDados", "Atenção! Não foi localizado contrato vigente em ")};
inline constexpr TextoTraduzivel kMsgSemIndicadores{
    "ContratoDados", QT_TRANSLATE_NOOP("ContratoDados", "Atenção! Indicadores não Localizado!")};
inline const QString kCaptionLiberar = QStringLiteral("Liberar Acerto");
inline const QString kCaptionDesfazer = QStringLiteral("Desfazer Liberação Acerto");
// The calendar cannot give the window: "%1" the business days asked for.
inline constexpr TextoTraduzivel kMsgSemDiasUteis{
    "ContratoDados",
    QT_TRANSLATE_NOOP(
        "ContratoDados",
        "Atenção! O calendário da empresa não tem %1 dia(s) útil(eis) nos 366 dias anteriores à "
        "data de abate. Verifique os feriados cadastrados.")};
inline constexpr TextoTraduzivel kMsgPesoHedgeExcedido{
    "ContratoDados", QT_TRANSLATE_NOOP("ContratoDados",
                                       "Atenção! O peso aplicado em Contratos Hedge é maior que o "
                                       "peso abatido. O peso aplicado aos "
                                       "indicadores foi considerado 0.")};
inline constexpr TextoTraduzivel kMsgPesoTodoAplicado{
    "ContratoDados",
    QT_TRANSLATE_NOOP("ContratoDados",
                      "Atenção! Todo o peso abatido já está aplicado em Contratos Hedge!")};
inline constexpr TextoTraduzivel kMsgHedgeSemSaldo{
    "ContratoDados",
    QT_TRANSLATE_NOOP("ContratoDados",
                      "Atenção! O Contrato Hedge selecionado não possui saldo disponível!")};

// The window of the price indicators never reaches further back than this.
inline constexpr int kMaxDiasJanela = 366;

struct Janela {
    QDate inicio, fim;
};

struct ContratoVigente {
    qint64 id = 0;
    int diasMediaIndicadores = 0;
    Decimal ajustePrecoMachoAprazo;
    QString tipoAjuste;
    Decimal acrescimoPercentualFunrural;
    // Its indicator window as JanelaIndicadores gives it, read with the contract.
    std::optional<Janela> janela;
};

// The first approved contract of the company for the property whose validity holds the day,
// with its indicator window of `diasUteis` business days.
std::optional<ContratoVigente> LeContratoVigente(db::Database& db, qint64 empresa,
                                                 qint64 propriedade, const QDate& abate,
                                                 int diasUteis);
// The shortest window ending the day before slaughter, at least `diasContrato` calendar days
// long, that holds `diasUteis` business days of the company: one statement. nullopt when the
// 366 days before slaughter do not hold them.
std::optional<Janela> JanelaIndicadores(db::Database& db, qint64 empresa, const QDate& abate,
                                        int diasContrato, int diasUteis);

// Whether the order is paid in cash: its first payment form is "VI".
bool PagamentoAVista(db::Database& db, qint64 ordem);
bool ExisteLoteAberto(db::Database& db, qint64 ordem);

struct SaldoHedge {
    Decimal capacidade;  // arrobas per contract x contracts
    Decimal saldo;       // less what every order applied
};
std::optional<SaldoHedge> LeSaldoHedge(db::Database& db, qint64 idNegociado);

// Freezes the quotations of the window into the order and calls the database's release, on the
// connection's current transaction; the order's earlier frozen rows go first, so a release run
// again never doubles them.
void CongelaIndicadores(db::Database& db, qint64 ordem, qint64 contrato, const Janela& j);
void RemoveIndicadores(db::Database& db, qint64 ordem);
// The database's undo of the release: the frozen quotations go and the order's release marks
// are cleared, on the connection's current transaction.
void DesfazLiberacaoAcerto(db::Database& db, qint64 ordem);

}  // namespace korva::orders::contratos
