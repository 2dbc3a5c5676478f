#pragma once
// The report preview: pages one at a time with page buttons, a go-to-page field, a zoom
// list, printing and saving as PDF. Pages are generated when the window shows, with the
// progress in the status line and a button to stop.
#include "platform/report/Report.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Ui {
class TF_Preview;
}

namespace korva::report {

class Viewer;

class TF_Preview : public QDialog {
    Q_OBJECT
  public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Attaches the report and shows the window modally; returns when it is closed. In test
    // mode (dialogs().testMode()) the window is left shown and TestHook runs instead of the
    // modal loop. Errors of the report's generation propagate.
    void Execute(Report& report);
    // Attaches the report, shows the window and generates the pages (no modal loop).
    void attach(Report& report);
    void setInitialZoom(Report::Zoom zoom) { m_initialZoom = zoom; }
    static std::function<void(TF_Preview&)> TestHook;

    bool Executed() const { return m_executed; }
    bool generating() const { return m_generating; }
    void cancelGeneration() { m_cancel = true; }
    Report* report() const { return m_report; }

    Viewer* ppViewer1() const;
    QLineEdit* NumEdit1() const;
    QComboBox* MerlokComboBox1() const;
    QLabel* L_Status() const;
    QPushButton* B_Imprime() const;
    QPushButton* B_Sair() const;

    // Handlers.
    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void B_SalvaPDFClick();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void MerlokComboBox1Change(int index);
    void ppViewer1PageChange(int page);
    void ppViewer1StatusChange(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void generate();
    bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers mods);
    void gotoTypedPage();
    void traduzAcoes();
    void idiomaMudou();

    std::unique_ptr<Ui::TF_Preview> ui;
    std::vector<std::pair<QAction*, const char*>> m_acoes;  // context-menu items, source texts
    Report* m_report = nullptr;
    Report::Zoom m_initialZoom = Report::Zoom::PageWidth;
    bool m_executed = false;
    bool m_generating = false;
    bool m_cancel = false;
    bool m_closed = false;
    bool m_enteredOnce = false;
};

// The preview a caller created and runs (owned by the caller).
extern TF_Preview* F_Preview;

}  // namespace korva::report
