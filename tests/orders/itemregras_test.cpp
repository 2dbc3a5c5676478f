/*
 * Checks the rules for the prices, totals, commission and lot releases of order items by calling
 * them directly, with no window or database. Quotas and releases are handed in as optional values
 * or as lookup functions, so each test decides what exists and can see what was asked for. Amounts
 * are built from decimal text and not from floating point, which lets the cases sit exactly on a
 * limit or one cent above it. Most tests are tables of cases whose expected text is either a
 * situation code or the full refusal message, and the totals are checked against sums worked out
 * by hand.
 */
#include "orders/items/ItemRegras.h"

#include <gtest/gtest.h>

using namespace korva::orders;
using korva::db::Decimal;

namespace {
// The parse result is dereferenced without a check, so the text has to be a valid number with a
// point as decimal mark.
Decimal D(const char* s) {
    return *Decimal::parse(s);
}
// A null pointer becomes an absent value, which the rules tell apart from "0". The totals tests
// depend on that difference for the discount rate.
std::optional<Decimal> O(const char* s) {
    if (!s) return std::nullopt;
    return D(s);
}
}  // namespace

// A price up to its quota gives O. Above it, a release for the same payment form that covers the
// price gives L; without one the hard method refuses and the soft method gives A. So 10.00 against
// 9.00 is L with a 10.50 cash release, refused when hard and A when soft. A release does not stand
// in for a missing quota: the soft case of 1.00 with a 10.00 release and no quota is still A.
TEST(ClassificaCota, HardAndSoftMethodsByQuotaAndRelease) {
    struct Case {
        bool rigido;
        const char* forma;
        const char* valor;
        const char* cotaAVista;  // nullptr: no quota row
        const char* cotaAPrazo;
        const char* liberado;  // nullptr: no release
        const char* formaLiberacao;
        bool recusado;
        const char* esperado;  // situation, or the refusal message
    } cases[] = {
        // 10.00 against a 9.00 quota with a 10.50 cash release
        {true, "VI", "10.00", "9.00", "8.50", "10.50", "VI", false, "L"},
        {true, "VI", "10.00", "9.00", "8.50", nullptr, nullptr, true,
         "Valor ultrapassa a Cota! O Valor à Vista permitido é 9,00"},
        {false, "VI", "10.00", "9.00", "8.50", nullptr, nullptr, false, "A"},
        {false, "VI", "10.00", "9.00", "8.50", "10.50", "VI", false, "L"},
        // within the quota, on its bound and one cent above
        {true, "VI", "9.00", "9.00", "8.50", nullptr, nullptr, false, "O"},
        {true, "VI", "9.01", "9.00", "8.50", nullptr, nullptr, true,
         "Valor ultrapassa a Cota! O Valor à Vista permitido é 9,00"},
        {false, "VI", "9.00", "9.00", "8.50", nullptr, nullptr, false, "O"},
        // term items use the term quota and a term release
        {true, "PR", "8.60", "9.00", "8.50", nullptr, nullptr, true,
         "Valor ultrapassa a Cota! O Valor à Prazo permitido é 8,50"},
        {true, "PR", "8.60", "9.00", "8.50", "9.00", "PR", false, "L"},
        {false, "PR", "8.60", "9.00", "8.50", nullptr, nullptr, false, "A"},
        {false, "PR", "8.40", "9.00", "8.50", nullptr, nullptr, false, "O"},
        // a cash release does not lift the term price
        {true, "PR", "8.60", "9.00", "8.50", "10.00", "VI", true,
         "Valor ultrapassa a Cota! O Valor à Prazo permitido é 8,50"},
        // no quota on the date
        {true, "VI", "1.00", nullptr, nullptr, nullptr, nullptr, true,
         "Não existe Cota para esta data! "},
        {false, "VI", "1.00", nullptr, nullptr, "10.00", "VI", false, "A"},
        // thousands in the mask
        {true, "VI", "1300.00", "1234.50", "0", nullptr, nullptr, true,
         "Valor ultrapassa a Cota! O Valor à Vista permitido é 1.234,50"},
    };
    for (const auto& c : cases) {
        std::optional<CotaPreco> cota;
        // The cash quota alone decides whether there is a quota row, and the term quota is then
        // parsed unchecked, so a case must give both or neither. The release and its payment form
        // go together in the same way.
        if (c.cotaAVista) cota = CotaPreco{D(c.cotaAVista), D(c.cotaAPrazo)};
        std::optional<LiberacaoPreco> lib;
        if (c.liberado) lib = LiberacaoPreco{D(c.liberado), c.formaLiberacao};
        auto r = ClassificaCota(c.rigido, c.forma, D(c.valor), cota, lib);
        SCOPED_TRACE(std::string(c.forma) + " " + c.valor + (c.rigido ? " hard" : " soft"));
        EXPECT_EQ(r.recusado, c.recusado);
        // The expected text has two meanings: the message when the case is refused, the situation
        // code otherwise.
        if (c.recusado)
            EXPECT_EQ(r.mensagem, QString::fromUtf8(c.esperado));
        else
            EXPECT_EQ(r.situacao, QString::fromUtf8(c.esperado));
    }
}

