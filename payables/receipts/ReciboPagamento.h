#pragma once
// ReciboPagamento: the payment receipts of the selected titles in layouts B to F, one receipt
// per receipt row (Q_Recibo; layout D one per payee), two copies, the second after the first
// and on the same page when both fit (D one copy). Before each receipt prints, the paid amount
// of the row's own payee is read: in layouts B, E and F from its payment lines (Q_Pagamento,
// and in F the lines themselves, Q_FormaPagamento), in C and D from its money payments of the
// chosen day (Q_HistoricoPagamento: C lists four and their observations, D every one). The
// amount is printed in figures and spelled in words from that same amount. A payee with nothing
// paid gets no receipt.
#include "payables/receipts/ReciboRegras.h"
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QImage>

namespace korva::payables {

class ReciboPagamento : public report::Report {
  public:
    // `recibo` is Q_Recibo, open; `empresa` Q_Empresa_Report, open on the company.
    // `data`: the payment date of layouts C and D.
    ReciboPagamento(LayoutRecibo layout, db::Query& recibo, const db::Dataset& empresa,
                    QString listaValorLiquidado, QVariant data = {});

    db::Query Q_Pagamento;
    db::Query Q_FormaPagamento;
    db::Query Q_HistoricoPagamento;
    report::Band* Detalhe;               // the (first) copy
    report::Band* SegundaVia = nullptr;  // the second copy, when the layout prints two
    // What the last laid-out receipt printed (for its amount in figures and in words).
    db::Decimal valorPago;
    QString extenso;

  private:
    // Lays the row's receipt out; false for a payee with nothing paid.
    bool detalheBeforePrint(report::Band& b);
    // Layouts C and D: the day's payments into the amount, the phrase, the payment forms and
    // (C) the observations.
    void leHistorico();
    // Lays one copy out from `y`; where it ends.
    double via(report::Band& b, double y, const QString& via);
    LayoutRecibo m_layout;
    db::Query& m_recibo;
    const db::Dataset& m_empresa;
    QString m_lista;
    QVariant m_data;
    QVariant m_payeeAnterior;
    bool m_imprimiu = false;  // the row's first copy printed
    QString m_frase;
    QStringList m_formas, m_titulosObs, m_observacoes;
    QImage m_logo;
    bool m_logoLido = false;
};

}  // namespace korva::payables
