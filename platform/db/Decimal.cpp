/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale, so 12.34 is 1234 units at
 * scale 2. Text, fields and doubles come in through the parsing functions, which refuse what they
 * can't hold exactly or, for doubles, round in decimal. Sums and comparisons first bring both
 * operands to one scale, and the operators compute in 128 bits and then narrow the result back to
 * 64. Failures in arithmetic throw DecimalError, while the text parsers return an empty optional.
 * Output goes through toString, on which the local, fixed and double conversions build.
 */
#include "platform/db/Decimal.h"

#include "platform/db/Dataset.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>
#include <limits>

namespace korva::db {

namespace {

using i128 = __int128;

// Gives 1 for n = 0, so equal scales need no special case in align. The largest power an i128 can
// hold is 10^38.
i128 pow10(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

void checkScale(int scale) {
    if (scale < 0 || scale > Decimal::kMaxScale)
        throw DecimalError("escala decimal fora do limite: " + std::to_string(scale));
}

// Brings a 128-bit result back to storage size; one that doesn't fit throws instead of wrapping.
std::int64_t narrow(i128 v) {
    if (v > std::numeric_limits<std::int64_t>::max() ||
        v < std::numeric_limits<std::int64_t>::min())
        throw DecimalError(
            QCoreApplication::translate("korva_db", "valor decimal fora do limite").toStdString());
    return static_cast<std::int64_t>(v);
}

// q = n / d rounded by r (d > 0).
i128 divRound(i128 n, i128 d, Rounding r) {
    // Integer division cuts toward zero and the remainder takes the sign of n, so rounding away
    // means adding 1 or -1 by that sign. For 25 / 10, q is 2 and the remainder 5 is a tie:
    // half-even keeps the even 2, HalfUp gives 3. For 35 / 10, half-even moves the odd 3 to 4.
    i128 q = n / d;
    i128 rem = n % d;
    if (rem == 0 || r == Rounding::Down) return q;
    i128 twice = (rem < 0 ? -rem : rem) * 2;
    bool away = twice > d || (twice == d && (r == Rounding::HalfUp || (q % 2) != 0));
    if (away) q += (n < 0) ? -1 : 1;
    return q;
}

// Units of a and b brought to the larger scale.
struct Aligned {
    i128 a, b;
    int scale;
};
// For 1.5 and 0.25 the common scale is 2 and the units become 150 and 25.
Aligned align(const Decimal& a, const Decimal& b) {
    int s = std::max(a.scale(), b.scale());
    return {i128(a.units()) * pow10(s - a.scale()), i128(b.units()) * pow10(s - b.scale()), s};
}

}  // namespace

Decimal Decimal::fromUnits(std::int64_t units, int scale) {
    checkScale(scale);
    return Decimal(units, scale, 0);
}

// Reads plain text with '.' as the decimal point and no grouping. The decimals typed set the
// scale, so "1.50" becomes 150 units at scale 2. Both "5." and ".5" are accepted, but a sign or
// point without a digit is not.
std::optional<Decimal> Decimal::parse(std::string_view t) {
    if (t.empty()) return std::nullopt;
    bool neg = false;
    if (t.front() == '-' || t.front() == '+') {
        neg = t.front() == '-';
        t.remove_prefix(1);
    }
    i128 units = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (char c : t) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (point) {
            if (scale == kMaxScale) {
                // Digits beyond the widest scale must be zeros; anything else is not exact.
                if (c != '0') return std::nullopt;
                // Extra zeros don't change the value, so they are dropped without raising the
                // scale.
                continue;
            }
            ++scale;
        }
        units = units * 10 + (c - '0');
        ++digits;
        // Checked at each digit, so a very long text is refused before the 128-bit total can
        // overflow.
        if (units > i128(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return Decimal(static_cast<std::int64_t>(neg ? -units : units), scale, 0);
}

// Reads text with '.' between thousands and ',' before decimals, by checking the grouping and
// rewriting it for parse: "1.500,25" becomes "1500.25". On refusal the reason goes to erro if the
// caller gave one; on success erro is left untouched.
std::optional<Decimal> Decimal::parseLocal(const QString& text, QString* erro) {
    const QString t = text.trimmed();
    const auto recusa = [&](const char* motivo) -> std::optional<Decimal> {
        if (erro) *erro = QCoreApplication::translate("korva_db", motivo).arg(t);
        return std::nullopt;
    };
    // The macro only marks the text for translation; recusa translates it when it is used.
    constexpr const char* kNaoNumero = QT_TRANSLATE_NOOP("korva_db", "\"%1\" não é um número.");
    constexpr const char* kAgrupamento = QT_TRANSLATE_NOOP(
        "korva_db",
        "\"%1\" não é um número válido: o ponto separa os milhares em grupos de três "
        "algarismos e a vírgula separa os decimais (1.500,25).");
    // Sign, integer part (plain digits, or 1 to 3 digits and groups of ".ddd"), then an
    // optional ",decimals". A dot after the comma or a group of another width is refused:
    // such a text was written in another convention, and reading it as ours would change it.
    std::string plain;
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-') plain += '-';
        ++i;
    }
    const qsizetype virgula = t.indexOf(u',', i);
    const qsizetype fimInteiro = virgula < 0 ? t.size() : virgula;
    int naFaixa = 0, grupos = 0, algarismos = 0;
    for (qsizetype k = i; k < fimInteiro; ++k) {
        const QChar c = t[k];
        if (c == u'.') {
            // The group before the first dot may have one to three digits and later ones need
            // exactly three. So "1234.567" fails at its dot, with four digits counted.
            if (algarismos == 0 || (grupos == 0 ? naFaixa > 3 : naFaixa != 3))
                return recusa(kAgrupamento);
            ++grupos;
            naFaixa = 0;
            continue;
        }
        if (c < u'0' || c > u'9') return recusa(c == u',' ? kAgrupamento : kNaoNumero);
        plain += char(c.unicode());
        ++naFaixa;
        ++algarismos;
    }
    // No dot follows the last group, so the loop can't check it; this is where "1.50" is refused.
    if (grupos > 0 && naFaixa != 3) return recusa(kAgrupamento);
    if (virgula >= 0) {
        plain += '.';
        for (qsizetype k = virgula + 1; k < t.size(); ++k) {
            const QChar c = t[k];
            if (c == u'.' || c == u',') return recusa(kAgrupamento);
            if (c < u'0' || c > u'9') return recusa(kNaoNumero);
            plain += char(c.unicode());
            ++algarismos;
        }
    }
    if (algarismos == 0) return recusa(kNaoNumero);
    auto d = parse(plain);
    // The form has been checked by now, so parse fails only for a value too large or with nonzero
    // decimals beyond kMaxScale.
    if (!d) return recusa(QT_TRANSLATE_NOOP("korva_db", "O número \"%1\" está fora do limite."));
    return d;
}

// A null field gives an empty optional, while text that isn't a number throws with the field's
// name. Only Text fields get a second try in local form: "1.500,25" fails in parse at the comma
// and is then read as 1500.25.
std::optional<Decimal> Decimal::fromField(const Field& f) {
    CellView v = f.view();
    if (v.null) return std::nullopt;
    if (f.DataType() == FieldType::Boolean) return Decimal(v.text == "t" ? 1 : 0);
    auto d = parse(v.text);
    if (!d) {
        if (f.DataType() == FieldType::Text) {
            if (auto local = parseLocal(QString::fromUtf8(v.text.data(), qsizetype(v.text.size()))))
                return local;
        }
        throw DecimalError(
            QCoreApplication::translate("korva_db", "o campo %1 não tem um valor decimal: '%2'")
                .arg(f.FieldName(), QString::fromUtf8(v.text.data(), qsizetype(v.text.size())))
                .toStdString());
    }
    return d;
}

// Only null becomes 0; a field with unreadable text still throws.
Decimal Decimal::fromFieldOr0(const Field& f) {
    return fromField(f).value_or(Decimal());
}

// Goes through the shortest decimal text that identifies the double, so rounding works on the
// digits a person would see. 2.675 at scale 2 is a true tie and half-even gives 2.68, although the
// binary value lies slightly below 2.675.
Decimal Decimal::fromDouble(double v, int scale, Rounding r) {
    checkScale(scale);
    if (!std::isfinite(v)) throw DecimalError("valor decimal inválido");
    char buf[400];  // a double's fixed text is at most ~330 characters
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc())
        throw DecimalError(
            QCoreApplication::translate("korva_db", "valor decimal fora do limite").toStdString());
    std::string_view text(buf, std::size_t(res.ptr - buf));
    // The shortest fixed text may carry more decimals than a Decimal holds: round it first.
    auto dot = text.find('.');
    if (dot != std::string_view::npos && text.size() - dot - 1 > std::size_t(kMaxScale)) {
        // parse refuses nonzero digits beyond kMaxScale, so a longer text is written again with
        // exactly that many decimals.
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, kMaxScale);
        text = std::string_view(buf, std::size_t(res.ptr - buf));
    }
    auto d = parse(text);
    if (!d)
        throw DecimalError(
            QCoreApplication::translate("korva_db", "valor decimal fora do limite").toStdString());
    return d->rescaled(scale, r);
}

// Widening is exact but can overflow and throw; narrowing rounds by r. At scale 2, 12.345 becomes
// 12.34 with half-even and 12.35 with HalfUp.
Decimal Decimal::rescaled(int scale, Rounding r) const {
    checkScale(scale);
    if (scale == m_scale) return *this;
    if (scale > m_scale) return Decimal(narrow(i128(m_units) * pow10(scale - m_scale)), scale, 0);
    return Decimal(narrow(divRound(m_units, pow10(m_scale - scale), r)), scale, 0);
}

// Drops trailing zeros of the decimals only: 1.500 becomes 1.5, while 1500 at scale 0 stays as it
// is.
Decimal Decimal::normalized() const {
    Decimal d = *this;
    while (d.m_scale > 0 && d.m_units % 10 == 0) {
        d.m_units /= 10;
        --d.m_scale;
    }
    return d;
}

Decimal Decimal::operator-() const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    if (m_units == std::numeric_limits<std::int64_t>::min())
        throw DecimalError(
            QCoreApplication::translate("korva_db", "valor decimal fora do limite").toStdString());
    return Decimal(-m_units, m_scale, 0);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    auto x = align(a, b);
    return Decimal(narrow(x.a + x.b), x.scale, 0);
}

