#pragma once
// The one service for message dialogs, message boxes, input boxes, file and print dialogs and
// the clipboard. In test mode nothing is shown: answers come from a queue the test fills (or
// the default button when the queue is empty) and every call is logged, so no test blocks.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace korva::ui {

// Results of modal windows and message dialogs.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrAll = 8,
    mrNoToAll = 9,
    mrYesToAll = 10,
    mrClose = 11,
};

enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };
inline constexpr MsgDlgType mtWarning = MsgDlgType::Warning;
inline constexpr MsgDlgType mtError = MsgDlgType::Error;
inline constexpr MsgDlgType mtInformation = MsgDlgType::Information;
inline constexpr MsgDlgType mtConfirmation = MsgDlgType::Confirmation;
inline constexpr MsgDlgType mtCustom = MsgDlgType::Custom;

// Buttons of a message dialog, combined as flags.
enum MsgDlgBtn : unsigned {
    mbYes = 0x001,
    mbNo = 0x002,
    mbOK = 0x004,
    mbCancel = 0x008,
    mbAbort = 0x010,
    mbRetry = 0x020,
    mbIgnore = 0x040,
    mbAll = 0x080,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800,
};
using MsgDlgButtons = unsigned;
inline constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;
inline constexpr MsgDlgButtons mbAbortIgnore = mbAbort | mbIgnore;

// Message box flags and results, with the values of the classic message-box call.
inline constexpr int MB_OK = 0x0000;
inline constexpr int MB_OKCANCEL = 0x0001;
inline constexpr int MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr int MB_YESNOCANCEL = 0x0003;
inline constexpr int MB_YESNO = 0x0004;
inline constexpr int MB_RETRYCANCEL = 0x0005;
inline constexpr int MB_ICONHAND = 0x0010;
inline constexpr int MB_ICONERROR = MB_ICONHAND;
inline constexpr int MB_ICONSTOP = MB_ICONHAND;
inline constexpr int MB_ICONQUESTION = 0x0020;
inline constexpr int MB_ICONEXCLAMATION = 0x0030;
inline constexpr int MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr int MB_ICONASTERISK = 0x0040;
inline constexpr int MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr int MB_DEFBUTTON1 = 0x0000;
inline constexpr int MB_DEFBUTTON2 = 0x0100;
inline constexpr int MB_DEFBUTTON3 = 0x0200;
inline constexpr int MB_APPLMODAL = 0x0000;
inline constexpr int MB_SYSTEMMODAL = 0x1000;
inline constexpr int MB_TASKMODAL = 0x2000;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

QString kitText(const char* key);

// The caption of the module's message boxes, "Atenção", in the language active where it is
// shown.
struct LegendaDoKit {
    const char* chave;
    operator QString() const { return kitText(chave); }
};
inline constexpr LegendaDoKit kAtencao{"Caption.Attention"};

// Message dialog: the caption follows the kind ("Aviso", "Erro", "Informação",
// "Confirmação"); the default button is OK, else Yes, else the first one; Esc answers Cancel,
// else No, else OK. Returns a ModalResult.
int MessageDlg(const QString& msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
// The same with an explicit default button.
int MessageDlg(const QString& msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx,
               MsgDlgBtn defaultButton);
// An information dialog with OK, captioned with the application's title.
void ShowMessage(const QString& msg);
// Message box: buttons, icon and default button from the MB_ flags; returns an ID value.
int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);

// The module's usual boxes, titled "Atenção".
void AtencaoBox(const QString& text);                                               // warning, OK
bool PerguntaSimNao(const QString& text, const QString& caption = kAtencao);        // Yes/No
int PerguntaSimNaoCancela(const QString& text, const QString& caption = kAtencao);  // ID value

// Input boxes. InputBox returns the default when cancelled; InputQuery returns false when
// cancelled and leaves value unchanged.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultValue);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);

// File dialogs; an empty result means cancelled.
QString PromptForSaveFileName(const QString& caption, const QString& defaultName = {},
                              const QString& filter = {}, QWidget* parent = nullptr);
QString PromptForOpenFileName(const QString& caption, const QString& dir = {},
                              const QString& filter = {}, QWidget* parent = nullptr);
// The print dialog for printer; false when cancelled.
bool ExecutePrintDialog(QPrinter* printer, QWidget* parent = nullptr);

// The clipboard's text.
void SetClipboardText(const QString& text);
QString ClipboardText();

enum class DialogCall {
    MessageDlg,
    MessageBox,
    ShowMessage,
    InputBox,
    InputQuery,
    SaveFile,
    OpenFile,
    Print,
    Clipboard,
};

// One call of the service, as asked.
struct DialogRecord {
    DialogCall call = DialogCall::MessageDlg;
    QString text;     // message, prompt or clipboard text (exactly as given, "\r" kept)
    QString caption;  // title bar
    MsgDlgType kind = MsgDlgType::Custom;  // message dialogs; message boxes: from the icon flag
    MsgDlgButtons buttons = 0;             // message dialogs and boxes, as MsgDlgBtn flags
    int flags = 0;                         // message boxes: the MB_ flags
    QString defaultText;                   // input boxes: default value; file dialogs: name
    int result = mrNone;                   // ModalResult (dialogs) or ID value (boxes)
    QString answerText;                    // input boxes and file dialogs
};

// A scripted answer: the button (ModalResult for dialogs, input and file dialogs: mrOk or
// mrCancel; ID value for message boxes, which has the same numbers) and, for input and file
// dialogs, the text.
struct DialogAnswer {
    int result = mrNone;
    std::optional<QString> text;
};

class Dialogs {
  public:
    // Test mode is on by itself on the offscreen platform, where a real dialog would wait
    // forever.
    static void setTestMode(bool on);
    static bool testMode();

    static void queueAnswer(int result);
    static void queueText(const QString& text);      // input box typed text (answered OK)
    static void queueFileName(const QString& path);  // file dialog choice; empty = cancel
    static int pendingAnswers();
    // Called for every call before the queue is looked at; an answer it gives wins.
    using Responder = std::function<std::optional<DialogAnswer>(const DialogRecord&)>;
    static void setResponder(Responder r);

    static const QVector<DialogRecord>& log();
    static const DialogRecord* last();  // null when nothing was asked
    static QStringList texts();         // the texts asked, in order
    static void clearLog();
    // Forgets queued answers, the responder and the log.
    static void reset();
};

}  // namespace korva::ui
