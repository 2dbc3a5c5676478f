#pragma once
// ReciboPagamento: the payment receipts of the selected titles in layouts B, E and F, one page
// per receipt row (Q_Recibo), two copies on the page. Before each receipt prints, the paid
// amount of the row's own payee is read (Q_Pagamento) and, in layout F, its payment lines
// (Q_FormaPagamento); the amount is printed in figures and spelled in words from that same
// amount. A payee with nothing paid gets no receipt.
#include "payables/receipts/ReciboRegras.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QImage>

namespace korva::payables {

class ReciboPagamento : public report::Report {
  public:
    // `recibo` is Q_Recibo, open; `empresa` Q_Empresa_Report, open on the company.
    ReciboPagamento(LayoutRecibo layout, db::Query& recibo, const db::Dataset& empresa,
                    QString listaValorLiquidado);

    db::Query Q_Pagamento;
    db::Query Q_FormaPagamento;
    report::Band* Detalhe;
    // What the last laid-out receipt printed (for its amount in figures and in words).
    db::Decimal valorPago;
    QString extenso;

  private:
    // Lays the row's receipt out; false for a payee with nothing paid.
    bool detalheBeforePrint(report::Band& b);
    void via(report::Band& b, double y, const QString& via, const QStringList& formas);
    LayoutRecibo m_layout;
    db::Query& m_recibo;
    const db::Dataset& m_empresa;
    QString m_lista;
    QImage m_logo;
    bool m_logoLido = false;
};

}  // namespace korva::payables
