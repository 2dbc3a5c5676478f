/*
 * Asks for a path and a format and passes the export to a print window it owns. The caller fills
 * in the dataset and report pointers and then calls execute; saving reads the path and the format
 * text and picks the matching export method. The print window is created in FormCreate, so saving
 * depends on that step having run.
 */
#include "frame/bases/TF_RelatorioExportar.h"

#include "frame/bases/TF_Print_Form5.h"
#include "platform/report/Dialogs.h"
#include "ui_TF_RelatorioExportar.h"

#include <QCoreApplication>

namespace korva::frame {

using report::dialogs;
using report::MessageKind;

// Set and cleared by TF_Print_Form5::exportar_relatorio around the dialog's life, not by the
// constructor.
TF_RelatorioExportar* F_RelatorioExportar = nullptr;
std::function<void(TF_RelatorioExportar&)> TF_RelatorioExportar::TestHook;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* owner)
    : TF_Consult_Form5(owner), m_ui(std::make_unique<Ui::TF_RelatorioExportar>()) {
    setClassName(QStringLiteral("TF_RelatorioExportar"));
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setupLayout(*m_ui, ClientArea());
    // The consultation window's find button saves here; detail and print are not used.
    RetitulaBotao(B_Localiza, QT_TRANSLATE_NOOP("TF_RelatorioExportar", "&Salvar"),
                  QT_TRANSLATE_NOOP("TF_RelatorioExportar", "Salvar"));
    OcultaBotao(b_detalhe);
    OcultaBotao(b_imprime);
    m_ui->b_arquivo->OnClick = [this] { b_arquivoClick(); };
    resize(520, 160);
}

// m_printForm still exists while this body runs, so its address can be compared; a global taken
// over by another window is left alone.
TF_RelatorioExportar::~TF_RelatorioExportar() {
    if (F_Print_Form5 == m_printForm.get()) F_Print_Form5 = nullptr;
    if (F_RelatorioExportar == this) F_RelatorioExportar = nullptr;
}

ui::Edit* TF_RelatorioExportar::caminho() const {
    return m_ui->caminho;
}
ui::SpeedButton* TF_RelatorioExportar::b_arquivo() const {
    return m_ui->b_arquivo;
}
ui::ComboBox* TF_RelatorioExportar::cxComboFormaExportar() const {
    return m_ui->cxComboFormaExportar;
}

void TF_RelatorioExportar::FormCreate() {
    TF_Consult_Form5::FormCreate();
    // The export work is done by a print window of its own.
    m_printForm.reset(ui::Form::make<TF_Print_Form5>());
    // Replaces whatever the global pointed to before.
    F_Print_Form5 = m_printForm.get();
}

void TF_RelatorioExportar::FormShow() {
    TF_Consult_Form5::FormShow();
    // Runs at each showing, so an earlier choice of format is not kept.
    m_ui->cxComboFormaExportar->SetText(QStringLiteral("Excel"));
}

// In test mode the result is mrCancel whatever the hook did, and no modal loop starts.
int TF_RelatorioExportar::execute() {
    if (dialogs().testMode()) {
        show();
        if (TestHook) TestHook(*this);
        return ui::mrCancel;
    }
    return ShowModal();
}

void TF_RelatorioExportar::b_arquivoClick() {
    const QString name = dialogs().getSaveFileName(
        this, QStringLiteral("Salvar como"), m_ui->caminho->Text(),
        QStringLiteral("Planilha (*.xlsx);;Documento PDF (*.pdf)"), QStringLiteral("xlsx"));
    // An empty name leaves the typed path as it was. The file type picked in the save dialog is
    // not read; the format comes from the combo box alone.
    if (!name.isEmpty()) m_ui->caminho->SetText(name);
}

// Spaces are trimmed and case is ignored: " rel.PDF " gives "rel.PDF" and "rel" gives "rel.pdf".
// An empty path would give ".pdf", so the caller rejects it first.
QString TF_RelatorioExportar::pdfFileName(const QString& path) {
    const QString p = path.trimmed();
    if (p.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return p;
    return p + QStringLiteral(".pdf");
}

void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();  // the focus leaves the active field
    const QString path = m_ui->caminho->Text().trimmed();
    if (path.isEmpty()) {
        dialogs().showMessage(
            this,
            QCoreApplication::translate(
                "TF_RelatorioExportar",
                "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
            MessageKind::Warning, QString());
        SetActiveControl(m_ui->caminho);
        return;
    }
    // Only the exact text "PDF" selects the report; other text writes the dataset, with the path
    // used as typed and no extension added.
    if (m_ui->cxComboFormaExportar->Text() == u"PDF")
        m_printForm->exportar_pdf(ppRelatorio, pdfFileName(path));
    else
        m_printForm->exportar_excel2(Q_Registro, path);
}

}  // namespace korva::frame
