/*
 * Exercises the arithmetic and the decision tables behind slaughter lots on literal inputs,
 * without a database: rounding, net weights, unit values, lot totals, live-weight yields, checks
 * on dead animals, editable columns, cell parsing and button states. Most tests walk a table of
 * cases, turn its strings into decimals through two small helpers and compare the result with a
 * figure worked out by hand. Where the printed text is compared, the number of decimals is checked
 * along with the value. No state passes from one test to another, and most loops stream the case's
 * name or input so that a failure can be traced to its row.
 */
#include "orders/lots/LoteAbateCalculo.h"

#include <gtest/gtest.h>

#include <set>

using namespace korva::orders;
using korva::db::Decimal;

namespace {

// Dereferences the parse result without a check, so it may be given only literals that are valid
// decimal numbers; a value that can be missing goes through O instead.
Decimal D(const char* s) {
    return *Decimal::parse(s);
}
// A null pointer in a case table stands for a null column and becomes an empty optional; it is
// tested first, before the text reaches the parser. The text "0" stays a present zero, a
// difference that several rules below depend on.
OptDecimal O(const char* s) {
    if (!s) return std::nullopt;
    return Decimal::parse(s);
}

}  // namespace

TEST(LoteCalculo, RedondaTiesGoToTheEvenCent) {
    struct {
        const char *in, *out;
    } cases[] = {{"0.125", "0.12"},   {"0.375", "0.38"}, {"2.675", "2.68"},  {"2.665", "2.66"},
                 {"-0.125", "-0.12"}, {"1.005", "1.00"}, {"1.0051", "1.01"}, {"7", "7.00"}};
    for (auto& c : cases) EXPECT_EQ(Redonda(D(c.in)).toString(), c.out) << c.in;
}

