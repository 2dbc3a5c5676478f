/*
 * Lists the settlements of one purchase order in a read-only grid and opens the chosen one in a
 * detail form. The order id in FIdOrdemCompraGado is bound at each open of MainTable, so it has to
 * be set before the table opens. One detail form is built in FormCreate, works on this list's
 * current row, and is deleted in FormDestroy.
 */
#include "orders/settlement/TF_Acerto.h"

#include "orders/Consulta.h"
#include "orders/settlement/AcertoDados.h"
#include "orders/settlement/TF_AcertoDetalhe.h"
#include "platform/ui/Atalhos.h"
#include "ui_TF_Acerto.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const ui::Traducao t("TCF_Acerto");

}  // namespace

TF_Acerto::TF_Acerto(QWidget* owner)
    : TF_EntryGrid5(owner), m_ui(std::make_unique<Ui::TCF_Acerto>()) {
    setClassName(QStringLiteral("TF_Acerto"));
    setObjectName(QStringLiteral("F_Acerto"));
    setupLayout(*m_ui, ClientArea());
    MainTable->SetSQL(acerto::ListaAcertos);
    // The id is read when the table opens, not here, where it is still 0. Changing it later has no
    // effect until the next open.
    MainTable->BeforeOpen.add(this, [this](db::Dataset&) {
        MainTable->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"))
            .SetAsInteger(FIdOrdemCompraGado);
    });
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    Q_Parametros.SetSQL(acerto::Parametros);

    DBGrid1 = new ui::DBGrid(m_ui->pnlGrade);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_ui->layout_pnlGrade->addWidget(DBGrid1);
    DBGrid1->SetDataSource(DS_MainTable);
    auto colunas = [this] {
        DBGrid1->ClearColumns();
        DBGrid1->AddColumn(QStringLiteral("DATA"), t("Data"), 120);
        DBGrid1->AddColumn(QStringLiteral("CODIGO_ENTIDADE"), t("Pecuarista"), 80);
        DBGrid1->AddColumn(QStringLiteral("PROPRIETARIO"), t("Nome"), 220);
        DBGrid1->AddColumn(QStringLiteral("ID_PROPRIEDADE_RURAL"), t("Propriedade Rural"), 110);
        DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), t("Nome"), 220);
    };
    colunas();
    // The captions are translated when the columns are built, so a language change rebuilds them
    // all. ClearColumns keeps the rebuild from doubling them.
    onLanguageChange(colunas);
    DBGrid1->SetReadOnly(true);
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
    DBGrid1->OnDblClick = [this] { B_AlteraClick(); };
    Grid = DBGrid1;
    // Settlements are made elsewhere: nothing is added or removed here.
    B_Novo->Hide();
    B_Exclui->Hide();
    resize(780, 420);
}

TF_Acerto::~TF_Acerto() {
    DBGrid1->SetDataSource(nullptr);
}

void TF_Acerto::FormCreate() {
    TF_EntryGrid5::FormCreate();
    F_AcertoDetalhe = ui::Form::make<TF_AcertoDetalhe>(*this, this);
}

void TF_Acerto::FormDestroy() {
    TF_EntryGrid5::FormDestroy();
    // The detail form holds a reference to this list, so it goes while the list is still whole.
    // The null pointer then makes B_AlteraClick stop at its check.
    delete F_AcertoDetalhe;
    F_AcertoDetalhe = nullptr;
}

void TF_Acerto::FormShow() {
    TF_EntryGrid5::FormShow();
    // The company comes from the row the list stands on at the show; an empty list passes null.
    Reabre(Q_Parametros,
           {{"codigo_empresa",
             MainTable->IsEmpty() ? QVariant() : MainTable->FieldByName("Empresa").Value()}});
}

void TF_Acerto::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* nome : {"VALOR_BRUTO", "ICMS_ORIGEM", "VALOR_ADIANTAMENTO", "VALOR_LIQUIDO",
                             "VALOR_DESPESAS", "VALOR_FUNRURAL", "VALOR_IRRF", "VALOR_CSLL"})
        MainTable->FieldByName(QLatin1String(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
    MainTable->FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).DisplayFormat =
        QStringLiteral("##,###,##0.0000");
}

void TF_Acerto::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (!MainTable->Active() || MainTable->IsEmpty() || !F_AcertoDetalhe) return;
    F_AcertoDetalhe->AlteraRegistro(*MainTable);
}

}  // namespace korva::orders
