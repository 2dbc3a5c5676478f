#pragma once
// The header's TAC panel (pnlNumeroMonitoramentoTac): the monitoring number of the order's
// property and the button that asks the monitoring service about it (the monitoring page
// handles its click).
#include "orders/FrameOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraMonitoramentoTac;
}

namespace korva::ui {
class Button;
class DBEdit;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraMonitoramentoTac : public QWidget {
    Q_OBJECT
  public:
    // Placed into `painel`, the header's panel.
    TF_OrdemCompraMonitoramentoTac(QWidget* painel, FrameOrdem& frame);
    ~TF_OrdemCompraMonitoramentoTac() override;

    ui::DBEdit* DBEdtNumeroTAC;
    ui::Button* btnIntegracaoNicePlanet;

  private:
    std::unique_ptr<Ui::TCF_OrdemCompraMonitoramentoTac> m_ui;
};

}  // namespace korva::orders
