#include "platform/report/Dialogs.h"

#include "platform/db/Errors.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QFileInfo>
#include <QPrinter>

namespace korva::report {
namespace {

// Returns the pointer by reference so that setDialogs can assign through it. The object is not
// owned: whoever sets it must keep it alive until it is replaced.
Dialogs*& current() {
    static Dialogs* d = nullptr;
    return d;
}

}  // namespace

Dialogs& dialogs() {
    static KitDialogs kit;
    Dialogs* d = current();
    return d ? *d : kit;
}

void setDialogs(Dialogs* d) {
    current() = d;
}

// Rethrows to recover the concrete type, trying db::Error before the general std::exception. The
// pointer must not be null, as rethrowing needs an exception.
QString exceptionText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const db::Error& err) {
        return err.message();
    } catch (const std::exception& err) {
        return QString::fromUtf8(err.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido");
    }
}

bool guarded(const std::function<void()>& fn) {
    try {
        // An empty fn throws std::bad_function_call here, inside the try, and is reported like
        // other exceptions.
        fn();
        return true;
    } catch (const db::Abort&) {
        return false;
    } catch (...) {
        // The handler may throw as well; this inner try ends that in a log line instead of letting
        // it reach the caller.
        try {
            dialogs().handleException(std::current_exception());
        } catch (...) {
            qWarning("report: the exception handler failed");
        }
        return false;
    }
}

// ---------------------------------------------------------------- KitDialogs

void KitDialogs::showMessage(QWidget*, const QString& text, MessageKind kind,
                             const QString& caption) {
    const ui::MsgDlgType type = kind == MessageKind::Warning ? ui::mtWarning
                                : kind == MessageKind::Error ? ui::mtError
                                                             : ui::mtInformation;
    if (caption.isEmpty()) {
        ui::MessageDlg(text, type, ui::mbOK);
        return;
    }
    const int icon = kind == MessageKind::Warning ? ui::MB_ICONWARNING
                     : kind == MessageKind::Error ? ui::MB_ICONERROR
                                                  : ui::MB_ICONINFORMATION;
    ui::MessageBox(text, caption, ui::MB_OK | icon);
}

bool KitDialogs::askYesNo(QWidget*, const QString& text, const QString& caption) {
    if (caption.isEmpty())
        return ui::MessageDlg(text, ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
    return ui::MessageBox(text, caption, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
}

QString KitDialogs::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, const QString& defaultSuffix) {
    QString name = ui::PromptForSaveFileName(caption, dir, filter, parent);
    // With the default suffix "pdf", "report" becomes "report.pdf" while "report.txt" stays. A
    // cancelled prompt must remain empty, since callers read that as cancelled.
    if (!name.isEmpty() && !defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += u'.' + defaultSuffix;
    return name;
}

bool KitDialogs::execPrintDialog(QWidget* parent, QPrinter& printer) {
    return ui::ExecutePrintDialog(&printer, parent);
}

void KitDialogs::handleException(std::exception_ptr e) {
    ui::handleException(e);
}

bool KitDialogs::testMode() const {
    return ui::Dialogs::testMode();
}

// ---------------------------------------------------------------- ScriptedDialogs

ScriptedDialogs::ScriptedDialogs() : m_previous(current()) {
    setDialogs(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    setDialogs(m_previous);
}

QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (auto& a : asked) out << a.text;
    return out;
}

void ScriptedDialogs::showMessage(QWidget*, const QString& text, MessageKind kind,
                                  const QString& caption) {
    asked.push_back({text, caption, kind, false});
}

bool ScriptedDialogs::askYesNo(QWidget*, const QString& text, const QString& caption) {
    // Recorded before the answer is looked up, so questions that fall back to No are listed too.
    // With answers {true}, the first question gets Yes and the second No.
    asked.push_back({text, caption, MessageKind::Information, true});
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString&, const QString&, const QString&,
                                         const QString&) {
    if (saveNames.empty()) return {};
    QString n = saveNames.front();
    saveNames.pop_front();
    return n;
}

bool ScriptedDialogs::execPrintDialog(QWidget*, QPrinter& printer) {
    ++printDialogs;
    return onPrintDialog ? onPrintDialog(printer) : false;
}

void ScriptedDialogs::handleException(std::exception_ptr e) {
    errors.push_back(exceptionText(e));
}

}  // namespace korva::report
