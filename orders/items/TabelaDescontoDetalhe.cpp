#include "orders/items/TabelaDescontoDetalhe.h"

#include "ui_TabelaDescontoDetalhe.h"

namespace korva::orders {

TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(db::DataSource& ds, QWidget* owner)
    : frame::TF_DetailGrid5(owner), ui(std::make_unique<Ui::TF_TabelaDescontoDetalhe>()) {
    setClassName(QStringLiteral("TF_TabelaDescontoDetalhe"));
    setObjectName(QStringLiteral("F_TabelaDescontoDetalhe"));
    setupLayout(*ui, ClientArea());
    // Every data control names its field in the layout.
    for (QWidget* w : ClientArea()->findChildren<QWidget*>()) {
        auto* dados = dynamic_cast<ui::detail::DataAware*>(w);
        if (!dados) continue;
        dados->SetDataSource(&ds);
        dados->SetDataField(w->property("DataField").toString());
    }
}

TF_TabelaDescontoDetalhe::~TF_TabelaDescontoDetalhe() = default;

void TF_TabelaDescontoDetalhe::Altera(db::Query& tabela, db::DataSource& ds, QWidget* owner) {
    auto f = std::unique_ptr<TF_TabelaDescontoDetalhe>(
        ui::Form::make<TF_TabelaDescontoDetalhe>(ds, owner));
    f->Grava1->SetVisible(false);
    // The row is changed, never added: neither "Novo" nor Ins makes a new one.
    f->B_Novo->Hide();
    f->B_Novo->SetEnabled(false);
    f->Novo1->SetVisible(false);
    f->AlteraRegistro(tabela);
}

void TF_TabelaDescontoDetalhe::FormShow() {
    frame::TF_DetailGrid5::FormShow();
    if (MainTable && MainTable->Active())
        vCodigoEmpresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    HabilitaChaves();
}

// The keys can be typed only for a new row; a changed row takes its percentage only.
void TF_TabelaDescontoDetalhe::HabilitaChaves() {
    const bool novo = MainTable && MainTable->State() == db::DatasetState::Insert;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             ui->edtEspecie, ui->btnEspecie, ui->edtClassificacao, ui->btnClassificacao,
             ui->edtTipificacao, ui->btnTipificacao, ui->edtQualidade, ui->btnQualidade})
        c->SetEnabled(novo);
    ui::Control* foco = novo ? static_cast<ui::Control*>(ui->edtEspecie) : ui->edtDesconto;
    if (foco->CanFocus()) foco->SetFocus();
}

}  // namespace korva::orders
