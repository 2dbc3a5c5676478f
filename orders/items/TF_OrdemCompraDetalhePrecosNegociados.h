#pragma once
// The "Preços Negociados" page of the order detail window (TabSheetPrecosNegociados), shown when
// prices are typed per species: the origination price table of the order with its validity,
// the negotiated payment term when the table uses one, and per species the table value, the
// tolerance and the negotiated value, in red when it is above table + tolerance. "Altera Preço
// Negociado" reloads the rows from the table and lets the negotiated values be typed, which is
// refused once the order has an item.
#include "orders/FrameOrdem.h"
#include "orders/items/ItensOrdemCompra.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalhePrecosNegociados;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class DBEdit;
class Panel;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraDetalhePrecosNegociados : public QWidget {
    Q_OBJECT
  public:
    // `itens`: the items page's rules, which hold the negotiation rows QNegociacaoEspecie.
    TF_OrdemCompraDetalhePrecosNegociados(QWidget* parent, FrameOrdem& frame,
                                          ItensOrdemCompra& itens);
    ~TF_OrdemCompraDetalhePrecosNegociados() override;

    db::Query QPrecoOriginacao;
    db::DataSource* DsNegociacaoEspecie;
    ui::CxGrid* cxGrid7;
    ui::CxGridTableView* cxGridDBTableView1;
    ui::SpeedButton* cxButtonAlteraPrecoNegociado;
    ui::Panel* pnlPrecoNegociadoDiasPrazo;
    ui::DBEdit* DBEdit5;

    // The price table of the order (QPrecoOriginacao) and its term panel.
    void AbreTabela();
    // The negotiation rows of the order.
    void AbreNegociacao();
    void cxButtonAlteraPrecoNegociadoClick();
    // True when the page is shown and has no negotiation row: the warning is shown, the table
    // reopened and the term focused.
    bool FaltamPrecos();
    // A negotiated value left in edit is posted (its post writes it at once).
    void PostaPendente();

  private:
    void DBEdit5Enter();
    void DBEdit5Exit();
    bool ExistemItensLancados();
    FrameOrdem& m_frame;
    ItensOrdemCompra& m_itens;
    // The term as it was when the edit took the focus: leaving it unchanged saves nothing.
    QVariant m_prazoAoEntrar;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalhePrecosNegociados> m_ui;
};

}  // namespace korva::orders
