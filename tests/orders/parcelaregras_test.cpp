/*
 * Checks the installment rules of an order with tables of cases, from the typed percentage to the
 * cash available on the due date. A typed text is parsed, checked against the percentages already
 * stored, and the whole set must then reach exactly 100. Amounts in cents and due dates are
 * derived from there. The numbers are exact decimals throughout, so the limits can be tested to
 * the last digit.
 */
#include "orders/items/ParcelaRegras.h"

#include <gtest/gtest.h>

using namespace korva::orders;
using korva::db::Decimal;

namespace {
// The parsed result is used without a check, so pass only well formed literals, with a decimal
// point.
Decimal D(const char* s) {
    return *Decimal::parse(s);
}
std::vector<Decimal> Ds(std::initializer_list<const char*> l) {
    std::vector<Decimal> v;
    for (auto s : l) v.push_back(D(s));
    return v;
}
const char* kNecessario = "Atenção, Percentual é um campo necessário";
const char* kUltrapassa = "Soma do Percentual não deve ultrapassar 100%";
}  // namespace

TEST(ValidaPercentualParcela, RowAndStoredSum) {
    struct Case {
        const char* percentual;  // nullptr: empty
        // The stored sum, which includes the row's own old value when gravado is given. That value
        // is taken out first: 60 over 60 with 20 stored makes 60 - 20 + 60 = 100 and passes, while
        // 50 over 80 with 20 stored makes 110 and is refused.
        const char* soma;
        const char* gravado;  // nullptr: new row
        const char* msg;
    } cases[] = {
        {nullptr, "0", nullptr, kNecessario},
        {"0", "0", nullptr, kNecessario},
        {"-1", "0", nullptr, kNecessario},
        {"100.5", "0", nullptr, kUltrapassa},
        {"100", "0", nullptr, ""},
        {"30", "80", nullptr, kUltrapassa},  // 40, 40, 30
        {"20", "80", nullptr, ""},           // 40, 40, 20
        {"33.34", "66.66", nullptr, ""},     // 33.33, 33.33, 33.34
        {"33.35", "66.66", nullptr, kUltrapassa},
        // editing: the row's stored value leaves the sum first
        {"40", "100", "40", ""},
        {"40.0001", "100", "40", kUltrapassa},
        {"60", "60", "20", ""},
        // a value typed twice is checked against what is stored, not what was last typed
        {"50", "80", "20", kUltrapassa},
    };
    for (const auto& c : cases) {
        // A null pointer leaves the optional empty, which keeps "nothing typed" and "new row"
        // apart from a zero.
        std::optional<Decimal> p, g;
        if (c.percentual) p = D(c.percentual);
        if (c.gravado) g = D(c.gravado);
        EXPECT_EQ(ValidaPercentualParcela(p, D(c.soma), g), QString::fromUtf8(c.msg))
            << (c.percentual ? c.percentual : "(empty)") << " over " << c.soma;
    }
}

// The comma is the decimal mark and the point separates thousands, so 1.000,5 is 1000.5. Four
// decimals are the limit: 12,3456 passes and 12,34567 is refused. Blank text is neither a value
// nor an error; the row check is what demands one.
TEST(LePercentualDigitado, MalformedInput) {
    struct Case {
        const char* texto;
        const char* valor;  // nullptr: refused or empty
        bool erro;
    } cases[] = {
        {"", nullptr, false},         {"   ", nullptr, false},       {"33,33", "33.33", false},
        {"100", "100", false},        {"12,3456", "12.3456", false}, {"12,34567", nullptr, true},
        {"abc", nullptr, true},       {"1e2", nullptr, true},        {"-5", nullptr, true},
        {"1.000,5", "1000.5", false},
    };
    for (const auto& c : cases) {
        auto r = LePercentualDigitado(QString::fromUtf8(c.texto));
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(!r.erro.isEmpty(), c.erro) << r.erro.toStdString();
        if (c.valor)
            EXPECT_EQ(r.valor, D(c.valor));
        else
            EXPECT_FALSE(r.valor.has_value());
    }
    // above 100 parses; the row check refuses it
    auto r = LePercentualDigitado("100,01");
    EXPECT_EQ(ValidaPercentualParcela(r.valor, D("0"), std::nullopt),
              QString::fromUtf8(kUltrapassa));
}

