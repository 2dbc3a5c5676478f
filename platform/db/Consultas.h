#pragma once
// Small statements on the module's database, for every room: parameters by name (a null value
// clears the parameter, which then travels as NULL), one value, one row, or none.
#include "platform/db/Dataset.h"

#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace korva::db {

class Database;
class Query;

using Valores = std::vector<std::pair<const char*, QVariant>>;

void DefineParametros(Query& q, const Valores& valores);

// The first column of the first row; null without a row.
QVariant Consulta(const QString& sql, const Valores& valores);
// Every column of the first row; nullopt without a row.
std::optional<QVariantList> Registro(const QString& sql, const Valores& valores);
// A statement that returns no rows (on `db` when given, else on "Data_Base"); the rows it
// touched.
int Executa(const QString& sql, const Valores& valores, Database* db = nullptr);

// Runs `leitura`, statements that only read; when the module's connection turns out lost (its
// server process killed, the network gone), connects again and runs it once more, so the
// user's next action works on a new session. A second failure reaches the caller.
void LeReconectando(const std::function<void()>& leitura);

// A field's text, empty when the field is null.
inline QString vazioSeNulo(const Field& f) {
    return f.IsNull() ? QString() : f.AsString();
}

}  // namespace korva::db
