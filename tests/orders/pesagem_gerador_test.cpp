// The carcass-weighing generator as plain functions: the band around the average, the 0.5 kg
// steps, the numbering of half carcasses and the head limits of a lot.
#include "orders/weighing/GeraPesagem.h"

#include <gtest/gtest.h>

using namespace korva::orders::pesagem;
using korva::db::Decimal;

namespace {

Decimal d(const char* s) {
    return *Decimal::parse(s);
}

}  // namespace

TEST(GeradorPesagem, WeightsGoUpToTheNextHalfKilo) {
    const struct {
        const char *peso, *esperado;
    } casos[] = {{"95.0", "95.0"}, {"95.2", "95.5"},  {"95.5", "95.5"}, {"95.7", "96"},
                 {"95.51", "96"},  {"95.01", "95.5"}, {"80", "80"},     {"115.9", "116"}};
    for (const auto& c : casos) EXPECT_EQ(MeioQuilo(d(c.peso)), d(c.esperado)) << c.peso;
}

TEST(GeradorPesagem, TheDrawsOfOneHeadAndTheirBounds) {
    // Average 100: side A is 80.0 + r/10 with r below 3 x 120, side B side A plus r2 hundredths
    // with r2 below side A's integer part.
    std::vector<int> limites;
    const auto extremos = [&](int n) {
        limites.push_back(n);
        return n - 1;
    };
    std::vector<Carcaca> c = GeraCarcacas(2, Decimal(100), 0, extremos);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(limites, (std::vector<int>{360, 115, 360, 115}));
    EXPECT_EQ(c[0].peso1, d("116"));    // 115.9 lifted
    EXPECT_EQ(c[0].peso2, d("117.5"));  // 115.9 + 1.14 = 117.04 lifted
    const auto minimos = [](int) { return 0; };
    c = GeraCarcacas(2, Decimal(100), 0, minimos);
    EXPECT_EQ(c[1].peso1, d("80"));
    EXPECT_EQ(c[1].peso2, d("80"));
}

TEST(GeradorPesagem, ASeededSourceKeepsEverySideInTheBand) {
    const std::vector<Carcaca> c = GeraCarcacas(400, Decimal(100), 0, SorteioSemeado(20261216));
    for (const Carcaca& k : c) {
        EXPECT_GE(k.peso1, d("80.0"));
        EXPECT_LE(k.peso1, d("116.0"));  // 115.9 before the lift
        EXPECT_TRUE((k.peso1 * Decimal(2)).normalized().scale() == 0) << k.peso1.toString();
        EXPECT_GE(k.peso2, k.peso1);
        EXPECT_LE(k.peso2, k.peso1 + d("2"));
        EXPECT_TRUE((k.peso2 * Decimal(2)).normalized().scale() == 0) << k.peso2.toString();
    }
    // The same seed, the same weights.
    const std::vector<Carcaca> de_novo =
        GeraCarcacas(400, Decimal(100), 0, SorteioSemeado(20261216));
    EXPECT_EQ(de_novo[399].peso2, c[399].peso2);
}

TEST(GeradorPesagem, OneHeadGetsTheAverageOnBothSides) {
    int sorteios = 0;
    const std::vector<Carcaca> c = GeraCarcacas(1, d("142.35"), 0, [&](int) { return ++sorteios; });
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].peso1, d("142.35"));
    EXPECT_EQ(c[0].peso2, d("142.35"));
    EXPECT_EQ(sorteios, 0);
    EXPECT_EQ(c[0].carcaca1, 1);
    EXPECT_EQ(c[0].carcaca2, 2);
}

TEST(GeradorPesagem, HalfCarcassesAreNumberedOnFromTheRun) {
    PesagensLote lote;
    lote.quantidade = 12;
    lote.maiorCarcaca = 24;
    lote.maiorCarcacaPrimeira = 8;
    EXPECT_EQ(NumeroInicial(Modo::Nova, lote), 0);
    EXPECT_EQ(NumeroInicial(Modo::Acrescenta, lote), 24);
    EXPECT_EQ(NumeroInicial(Modo::Substitui, lote), 6);
    // Appending 5 heads after 24 numbers them 25 to 34.
    const std::vector<Carcaca> c =
        GeraCarcacas(5, Decimal(100), NumeroInicial(Modo::Acrescenta, lote), [](int) { return 0; });
    EXPECT_EQ(c.front().carcaca1, 25);
    EXPECT_EQ(c.back().carcaca2, 34);
    // Replacing from a first weighing of 7 and 8 starts again at 7.
    EXPECT_EQ(GeraCarcacas(1, Decimal(100), NumeroInicial(Modo::Substitui, lote),
                           [](int) { return 0; })[0]
                  .carcaca1,
              7);
}

TEST(GeradorPesagem, HeadLimitsOfTheLot) {
    PesagensLote trinta;
    trinta.quantidade = 30;
    const struct {
        Modo modo;
        int cabecas;
        PesagensLote lote;
        int prevista;
        bool cabe;
    } casos[] = {
        {Modo::Nova, 40, {}, 40, true},
        {Modo::Nova, 41, {}, 40, false},
        {Modo::Acrescenta, 10, trinta, 40, true},
        {Modo::Acrescenta, 11, trinta, 40, false},
        // A replacement counts only the heads it adds beyond the weighings there.
        {Modo::Substitui, 40, trinta, 40, true},
        {Modo::Substitui, 41, trinta, 40, false},
        {Modo::Substitui, 20, trinta, 30, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CabecasCabem(c.modo, c.cabecas, c.lote, c.prevista), c.cabe)
            << int(c.modo) << " " << c.cabecas;
    EXPECT_EQ(CabecasOutrasQualidades(10), 3);
    EXPECT_EQ(CabecasOutrasQualidades(9), 2);
}
