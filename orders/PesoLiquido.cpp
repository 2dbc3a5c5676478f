#include "orders/PesoLiquido.h"

#include "orders/lots/LoteAbateCalculo.h"

namespace korva::orders {

// The lot prices own the formula; the detail window's divergence check and update use it too.
db::Decimal PesoLiquido(const db::Decimal& peso, const std::optional<db::Decimal>& desconto,
                        const std::optional<db::Decimal>& percentualAproveitamento,
                        const std::optional<db::Decimal>& descontoPeso) {
    return pesoLiquido(peso, desconto, percentualAproveitamento, descontoPeso)
        .rescaled(kEscalaPesoLiquido);
}

bool PesoLiquidoDivergente(const std::optional<db::Decimal>& armazenado, const db::Decimal& peso,
                           const std::optional<db::Decimal>& desconto,
                           const std::optional<db::Decimal>& percentualAproveitamento,
                           const std::optional<db::Decimal>& descontoPeso) {
    if (!armazenado) return true;
    return armazenado->redonda(kEscalaPesoLiquido) !=
           PesoLiquido(peso, desconto, percentualAproveitamento, descontoPeso);
}

}  // namespace korva::orders
