#pragma once
// TF_DetailGrid2: the record window of the older generation, base of the payable-title
// windows. As TF_DetailGrid5, with these differences: Novo and Grava are virtual and Grava
// runs ExecutaOnExit itself; ExcluiRegistro always asks; ConsultaRegistro enables the saving
// and new-record actions afterwards; ExecutaOnExit handles only a data-aware edit; no title
// sort. Closing hands the focused data-aware edit's text to its field before it looks for
// changes, as the current generation does, so typed text is never dropped unasked.
//
// A user without the insert or delete right is refused here too (NovoRegistro, B_NovoClick,
// ExcluiRegistro), whatever the caller's buttons say.
#include "frame/bases/RecordWindow.h"

namespace korva::frame {

class TF_DetailGrid2 : public RecordWindow {
    Q_OBJECT
  public:
    explicit TF_DetailGrid2(QWidget* owner = nullptr);

    ui::LangComponent* siLang_F_DetailGrid2;

    void NovoRegistro(db::Query& MTable);
    // Asks "Deseja excluir registro?" and deletes the current row of MTable in one
    // transaction.
    void ExcluiRegistro(db::Query& MTable);
    void ConsultaRegistro(db::Query& MTable);

    virtual void Novo();
    virtual void Grava();
    void ExecutaOnExit();

    void B_NovoClick() override;
    void B_GravaClick() override;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

  private:
    ui::Control* CurrentComponent = nullptr;  // not used by the base
};

}  // namespace korva::frame
