#pragma once
// The statements of a title's distribution lines: the line query of the tab (the line editor
// edits its current row) and its update object.
#include "platform/db/Query.h"

#include <QString>

namespace korva::payables::sql {

// Q_Custo_Titulo_Pagar: the lines of :SEQUENCIAL_TITULO_PAGAR with the descriptions of their
// commitment, cost object and history, and the row version.
QString CustoTituloPagar();
// Upd_Custo_Titulo_Pagar: insert, modify and delete of a line, comparing its row version.
// ORIGEM is never written here.
void PreparaUpdCustoTituloPagar(db::UpdateSQL& upd);

}  // namespace korva::payables::sql
