/*
 * Gives report windows a shared run guard for their preview and print buttons, and the export
 * operations they call. The constructor binds the buttons to virtual methods, FormCreate moves
 * whatever is bound by then into two stored handlers, and each click then goes through execute.
 * The busy flag and current sender live only for the length of one run. The export operations
 * stand apart from that guard and report their outcome through dialogs().
 */
#include "frame/bases/TF_Print_Form5.h"

#include "platform/db/Errors.h"
#include "platform/report/Dialogs.h"
#include "platform/report/TF_Preview.h"
#include "frame/bases/TF_RelatorioExportar.h"
#include "platform/report/XlsxExport.h"
#include "platform/ui/Controls.h"
#include "ui_TF_Print_Form5.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace korva::frame {

using namespace korva::report;

// The constructor does not set this pointer; TF_RelatorioExportar::FormCreate does, for the print
// window it owns.
TF_Print_Form5* F_Print_Form5 = nullptr;
// Read only by abrePlanilha, in test mode or on the offscreen platform; while it is empty, the
// opening counts as successful.
std::function<bool(const QString&)> TF_Print_Form5::OpenFileHook;

namespace {

// QT_TRANSLATE_NOOP only marks the text for extraction, so the constant can be constexpr and no
// translation runs before the application exists.
constexpr TextoTraduzivel kOverwrite{
    "TF_Print_Form5",
    QT_TRANSLATE_NOOP(
        "TF_Print_Form5",
        "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?")};
constexpr TextoTraduzivel kExported{
    "TF_Print_Form5", QT_TRANSLATE_NOOP("TF_Print_Form5", "Relatório exportado com sucesso")};

}  // namespace

// The member ui has the same name as the namespace; a name followed by :: ignores data members, so
// ui::EnterRole still finds the namespace.
TF_Print_Form5::TF_Print_Form5(QWidget* owner)
    : ui::Form(owner), ui(std::make_unique<Ui::TF_Print_Form5>()) {
    setClassName(QStringLiteral("TF_Print_Form5"));
    setupLayout(*ui, this);
    setObjectName(QStringLiteral("F_Print_Form5"));
    ui->B_Exportar->hide();
    ui->B_Envia->hide();
    // The virtual call is resolved at click time, so an override in a derived window runs although
    // the binding is made in this constructor. A derived constructor that assigns OnClick replaces
    // it.
    ui->B_Visualiza->OnClick = [this] { B_VisualizaClick(ui->B_Visualiza); };
    ui->B_Imprime->OnClick = [this] { B_ImprimeClick(ui->B_Imprime); };
    ui->B_Sair->OnClick = [this] { B_SairClick(); };
    // The window sees key presses first: Enter moves to the next control, a memo keeps its
    // Enter, a plain grid moves to its next column.
    KeyPreview = true;
    keyRules().enterMovesFocus = true;
    keyRules().enterByRole[ui::EnterRole::Memo] = ui::EnterAction::PassOn;
    keyRules().enterByRole[ui::EnterRole::PlainGrid] = ui::EnterAction::NextColumn;
}

// The comparison keeps the global intact when it already points to another print window.
TF_Print_Form5::~TF_Print_Form5() {
    if (F_Print_Form5 == this) F_Print_Form5 = nullptr;
}

ui::SpeedButton* TF_Print_Form5::B_Visualiza() const {
    return ui->B_Visualiza;
}
ui::SpeedButton* TF_Print_Form5::B_Imprime() const {
    return ui->B_Imprime;
}
ui::SpeedButton* TF_Print_Form5::B_Exportar() const {
    return ui->B_Exportar;
}
ui::SpeedButton* TF_Print_Form5::B_Envia() const {
    return ui->B_Envia;
}
ui::SpeedButton* TF_Print_Form5::B_Sair() const {
    return ui->B_Sair;
}
ui::Panel* TF_Print_Form5::Panel1() const {
    return ui->Panel1;
}

// Must run once, after the derived constructor. A second run would store the dispatcher as its own
// handler, and a click would then call execute within execute and stop at the busy flag.
void TF_Print_Form5::FormCreate() {
    // The derived window's click handlers are kept; the buttons run them through the guard.
    EventoVisualizaFilho = ui->B_Visualiza->OnClick;
    EventoImprimeFilho = ui->B_Imprime->OnClick;
    ui->B_Visualiza->OnClick = [this] { ExecutaVisualiza(); };
    ui->B_Imprime->OnClick = [this] { ExecutaImprime(); };
    m_botaoClicado = false;
}

void TF_Print_Form5::ExecutaVisualiza() {
    execute(EventoVisualizaFilho, ui->B_Visualiza);
}

void TF_Print_Form5::ExecutaImprime() {
    execute(EventoImprimeFilho, ui->B_Imprime);
}

