/*
 * Turns one EntradaPrecoContratual into the figures of the contract price without touching
 * database or screen. The steps build on each other: hedge mean, indicator weight, base price,
 * then the settlement value from that base. Without an indicator average it stops before them and
 * returns zeros.
 */
#include "orders/contracts/PrecoContratual.h"

namespace korva::orders::contratos {

namespace {

Decimal aEscala(const Decimal& v) {
    return v.rescaled(kEscalaPreco);
}

}  // namespace

PrecoContratual CalculaPrecoContratual(const EntradaPrecoContratual& e) {
    PrecoContratual r;
    const Decimal zero = aEscala(Decimal());
    r.mediaIndicadores = r.pesoAplicadoIndicadores = r.mediaHedge = r.pesoAplicadoContrato = zero;
    r.valorBaseMacho = r.ajusteMachoPrazo = r.percentualAcrescimoFunrural = zero;
    r.valorFatBase = r.valorFatPrazo = r.valorFatFunrural = r.valorFatAcerto = zero;
    // Without a quotation in the window there is no contract price at all.
    if (!e.mediaIndicadores) return r;
    r.indicadores = true;
    r.mediaIndicadores = aEscala(*e.mediaIndicadores);

    Decimal peso, valorPonderado;
    for (const AplicacaoHedge& h : e.hedges) {
        peso += h.pesoUtilizado;
        valorPonderado += h.valorArrobaLiberado * h.pesoUtilizado;
    }
    r.pesoAplicadoContrato = aEscala(peso);
    // With no weight applied the division is skipped and the hedge mean stays 0; it is later
    // multiplied by that same zero weight, so it cannot pull the base price down.
    if (!peso.isZero()) r.mediaHedge = valorPonderado.divided(peso, kEscalaPreco);

    Decimal pesoIndicadores = e.pesoAbateArroba - peso;
    if (pesoIndicadores.isNegative()) {
        pesoIndicadores = Decimal();
        r.pesoIndicadoresLimitado = true;
    }
    r.pesoAplicadoIndicadores = aEscala(pesoIndicadores);

    // Example: 700 arrobas at an indicator average of 300 and 300 at a hedge mean of 320 give
    // (210000 + 96000) / 1000 = 306. A "P" adjustment of 2 and a Funrural increase of 1.5 then
    // make the settlement value 306 + 6.12 + 4.59 = 316.71.
    const Decimal pesoTotal = pesoIndicadores + peso;
    if (!pesoTotal.isZero())
        r.valorBaseMacho = (pesoIndicadores * *e.mediaIndicadores + peso * r.mediaHedge)
                               .divided(pesoTotal, kEscalaPreco);

    r.ajusteMachoPrazo = e.pagamentoAVista ? zero : aEscala(e.ajustePrecoMachoAprazo);
    r.percentualAcrescimoFunrural = aEscala(e.acrescimoPercentualFunrural);
    r.tipoAjusteMachoPrazo = e.tipoAjuste;

    // The settlement value takes the contract's adjustment whatever the payment form.
    const Decimal cem = Decimal::fromInt(100);
    r.valorFatBase = r.valorBaseMacho;
    r.valorFatPrazo = e.tipoAjuste == u"P"
                          ? (r.valorBaseMacho * e.ajustePrecoMachoAprazo).divided(cem, kEscalaPreco)
                          : aEscala(e.ajustePrecoMachoAprazo);
    r.valorFatFunrural =
        (r.valorBaseMacho * e.acrescimoPercentualFunrural).divided(cem, kEscalaPreco);
    r.valorFatAcerto = r.valorFatBase + r.valorFatPrazo + r.valorFatFunrural;
    return r;
}

}  // namespace korva::orders::contratos
