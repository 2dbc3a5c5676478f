#pragma once
// The "&Itens" page of the order detail window (tabItens): the order's items in a grid with the
// head count and purchase total of the order below, and the buttons that include, change and
// delete an item through the item dialog. Item changes stay in the page until the order is
// saved; the frame writes them in the order's save transaction (GravaPendentes), with the
// discount rows of the species that entered or left the order.
#include "orders/FrameOrdem.h"
#include "orders/items/ItensOrdemCompra.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheItens;
}

namespace korva::ui {
class DBGrid;
class DBText;
class Panel;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class EscritasJuntas;
class LeiturasAntecipadas;

class TF_OrdemCompraDetalheItens : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraDetalheItens(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraDetalheItens() override;

    ItensOrdemCompra Itens;  // Q_Item_Ordem_Compra_Gado, QNegociacaoEspecie and their rules
    ui::DBGrid* DBGrid13;
    ui::SpeedButton *SpeedButton6, *SpeedButton11, *SpeedButton13;
    ui::Panel* PanelTotalItens;
    ui::DBText *DBTextCabecas, *DBTextTotalCompra;

    // The order as the row holds it now, and the company's parameters.
    OrdemDoItem OrdemAtual() const;
    // Reopens the items of the order (AtivaQuery), with the order's data and parameters.
    void Abre();
    // What Abre reads (the price table's name, the purchase parameters, the items and their
    // negotiation), to send ahead with the show's other reads.
    void AntecipaAbertura(LeiturasAntecipadas& leituras) const;
    // The commission after an assessor change (the header's AtualizaComissaoAssessor): the
    // rate column shown by the assessor's setting, the items rated again when `mudouAssessor`
    // and the order's items are locked. True when they were.
    bool AtualizaComissaoAssessor(bool mudouAssessor);

    void SpeedButton6Click();
    void SpeedButton11Click();
    void SpeedButton13Click();
    // The order totals from the items into the order row; then AoMudarTotais.
    void CalculaTotais();
    // The payment forms follow the new total.
    std::function<void()> AoMudarTotais;
    // After each item button: the advances page's state (Ativa_Adiantamento).
    std::function<void()> AposItem;
    // Where the negotiated prices are asked for before the first item: true when the page
    // "Preços Negociados" is shown and has no row (it then shows its warning).
    std::function<bool()> FaltamPrecosNegociados;

    // The frame's save: pending item changes, inside the order's transaction, then cleared once
    // it committed; or given up with the order.
    bool Pendentes() const { return Itens.Pendentes(); }
    void GravaPendentes(EscritasJuntas& juntas) { Itens.GravaPendentes(juntas); }
    void Gravado();
    void CancelaPendentes();

  private:
    // Runs one button's work with the item dialog, released afterwards also after a failure.
    template <class F>
    void ComDialogo(F&& f);
    void MostraColunaComissao();
    bool PodeAlterarNegociacao();
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheItens> m_ui;
};

}  // namespace korva::orders
