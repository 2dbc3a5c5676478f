#pragma once
// The two justification dialogs of the order transitions: the cancellation justification,
// written into the order row, and the justification of prices above the table, which the
// caller reads from the memo. Callers create each one, show it modally and release it.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"

#include <memory>

namespace Ui {
class TF_JustificativaOrdemCompraGado;
class TF_OrdemCompraJustificativaPreco;
}  // namespace Ui

namespace korva::ui {
class DBMemo;
class Memo;
}  // namespace korva::ui

namespace korva::orders {

// "Justificativa Ordem de Compra Gado": the memo edits JUSTIFICATIVA_CANCELAMENTO of the order
// row of `ds` (the list's DS_MainTable); "&Gravar" closes and saves the row, which stays in
// edit afterwards.
class TF_JustificativaOrdemCompraGado : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    TF_JustificativaOrdemCompraGado(QWidget* owner, db::DataSource* ds);
    ~TF_JustificativaOrdemCompraGado() override;
    ui::DBMemo* DBMemo1;
    void B_SairClick() override;

  protected:
    void FormShow() override;

  private:
    std::unique_ptr<Ui::TF_JustificativaOrdemCompraGado> m_ui;
    db::DataSource* m_ds;
};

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
