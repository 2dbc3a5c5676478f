// Exact decimals: parsing, rounding, arithmetic, comparison, fields and the money text.
#include "platform/db/Dataset.h"
#include "platform/db/Decimal.h"

#include <gtest/gtest.h>

#include <limits>

using namespace korva::db;

namespace {
// Checks decimal arithmetic that must not lose a cent, comparing results mostly as text so that
// the scale is tested along with the value. A Decimal holds at most twelve places and is bounded
// like a 64-bit integer; what does not fit is refused, by an empty optional when parsing and by
// DecimalError elsewhere. This helper turns test text into a value; bad text fails the test and
// gives zero, so the test can go on.
Decimal d(const char* text) {
    auto v = Decimal::parse(text);
    EXPECT_TRUE(v) << text;
    return v.value_or(Decimal());
}
}  // namespace

TEST(Decimal, ParsesServerTextAndRefusesTheRest) {
    // The largest 64-bit integer parses and one more is refused. Thirteen places with a digit that
    // counts are refused, but fifteen zeros are cut to twelve since nothing is lost. Spaces,
    // exponents and the decimal comma are not server text.
    struct Case {
        const char* text;
        const char* expected;  // nullptr: refused
    } cases[] = {
        {"1234.50", "1234.50"},
        {"-0.125", "-0.125"},
        {"+7", "7"},
        {".5", "0.5"},
        {"12.", "12"},
        {"0", "0"},
        {"9223372036854775807", "9223372036854775807"},
        {"9223372036854775808", nullptr},
        {"nan", nullptr},
        {"inf", nullptr},
        {"-", nullptr},
        {"", nullptr},
        {"1e5", nullptr},
        {" 1", nullptr},
        {"1.2.3", nullptr},
        {"1,5", nullptr},
        {"0.0000000000001", nullptr},
        {"1.000000000000000", "1.000000000000"},
    };
    for (auto& c : cases) {
        auto v = Decimal::parse(c.text);
        if (!c.expected) {
            EXPECT_FALSE(v) << c.text;
        } else {
            ASSERT_TRUE(v) << c.text;
            EXPECT_EQ(v->toString(), c.expected) << c.text;
        }
    }
    // The local reader trims spaces and takes the point as a thousands mark: "1.500" is 1500,
    // while "12.5" is refused because a group needs three digits.
    EXPECT_EQ(Decimal::parseLocal(" 1.234,50 ")->toString(), "1234.50");
    EXPECT_EQ(Decimal::parseLocal("1.500")->toString(), "1500");
    EXPECT_FALSE(Decimal::parseLocal("12.5"));
    EXPECT_FALSE(Decimal::parseLocal("abc"));
}

TEST(Decimal, RoundsAtAScaleByTheRule) {
    // HalfEven sends a tie to the even digit, so 0.125 gives 0.12 and 0.375 gives 0.38, but 0.1251
    // is past the tie and gives 0.13. HalfUp sends ties away from zero on both sides, Down cuts,
    // and a larger scale just adds zeros.
    struct Case {
        const char* value;
        int scale;
        Rounding rule;
        const char* expected;
    } cases[] = {
        {"0.125", 2, Rounding::HalfEven, "0.12"},   {"0.375", 2, Rounding::HalfEven, "0.38"},
        {"2.675", 2, Rounding::HalfEven, "2.68"},   {"2.665", 2, Rounding::HalfEven, "2.66"},
        {"-0.125", 2, Rounding::HalfEven, "-0.12"}, {"0.1251", 2, Rounding::HalfEven, "0.13"},
        {"0.125", 2, Rounding::HalfUp, "0.13"},     {"-0.125", 2, Rounding::HalfUp, "-0.13"},
        {"0.129", 2, Rounding::Down, "0.12"},       {"-0.129", 2, Rounding::Down, "-0.12"},
        {"12.5", 0, Rounding::HalfEven, "12"},      {"13.5", 0, Rounding::HalfEven, "14"},
        {"1.5", 3, Rounding::HalfEven, "1.500"},
    };
    for (auto& c : cases)
        EXPECT_EQ(d(c.value).rescaled(c.scale, c.rule).toString(), c.expected) << c.value;
    // redonda rounds to two places with ties to even, unlike comoColuna below: the same 0.125
    // would become 0.13 there.
    EXPECT_EQ(d("0.125").redonda().toString(), "0.12");
    // A numeric column's rounding: ties away from zero, as the server stores the value.
    EXPECT_EQ(d("512.345").comoColuna().toString(), "512.35");
    EXPECT_EQ(d("-0.125").comoColuna().toString(), "-0.13");
    EXPECT_EQ(d("0.1249").comoColuna().toString(), "0.12");
    EXPECT_EQ(d("1.2500").normalized().toString(), "1.25");
}

