#pragma once
// TF_PesquisaGlobal: the first-generation lookup. The caller fills Query with its statement
// (which compares an upper-case expression with the parameter WordSearch by LIKE), sets
// ResultField and WordSearch, and calls Open; the word travels bound, with the wildcards of
// the chosen mode in the value.
#include "frame/lookups/PesquisaBase.h"
#include "ui_PesquisaGlobal.h"
#include "platform/ui/grid/DBGrid.h"

#include <QVariant>
#include <QVector>
#include <memory>

namespace korva::frame {

class TF_PesquisaGlobal : public PesquisaBase, public Ui::TF_PesquisaGlobal {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal(QWidget* owner = nullptr);

    // Shows the dialog modally: column ResultField of the chosen row, or Null when the user
    // cancels. The query is closed on return.
    QVariant Open();
    // Column index (1-based) of the row chosen by the last successful Open; Null when none.
    QVariant GetResults(int index) const;

    int ResultField = 1;
    bool WordSearch = true;
    QWidget* TableForm = nullptr;  // not used

    void B_PesquisaClick();
    void DBGrid1TitleClick(ui::GridColumn& Column);

  protected:
    void FormShow() override;
    void Pesquisa() override { B_PesquisaClick(); }
    ui::Control* grade() const override { return DBGrid1; }

  private:
    void defineParametro();
    QVector<QVariant> Results;
};

// The first-generation title sort: rewrites the grid's query by the string rule (keywords found
// in the text), keeps its parameter values and reopens it. When the new text cannot be opened:
// the box "Erro no filtro!", the previous text back and reopened, and a silent end.
void OrdenaPorColuna(ui::DBGrid& grid, ui::GridColumn& Column);

// The shared instance, made when the module loads.
inline TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

}  // namespace korva::frame
