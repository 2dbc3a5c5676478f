#pragma once
// TF_LoginOrdemCompra: proves a database user and password by opening a second connection as
// that user. The caller creates it, shows it modally, reads conectou and current_user, and
// releases it. The connection is closed right after the check; the password goes only to
// the connection and is not kept.
#include "platform/db/Database.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <memory>

namespace Ui {
class TCF_Login;
}

namespace korva::ui {
class Edit;
class SpeedButton;
class Label;
}  // namespace korva::ui

namespace korva::orders {

class TF_LoginOrdemCompra : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_LoginOrdemCompra(QWidget* owner = nullptr);
    ~TF_LoginOrdemCompra() override;

    ui::Label* Label1;
    ui::Edit* Edit1;  // "Usuário"
    ui::Edit* Edit2;  // "Senha": masked, typed letters in lower case
    ui::SpeedButton* B_Ok;
    ui::SpeedButton* B_Cancel;
    ui::PopupMenu* PopupMenu1;
    db::Database Database_Login;

    bool conectou = false;
    // A refused pair closes the dialog without a word (the hidden unlocking logins).
    bool Silencioso = false;
    QString current_user;
    int codigo_user = 0;

    void B_OkClick();
    void B_CancelClick();

  protected:
    void FormActivate() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

  private:
    std::unique_ptr<Ui::TCF_Login> m_ui;
};

// The re-login of the session's own user: shows the dialog modally (owned by `owner`) and
// answers true only when it connected as the connected database user. A connection as
// another user, or a wrong password, is not an authorisation: "Usuário e Senha não
// conferem!" is shown for the first, the dialog's own error for the second. The dialog is
// released on every path.
bool ReloginDoUsuario(QWidget* owner);

}  // namespace korva::orders
