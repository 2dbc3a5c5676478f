/*
 * Shows the daily purchase cash of a company in a read-only grid, starting from a base date. The
 * constructor prepares the query, the grid and the date check; FormCreate then fills in the
 * current company and the server's date, and B_LocalizaClick binds both and runs the query. The
 * values are reloaded by that search, not by changing the date.
 */
#include "orders/items/DisponibilidadeCaixaDetalhe.h"

#include "frame/routines/U_KORVA.h"
#include "orders/items/FormaPagamentoSql.h"
#include "platform/ui/Dialogs.h"
#include "ui_DisponibilidadeCaixaDetalhe.h"

#include <QCoreApplication>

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
    // The formats are applied after each opening, when the result's fields can be looked up by
    // name.
    Q_AlcadaCompraDiaria.AfterOpen.add([](db::Dataset& ds) {
        for (const char* f : {"caixa_previsto", "valor_comprado", "valor_faturado", "valor_total",
                              "Realizado", "caixa_disponivel"})
            ds.FieldByName(QString::fromLatin1(f)).DisplayFormat = kMascara;
    });
    DS_AlcadaCompraDiaria.SetDataSet(&Q_AlcadaCompraDiaria);

    // The grid's bands and columns are the layout's.
    grd_AlcadaCompraDiaria = ui->grd_AlcadaCompraDiaria;
    view_CompraDiaria = grd_AlcadaCompraDiaria->View();
    view_CompraDiaria->SetDataSource(&DS_AlcadaCompraDiaria);
    // The rows are sums over a day, so the grid offers no way to change them.
    view_CompraDiaria->SetEditing(false);
    view_CompraDiaria->SetInserting(false);
    view_CompraDiaria->SetDeleting(false);
    view_CompraDiaria->SetFooter(true);

    cxDatalInicioVigencia()->OnChange = [this] {
        cxDatalInicioVigenciaPropertiesEditValueChanged();
    };
    resize(820, 360);
}

TF_DisponibilidadeCaixaDetalhe::~TF_DisponibilidadeCaixaDetalhe() {
    // Members are destroyed before the base class deletes its child widgets, so the grid would
    // otherwise outlive the data source it points to.
    view_CompraDiaria->SetDataSource(nullptr);
}

ui::CxDateEdit* TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigencia() const {
    return ui->cxDatalInicioVigencia;
}

void TF_DisponibilidadeCaixaDetalhe::FormCreate() {
    frame::TF_Consult_Form5::FormCreate();
    vCodigoEmpresa = frame::RetornaEmpresa();
    // The server's date is used, as in the check below, so a wrong clock on the workstation does
    // not shift the base date.
    cxDatalInicioVigencia()->SetDate(frame::DataHoraServidor().date());
}

void TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigenciaPropertiesEditValueChanged() {
    const QDate escolhida = cxDatalInicioVigencia()->Date();
    const QDate hoje = frame::DataHoraServidor().date();
    // Today itself is accepted. With today at 10 May, 9 May is replaced by 10 May after the
    // warning.
    if (!escolhida.isValid() || escolhida >= hoje) return;
    ui::MessageDlg(
        QCoreApplication::translate("TF_DisponibilidadeCaixaDetalhe",
                                    "A Data Base não pode ser menor que a data de hoje!"),
        ui::mtWarning, ui::mbOK);
    // Should this raise OnChange again, today passes the test above and the handler ends there.
    cxDatalInicioVigencia()->SetDate(hoje);
}

void TF_DisponibilidadeCaixaDetalhe::B_LocalizaClick() {
    frame::TF_Consult_Form5::B_LocalizaClick();
    // Closed before the new values are bound, so that Open runs the statement again for them.
    Q_AlcadaCompraDiaria.Close();
    Q_AlcadaCompraDiaria.ParamByName(QStringLiteral("codigo_empresa")).SetValue(vCodigoEmpresa);
    Q_AlcadaCompraDiaria.ParamByName(QStringLiteral("data_base"))
        .SetAsDateTime(QDateTime(cxDatalInicioVigencia()->Date(), QTime(0, 0)));
    Q_AlcadaCompraDiaria.Open();
}

}  // namespace korva::orders
