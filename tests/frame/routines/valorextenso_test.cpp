// The amount in words of the receipts, shared by the advance receipt and the payment receipts.
#include "frame/routines/ValorExtenso.h"
#include "platform/db/Errors.h"

#include <gtest/gtest.h>

using namespace korva;
using korva::frame::ValorPorExtenso;

// Pins the exact wording, parentheses and capitals included, for amounts from zero up to
// 9999999999999.99, then the inputs that must be refused.
TEST(ValorExtenso, Table) {
    struct Caso {
        const char* valor;
        const char* extenso;
    };
    // Each row fixes a grammar rule: 0.01 omits the reais, 1000 is MIL without UM, 1100 takes E
    // before CEM while 2530.17 has none before QUINHENTOS, and 1000000.00 needs DE before REAIS
    // but 1001000 does not.
    const Caso casos[] = {
        {"0", "(ZERO REAIS)"},
        {"0.01", "(UM CENTAVO)"},
        {"1.00", "(UM REAL)"},
        {"2.50", "(DOIS REAIS E CINQUENTA CENTAVOS)"},
        {"100", "(CEM REAIS)"},
        {"101", "(CENTO E UM REAIS)"},
        {"1000", "(MIL REAIS)"},
        {"1100", "(MIL E CEM REAIS)"},
        {"2530.17", "(DOIS MIL QUINHENTOS E TRINTA REAIS E DEZESSETE CENTAVOS)"},
        {"1001000", "(UM MILHÃO E MIL REAIS)"},
        {"1000000.00", "(UM MILHÃO DE REAIS)"},
        {"2000000.05", "(DOIS MILHÕES DE REAIS E CINCO CENTAVOS)"},
        {"1234567.89",
         "(UM MILHÃO DUZENTOS E TRINTA E QUATRO MIL QUINHENTOS E SESSENTA E SETE REAIS E OITENTA "
         "E NOVE CENTAVOS)"},
        {"9999999999999.99",
         "(NOVE TRILHÕES NOVECENTOS E NOVENTA E NOVE BILHÕES NOVECENTOS E NOVENTA E NOVE MILHÕES "
         "NOVECENTOS E NOVENTA E NOVE MIL NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE "
         "CENTAVOS)"},
        {"1000000000000", "(UM TRILHÃO DE REAIS)"},
    };
    // The expected text holds accented letters, so it is decoded as UTF-8; the streamed amount
    // identifies the failing row.
    for (const Caso& c : casos)
        EXPECT_EQ(ValorPorExtenso(*db::Decimal::parse(c.valor)), QString::fromUtf8(c.extenso))
            << c.valor;
    // Refused are a negative, a fraction finer than a centavo, and 10000000000000, one centavo
    // above the largest amount in the table.
    for (const char* ruim : {"-1", "0.001", "10000000000000"})
        EXPECT_THROW(ValorPorExtenso(*db::Decimal::parse(ruim)), db::Error) << ruim;
}
