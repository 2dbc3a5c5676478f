#pragma once
// TF_BancoCopiaConfigBoleto: copies the slip field map of the bank shown in the bank's record
// window to another bank, by type (bar code, typed line). The checks and questions come first;
// the destination's rows of the chosen types are then replaced in one transaction, so a failure
// leaves its map as it was. The dialog stays open after a copy.
#include "platform/ui/Form.h"

#include <memory>

namespace Ui {
class TCF_BancoCopiaConfigBoleto;
}
namespace korva::ui {
class CheckBox;
class Edit;
class Label;
class SpeedButton;
}  // namespace korva::ui

namespace korva::payables {

class TF_BancoCopiaConfigBoleto : public ui::Form {
    Q_OBJECT
  public:
    TF_BancoCopiaConfigBoleto(qint64 bancoOrigem, const QString& nomeOrigem,
                              QWidget* owner = nullptr);
    ~TF_BancoCopiaConfigBoleto() override;
    Ui::TCF_BancoCopiaConfigBoleto& ui() { return *m_ui; }

    ui::CheckBox *cbCodigoBarras, *cbLinhaDigitavel;
    ui::Edit* edtBancoDestino;
    ui::SpeedButton *B_Ok, *B_Cancela;

    void B_OkClick();
    void edtBancoDestinoExit();
    void btnBancoDestinoClick();

  private:
    qint64 m_origem;
    std::unique_ptr<Ui::TCF_BancoCopiaConfigBoleto> m_ui;
};

}  // namespace korva::payables