Decimal operator-(const Decimal& a, const Decimal& b) {
    auto x = align(a, b);
    return Decimal(narrow(x.a - x.b), x.scale, 0);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    i128 p = i128(a.m_units) * i128(b.m_units);
    int s = a.m_scale + b.m_scale;
    // The scales add up, so 1.5 * 0.25 is 375 units at scale 3. Past kMaxScale the product is
    // rounded half-even while still in 128 bits, before the range check.
    if (s > Decimal::kMaxScale) {
        p = divRound(p, pow10(s - Decimal::kMaxScale), Rounding::HalfEven);
        s = Decimal::kMaxScale;
    }
    return Decimal(narrow(p), s, 0);
}

// For 1 / 3 at scale 2 the shift is 2, and 100 / 3 gives 33 units, or 0.33. For 1.2345 / 1 at
// scale 2 the shift is -2, so the divisor grows instead: 12345 / 100 gives 123 units, or 1.23.
Decimal Decimal::divided(const Decimal& b, int scale, Rounding r) const {
    checkScale(scale);
    if (b.m_units == 0) throw DecimalError("divisão por zero");
    // a/b at `scale`: a.units * 10^(scale + b.scale - a.scale) / b.units, in 128 bits.
    int shift = scale + b.m_scale - m_scale;
    i128 n = m_units, d = b.m_units;
    if (shift >= 0) {
        if (shift > 36)
            throw DecimalError(
                QCoreApplication::translate("korva_db", "valor decimal fora do limite")
                    .toStdString());
        n *= pow10(shift);
    } else {
        d *= pow10(-shift);
    }
    // divRound needs a positive divisor, so the sign moves to n.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return Decimal(narrow(divRound(n, d, r)), scale, 0);
}

