#pragma once
// TF_BancoConfigBoleto: one row of a bank's slip field map: its order, the column of the
// payment-modality record it fills (a name the record has, or "Nome de Campo Inválido!"), the
// description, the first character and the length of the piece, and whether it is read from
// the bar code or the typed line.
#include "frame/bases/DetailGrid5.h"
#include "platform/db/DataSource.h"

#include <memory>

namespace Ui {
class TCF_BancoConfigBoleto;
}

namespace korva::payables {

class TF_BancoConfigBoleto : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    TF_BancoConfigBoleto(db::DataSource& ds, QWidget* owner = nullptr);
    ~TF_BancoConfigBoleto() override;
    Ui::TCF_BancoConfigBoleto& ui() { return *m_ui; }

    void B_CampoClick();
    // Refuses a name that is no column of the modality record, leaving the focus in the field.
    void DBEdit2Exit();

  private:
    void verificaCampo();
    db::DataSource& m_ds;
    std::unique_ptr<Ui::TCF_BancoConfigBoleto> m_ui;
};

}  // namespace korva::payables
