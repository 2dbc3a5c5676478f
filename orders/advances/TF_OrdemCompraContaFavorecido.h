#pragma once
// TF_OrdemCompraContaFavorecido ("Contas Bancárias do Favorecido"): the dialog in which one
// settlement account of an order is chosen from the rancher's accounts or typed. It edits the
// new link row of the "Contas Bancárias" page; "&Grava" refuses an account the register flags
// inactive and stores the link with its account in one transaction.
#include "frame/bases/DialogBases.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraContaFavorecido;
}

namespace korva::orders {

class TF_OrdemCompraContasBancarias;

class TF_OrdemCompraContaFavorecido : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    TF_OrdemCompraContaFavorecido(TF_OrdemCompraContasBancarias& pagina, QWidget* owner);
    ~TF_OrdemCompraContaFavorecido() override;

    ui::SpeedButton* B_Grava;

    void B_GravaClick();
    void SpeedButton3Click();
    void SpeedButton12Click();
    void DBEdit3Exit();
    void DBRadioGroup1Click();

  protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

  private:
    std::unique_ptr<Ui::TCF_OrdemCompraContaFavorecido> ui;
    TF_OrdemCompraContasBancarias& m_pagina;
};

}  // namespace korva::orders
