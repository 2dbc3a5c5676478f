#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"

#include "frame/routines/U_KORVA.h"
#include "payables/receipts/ReciboLayoutA.h"
#include "payables/receipts/ReciboPagamento.h"
#include "payables/receipts/ReciboSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include "ui_TF_Titulo_Pagar_DataPagamento.h"

#include <QHBoxLayout>

namespace korva::payables {

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* owner)
    : frame::TFilter(owner), m_ui(std::make_unique<Ui::TCF_Titulo_Pagar_DataPagamento>()) {
    setClassName(QStringLiteral("TF_Titulo_Pagar_DataPagamento"));
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    translated("TF_Titulo_Pagar_DataPagamento",
               QT_TRANSLATE_NOOP("TF_Titulo_Pagar_DataPagamento", "Informe a data"),
               [this](const QString& s) { SetCaption(s); });
    setupLayout(*m_ui, ClientArea());
    Label1 = m_ui->Label1;
    data_pagamento = m_ui->data_pagamento;
    Q_Empresa_Report.Name = QStringLiteral("Q_Empresa_Report");
    Q_Empresa_Report.SetSQL(sql::EmpresaReport());
    Q_Firma.Name = QStringLiteral("Q_Firma");
    Q_Firma.SetSQL(sql::EmpresaReport());
    Q_Recibo.Name = QStringLiteral("Q_Recibo");
    Q_Recibo.SetSQL(sql::Recibo());
    Q_Recibo_layoutA.Name = QStringLiteral("Q_Recibo_layoutA");
    Q_Recibo_layoutA.SetSQL(sql::ReciboLayoutA());
    resize(300, 110);
}

TF_Titulo_Pagar_DataPagamento::~TF_Titulo_Pagar_DataPagamento() = default;

void TF_Titulo_Pagar_DataPagamento::FormCreate() {
    frame::TFilter::FormCreate();
    v_lista_valor_liquidado = QStringLiteral("N");
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick() {
    if (!data_pagamento->Date().isValid()) {
        ui::MessageDlg(MsgRecibo::DataInvalida, ui::mtError, ui::mbOK);
        if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

void TF_Titulo_Pagar_DataPagamento::AbreRecibo(LayoutRecibo layout) {
    if (layout == LayoutRecibo::A) {
        Q_Recibo_layoutA.Close();
        Q_Recibo_layoutA.Open();
        return;
    }
    Q_Recibo.Close();
    Q_Recibo.ParamByName(QStringLiteral("DATA")).SetValue(DataRecibos());
    Q_Recibo.ParamByName(QStringLiteral("LAYOUT")).SetValue(NomeLayout(layout));
    Q_Recibo.Open();
}

QVariant TF_Titulo_Pagar_DataPagamento::DataRecibos() const {
    return DataDosRecibos(data_pagamento->Date(), QDate::currentDate());
}

std::unique_ptr<report::Report> TF_Titulo_Pagar_DataPagamento::Relatorio(LayoutRecibo layout) {
    if (layout == LayoutRecibo::A) return std::make_unique<ReciboLayoutA>(Q_Recibo_layoutA);
    return std::make_unique<ReciboPagamento>(layout, Q_Recibo, Q_Empresa_Report,
                                             v_lista_valor_liquidado, DataRecibos());
}

}  // namespace korva::payables