// There is no tolerance on either side: 60 + 40.0001 is already over. An empty list gets its own
// message and not the one for a sum below 100.
TEST(ValidaSomaPercentuais, ExactlyHundredOnExactDecimals) {
    EXPECT_EQ(ValidaSomaPercentuais(Ds({"33.33", "33.33", "33.34"})), "");
    EXPECT_EQ(
        ValidaSomaPercentuais(Ds({"99.5"})),
        QString::fromUtf8("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
    EXPECT_EQ(
        ValidaSomaPercentuais(Ds({"60", "40.0001"})),
        QString::fromUtf8("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
    EXPECT_EQ(ValidaSomaPercentuais({}),
              QString::fromUtf8("É necessário cadastrar as Formas de Pagamento! "));
    // ten tenths of a third do not reach 100 by luck of binary rounding
    std::vector<Decimal> dez(10, D("10"));
    EXPECT_EQ(ValidaSomaPercentuais(dez), "");
}

// Every installment but the last is rounded to cents, and the last takes what remains. For
// 194330.62 at 30, 30 and 40, the first two are 58299.186, rounded to 58299.19, and the last is
// 194330.62 - 116598.38 = 77732.24. Half of 0.01 is expected as 0.00, which leaves the cent to the
// last.
TEST(GeraValoresParcelas, CentsWithRemainderOnLast) {
    struct Case {
        const char* total;
        std::vector<Decimal> percentuais;
        std::vector<Decimal> valores;
    } cases[] = {
        {"1000.00", Ds({"33.33", "33.33", "33.34"}), Ds({"333.30", "333.30", "333.40"})},
        {"100.00", Ds({"33.3333", "33.3333", "33.3334"}), Ds({"33.33", "33.33", "33.34"})},
        {"0.01", Ds({"50", "50"}), Ds({"0.00", "0.01"})},
        {"194330.62", Ds({"30", "30", "40"}), Ds({"58299.19", "58299.19", "77732.24"})},
        {"1000.00", Ds({"40", "40"}), Ds({"400.00", "400.00"})},  // sum 80: 80 % of the total
        {"1000.00", Ds({"100"}), Ds({"1000.00"})},
        {"1000.00", {}, {}},
    };
    for (const auto& c : cases) {
        auto v = GeraValoresParcelas(D(c.total), c.percentuais);
        EXPECT_EQ(v, c.valores) << c.total;
        // The amounts must also carry two decimals, whatever the scale of the percentages.
        for (const auto& x : v) EXPECT_EQ(x.scale(), 2);
    }
    // ten installments of 10 % of an odd total add up to it exactly
    std::vector<Decimal> dez(10, D("10"));
    auto v = GeraValoresParcelas(D("12345.67"), dez);
    Decimal soma;
    for (const auto& x : v) soma += x;
    EXPECT_EQ(soma, D("12345.67"));
    // Each share is 1234.567, rounded up to 1234.57; nine of them make 11111.13, so the last falls
    // to 1234.54.
    EXPECT_EQ(v.front(), D("1234.57"));
    EXPECT_EQ(v.back(), D("1234.54"));
}

TEST(VencimentoParcela, KeepsDateOnSameDaysAndMovesToBusinessDay) {
    const QDate abate(2026, 12, 18);  // a Friday
    // Skips Saturday and Sunday only (days 6 and 7 in Qt), so the expected dates depend on no
    // holiday table.
    auto proximoUtil = [](const QDate& d) {
        QDate r = d;
        while (r.dayOfWeek() > 5) r = r.addDays(1);
        return r;
    };
    const QDate digitada(2027, 1, 20);
    // The typed date stays because the days are the same, 30 and 30. With 15 changed to 30 it is
    // calculated again from the slaughter date, and with the flag false the Sunday is kept.
    EXPECT_EQ(VencimentoParcela(digitada, 30, 30, abate, true, proximoUtil), digitada);
    EXPECT_EQ(VencimentoParcela(digitada, 15, 30, abate, false, proximoUtil), QDate(2027, 1, 17));
    // 30 days after Friday 18/12 is Sunday 17/01: Monday 18/01 with the daily limit
    EXPECT_EQ(VencimentoParcela(std::nullopt, 0, 30, abate, true, proximoUtil), QDate(2027, 1, 18));
    // An invalid date counts as no date, even though the days did not change.
    EXPECT_EQ(VencimentoParcela(QDate(), 30, 30, abate, false, proximoUtil), QDate(2027, 1, 17));
}

// A value equal to the available cash is still OK; one cent more exceeds it.
TEST(StatusCaixa, CashCoversValue) {
    EXPECT_EQ(StatusCaixa(D("2000"), D("1000")), "Excedido");
    EXPECT_EQ(StatusCaixa(D("1000.00"), D("1000")), "OK");
    EXPECT_EQ(StatusCaixa(D("1000.01"), D("1000")), "Excedido");
    // The message shows the date as day/month/year and the amounts with a thousands point, two
    // decimals and a comma, though they were given as plain 2000 and 1000.
    EXPECT_EQ(MsgParcelaExcedeCaixa(QDate(2027, 1, 18), 2, D("2000"), D("1000")),
              QString::fromUtf8("Não foi possível fechar a Ordem de Compra, porque o \"Valor da "
                                "Parcela\" com vencimento 18/01/2027 excedeu o \"Caixa "
                                "Disponível\" para esta data na empresa 2!\rValor Parcela: "
                                "2.000,00, Caixa Disponível: 1.000,00"));
}
