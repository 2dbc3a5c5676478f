#include "platform/db/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15e", std::fabs(v));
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
    QString num;
    if (sec.thousands) {
        int len = int(ip.size());
        for (int k = 0; k < len; ++k) {
            num += QChar(ip[k]);
            int rest = len - k - 1;
            if (rest > 0 && rest % 3 == 0) num += kThousandSeparator;
        }
    } else {
        num = QString::fromLatin1(ip.data(), int(ip.size()));
    }
    if (!dp.empty()) num += kDecimalSeparator + QString::fromLatin1(dp.data(), int(dp.size()));
    QString sign = (withSign && !zero) ? QStringLiteral("-") : QString();
    return sec.prefix + sign + num + sec.suffix;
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
    return d.isValid() ? d.toString(kShortDateFormat) : QString();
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

// Local date-times without a zone lookup per value.
//
// Every local QDateTime Qt builds asks the C library for the zone: mktime or localtime after a
// tzset, and with TZ unset each tzset reads the status of /etc/localtime again. A zone changes
// its offset a few times a year at most, so the offsets are found once per year of values, as
// spans of UTC seconds with one offset and one summer-time flag, and a local date and time that
// falls in exactly one span is built from that span with no lookup.
//
// Qt holds a local date-time of these years in one word: its local milliseconds above a status
// byte (valid, kind of time, standard or summer time). A span takes its status byte from a
// value Qt built in it, and only when that value is held so (the word carries the same local
// milliseconds): a value built here is, bit for bit, the one Qt builds. A wall time the zone
// skips or lives twice, a year outside the table and a span whose value Qt holds otherwise are
// built by Qt itself.

// The zone the process converts in, as the C library holds it since the last tzset. Qt calls
// tzset on each of its own conversions, so a change of TZ shows here by the next one.
struct Zona {
    long offset = 0;
    int horarioVerao = 0;
    const char* nomes[2] = {nullptr, nullptr};
    bool operator==(const Zona&) const = default;
};

Zona zonaAtual() {
    return {::timezone, ::daylight, {::tzname[0], ::tzname[1]}};
}

constexpr int kPrimeiroAno = 1971, kUltimoAno = 2036;
constexpr qint64 kDiaS = 86'400;
// The spans are looked for in steps of three hours, then to the second where the offset
// changes; no zone changes twice within three hours.
constexpr qint64 kPasso = 3 * 3'600;
constexpr bool kPalavraDoQt = sizeof(QDateTime) == sizeof(quintptr) && sizeof(quintptr) == 8 &&
                              Q_BYTE_ORDER == Q_LITTLE_ENDIAN;

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
constexpr qint64 diasCivis(qint64 ano, unsigned mes, unsigned dia) {
    ano -= mes <= 2;
    const qint64 era = (ano >= 0 ? ano : ano - 399) / 400;
    const auto anoDaEra = unsigned(ano - era * 400);
    const unsigned diaDoAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const unsigned diaDaEra = anoDaEra * 365 + anoDaEra / 4 - anoDaEra / 100 + diaDoAno;
    return era * 146'097 + qint64(diaDaEra) - 719'468;
}

struct Estado {
    long offset = 0;  // seconds east of UTC
    bool verao = false;
    bool operator==(const Estado&) const = default;
};

std::optional<Estado> estadoEm(qint64 utc) {
    const time_t t = time_t(utc);
    tm local{};
    if (!localtime_r(&t, &local)) return std::nullopt;
    return Estado{local.tm_gmtoff, local.tm_isdst > 0};
}

quintptr palavra(const QDateTime& dt) {
    quintptr p = 0;
    std::memcpy(&p, static_cast<const void*>(&dt), sizeof p);
    return p;
}

// One span of the zone: the UTC seconds [de, ate) with one offset; `status` is the status byte
// Qt gives its values, 0 when they are left to Qt.
struct Trecho {
    qint64 de = 0, ate = 0;
    Estado estado;
    quintptr status = 0;
    bool tem(qint64 localS) const {
        return localS >= de + estado.offset && localS < ate + estado.offset;
    }
};

class Fuso {
  public:
    // The local date-time of the local second `localS` (and `ms`) of the year `ano`, when a
    // span gives it.
    std::optional<QDateTime> constroi(int ano, qint64 localS, int ms) {
        if (!kPalavraDoQt || ano < kPrimeiroAno || ano > kUltimoAno) return std::nullopt;
        if (!(zonaAtual() == m_zona)) recomeca();
        auto& trechos = m_anos[size_t(ano - kPrimeiroAno)];
        if (!trechos) trechos = trechosDoAno(ano);
        const Trecho* achado = nullptr;
        for (const Trecho& t : *trechos)
            if (t.tem(localS)) {
                if (achado) return std::nullopt;  // lived twice: the zone went back
                achado = &t;
            }
        if (!achado || !achado->status) return std::nullopt;  // skipped, or Qt's own
        const quintptr p = (quintptr(localS * 1000 + ms) << 8) | achado->status;
        QDateTime dt;
        std::memcpy(static_cast<void*>(&dt), &p, sizeof p);
        return dt;
    }

  private:
    void recomeca() {
        tzset();
        m_zona = zonaAtual();
        for (auto& a : m_anos) a.reset();
    }