void TF_Print_Form5::execute(const std::function<void()>& handler, QObject* sender) {
    SetActiveControl(nullptr);                // the pending edit is written; a refusal stops here
    // Stops before Reset exists, so a refused click leaves the flag alone. Example: click one sets
    // it to true, click two arrives while the report runs and ends here, the flag stays true, and
    // only the end of click one sets it to false.
    if (m_botaoClicado) db::abortSilently();  // a report is still being produced
    m_botaoClicado = true;
    m_sender = sender;
    // The destructor also runs when the handler throws; without it, one failed report would leave
    // both buttons refusing clicks until the window is made again.
    struct Reset {
        TF_Print_Form5* w;
        ~Reset() {
            w->m_botaoClicado = false;
            w->m_sender = nullptr;
        }
    } reset{this};
    // Calling an empty std::function throws, so a button without a handler does nothing.
    if (handler) handler();
}

void TF_Print_Form5::B_ConfiguraClick() {
    dialogs().execPrintDialog(this, m_printer);
}

// Release is declared after the window pointer and so is destroyed first: F_Preview is null before
// the preview window is deleted.
void TF_Print_Form5::Preview(QObject*, Report& report) {
    auto preview = std::make_unique<TF_Preview>(this);
    F_Preview = preview.get();
    struct Release {
        ~Release() { F_Preview = nullptr; }
    } release;
    preview->Execute(report);
}

void TF_Print_Form5::exportar_relatorio(db::Dataset* query, Report* report, int columnCount) {
    std::unique_ptr<TF_RelatorioExportar> dlg(ui::Form::make<TF_RelatorioExportar>(this));
    F_RelatorioExportar = dlg.get();
    struct Release {
        ~Release() { F_RelatorioExportar = nullptr; }
    } release;
    // The dialog reads these pointers when the user saves, so they are set before execute; the
    // dataset and the report stay owned by the caller and must outlive the call.
    dlg->Q_Registro = query;
    dlg->ppRelatorio = report;
    dlg->NumeroTotalColunas = columnCount;
    dlg->execute();
}

// A std::exception raised while writing becomes a message and an early return, so the question
// about opening the file comes only after the write has finished.
void TF_Print_Form5::exportar_excel2(db::Dataset* query, const QString& path) {
    try {
        if (!query)
            throw db::Error(
                QCoreApplication::translate("TF_Print_Form5", "Não há dados para exportar"));
        writeDatasetXlsx(*query, path);
    } catch (const std::exception&) {
        dialogs().showMessage(
            this,
            QCoreApplication::translate("TF_Print_Form5",
                                        "Erro ao Gerar Arquivo! Por favor verifique se esta "
                                        "instalado o programa: Office ou OpenOffice."),
            MessageKind::Information, QString());
        return;
    }
    if (dialogs().askYesNo(
            this,
            QCoreApplication::translate("TF_Print_Form5",
                                        "Exportação concluída! \r\nDeseja visualizar a planilha?"),
            QCoreApplication::translate("TF_Print_Form5", ".:: Processo Concluído ::.")))
        abrePlanilha(path);
}

void TF_Print_Form5::abrePlanilha(const QString& path) {
    bool opened = false;
    const bool headless = QGuiApplication::platformName() == u"offscreen";
    // With no hook the result is true and no warning appears; a hook returning false leads to the
    // warning below. On a desktop the path is made absolute first, since a relative one would give
    // a URL without a full location.
    if (dialogs().testMode() || headless)
        opened = OpenFileHook ? OpenFileHook(path) : true;  // nothing to open it with here
    else
        opened = QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (!opened)
        dialogs().showMessage(
            this,
            QCoreApplication::translate("TF_Print_Form5",
                                        "Não foi possível iniciar o Microsoft Excel ou o "
                                        "OpenOffice.\r\nVerifique se algum destes softwares "
                                        "estão instalado!"),
            MessageKind::Warning,
            QCoreApplication::translate("TF_Print_Form5", ".:: Advertência ::."));
}

void TF_Print_Form5::exportar_pdf(Report* report, const QString& path) {
    if (!report)
        throw db::Error(
            QCoreApplication::translate("TF_Print_Form5", "Não há relatório para exportar"));
    // The question is asked only for an existing file, and a refusal returns before the report's
    // settings are touched.
    if (QFileInfo::exists(path) && !dialogs().askYesNo(this, kOverwrite, QString())) return;
    // Print reads its target from these properties, so they come first. This method does not
    // restore them afterwards.
    report->DeviceType = Device::PdfFile;
    report->TextFileName = path;
    report->ShowPrintDialog = false;
    report->Print(this);
    dialogs().showMessage(this, kExported, MessageKind::Information, QString());
}

void TF_Print_Form5::exportar_excel(db::Dataset* query, const QString& path, int columnCount) {
    if (!query)
        throw db::Error(
            QCoreApplication::translate("TF_Print_Form5", "Não há dados para exportar"));
    if (QFileInfo::exists(path) && !dialogs().askYesNo(this, kOverwrite, QString())) return;
    // Set after the overwrite question, so the user does not answer it under a wait cursor. Qt
    // stacks override cursors, so this call needs exactly one restore, which the guard also makes
    // when writing throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    writeDatasetXlsxByText(*query, path, columnCount);
    dialogs().showMessage(this, kExported, MessageKind::Information, QString());
}

}  // namespace korva::frame
