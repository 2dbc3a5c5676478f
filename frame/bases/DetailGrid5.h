#pragma once
// TF_DetailGrid5: the record window of the current generation, base of the purchase-order
// detail window and its satellites. A browse window (or another record window) hands it its
// query through NovoRegistro, AlteraRegistro, ExcluiRegistro or ConsultaRegistro; the window
// inserts, edits, deletes or just shows the current row and writes the change in one
// transaction with the query in cached updates.
//
// A user without the insert or delete right is refused here too, whatever the caller's
// buttons say: NovoRegistro, B_NovoClick and ExcluiRegistro show "Usuário sem permissão para
// esta operação!" and end silently.
#include "frame/bases/RecordWindow.h"
#include "platform/ui/grid/GridColumn.h"

namespace korva::frame {

class TF_DetailGrid5 : public RecordWindow {
    Q_OBJECT
  public:
    explicit TF_DetailGrid5(QWidget* owner = nullptr);

    ui::LangComponent* siLang_F_DetailGrid5;

    // Inserts a new row into MTable and edits it in the window (modal).
    void NovoRegistro(db::Query& MTable);
    // Deletes the current row of MTable in one transaction, after the question "Deseja
    // excluir registro?" (Pergunta) or on the caller's own answer (Retorno, mrYes to delete).
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno = ui::mrNone);
    // Shows the current row of MTable without the saving and new-record actions.
    void ConsultaRegistro(db::Query& MTable);

    void Novo();   // inserts a row into MainTable
    void Grava();  // saves MainTable in one transaction (callers run ExecutaOnExit first)
    // Makes the focused editor hand its text to its field and run its exit checks.
    void ExecutaOnExit();
    // Title click of a data grid: reorders the query behind the grid by the column's field
    // (always ascending) and shows the column's sort indicator.
    void CliqueTitulo(ui::GridColumn& Column);
    // The same for the query a field belongs to.
    void CliqueTitulo(const db::Field& Column);

    void B_NovoClick() override;
    void B_GravaClick() override;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
};

}  // namespace korva::frame
