#pragma once
// The "Peso Vivo" tab of a live-weight order negotiated per lot (TabPesoVivoLote): every lot
// with its farm weight, the kilograms discounted at slaughter, the slaughtered weight and the
// negotiated and real yields. "Alterar Negociação Peso Vivo" puts the focused lot in edit;
// saving it writes farm weight and yield and rebuilds the lot's price lines at once.
#include "orders/FrameOrdem.h"
#include "orders/lots/LoteAbateDados.h"
#include "platform/db/DataSource.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraPesoVivoLote;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraPesoVivoLote : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraPesoVivoLote(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraPesoVivoLote() override;

    NegociacaoPesoVivoLote Negociacao;  // Q_LoteAbateNegociacao and its events
    db::DataSource* DS_LoteAbateNegociacao;
    ui::CxGrid* cxGridPesoVivoLote;
    ui::CxGridTableView* cxGridPesoVivoLoteDBBandedTableView1;
    ui::SpeedButton* bNegociacaoPesoVivoLote;

    // Reopens the lots of the order (id_ordem_compra).
    void Abre();
    void bNegociacaoPesoVivoLoteClick();
    // A lot left in edit is posted (its post writes it at once).
    void PostaPendente();

  private:
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraPesoVivoLote> m_ui;
};

}  // namespace korva::orders
