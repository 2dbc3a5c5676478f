#pragma once
// Small statements of the payable-title windows on the module's database: parameters by name
// (a null value travels as NULL), one value, one row, or none.
#include <QVariant>
#include <QVariantList>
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

}  // namespace korva::payables
