#pragma once
// Small statements of the payable-title windows on the module's database: parameters by name
// (a null value travels as NULL), one value, one row, or none.
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace korva::payables {

using Valores = std::vector<std::pair<const char*, QVariant>>;

// The first column of the first row; null without a row.
QVariant Consulta(const QString& sql, const Valores& valores);
// Every column of the first row; nullopt without a row.
std::optional<QVariantList> Registro(const QString& sql, const Valores& valores);
// A statement that returns no rows; the rows it touched.
int Executa(const QString& sql, const Valores& valores);

// Runs `leitura`, statements that only read; when the module's connection turns out lost (its
// server process killed, the network gone), connects again and runs it once more, so the
// user's next action works on a new session. A second failure reaches the caller.
void LeReconectando(const std::function<void()>& leitura);

}  // namespace korva::payables
