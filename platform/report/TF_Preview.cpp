/*
 * Shows a report in a window while its pages are still being produced, and drives the viewer from
 * buttons, shortcuts and the page field. Attaching a report sets the zoom, shows the window and
 * then generates; the callback given to the report processes pending events after its progress
 * update, so user actions can arrive in the middle of generation. The flags m_generating, m_cancel
 * and m_closed keep those actions consistent: they block re-entry, stop the run and prevent a
 * closed window from entering its modal loop. The viewer reports page and status changes back
 * through signals, which update the page field and status label.
 */
#include "platform/report/TF_Preview.h"

#include "platform/report/Dialogs.h"
#include "platform/report/Viewer.h"
#include "platform/ui/Language.h"
#include "ui_TF_Preview.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace korva::report {

TF_Preview* F_Preview = nullptr;
std::function<void(TF_Preview&)> TF_Preview::TestHook;

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Preview>()) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("F_Preview"));
    ui->B_Cancelar->hide();
    // The validator limits what counts as acceptable input, and Qt emits returnPressed only for
    // such input. An empty field is therefore dealt with when focus leaves it, through the event
    // filter.
    ui->NumEdit1->setValidator(new QIntValidator(0, 999999, ui->NumEdit1));
    ui->NumEdit1->installEventFilter(this);

    // Handlers that can throw go through guarded, because exceptions must not escape into Qt's
    // event loop; generate, for one, rethrows errors from the report.
    connect(ui->B_Sair, &QPushButton::clicked, this,
            [this] { guarded([this] { B_SairClick(); }); });
    connect(ui->B_Imprime, &QPushButton::clicked, this,
            [this] { guarded([this] { B_ImprimeClick(); }); });
    connect(ui->B_SalvaPDF, &QPushButton::clicked, this,
            [this] { guarded([this] { B_SalvaPDFClick(); }); });
    connect(ui->B_Cancelar, &QPushButton::clicked, this, [this] { m_cancel = true; });
    connect(ui->B_PrimeiraPagina, &QToolButton::clicked, ui->ppViewer1, &Viewer::FirstPage);
    connect(ui->B_PaginaAnterior, &QToolButton::clicked, ui->ppViewer1, &Viewer::PriorPage);
    connect(ui->B_ProximaPagina, &QToolButton::clicked, ui->ppViewer1, &Viewer::NextPage);
    connect(ui->B_UltimaPagina, &QToolButton::clicked, ui->ppViewer1, &Viewer::LastPage);
    connect(ui->NumEdit1, &QLineEdit::returnPressed, this,
            [this] { guarded([this] { gotoTypedPage(); }); });
    connect(ui->MerlokComboBox1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int i) { guarded([this, i] { MerlokComboBox1Change(i); }); });
    connect(ui->ppViewer1, &Viewer::pageChanged, this, &TF_Preview::ppViewer1PageChange);
    connect(ui->ppViewer1, &Viewer::statusChanged, this, &TF_Preview::ppViewer1StatusChange);

    // Context menu and its shortcuts.
    auto addAction = [this](const char* text, const QKeySequence& key, auto fn) {
        auto* a = new QAction(this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [fn] { guarded(fn); });
        // Qualified because the local lambda has the same name as the member function. Registering
        // the action on the window makes its shortcut work and lists it in the context menu.
        QWidget::addAction(a);
        // Keeps the untranslated text so that the label can be translated again later. Only the
        // pointer is stored, so the text must be a string literal.
        m_acoes.push_back({a, text});
        return a;
    };
    addAction(QT_TRANSLATE_NOOP("TF_Preview", "Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
              [this] { B_ImprimeClick(); });
    addAction(QT_TRANSLATE_NOOP("TF_Preview", "Ir para página ..."),
              QKeySequence(Qt::CTRL | Qt::Key_G),
              [this] { ui->NumEdit1->setFocus(Qt::ShortcutFocusReason); });
    addAction(QT_TRANSLATE_NOOP("TF_Preview", "Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
              [this] { ui->MerlokComboBox1->setFocus(Qt::ShortcutFocusReason); });
    addAction(QT_TRANSLATE_NOOP("TF_Preview", "Sair"), QKeySequence(Qt::Key_Escape),
              [this] { B_SairClick(); });
    // The actions were created without text; this gives them their first labels.
    traduzAcoes();
    // The preview follows a change of the module's language while it is open.
    connect(&ui::LangDispatcher::Main(), &ui::LangDispatcher::languageChanged, this,
            &TF_Preview::idiomaMudou);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The context name must match the one in QT_TRANSLATE_NOOP, or the lookup falls back to the source
// text.
void TF_Preview::traduzAcoes() {
    for (const auto& [acao, texto] : m_acoes)
        acao->setText(QCoreApplication::translate("TF_Preview", texto));
}

// Retranslating the layout rewrites the texts of its widgets, so whatever was set at run time has
// to be put back afterwards: the zoom selection, the report's title and the status. Signals of the
// zoom list are blocked meanwhile, or restoring the index would apply a zoom and move the focus.
void TF_Preview::idiomaMudou() {
    const int zoom = ui->MerlokComboBox1->currentIndex();
    {
        QSignalBlocker block(ui->MerlokComboBox1);
        ui->retranslateUi(this);
        ui->MerlokComboBox1->setCurrentIndex(zoom);
    }
    if (m_report && !m_report->ReportTitle.isEmpty()) setWindowTitle(m_report->ReportTitle);
    traduzAcoes();
    // Skipped during generation, when the status line is showing progress.
    if (!m_generating) ui->ppViewer1->pageStatus();
    ui->L_Status->setText(ui->ppViewer1->Status());  // the layout's translation cleared it
}

TF_Preview::~TF_Preview() {
    // Another preview may have taken over the global pointer, so it is cleared only if it still
    // refers to this one.
    if (F_Preview == this) F_Preview = nullptr;
}

Viewer* TF_Preview::ppViewer1() const {
    return ui->ppViewer1;
}
QLineEdit* TF_Preview::NumEdit1() const {
    return ui->NumEdit1;
}
QComboBox* TF_Preview::MerlokComboBox1() const {
    return ui->MerlokComboBox1;
}
QLabel* TF_Preview::L_Status() const {
    return ui->L_Status;
}
QPushButton* TF_Preview::B_Imprime() const {
    return ui->B_Imprime;
}
QPushButton* TF_Preview::B_Sair() const {
    return ui->B_Sair;
}

void TF_Preview::Execute(Report& report) {
    // Set before attach, which shows the window, because Qt applies a modality change only when a
    // window is next shown.
    setWindowModality(Qt::ApplicationModal);
    attach(report);
    if (dialogs().testMode()) {
        if (TestHook) TestHook(*this);
        return;
    }
    // Generation has already run inside attach and the user may have closed the window during it;
    // exec would then bring it back.
    if (!m_closed) exec();
}

// The report is held by plain pointer and must outlive its use here. The viewer receives it before
// FormShow applies the zoom, and the window is shown before generating so that progress and the
// cancel button are visible.
void TF_Preview::attach(Report& report) {
    m_report = &report;
    m_closed = false;
    if (!report.ReportTitle.isEmpty()) setWindowTitle(report.ReportTitle);
    ui->ppViewer1->setReport(&report);
    FormShow();
    show();
    generate();
}

void TF_Preview::FormShow() {
    m_executed = false;
    m_enteredOnce = false;
    // Translates the requested zoom to a list position: whole page is 1, normal is 2 (100%), and
    // anything else is 0, page width.
    const int index = m_initialZoom == Report::Zoom::WholePage ? 1
                      : m_initialZoom == Report::Zoom::Normal  ? 2
                                                               : 0;
    // Without the block, MerlokComboBox1Change would run and move the focus to the page field,
    // whose first entry can itself start generation.
    QSignalBlocker block(ui->MerlokComboBox1);
    ui->MerlokComboBox1->setCurrentIndex(index);
    const Viewer::ZoomMode modes[] = {Viewer::ZoomMode::PageWidth, Viewer::ZoomMode::WholePage};
    if (index < 2)
        ui->ppViewer1->setZoomMode(modes[index]);
    else
        ui->ppViewer1->setZoomPercent(100);
}

// Generates every page, showing the progress and letting the window (and its Cancelar
// button) work between pages.
void TF_Preview::generate() {
    // Events processed below can lead back here, for example through the page field gaining focus,
    // so a nested call returns at once.
    if (!m_report || m_generating) return;
    m_generating = true;
    m_cancel = false;
    ui->B_Cancelar->show();
    // The destructor resets the state on every way out: completion, cancellation or an exception.
    struct Done {
        TF_Preview* w;
        ~Done() {
            w->m_generating = false;
            w->ui->B_Cancelar->hide();
        }
    } done{this};
    ui->ppViewer1->setStatus(
        QCoreApplication::translate("TF_Preview", "Gerando página %1...").arg(1));
    bool complete = false;
    try {
        complete = m_report->prepare([this](int pages) {
            ui->ppViewer1->pagesChanged();
            // The callback receives the count of finished pages and announces the next one: after
            // 3 pages the text names page 4.
            ui->ppViewer1->setStatus(
                QCoreApplication::translate("TF_Preview", "Gerando página %1...").arg(pages + 1));
            // Runs before the flag is read, so a click on the cancel button takes effect in this
            // same callback.
            QCoreApplication::processEvents();
            return !m_cancel;
        });
    } catch (...) {
        // Lets the viewer pick up the pages made before the error, which then goes on to the
        // caller.
        ui->ppViewer1->pagesChanged();
        throw;
    }
    ui->ppViewer1->pagesChanged();
    if (complete)
        m_executed = true;
    else
        ui->ppViewer1->setStatus(
            QCoreApplication::translate("TF_Preview", "Geração cancelada: %1 página(s)")
                .arg(m_report->pageCount()));
}

void TF_Preview::B_SairClick() {
    m_cancel = true;
    close();
}

void TF_Preview::B_ImprimeClick() {
    if (!m_report || m_generating) return;
    // The second argument is true when the pages are incomplete, for instance after a cancelled
    // run.
    m_report->printWithDialog(this, !m_report->complete());
}

void TF_Preview::B_SalvaPDFClick() {
    if (!m_report || m_generating) return;
    const QString name = dialogs().getSaveFileName(
        this, QCoreApplication::translate("TF_Preview", "Salvar PDF"), QString(),
        QCoreApplication::translate("TF_Preview", "Arquivos PDF (*.pdf)"), QStringLiteral("pdf"));
    // An empty name means the save dialog was dismissed; nothing is written.
    if (name.isEmpty()) return;
    m_report->exportPdf(name, !m_report->complete());
    dialogs().showMessage(
        this, QCoreApplication::translate("TF_Preview", "Relatório exportado com sucesso"),
        MessageKind::Information, windowTitle());
}

void TF_Preview::NumEdit1Enter() {
    if (m_enteredOnce) return;
    m_enteredOnce = true;
    if (!m_executed) generate();
    m_executed = true;
}

void TF_Preview::NumEdit1Exit() {
    gotoTypedPage();
}

// Text that is not a number, including an empty field, is replaced by the current page number
// instead of causing a jump.
void TF_Preview::gotoTypedPage() {
    bool ok = false;
    const int page = ui->NumEdit1->text().trimmed().toInt(&ok);
    if (ok)
        ui->ppViewer1->GotoPage(page);
    else
        ppViewer1PageChange(ui->ppViewer1->AbsolutePageNo());
}

void TF_Preview::MerlokComboBox1Change(int index) {
    // Indexed by list position: 3 gives 10 and 8 gives 150. The first two entries are
    // placeholders, since those positions select fit modes. An index outside the table, such as -1
    // for no selection, leaves the zoom alone.
    static const int percents[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
    if (index == 0)
        ui->ppViewer1->setZoomMode(Viewer::ZoomMode::PageWidth);
    else if (index == 1)
        ui->ppViewer1->setZoomMode(Viewer::ZoomMode::WholePage);
    else if (index > 1 && index < int(std::size(percents)))
        ui->ppViewer1->setZoomPercent(percents[index]);
    // Returns the focus to the page field, because the scrolling keys are handled only there.
    ui->NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::ppViewer1PageChange(int page) {
    ui->NumEdit1->setText(page > 0 ? QString::number(page) : QString());
}

void TF_Preview::ppViewer1StatusChange(const QString& text) {
    ui->L_Status->setText(text);
}

// Keys of the page field scroll the page; Page Up/Down at the edge turn it.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers mods) {
    Viewer* v = ui->ppViewer1;
    // The keypad flag is masked out so that Ctrl+Home on the numeric keypad counts too;
    // Ctrl+Shift+Home does not.
    const bool ctrlOnly = (mods & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
        case Qt::Key_Up:
            v->scrollSteps(0, -1);
            return true;
        case Qt::Key_Down:
            v->scrollSteps(0, 1);
            return true;
        case Qt::Key_Left:
            v->scrollSteps(-1, 0);
            return true;
        case Qt::Key_Right:
            v->scrollSteps(1, 0);
            return true;
        case Qt::Key_PageUp:
            // Going back a page lands at its bottom, so reading continues without a gap. At the
            // top of page 1 nothing moves, but the key is still consumed.
            if (v->atTop()) {
                if (v->AbsolutePageNo() > 1) {
                    v->PriorPage();
                    v->scrollToBottom();
                }
            } else {
                v->scrollSteps(0, -10);
            }
            return true;
        case Qt::Key_PageDown:
            if (v->atBottom()) {
                if (v->AbsolutePageNo() < v->pageCount()) {
                    v->NextPage();
                    v->scrollToTop();
                }
            } else {
                v->scrollSteps(0, 10);
            }
            return true;
        case Qt::Key_Home:
            if (ctrlOnly)
                v->FirstPage();
            else
                v->scrollToTop();
            return true;
        case Qt::Key_End:
            if (ctrlOnly)
                v->LastPage();
            else
                v->scrollToBottom();
            return true;
        // Digits and editing keys are left to the line edit.
        default:
            return false;
    }
}

// Focus events are only observed and still reach the field; a key that was handled stops here, so
// the arrows scroll the page instead of moving the text cursor.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->NumEdit1) {
        switch (event->type()) {
            case QEvent::FocusIn:
                guarded([this] { NumEdit1Enter(); });
                break;
            case QEvent::FocusOut:
                guarded([this] { NumEdit1Exit(); });
                break;
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(event);
                bool handled = false;
                guarded([&] { handled = NumEdit1KeyDown(k->key(), k->modifiers()); });
                if (handled) return true;
                break;
            }
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Closing and rejecting set the same two flags: one stops a generation in progress, the other
// tells Execute not to start the modal loop.
void TF_Preview::closeEvent(QCloseEvent* e) {
    m_cancel = true;
    m_closed = true;
    QDialog::closeEvent(e);
}

void TF_Preview::reject() {
    m_cancel = true;
    m_closed = true;
    QDialog::reject();
}

}  // namespace korva::report
