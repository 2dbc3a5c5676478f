#pragma once
// The base of the report windows: "&Visualiza", "&Imprime" and "&Sair" (with "E&xportar"
// and "&Envia" for windows that show them), protection against a second click while a
// report is still being produced, Enter moving between fields, and the operations derived
// windows call to preview a report, export a dataset to a spreadsheet or a report to PDF.
//
// A derived window binds its handlers to B_Visualiza / B_Imprime (their OnClick, or by
// overriding B_VisualizaClick / B_ImprimeClick) in its constructor; FormCreate keeps them and
// puts the guarded dispatchers in their place. Windows are made with Form::make<T>().
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <QPrinter>
#include <functional>
#include <memory>

namespace korva::ui {
class Panel;
class SpeedButton;
}  // namespace korva::ui

namespace Ui {
class TF_Print_Form5;
}

namespace korva::frame {

class TF_Print_Form5 : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_Print_Form5(QWidget* owner = nullptr);
    ~TF_Print_Form5() override;

    ui::SpeedButton* B_Visualiza() const;
    ui::SpeedButton* B_Imprime() const;
    ui::SpeedButton* B_Exportar() const;
    ui::SpeedButton* B_Envia() const;
    ui::SpeedButton* B_Sair() const;
    // Where a derived window lays out its own fields.
    ui::Panel* Panel1() const;

    // The derived window's handlers of the two buttons, kept by FormCreate.
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;
    // The button whose handler is running (null outside one).
    QObject* Sender() const { return m_sender; }
    bool BotaoClicado() const { return m_botaoClicado; }

    virtual void B_VisualizaClick(QObject* /*sender*/) {}
    virtual void B_ImprimeClick(QObject* /*sender*/) {}
    void B_SairClick() { Close(); }
    // The guarded dispatchers bound to the buttons: the focus leaves the active control
    // first (its pending edit is written, its exit runs), a click while one runs ends
    // silently, the kept handler runs with the button as Sender().
    void ExecutaVisualiza();
    void ExecutaImprime();
    // Printer setup (PrintDialog1).
    void B_ConfiguraClick();
    QPrinter& PrintDialog1() { return m_printer; }

    // Previews the report in TF_Preview (modal); the window is released also on failure.
    void Preview(QObject* sender, report::Report& report);
    // Opens the export dialog for the dataset and the report.
    void exportar_relatorio(db::Dataset* query, report::Report* report, int columnCount);
    // Writes the dataset to a spreadsheet with typed cells; offers to open it.
    void exportar_excel2(db::Dataset* query, const QString& path);
    // Writes the report to a PDF file (asks before overwriting).
    void exportar_pdf(report::Report* report, const QString& path);
    // Writes the dataset to a spreadsheet typed by the values' texts, columns widened.
    void exportar_excel(db::Dataset* query, const QString& path, int columnCount);
    // Opens a spreadsheet file in the desktop's default program (not in test mode or on the
    // offscreen platform, where OpenFileHook decides); a warning when that fails.
    void abrePlanilha(const QString& path);
    static std::function<bool(const QString& path)> OpenFileHook;

  protected:
    void FormCreate() override;

  private:
    void execute(const std::function<void()>& handler, QObject* sender);

    std::unique_ptr<Ui::TF_Print_Form5> ui;
    bool m_botaoClicado = false;
    QObject* m_sender = nullptr;
    QPrinter m_printer;
};

extern TF_Print_Form5* F_Print_Form5;

}  // namespace korva::frame
