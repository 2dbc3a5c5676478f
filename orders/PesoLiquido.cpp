/*
 * Gives the order windows one entry to the lot calculator's net weight formula and checks stored
 * weights against it, so a window and the calculator cannot reach different results.
 */
#include "orders/PesoLiquido.h"

#include "orders/lots/LoteAbateCalculo.h"

namespace korva::orders {

// The lot calculator holds the formula; the order windows reach it through this name.
db::Decimal PesoLiquido(const db::Decimal& peso, const std::optional<db::Decimal>& desconto,
                        const std::optional<db::Decimal>& percentualAproveitamento,
                        const std::optional<db::Decimal>& descontoPeso) {
    return pesoLiquido(peso, desconto, percentualAproveitamento, descontoPeso);
}

bool PesoLiquidoDivergente(const std::optional<db::Decimal>& armazenado, const db::Decimal& peso,
                           const std::optional<db::Decimal>& desconto,
                           const std::optional<db::Decimal>& percentualAproveitamento,
                           const std::optional<db::Decimal>& descontoPeso) {
    // Must come before the comparison, which reads the stored value.
    if (!armazenado) return true;
    // Only the stored side is rounded here, as the formula already returns the column's scale: a
    // stored 250.1234 is compared as 250.123.
    return armazenado->redonda(kEscalaPesoLiquido) !=
           PesoLiquido(peso, desconto, percentualAproveitamento, descontoPeso);
}

}  // namespace korva::orders
