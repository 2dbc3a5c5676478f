#include "orders/PesoLiquido.h"

namespace korva::orders {

namespace {
// x / 100, exact while the scale allows it: a shift of the decimal point, not a division.
db::Decimal porCento(const db::Decimal& x) {
    const db::Decimal n = x.normalized();
    if (n.scale() + 2 <= db::Decimal::kMaxScale)
        return db::Decimal::fromUnits(n.units(), n.scale() + 2);
    return n.divided(100, db::Decimal::kMaxScale);
}
}  // namespace

db::Decimal PesoLiquido(const db::Decimal& peso, const std::optional<db::Decimal>& desconto,
                        const std::optional<db::Decimal>& percentualAproveitamento,
                        const std::optional<db::Decimal>& descontoPeso) {
    const db::Decimal p = peso.normalized();
    const db::Decimal d = desconto.value_or(db::Decimal()).normalized();
    const db::Decimal a = percentualAproveitamento.value_or(db::Decimal(100)).normalized();
    const db::Decimal semDesconto = p - porCento(p * d);
    const db::Decimal aproveitado = porCento(semDesconto.normalized() * a);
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
