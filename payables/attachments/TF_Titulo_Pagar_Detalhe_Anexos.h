#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos ("Título Pagar Detalhe Anexos"): the record window of one
// attachment of a title, bound to the tab's query: the chosen file's name (read-only, F3 or
// the button chooses it) and its description. The chosen file's bytes are stored with the
// row, in its save transaction.
#include "frame/bases/DetailGrid5.h"
#include "payables/attachments/AnexoArquivo.h"
#include "platform/db/DataSource.h"

#include <functional>
#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe_Anexos;
}

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Anexos : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    TF_Titulo_Pagar_Detalhe_Anexos(db::DataSource& ds, QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;
    Ui::TCF_Titulo_Pagar_Detalhe_Anexos& ui() { return *m_ui; }

    // The full path of the file chosen while this record is edited; empty when none was.
    QString arquivoAnexado;
    // OpenDialogAnexo: the file-open dialog ("*.*"); an empty path is a cancel.
    std::function<QString(QWidget*)> OpenDialogAnexo;

    void B_AnexoClick();
    void B_NovoClick() override;
    // Focuses the field a refusal of the post names.
    void Foca(CampoAnexo campo);

  protected:
    void FormShow() override;

  private:
    db::DataSource& m_ds;
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe_Anexos> m_ui;
};

}  // namespace korva::payables
