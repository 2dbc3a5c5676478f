/*
 * Asks for a password and leaves the outcome in Autenticou. Confirming requires only that
 * something was typed: true means the user confirmed, not that the password was compared with
 * anything here. Both buttons close the window, so the flag is what tells them apart.
 */
#include "frame/module/AutenticaSenha.h"

#include "platform/ui/Dialogs.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::frame {

namespace {

constexpr TextoTraduzivel kMsgInformeSenha{
    "AutenticaSenha", QT_TRANSLATE_NOOP("AutenticaSenha", "Informe a senha e confirme!")};

}  // namespace

TF_AutenticaSenha::TF_AutenticaSenha(QWidget* owner) : TF_Single_Form5(owner) {
    setClassName(QStringLiteral("TF_AutenticaSenha"));
    setObjectName(QStringLiteral("F_AutenticaSenha"));
    setupLayout(static_cast<Ui::TF_AutenticaSenha&>(*this), ClientArea());

    RetitulaBotao(B_Sair, QT_TRANSLATE_NOOP("TF_AutenticaSenha", "C&ancelar"),
                  QT_TRANSLATE_NOOP("TF_AutenticaSenha", "Fechar a tela cancelando o processo"));
    B_Confirma = AdicionaBotao(QStringLiteral("B_Confirma"),
                               QT_TRANSLATE_NOOP("TF_AutenticaSenha", "&Confirmar"),
                               QT_TRANSLATE_NOOP("TF_AutenticaSenha", "Confirmar a Senha"));
    B_Confirma->OnClick = [this] { B_ConfirmaClick(); };

    // The e-mail is shown for information only, so it is also left out of the tab order.
    edtEmail->SetEnabled(false);
    edtEmail->SetTabStop(false);
    edtSenha->SetPasswordChar(u'*');
    Label2->SetFocusControl(edtSenha);
}

void TF_AutenticaSenha::FormShow() {
    TF_Single_Form5::FormShow();
    // The bar keeps its buttons side by side: Confirmar first, Cancelar after it.
    B_Sair->SetLeft(70);
    B_Confirma->SetLeft(0);
}

void TF_AutenticaSenha::B_ConfirmaClick() {
    // A password of blanks alone counts as empty: the message appears, the window stays open and
    // the focus returns to the edit.
    if (!edtSenha->Text().trimmed().isEmpty()) {
        Autenticou = true;
        Close();
        return;
    }
    ui::MessageDlg(kMsgInformeSenha, ui::mtInformation, ui::mbOK);
    SetActiveControl(edtSenha);
}

void TF_AutenticaSenha::B_SairClick() {
    // Cleared explicitly, so a confirmation from an earlier use of the same window does not
    // survive a cancel.
    Autenticou = false;
    Close();
}

}  // namespace korva::frame
