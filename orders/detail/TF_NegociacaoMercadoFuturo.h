#pragma once
// The futures-market group of the header page ("Negociação Mercado Futuro"): the check box that
// offers the order on the futures market, the situation of its negotiation in its colour, and the
// rancher's justification of a refusal. Shown only for companies that accept futures
// negotiations.
#include "orders/FrameOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_NegociacaoMercadoFuturo;
}

namespace korva::ui {
class GroupBox;
class DBCheckBox;
class DBText;
class DBMemo;
}  // namespace korva::ui

namespace korva::orders {

class TF_NegociacaoMercadoFuturo : public QWidget {
    Q_OBJECT
  public:
    TF_NegociacaoMercadoFuturo(QWidget* parent, FrameOrdem& frame);
    ~TF_NegociacaoMercadoFuturo() override;

    ui::GroupBox* gbNegociacaoMercadoFuturo;
    ui::DBCheckBox* ckbNegociacaoMercadoFuturo;
    ui::DBText* txtDescricaoSituacaoMercadoFuturo;
    ui::DBMemo* edtJustificativaMercadoFuturo;

    // The show sequence's part: the group by ACEITE_NEGOCIACAO_FUTURA, the negotiation by the
    // order's flag.
    void Abre();
    void HabilitaNegociacaoMercadoFuturo(bool negociado);
    void ckbNegociacaoMercadoFuturoClick();

  private:
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_NegociacaoMercadoFuturo> m_ui;
};

}  // namespace korva::orders
