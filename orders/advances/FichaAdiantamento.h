#pragma once
// The printed form of one advance ("&Imprimir" of the advance dialog): the order, its assessor,
// rancher and property in the header, the advance with its payment data in the body, the
// product, the user and the print time in the footer. It reads the current rows when it is
// built.
#include "platform/db/Dataset.h"
#include "platform/report/ReportPages.h"

namespace korva::orders {

class FichaAdiantamento : public report::TF_Relatorio_Default5 {
  public:
    // adiantamento: the advance row; ordem: the order row; especie and forma: the captions of
    // the chosen title species and payment form.
    FichaAdiantamento(const db::Dataset& adiantamento, const db::Dataset& ordem,
                      const QString& especie, const QString& forma);
};

}  // namespace korva::orders
