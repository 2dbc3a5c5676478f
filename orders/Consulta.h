#pragma once
// Small statements of the order windows: parameters by name (a null value clears the
// parameter, which then travels as NULL), run or reopened on the module's database.
#include "platform/db/Query.h"

#include <QVariant>
#include <utility>
#include <vector>

namespace korva::orders {

using Valores = std::vector<std::pair<const char*, QVariant>>;

void DefineParametros(db::Query& q, const Valores& valores);
// Closes the query, sets the parameters and opens it.
void Reabre(db::Query& q, const Valores& valores);
// Runs a statement that returns no rows (on `db` when given, else on "Data_Base").
void Executa(const QString& sql, const Valores& valores, db::Database* db = nullptr);

}  // namespace korva::orders
