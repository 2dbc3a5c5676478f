// A typed number is read in the module's format whatever the language of the windows: "." groups
// thousands, "," is the decimal mark, and a grouping that cannot be ours is refused with its
// reason in the user's language.
#include "kit_test_util.h"

#include "platform/db/Decimal.h"
#include "platform/ui/Language.h"

using korva::db::Decimal;
using namespace korva::ui;
using namespace korva::ui::test;

namespace {

class NumeroDigitado : public UiTest {
  protected:
    void TearDown() override {
        LangDispatcher::Main().SetActiveLanguage(langPortuguese);
        UiTest::TearDown();
    }
};

TEST_F(NumeroDigitado, IsReadTheSameInEveryLanguage) {
    struct Caso {
        const char* texto;
        const char* valor;  // nullptr: refused
    } casos[] = {
        {"1.500", "1500"},
        {"1.500,25", "1500.25"},
        {"1,5", "1.5"},
        {"48.000", "48000"},
        {"1.234.567,89", "1234567.89"},
        {"1234,5", "1234.5"},
        {" -1.234,50 ", "-1234.50"},
        {"+7", "7"},
        {",5", "0.5"},
        {"0", "0"},
        {"1.5.00", nullptr},
        {"1,234.56", nullptr},
        {"12.34", nullptr},
        {"12.5", nullptr},
        {"1.2345", nullptr},
        {"1234.567", nullptr},
        {".500", nullptr},
        {"1.", nullptr},
        {"1..500", nullptr},
        {"1,5,0", nullptr},
        {"1.500,2.5", nullptr},
        {"1 500", nullptr},
        {"abc", nullptr},
        {"1e3", nullptr},
        {"-", nullptr},
        {",", nullptr},
        {"", nullptr},
        {"99999999999999999999999", nullptr},
    };
    for (int lingua : {langPortuguese, langSpanish, langEnglish}) {
        LangDispatcher::Main().SetActiveLanguage(lingua);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + " / " + std::to_string(lingua));
            QString erro;
            const auto v = Decimal::parseLocal(QString::fromUtf8(c.texto), &erro);
            if (c.valor) {
                ASSERT_TRUE(v) << erro.toStdString();
                EXPECT_EQ(v->toString(), c.valor);
                EXPECT_TRUE(erro.isEmpty());
            } else {
                EXPECT_FALSE(v);
                EXPECT_FALSE(erro.isEmpty());
            }
        }
    }
}

TEST_F(NumeroDigitado, TheReasonIsInTheUsersLanguage) {
    struct Caso {
        int lingua;
        const char *texto, *motivo;
    } casos[] = {
        {langPortuguese, "1,234.56",
         "\"1,234.56\" não é um número válido: o ponto separa os milhares em grupos de três "
         "algarismos e a vírgula separa os decimais (1.500,25)."},
        {langEnglish, "12.34",
         "\"12.34\" is not a valid number: the dot separates the thousands in groups of three "
         "digits and the comma separates the decimals (1.500,25)."},
        {langSpanish, "1.5.00",
         "\"1.5.00\" no es un número válido: el punto separa los miles en grupos de tres dígitos "
         "y la coma separa los decimales (1.500,25)."},
        {langPortuguese, "12a", "\"12a\" não é um número."},
        {langEnglish, "12a", "\"12a\" is not a number."},
        {langSpanish, "12a", "\"12a\" no es un número."},
    };
    for (const Caso& c : casos) {
        LangDispatcher::Main().SetActiveLanguage(c.lingua);
        QString erro;
        EXPECT_FALSE(Decimal::parseLocal(QString::fromUtf8(c.texto), &erro));
        EXPECT_EQ(erro, QString::fromUtf8(c.motivo));
    }
}

}  // namespace
