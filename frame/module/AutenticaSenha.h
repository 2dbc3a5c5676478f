#pragma once
// TF_AutenticaSenha: asks for the password of the buyer's e-mail account when the company's
// mail server wants one. The caller fills edtEmail, edtSenha and cbGravaSenha, shows the
// window modally and reads Autenticou, edtSenha and cbGravaSenha afterwards.
#include "frame/bases/DialogBases.h"
#include "ui_AutenticaSenha.h"

namespace korva::frame {

class TF_AutenticaSenha : public TF_Single_Form5, public Ui::TF_AutenticaSenha {
    Q_OBJECT
  public:
    explicit TF_AutenticaSenha(QWidget* owner = nullptr);

    // The layout's: Label1 "Email" over edtEmail (shows the address only: disabled, no tab
    // stop), Label2 "Senha" over edtSenha (typed as "*"), cbGravaSenha.
    ui::SpeedButton* B_Confirma;

    // True when the user confirmed a password; false when they left.
    bool Autenticou = false;

    // A password of blanks only is refused with "Informe a senha e confirme!" and the focus
    // goes back to edtSenha; any other confirms and closes.
    virtual void B_ConfirmaClick();
    // Leaves without a password.
    void B_SairClick() override;

  protected:
    void FormShow() override;
};

}  // namespace korva::frame
