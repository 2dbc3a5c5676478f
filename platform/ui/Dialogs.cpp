/*
 * Every dialog call follows one path: fill a DialogRecord with what is asked, get the result from
 * a script in test mode or from a modal Qt dialog otherwise, then append the record to the log.
 * The script, the log, the test switch and a clipboard copy live in one shared State. Message
 * dialogs and message boxes both end in runBox, and both draw captions, roles and results from one
 * button table. The Dialogs methods only set up or read that state, so answers have to be queued
 * before the call that uses them.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Language.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <deque>
#include <vector>

namespace korva::ui {

namespace {

struct State {
    bool testModeSet = false;
    bool testMode = false;
    std::deque<DialogAnswer> queue;
    Dialogs::Responder responder;
    QVector<DialogRecord> log;
    QString clipboard;
};

State& st() {
    static State s;
    return s;
}

// An explicit setTestMode wins in both directions; only without one does the platform name decide.
// With no application object the answer is then false.
bool inTest() {
    if (st().testModeSet) return st().testMode;
    return qApp && QGuiApplication::platformName() == QLatin1String("offscreen");
}

// The scripted answer of a call, if any: the responder first, then the queue.
std::optional<DialogAnswer> scripted(const DialogRecord& r) {
    // A responder that returns nothing lets the call fall through to the queue. When it does
    // answer, the queue is left untouched, so queued answers wait for later calls.
    if (st().responder)
        if (auto a = st().responder(r)) return a;
    if (st().queue.empty()) return std::nullopt;
    DialogAnswer a = st().queue.front();
    st().queue.pop_front();
    return a;
}

// Called once the result is known. A responder therefore doesn't yet find the current call in the
// log, and a dialog opened while another is up is logged before the outer one.
void record(DialogRecord r) {
    st().log.push_back(std::move(r));
}

// Lines of the module's texts are separated by "\r", "\r\n" or "\n".
QString displayText(QString s) {
    // The pair has to be replaced first; otherwise "\r\n" would become two line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// An open modal dialog comes before the active window, so a new dialog is stacked on top of it.
// The result may be null, which gives a dialog without a parent.
QWidget* dialogParent(QWidget* given = nullptr) {
    if (given) return given;
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

struct ButtonInfo {
    MsgDlgBtn flag;
    const char* key;  // kit text of the caption
    int result;
    QMessageBox::ButtonRole role;
};

// Display order of message-dialog buttons.
const std::vector<ButtonInfo>& buttonTable() {
    // The order here also decides firstButton and so the fallback default. Each flag appears once,
    // and runBox relies on that to add one button per flag.
    static const std::vector<ButtonInfo> t = {
        {mbYes, "Button.Yes", mrYes, QMessageBox::YesRole},
        {mbNo, "Button.No", mrNo, QMessageBox::NoRole},
        {mbOK, "Button.OK", mrOk, QMessageBox::AcceptRole},
        {mbCancel, "Button.Cancel", mrCancel, QMessageBox::RejectRole},
        {mbAbort, "Button.Abort", mrAbort, QMessageBox::RejectRole},
        {mbRetry, "Button.Retry", mrRetry, QMessageBox::AcceptRole},
        {mbIgnore, "Button.Ignore", mrIgnore, QMessageBox::AcceptRole},
        {mbAll, "Button.All", mrAll, QMessageBox::YesRole},
        {mbNoToAll, "Button.NoToAll", mrNoToAll, QMessageBox::NoRole},
        {mbYesToAll, "Button.YesToAll", mrYesToAll, QMessageBox::YesRole},
        {mbHelp, "Button.Help", mrNone, QMessageBox::HelpRole},
        {mbClose, "Button.Close", mrClose, QMessageBox::RejectRole},
    };
    return t;
}

int resultOf(MsgDlgBtn b) {
    for (auto& i : buttonTable())
        if (i.flag == b) return i.result;
    return mrNone;
}

// Goes by table order: mbNo | mbCancel gives mbNo. An empty set gives mbOK.
MsgDlgBtn firstButton(MsgDlgButtons set) {
    for (auto& i : buttonTable())
        if (set & i.flag) return i.flag;
    return mbOK;
}

QString kindCaption(MsgDlgType t) {
    switch (t) {
        case MsgDlgType::Warning:
            return kitText("Caption.Warning");
        case MsgDlgType::Error:
            return kitText("Caption.Error");
        case MsgDlgType::Information:
            return kitText("Caption.Information");
        case MsgDlgType::Confirmation:
            return kitText("Caption.Confirmation");
        case MsgDlgType::Custom:
            break;
    }
    return QGuiApplication::applicationDisplayName();
}

QMessageBox::Icon iconOf(MsgDlgType t) {
    switch (t) {
        case MsgDlgType::Warning:
            return QMessageBox::Warning;
        case MsgDlgType::Error:
            return QMessageBox::Critical;
        case MsgDlgType::Information:
            return QMessageBox::Information;
        case MsgDlgType::Confirmation:
            return QMessageBox::Question;
        case MsgDlgType::Custom:
            break;
    }
    return QMessageBox::NoIcon;
}

// Shows a real message box with the given buttons (display order) and returns the result of
// the button pressed; closing it otherwise gives escapeResult.
int runBox(const QString& caption, const QString& text, MsgDlgType kind,
           const std::vector<MsgDlgBtn>& buttons, MsgDlgBtn def, std::optional<MsgDlgBtn> esc,
           int escapeResult) {
    QMessageBox box(iconOf(kind), caption, displayText(text), QMessageBox::NoButton,
                    dialogParent());
    // Buttons are added with custom captions, so the return value of exec can't be used as a
    // result; the clicked button is looked up in this map instead.
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (MsgDlgBtn b : buttons) {
        for (auto& i : buttonTable()) {
            if (i.flag != b) continue;
            QPushButton* pb = box.addButton(kitText(i.key), i.role);
            map.emplace_back(pb, i.result);
            if (b == def) box.setDefaultButton(pb);
            if (esc && b == *esc) box.setEscapeButton(pb);
        }
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (auto& [pb, r] : map)
        if (pb == clicked) return r;
    return escapeResult;
}

// Windows-style message box types: the buttons of each.
std::vector<MsgDlgBtn> boxButtons(int flags) {
    // Only the low four bits choose the buttons: MB_YESNO | MB_ICONQUESTION is 0x24, and 0x24 &
    // 0xF is 4, so Yes and No. Unknown values get a single OK.
    switch (flags & 0xF) {
        case MB_OKCANCEL:
            return {mbOK, mbCancel};
        case MB_ABORTRETRYIGNORE:
            return {mbAbort, mbRetry, mbIgnore};
        case MB_YESNOCANCEL:
            return {mbYes, mbNo, mbCancel};
        case MB_YESNO:
            return {mbYes, mbNo};
        case MB_RETRYCANCEL:
            return {mbRetry, mbCancel};
        default:
            return {mbOK};
    }
}

MsgDlgType boxKind(int flags) {
    // The icon sits in the second hex digit: 0x34 & 0xF0 is 0x30, a warning. No icon or an unknown
    // one gives Custom, which shows none.
    switch (flags & 0xF0) {
        case MB_ICONHAND:
            return MsgDlgType::Error;
        case MB_ICONQUESTION:
            return MsgDlgType::Confirmation;
        case MB_ICONEXCLAMATION:
            return MsgDlgType::Warning;
        case MB_ICONASTERISK:
            return MsgDlgType::Information;
        default:
            return MsgDlgType::Custom;
    }
}

QString qtFilter(const QString& filter) {
    if (!filter.contains(u'|')) return filter;
    // "Descrição|*.pdf|Todos|*.*" into "Descrição (*.pdf);;Todos (*.*)".
    QStringList parts = filter.split(u'|');
    QStringList out;
    // Parts are taken in pairs, so a description left without a pattern at the end is dropped. Qt
    // separates patterns by spaces: "Imagens|*.png;*.jpg" becomes "Imagens (*.png *.jpg)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out.join(QLatin1String(";;"));
}

}  // namespace

int MessageDlg(const QString& msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx) {
    // For example, mbYesNoCancel has no OK and so defaults to Yes, while mbAbortIgnore has neither
    // and takes Abort from the table.
    MsgDlgBtn def = (buttons & mbOK) ? mbOK : (buttons & mbYes) ? mbYes : firstButton(buttons);
    return MessageDlg(msg, type, buttons, helpCtx, def);
}

int MessageDlg(const QString& msg, MsgDlgType type, MsgDlgButtons buttons, int,
               MsgDlgBtn defaultButton) {
    if (buttons == 0) buttons = mbOK;
    // A default that isn't among the shown buttons is replaced, so an unscripted test never
    // answers with a button the user couldn't press.
    if (!(buttons & defaultButton)) defaultButton = firstButton(buttons);
    MsgDlgBtn cancel = (buttons & mbCancel) ? mbCancel : (buttons & mbNo) ? mbNo : mbOK;
    DialogRecord r;
    r.call = DialogCall::MessageDlg;
    r.text = msg;
    r.caption = kindCaption(type);
    r.kind = type;
    r.buttons = buttons;
    if (inTest()) {
        auto a = scripted(r);
        r.result = a ? a->result : resultOf(defaultButton);
        record(r);
        return r.result;
    }
    std::vector<MsgDlgBtn> list;
    for (auto& i : buttonTable())
        if (buttons & i.flag) list.push_back(i.flag);
    std::optional<MsgDlgBtn> esc;
    // The fallback above may name OK even when it isn't in the set; only a button really shown can
    // be the escape button.
    if (buttons & cancel) esc = cancel;
    r.result = runBox(r.caption, msg, type, list, defaultButton, esc, resultOf(cancel));
    record(r);
    return r.result;
}

void ShowMessage(const QString& msg) {
    DialogRecord r;
    r.call = DialogCall::ShowMessage;
    r.text = msg;
    r.caption = QGuiApplication::applicationDisplayName();
    r.kind = MsgDlgType::Custom;
    r.buttons = mbOK;
    if (inTest()) {
        auto a = scripted(r);
        r.result = a ? a->result : mrOk;
        record(r);
        return;
    }
    r.result = runBox(r.caption, msg, MsgDlgType::Custom, {mbOK}, mbOK, mbOK, mrOk);
    record(r);
}

int MessageBox(const QString& text, const QString& caption, int flags) {
    std::vector<MsgDlgBtn> list = boxButtons(flags);
    // The third hex digit is the index of the default button. MB_YESNO | MB_DEFBUTTON2 is 0x104,
    // giving index 1, No. MB_DEFBUTTON3 with the same two buttons gives 2, which is out of range
    // and falls back to Yes.
    int defIndex = (flags & 0xF00) >> 8;
    if (defIndex >= int(list.size())) defIndex = 0;
    MsgDlgBtn def = list[defIndex];
    std::optional<MsgDlgBtn> esc;
    for (MsgDlgBtn b : list)
        if (b == mbCancel) esc = b;
    // A lone button also serves as the escape button, so closing an OK box answers IDOK.
    if (list.size() == 1) esc = list.front();
    DialogRecord r;
    r.call = DialogCall::MessageBox;
    r.text = text;
    r.caption = caption;
    r.kind = boxKind(flags);
    r.flags = flags;
    for (MsgDlgBtn b : list) r.buttons |= b;
    if (inTest()) {
        auto a = scripted(r);
        // The table holds ModalResult values, which can be returned as ID values because 1 to 7
        // mean the same in both: mrYes and IDYES are both 6.
        r.result = a ? a->result : resultOf(def);
        record(r);
        return r.result;
    }
    r.result = runBox(caption, text, r.kind, list, def, esc, esc ? resultOf(*esc) : IDCANCEL);
    record(r);
    return r.result;
}

void AtencaoBox(const QString& text) {
    MessageBox(text, kAtencao, MB_OK | MB_ICONWARNING);
}

bool PerguntaSimNao(const QString& text, const QString& caption) {
    // Any answer but Yes counts as false. In test mode with nothing scripted the first button is
    // the default, so the answer is true.
    return MessageBox(text, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

int PerguntaSimNaoCancela(const QString& text, const QString& caption) {
    return MessageBox(text, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    QString v = defaultValue;
    DialogRecord r;
    r.call = DialogCall::InputBox;
    r.text = prompt;
    r.caption = caption;
    r.defaultText = defaultValue;
    r.buttons = mbOKCancel;
    // Starts as accepted, so a test with nothing scripted gets the default back as if OK had been
    // pressed. A scripted answer without text does the same, and only mrCancel cancels.
    bool ok = true;
    if (inTest()) {
        if (auto a = scripted(r)) {
            ok = a->result != mrCancel;
            if (ok && a->text) v = *a->text;
        }
    } else {
        bool accepted = false;
        QString typed = QInputDialog::getText(dialogParent(), caption, displayText(prompt),
                                              QLineEdit::Normal, defaultValue, &accepted);
        ok = accepted;
        if (ok) v = typed;
    }
    r.result = ok ? mrOk : mrCancel;
    r.answerText = ok ? v : defaultValue;
    record(r);
    return ok ? v : defaultValue;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value) {
    DialogRecord r;
    r.call = DialogCall::InputQuery;
    r.text = prompt;
    r.caption = caption;
    r.defaultText = value;
    r.buttons = mbOKCancel;
    bool ok = true;
    QString v = value;
    if (inTest()) {
        if (auto a = scripted(r)) {
            ok = a->result != mrCancel;
            if (ok && a->text) v = *a->text;
        }
    } else {
        bool accepted = false;
        QString typed = QInputDialog::getText(dialogParent(), caption, displayText(prompt),
                                              QLineEdit::Normal, value, &accepted);
        ok = accepted;
        if (ok) v = typed;
    }
    r.result = ok ? mrOk : mrCancel;
    r.answerText = v;
    record(r);
    // The caller's variable is written only on acceptance; the log's answerText holds the
    // unchanged value after a cancel.
    if (ok) value = v;
    return ok;
}

namespace {

// Shared by the open and save prompts. Unlike the input boxes, a test with nothing scripted counts
// as cancelled, since no path can be assumed. The record keeps the filter as given, before its
// conversion for Qt.
QString fileDialog(DialogCall call, const QString& caption, const QString& name,
                   const QString& filter, QWidget* parent) {
    DialogRecord r;
    r.call = call;
    r.caption = caption;
    r.defaultText = name;
    r.text = filter;
    QString chosen;
    if (inTest()) {
        if (auto a = scripted(r))
            if (a->result != mrCancel && a->text) chosen = *a->text;
    } else if (call == DialogCall::SaveFile) {
        chosen =
            QFileDialog::getSaveFileName(dialogParent(parent), caption, name, qtFilter(filter));
    } else {
        chosen =
            QFileDialog::getOpenFileName(dialogParent(parent), caption, name, qtFilter(filter));
    }
    // The result is derived from the path, so a scripted OK with empty text is logged as a cancel.
    r.result = chosen.isEmpty() ? mrCancel : mrOk;
    r.answerText = chosen;
    record(r);
    return chosen;
}

}  // namespace

QString PromptForSaveFileName(const QString& caption, const QString& defaultName,
                              const QString& filter, QWidget* parent) {
    return fileDialog(DialogCall::SaveFile, caption, defaultName, filter, parent);
}

QString PromptForOpenFileName(const QString& caption, const QString& dir, const QString& filter,
                              QWidget* parent) {
    return fileDialog(DialogCall::OpenFile, caption, dir, filter, parent);
}

bool ExecutePrintDialog(QPrinter* printer, QWidget* parent) {
    DialogRecord r;
    r.call = DialogCall::Print;
    r.buttons = mbOKCancel;
    bool ok = false;
    if (inTest()) {
        // Printing for real from a test is never the default.
        if (auto a = scripted(r)) ok = a->result == mrOk;
    } else if (printer) {
        QPrintDialog dlg(printer, dialogParent(parent));
        ok = dlg.exec() == QDialog::Accepted;
    }
    r.result = ok ? mrOk : mrCancel;
    record(r);
    return ok;
}

// Only logs and stores; it takes no scripted answer, so it doesn't use up the queue. The copy is
// kept in both modes, but the system clipboard is left alone in test mode.
void SetClipboardText(const QString& text) {
    DialogRecord r;
    r.call = DialogCall::Clipboard;
    r.text = text;
    record(r);
    st().clipboard = text;
    if (qApp && !inTest()) QGuiApplication::clipboard()->setText(text);
}

QString ClipboardText() {
    if (inTest() || !qApp) return st().clipboard;
    return QGuiApplication::clipboard()->text();
}

void Dialogs::setTestMode(bool on) {
    st().testModeSet = true;
    st().testMode = on;
}

bool Dialogs::testMode() {
    return inTest();
}

void Dialogs::queueAnswer(int result) {
    st().queue.push_back(DialogAnswer{result, std::nullopt});
}

void Dialogs::queueText(const QString& text) {
    st().queue.push_back(DialogAnswer{mrOk, text});
}

void Dialogs::queueFileName(const QString& path) {
    // The empty path is queued as a cancel, matching what the file prompts return when cancelled.
    st().queue.push_back(DialogAnswer{path.isEmpty() ? int(mrCancel) : int(mrOk), path});
}

int Dialogs::pendingAnswers() {
    return int(st().queue.size());
}

void Dialogs::setResponder(Responder r) {
    st().responder = std::move(r);
}

const QVector<DialogRecord>& Dialogs::log() {
    return st().log;
}

const DialogRecord* Dialogs::last() {
    // Points into the live log: the next logged call, clearLog or reset can invalidate it, so copy
    // the record to keep it.
    return st().log.isEmpty() ? nullptr : &st().log.back();
}

QStringList Dialogs::texts() {
    QStringList out;
    // Holds the text of every logged call, which includes the filters of file dialogs and the text
    // put on the clipboard.
    for (auto& r : st().log) out << r.text;
    return out;
}

void Dialogs::clearLog() {
    st().log.clear();
}

// Also empties the stored clipboard copy. The test mode setting is kept, so a mode set explicitly
// stays in force for what follows.
void Dialogs::reset() {
    st().queue.clear();
    st().responder = nullptr;
    st().log.clear();
    st().clipboard.clear();
}

}  // namespace korva::ui
