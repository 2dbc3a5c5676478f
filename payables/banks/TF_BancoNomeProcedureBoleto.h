#pragma once
// TF_BancoNomeProcedureBoleto: the name of the database procedure that prints the bank's
// slips. "&Ok" posts the bank row into the list's pending changes and puts it back in edit.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <memory>

namespace Ui {
class TCF_BancoNomeProcedureBoleto;
}

namespace korva::payables {

class TF_BancoNomeProcedureBoleto : public ui::Form {
    Q_OBJECT
  public:
    TF_BancoNomeProcedureBoleto(db::Query& banco, db::DataSource& ds, QWidget* owner = nullptr);
    ~TF_BancoNomeProcedureBoleto() override;
    Ui::TCF_BancoNomeProcedureBoleto& ui() { return *m_ui; }

    void B_OkClick();

  private:
    db::Query& m_banco;
    std::unique_ptr<Ui::TCF_BancoNomeProcedureBoleto> m_ui;
};

}  // namespace korva::payables
