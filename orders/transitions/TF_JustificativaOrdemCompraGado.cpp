#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"

#include "frame/bases/GravacaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "ui_TF_JustificativaOrdemCompraGado.h"

namespace korva::orders {

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(QWidget* owner, db::DataSource* ds)
    : frame::TF_Single_Form5(owner),
      m_ui(std::make_unique<Ui::TF_JustificativaOrdemCompraGado>()),
      m_ds(ds) {
    setClassName(QStringLiteral("TF_JustificativaOrdemCompraGado"));
    setObjectName(QStringLiteral("F_JustificativaOrdemCompraGado"));
    setupLayout(*m_ui, ClientArea());
    DBMemo1 = m_ui->DBMemo1;
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"));
    RetitulaBotao(B_Sair, QT_TRANSLATE_NOOP("TF_JustificativaOrdemCompraGado", "&Gravar"));
    resize(540, 300);
}

TF_JustificativaOrdemCompraGado::~TF_JustificativaOrdemCompraGado() {
    DBMemo1->SetDataSource(nullptr);
}

void TF_JustificativaOrdemCompraGado::FormShow() {
    TF_Single_Form5::FormShow();
    db::Dataset* t = m_ds ? m_ds->DataSet() : nullptr;
    if (t && t->State() != db::DatasetState::Edit) t->Edit();
}

void TF_JustificativaOrdemCompraGado::B_SairClick() {
    Close();
    auto* t = m_ds ? dynamic_cast<db::Query*>(m_ds->DataSet()) : nullptr;
    if (!t) return;
    SetActiveControl(nullptr);  // the memo hands its text to the row
    frame::GravaRegistro(*t, {});
    Gravou = true;
    t->Edit();
}

}  // namespace korva::orders
