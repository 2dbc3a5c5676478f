#pragma once
// The export dialog: a file path and a format (Excel or PDF); "&Salvar" writes the
// dataset or the report through a TF_Print_Form5 of its own. Made with Form::make<T>().
#include "platform/ui/Form.h"

#include <functional>
#include <memory>

namespace Ui {
class TF_RelatorioExportar;
}

namespace korva::db {
class Dataset;
}

namespace korva::ui {
class ComboBox;
class MenuItem;
class PopupMenu;
class Edit;
class SpeedButton;
}  // namespace korva::ui

namespace korva::report {

class Report;
class TF_Print_Form5;

class TF_RelatorioExportar : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    db::Dataset* Q_Registro = nullptr;
    Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;  // Esc

    ui::Edit* caminho() const;
    ui::SpeedButton* b_arquivo() const;
    ui::ComboBox* cxComboFormaExportar() const;
    ui::SpeedButton* B_Localiza() const;

    void b_arquivoClick();
    void B_LocalizaClick();

    // The PDF file for a typed path: ".pdf" follows whatever the path holds ("x.xlsx", as the
    // save dialog proposes, gives "x.xlsx.pdf"); a path that already ends in ".pdf" is kept.
    static QString pdfFileName(const QString& path);

    // Runs the dialog modally; in test mode shows it and runs TestHook instead.
    int execute();
    static std::function<void(TF_RelatorioExportar&)> TestHook;

  protected:
    void FormCreate() override;
    void FormShow() override;

  private:
    std::unique_ptr<Ui::TF_RelatorioExportar> ui;
    std::unique_ptr<TF_Print_Form5> m_printForm;
};

extern TF_RelatorioExportar* F_RelatorioExportar;

}  // namespace korva::report