    // The spans of the UTC seconds from two days before the year to two days after it, so
    // that every local time of the year falls in them whatever its offset.
    static std::vector<Trecho> trechosDoAno(int ano) {
        const qint64 inicio = diasCivis(ano, 1, 1) * kDiaS - 2 * kDiaS;
        const qint64 fim = diasCivis(ano + 1, 1, 1) * kDiaS + 2 * kDiaS;
        std::vector<Trecho> trechos;
        std::optional<Estado> atual = estadoEm(inicio);
        if (!atual) return {};
        qint64 de = inicio, antes = inicio;  // the state at `antes` is `atual`
        while (antes < fim) {
            const qint64 depois = std::min(antes + kPasso, fim);
            const std::optional<Estado> e = estadoEm(depois);
            if (!e) return {};
            if (*e == *atual) {
                antes = depois;
                continue;
            }
            qint64 lo = antes, hi = depois;  // the first second of another state is in (lo, hi]
            while (hi - lo > 1) {
                const qint64 meio = lo + (hi - lo) / 2;
                const std::optional<Estado> m = estadoEm(meio);
                if (!m) return {};
                (*m == *atual ? lo : hi) = meio;
            }
            trechos.push_back({de, hi, *atual, 0});
            de = antes = hi;
            atual = estadoEm(hi);
            if (!atual) return {};
        }
        trechos.push_back({de, fim, *atual, 0});
        for (Trecho& t : trechos) t.status = statusDoQt(t, trechos);
        return trechos;
    }

    // The status byte of the value Qt builds in the middle of the span, when Qt holds it as a
    // word of local milliseconds with this span's offset.
    static quintptr statusDoQt(const Trecho& t, const std::vector<Trecho>& trechos) {
        const qint64 localS = t.de + (t.ate - t.de) / 2 + t.estado.offset;
        if (std::count_if(trechos.begin(), trechos.end(),
                          [&](const Trecho& o) { return o.tem(localS); }) != 1)
            return 0;
        const qint64 dias = localS >= 0 ? localS / kDiaS : (localS - kDiaS + 1) / kDiaS;
        const QDateTime qt(QDate::fromJulianDay(dias + 2'440'588),
                           QTime::fromMSecsSinceStartOfDay(int((localS - dias * kDiaS) * 1000)));
        if (!qt.isValid() || qt.offsetFromUtc() != t.estado.offset ||
            qt.timeSpec() != Qt::LocalTime)
            return 0;
        const quintptr p = palavra(qt);
        if ((p & 1) == 0 || qintptr(p) >> 8 != localS * 1000) return 0;  // not a short value
        return p & 0xff;
    }

    Zona m_zona{-1, -1, {nullptr, nullptr}};
    std::array<std::optional<std::vector<Trecho>>, kUltimoAno - kPrimeiroAno + 1> m_anos;
};

Fuso& fuso() {
    thread_local Fuso f;
    return f;
}

// The fields of a server timestamp: "yyyy-mm-dd", with " hh:mm:ss" or "Thh:mm:ss" (and
// anything after the seconds, which is not read); before the common era (" BC") it is refused.
struct Campos {
    int ano = 0, mes = 0, dia = 0, hora = 0, minuto = 0, segundo = 0;
};

bool camposServidor(const char* s, int len, Campos& c) {
    const auto num = [&](int de, int n, int& out) {
        if (de + n > len) return false;
        int v = 0;
        for (int i = de; i < de + n; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            v = v * 10 + (s[i] - '0');
        }
        out = v;
        return true;
    };
    if (!num(0, 4, c.ano) || len < 10 || s[4] != '-' || !num(5, 2, c.mes) || s[7] != '-' ||
        !num(8, 2, c.dia))
        return false;
    if (len >= 19 && (s[10] == ' ' || s[10] == 'T')) {
        if (!num(11, 2, c.hora) || !num(14, 2, c.minuto) || !num(17, 2, c.segundo)) return false;
    }
    // Dates before the common era come back with " BC": not a date of this module.
    return len <= 10 || std::string_view(s, size_t(len)).find(" BC") == std::string_view::npos;
}

bool diaValido(const Campos& c) {
    if (c.ano < 1 || c.mes < 1 || c.mes > 12 || c.dia < 1) return false;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (c.ano % 4 == 0 && c.ano % 100 != 0) || c.ano % 400 == 0;
    return c.dia <= kDias[c.mes - 1] + (c.mes == 2 && bissexto);
}

}  // namespace

QDateTime localDateTime(const QDate& date, const QTime& time) {
    if (date.isValid() && time.isValid()) {
        const qint64 ms = time.msecsSinceStartOfDay();
        const qint64 localS = (date.toJulianDay() - 2'440'588) * kDiaS + ms / 1000;
        if (auto dt = fuso().constroi(date.year(), localS, int(ms % 1000))) return *dt;
    }
    return QDateTime(date, time);
}

std::optional<QDateTime> fromServerDateTime(const char* s, int len) {
    Campos c;
    if (!camposServidor(s, len, c) || !diaValido(c) || c.hora > 23 || c.minuto > 59 ||
        c.segundo > 59)
        return std::nullopt;
    const qint64 localS = diasCivis(c.ano, unsigned(c.mes), unsigned(c.dia)) * kDiaS +
                          (c.hora * 60 + c.minuto) * 60 + c.segundo;
    if (auto dt = fuso().constroi(c.ano, localS, 0)) return *dt;
    const QDateTime dt(QDate(c.ano, c.mes, c.dia), QTime(c.hora, c.minuto, c.segundo));
    if (!dt.isValid()) return std::nullopt;
    return dt;
}

std::optional<ServerDateTime> parseServerDateTime(const char* s, int len) {
    Campos c;
    if (!camposServidor(s, len, c)) return std::nullopt;
    ServerDateTime out{QDate(c.ano, c.mes, c.dia), QTime(c.hora, c.minuto, c.segundo)};
    if (!out.date.isValid() || !out.time.isValid()) return std::nullopt;
    return out;
}

}  // namespace korva::db
