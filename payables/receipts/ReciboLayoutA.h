#pragma once
// ReciboLayoutA: the receipt of layout A, one per listed title (Q_Recibo_layoutA), one copy
// and no logo: the title's value, additions, deductions and net value, the amount in words of
// the receipt's own value, what it refers to and the payee with its bank data.
#include "platform/db/Query.h"
#include "platform/report/Report.h"

namespace korva::payables {

class ReciboLayoutA : public report::Report {
  public:
    // `recibos` is Q_Recibo_layoutA, open.
    explicit ReciboLayoutA(db::Query& recibos);

    report::Band* Detalhe;
    QString extenso;  // of the last laid-out receipt

  private:
    void detalheBeforePrint(report::Band& b);
    db::Query& m_recibos;
};

}  // namespace korva::payables
