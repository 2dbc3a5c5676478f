#pragma once
// TF_BancoDetalheCheque: a drawing of the bank's cheque whose elements are buttons; each opens
// the dialog of its print position (line and column on the first cheque of a sheet). The form's
// line count and width are typed below it. The values stay in the bank row, which the record
// window's closing question offers to save.
#include "platform/db/DataSource.h"
#include "platform/ui/Form.h"

#include <QVariant>
#include <memory>

namespace Ui {
class TCF_BancoDetalheCheque;
class TCF_BancoDetalheChequeValores;
}  // namespace Ui

namespace korva::payables {

// One element of the cheque: the dialog's class and caption and the two columns it edits.
struct ElementoCheque {
    const char* classe;
    const char* legenda;
    const char* linha;
    const char* coluna;
};
// Value, amount in words (two lines), payee, place and date, year.
extern const ElementoCheque kElementosCheque[6];

// A position dialog: "Linha" and "Coluna" bound to the bank row. "&Ok" closes; "&Cancela"
// puts back the two values the dialog opened with, then closes.
class TF_BancoDetalheChequeValores : public ui::Form {
    Q_OBJECT
  public:
    TF_BancoDetalheChequeValores(const ElementoCheque& e, db::DataSource& ds,
                                 QWidget* owner = nullptr);
    ~TF_BancoDetalheChequeValores() override;
    Ui::TCF_BancoDetalheChequeValores& ui() { return *m_ui; }

    void B_OkClick();
    void B_CancelaClick();

  protected:
    void FormShow() override;

  private:
    const ElementoCheque& m_elemento;
    db::DataSource& m_ds;
    QVariant m_linha, m_coluna;
    std::unique_ptr<Ui::TCF_BancoDetalheChequeValores> m_ui;
};

class TF_BancoDetalheCheque : public ui::Form {
    Q_OBJECT
  public:
    TF_BancoDetalheCheque(db::DataSource& ds, QWidget* owner = nullptr);
    ~TF_BancoDetalheCheque() override;
    Ui::TCF_BancoDetalheCheque& ui() { return *m_ui; }

    // Opens the position dialog of element `i` of kElementosCheque modally.
    void AbrePosicao(int i);
    void B_SairClick();

  private:
    db::DataSource& m_ds;
    std::unique_ptr<Ui::TCF_BancoDetalheCheque> m_ui;
};

}  // namespace korva::payables
