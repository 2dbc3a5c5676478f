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
