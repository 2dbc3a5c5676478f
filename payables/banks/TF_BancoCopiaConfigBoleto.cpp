/*
 * Lets the user choose a destination bank and the types, then hands the work to CopiaConfigBoleto.
 * B_OkClick goes from refusals to questions to the copy, and each early return leaves the database
 * untouched. The origin is fixed when the dialog is built. The destination is read from the editor
 * again at OK, so the name label serves only as a display.
 */
#include "payables/banks/TF_BancoCopiaConfigBoleto.h"

#include "payables/Consultas.h"
#include "payables/Pesquisa.h"
#include "payables/banks/BancoRegras.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_BancoCopiaConfigBoleto.h"

namespace korva::payables {

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(qint64 bancoOrigem, const QString& nomeOrigem,
                                                     QWidget* owner)
    : ui::Form(owner),
      m_origem(bancoOrigem),
      m_ui(std::make_unique<Ui::TCF_BancoCopiaConfigBoleto>()) {
    setClassName(QStringLiteral("TF_BancoCopiaConfigBoleto"));
    setObjectName(QStringLiteral("F_BancoCopiaConfigBoleto"));
    setupLayout(*m_ui, this);
    cbCodigoBarras = m_ui->cbCodigoBarras;
    cbLinhaDigitavel = m_ui->cbLinhaDigitavel;
    edtBancoDestino = m_ui->edtBancoDestino;
    B_Ok = m_ui->B_Ok;
    B_Cancela = m_ui->B_Cancela;
    m_ui->lblBancoOrigem->SetCaption(QString::number(bancoOrigem) + QStringLiteral(" - ") +
                                     nomeOrigem);
    cbCodigoBarras->SetChecked(true);
    cbLinhaDigitavel->SetChecked(true);
    B_Ok->OnClick = [this] { B_OkClick(); };
    B_Cancela->OnClick = [this] { Close(); };
    edtBancoDestino->OnExit = [this] { edtBancoDestinoExit(); };
    m_ui->btnBancoDestino->OnClick = [this] { btnBancoDestinoClick(); };
    bindKey(QKeyCombination(Qt::Key_F3), [this] {
        if (edtBancoDestino->hasFocus()) btnBancoDestinoClick();
    });
}

// Defined here, where the generated Ui header is included: unique_ptr needs the complete type to
// delete it, and the class header only declares it.
TF_BancoCopiaConfigBoleto::~TF_BancoCopiaConfigBoleto() = default;

void TF_BancoCopiaConfigBoleto::edtBancoDestinoExit() {
    // Empty text and text that is no number both convert to 0, which clears the name without a
    // query.
    const qint64 codigo = edtBancoDestino->Text().trimmed().toLongLong();
    m_ui->lblNomeDestino->SetCaption(
        codigo == 0 ? QString()
                    : Consulta(QStringLiteral("SELECT nome FROM korva_fin.banco WHERE "
                                              "codigo_banco = :BANCO"),
                               {{"BANCO", codigo}})
                          .toString());
}

void TF_BancoCopiaConfigBoleto::btnBancoDestinoClick() {
    if (edtBancoDestino->CanFocus()) edtBancoDestino->SetFocus();
    const QVariant v = Pesquisa(this,
                                QStringLiteral("SELECT nome AS \"Nome\", codigo_banco AS "
                                               "\"CÓDIGO\" FROM korva_fin.banco /* Clausula WHERE "
                                               "*/ /* Clausula ORDER BY */"),
                                2, 1);
    if (v.isNull()) return;
    edtBancoDestino->SetText(v.toString());
    // Called directly so that the name appears at once, while the focus is still in the editor.
    edtBancoDestinoExit();
}

void TF_BancoCopiaConfigBoleto::B_OkClick() {
    // A whole-number editor: anything else reads as 0.
    const qint64 destino = edtBancoDestino->Text().trimmed().toLongLong();
    if (destino == m_origem) {
        ui::MessageDlg(MsgBanco::MesmoBanco, ui::mtError, ui::mbOK);
        if (edtBancoDestino->CanFocus()) edtBancoDestino->SetFocus();
        return;
    }
    // Answering yes drops the type from the copy, which protects the destination's rows of that
    // type. With both boxes ticked, an origin with 12 bar code rows and no typed line rows ends as
    // {true, false}, so only the destination's bar code rows are replaced. The box stays unticked
    // in the open dialog, even if a later question is answered no.
    if (cbCodigoBarras->Checked() && ContaConfigBoleto(m_origem, {true, false}) == 0) {
        if (ui::MessageDlg(MsgBanco::OrigemSemCodigoBarras, ui::mtConfirmation, ui::mbYesNo) !=
            ui::mrYes)
            return;
        cbCodigoBarras->SetChecked(false);
    }
    if (cbLinhaDigitavel->Checked() && ContaConfigBoleto(m_origem, {false, true}) == 0) {
        if (ui::MessageDlg(MsgBanco::OrigemSemLinhaDigitavel, ui::mtConfirmation, ui::mbYesNo) !=
            ui::mrYes)
            return;
        cbLinhaDigitavel->SetChecked(false);
    }
    const TiposCopia tipos{cbCodigoBarras->Checked(), cbLinhaDigitavel->Checked()};
    // With no type left the copy would name none and delete everything the destination has.
    if (!tipos.algum()) {
        ui::MessageDlg(MsgBanco::NenhumTipo, ui::mtWarning, ui::mbOK);
        if (cbCodigoBarras->CanFocus()) cbCodigoBarras->SetFocus();
        return;
    }
    // Counts only the types still ticked, since rows of the other type are not replaced and need
    // no question.
    if (ContaConfigBoleto(destino, tipos) > 0 &&
        ui::MessageDlg(MsgBanco::DestinoJaPossui, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // CopiaConfigBoleto repeats the check for equal banks and for no type, and throws db::Error on
    // either; the success message is then not reached.
    CopiaConfigBoleto(db::Database::byAlias(QStringLiteral("Data_Base")), m_origem, destino, tipos);
    ui::MessageDlg(MsgBanco::CopiaEfetuada, ui::mtInformation, ui::mbOK);
}

}  // namespace korva::payables
