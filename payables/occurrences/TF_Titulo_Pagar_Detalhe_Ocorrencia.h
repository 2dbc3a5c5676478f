#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia ("Detalhes Ocorrências"): the record window of one
// occurrence of a title, bound to the tab's query. The date is the server's day and cannot be
// changed; the type is typed or chosen among those the user may use; the complement editor
// follows the type and writes every text it receives into COMPLEMENTO.
#include "frame/bases/DetailGrid2.h"
#include "payables/detail/FrameTitulo.h"
#include "payables/occurrences/OcorrenciaRegras.h"
#include "platform/db/DataSource.h"

#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe_Ocorrencia;
}

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public frame::TF_DetailGrid2 {
    Q_OBJECT
  public:
    TF_Titulo_Pagar_Detalhe_Ocorrencia(db::DataSource& ds, FrameTitulo& frame,
                                       QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;
    Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia& ui() { return *m_ui; }

    void B_NovoClick() override;
    void DBEdit1Exit();
    void b_ocorrenciaClick();
    void MerlokMaskEdit1Change();
    // Focuses the type editor when it can take focus (the refusals of the post).
    void FocaTipo();
    // Focuses the field a refusal of the post names; the type when the complement editor is
    // closed to typing (the type decides it).
    void Foca(CampoOcorrencia campo);

  protected:
    void FormShow() override;

  private:
    db::DataSource& m_ds;
    FrameTitulo& m_frame;
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe_Ocorrencia> m_ui;
    QString m_mascara;
};

}  // namespace korva::payables
