#pragma once
// TF_PesquisaGlobal5: the lookup of the current windows. As TF_PesquisaGlobal2, plus a first
// ordering, a hidden "ROWID" column (callers alias a key as "ROWID" to return it without
// showing it), and a search with exactly one hit answers with that row at once.
#include "frame/lookups/PesquisaBase.h"
#include "ui_PesquisaGlobal5.h"
#include "platform/ui/grid/DBGrid.h"

#include <QVariant>
#include <memory>

namespace korva::frame {

class TF_PesquisaGlobal5 : public PesquisaColunas, public Ui::TF_PesquisaGlobal5 {
    Q_OBJECT
  public:
    explicit TF_PesquisaGlobal5(QWidget* owner = nullptr);

    // As TF_PesquisaGlobal2::Open, with the operators "Iniciado", "Finalizado", "Contendo",
    // "=", "<", "<=", ">", ">=", "<>" and OrderField, a column alias to order by at first
    // (empty for none). Null when the user cancels.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField = {});

    void B_LocalizaClick();
    void DBGrid1TitleClick(ui::GridColumn& Column);

  protected:
    void FormShow() override;
    void Pesquisa() override { B_LocalizaClick(); }
    ui::Control* grade() const override { return DBGrid1; }

  private:
    void escondeRowid();
};

inline TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

}  // namespace korva::frame
