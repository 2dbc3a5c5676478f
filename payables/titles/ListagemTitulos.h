#pragma once
// The list print of the payable titles: the rows of the list as it holds them, in its order,
// under a header with the state boxes and the company chosen, with the totals of value, open,
// updated and paid amounts.
#include "platform/db/Dataset.h"
#include "platform/report/Report.h"

#include <QList>
#include <array>

class QPrinter;
class QWidget;

namespace korva::payables {

class ListagemTitulos : public report::Report {
  public:
    // estados: "Abertos", "Liquidados", "Vencidos", "PagFor" as checked in the list.
    ListagemTitulos(db::Dataset& titulos, const QString& empresa,
                    const std::array<bool, 4>& estados);
    // The preview window on the screen, released afterwards.
    void Mostra(QWidget* parent);

    report::SysVar* Emissao = nullptr;  // the footer's print date and time
};

// The cheque request page of the titles `chaves` on the chosen printer: the titles with their
// day's interest and discount, a page without bands of its own. A failure throws.
void ImprimeSolicitacaoCheque(QPrinter& impressora, const QList<qint64>& chaves);

}  // namespace korva::payables
