// The collection standard's numbers: due-date factor, check digits, text fitting, masks,
// the typed line and the Interleaved 2 of 5 pattern. Expected values are worked out by hand
// in the comments.
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"

#include "qt_gtest.h"

#include <gtest/gtest.h>

using namespace korva::slips;

TEST(FatorVencimento, DaysFromTheBaseAndTheRollover) {
    struct Caso {
        QDate data;
        const char* fator;
    } casos[] = {
        {QDate(2000, 7, 3), "1000"},    // 1000 days after 07/10/1997
        {QDate(2000, 7, 2), "999"},     // still the first count
        {QDate(1997, 10, 8), "1"},      // the day after the base
        {QDate(2025, 2, 21), "9999"},   // the last factor of the first cycle
        {QDate(2025, 2, 22), "1000"},   // 10000 days: back to 1000
        {QDate(2026, 1, 5), "1317"},    // 1000 + 317 days after 22/02/2025
        {QDate(2049, 10, 13), "9999"},  // 22/02/2025 + 8999 days
        {QDate(2049, 10, 14), "1000"},  // the second rollover, 9000 days later
    };
    for (const Caso& c : casos) EXPECT_EQ(FatorVencimento(c.data), c.fator) << c.data.toString();
}

TEST(FatorVencimento, RefusesWhatNoFactorCodes) {
    EXPECT_THROW(FatorVencimento(QDate(1997, 10, 6)), ErroBoleto);
    // The base itself would be 0000, which a reader takes for "no due date".
    EXPECT_THROW(FatorVencimento(QDate(1997, 10, 7)), ErroBoleto);
    EXPECT_THROW(FatorVencimento(QDate()), ErroBoleto);
}

TEST(DigitosVerificadores, TableOfCases) {
    // Modulus 10 of 341910912: products from the right 2*2=4 1*1 9*2=18 1*1 0 9*1... sum of
    // digits 37, 10 - 7 = 3.
    EXPECT_EQ(DigitoModulo10("341910912"), "3");
    EXPECT_EQ(DigitoModulo10("0000000000"), "0");  // sum 0
    EXPECT_EQ(DigitoModulo10(""), "0");
    // 001 with weights 2, 3, 4 from the right: 1*2 = 2, 11 - 2 = 9.
    EXPECT_EQ(DigitoModulo11("001", 9, false), "9");
    EXPECT_EQ(DigitoModulo11("001", 9, true), "2");
    // 237: 7*2 + 3*3 + 2*4 = 31, remainder 9, digit 2. 104: 4*2 + 0 + 1*4 = 12, remainder 1,
    // 11 - 1 = 10 gives 0.
    EXPECT_EQ(DigitoModulo11Base9("237"), "2");
    EXPECT_EQ(DigitoModulo11Base9("104"), "0");
    // Weights 2..7 over 0900000012345: 5*2 4*3 3*4 2*5 1*6 0*7 0*2... 9*5 = 113, remainder 3.
    EXPECT_EQ(DigitoModulo11("0900000012345", 7, true), "3");
    // The adjusted rule: remainder 0 gives 1 ("11": 1*2 + 1*3 = 5, no; "0": sum 0), remainder 1
    // gives 0 ("5": 5*2 = 10, remainder 10 -> 11 - 10 = 1; "6": 12 -> remainder 1 -> 0).
    EXPECT_EQ(DigitoModulo11Ajustado("0"), "1");
    EXPECT_EQ(DigitoModulo11Ajustado("6"), "0");
    EXPECT_EQ(DigitoModulo11Ajustado("5"), "1");
    // Weights 0 1 9 7 3 1 9 7 3 from the left over 123456789: 0 + 2 + 27 + 28 + 15 + 6 + 63
    // + 56 + 27 = 224, modulo 10 = 4.
    EXPECT_EQ(DigitoPesos1973("123456789"), "4");
    EXPECT_THROW(DigitoPesos1973(QString(22, u'1')), ErroBoleto);
    // A non-digit is the conversion error, for every check-digit function.
    EXPECT_THROW(DigitoModulo10("12a"), ErroBoleto);
    EXPECT_THROW(DigitoModulo11("1 2"), ErroBoleto);
}

