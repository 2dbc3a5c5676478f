#pragma once
// The export dialog: a file path and a format (Excel or PDF); "&Salvar" (the consultation
// window's find button) writes the dataset or the report through a TF_Print_Form5 of its own.
// Made with Form::make<T>().
#include "frame/bases/DialogBases.h"

#include <functional>
#include <memory>

namespace Ui {
class TF_RelatorioExportar;
}

namespace korva::db {
class Dataset;
}

namespace korva::report {
class Report;
}

namespace korva::ui {
class ComboBox;
class Edit;
}  // namespace korva::ui

namespace korva::frame {

class TF_Print_Form5;

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
  public:
    explicit TF_RelatorioExportar(QWidget* owner = nullptr);
    ~TF_RelatorioExportar() override;

    db::Dataset* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    ui::Edit* caminho() const;
    ui::SpeedButton* b_arquivo() const;
    ui::ComboBox* cxComboFormaExportar() const;

    void b_arquivoClick();
    void B_LocalizaClick() override;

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
    std::unique_ptr<Ui::TF_RelatorioExportar> m_ui;
    std::unique_ptr<TF_Print_Form5> m_printForm;
};

extern TF_RelatorioExportar* F_RelatorioExportar;

}  // namespace korva::frame
