#pragma once
// The contract price of an order bought under a raw-material contract: the price per arroba for
// males is the mean of the indicator average and of the hedges applied, weighted by the arrobas
// each covers; the settlement value adds the term adjustment and the Funrural increase. Weights
// in arrobas, values per arroba, all exact.
#include "platform/db/Decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace korva::orders::contratos {

using db::Decimal;

// One hedge application of the order: the released price of the negotiation and the arrobas.
struct AplicacaoHedge {
    Decimal valorArrobaLiberado;
    Decimal pesoUtilizado;
};

struct EntradaPrecoContratual {
    // The average male quotation of the indicator window; nullopt when the window holds none.
    std::optional<Decimal> mediaIndicadores;
    std::vector<AplicacaoHedge> hedges;
    Decimal pesoAbateArroba;  // the order's slaughtered weight
    // The contract: the term adjustment, its kind ("P" a percentage, anything else a value per
    // arroba) and the Funrural increase in percent.
    Decimal ajustePrecoMachoAprazo;
    QString tipoAjuste;
    Decimal acrescimoPercentualFunrural;
    bool pagamentoAVista = false;  // the order's payment form is cash ("VI")
};

struct PrecoContratual {
    bool indicadores = false;  // false: no quotation in the window, every figure 0
    Decimal mediaIndicadores;
    Decimal pesoAplicadoIndicadores;
    Decimal mediaHedge;
    Decimal pesoAplicadoContrato;  // the arrobas the hedges cover
    Decimal valorBaseMacho;
    Decimal ajusteMachoPrazo;  // the contract's adjustment, 0 for a cash order
    QString tipoAjusteMachoPrazo;
    Decimal percentualAcrescimoFunrural;
    // The settlement value and its parts: base, term adjustment, Funrural increase.
    Decimal valorFatBase, valorFatPrazo, valorFatFunrural, valorFatAcerto;
    // The hedges cover more than was slaughtered: the indicators' weight was taken as 0.
    bool pesoIndicadoresLimitado = false;
};

// Figures at the scale of the order's columns: four decimals, ties to even.
inline constexpr int kEscalaPreco = 4;

PrecoContratual CalculaPrecoContratual(const EntradaPrecoContratual& e);

}  // namespace korva::orders::contratos