TEST(AjustarCampo, FitsForBankFiles) {
    EXPECT_EQ(AjustarCampo(QStringLiteral("São Paulo"), 5, true, u'0'), "SAO P");
    // A name written decomposed (letter, then its combining accent) fills as its letters.
    EXPECT_EQ(
        AjustarCampo(QStringLiteral("José da Conceição").normalized(QString::NormalizationForm_D),
                     20, true),
        "JOSE DA CONCEICAO   ");
    EXPECT_EQ(AjustarCampo("12", 4, false, u'0'), "0012");
    EXPECT_EQ(AjustarCampo("12", 4, false, u'*'), "  12");  // a sign is no filler
    EXPECT_EQ(AjustarCampo("1", 3, false, u'0'), "001");
    EXPECT_EQ(AjustarCampo("12345", 3, false, u'0'), "345");  // the last three kept
    EXPECT_EQ(AjustarCampo(QStringLiteral("  ação  "), 6, true, u' '), "ACAO  ");
    EXPECT_EQ(AjustarCampo(QStringLiteral("Åx€"), 3, true), " X ");  // Å and € are blanked
    EXPECT_EQ(AjustarCampo("a-b/c", 5, true, u'x'), "A-B/C");
}

TEST(RemoverZerosEsquerda, Cases) {
    EXPECT_EQ(RemoverZerosEsquerda("0000"), "");
    EXPECT_EQ(RemoverZerosEsquerda("abc"), "");
    EXPECT_EQ(RemoverZerosEsquerda("00120"), "120");
    EXPECT_EQ(RemoverZerosEsquerda("0-5"), "-5");
}

TEST(AplicarMascara, EditMaskRules) {
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "12345678909"), "123.456.789-09");
    EXPECT_EQ(AplicarMascara("!00\\.000\\.000\\/0000\\-00;0; ", "11222333000181"),
              "11.222.333/0001-81");
    EXPECT_EQ(AplicarMascara("00000-000;0; ", "01310100"), "01310-100");
    // "!" fills the empty positions on the left with the blank character.
    EXPECT_EQ(AplicarMascara("!000\\.000\\.000\\-00;0; ", "123"), "   .   .  1-23");
    // Without "!" the value fills from the left; the blank may be another character.
    EXPECT_EQ(AplicarMascara("00000-000;0;_", "123"), "123__-___");
    // A value typed with its literals ("1" in the second field) keeps only its positions.
    EXPECT_EQ(AplicarMascara("00000-000;1; ", "01310-100"), "01310-100");
}

TEST(CodigoBarras, TypedLineShape) {
    // The Itaú example slip: fields 34191.09123 34567.800056 71234.570001, the general digit
    // and factor plus value.
    const TBolCobCodBar cb("34191131700000150001091234567800057123457000");
    EXPECT_EQ(cb.LinhaDigitavel(), "34191.09123 34567.800056 71234.570001 1 13170000015000");
    EXPECT_EQ(cb.LinhaDigitavel().size(), 54);
}

TEST(CodigoBarras, Interleaved2of5Pattern) {
    // 1 = wide narrow narrow narrow wide (bars), 2 = narrow wide narrow narrow wide (spaces):
    // bar/space 1/0 0/1 0/0 0/0 1/1.
    EXPECT_EQ(TBolCobCodBar("12").MontarBarras(),
              "0000"
              "1001000011"
              "100");
    // An odd count gets a leading zero.
    EXPECT_EQ(TBolCobCodBar("123").MontarBarras(), TBolCobCodBar("0123").MontarBarras());
    EXPECT_EQ(TBolCobCodBar("1a").MontarBarras(), "Erro");
    // The picture: 4 narrow start, the pair (4 wide, 6 narrow) and the stop (1 wide, 2 narrow):
    // 4 + 4*3 + 6 + 3 + 2 = 27 pixels, 50 high; the first element black, the second white.
    const QImage img = TBolCobCodBar("12").Imagem();
    EXPECT_EQ(img.width(), 27);
    EXPECT_EQ(img.height(), 50);
    EXPECT_EQ(qGray(img.pixel(0, 10)), 0);
    EXPECT_EQ(qGray(img.pixel(1, 10)), 255);
    EXPECT_EQ(qGray(img.pixel(4, 10)), 0);  // the wide bar of 1: pixels 4 to 6
    EXPECT_EQ(qGray(img.pixel(6, 10)), 0);
    EXPECT_EQ(qGray(img.pixel(7, 10)), 255);
}
