#pragma once
// The list of the accounting inconsistencies the on-line posting recorded in the session,
// shown by the error window when a posting fails, with its printed report. A plain window of
// the dialog bases: "&Sair" (Esc) and the tool-bar button "&Imprime".
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "ui_ProcessarContabilizacaoInconsistencia.h"

#include <QLabel>
#include <QTableView>
#include <memory>

namespace korva::ui {
class DatasetModel;
}

namespace korva::frame {

class TF_ProcessarContabilizacaoInconsistencia
    : public TF_Single_Form5,
      public Ui::TF_ProcessarContabilizacaoInconsistencia {
    Q_OBJECT
  public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* owner = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QString sEmpresaContabil;  // the current company's name
    QString sPeriodoContabil;  // the period printed on the report

    db::Query Q_Inconsistencia;
    db::DataSource DS_Inconsistencia;
    ui::SpeedButton* B_Imprime = nullptr;
    // The layout's cxGrid1 and its footer cxGrid1Rodape ("Total:" and the number of rows).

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
