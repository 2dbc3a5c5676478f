#pragma once
// TF_AcertoDetalheItem: one installment of a settlement, the current row of
// TF_AcertoDetalhe's installments. The payment form sets the due date (form 99 keeps the date
// typed; any other gives the server's date plus its days and locks it) and the commitment; a
// percentage gives the value when none was typed; with the unified chart of accounts the
// commitment is a ledger account.
#include "frame/bases/DetailGrid5.h"

#include <memory>

namespace Ui {
class TCF_DetalheAcertoFormaPagamento;
}

namespace korva::ui {
class DBEdit;
class DBDateEdit;
class DBLookupComboBox;
}  // namespace korva::ui

namespace korva::orders {

class TF_AcertoDetalhe;

class TF_AcertoDetalheItem : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    TF_AcertoDetalheItem(TF_AcertoDetalhe& detalhe, QWidget* owner = nullptr);
    ~TF_AcertoDetalheItem() override;

    db::Query Q_EspecieTitulo;
    db::DataSource* DS_EspecieTitulo;
    int plano_contas_unificado = 0;
    ui::DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4;
    ui::DBDateEdit* MerlokDBDateTimeEdit1;
    ui::DBLookupComboBox* DBLookupComboBox1;
    ui::Label* Label7;

    void SpeedButton12Click();  // payment form lookup
    void DBEdit1Exit();         // payment form
    void DBEdit3Exit();         // percentage
    void SpeedButton1Click();   // commitment lookup
    void DBEdit2Exit();         // commitment

  protected:
    void FormShow() override;

  private:
    db::Field& campo(const char* nome) const;
    bool editando() const;
    void travaVencimento(bool trava);
    std::unique_ptr<Ui::TCF_DetalheAcertoFormaPagamento> m_ui;
    TF_AcertoDetalhe& m_detalhe;
    bool m_saindoDaForma = false;
    // The payment form the due date and commitment were last taken from (the stored one at the
    // show): leaving the form's field without changing it recomputes nothing.
    QString m_formaAplicada;
};

}  // namespace korva::orders
