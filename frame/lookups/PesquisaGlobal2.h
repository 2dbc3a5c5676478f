#pragma once
// TF_PesquisaGlobal2: the lookup that takes the caller's statement in Open. The statement is
// wrapped ("SELECT * FROM (" ... ") X") so its aliases become columns the user can search and
// sort; the searched word is bound as :P_WORD, never written into the statement.
#include "frame/lookups/PesquisaBase.h"
#include "ui_PesquisaGlobal2.h"
#include "platform/ui/grid/DBGrid.h"

#include <QVariant>
#include <memory>

namespace korva::frame {

class TF_PesquisaGlobal2 : public PesquisaColunas, public Ui::TF_PesquisaGlobal2 {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal2(QWidget* owner = nullptr);

    // ResultField: 1-based column returned; DefaultField: 1-based column preselected for the
    // search; DefaultOperator: 1-based position in the operator list ("Contendo", "Iniciado",
    // "Finalizado", "=", "<", "<=", ">", ">=", "<>"). Null when the user cancels.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

    void B_PesquisaClick();
    void DBGrid1TitleClick(ui::GridColumn& Column);

  protected:
    void FormShow() override;
    void Pesquisa() override { B_PesquisaClick(); }
    ui::Control* grade() const override { return DBGrid1; }
};

inline TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

}  // namespace korva::frame
