#pragma once
// The list of the accounting inconsistencies the on-line posting recorded in the session,
// shown by the error window when a posting fails, with its printed report.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"

#include <QLabel>
#include <QTableView>
#include <memory>

namespace korva::ui {
class DatasetModel;
}

namespace korva::frame {

class TF_ProcessarContabilizacaoInconsistencia : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;  // the current company's name
    QString sPeriodoContabil;  // the period printed on the report

    db::Query Q_Inconsistencia;
    db::DataSource DS_Inconsistencia;
    ui::Panel* ToolBar1 = nullptr;
    ui::Button* B_Imprime = nullptr;
    QTableView* cxGrid1 = nullptr;
    QLabel* cxGrid1Rodape = nullptr;  // the footer: "Total:" and the number of rows
    ui::LangComponent* siLang_ProcessarContabilizacaoInconsistencia = nullptr;

    report::Report Relatorio;
    report::Label* pplbEmpresa = nullptr;
    report::Label* pplbPeriodo = nullptr;

    void B_ImprimeClick();
    void RelatorioBeforePrint();
    // The footer's text for a number of rows.
    static QString TextoTotal(int linhas);

  protected:
    void FormCreate() override;
    void FormShow() override;

  private:
    void montaRelatorio();
    ui::DatasetModel* m_modelo = nullptr;
};

}  // namespace korva::frame
