#pragma once
// TF_FiltroGlobal2: the criteria grid of the browse window. Each row holds a connector, a
// column, an operator and one or two values; on OK the rows become the WHERE section at the
// query's WHERE marker, the section is checked on the server and the query reopens.
//
// Every value is parsed by its column's type and bound as a parameter (MontaClausulaFiltro);
// a value that does not parse is refused with its message before anything runs.
#include "frame/filters/FiltroSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/Form.h"
#include "ui_FiltroGlobal2.h"
#include "ui_FiltroGlobal2Linha.h"

namespace korva::frame {

// The window's layout (TF_FiltroGlobal2) and the row of the criteria grid, set up on each row
// panel of DBCtrlGrid1 (TCF_FiltroGlobal2Linha).
class TF_FiltroGlobal2 : public ui::Form,
                         public Ui::TF_FiltroGlobal2,
                         public Ui::TCF_FiltroGlobal2Linha {
    Q_OBJECT
  public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);

    // Shows the dialog and, when the user confirms a valid set of criteria, rewrites and
    // reopens MTable; OK tells whether it did. The caller fills Q_Criterio beforehand with
    // the criteria to start from and reads them afterwards.
    void Filtro(db::Query& MTable);
    bool OK = false;

    // The criteria rows, held in memory: CONECTOR (2), CAMPO (30), OPERADOR (15), VALOR1 (40),
    // VALOR2 (40). Open from creation on.
    db::MemTable Q_Criterio;
    db::DataSource DataSource1;
    db::Query QryTeste;

    // DBComboBox3 CONECTOR, DBComboBox1 CAMPO, DBComboBox2 OPERADOR, DBEdit1 VALOR1, DBEdit2
    // VALOR2: the controls of a criteria row.

    // The rows of Q_Criterio, in order.
    std::vector<Criterio> Criterios() const;

    void Q_CriterioNewRecord();
    void DBComboBox2Change();
    void DBEdit1Enter();
    void DBEdit2Enter();

  private:
    void montaLayout();
    QString operadorAtual() const;

    QString CampoDefault;
};

}  // namespace korva::frame
