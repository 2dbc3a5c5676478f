#pragma once
// The "&Tabela de Descontos" page of the order detail window (tabTabelaDesconto), shown when the
// company works with discount control: the order's copy of the company's carcass discounts,
// rows added by filter in their dialog and a row's percentage changed in its window. The rows
// of a species follow the order's items when the order is saved (ItensOrdemCompra).
#include "orders/FrameOrdem.h"
#include "orders/items/TabelaDescontoOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheTabelaDesconto;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraDetalheTabelaDesconto : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraDetalheTabelaDesconto(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraDetalheTabelaDesconto() override;

    TabelaDescontoDaOrdem Descontos;  // Q_TabelaDesconto
    ui::CxGrid* grdTabelaDesconto;
    ui::CxGridTableView* tbvTabelaDesconto;
    ui::SpeedButton *btnIncluirTabelaDesconto, *btnAlterarTabelaDesconto;

    // Reopens the order's rows.
    void Abre();
    void btnIncluirTabelaDescontoClick();
    void btnAlterarTabelaDescontoClick();

  private:
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheTabelaDesconto> m_ui;
};

}  // namespace korva::orders
