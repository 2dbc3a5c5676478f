#pragma once
// The "Monitoramento" page (tabMonitoramento): every monitoring request of the order's
// properties and its answer, kept in KORVA_PEC.ORDEM_COMPRA_MONITORAMENTO, and the three
// buttons that ask the monitoring service: the header's (the order's property), the
// receiving-property tab's, and this page's "Inserir". The answer's monitoring number becomes
// the TAC number of the property it was asked for.
#include "orders/Consulta.h"
#include "orders/FrameOrdem.h"
#include "orders/monitoring/ClienteMonitoramento.h"
#include "orders/monitoring/MonitoramentoRegras.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraMonitoramento;
}

namespace korva::ui {
class Button;
class Control;
class DBGrid;
class SpeedButton;
class TabSheet;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class LeiturasAntecipadas;

class TF_OrdemCompraMonitoramento : public QWidget {
    Q_OBJECT
  public:
    // `dono` owns the priority dialog (the detail window).
    TF_OrdemCompraMonitoramento(QWidget* parent, FrameOrdem& frame, QWidget* dono);
    ~TF_OrdemCompraMonitoramento() override;

    // The controls of the header and of the receiving-property tab that this page drives.
    struct Externos {
        ui::Button* btnIntegracaoNicePlanet = nullptr;
        ui::Button* btnSolicitacaoReceb = nullptr;
        ui::Control* DBEdtNumeroTAC = nullptr;
        ui::Control* edtMonitTacReceb = nullptr;
        QWidget* pnlNumeroMonitoramentoTac = nullptr;
        ui::TabSheet* tbPropriedadeRecebimento = nullptr;
        ui::TabSheet* tabMonitoramento = nullptr;
    };
    void Liga(const Externos& e);

    ui::SpeedButton *bNovaSolicitacao, *btnAtualizaSolicitacao;
    ui::DBGrid *grdSolicitacao, *grdMonitoramento;
    db::Query Q_OrdemCompraMonitoramento, Q_Monitoramento;
    db::UpdateSQL UpdateSQLOrdemCompraMonitoramento;
    db::DataSource DS_OrdemCompraMonitoramento, DS_Monitoramento;
    TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento =
        nullptr;

    // Which button asked: the header's, the receiving-property tab's, or "Inserir".
    enum class Origem { Ordem, Recebimento, Nova };

    // Visibility and enabling of the monitoring controls, key 25, the request list.
    void ConfiguraMonitoramento();
    // What ConfiguraMonitoramento reads (the requests and the first one's results), to send
    // ahead with the show's other reads.
    void AntecipaAbertura(LeiturasAntecipadas& leituras);
    // A request for the property the button stands for, or the re-read of its open request.
    void btnIntegracaoNicePlanetClick(Origem sender);
    // The re-read of the current request.
    void btnAtualizaSolicitacaoClick();
    // The two request buttons' captions from their properties' newest requests.
    void AtualizaBotoesMonitoramento();

  private:
    bool integracao() const;
    int parametroCompra(const char* nome) const;
    db::Field& campo(const char* nome) const;
    qint64 propriedade(const char* nome) const;
    Valores valoresLista() const;  // the order and its two properties
    void abreLista();
    std::vector<monitoramento::Linha> linhas() const;
    QVariant car(qint64 propriedade) const;
    monitoramento::Pedido pedido(const QVariant& car, const QString& idSolicitacao,
                                 const QString& observacao, qint64 propriedade) const;
    void gravaSolicitacao(const services::TMonitoramento& m, bool respondida);
    void gravaResultado(const services::TMonitoramento& m);
    void gravaTac(qint64 propriedade, const QString& numero);
    void aplica();
    void editaOrdem();
    void reLeSolicitacao(monitoramento::Obter& cliente, qint64 alvo);
    void novaSolicitacao(monitoramento::Obter& cliente);

    FrameOrdem& m_frame;
    QWidget* m_dono;
    Externos m_ext;
    std::unique_ptr<Ui::TCF_OrdemCompraMonitoramento> m_ui;
};

}  // namespace korva::orders
