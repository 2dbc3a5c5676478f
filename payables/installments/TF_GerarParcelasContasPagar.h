#pragma once
// TF_GerarParcelasContasPagar: makes further installments of the title in the detail window:
// how many, how their due dates follow each other (a fixed date, the same day of the following
// months, or a number of days apart) and which origin they take. The run checks everything
// first and then writes all installments with their distribution in one transaction.
#include "frame/bases/DialogBases.h"
#include "payables/installments/ParcelasRegras.h"

#include <memory>

namespace Ui {
class TF_GerarParcelasContasPagar;
}

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe;

class TF_GerarParcelasContasPagar : public frame::TF_Single_Form {
    Q_OBJECT
  public:
    TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& detalhe, QWidget* owner);
    ~TF_GerarParcelasContasPagar() override;
    Ui::TF_GerarParcelasContasPagar& ui() { return *m_ui; }

    QString v_numero_titulo;
    // The last installment made by the run; 0 when none was.
    qint64 v_new_sequencial = 0;
    ui::SpeedButton* B_OK;

    // Fills the window from the title before it is shown.
    void Prepara();
    void MerlokRadioGroup1Click();
    void cxRadioGroup1Click();
    void Edit1Exit();
    void B_LocalClick();
    void EditEmpresaLocalExit();
    void B_OKClick();

  protected:
    void FormShow() override;

  private:
    // The field a refused run names takes the focus; the count when it names none.
    void Foca(CampoParcelas campo);

    TF_Titulo_Pagar_Detalhe& m_detalhe;
    std::unique_ptr<Ui::TF_GerarParcelasContasPagar> m_ui;
};

}  // namespace korva::payables
