#include "orders/weighing/TF_LoteAbateQuantidadeMortos.h"

#include "orders/lots/LoteAbateDados.h"
#include "platform/ui/Dialogs.h"
#include "ui_TF_LoteAbateQuantidadeMortos.h"

namespace korva::orders {

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(QWidget* owner)
    : frame::TF_DetailGrid5(owner), m_ui(std::make_unique<Ui::TCF_LoteAbateQuantidadeMortos>()) {
    setClassName(QStringLiteral("TF_LoteAbateQuantidadeMortos"));
    setObjectName(QStringLiteral("F_LoteAbateQuantidadeMortos"));
    MainTableMortos.Name = QStringLiteral("MainTable");
    PreparaRegistroMortos(MainTableMortos, UPD_MainTableMortos);
    MainTableMortos.BeforePost.add(this, [this](db::Dataset&) { MainTableBeforePost(); });
    DS_MainTable = new db::DataSource(&MainTableMortos, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    QWidget* area = ClientArea();
    setupLayout(*m_ui, area);
    for (ui::DBEdit* e : area->findChildren<ui::DBEdit*>()) {
        e->SetDataSource(DS_MainTable);
        e->SetDataField(e->property("dataField").toString());
        // Only the quarantine deaths are typed here; the rest is the caller's or a sum.
        const bool digitado = e == m_ui->DBEditQtdeMortosSequestro;
        e->SetReadOnly(!digitado);
        if (!digitado) e->SetColor(ui::colors::clBtnFace);
    }
    DBEditQtdeMortosViagem = m_ui->DBEditQtdeMortosViagem;
    DBEditQtdeMortosSequestro = m_ui->DBEditQtdeMortosSequestro;
    DBEditTotalMortos = m_ui->DBEditTotalMortos;
    DBEditQtdeMortosViagem->OnExit = [this] { AtualizaTotal(); };
    DBEditQtdeMortosSequestro->OnExit = [this] { AtualizaTotal(); };
    B_Novo->Hide();  // one record per lot: nothing to add
    Novo1->SetEnabled(false);
    resize(420, 230);
}

TF_LoteAbateQuantidadeMortos::~TF_LoteAbateQuantidadeMortos() = default;

void TF_LoteAbateQuantidadeMortos::AbreLote(qint64 idLote) {
    AbreRegistroMortos(MainTableMortos, idLote);
}

void TF_LoteAbateQuantidadeMortos::FormShow() {
    frame::TF_DetailGrid5::FormShow();
    vConfirmado = false;
    if (DBEditQtdeMortosSequestro->CanFocus()) SetActiveControl(DBEditQtdeMortosSequestro);
}

// The total is the sum of what is shown: computed, it is no change of the user's (a record
// whose stored total was out of step is not asked about for it when left untouched).
void TF_LoteAbateQuantidadeMortos::AtualizaTotal() {
    auto& q = MainTableMortos;
    if (q.State() != db::DatasetState::Edit && q.State() != db::DatasetState::Insert) return;
    const RegistroMortos r = RegistroMortosDe(q);
    EscreveExibido([&] {
        q.FieldByName(QStringLiteral("TOTAL_MORTOS"))
            .SetAsInteger(r.mortosViagem + r.mortosSequestro);
    });
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost() {
    vConfirmado = true;
    auto& q = MainTableMortos;
    const DadosMortos d =
        LeDadosMortos(*q.database(), q.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(),
                      q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    if (auto recusa = verificaMortos(d, RegistroMortosDe(q))) {
        vConfirmado = false;
        ui::MessageDlg(*recusa, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
}

void TF_LoteAbateQuantidadeMortos::B_GravaClick() {
    SetActiveControl(nullptr);
    frame::TF_DetailGrid5::B_GravaClick();
}

void TF_LoteAbateQuantidadeMortos::B_SairClick() {
    frame::TF_DetailGrid5::B_SairClick();
    SetActiveControl(nullptr);
}

}  // namespace korva::orders
