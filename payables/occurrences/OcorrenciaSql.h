#pragma once
// The statements of a title's occurrence history (Q_HistoricoOcorrencia and its update object).
#include "platform/db/Query.h"

namespace korva::payables::sql {

// Every column of the title's occurrences with the type's description, the first 250
// characters of the observation and the logistics link; oldest first, ties by key.
QString HistoricoOcorrencia();
void PreparaUpdHistoricoOcorrencia(db::UpdateSQL& upd);

}  // namespace korva::payables::sql
