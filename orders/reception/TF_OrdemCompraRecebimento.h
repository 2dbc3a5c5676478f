#pragma once
// The "Recebimento" page of the order detail window: the receptions of the order (date, origin,
// carrier, truck plate, checker, observation, heads received) and, for the focused one, the
// cattle received by species. Read again on entering the page and after a reception link.
#include "orders/FrameOrdem.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraRecebimento;
}

namespace korva::ui {
class DBGrid;
}

namespace korva::orders {

class TF_OrdemCompraRecebimento : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraRecebimento(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraRecebimento() override;

    db::Query Q_Recebimento, Q_GadoRecebido;
    db::DataSource DS_Recebimento, DS_GadoRecebido;
    ui::DBGrid *grdRecebimento, *grdGadoRecebido;

    // The receptions of the order, the first one's cattle with them.
    void Abre();
    void Q_RecebimentoAfterScroll();

  private:
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraRecebimento> m_ui;
};

}  // namespace korva::orders
