/*
 * Binds a small dialog to the bank row, so that the slip procedure's name is typed straight into
 * it. Ok passes the last typed text on, posts the row and reopens it for editing.
 */
#include "payables/banks/TF_BancoNomeProcedureBoleto.h"

#include "payables/banks/LigaCampos.h"
#include "platform/ui/Controls.h"
#include "ui_TF_BancoNomeProcedureBoleto.h"

#include <QCoreApplication>

namespace korva::payables {

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(db::Query& banco, db::DataSource& ds,
                                                         QWidget* owner)
    : ui::Form(owner), m_banco(banco), m_ui(std::make_unique<Ui::TCF_BancoNomeProcedureBoleto>()) {
    setClassName(QStringLiteral("TF_BancoNomeProcedureBoleto"));
    setObjectName(QStringLiteral("F_BancoNomeProcedureBoleto"));
    setupLayout(*m_ui, this);
    SetCaption(QCoreApplication::translate("TCF_BancoNomeProcedureBoleto", "Impressão de Boletos"));
    LigaCampos(this, &ds);
    m_ui->B_Ok->OnClick = [this] { B_OkClick(); };
    m_ui->B_Cancela->OnClick = [this] { Close(); };
}

TF_BancoNomeProcedureBoleto::~TF_BancoNomeProcedureBoleto() {
    LigaCampos(this, nullptr);
}

void TF_BancoNomeProcedureBoleto::B_OkClick() {
    // The focused field gives up its text first; otherwise Post could store the row without it.
    SetActiveControl(nullptr);
    const db::DatasetState s = m_banco.State();
    // A row that is only being browsed has nothing to post. Edit follows Post so that the record
    // window behind finds its row still open for typing.
    if (s == db::DatasetState::Edit || s == db::DatasetState::Insert) {
        m_banco.Post();
        m_banco.Edit();
    }
    Close();
}

}  // namespace korva::payables
