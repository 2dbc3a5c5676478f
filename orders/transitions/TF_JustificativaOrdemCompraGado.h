#pragma once
// The cancellation justification of an order, written into the order row. Callers create it,
// show it modally and release it.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"

#include <memory>

namespace Ui {
class TF_JustificativaOrdemCompraGado;
}  // namespace Ui

namespace korva::ui {
class DBMemo;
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
    // True once "&Gravar" saved the row.
    bool Gravou = false;
    void B_SairClick() override;

  protected:
    void FormShow() override;

  private:
    std::unique_ptr<Ui::TF_JustificativaOrdemCompraGado> m_ui;
    db::DataSource* m_ds;
};

}  // namespace korva::orders
