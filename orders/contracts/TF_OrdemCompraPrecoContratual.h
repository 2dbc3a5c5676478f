#pragma once
// The "Preço Contratual" page of an order bought under a raw-material contract (TabSheet1 of
// "Lotes Abate"): the indicator quotations of the averaging window, the hedge contracts applied
// to the order, the contract price that follows from both, and the settlement release. A hedge
// added or removed is written at once in its own short transaction and the price recomputed;
// the release writes its frozen quotations, the database's release and the order's flags in one
// transaction with the order row.
#include "orders/contracts/ContratoDados.h"
#include "orders/FrameOrdem.h"
#include "platform/db/DataSource.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraPrecoContratual;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class DBGrid;
class Label;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class LeiturasAntecipadas;

class TF_OrdemCompraPrecoContratual : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraPrecoContratual(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraPrecoContratual() override;

    db::Query Q_Indice, Q_ContratoHedge, Q_ContratoVenda;
    db::UpdateSQL updContratoHedge, UpdContratoVenda;
    db::DataSource *DS_Indice, *DS_ContratoHedge, *DS_ContratoVenda;
    ui::DBGrid* grdIndicadores;
    ui::CxGrid* grdContratoHedge;
    ui::CxGridTableView* grdContratoHedgeDBTableView1;
    ui::SpeedButton *btnAddContrato, *btnExcluirContrato, *btnLiberarAcerto;
    ui::Label *txtMediaIndicadores, *txtPesoAplicadoIndicadores, *txtMediaHedge,
        *txtPesoAplicadoContrato, *txtValorBaseMacho, *txtAjusteMachoPrazo,
        *txtPercentualAcrescimoFunrural, *txtValorFatAcerto;

    // The show sequence's part: the sales contracts, the price and the release caption.
    void Abre();
    // What Abre reads of the order `o` (its sales contracts and, where the company prices by
    // contract, the contract in force and the hedges), to send ahead with the show's other
    // reads before the page is built.
    static void AntecipaAbertura(LeiturasAntecipadas& leituras, db::Query& o,
                                 int utilizaContratoMp);
    // Recomputes the contract price into the order row (only where the company uses contracts).
    void atualizaPrecosContratos(bool doUsuario = false);
    // The last price computed (every figure 0 before the first).
    const contratos::PrecoContratual& Preco() const { return m_preco; }
    // The window of the quotations shown (null dates when none).
    const contratos::Janela& JanelaAtual() const { return m_janela; }

    void btnAddContratoClick();
    void btnExcluirContratoClick();
    void btnLiberarAcertoClick();
    // "Liberar Acerto" or "Desfazer Liberação Acerto", from the order's flag.
    void AtualizaCaptionLiberacao();
    // The text of a sales contract's value, in the number format of its currency.
    static QString Q_ContratoVendaVALORGetText(const db::Field& valor, const db::Field& mascara);

  private:
    void Q_ContratoHedgeAfterInsert();
    void Q_ContratoHedgeAfterPost();
    void Q_ContratoVendaAfterOpen();
    void Q_ContratoVendaAfterInsert();
    void aplicaHedge();
    void liberar();
    void desfazerLiberacao();
    void mostra();
    void gravaNaOrdem();
    std::optional<contratos::ContratoVigente> contratoVigente();
    bool abreIndicadores(const contratos::ContratoVigente& c);
    int diasUteis();  // the business days of the order's indicator window
    void recusaSeLiberado();
    db::Decimal pesoAbate();
    bool liberado();
    int utilizaContratoMp();
    db::Field& campo(const char* nome) const;
    qint64 ordem() const;
    db::Database& banco() const;

    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraPrecoContratual> m_ui;
    contratos::PrecoContratual m_preco;
    contratos::Janela m_janela;
};

}  // namespace korva::orders
