#pragma once
// The statements of the payment receipts. The selected titles are key list 0 of
// KORVA.CLAUSULA_IN; every statement reads them from there.
#include <QString>

namespace korva::payables::sql {

// Q_Empresa_Report (and Q_Firma, the same company): :CODIGO_EMPRESA.
QString EmpresaReport();
// Q_Recibo: one row per company, payee and liquidated flag; :DATA, :LAYOUT (a dated payment
// is required in layouts C and D).
QString Recibo();
// Q_FormaPagamento: the payment lines of a payee's listed titles, by date;
// :CODIGO_FORNECEDOR, :LISTA_VALOR_LIQUIDADO.
QString FormaPagamento();
// Q_Pagamento: VALOR_PAGO, the sum of those lines; the same parameters.
QString Pagamento();

}  // namespace korva::payables::sql

namespace korva::payables::sql {

// Q_Recibo_layoutA: one row per listed title with its values, its company and its payee. A
// title with bank payments shows what they paid: the value they settled, their surcharges and
// discounts, the net paid (PAGO set), dated with the last payment's day; so the lines add up.
QString ReciboLayoutA();

}  // namespace korva::payables::sql

namespace korva::payables::sql {

// Q_HistoricoPagamento (layouts C and D): the payee's money payments of a day;
// :CODIGO_FORNECEDOR, :DATA.
QString HistoricoPagamentoRecibo();
// The latest money payment date of a title (:CHAVE); null without one.
QString UltimaDataPagamento();

}  // namespace korva::payables::sql
