#pragma once
// The few dialogs the report windows need (messages, yes/no questions, the save and print
// dialogs) and the guard of their handlers, behind one small interface: the window kit's
// dialog service (korva::ui::MessageDlg & co., with its test mode) by default, or a scripted
// stand-in that also sets up the printer a print dialog would have chosen.
#include <QString>
#include <QStringList>
#include <deque>
#include <exception>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace korva::report {

enum class MessageKind { Information, Warning, Error };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual void showMessage(QWidget* parent, const QString& text, MessageKind kind,
                             const QString& caption) = 0;
    // Yes/No question: true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text, const QString& caption) = 0;
    // A file name to save to; empty when cancelled.
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, const QString& defaultSuffix) = 0;
    // The printer dialog; true when accepted (the printer then holds the choices).
    virtual bool execPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // An exception that a guarded handler let through (never the silent abort).
    virtual void handleException(std::exception_ptr e) = 0;
    // Test mode: windows do not block in exec(), files are not opened in desktop programs.
    virtual bool testMode() const = 0;
};

// The dialogs in use (the kit's unless set). setDialogs(nullptr) restores them.
Dialogs& dialogs();
void setDialogs(Dialogs* d);

// The text shown for an exception: the message of db::Error, what() otherwise.
QString exceptionText(std::exception_ptr e);

// Runs a handler so that no exception leaves it: the silent abort is dropped, anything else
// goes to dialogs().handleException (the kit's application handler by default). False when
// it did not run to the end.
bool guarded(const std::function<void()>& fn);

// The window kit's dialog service and application exception handler.
class KitDialogs : public Dialogs {
  public:
    void showMessage(QWidget* parent, const QString& text, MessageKind kind,
                     const QString& caption) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& caption) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, const QString& defaultSuffix) override;
    bool execPrintDialog(QWidget* parent, QPrinter& printer) override;
    void handleException(std::exception_ptr e) override;
    bool testMode() const override;
};

// Scripted answers for tests; records what was asked. Installs itself while it lives.
class ScriptedDialogs : public Dialogs {
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    struct Asked {
        QString text;
        QString caption;
        MessageKind kind = MessageKind::Information;
        bool question = false;
    };
    std::vector<Asked> asked;       // messages and questions, in order
    std::deque<bool> answers;       // for questions; No when none is left
    std::deque<QString> saveNames;  // for save dialogs; cancelled when none is left
    // The print dialog: accepted when set; it may configure the printer (e.g. a PDF file).
    std::function<bool(QPrinter&)> onPrintDialog;
    int printDialogs = 0;
    std::vector<QString> errors;  // texts of exceptions that reached the handler

    QStringList texts() const;

    void showMessage(QWidget* parent, const QString& text, MessageKind kind,
                     const QString& caption) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& caption) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, const QString& defaultSuffix) override;
    bool execPrintDialog(QWidget* parent, QPrinter& printer) override;
    void handleException(std::exception_ptr e) override;
    bool testMode() const override { return true; }

  private:
    Dialogs* m_previous;
};

}  // namespace korva::report
