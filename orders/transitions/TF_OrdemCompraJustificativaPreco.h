#pragma once
// The justification of prices above the table, which the caller reads from the memo. Callers
// create it, show it modally and release it.
#include "frame/bases/DialogBases.h"

#include <memory>

namespace Ui {
class TF_OrdemCompraJustificativaPreco;
}  // namespace Ui

namespace korva::ui {
class Memo;
}  // namespace korva::ui

namespace korva::orders {

// "Justifique Negociação Acima da Tabela de Preços": both buttons only close; an empty memo
// means no justification.
class TF_OrdemCompraJustificativaPreco : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraJustificativaPreco(QWidget* owner = nullptr);
    ~TF_OrdemCompraJustificativaPreco() override;
    ui::Memo* MemoJustificativa;
    ui::SpeedButton* bCancelar;
    void B_SairClick() override;
    void bCancelarClick();

  private:
    std::unique_ptr<Ui::TF_OrdemCompraJustificativaPreco> m_ui;
};

}  // namespace korva::orders
