#pragma once
// The net weight of a lot-price line, the one formula every order window computes or checks
// (the detail window's divergent weights, the lot calculator's lines):
//   (PESO - PESO * DESCONTO / 100) * PERCENTUAL_APROVEITAMENTO / 100 - DESCONTO_PESO
// with a null discount and a null weight discount taken as 0 and a null yield as 100, rounded
// (ties to even) to the scale of the PESO_LIQUIDO column.
#include "platform/db/Decimal.h"

#include <optional>

namespace korva::orders {

inline constexpr int kEscalaPesoLiquido = 3;  // korva_pec.lote_abate_preco.peso_liquido

db::Decimal PesoLiquido(const db::Decimal& peso, const std::optional<db::Decimal>& desconto,
                        const std::optional<db::Decimal>& percentualAproveitamento,
                        const std::optional<db::Decimal>& descontoPeso);

// Whether the stored net weight differs from the formula's (a null stored weight differs).
bool PesoLiquidoDivergente(const std::optional<db::Decimal>& armazenado, const db::Decimal& peso,
                           const std::optional<db::Decimal>& desconto,
                           const std::optional<db::Decimal>& percentualAproveitamento,
                           const std::optional<db::Decimal>& descontoPeso);

}  // namespace korva::orders