// Orders by value and not by scale: 1.5 and 1.50 compare as equal.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    auto x = align(a, b);
    return x.a <=> x.b;
}

std::string Decimal::toString() const {
    // The magnitude in unsigned 64 bits, so the most negative value spells right too.
    std::uint64_t mag =
        m_units < 0 ? std::uint64_t(0) - std::uint64_t(m_units) : std::uint64_t(m_units);
    std::string digits = std::to_string(mag);
    if (m_scale > 0) {
        // Leading zeros leave at least one digit before the point: 5 units at scale 2 become "005"
        // and then "0.05".
        if (digits.size() <= std::size_t(m_scale))
            digits.insert(0, std::size_t(m_scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(m_scale), 1, '.');
    }
    if (m_units < 0) digits.insert(0, 1, '-');
    return digits;
}

// Writes no thousands separators, so 1500.25 gives "1500,25", a form parseLocal also reads.
QString Decimal::toLocalString() const {
    return QString::fromStdString(toString()).replace(u'.', u',');
}

// Converting from the decimal text gives the nearest double in a single rounding.
double Decimal::toDouble() const {
    double v = 0;
    std::string s = toString();
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// An Integer field accepts 3.00 but refuses 3.5: cutting the decimals must leave the value
// unchanged. Other field types receive text with a decimal comma.
void setField(Field& f, const Decimal& v) {
    if (f.DataType() == FieldType::Integer) {
        Decimal whole = v.rescaled(0, Rounding::Down);
        if (whole != v)
            throw DecimalError(
                QCoreApplication::translate("korva_db", "o campo %1 aceita só números inteiros")
                    .arg(f.FieldName())
                    .toStdString());
        f.SetAsInteger(whole.units());
        return;
    }
    f.SetAsString(v.toLocalString());
}

QString formatFixed(const Decimal& v, int decimals, bool thousands) {
    // Rounds half-even to the wanted decimals, and throws if that count is not a valid scale.
    Decimal r = v.rescaled(decimals, Rounding::HalfEven);
    std::string s = r.toString();
    bool neg = !s.empty() && s[0] == '-';
    if (neg) s.erase(0, 1);
    std::string intPart = s, frac;
    if (auto dot = s.find('.'); dot != std::string::npos) {
        intPart = s.substr(0, dot);
        frac = s.substr(dot + 1);
    }
    std::string grouped;
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        // The sign is already removed, so only digits are counted. In 1234567 a dot goes in where
        // 6 and then 3 digits remain, giving 1.234.567.
        if (thousands && i > 0 && (intPart.size() - i) % 3 == 0) grouped += '.';
        grouped += intPart[i];
    }
    std::string out = (neg && !r.isZero() ? "-" : "") + grouped;
    if (!frac.empty()) out += "," + frac;
    return QString::fromStdString(out);
}

}  // namespace korva::db
