#include "platform/db/Format.h"

#include <QTimeZone>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

constexpr qint64 kDiaMs = 86'400'000, kJulian1970 = 2'440'588;

// The zone the process converts local times in, as the C library shows it: a change of TZ
// followed by tzset changes it. A conversion changes it too, to the names and offsets of the
// time it converted (a date of 1910 shows the zone's local mean time), so a change of these
// only asks which zone the process names now.
struct Zona {
    long offset = 0;
    int horarioVerao = 0;
    const char* nomes[2] = {nullptr, nullptr};
    bool operator==(const Zona&) const = default;
};

Zona zonaAtual() {
    return {::timezone, ::daylight, {::tzname[0], ::tzname[1]}};
}

// The offsets of the process's zone by local time, read once per zone from the transitions the
// system zone lists, so that a value costs no zone conversion. Each stretch is a span of local
// time between two transitions that the zone lives exactly once, with one offset: the hour a
// transition skips or lives twice is left out of both stretches beside it. A stretch the C
// library's own conversion does not confirm all along is left out too: a zone named by a rule
// rather than by its file is read apart by the two before 1970, and QTimeZone lists no
// transition after 2037. The years covered are 1900 to 2099; a local time in no stretch goes
// the long way.
class Offsets {
  public:
    // Seconds ahead of UTC of a local time (milliseconds since 1970 read as UTC).
    std::optional<int> deLocal(qint64 local) {
        if (const Zona agora = zonaAtual(); !m_montada || !(agora == m_vista)) confere();
        if (local < m_inicio || local >= m_fim) return std::nullopt;
        size_t i = m_indice[size_t((local - m_inicio) >> kPasso)];
        while (local >= m_trechos[i].ate) ++i;
        if (local < m_trechos[i].de) return std::nullopt;
        return m_trechos[i].segundos;
    }

  private:
    struct Trecho {
        qint64 de, ate;  // local milliseconds, ate not included
        int segundos;
    };
    // The index holds, for each step of 2^32 ms (about 50 days) from the first stretch, the
    // first stretch that ends after the step begins.
    static constexpr int kPasso = 32;
    // A stretch is confirmed at its ends and every 20 days between, closer than any summer
    // time a zone keeps.
    static constexpr qint64 kConferencia = 20 * 86'400;

    // Which zone the process names: TZ's text, or with no TZ the file the C library reads.
    struct Nome {
        std::optional<std::string> tz;
        std::array<long long, 5> arquivo{};  // device, inode, size, change time
        bool operator==(const Nome&) const = default;
    };
    static Nome nomeAtual() {
        Nome n;
        if (const char* tz = std::getenv("TZ")) {
            n.tz = tz;
        } else if (struct stat st{}; ::stat("/etc/localtime", &st) == 0) {
            n.arquivo = {(long long)st.st_dev, (long long)st.st_ino, (long long)st.st_size,
                         (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec};
        }
        return n;
    }

    void confere() {
        if (Nome agora = nomeAtual(); !m_montada || !(agora == m_nome)) {
            ::tzset();
            monta();
            m_nome = std::move(agora);
            m_montada = true;
        }
        m_vista = zonaAtual();
    }

    // The C library's offset at an instant (seconds since 1970).
    static std::optional<long> offsetC(qint64 segundos) {
        const std::time_t t = std::time_t(segundos);
        std::tm tm{};
        if (!localtime_r(&t, &tm)) return std::nullopt;
        return tm.tm_gmtoff;
    }

    void monta() {
        m_trechos.clear();
        m_indice.clear();
        m_inicio = m_fim = 0;
        const QTimeZone zona = QTimeZone::systemTimeZone();
        if (!zona.isValid()) return;
        const QDateTime de(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC),
            ate(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC);
        struct Mudanca {
            qint64 utc;  // milliseconds
            int segundos;
        };
        std::vector<Mudanca> mudancas{{de.toMSecsSinceEpoch(), zona.offsetFromUtc(de)}};
        for (const QTimeZone::OffsetData& t : zona.transitions(de, ate))
            if (t.atUtc > de && t.atUtc < ate)
                mudancas.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc});
        mudancas.push_back({ate.toMSecsSinceEpoch(), mudancas.back().segundos});
        for (size_t k = 0; k + 1 < mudancas.size(); ++k) {
            const int o = mudancas[k].segundos;
            const int antes = k > 0 ? mudancas[k - 1].segundos : o;
            const int depois = k + 2 < mudancas.size() ? mudancas[k + 1].segundos : o;
            const Trecho t{mudancas[k].utc + 1000LL * std::max(o, antes),
                           mudancas[k + 1].utc + 1000LL * std::min(o, depois), o};
            if (t.de >= t.ate) continue;
            const qint64 primeiro = (t.de - 1000LL * o) / 1000,
                         ultimo = (t.ate - 1000LL * o) / 1000 - 1;
            bool confirmado = offsetC(ultimo) == long(o);
            for (qint64 s = primeiro; confirmado && s < ultimo; s += kConferencia)
                confirmado = offsetC(s) == long(o);
            if (!confirmado) continue;
            if (!m_trechos.empty() && m_trechos.back().ate == t.de &&
                m_trechos.back().segundos == o)
                m_trechos.back().ate = t.ate;
            else
                m_trechos.push_back(t);
        }
        if (m_trechos.empty()) return;
        m_inicio = m_trechos.front().de;
        m_fim = m_trechos.back().ate;
        for (size_t i = 0; m_inicio + (qint64(m_indice.size()) << kPasso) < m_fim;) {
            const qint64 passo = m_inicio + (qint64(m_indice.size()) << kPasso);
            while (m_trechos[i].ate <= passo) ++i;
            m_indice.push_back(i);
        }
    }

    bool m_montada = false;
    Nome m_nome;
    Zona m_vista;
    std::vector<Trecho> m_trechos;
    std::vector<size_t> m_indice;
    qint64 m_inicio = 0, m_fim = 0;
};

}  // namespace

