#include "platform/db/Format.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <optional>
#include <charconv>
#include <string_view>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace korva::db {

namespace {

struct Section {
    QString prefix, suffix;
    int minInt = 0;  // '0' placeholders before the decimal point
    int minDec = 0;  // '0' placeholders after it
    int maxDec = 0;  // all placeholders after it
    bool thousands = false;
    bool hasNumber = false;
};

// Splits a mask into its ';' sections, ignoring ';' inside quotes.
QStringList splitSections(const QString& mask) {
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

Section parseSection(const QString& s) {
    Section sec;
    int n = s.size();
    // Locate the numeric region: from the first placeholder or separator outside quotes to
    // the last placeholder.
    int first = -1, last = -1;
    QChar quote;
    for (int i = 0; i < n; ++i) {
        QChar c = s[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (first < 0) first = i;
            last = i;
        } else if ((c == u',' || c == u'.') && first < 0) {
            first = i;
        }
    }
    auto literal = [&](int from, int to) {
        QString out;
        QChar q;
        for (int i = from; i < to; ++i) {
            QChar c = s[i];
            if (!q.isNull()) {
                if (c == q)
                    q = QChar();
                else
                    out += c;
            } else if (c == u'"' || c == u'\'') {
                q = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    if (first < 0 || last < 0) {
        sec.prefix = literal(0, n);
        return sec;
    }
    // A decimal point right after the last placeholder belongs to the number.
    int end = last + 1;
    sec.hasNumber = true;
    bool afterPoint = false;
    for (int i = first; i < end; ++i) {
        QChar c = s[i];
        if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            if (!afterPoint) sec.thousands = true;
        } else if (c == u'0') {
            afterPoint ? (++sec.minDec, ++sec.maxDec) : ++sec.minInt;
        } else if (c == u'#') {
            if (afterPoint) ++sec.maxDec;
        }
    }
    sec.prefix = literal(0, first);
    sec.suffix = literal(end, n);
    return sec;
}

// Decimal digits of |v| rounded half away from zero to `decimals` places, from its
// 15-significant-digit form (so 1.005 rounds to 1.01 as a person expects).
void roundedDigits(double v, int decimals, std::string& intPart, std::string& decPart) {
    // The digits printf's "%.15e" writes, without its locale and format parsing.
    char buf[64];
    char* end =
        std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, 15)
            .ptr;
    *end = '\0';
    // buf: d.dddddddddddddde[+-]xx
    std::string mant;
    mant += buf[0];
    int i = 2;
    while (buf[i] != 'e') mant += buf[i++];
    int exp = std::atoi(buf + i + 1);
    mant.resize(15);  // 15 significant digits
    // Place the point: value = 0.mant * 10^(exp+1)
    int pointPos = exp + 1;  // digits before the point
    std::string digits = mant;
    if (pointPos <= 0) {
        digits = std::string(-pointPos, '0') + digits;
        pointPos = 0;
    } else if (pointPos > int(digits.size())) {
        digits += std::string(pointPos - digits.size(), '0');
    }
    std::string ip = digits.substr(0, pointPos);
    std::string dp = digits.substr(pointPos);
    if (int(dp.size()) < decimals + 1) dp += std::string(decimals + 1 - dp.size(), '0');
    bool up = dp[decimals] >= '5';
    dp.resize(decimals);
    if (up) {
        std::string all = ip + dp;
        int k = int(all.size()) - 1;
        while (k >= 0) {
            if (all[k] == '9') {
                all[k] = '0';
                --k;
            } else {
                ++all[k];
                break;
            }
        }
        if (k < 0) all.insert(all.begin(), '1');
        ip = all.substr(0, all.size() - decimals);
        dp = all.substr(all.size() - decimals);
    }
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? std::string() : ip.substr(nz);
    intPart = ip;
    decPart = dp;
}

QString formatSection(const Section& sec, double v, bool withSign) {
    if (!sec.hasNumber) return sec.prefix;
    std::string ip, dp;
    roundedDigits(v, sec.maxDec, ip, dp);
    while (int(dp.size()) > sec.minDec && !dp.empty() && dp.back() == '0') dp.pop_back();
    if (int(ip.size()) < sec.minInt) ip = std::string(sec.minInt - ip.size(), '0') + ip;
    bool zero = ip.find_first_not_of('0') == std::string::npos &&
                dp.find_first_not_of('0') == std::string::npos;
    // The number in one piece: sign, the integer digits in groups of three, the decimals.
    std::string num;
    num.reserve(ip.size() + ip.size() / 3 + dp.size() + 2);
    if (withSign && !zero) num += '-';
    const int len = int(ip.size());
    for (int k = 0; k < len; ++k) {
        num += ip[size_t(k)];
        const int rest = len - k - 1;
        if (sec.thousands && rest > 0 && rest % 3 == 0) num += char(kThousandSeparator.unicode());
    }
    if (!dp.empty()) (num += char(kDecimalSeparator.unicode())) += dp;
    return sec.prefix + QLatin1StringView(num.data(), qsizetype(num.size())) + sec.suffix;
}

}  // namespace

QString formatFloat(const QString& mask, double value) {
    if (mask.isEmpty()) return floatToStr(value);
    QStringList secs = splitSections(mask);
    if (value < 0 && secs.size() > 1 && !secs[1].isEmpty())
        return formatSection(parseSection(secs[1]), value, false);
    if (value == 0 && secs.size() > 2 && !secs[2].isEmpty())
        return formatSection(parseSection(secs[2]), value, false);
    return formatSection(parseSection(secs[0]), value, value < 0);
}

QString floatToStr(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    QString s = QString::fromLatin1(buf);
    if (s.contains(u'e')) {
        // Small or huge numbers: write them out in full.
        std::snprintf(buf, sizeof buf, "%.15f", value);
        s = QString::fromLatin1(buf);
        if (s.contains(u'.')) {
            while (s.endsWith(u'0')) s.chop(1);
            if (s.endsWith(u'.')) s.chop(1);
        }
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', kDecimalSeparator);
    return s;
}

std::optional<double> strToFloat(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (t.contains(u',')) {
        t.remove(u'.');
        t.replace(u',', u'.');
    }
    if (t.startsWith(u'+')) t.remove(0, 1);
    QByteArray b = t.toLatin1();
    double v = 0;
    auto [p, ec] = std::from_chars(b.constData(), b.constData() + b.size(), v);
    if (ec != std::errc() || p != b.constData() + b.size()) return std::nullopt;
    return v;
}

QString dateToStr(const QDate& d) {
    if (!d.isValid()) return {};
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) return d.toString(kShortDateFormat);
    // dd/MM/yyyy, written digit by digit.
    const char16_t text[] = {char16_t(u'0' + day / 10),
                             char16_t(u'0' + day % 10),
                             u'/',
                             char16_t(u'0' + month / 10),
                             char16_t(u'0' + month % 10),
                             u'/',
                             char16_t(u'0' + year / 1000),
                             char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10),
                             char16_t(u'0' + year % 10)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString dateTimeToStr(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    if (dt.time() == QTime(0, 0)) return dateToStr(dt.date());
    return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

std::optional<QDateTime> strToDateTime(const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QStringList parts = t.split(u' ', Qt::SkipEmptyParts);
    QStringList d = parts[0].split(u'/');
    if (d.size() != 3) return std::nullopt;
    // Digits only: a sign would make "-5" a two-digit year.
    for (const QString& part : d)
        if (part.isEmpty() ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
    bool ok1, ok2, ok3;
    int day = d[0].toInt(&ok1), month = d[1].toInt(&ok2), year = d[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3) return std::nullopt;
    // One or two year digits take the century by the pivot; three name no year a clerk means.
    if (d[2].size() == 3) return std::nullopt;
    if (d[2].size() <= 2) year += year < 50 ? 2000 : 1900;
    QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    QTime time(0, 0);
    if (parts.size() > 2) return std::nullopt;
    if (parts.size() == 2) {
        time = QTime::fromString(parts[1], QStringLiteral("H:mm:ss"));
        if (!time.isValid()) time = QTime::fromString(parts[1], QStringLiteral("H:mm"));
        if (!time.isValid()) return std::nullopt;
    }
    return QDateTime(date, time);
}

QString toServerDateTime(const QDateTime& dt) {
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString dateTimeToStr(const QDate& d, const QTime& t) {
    if (!d.isValid()) return {};
    if (t == QTime(0, 0)) return dateToStr(d);
    return dateToStr(d) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// The zone the process converts local times in, as the C library holds it since the last
// tzset: a change of TZ followed by tzset changes it.
struct Zona {
    long offset = 0;
    int horarioVerao = 0;
    const char* nomes[2] = {nullptr, nullptr};
    bool operator==(const Zona&) const = default;
};

Zona zonaAtual() {
    return {::timezone, ::daylight, {::tzname[0], ::tzname[1]}};
}

// Date-times built before, by a key of their fields: the values of a result repeat (a column of
// days, a run of one second), and a copy costs no conversion. Four ways a set, so a few keys
// falling on one set do not push each other out on every row; the oldest of a set goes.
template <quint64 Vazia>
class Lembradas {
  public:
    const QDateTime* acha(quint64 chave) const {
        const Conjunto& c = m_conjuntos[conjunto(chave)];
        for (const Entrada& e : c.entradas)
            if (e.chave == chave) return &e.valor;
        return nullptr;
    }
    void guarda(quint64 chave, const QDateTime& valor) {
        Conjunto& c = m_conjuntos[conjunto(chave)];
        c.entradas[c.proxima] = {chave, valor};
        c.proxima = (c.proxima + 1) % kVias;
    }
    void esquece() { m_conjuntos.fill({}); }

  private:
    static constexpr size_t kVias = 4, kConjuntos = 512;  // a power of two
    struct Entrada {
        quint64 chave = Vazia;
        QDateTime valor;
    };
    struct Conjunto {
        std::array<Entrada, kVias> entradas;
        size_t proxima = 0;
    };
    // The keys are dates and times laid out as numbers (a day apart is a fixed stride), so
    // their bits are mixed whole before the set is taken.
    static size_t conjunto(quint64 chave) {
        chave ^= chave >> 33;
        chave *= 0xff51afd7ed558ccdull;
        chave ^= chave >> 33;
        chave *= 0xc4ceb9fe1a85ec53ull;
        chave ^= chave >> 33;
        return size_t(chave) & (kConjuntos - 1);
    }
    std::array<Conjunto, kConjuntos> m_conjuntos;
};

// A local date-time built by the C library's zone. The offset of the value before is tried
// first: a value built from an offset that is not its own shows another date or time, and is
// built the long way.
QDateTime construida(const QDate& date, const QTime& time, qint64 local) {
    thread_local std::optional<int> offsetMs;
    if (offsetMs) {
        QDateTime dt = QDateTime::fromMSecsSinceEpoch(local - *offsetMs, Qt::LocalTime);
        if (dt.date() == date && dt.time() == time) return dt;
    }
    QDateTime dt(date, time);
    if (dt.isValid() && dt.date() == date && dt.time() == time)
        offsetMs = dt.offsetFromUtc() * 1000;
    return dt;
}

}  // namespace

QDateTime localDateTime(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) return QDateTime(date, time);
    constexpr qint64 kDia = 86'400'000, kJulian1970 = 2'440'588;
    const qint64 local = (date.toJulianDay() - kJulian1970) * kDia + time.msecsSinceStartOfDay();
    // By their local milliseconds.
    thread_local Lembradas<quint64(std::numeric_limits<qint64>::min())> construidas;
    thread_local Zona zona = zonaAtual();
    if (const Zona agora = zonaAtual(); !(agora == zona)) {
        construidas.esquece();
        zona = agora;
    }
    if (const QDateTime* antes = construidas.acha(quint64(local))) return *antes;
    QDateTime dt = construida(date, time, local);
    // Only a value that is the local time it was asked for (not moved by a gap of the zone).
    if (dt.isValid() && dt.date() == date && dt.time() == time)
        construidas.guarda(quint64(local), dt);
    return dt;
}

namespace {

// The fields of a server timestamp as one number, yyyymmddhhmmss: the key of the values read
// before, taken from the text without building a date, a time or a local date-time.
std::optional<quint64> chaveServidor(const char* s, int len) {
    if (len < 10 || len > 26 || s[4] != '-' || s[7] != '-') return std::nullopt;
    // Before the common era (" BC"): the long way, which refuses it.
    if (len > 10 && len != 19 &&
        std::string_view(s, size_t(len)).find(" BC") != std::string_view::npos)
        return std::nullopt;
    quint64 k = 0;
    const auto digitos = [&](int de, int n) {
        for (int i = de; i < de + n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            k = k * 10 + quint64(s[i] - '0');
        }
        return true;
    };
    if (!digitos(0, 4) || !digitos(5, 2) || !digitos(8, 2)) return std::nullopt;
    if (len >= 19 && (s[10] == ' ' || s[10] == 'T')) {
        if (s[13] != ':' || s[16] != ':' || !digitos(11, 2) || !digitos(14, 2) || !digitos(17, 2))
            return std::nullopt;
    } else {
        k *= 1'000'000;
    }
    return k;
}

}  // namespace

std::optional<QDateTime> fromServerDateTime(const char* s, int len) {
    // A result repeats its timestamps (a column of days, a run of one second): a value read
    // before in this zone is copied, with no parsing and no zone lookup.
    // By their fields (yyyymmddhhmmss).
    thread_local Lembradas<~quint64(0)> lidas;
    thread_local Zona zona = zonaAtual();
    const std::optional<quint64> chave = chaveServidor(s, len);
    if (chave) {
        if (const Zona agora = zonaAtual(); !(agora == zona)) {
            lidas.esquece();
            zona = agora;
        }
        if (const QDateTime* antes = lidas.acha(*chave)) return *antes;
    }
    auto p = parseServerDateTime(s, len);
    if (!p) return std::nullopt;
    QDateTime dt = localDateTime(p->date, p->time);
    if (!dt.isValid()) return std::nullopt;
    if (chave && dt.date() == p->date && dt.time() == p->time) lidas.guarda(*chave, dt);
    return dt;
}

std::optional<ServerDateTime> parseServerDateTime(const char* s, int len) {
    auto num = [&](int from, int n, int& out) {
        if (from + n > len) return false;
        int v = 0;
        for (int i = from; i < from + n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            v = v * 10 + (s[i] - '0');
        }
        out = v;
        return true;
    };
    int y, m, d, hh = 0, mm = 0, ss = 0;
    if (!num(0, 4, y) || len < 10 || s[4] != '-' || !num(5, 2, m) || s[7] != '-' || !num(8, 2, d))
        return std::nullopt;
    if (len >= 19 && (s[10] == ' ' || s[10] == 'T')) {
        if (!num(11, 2, hh) || !num(14, 2, mm) || !num(17, 2, ss)) return std::nullopt;
    }
    // Dates before the common era come back with " BC": not a date of this module.
    if (len > 10 && std::string_view(s, size_t(len)).find(" BC") != std::string_view::npos)
        return std::nullopt;
    ServerDateTime out{QDate(y, m, d), QTime(hh, mm, ss)};
    if (!out.date.isValid() || !out.time.isValid()) return std::nullopt;
    return out;
}

}  // namespace korva::db
