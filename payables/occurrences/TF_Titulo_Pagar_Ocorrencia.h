#pragma once
// TF_Titulo_Pagar_Ocorrencia ("Observação"): an occurrence's observation, read-only, in a memo
// that fills the window.
#include "frame/bases/DialogBases.h"

#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Ocorrencia;
}

namespace korva::payables {

class TF_Titulo_Pagar_Ocorrencia : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Ocorrencia() override;
    ui::Memo* mObservacao;

  protected:
    void FormCreate() override;

  private:
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Ocorrencia> m_ui;
};

}  // namespace korva::payables