QDateTime localDateTime(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) return QDateTime(date, time);
    const qint64 local = (date.toJulianDay() - kJulian1970) * kDiaMs + time.msecsSinceStartOfDay();
    thread_local Offsets offsets;
    if (const std::optional<int> o = offsets.deLocal(local))
        return QDateTime::fromMSecsSinceEpoch(local - 1000LL * *o, Qt::OffsetFromUTC, *o);
    // The long way: the C library's conversion, as a local-time date-time; refused in a gap.
    const QDateTime dt(date, time);
    if (!dt.isValid()) return dt;
    return QDateTime::fromMSecsSinceEpoch(dt.toMSecsSinceEpoch(), Qt::OffsetFromUTC,
                                          dt.offsetFromUtc());
}

std::optional<QDateTime> fromServerDateTime(const char* s, int len) {
    const auto p = parseServerDateTime(s, len);
    if (!p) return std::nullopt;
    std::optional<QDateTime> dt(localDateTime(p->date, p->time));
    if (!dt->isValid()) return std::nullopt;
    return dt;
}

namespace {

// Two decimal digits as a number, or -1.
int doisDigitos(const char* p) {
    const unsigned a = unsigned(p[0] - '0'), b = unsigned(p[1] - '0');
    return a > 9 || b > 9 ? -1 : int(a * 10 + b);
}

}  // namespace

std::optional<ServerDateTime> parseServerDateTime(const char* s, int len) {
    if (len < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const int seculo = doisDigitos(s), ano = doisDigitos(s + 2), m = doisDigitos(s + 5),
              d = doisDigitos(s + 8);
    if (seculo < 0 || ano < 0 || m < 0 || d < 0) return std::nullopt;
    int hh = 0, mm = 0, ss = 0;
    const bool comHora = len >= 19 && (s[10] == ' ' || s[10] == 'T');
    if (comHora) {
        hh = doisDigitos(s + 11);
        mm = doisDigitos(s + 14);
        ss = doisDigitos(s + 17);
        if (hh < 0 || mm < 0 || ss < 0) return std::nullopt;
    }
    // Dates before the common era come back with " BC": not a date of this module. A date with
    // its time and nothing after has no room for it.
    if (len > 10 && !(comHora && len == 19) &&
        std::string_view(s, size_t(len)).find(" BC") != std::string_view::npos)
        return std::nullopt;
    ServerDateTime out{QDate(seculo * 100 + ano, m, d), QTime(hh, mm, ss)};
    if (!out.date.isValid() || !out.time.isValid()) return std::nullopt;
    return out;
}

}  // namespace korva::db