TEST(Decimal, ComputesExactly) {
    EXPECT_EQ(d("33.33") + d("33.33") + d("33.34"), Decimal(100));
    EXPECT_EQ((d("0.1") + d("0.2")).toString(), "0.3");
    // A product's scale is the sum of both scales: two places times none gives "157.50", with its
    // zero kept.
    EXPECT_EQ((d("10.50") * d("15")).toString(), "157.50");
    EXPECT_EQ((d("1.005") * d("3")).toString(), "3.015");
    EXPECT_EQ((d("100") - d("0.01")).toString(), "99.99");
    // Division needs a scale because 1/3 never ends. Ties go to even here too: 1 / -8 is -0.125,
    // which gives -0.12.
    EXPECT_EQ(d("1").divided(d("3"), 2).toString(), "0.33");
    EXPECT_EQ(d("2").divided(d("3"), 2).toString(), "0.67");
    EXPECT_EQ(d("-2").divided(d("3"), 4).toString(), "-0.6667");
    EXPECT_EQ(d("4500").divided(d("15"), 2).toString(), "300.00");
    EXPECT_EQ(d("1").divided(d("-8"), 2).toString(), "-0.12");
    // Products beyond the widest scale round there.
    EXPECT_EQ((d("0.0000001") * d("0.0000015")).scale(), Decimal::kMaxScale);
}

TEST(Decimal, ComparesValuesWhateverTheScale) {
    EXPECT_EQ(d("1.5"), d("1.50"));
    EXPECT_LT(d("9.00"), d("9.001"));
    EXPECT_GT(d("-0.01"), d("-0.1"));
    EXPECT_TRUE(d("0.00").isZero());
}

TEST(Decimal, RefusesWhatWouldWrapAround) {
    // With the digits already at the limit, adding, doubling or widening to two places, which
    // multiplies by 100, must throw and not wrap.
    Decimal big = Decimal::fromInt(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(big + Decimal(1), DecimalError);
    EXPECT_THROW(big * Decimal(2), DecimalError);
    EXPECT_THROW(big.rescaled(2), DecimalError);
    // The smallest 64-bit integer has no positive counterpart, so its negation cannot be held.
    EXPECT_THROW(-Decimal::fromInt(std::numeric_limits<std::int64_t>::min()), DecimalError);
    EXPECT_THROW(d("1").divided(Decimal(), 2), DecimalError);
    EXPECT_THROW(Decimal::fromDouble(std::nan(""), 2), DecimalError);
    EXPECT_THROW(d("1").rescaled(13), DecimalError);
}

TEST(Decimal, TakesDoublesByTheirShortestText) {
    EXPECT_EQ(Decimal::fromDouble(0.1, 2).toString(), "0.10");
    // The shortest text that gives back this double is "2.675", a tie that goes to the even 8.
    // Rounding the binary value itself would give 2.67.
    EXPECT_EQ(Decimal::fromDouble(2.675, 2).toString(), "2.68");  // the double is 2.67499999…
    EXPECT_EQ(Decimal::fromDouble(-1234.5, 1).toString(), "-1234.5");
    EXPECT_EQ(Decimal::fromDouble(1e-20, 2).toString(), "0.00");
}

TEST(Decimal, FormatsMoneyWithTheModulesSeparators) {
    // Money is rounded to two places with ties to even before it is formatted. The carry in
    // 999.995 adds a thousands mark, and -0.001 rounds to zero and loses its sign.
    struct Case {
        const char* value;
        const char* expected;
    } cases[] = {
        {"1234567.5", "1.234.567,50"},
        {"0", "0,00"},
        {"-1234.5", "-1.234,50"},
        {"0.125", "0,12"},
        {"-0.001", "0,00"},
        {"999.995", "1.000,00"},
        {"100", "100,00"},
        {"-9223372036854775.80", "-9.223.372.036.854.775,80"},
    };
    for (auto& c : cases) EXPECT_EQ(formatMoney(d(c.value)), c.expected) << c.value;
    // The last argument turns off the thousands marks.
    EXPECT_EQ(formatFixed(d("1234.5678"), 3, false), "1234,568");
    EXPECT_EQ(d("-1234.50").toLocalString(), "-1234,50");
}

TEST(Decimal, ReadsAndWritesFieldsExactly) {
    MemTable t;
    t.AddField("VALOR", FieldType::Numeric);
    t.AddField("QTD", FieldType::Integer);
    t.AddField("OBS", FieldType::Text);
    t.CreateDataSet();
    t.Append();
    // A null field gives no value, so the caller must decide what null means; fromFieldOr0 is for
    // those who want zero.
    EXPECT_FALSE(Decimal::fromField(t.FieldByName("VALOR")));
    EXPECT_EQ(Decimal::fromFieldOr0(t.FieldByName("VALOR")), Decimal());
    setField(t.FieldByName("VALOR"), d("1234567890.12"));
    // An integer field takes 42.00 because its decimals are zero; 42.5 is refused and not rounded.
    setField(t.FieldByName("QTD"), d("42.00"));
    EXPECT_THROW(setField(t.FieldByName("QTD"), d("42.5")), DecimalError);
    t.FieldByName("OBS").SetAsString("texto");
    t.Post();
    EXPECT_EQ(Decimal::fromField(t.FieldByName("VALOR"))->toString(), "1234567890.12");
    EXPECT_EQ(Decimal::fromField(t.FieldByName("QTD"))->toString(), "42");
    // A text field is refused outright, even before asking whether its text is a number.
    EXPECT_THROW(Decimal::fromField(t.FieldByName("OBS")), DecimalError);
}
