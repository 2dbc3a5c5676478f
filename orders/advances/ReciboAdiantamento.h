#pragma once
// ReciboAdiantamento: the report of the receipt the rancher signs for an advance. One A4 page with
// two copies of the same receipt, the second marked "Cópia": the company with its logo, the amount
// received in figures and in words, what it pays and the rancher's signature block. It reads
// the advance's value, the order's company (Q_Empresa of the advance page) and the order row
// when it is built.
#include "platform/db/Dataset.h"
#include "platform/db/Decimal.h"
#include "platform/report/Report.h"

namespace korva::orders {

class ReciboAdiantamento : public report::Report {
  public:
    ReciboAdiantamento(const db::Decimal& valor, const db::Dataset& empresa,
                       const db::Dataset& ordem);

    report::Band* QRBand2;  // page header: the first copy's company block
    report::Band* QRBand1;  // the first copy
    report::Band* QRBand3;  // the second copy, whole
    QString Extenso;        // the amount in words, as both copies print it

  private:
    void cabecalho(report::Band& b, double y);
    void texto(report::Band& b, double y, const QString& via);
    QString m_valor;
    QImage m_logo;
    const db::Dataset& m_empresa;
    const db::Dataset& m_ordem;
};

}  // namespace korva::orders
