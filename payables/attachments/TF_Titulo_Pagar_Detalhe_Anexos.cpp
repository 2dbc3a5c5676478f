/*
 * Edits one attachment row through the data source it is given, and keeps the path of the chosen
 * file beside it. Choosing a file puts only a readable name into the row; the path stays in
 * arquivoAnexado until the owner's commit hook reads the file. The file chooser is a replaceable
 * function, so the window can be driven without the real dialog.
 */
#include "payables/attachments/TF_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/FocaRecusa.h"
#include "payables/attachments/AnexoArquivo.h"
#include "payables/banks/LigaCampos.h"
#include "platform/ui/Component.h"
#include "ui_TF_Titulo_Pagar_Detalhe_Anexos.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace korva::payables {

namespace {

QString escolheNoDialogo(QWidget* dono) {
    return QFileDialog::getOpenFileName(dono, QString(), QString(), QStringLiteral("*.*"));
}

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(db::DataSource& ds, QWidget* owner)
    : frame::TF_DetailGrid5(owner),
      OpenDialogAnexo(escolheNoDialogo),
      m_ds(ds),
      m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_Detalhe_Anexos>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setupLayout(*m_ui, ClientArea());
    SetCaption(QCoreApplication::translate("TCF_Titulo_Pagar_Detalhe_Anexos",
                                           "Título Pagar Detalhe Anexos"));
    Ui::TCF_Titulo_Pagar_Detalhe_Anexos& u = *m_ui;
    LigaCampos(ClientArea(), &ds);
    // The name can't be typed, so it changes only together with the chosen path, and the stored
    // name and bytes belong to the same file.
    u.edtArquivo->SetReadOnly(true);
    u.edtArquivo->SetColor(ui::colors::clMenu);
    u.B_Anexo->OnClick = [this] { B_AnexoClick(); };
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (m_ui->edtArquivo->hasFocus()) B_AnexoClick();
    });
    FirstTabField = u.edtArquivo;
    resize(560, 260);
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    // The fields are unbound while the controls still exist; the data source belongs to the caller
    // and lives on.
    LigaCampos(ClientArea(), nullptr);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow() {
    // The window is reused, so a path left from an earlier record would otherwise store that
    // file's bytes under this one.
    arquivoAnexado.clear();
    FirstTabField = m_ui->edtArquivo;
    frame::TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick() {
    db::Dataset* q = m_ds.DataSet();
    if (!q || !Editando()) return;
    // No chooser installed is treated like a cancel: path and name both stay unchanged.
    const QString caminho = OpenDialogAnexo ? OpenDialogAnexo(this) : QString();
    if (caminho.isEmpty()) return;
    arquivoAnexado = caminho;
    if (m_ui->edtDescricao->CanFocus()) m_ui->edtDescricao->SetFocus();
    // The row gets the readable name, while arquivoAnexado keeps the path as the dialog gave it,
    // since the file is found again by that path.
    q->FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(NomeArquivoLegivel(caminho));
}

void TF_Titulo_Pagar_Detalhe_Anexos::Foca(CampoAnexo campo) {
    FocaCampo(campo, {{CampoAnexo::Arquivo, m_ui->edtArquivo},
                      {CampoAnexo::Descricao, m_ui->edtDescricao}});
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick() {
    if (m_ui->edtArquivo->CanFocus()) m_ui->edtArquivo->SetFocus();
    frame::TF_DetailGrid5::B_NovoClick();
}

}  // namespace korva::payables
