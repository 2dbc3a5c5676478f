#pragma once
// The "Peso Vivo" tab of a live-weight order negotiated as a whole (TabPesoVivo): the order's
// farm weight and negotiated yield, typed, and what the carcass weighings of all its lots make
// of them: the real yield, the travel loss and the shortfall or surplus per head. Leaving any of
// the four typed fields computes the figures again; they are saved with the order.
#include "orders/FrameOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraPesoVivo;
}

namespace korva::ui {
class DBEdit;
}

namespace korva::orders {

class TF_OrdemCompraPesoVivo : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraPesoVivo(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraPesoVivo() override;

    ui::DBEdit *edtPesoOrigem, *edtRendimentoNegociado, *edtLucroLote, *edtReducaoCusto;

    // On show: the four typed fields are frozen while the order's first lot is released to
    // invoicing.
    void Abre();
    // liberaDadosNegociacao's part here: the typed fields enabled or frozen together.
    void Libera(bool libera);
    // The real yield, the balance weight and the per-head loss and shortfall of the order.
    void CalculaTotaisNegociacaoPesoVivo();

  private:
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraPesoVivo> m_ui;
};

}  // namespace korva::orders
