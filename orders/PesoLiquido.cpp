#include "orders/PesoLiquido.h"

namespace korva::orders {

db::Decimal PesoLiquido(const db::Decimal& peso, const std::optional<db::Decimal>& desconto,
                        const std::optional<db::Decimal>& percentualAproveitamento,
                        const std::optional<db::Decimal>& descontoPeso) {
    const int escala = db::Decimal::kMaxScale;
    const db::Decimal d = desconto.value_or(db::Decimal());
    const db::Decimal a = percentualAproveitamento.value_or(db::Decimal(100));
    const db::Decimal semDesconto = peso - (peso * d).divided(100, escala);
    const db::Decimal aproveitado = (semDesconto * a).divided(100, escala);
    return (aproveitado - descontoPeso.value_or(db::Decimal())).redonda(kEscalaPesoLiquido);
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