// Where the rule is a statement's ROUND, an exact tie goes away from zero; Redonda keeps its
// tie to the even cent. Each figure below is an exact tie of its rule.
TEST(LoteCalculo, StatementRoundingTiesGoAwayFromZero) {
    // The first two rates are the loyalty and EU ones; the last three add up to the quality rate.
    // With those three at 0, the lot yields just the two bonuses checked below.
    PercentuaisBonus bonus{O("1"), O("1"), O("0"), O("0"), O("0")};
    ParametrosTotal p;
    p.unidade = UnidadeCompra::Quilo;
    // The loyalty bonus needs the first two flags, and the EU bonus needs the property's flag as
    // well. No Funrural rate is set, so the 1 % falls on the full 100.50 and hits the tie exactly.
    p.programaBonus = p.participaProgramaBonus = p.propriedadeHabilitadoUe = true;
    // 100.50 of lot value at 1 %: 1.005.
    const TotaisLote t = totaisLote({{1, D("100.50"), D("1"), D("1")}}, bonus, p);
    EXPECT_EQ(t.bonusFidelidade.toString(), "1.01");
    EXPECT_EQ(t.bonusUe.toString(), "1.01");
    EXPECT_EQ(Redonda(D("1.005")).toString(), "1.00") << "Redonda keeps ties to even";
    // The expected figures differ from what rounding to even would give: 4500.75 / 15 = 300.05
    // would become 300.0, and 12.345 would become 12.34. In the discount case the 3.005 is rounded
    // to 3.01 before it is subtracted, giving 297.49; subtracting first would leave 297.495 and
    // end at 297.50. The travel loss is (100.25 - 100) / 2 = 0.125 per head.
    struct {
        const char* nome;
        Decimal valor;
        const char* esperado;
    } casos[] = {
        {"4,500.75 kg in arrobas", pesoAbateArroba(D("4500.75")), "300.1"},
        {"-4,500.75 kg in arrobas", pesoAbateArroba(D("-4500.75")), "-300.1"},
        {"negotiated 300 + 0.125", valorNegociado(true, D("300"), {"V", O("0.125")}, {}, {}),
         "300.13"},
        {"calculated 300.50 less 1 % (3.005)",
         unitarioCalculado(D("300.50"), O("1"), {"V", O("0")}), "297.49"},
        {"yield 12.345 of 100 kg", rendimentoLote(O("100"), O("0"), O("12.345")), "12.35"},
        {"travel loss 0.25 kg over 2 heads",
         totaisPesoVivo(O("100.25"), O("50"), O("100"), D("40"), 2, false).quebraPesoViagemCb,
         "0.13"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.valor.toString(), c.esperado) << c.nome;
}

// Weight times unit value is divided by 15 for the arroba and rounded once, at the end. Rounding
// the product first would change results: 1.875 would become 1.88, and 1.88 / 15 = 0.1253 would
// give 0.13 instead of 0.12.
TEST(LoteCalculo, LineTotalDividesByFifteenForArrobaBeforeRounding) {
    struct {
        const char *kg, *valor;
        UnidadeCompra u;
        const char* total;
    } cases[] = {
        {"300", "150.00", UnidadeCompra::Arroba, "3000.00"},
        {"300", "10.00", UnidadeCompra::Quilo, "3000.00"},
        {"1.875", "1", UnidadeCompra::Arroba, "0.12"},  // 0.125 exactly: tie to even
        {"5.625", "1", UnidadeCompra::Arroba, "0.38"},  // 0.375
        {"0.125", "1", UnidadeCompra::Quilo, "0.12"},
        {"512.345", "301.123456", UnidadeCompra::Arroba, "10285.27"},
        {"0", "150", UnidadeCompra::Arroba, "0.00"},
    };
    for (auto& c : cases)
        EXPECT_EQ(totalLinha(D(c.kg), D(c.valor), c.u).toString(), c.total)
            << c.kg << " " << c.valor;
    // Two codes stand for the arroba. If one of them fell through to kilos, the division by 15
    // would be lost and the line total would be fifteen times too high.
    EXPECT_EQ(unidadeCompra("A"), UnidadeCompra::Arroba);
    EXPECT_EQ(unidadeCompra("@"), UnidadeCompra::Arroba);
    EXPECT_EQ(unidadeCompra("K"), UnidadeCompra::Quilo);
}

// The percentage discount comes off first, the yield is applied to what remains, and the flat
// weight discount is subtracted last; the result has three decimals with ties to even. Changing
// the order changes the figure: taking the 10 kg off before the 52.5 % would give 509.250 instead
// of 504.500 in the third case.
TEST(LoteCalculo, NetWeightWithNullDiscountZeroAndNullYieldHundred) {
    // A null yield leaves the weight whole, while a typed yield of 0 wipes it out, as the row with
    // 100 kg shows. The ties 0.0025 and 0.0075 go to 0.002 and 0.008, which tells rounding to even
    // apart from rounding away from zero.
    struct {
        const char *peso, *desconto, *aproveitamento, *descontoPeso, *liquido;
    } cases[] = {
        {"1000", nullptr, nullptr, nullptr, "1000.000"},
        {"1000", "2", nullptr, nullptr, "980.000"},
        {"1000", "2", "52.5", "10", "504.500"},  // 980 * 0.525 - 10
        {"500", nullptr, "50", "5", "245.000"},
        {"1.25", nullptr, "50.5", "0", "0.631"},     // 0.63125
        {"0.005", nullptr, "50", nullptr, "0.002"},  // 0.0025: tie to even
        {"0.015", nullptr, "50", nullptr, "0.008"},  // 0.0075
        {"12345.678", "2.3456", "97.1234", "12.5", "11696.792"},
        {"100", "0", "0", "0", "0.000"},
        {"10", nullptr, nullptr, "10", "0.000"},                     // discount equal to the weight
        {"400000.000", "2.2222", "99.9999", "0.000", "391110.809"},  // large lot, no overflow
    };
    for (auto& c : cases)
        EXPECT_EQ(pesoLiquido(D(c.peso), O(c.desconto), O(c.aproveitamento), O(c.descontoPeso))
                      .toString(),
                  c.liquido)
            << c.peso << " " << (c.desconto ? c.desconto : "null");
}

// A typed discount counts only when it is above zero. Zero, a negative or a null typed value gives
// way to the typification's discount, and with neither present the result is 0.
TEST(LoteCalculo, ValidationDiscountFallsBackToTheTypification) {
    EXPECT_EQ(descontoAplicado(O("0"), O("2")), D("2"));
    EXPECT_EQ(descontoAplicado(O("3"), O("2")), D("3"));
    EXPECT_EQ(descontoAplicado(std::nullopt, std::nullopt), D("0"));
    EXPECT_EQ(descontoAplicado(O("-1"), O("2")), D("2"));
    EXPECT_EQ(descontoAplicado(O("0"), O("0")), D("0"));
    // The Part's case: typed 0, typification 2, yield 90, weight discount 4. The column
    // validation applies 2 % without the yield; the save applies the typed 0 with the yield.
    const Decimal peso = D("500");
    EXPECT_EQ(pesoLiquido(peso, descontoAplicado(O("0"), O("2")), std::nullopt, O("4")),
              D("486"));                                              // 500 * 0.98 - 4
    EXPECT_EQ(pesoLiquido(peso, O("0"), O("90"), O("4")), D("446"));  // 500 * 0.9 - 4
}

// Follows a unit value through its stages: the contract's base value, the value calculated after
// discount and bonus, and the negotiated value. An addition of type "V" is an amount, one of type
// "P" a percentage.
TEST(LoteCalculo, UnitValuesWithBonuses) {
    struct {
        const char *base, *desconto;
        const char *tipoBonus, *bonus;
        const char* calculado;
    } cases[] = {
        {"300", "2", "V", "5", "299.00"},    // 300 - 6 + 5
        {"300", "2", "P", "1.5", "298.50"},  // 300 - 6 + 4.5
        {"10.25", "1", "P", "5", "10.66"},   // 10.25 - r(0.1025) + r(0.5125)
        {"300", nullptr, "V", nullptr, "300"},
        {"150.10", "0.5", "", "0", "149.35"},  // r(0.7505) = 0.75
    };
    // Discount and percentage bonus are both taken from the base, not one from the result of the
    // other: 1.5 % of 300 is 4.50, whereas 1.5 % of the discounted 294 would be 4.41. Each part is
    // rounded to cents before it is added, so 10.25 - 0.10 + 0.51 = 10.66.
    for (auto& c : cases) {
        Acrescimo b{c.tipoBonus, O(c.bonus)};
        EXPECT_EQ(unitarioCalculado(D(c.base), O(c.desconto), b), D(c.calculado)) << c.base;
    }
    // The second argument is a percentage of the base: 300 + 4.50 + 2 = 306.5. With a "P" addition
    // of 1 both percentages still refer to 300, giving 300 + 4.50 + 3 = 307.5.
    EXPECT_EQ(valorBaseContrato(O("300"), O("1.5"), {"V", O("2")}), D("306.5"));
    EXPECT_EQ(valorBaseContrato(O("300"), O("1.5"), {"P", O("1")}), D("307.5"));
    // Without a base value the result is 0, and the fixed addition of 2 is not paid on its own. A
    // null percentage, as in the next check, adds nothing and leaves the base as it is.
    EXPECT_EQ(valorBaseContrato(std::nullopt, O("1.5"), {"V", O("2")}), D("0"));
    EXPECT_EQ(valorBaseContrato(O("300"), std::nullopt, {"P", std::nullopt}), D("300"));
    // 306.5 - 1.5 + 3.065 = 308.065: the statement's ROUND, ties away from zero
    EXPECT_EQ(valorNegociado(true, D("306.5"), {"V", O("-1.5")}, {"P", O("1")}, O("1")).toString(),
              "308.07");
    // With the first argument false the calculation is bypassed and the last argument comes back
    // as given, or 0 when it is null. In the calculated case above, that last argument of 1 has no
    // effect on the 308.07.
    EXPECT_EQ(valorNegociado(false, D("306.5"), {"V", O("-1.5")}, {"P", O("1")}, O("281.5")),
              D("281.5"));
    EXPECT_EQ(valorNegociado(false, D("306.5"), {}, {}, std::nullopt), D("0"));
}

// The first field of a line is its group. Amounts are summed within a group, divided by 15 and
// rounded to four decimals before the groups are added: 4515.0333 + 1873.3333 = 6388.3666.
// Dividing the grand sum of 95825.5 in one go would give 6388.3667, so the grouping shows in the
// last digit.
TEST(LoteCalculo, LotTotalsWithFunruralAndBonusProgramme) {
    const std::vector<LinhaTotal> linhas = {
        {1, D("300"), D("150"), D("10")},
        {1, D("150.5"), D("151"), D("5")},
        {2, D("200"), D("140.5"), D("7")},
    };
    const PercentuaisBonus bonus{O("1"), O("0.5"), O("0.3"), O("0.2"), O("0.1")};
    ParametrosTotal p;
    p.unidade = UnidadeCompra::Arroba;
    p.aliquotaFunrural = D("1.5");
    p.programaBonus = p.participaProgramaBonus = p.propriedadeHabilitadoUe = true;

    TotaisLote t = totaisLote(linhas, bonus, p);
    EXPECT_EQ(t.totalGeral.toString(), "6388.3666");  // 4515.0333 + 1873.3333
    EXPECT_EQ(t.totalCabecas, D("22"));
    EXPECT_EQ(t.valorFunrural.toString(), "95.8255");  // 67.7255 + 28.1000
    // The three quality rates are summed first, 0.3 + 0.2 + 0.1. The bonuses are taken from the
    // total less Funrural, 6388.3666 - 95.8255 = 6292.5411, so 1 % is 62.93, 0.5 % is 31.46 and
    // 0.6 % is 37.76. The net value is that base plus the three rounded bonuses.
    EXPECT_EQ(t.percBonusQualidade, D("0.6"));
    EXPECT_EQ(t.bonusFidelidade.toString(), "62.93");
    EXPECT_EQ(t.bonusUe.toString(), "31.46");
    EXPECT_EQ(t.bonusQualidade.toString(), "37.76");
    EXPECT_EQ(t.valorLiquido, D("6424.6911"));

    // Outside the programme the net value falls to the bare base of 6292.5411, so the quality
    // bonus goes too, although it has no column here. A property without EU status loses just the
    // 31.46. Freedom from Funrural raises the base to 6388.3666 and with it each bonus, the
    // quality one to 38.33.
    struct {
        const char* nome;
        bool programa, participa, ue, livre;
        const char *fidelidade, *bonusUe, *funrural, *liquido;
    } variantes[] = {
        {"outside the programme", false, true, true, false, "0", "0", "95.8255", "6292.5411"},
        {"order not taking part", true, false, true, false, "0", "0", "95.8255", "6292.5411"},
        {"property not EU", true, true, false, false, "62.93", "0", "95.8255", "6393.2311"},
        {"Funrural free", true, true, true, true, "63.88", "31.94", "0", "6522.5166"},
    };
    for (auto& v : variantes) {
        // Starts from a copy so that unit and Funrural rate stay the same and one variant's flags
        // do not leak into the next.
        ParametrosTotal q = p;
        q.programaBonus = v.programa;
        q.participaProgramaBonus = v.participa;
        q.propriedadeHabilitadoUe = v.ue;
        q.funruralLivre = v.livre;
        TotaisLote r = totaisLote(linhas, bonus, q);
        EXPECT_EQ(r.bonusFidelidade, D(v.fidelidade)) << v.nome;
        EXPECT_EQ(r.bonusUe, D(v.bonusUe)) << v.nome;
        EXPECT_EQ(r.valorFunrural, D(v.funrural)) << v.nome;
        EXPECT_EQ(r.valorLiquido, D(v.liquido)) << v.nome;
    }

    // In kilos there is no division by 15: 300 * 10 = 3000, of which 1.5 % is 45. The parameter
    // object is reused, so the Funrural rate set above still applies.
    p.unidade = UnidadeCompra::Quilo;
    p.programaBonus = false;
    TotaisLote k = totaisLote({{0, D("300"), D("10"), D("1")}}, {}, p);
    EXPECT_EQ(k.totalGeral, D("3000"));
    EXPECT_EQ(k.valorFunrural, D("45"));
    // A lot without price lines is valid input and totals 0, even with the bonus rates filled in.
    EXPECT_EQ(totaisLote({}, bonus, p).valorLiquido, D("0"));
}

// A share is the part times 100 over the total, with two decimals. A total of 0 is answered with 0
// before any division, even when the part is 5.
TEST(LoteCalculo, SpeciesAndTotalPercentagesAreZeroWhenTheTotalIs) {
    EXPECT_EQ(percentual(D("1"), D("3")).toString(), "33.33");
    EXPECT_EQ(percentual(D("2"), D("3")).toString(), "66.67");
    EXPECT_EQ(percentual(D("1"), D("8")).toString(), "12.50");
    EXPECT_EQ(percentual(D("1"), D("1600")).toString(), "0.06");  // 0.0625
    EXPECT_EQ(percentual(D("5"), D("0")), D("0"));
    EXPECT_EQ(percentual(D("0"), D("0")), D("0"));
}

// The line's old quantity leaves the settled sum before the new one enters: 20 - 5 + 6 = 21
// exceeds 20, while 20 - 5 + 5 = 20 does not. Reaching the limit exactly is therefore allowed, and
// an edit that changes nothing passes.
TEST(LoteCalculo, SettlementQuantityMayNotExceedTheLot) {
    EXPECT_TRUE(quantidadeExcedida(D("20"), D("5"), D("6"), D("20")));
    EXPECT_FALSE(quantidadeExcedida(D("20"), D("5"), D("5"), D("20")));
    EXPECT_FALSE(quantidadeExcedida(D("20"), D("5"), D("4"), D("20")));  // lowering is fine
    EXPECT_TRUE(quantidadeExcedida(D("0"), D("0"), D("1"), D("0")));
}

TEST(LoteCalculo, SlaughteredWeightCountsAMissingHalfAsZero) {
    std::vector<Meias> pesagens = {
        {O("120.5"), O("119.5")}, {O("121"), std::nullopt}, {std::nullopt, O("118.25")}, {}};
    // The missing halves add nothing: 240 + 121 + 118.25 = 479.25, and the pair with neither half
    // contributes 0 instead of making the sum null.
    EXPECT_EQ(pesoCarcacas(pesagens), D("479.25"));
    // The arroba figure is the kilos over 15 with one decimal, and a whole or zero result still
    // prints its ".0".
    EXPECT_EQ(pesoAbateArroba(D("479.25")).toString(), "32.0");  // 31.95
    EXPECT_EQ(pesoAbateArroba(D("361")).toString(), "24.1");     // 24.0666
    EXPECT_EQ(pesoAbateArroba(D("0")).toString(), "0.0");
}

namespace {

using C = ColunaPreco;
// Turns the array of flags into a set, so a case can list its open columns in any order and one
// comparison catches both missing and surplus columns. The array index is read as the column's
// enumerator value, so the two have to stay aligned.
std::set<C> abertas(const ColunasEditaveis& c) {
    std::set<C> s;
    for (std::size_t i = 0; i < c.size(); ++i)
        if (c[i]) s.insert(C(i));
    return s;
}

}  // namespace

// Checks which price columns open when a line is entered, given the parameters, the kind of line
// and the employee's right, and also the flag that says whether the lot's prices may be changed.
TEST(LoteCalculo, EditableColumnsOnEntry) {
    struct Caso {
        const char* nome;
        ParametrosEdicao p;
        LinhaEdicao l;
        bool funcionario;
        std::set<C> colunas;
        bool permite;
    };
    // Open in each case below except the condemned live line under receipt weighing, which loses
    // the settlement quantity and therefore spells out its set in full.
    const std::set<C> sempre = {C::EspeciePauta, C::EspecieNota, C::QuantidadeAcerto,
                                C::ValorFunrural};
    auto mais = [&](std::set<C> extra) {
        extra.insert(sempre.begin(), sempre.end());
        return extra;
    };
    const ParametrosEdicao padrao;
    ParametrosEdicao cota1 = padrao, controle = padrao, cota2 = padrao, pesagem = padrao,
                     segmenta = padrao;
    cota1.validarCotaOc = 1;
    controle.controleDesconto = true;
    cota2.validarCotaOc = 2;
    pesagem.pesagemItemRecebimento = true;
    segmenta.segmentarAcertoVivoDestino = true;
    // The four flags are, in order: order bought by carcass weight, live-weight line, condemned,
    // and lot released. A carcass line of a live-weight order has none of them set, which is how
    // it differs from an ordinary carcass line.
    const LinhaEdicao morto{true, false, false, false}, vivo{false, true, false, false},
        vivoCondenado{false, true, true, false}, mortoDeVivo{false, false, false, false};
    // A live line opens its unit value without the employee's right. Splitting by destination
    // later takes gross weight, typification and quantity out of this set again.
    const std::set<C> vivoTodas =
        mais({C::DescontoEfetuado, C::UnitarioAjustado, C::PesoBruto, C::Classificacao,
              C::Tipificacao, C::Qualidade, C::Quantidade});
    // The open unit-value column and the returned flag are separate results. Under quota 1 the
    // flag is true while the column stays closed; on a carcass line of a live order under quota 2
    // the employee gets the column while the flag stays false. Discount control closes both and
    // the discount column too.
    Caso casos[] = {
        {"carcass, employee may", padrao, morto, true,
         mais({C::DescontoEfetuado, C::UnitarioAjustado}), true},
        {"carcass, quota without release", cota1, morto, true, mais({C::DescontoEfetuado}), true},
        {"carcass, discount control", controle, morto, true, sempre, false},
        {"carcass, employee may not", padrao, morto, false, mais({C::DescontoEfetuado}), false},
        {"live line", padrao, vivo, false, vivoTodas, false},
        {"live condemnation, receipt weighing",
         pesagem,
         vivoCondenado,
         false,
         {C::EspeciePauta, C::EspecieNota, C::ValorFunrural, C::UnitarioAjustado},
         false},
        {"carcass line of a live order, quota 2", cota2, mortoDeVivo, false,
         mais({C::DescontoEfetuado}), false},
        {"carcass line of a live order, quota 2, employee", cota2, mortoDeVivo, true,
         mais({C::DescontoEfetuado, C::UnitarioAjustado}), false},
        {"live line, split by destination", segmenta, vivo, false,
         mais({C::DescontoEfetuado, C::UnitarioAjustado, C::Classificacao, C::Qualidade}), false},
    };
    for (auto& c : casos) {
        // The last argument is the window's previous flag. It is false throughout the table, so a
        // true result must come from the rules and not from a value carried over.
        EdicaoPrecos e = edicaoNaEntrada(c.p, c.l, c.funcionario, false);
        EXPECT_EQ(abertas(e.colunas), c.colunas) << c.nome;
        EXPECT_EQ(e.permiteAlterarPrecosLote, c.permite) << c.nome;
        EXPECT_FALSE(editavel(e.colunas, C::Total)) << c.nome;
    }
    // A live-weight order keeps the window's flag as it was.
    EXPECT_TRUE(edicaoNaEntrada(padrao, vivo, false, true).permiteAlterarPrecosLote);
}

// On scroll the flag decided at entry is an input and just the columns come back. Here the release
// of the lot matters as well, which no entry case sets.
TEST(LoteCalculo, EditableColumnsOnScroll) {
    struct Caso {
        const char* nome;
        ParametrosEdicao p;
        LinhaEdicao l;
        bool permite;
        std::set<C> colunas;
    };
    const ParametrosEdicao padrao;
    ParametrosEdicao cota1 = padrao, pesagem = padrao, segmenta2 = padrao;
    cota1.validarCotaOc = 1;
    pesagem.pesagemItemRecebimento = true;
    // Combines two switches: the split by destination still closes gross weight, typification and
    // quantity, while quota 2 leaves the unit value open on the live line.
    segmenta2.segmentarAcertoVivoDestino = true;
    segmenta2.validarCotaOc = 2;
    // The species columns are missing from this base because on scroll they depend on the line: a
    // released carcass line that may not change prices keeps them closed, and the quota 1 line
    // opens just the invoice species. A live line of a released lot still opens its full set.
    const std::set<C> base = {C::DescontoEfetuado, C::QuantidadeAcerto, C::ValorFunrural};
    auto mais = [&](std::set<C> extra) {
        extra.insert(base.begin(), base.end());
        return extra;
    };
    Caso casos[] = {
        {"carcass, may change",
         padrao,
         {true, false, false, false},
         true,
         mais({C::EspeciePauta, C::EspecieNota, C::UnitarioAjustado})},
        {"carcass released, may not", padrao, {true, false, false, true}, false, base},
        {"live line of a released lot",
         padrao,
         {false, true, false, true},
         false,
         mais({C::UnitarioAjustado, C::Classificacao, C::Tipificacao, C::Qualidade, C::Quantidade,
               C::EspecieNota, C::EspeciePauta, C::PesoBruto})},
        {"live condemnation, receipt weighing",
         pesagem,
         {false, true, true, false},
         false,
         {C::UnitarioAjustado, C::EspecieNota, C::EspeciePauta, C::ValorFunrural}},
        {"carcass line of a live order, quota 1",
         cota1,
         {false, false, false, true},
         false,
         mais({C::EspecieNota})},
        {"live line, split, quota 2",
         segmenta2,
         {false, true, false, false},
         true,
         mais({C::UnitarioAjustado, C::Classificacao, C::Qualidade, C::EspecieNota,
               C::EspeciePauta})},
    };
    for (auto& c : casos)
        EXPECT_EQ(abertas(edicaoNaRolagem(c.p, c.l, c.permite)), c.colunas) << c.nome;
}

// A farm weight that is null, zero or negative gives a net weight of 0, so a discount of 200 on
// nothing does not become -200. A discount larger than a real weight does stay negative, 10000 -
// 12000 = -2000, but the yield is then 0. Otherwise the yield is slaughtered over net weight: 5300
// / 9800 = 54.08 %.
TEST(LoteCalculo, LiveWeightOfALot) {
    struct {
        const char *fazenda, *desconto, *abate, *liquido, *rendimento;
    } cases[] = {
        {"10000", "200", "5300", "9800", "54.08"},
        {"0", "200", "5300", "0", "0"},
        {"-5", nullptr, "5300", "0", "0"},
        {"10000", nullptr, "5300", "10000", "53.00"},
        {"10000", "200", "0", "9800", "0"},
        {"10000", "10000", "5300", "0", "0"},  // nothing left to divide by
        {"10000", "12000", "5300", "-2000", "0"},
        {nullptr, nullptr, nullptr, "0", "0"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(pesoFazendaLiquido(O(c.fazenda), O(c.desconto)), D(c.liquido))
            << (c.fazenda ? c.fazenda : "null");
        EXPECT_EQ(rendimentoLote(O(c.fazenda), O(c.desconto), O(c.abate)), D(c.rendimento))
            << (c.fazenda ? c.fazenda : "null");
    }
}

TEST(LoteCalculo, LiveWeightOfAnOrder) {
    // The Part's example: 52.5 % counts as 0.53.
    TotaisPesoVivo t = totaisPesoVivo(O("10000"), O("52.5"), O("9800"), D("5000"), 10);
    // The expected meat less the actual, per head: (10000 * 0.53 - 5000) / 10 = 30. Rounding 0.525
    // to even would give 0.52 and a result of 20, the figure that 52.4 % produces below.
    EXPECT_EQ(t.quebraSobraCb.toString(), "30.00");
    // Farm weight less scale weight, spread over the heads: (10000 - 9800) / 10.
    EXPECT_EQ(t.quebraPesoViagemCb.toString(), "20.00");
    // The real yield divides by the farm weight of 10000; dividing by the scale's 9800 would give
    // about 51.02.
    EXPECT_EQ(t.rendimentoReal, D("50"));
    EXPECT_EQ(t.pesoLiquidoBalancao, D("9800"));
    EXPECT_EQ(totaisPesoVivo(O("10000"), O("52.4"), O("9800"), D("5000"), 10).quebraSobraCb,
              D("20"));
    // The switch off: the exact fraction.
    EXPECT_EQ(totaisPesoVivo(O("10000"), O("52.5"), O("9800"), D("5000"), 10, false).quebraSobraCb,
              D("25"));
    // No weighing: all four 0.
    TotaisPesoVivo vazio = totaisPesoVivo(O("10000"), O("52.5"), O("9800"), D("0"), 0);
    EXPECT_EQ(vazio.rendimentoReal, D("0"));
    EXPECT_EQ(vazio.pesoLiquidoBalancao, D("0"));
    EXPECT_EQ(vazio.quebraPesoViagemCb, D("0"));
    EXPECT_EQ(vazio.quebraSobraCb, D("0"));
    // Origin weight 0: real yield 0, no division.
    TotaisPesoVivo zero = totaisPesoVivo(O("0"), O("52.5"), std::nullopt, D("5000"), 10);
    EXPECT_EQ(zero.rendimentoReal, D("0"));
    // With nothing expected, the whole 5000 kg count against the 10 heads. The negative sign means
    // more meat than was negotiated, a positive figure means less.
    EXPECT_EQ(zero.quebraSobraCb, D("-500"));
    EXPECT_EQ(totaisPesoVivo(O("9000"), O("50"), O("8950"), D("4600"), 3).rendimentoReal.toString(),
              "51.1111");
}

// The first structure holds the two destination parameters, the weighings of animals dead in
// transit and in quarantine, and the heads received; the second holds the dead registered in
// transit and in quarantine and the heads weighed. An empty result means that the counts agree.
TEST(LoteCalculo, DeadCountChecksInOrder) {
    DadosMortos ok{O("7"), O("8"), 1, 2, 40};
    EXPECT_FALSE(verificaMortos(ok, {1, 2, 40}).has_value());

    // The first case breaks each of the rules at once and must still report the transit parameter,
    // which fixes the order of the checks; it also shows that a parameter of 0 counts as not set.
    // The opening quotation mark in the later messages belongs to their text.
    struct {
        const char* nome;
        DadosMortos d;
        RegistroMortos r;
        const char* inicio;
    } cases[] = {
        {"no transit parameter",
         {O("0"), std::nullopt, 9, 9, 0},
         {1, 3, 41},
         "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem"},
        {"no quarantine parameter",
         {O("7"), std::nullopt, 1, 2, 40},
         {1, 2, 40},
         "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro"},
        {"quarantine 3 against 2 weighings",
         ok,
         {1, 3, 40},
         "\"Atenção! A quantidade de animais mortos em sequestro não confere"},
        {"transit 0 against 1 weighing",
         ok,
         {0, 2, 40},
         "\"Atenção! A quantidade de animais mortos em Viagem não confere"},
    };
    for (auto& c : cases) {
        auto m = verificaMortos(c.d, c.r);
        // Stops the test here when no message came back, since the next line dereferences it.
        ASSERT_TRUE(m.has_value()) << c.nome;
        EXPECT_TRUE(m->startsWith(QString::fromUtf8(c.inicio)))
            << c.nome << ": " << m->toStdString();
    }
    // 40 heads in the pens, 41 weighed.
    auto m = verificaMortos(ok, {1, 2, 41});
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(*m, QString::fromUtf8("\"Operação não permitida! Quantidade de animais Pesadas(41) "
                                    "ultrapassou a quantidade Recebida(40)!"));
}

// Cells are read in Brazilian notation, so "1.500" is fifteen hundred and not one and a half. The
// whole cell has to be a number: a unit suffix or an exponent is refused. Decimals depend on the
// column: three for the gross weight, four for the adjusted unit value and none for the quantity.
// The discount may reach 100 but not pass it.
TEST(LoteCalculo, MalformedNumericCellsOfThePriceGridGetAMessage) {
    const char* kAgrupamentoImpossivel =
        "\"1.2.3,4,5\" não é um número válido: o ponto separa os milhares em grupos de três "
        "algarismos e a vírgula separa os decimais (1.500,25).";
    struct {
        ColunaPreco coluna;
        const char* texto;
        const char* erro;  // nullptr: accepted
        const char* valor;
    } cases[] = {
        {C::PesoBruto, "", "Informe um valor!", nullptr},
        {C::PesoBruto, "   ", "Informe um valor!", nullptr},
        {C::PesoBruto, "abc", "\"abc\" não é um número.", nullptr},
        {C::PesoBruto, "12,5kg", "\"12,5kg\" não é um número.", nullptr},
        {C::PesoBruto, "1.2.3,4,5", kAgrupamentoImpossivel, nullptr},
        {C::PesoBruto, "1.500", nullptr, "1500"},
        {C::PesoBruto, "-10", "O valor não pode ser negativo!", nullptr},
        {C::PesoBruto, "10,1234", "O valor aceita no máximo 3 casas decimais!", nullptr},
        {C::Quantidade, "2,5", "Informe um número inteiro!", nullptr},
        {C::QuantidadeAcerto, "1e3", "\"1e3\" não é um número.", nullptr},
        {C::ValorFunrural, "99999999999999999999999",
         "O número \"99999999999999999999999\" está fora do limite.", nullptr},
        {C::DescontoEfetuado, "100,5", "O desconto não pode ser maior que o peso!", nullptr},
        {C::UnitarioAjustado, "318,12345", "O valor aceita no máximo 4 casas decimais!", nullptr},
        {C::DescontoEfetuado, "100", nullptr, "100"},
        {C::PesoBruto, "1.234,500", nullptr, "1234.5"},
        {C::Quantidade, "40", nullptr, "40"},
        {C::UnitarioAjustado, "318,1234", nullptr, "318.1234"},
        {C::ValorFunrural, "0", nullptr, "0"},
    };
    for (auto& c : cases) {
        const CelulaNumerica r = leCelulaPreco(c.coluna, QString::fromUtf8(c.texto));
        // A case expects either a message or a value; a refused cell must not also deliver a
        // number that the caller might store.
        if (c.erro) {
            EXPECT_FALSE(r.valor.has_value()) << c.texto;
            EXPECT_EQ(r.erro, QString::fromUtf8(c.erro)) << c.texto;
        } else {
            ASSERT_TRUE(r.valor.has_value()) << c.texto << ": " << r.erro.toStdString();
            EXPECT_EQ(*r.valor, D(c.valor)) << c.texto;
        }
    }
    // A text column is not parsed as a number, so any word passes without a message.
    EXPECT_TRUE(leCelulaPreco(C::Especie, "qualquer").erro.isEmpty());
}

// Derives the state of the lot's buttons from seven flags. The negotiation result has three
// states, because in some situations the control has to stay as it was.
TEST(LoteCalculo, LotButtonsFollowTheLotsState) {
    struct Caso {
        const char* nome;
        EntradaBotoesLote e;
        bool altera, libera, modoLiberacao, comissao, geraPesagem;
        const char* negociacao;  // "on" freed, "off" frozen, "-" left as it is
    };
    // Sets the first flag, that a lot is present, to true in each case built here; the "no lot"
    // case uses the default-constructed input instead.
    auto lote = [](bool foco, bool acertoEncerrado, bool encerrada, bool pesoMorto, bool liberado,
                   bool acerto) {
        return EntradaBotoesLote{true,      foco,     acertoEncerrado, encerrada,
                                 pesoMorto, liberado, acerto};
    };
    // The same closed settlement gives two outcomes: on a focus change the buttons stay shut,
    // after the weighings they open. A carcass-weight lot must have its weighing closed before
    // prices and release open, a live-weight lot need not. Once released, the release button stays
    // enabled until a settlement exists.
    const Caso casos[] = {
        {"no lot", EntradaBotoesLote{}, false, false, true, false, false, "-"},
        {"closed settlement, focus change", lote(true, true, true, true, false, false), false,
         false, true, false, false, "-"},
        {"closed settlement, after the weighings", lote(false, true, true, true, false, false),
         true, true, true, true, true, "-"},
        {"weighing closed", lote(true, false, true, true, false, false), true, true, true, true,
         true, "on"},
        {"live weight, not closed", lote(true, false, false, false, false, false), true, true, true,
         true, true, "on"},
        {"released", lote(true, false, true, true, true, false), false, true, false, false, true,
         "off"},
        {"released, after the weighings", lote(false, false, true, true, true, false), false, true,
         false, false, true, "off"},
        {"released with a settlement", lote(true, false, true, true, true, true), false, false,
         false, false, true, "-"},
        {"carcass weight, not closed", lote(true, false, false, true, false, false), false, false,
         true, false, true, "-"},
    };
    for (const Caso& c : casos) {
        const BotoesLote b = botoesLote(c.e);
        EXPECT_EQ(b.alteraPrecos, c.altera) << c.nome;
        EXPECT_EQ(b.libera, c.libera) << c.nome;
        EXPECT_EQ(b.modoLiberacao, c.modoLiberacao) << c.nome;
        EXPECT_EQ(b.comissao, c.comissao) << c.nome;
        EXPECT_EQ(b.geraPesagem, c.geraPesagem) << c.nome;
        EXPECT_EQ(b.imprimeRomaneio, c.geraPesagem) << c.nome;
        // Tests for an empty optional first, as dereferencing comes after; the std::string on the
        // other side makes the comparison go by content and not by pointer.
        EXPECT_EQ(!b.negociacao   ? "-"
                  : *b.negociacao ? "on"
                                  : "off",
                  std::string(c.negociacao))
            << c.nome;
    }
}

// Situation "A" shows the cancel button and "C" the return button, provided the daily limit is in
// use. Visibility and enabling are separate: allocated heads or existing price lines disable the
// buttons, while null heads count like 0.
TEST(LoteCalculo, CancelAndReturnOfALotForInvoicing) {
    const OptDecimal semCabecas, zero = Decimal(), cinco = Decimal::fromInt(5);
    auto b = botoesCancelamento(false, zero, false, "A");
    EXPECT_FALSE(b.cancelarVisivel || b.retornarVisivel) << "only with the daily limit";
    b = botoesCancelamento(true, semCabecas, false, "A");
    EXPECT_TRUE(b.cancelarVisivel && !b.retornarVisivel && b.habilitados);
    b = botoesCancelamento(true, zero, false, "C");
    EXPECT_TRUE(!b.cancelarVisivel && b.retornarVisivel && b.habilitados);
    EXPECT_FALSE(botoesCancelamento(true, cinco, false, "A").habilitados) << "heads allocated";
    EXPECT_FALSE(botoesCancelamento(true, zero, true, "A").habilitados) << "price lines";
}
