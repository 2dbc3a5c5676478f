/*
 * Checks the conversions between values and text: numbers with a decimal comma and dots between
 * thousands, day-first dates, and the year-first timestamps read by fromServerDateTime. The tests
 * call the functions directly and share no state, so they need no connection and can run in any
 * order. Parsers are checked for what they refuse as well, which they report as an empty optional.
 */
#include "platform/db/Format.h"

#include <gtest/gtest.h>

using namespace korva::db;

TEST(Format, FloatMasks) {
    // Halves round away from zero on the decimal value: 1.005 is stored slightly below itself, yet
    // gives 1,01. A value that rounds to zero loses its minus sign, and digits beyond the mask's
    // places are still printed. Semicolons separate the positive, negative and zero sections; a
    // negative section supplies its own sign, here the parentheses.
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    } cases[] = {
        {"##,###,##0.00", 1234567.891, "1.234.567,89"},
        {"##,###,##0.00", 0, "0,00"},
        {"##,###,##0.00", -1234.5, "-1.234,50"},
        {"##,###,##0.00", 1.005, "1,01"},
        {"##,###,##0.00", 0.125, "0,13"},
        {"##,###,##0.00", -0.001, "0,00"},
        {"##,###,##0.0000", 12.34567, "12,3457"},
        {"Total:,0", 1234, "Total:1.234"},
        {",0", 999.6, "1.000"},
        {"0", 2.5, "3"},
        {"#.##", 0.5, ",5"},
        {"000", 7, "007"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0.00;;zero", 0, "zero"},
        {"\"R$ \"#,##0.00", 10, "R$ 10,00"},
        {"##,###,##0.00", 99999999.995, "100.000.000,00"},
    };
    for (auto& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

TEST(Format, FloatTextRoundTrips) {
    EXPECT_EQ(floatToStr(1234.5), "1234,5");
    EXPECT_EQ(floatToStr(10), "10");
    EXPECT_EQ(floatToStr(-0.25), "-0,25");
    // The sum is stored as 0.30000000000000004; the text must not show that tail.
    EXPECT_EQ(floatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(*strToFloat("1.234,50"), 1234.5);
    EXPECT_EQ(*strToFloat("1234,5"), 1234.5);
    EXPECT_EQ(*strToFloat("-3"), -3);
    // With no comma present, this dot is the decimal point, whereas in 1.234,50 it groups
    // thousands.
    EXPECT_EQ(*strToFloat("2.5"), 2.5);
    for (const char* bad : {"", "abc", "1,2,3x", "12a", "--1", ","})
        EXPECT_FALSE(strToFloat(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Format, Dates) {
    EXPECT_EQ(dateToStr(QDate(2026, 12, 5)), "05/12/2026");
    for (const QDate d : {QDate(27, 1, 15), QDate(999, 10, 1), QDate(1, 1, 1), QDate(9999, 12, 31),
                          QDate(-44, 3, 15), QDate(2026, 2, 28)})
        EXPECT_EQ(dateToStr(d), d.toString(QStringLiteral("dd/MM/yyyy")));
    // Midnight is written as the date alone.
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2026, 12, 5), QTime(0, 0))), "05/12/2026");
    EXPECT_EQ(dateTimeToStr(QDateTime(QDate(2026, 12, 5), QTime(9, 3, 7))), "05/12/2026 09:03:07");
    EXPECT_EQ(*strToDateTime("31/01/2026"), QDateTime(QDate(2026, 1, 31), QTime(0, 0)));
    EXPECT_EQ(*strToDateTime("1/2/26 10:30"), QDateTime(QDate(2026, 2, 1), QTime(10, 30)));
    // Fewer than four year digits: one or two by the pivot, three are no year a clerk means.
    EXPECT_EQ(strToDateTime("15/01/27")->date(), QDate(2027, 1, 15));
    // The pivot lies between these two: 49 is read as 2049, 50 as 1950.
    EXPECT_EQ(strToDateTime("15/01/49")->date(), QDate(2049, 1, 15));
    EXPECT_EQ(strToDateTime("15/01/50")->date(), QDate(1950, 1, 15));
    EXPECT_EQ(strToDateTime("15/01/0027")->date(), QDate(27, 1, 15)) << "four digits as typed";
    for (const char* bad : {"", "31/02/2026", "2026-01-01", "10/10", "aa/bb/cccc",
                            "01/01/2026 25:00", "15/01/027", "15/01/202"})
        EXPECT_FALSE(strToDateTime(QString::fromUtf8(bad)).has_value()) << bad;
    const char* s = "2026-12-15 10:11:12";
    EXPECT_EQ(*fromServerDateTime(s, 19), QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12)));
    EXPECT_EQ(*fromServerDateTime("2026-12-15", 10), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    // The second argument is the text's length; a date cut short is refused.
    EXPECT_FALSE(fromServerDateTime("2026-1", 6).has_value());
}