// A price up to the base is PO, up to base plus margin DM, and above that AM. The margin is an
// amount and not a percentage: 312.00 + 6.00 = 318.00 is the last DM, while 6 % of 312.00 would
// reach 330.72. The cases with four decimals show that the price is not rounded to cents before it
// is compared, and with margin 0 there is no DM at all.
TEST(ClassificaPrecoTabela, InclusiveBoundsAndOneCentAbove) {
    struct Case {
        const char *valor, *base, *margem, *esperado;
    } cases[] = {
        {"300.00", "312.00", "6.00", "PO"}, {"312.00", "312.00", "6.00", "PO"},
        {"312.01", "312.00", "6.00", "DM"}, {"318.00", "312.00", "6.00", "DM"},
        {"318.01", "312.00", "6.00", "AM"}, {"318.0001", "312.00", "6.00", "AM"},
        {"312.0001", "312.00", "0", "AM"},  {"0", "0", "0", "PO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassificaPrecoTabela(D(c.valor), D(c.base), D(c.margem)), c.esperado) << c.valor;
}

TEST(DescricaoSituacaoItem, EveryCodeAndNull) {
    // An empty code reads as Ok, the same as O, whereas a code that is not known gives an empty
    // text and not Ok.
    EXPECT_EQ(DescricaoSituacaoItem(""), "Ok");
    EXPECT_EQ(DescricaoSituacaoItem("O"), "Ok");
    EXPECT_EQ(DescricaoSituacaoItem("L"), "Liberado");
    EXPECT_EQ(DescricaoSituacaoItem("A"), QString::fromUtf8("Ag. Liberação"));
    EXPECT_EQ(DescricaoSituacaoItem("PO"), QString::fromUtf8("Preço Ok"));
    EXPECT_EQ(DescricaoSituacaoItem("DM"), QString::fromUtf8("Preço Dentro da Margem"));
    EXPECT_EQ(DescricaoSituacaoItem("AM"), QString::fromUtf8("Preço Acima da Margem"));
    EXPECT_EQ(DescricaoSituacaoItem("XX"), "");
}

TEST(CalculaTotaisItens, GroupsByRatesAndRoundsPerGroup) {
    // Two species in MT (ICMS 12 %, discount 41.67 %), Funrural 1.5 %; a third item of a
    // property in another state without an official value row (no discount: no ICMS).
    ItemTotal boi{D("20"),   D("18.5000"), D("312.0000"), O("5800"),
                  O("5800"), O("12"),      O("1.5"),      O("41.67")};
    // The fourth value is 0 here, so the official value comes from the fifth, 4100. A fourth value
    // above zero wins, as in the item before; an absent one also falls back to the fifth, as the
    // next test shows with 1.25.
    ItemTotal vaca{D("15"),   D("14.2500"), D("289.5000"), O("0"),
                   O("4100"), O("12"),      O("1.5"),      O("41.67")};
    ItemTotal touro{D("3"),       D("21.0000"), D("270.0000"), O("6300.00"),
                    std::nullopt, O("7"),       O("1.5"),      std::nullopt};
    // The first two items have the same three rates and form one group; the third has its own.
    // With no discount rate the third item pays no ICMS, though 7 % of its 18900 would be 1323,
    // but it still counts for Funrural and for the official value.
    auto t = CalculaTotaisItens({boi, vaca, touro});
    // 20×18.5×312 = 115440; 15×14.25×289.5 = 61880.625; 3×21×270 = 17010
    EXPECT_EQ(t.valorTotal, D("194330.62"));  // 194330.625, ties to even
    // The scale is checked apart from the value: the total has to carry two decimals, not just be
    // equal to a number that has them.
    EXPECT_EQ(t.valorTotal.scale(), 2);
    // pauta: 20×5800 + 15×4100 = 177500 (group 1); 3×6300 = 18900 (group 2)
    EXPECT_EQ(t.valorPauta, D("196400"));
    EXPECT_EQ(t.cabecas, D("38"));
    // ICMS group 1: 177500 × 12/100 × 41.67/100 = 8875.71; group 2: no discount row → 0
    EXPECT_EQ(t.valorIcms, D("8875.71"));
    // Funrural: 177500 × 1.5 % = 2662.50; 18900 × 1.5 % = 283.50
    EXPECT_EQ(t.valorFunrural, D("2946.00"));
}

// Two ways of rounding live side by side: the total takes ties to even, 194330.625 to 194330.62 in
// the test above, while ICMS and Funrural take half up, 0.125 to 0.13 here. Using one of them for
// both would break one of the tests.
TEST(CalculaTotaisItens, NullRatesAndZeroDiscountAndHalfUpRounding) {
    // No property state: rates null, ICMS and Funrural 0.
    ItemTotal semEstado{D("10"),      D("1"),       D("1"),       O("100"),
                        std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    auto t = CalculaTotaisItens({semEstado});
    // Missing rates only zero the taxes; the official value still counts, 10 × 100 = 1000.
    EXPECT_EQ(t.valorPauta, D("1000"));
    EXPECT_TRUE(t.valorIcms.isZero());
    EXPECT_TRUE(t.valorFunrural.isZero());
    // A discount of 0 is no discount; 0.125 rounds up as the server's ROUND does.
    ItemTotal semDesconto{D("1"),    D("1"),  D("1"),  std::nullopt,
                          O("1.25"), O("10"), O("10"), O("0")};
    t = CalculaTotaisItens({semDesconto});
    // The base is 1 × 1.25, and 10 % of it is 0.125. A discount of 0 leaves the ICMS whole,
    // whereas an absent discount, as in the third item of the test above, removes it.
    EXPECT_EQ(t.valorIcms, D("0.13"));
    EXPECT_EQ(t.valorFunrural, D("0.13"));
    // No item: all zero.
    t = CalculaTotaisItens({});
    EXPECT_TRUE(t.valorTotal.isZero() && t.valorPauta.isZero() && t.cabecas.isZero());
}

TEST(Comissao, SpeciesRateSettingAndMissingRateText) {
    // Both settings have to match: P alone or E alone is not enough, and empty settings count as
    // no.
    EXPECT_TRUE(UtilizaAliquotaEspecie("P", "E"));
    EXPECT_FALSE(UtilizaAliquotaEspecie("P", "F"));
    EXPECT_FALSE(UtilizaAliquotaEspecie("F", "E"));
    EXPECT_FALSE(UtilizaAliquotaEspecie("", ""));
    EXPECT_EQ(MsgAliquotaComissaoNaoCadastrada(7),
              QString::fromUtf8("Atenção Alíquota de Comissão não cadastrada para a Espécie! "
                                "Verifique as Espécies informadas nos itens no Tipo de "
                                "Comissão [7]"));
}

// The quota rule runs with the third parameter at 1 and the letter F; with G nothing is checked.
// It compares the line's third value with the quota and then the fourth. A fourth value above the
// quota needs a release only if the fifth is lower than it: 301 with 295 is refused, 301 with 301
// passes. With a release the fourth value may reach it but not pass it, so 305 is accepted and
// 305.01 refused.
TEST(ValidaCotaLiberacaoPrecoLote, EveryBranch) {
    ParametrosLiberacaoLote cota{0, 0, 1, "F"};
    // Species 9 stands for a species without a quota; any other gets 300.00 cash and 310.00 term.
    // The 305 case tells the two apart: with no cash form it passes under 310.00, though it would
    // fail against 300.00.
    auto quota = [](int especie) -> std::optional<CotaPreco> {
        if (especie == 9) return std::nullopt;
        return CotaPreco{D("300.00"), D("310.00")};
    };
    struct Case {
        const char* nome;
        ParametrosLiberacaoLote p;
        int avista, aprazo;
        LinhaPrecoLote linha;
        const char* liberado;  // release of the line, nullptr none
        bool executou, recusado;
        const char* msg;
    } cases[] = {
        {"not asked",
         {0, 0, 1, "G"},
         1,
         0,
         {1, 1, D("999"), D("999"), D("1")},
         nullptr,
         false,
         false,
         ""},
        {"no payment forms",
         cota,
         0,
         0,
         {1, 1, D("1"), D("1"), D("1")},
         nullptr,
         true,
         true,
         "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"},
        {"no quota",
         cota,
         1,
         0,
         {9, 1, D("1"), D("1"), D("1")},
         nullptr,
         true,
         true,
         "Não Existe Cota Cadastrada para esta Data!"},
        {"negotiated above cash quota",
         cota,
         1,
         1,
         {1, 1, D("300.01"), D("1"), D("1")},
         nullptr,
         true,
         true,
         "O Valor Negociado Ultrapassa o valor da cota 300,00 !"},
        {"term quota when no cash form",
         cota,
         0,
         1,
         {1, 1, D("305"), D("305"), D("305")},
         nullptr,
         true,
         false,
         ""},
        {"above quota, discounted, no release",
         cota,
         1,
         0,
         {1, 1, D("300"), D("301"), D("295")},
         nullptr,
         true,
         true,
         "É Necessário Fazer a Liberação de Preço para este Lote!"},
        {"above quota, not discounted",
         cota,
         1,
         0,
         {1, 1, D("300"), D("301"), D("301")},
         nullptr,
         true,
         false,
         ""},
        {"release covers",
         cota,
         1,
         0,
         {1, 1, D("300"), D("305"), D("295")},
         "305",
         true,
         false,
         ""},
        {"above the release",
         cota,
         1,
         0,
         {1, 1, D("300"), D("305.01"), D("295")},
         "305",
         true,
         true,
         "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 305,00"},
        {"above the term release",
         cota,
         0,
         1,
         {1, 1, D("300"), D("312"), D("295")},
         "311",
         true,
         true,
         "Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é 311,00"},
        {"price release only, no quota",
         {1, 0, 0, ""},
         1,
         0,
         {9, 1, D("0"), D("10"), D("9")},
         nullptr,
         true,
         true,
         "É Necessário Fazer a Liberação de Preço para este Lote!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        // The release lookup notes the payment form it was asked for. It stays empty when the rule
        // decides before it needs a release, and the last check is then skipped.
        QString formaPedida;
        auto lib = [&](const LinhaPrecoLote&, const QString& forma) -> std::optional<Decimal> {
            formaPedida = forma;
            return O(c.liberado);
        };
        auto r = ValidaCotaLiberacaoPrecoLote(c.p, c.avista, c.aprazo, {c.linha}, quota, lib);
        EXPECT_EQ(r.executou, c.executou);
        EXPECT_EQ(r.recusado, c.recusado);
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.msg));
        // Once the rule has run, the items become A on a refusal and L otherwise. When it has not
        // run, the situation is left unchecked.
        if (c.executou) {
            EXPECT_EQ(r.situacaoItens, c.recusado ? "A" : "L");
        }
        // The cash form wins whenever the order has one; the term release is asked for only when
        // it has none.
        if (c.executou && !formaPedida.isEmpty()) {
            EXPECT_EQ(formaPedida, c.avista == 1 ? "VI" : "PR");
        }
    }
}

TEST(ValidaCotaLiberacaoPrecoLote, StopsAtTheFirstFailingLine) {
    // These parameters ask for the price release alone, so the quota lookup may answer with
    // nothing and refuse no line by that.
    ParametrosLiberacaoLote p{1, 0, 0, ""};
    std::vector<LinhaPrecoLote> linhas{{1, 10, D("0"), D("10"), D("10")},
                                       {1, 11, D("0"), D("10"), D("9")},
                                       {1, 12, D("0"), D("10"), D("9")}};
    std::vector<qint64> lidas;
    auto r = ValidaCotaLiberacaoPrecoLote(
        p, 1, 0, linhas, [](int) { return std::nullopt; },
        [&](const LinhaPrecoLote& l, const QString&) -> std::optional<Decimal> {
            lidas.push_back(l.idLoteAbatePreco);
            return std::nullopt;
        });
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(lidas, (std::vector<qint64>{10, 11}));
}
