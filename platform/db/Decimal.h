#pragma once
// Exact decimals for money, weights and percentages: a 64-bit integer count of units at a
// scale (12345 at scale 2 is 123.45). Business rules compute with this type, read from a
// field's exact server text, and round only where a rule rounds; doubles are for display.
//
// Sums and differences are exact; products are exact up to kMaxScale decimals; quotients
// take the scale and rounding the caller asks for. Every overflow throws DecimalError, so a
// value never wraps around.
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korva::db {

class Field;

class DecimalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Rounding {
    HalfEven,  // ties to the even digit: 0.125 -> 0.12, 0.375 -> 0.38
    HalfUp,    // ties away from zero: 0.125 -> 0.13
    Down,      // towards zero
};

class Decimal {
  public:
    static constexpr int kMaxScale = 12;

    constexpr Decimal() = default;
    constexpr Decimal(int v) : m_units(v) {}  // NOLINT: integers convert as in arithmetic
    static Decimal fromUnits(std::int64_t units, int scale);
    static Decimal fromInt(std::int64_t v) { return fromUnits(v, 0); }

    // Server or C text: "-1234.50", "+7", ".5", "12." Nothing else: no blanks, no exponent,
    // no "nan"/"inf". nullopt when malformed or beyond 64 bits.
    static std::optional<Decimal> parse(std::string_view text);
    // A number typed in the module's format, whatever the language of the windows: "." groups
    // thousands and "," is the decimal mark ("1.500" is 1500, "1.500,25", "1234,5", "-3").
    // Surrounding blanks are ignored. A text whose grouping is impossible ("1.5.00",
    // "1,234.56", "12.34") is refused, never guessed: nullopt, and `erro` (when given) gets
    // the reason in the user's language. Every typed number goes through here.
    static std::optional<Decimal> parseLocal(const QString& text, QString* erro = nullptr);
    // The value of a field from its exact server text; a null field gives nullopt. Throws
    // DecimalError naming the field when its text is not a decimal.
    static std::optional<Decimal> fromField(const Field& f);
    // As fromField, a null field counting as zero.
    static Decimal fromFieldOr0(const Field& f);
    // The nearest decimal at `scale` to a double a control handed over (its shortest text
    // first, so 0.1 is 0.1 and not 0.1000000000000000055).
    static Decimal fromDouble(double v, int scale, Rounding r = Rounding::HalfEven);

    std::int64_t units() const { return m_units; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }

    // The same value at another scale; digits dropped are rounded by `r`.
    Decimal rescaled(int scale, Rounding r = Rounding::HalfEven) const;
    // Cents (or `places` decimals), ties to even: the module's rounding of money, where a rule
    // names its routine (Redonda, ArredondaValor).
    Decimal redonda(int places = 2) const { return rescaled(places, Rounding::HalfEven); }
    // What a numeric column of `places` decimals stores of the value: the server rounds ties
    // away from zero (100.00 x 5.12345 is stored as 512.35). Where a rule leaves a value
    // unrounded and a column keeps it, the code rounds so and shows what the row will hold.
    Decimal comoColuna(int places = 2) const { return rescaled(places, Rounding::HalfUp); }
    // SQL's ROUND(x, places), ties away from zero (0.125 -> 0.13): where a rule is a
    // statement's ROUND, the code rounds so, and its quotient the same way in one step.
    Decimal roundSql(int places) const { return rescaled(places, Rounding::HalfUp); }
    Decimal dividedRoundSql(const Decimal& b, int places) const {
        return divided(b, places, Rounding::HalfUp);
    }
    // Drops trailing zero decimals (1.2500 -> 1.25).
    Decimal normalized() const;

    Decimal operator-() const;
    Decimal abs() const { return m_units < 0 ? -*this : *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    // Exact while the scales add up to at most kMaxScale; beyond, rounded half-even there.
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    // a / b at `scale` decimals; throws DecimalError on division by zero.
    Decimal divided(const Decimal& b, int scale, Rounding r = Rounding::HalfEven) const;

    // Compares values, whatever the scales (1.5 == 1.50).
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // Server text with the value's own scale: "-1234.50". Bound as a parameter or compared.
    std::string toString() const;
    QString toQString() const { return QString::fromStdString(toString()); }
    // The module's text without thousands separators: "-1234,50" (what an editor starts from).
    QString toLocalString() const;
    double toDouble() const;

  private:
    constexpr Decimal(std::int64_t units, int scale, int) : m_units(units), m_scale(scale) {}
    std::int64_t m_units = 0;
    int m_scale = 0;
};

// Writes a decimal into a field through its typed setter (a numeric field keeps the exact
// text; an integer field refuses decimals that are not whole).
void setField(Field& f, const Decimal& v);

// Fixed decimals with the module's separators: formatFixed(1234567.5, 2) is "1.234.567,50".
// The value is rounded half-even to `decimals` first.
QString formatFixed(const Decimal& v, int decimals, bool thousands = true);
// The money mask "##,###,##0.00" on an exact value.
inline QString formatMoney(const Decimal& v) {
    return formatFixed(v, 2);
}

}  // namespace korva::db
