#pragma once
// The statements of a title's payment-modality records: the tab's query with the supplier's
// account as fallback, its update statements built from one column list, and the title's
// modality totals.
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <optional>

namespace korva::payables::sql {

// Q_Titulo_Modalidade, for :SEQUENCIAL_TITULO_PAGAR.
QString TituloModalidade();
// Upd_Titulo_Modalidade's insert, modify and delete, comparing the row version.
void PreparaUpdTituloModalidade(db::UpdateSQL& upd);

}  // namespace korva::payables::sql

namespace korva::payables {

// Q_Total_Modalidade: what the title's records carry, rejected ones left out, and what of it
// a payment already refers to. Both 0 without records.
struct TotaisModalidade {
    db::Decimal valorTotal;
    db::Decimal valorModalidadeBaixada;
    db::Decimal aberto() const { return valorTotal - valorModalidadeBaixada; }
};
TotaisModalidade LeTotaisModalidade(qint64 titulo);

// The title as the database holds it, its row locked until the transaction ends: what a record
// is checked against when it is stored, whatever another session did to the title since the
// window read it. Inside the record's save the lock keeps a second session's record of the
// same title waiting until this one is stored, so both totals count. nullopt when the title
// is gone.
struct TituloParaModalidade;
std::optional<TituloParaModalidade> LeTituloTravado(qint64 titulo, const QDate& hoje);

}  // namespace korva::payables
