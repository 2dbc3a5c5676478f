/*
 * Asks for a path and a format, then hands the work to a print window that the dialog creates and
 * owns. The caller sets the dataset or the report on the public fields before the user saves.
 * Saving checks the path, and the text of the format list alone decides which export runs. Both
 * global pointers are non-owning and are cleared on destruction if they still refer to these
 * windows.
 */
#include "platform/report/TF_RelatorioExportar.h"

#include "platform/report/Dialogs.h"
#include "platform/report/TF_Print_Form5.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "ui_TF_RelatorioExportar.h"

#include <QCoreApplication>

namespace korva::report {

TF_RelatorioExportar* F_RelatorioExportar = nullptr;
std::function<void(TF_RelatorioExportar&)> TF_RelatorioExportar::TestHook;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner)
    : ui::Form(owner), ui(std::make_unique<Ui::TF_RelatorioExportar>()) {
    setClassName(QStringLiteral("TF_RelatorioExportar"));
    setupLayout(*ui, this);
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    // The context menu of the plain windows: "&Sair" on Esc.
    PopupMenu3 = new ui::PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->AddItem(QStringLiteral("Sair1"),
                                QCoreApplication::translate("TF_RelatorioExportar", "&Sair"),
                                QKeySequence(Qt::Key_Escape), [this] { Close(); });
    SetPopupMenu(PopupMenu3);
    ui->b_arquivo->OnClick = [this] { b_arquivoClick(); };
    ui->B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    ui->B_Sair->OnClick = [this] { Close(); };
    KeyPreview = true;
    keyRules().enterMovesFocus = true;
}

TF_RelatorioExportar::~TF_RelatorioExportar() {
    // Done in the destructor body, while m_printForm still exists; members are destroyed
    // afterwards, and the global would be left dangling.
    if (F_Print_Form5 == m_printForm.get()) F_Print_Form5 = nullptr;
    if (F_RelatorioExportar == this) F_RelatorioExportar = nullptr;
}

ui::Edit* TF_RelatorioExportar::caminho() const {
    return ui->caminho;
}
ui::SpeedButton* TF_RelatorioExportar::b_arquivo() const {
    return ui->b_arquivo;
}
ui::ComboBox* TF_RelatorioExportar::cxComboFormaExportar() const {
    return ui->cxComboFormaExportar;
}
ui::SpeedButton* TF_RelatorioExportar::B_Localiza() const {
    return ui->B_Localiza;
}

void TF_RelatorioExportar::FormCreate() {
    // The export work is done by a print window of its own.
    m_printForm.reset(ui::Form::make<TF_Print_Form5>());
    F_Print_Form5 = m_printForm.get();
}

void TF_RelatorioExportar::FormShow() {
    // Each showing starts from Excel, discarding an earlier choice.
    ui->cxComboFormaExportar->SetText(QStringLiteral("Excel"));
}

int TF_RelatorioExportar::execute() {
    if (dialogs().testMode()) {
        show();
        if (TestHook) TestHook(*this);
        // Test mode has no modal result, so it reports cancel whatever the hook did.
        return ui::mrCancel;
    }
    return ShowModal();
}

// Only fills in the path field; nothing is written yet, and a dismissed dialog keeps the typed
// path.
void TF_RelatorioExportar::b_arquivoClick() {
    const QString name = dialogs().getSaveFileName(
        this, QStringLiteral("Salvar como"), ui->caminho->Text(),
        QStringLiteral("Planilha (*.xlsx);;Documento PDF (*.pdf)"), QStringLiteral("xlsx"));
    if (!name.isEmpty()) ui->caminho->SetText(name);
}

// The suffix check ignores case and surrounding spaces: " a.PDF " gives "a.PDF", and "a" gives
// "a.pdf".
QString TF_RelatorioExportar::pdfFileName(const QString& path) {
    const QString p = path.trimmed();
    if (p.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return p;
    return p + QStringLiteral(".pdf");
}

void TF_RelatorioExportar::B_LocalizaClick() {
    SetActiveControl(nullptr);  // the focus leaves the active field
    const QString path = ui->caminho->Text().trimmed();
    if (path.isEmpty()) {
        dialogs().showMessage(
            this,
            QStringLiteral(
                "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            MessageKind::Warning, QString());
        // Puts the cursor back in the path field, since the focus was removed above.
        SetActiveControl(ui->caminho);
        return;
    }
    // The comparison is exact, and any text other than "PDF" exports the dataset to Excel. The PDF
    // route uses the report and adjusts the file name; the Excel route passes the trimmed path as
    // it is.
    if (ui->cxComboFormaExportar->Text() == u"PDF")
        m_printForm->exportar_pdf(ppRelatorio, pdfFileName(path));
    else
        m_printForm->exportar_excel2(Q_Registro, path);
}

}  // namespace korva::report
