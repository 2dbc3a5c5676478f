#include "orders/items/DisponibilidadeCaixaDetalhe.h"

#include "frame/routines/U_KORVA.h"
#include "orders/items/FormaPagamentoSql.h"
#include "platform/ui/Dialogs.h"
#include "ui_DisponibilidadeCaixaDetalhe.h"

#include <QVBoxLayout>

namespace korva::orders {

namespace {
const QString kMascara = QStringLiteral("##,###,##0.00");
}

TF_DisponibilidadeCaixaDetalhe::TF_DisponibilidadeCaixaDetalhe(QWidget* owner)
    : frame::TF_Consult_Form5(owner), ui(std::make_unique<Ui::TF_DisponibilidadeCaixaDetalhe>()) {
    setClassName(QStringLiteral("TF_DisponibilidadeCaixaDetalhe"));
    setObjectName(QStringLiteral("F_DisponibilidadeCaixaDetalhe"));
    setupLayout(*ui, ClientArea());
    ToolButton1->Hide();
    b_detalhe->Hide();
    b_imprime->Hide();

    Q_AlcadaCompraDiaria.Name = QStringLiteral("Q_AlcadaCompraDiaria");
    Q_AlcadaCompraDiaria.DatabaseName = QStringLiteral("data_base");
    Q_AlcadaCompraDiaria.CachedUpdates = true;
    Q_AlcadaCompraDiaria.SetSQL(sql::AlcadaCompraDiaria());
    Q_AlcadaCompraDiaria.AfterOpen.add([](db::Dataset& ds) {
        for (const char* f : {"caixa_previsto", "valor_comprado", "valor_faturado", "valor_total",
                              "Realizado", "caixa_disponivel"})
            ds.FieldByName(QString::fromLatin1(f)).DisplayFormat = kMascara;
    });
    DS_AlcadaCompraDiaria.SetDataSet(&Q_AlcadaCompraDiaria);

    grd_AlcadaCompraDiaria = new ui::CxGrid(ui->pnlGrade, true);
    grd_AlcadaCompraDiaria->setObjectName(QStringLiteral("grd_AlcadaCompraDiaria"));
    auto* grade = new QVBoxLayout(ui->pnlGrade);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(grd_AlcadaCompraDiaria);
    view_CompraDiaria = grd_AlcadaCompraDiaria->View();
    view_CompraDiaria->SetName(QStringLiteral("view_CompraDiaria"));
    view_CompraDiaria->SetDataSource(&DS_AlcadaCompraDiaria);
    view_CompraDiaria->SetEditing(false);
    view_CompraDiaria->SetInserting(false);
    view_CompraDiaria->SetDeleting(false);
    view_CompraDiaria->SetFooter(true);
    const int bandaData = view_CompraDiaria->AddBand({});
    const int bandaPagar = view_CompraDiaria->AddBand(QStringLiteral("Valor a Pagar"));
    const int bandaFim = view_CompraDiaria->AddBand({});
    struct Coluna {
        const char *nome, *campo, *legenda;
        int banda;
        bool soma;
    } colunas[] = {
        {"view_CompraDiariadata", "data", "Data", bandaData, false},
        {"view_CompraDiariacaixa_previsto", "caixa_previsto", "Caixa Previsto", bandaData, true},
        {"view_CompraDiariavalor_comprado", "valor_comprado", "Valor Comprado", bandaPagar, true},
        {"view_CompraDiariavalor_faturado", "valor_faturado", "Valor Faturado", bandaPagar, true},
        {"view_CompraDiariavalor_total", "valor_total", "Total a Pagar", bandaPagar, true},
        {"view_CompraDiariaRealizado", "Realizado", "Realizado ", bandaFim, true},
        {"view_CompraDiariacaixa_disponivel", "caixa_disponivel", "Caixa Disponível", bandaFim,
         true},
        {"view_CompraDiariaAlcadaCompra", "", "Alçada Compra", bandaFim, false},
    };
    for (const auto& c : colunas) {
        ui::GridColumn* col = view_CompraDiaria->CreateColumn(QString::fromLatin1(c.nome),
                                                              QString::fromLatin1(c.campo),
                                                              QString::fromUtf8(c.legenda));
        col->SetBandIndex(c.banda);
        if (c.soma) col->SetFooterSummary(ui::SummaryKind::Sum, kMascara);
    }
    view_CompraDiaria->FindColumn(QStringLiteral("view_CompraDiariaAlcadaCompra"))
        ->SetVisible(false);

    cxDatalInicioVigencia()->OnChange = [this] {
        cxDatalInicioVigenciaPropertiesEditValueChanged();
    };
    resize(820, 360);
}

TF_DisponibilidadeCaixaDetalhe::~TF_DisponibilidadeCaixaDetalhe() {
    view_CompraDiaria->SetDataSource(nullptr);
}

ui::CxDateEdit* TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigencia() const {
    return ui->cxDatalInicioVigencia;
}

void TF_DisponibilidadeCaixaDetalhe::FormCreate() {
    frame::TF_Consult_Form5::FormCreate();
    vCodigoEmpresa = frame::RetornaEmpresa();
    cxDatalInicioVigencia()->SetDate(frame::DataHoraServidor().date());
}

void TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigenciaPropertiesEditValueChanged() {
    const QDate escolhida = cxDatalInicioVigencia()->Date();
    const QDate hoje = frame::DataHoraServidor().date();
    if (!escolhida.isValid() || escolhida >= hoje) return;
    ui::MessageDlg(QStringLiteral("A Data Base não pode ser menor que a data de hoje!"),
                   ui::mtWarning, ui::mbOK);
    cxDatalInicioVigencia()->SetDate(hoje);
}

void TF_DisponibilidadeCaixaDetalhe::B_LocalizaClick() {
    frame::TF_Consult_Form5::B_LocalizaClick();
    Q_AlcadaCompraDiaria.Close();
    Q_AlcadaCompraDiaria.ParamByName(QStringLiteral("codigo_empresa"))
        .SetValue(qint64(vCodigoEmpresa));
    Q_AlcadaCompraDiaria.ParamByName(QStringLiteral("data_base"))
        .SetAsDateTime(QDateTime(cxDatalInicioVigencia()->Date(), QTime(0, 0)));
    Q_AlcadaCompraDiaria.Open();
}

}  // namespace korva::orders
