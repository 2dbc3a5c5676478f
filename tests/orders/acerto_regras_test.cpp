// The rules of a settlement installment that need no window: due date by payment form, the
// commitment it takes, the value of a percentage.
#include "orders/settlement/AcertoDados.h"

#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders::acerto;
using db::Decimal;

namespace {

// The optional goes on as parsed, so a call fits the optional amount and percentage of the cases
// directly. The net value is dereferenced without a check in the loop, so its text must be a
// number that parses.
std::optional<Decimal> D(const char* s) {
    return Decimal::parse(s);
}

}  // namespace

TEST(AcertoRegras, DueDateByPaymentForm) {
    // 16 December plus 30 days: 15 days reach the 31st and 15 more give 15 January, so the first
    // case also crosses the year.
    const QDate hoje(2026, 12, 16);
    struct Caso {
        const char* nome;
        int forma;
        std::optional<int> dias;
        std::optional<QDate> data;
        bool travado;
    };
    // Days of 0 and no days are different inputs: cash with 0 is due today and locked, while 99
    // with 0 and the form 77 give no date and leave the field open.
    const Caso casos[] = {
        {"30 days", 4, 30, QDate(2027, 1, 15), true},
        {"cash", 1, 0, hoje, true},
        {"99 keeps what was typed", 99, 0, std::nullopt, false},
        {"a form that does not exist", 77, std::nullopt, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        const Vencimento v = VencimentoParcela(c.forma, c.dias, hoje);
        EXPECT_EQ(v.data, c.data) << c.nome;
        EXPECT_EQ(v.travado, c.travado) << c.nome;
    }
}

TEST(AcertoRegras, CommitmentByTermAndTransfer) {
    // Three different numbers, so a result tells which commitment was taken. Without a transfer 10
    // days still count as cash and 11 as term; with a transfer the days do not matter.
    const std::optional<qint64> transferencia = 103, vista = 101, prazo = 102;
    EXPECT_EQ(EmpenhoParcela(false, 10, transferencia, vista, prazo), vista);
    EXPECT_EQ(EmpenhoParcela(false, 11, transferencia, vista, prazo), prazo);
    EXPECT_EQ(EmpenhoParcela(false, 0, transferencia, vista, prazo), vista);
    EXPECT_EQ(EmpenhoParcela(true, 30, transferencia, vista, prazo), transferencia);
    EXPECT_EQ(EmpenhoParcela(true, 0, std::nullopt, vista, prazo), std::nullopt)
        << "a company without a transfer commitment gives none";
}

TEST(AcertoRegras, ValueOfAPercentageOfTheNetValue) {
    struct Caso {
        const char* nome;
        std::optional<Decimal> valor, percentagem;
        const char* liquido;
        std::optional<Decimal> esperado;
    };
    // The ties are exact: 12.5 % of 1.00 is 0.125 and goes to 0.12, 37.5 % is 0.375 and goes to
    // 0.38. The last case is 13746.6729 before rounding, where an exact third would give 13746.69.
    const Caso casos[] = {
        {"25 % of 1000.00", std::nullopt, D("25"), "1000.00", D("250.00")},
        {"a value of 0 is replaced", D("0"), D("25"), "1000.00", D("250.00")},
        {"a typed value stays", D("300"), D("25"), "1000.00", D("300")},
        {"a tie goes to the even cent", std::nullopt, D("12.5"), "1.00", D("0.12")},
        {"and up from an odd one", std::nullopt, D("37.5"), "1.00", D("0.38")},
        {"no percentage, no value", std::nullopt, std::nullopt, "1000.00", std::nullopt},
        {"33.3333 % in cents", std::nullopt, D("33.3333"), "41240.06", D("13746.67")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ValorDaPercentagem(c.valor, c.percentagem, *D(c.liquido)), c.esperado) << c.nome;
}
