// The Funrural rules of the header and the one net-weight formula.
#include "orders/PesoLiquido.h"
#include "orders/detail/RegrasFunrural.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;
using namespace korva::orders::detalhe;

namespace {
db::Decimal d(const char* t) {
    return *db::Decimal::parse(t);
}
FunruralPecuarista pec(int destaca, const char* tipo, const char* incidencia = "R",
                       const char* aliquota = "0") {
    return FunruralPecuarista{destaca, tipo, incidencia, d(aliquota)};
}
std::optional<db::Decimal> od(const char* t) {
    if (!t) return std::nullopt;
    return d(t);
}
}  // namespace

TEST(Funrural, RancherSetsTheFlagOnlyWhenNewOrChanged) {
    const FunruralPecuarista pf = pec(1, "F"), pj = pec(1, "J"), sem = pec(0, "J");
    struct Caso {
        FunruralPecuarista p;
        bool inserindo, mudou;
        std::optional<bool> visivel;
        std::optional<int> funrural;
    } casos[] = {
        {pf, true, false, true, 0},
        {pj, true, false, true, 1},
        {pj, false, true, true, 1},
        {pj, false, false, true, std::nullopt},  // an edit keeps the order's flag
        {sem, false, false, false, 0},
    };
    for (const Caso& c : casos) {
        auto e = FunruralDoPecuarista(c.p, c.inserindo, c.mudou);
        EXPECT_EQ(e.caixaVisivel, c.visivel);
        EXPECT_EQ(e.funrural, c.funrural);
    }
    auto e = FunruralDoPecuarista(std::nullopt, true, true);
    EXPECT_FALSE(e.caixaVisivel);
    EXPECT_FALSE(e.funrural);
}

TEST(Funrural, RateShownAndSettlementRate) {
    const db::Decimal fisica = d("1.5"), juridica = d("2.05");
    auto a = CalculaAliquotaFunrural(pec(1, "F"), fisica, juridica, 0, {});
    EXPECT_EQ(a.aliquota, fisica);
    EXPECT_EQ(a.legenda, "1,50");
    a = CalculaAliquotaFunrural(pec(1, "J"), fisica, juridica, 0, {});
    EXPECT_EQ(a.aliquota, juridica);
    a = CalculaAliquotaFunrural(pec(1, "F", "F", "1.2"), fisica, juridica, 0, {});
    EXPECT_EQ(a.aliquota, d("1.2"));
    a = CalculaAliquotaFunrural(pec(1, "F"), fisica, juridica, 1, {});
    EXPECT_TRUE(a.aliquota.isZero());
    EXPECT_EQ(a.legenda, "") << "a free order shows no rate";
    a = CalculaAliquotaFunrural(pec(1, "F"), fisica, juridica, 1, d("1.63"));
    EXPECT_EQ(a.aliquota, d("1.63")) << "a settlement keeps its rate";
    EXPECT_EQ(a.legenda, "1,63");
}

TEST(Funrural, DiscountOfALotPriceLine) {
    const db::Decimal total = d("10000.00"), atual = d("5.00");
    EXPECT_EQ(CalculaDescontoFunrural(db::Decimal(), 1, 0, total, atual), d("230.00"))
        << "no rate: 2.3 %";
    EXPECT_EQ(CalculaDescontoFunrural(d("1.5"), 1, 0, total, atual), d("150.00"));
    EXPECT_EQ(CalculaDescontoFunrural(d("1.5"), 0, 0, total, atual), atual);
    EXPECT_EQ(CalculaDescontoFunrural(d("1.5"), 1, 1, total, atual), atual);
    EXPECT_EQ(CalculaDescontoFunrural(d("2.05"), 1, 0, d("333.33"), atual), d("6.83"));
}

TEST(PesoLiquido, FormulaNullsAndScale) {
    struct Caso {
        const char *peso, *desconto, *aproveitamento, *descontoPeso, *esperado;
    } casos[] = {
        {"1000.000", nullptr, nullptr, nullptr, "1000.000"},
        {"1000.000", "2", "100", "0", "980.000"},
        {"1000.000", "2", "52.5", "10", "504.500"},
        {"1000.000", nullptr, "50", nullptr, "500.000"},  // null discount is 0
        {"1000.000", "2", nullptr, "5.5", "974.500"},     // null yield is 100
        {"333.333", "1.5", "51.25", "0", "168.271"},      // 168.2706650625 to the column
        {"0.001", "0", "50", "0", "0.000"},               // 0.0005: ties to even
        {"0.003", "0", "50", "0", "0.002"},               // 0.0015: ties to even
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(PesoLiquido(d(c.peso), od(c.desconto), od(c.aproveitamento), od(c.descontoPeso))
                      .toString(),
                  c.esperado)
            << c.peso << " " << (c.desconto ? c.desconto : "null");
    }
    // A line stored with the formula's value is not divergent, whatever its scale.
    EXPECT_FALSE(PesoLiquidoDivergente(d("504.5"), d("1000"), d("2"), d("52.5"), d("10")));
    EXPECT_TRUE(PesoLiquidoDivergente(d("504.499"), d("1000"), d("2"), d("52.5"), d("10")));
    EXPECT_TRUE(PesoLiquidoDivergente(std::nullopt, d("1000"), {}, {}, {}));
}
