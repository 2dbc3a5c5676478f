#pragma once
// TF_Titulo_Pagar_DataPagamento ("Informe a data"): the payment date of the receipts, asked
// before layouts C and D and kept between commands; it also reads the receipt rows and lays
// out the chosen receipt report.
#include "frame/bases/DialogBases.h"
#include "payables/receipts/ReciboRegras.h"
#include "platform/db/Query.h"

#include <memory>

namespace korva::ui {
class DateEdit;
class Label;
}  // namespace korva::ui
namespace korva::report {
class Report;
}

namespace Ui {
class TCF_Titulo_Pagar_DataPagamento;
}

namespace korva::payables {

class TF_Titulo_Pagar_DataPagamento : public frame::TFilter {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_DataPagamento() override;

    ui::Label* Label1;
    ui::DateEdit* data_pagamento;

    std::unique_ptr<Ui::TCF_Titulo_Pagar_DataPagamento> m_ui;
    double v_valor_titulo = 0;
    QString v_lista_valor_liquidado;

    db::Query Q_Empresa_Report;
    db::Query Q_Firma;
    db::Query Q_Recibo;
    db::Query Q_Recibo_layoutA;

    void B_OKClick() override;
    // Reopens the receipt rows of the layout: Q_Recibo_layoutA for A, else Q_Recibo with :DATA
    // from the editor (inside the allowed range).
    void AbreRecibo(LayoutRecibo layout);
    // The payment date the receipts take (null outside the allowed range).
    QVariant DataRecibos() const;
    // The report of a layout over its open receipt rows (layouts A, B, D, E and F).
    std::unique_ptr<report::Report> Relatorio(LayoutRecibo layout);

  protected:
    void FormCreate() override;
};

}  // namespace korva::payables
