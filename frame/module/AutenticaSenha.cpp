#include "frame/module/AutenticaSenha.h"

#include "platform/ui/Dialogs.h"

#include <QGridLayout>

namespace korva::frame {

namespace {

const QString kMsgInformeSenha = QStringLiteral("Informe a senha e confirme!");

ui::Label* rotulo(QWidget* pai, const QString& nome, const QString& texto) {
    auto* l = new ui::Label(pai);
    l->setObjectName(nome);
    l->SetCaption(texto);
    return l;
}

}  // namespace

TF_AutenticaSenha::TF_AutenticaSenha(QWidget* owner) : TF_Single_Form5(owner) {
    setClassName(QStringLiteral("TF_AutenticaSenha"));
    setObjectName(QStringLiteral("F_AutenticaSenha"));
    SetCaption(QStringLiteral("Autenticação da Senha de Email"));

    B_Sair->SetCaption(QStringLiteral("C&ancelar"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela cancelando o processo"));
    B_Confirma = AdicionaBotao(QStringLiteral("B_Confirma"), QStringLiteral("&Confirmar"),
                               QStringLiteral("Confirmar a Senha"));
    B_Confirma->OnClick = [this] { B_ConfirmaClick(); };

    QWidget* area = ClientArea();
    auto* grade = new QGridLayout(area);
    grade->setContentsMargins(8, 8, 8, 8);
    Label1 = rotulo(area, QStringLiteral("Label1"), QStringLiteral("Email"));
    edtEmail = new ui::Edit(area);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtEmail->SetEnabled(false);
    edtEmail->SetTabStop(false);
    edtEmail->setMinimumWidth(280);
    Label2 = rotulo(area, QStringLiteral("Label2"), QStringLiteral("Senha"));
    edtSenha = new ui::Edit(area);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->SetPasswordChar(u'*');
    Label2->SetFocusControl(edtSenha);
    cbGravaSenha = new ui::CheckBox(area);
    cbGravaSenha->setObjectName(QStringLiteral("cbGravaSenha"));
    cbGravaSenha->SetCaption(QStringLiteral("Lembrar Senha"));
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(edtEmail, 1, 0);
    grade->addWidget(Label2, 2, 0);
    grade->addWidget(edtSenha, 3, 0);
    grade->addWidget(cbGravaSenha, 4, 0);
    grade->setRowStretch(5, 1);
}

void TF_AutenticaSenha::FormShow() {
    TF_Single_Form5::FormShow();
    // The bar keeps its buttons side by side: Confirmar first, Cancelar after it.
    B_Sair->SetLeft(70);
    B_Confirma->SetLeft(0);
}

void TF_AutenticaSenha::B_ConfirmaClick() {
    if (!edtSenha->Text().trimmed().isEmpty()) {
        Autenticou = true;
        Close();
        return;
    }
    ui::MessageDlg(kMsgInformeSenha, ui::mtInformation, ui::mbOK);
    SetActiveControl(edtSenha);
}

void TF_AutenticaSenha::B_SairClick() {
    Autenticou = false;
    Close();
}

}  // namespace korva::frame
