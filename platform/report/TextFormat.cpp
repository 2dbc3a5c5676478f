/*
 * Turns field values and dates into report text under a display mask. Field text is routed by data
 * type: numbers go to the database layer's formatter, dates and times to the mask reader here, and
 * other types keep their own display text. The mask reader walks from left to right, treating each
 * run of one repeated letter, in either case, as a single item.
 */
#include "platform/report/TextFormat.h"

#include "platform/db/Dataset.h"
#include "platform/db/Format.h"

#include <QLocale>

namespace korva::report {
namespace {

// The index must lie inside the string. In "dd/mm/yyyy" index 0 gives 2 and index 6 gives 4.
int runLength(const QString& s, int i) {
    const QChar c = s[i].toLower();
    int n = 1;
    while (i + n < s.size() && s[i + n].toLower() == c) ++n;
    return n;
}

// The width is a minimum: 7 at width 2 gives "07", but a longer number is not cut.
QString pad(int v, int width) {
    return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

}  // namespace

// An invalid date gives empty text. For 5 March 2024 at 14:07, "dd/mm/yyyy hh:mm" gives
// "05/03/2024 14:07".
QString formatDateTime(const QString& mask, const QDateTime& dt) {
    if (!dt.isValid()) return {};
    // Day and month names are Brazilian Portuguese regardless of the system locale.
    static const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QDate d = dt.date();
    const QTime t = dt.time();
    QString out;
    // Tells minutes from months: one or two m's after an hour mean minutes. Separators and quoted
    // text leave the flag set, so "hh:mm" works.
    bool lastWasHour = false;
    // The marker usually follows the hour, so the mask is searched beforehand. Hour 0 then becomes
    // 12 and 13 becomes 1.
    const bool twelveHours = mask.contains(QStringLiteral("am/pm"), Qt::CaseInsensitive);
    const int hour = twelveHours ? (t.hour() % 12 == 0 ? 12 : t.hour() % 12) : t.hour();
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int end = mask.indexOf(c, i + 1);
            // An unclosed quote takes the rest of the mask as literal text.
            const int stop = end < 0 ? int(mask.size()) : end;
            out += mask.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // Tested before the letter runs, or the m's in the marker would be read as month or
        // minutes.
        if (mask.mid(i, 5).compare(QStringLiteral("am/pm"), Qt::CaseInsensitive) == 0) {
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        const int n = runLength(mask, i);
        switch (lc.unicode()) {
            case 'd':
                if (n == 1)
                    out += QString::number(d.day());
                else if (n == 2)
                    out += pad(d.day(), 2);
                else if (n == 3)
                    out += br.dayName(d.dayOfWeek(), QLocale::ShortFormat);
                else
                    out += br.dayName(d.dayOfWeek(), QLocale::LongFormat);
                lastWasHour = false;
                break;
            case 'm':
                if (lastWasHour && n <= 2) {
                    out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
                } else if (n == 1)
                    out += QString::number(d.month());
                else if (n == 2)
                    out += pad(d.month(), 2);
                else if (n == 3)
                    out += br.monthName(d.month(), QLocale::ShortFormat);
                else
                    out += br.monthName(d.month(), QLocale::LongFormat);
                lastWasHour = false;
                break;
            case 'y':
                // For 2005, up to two y's give "05" and three or more give "2005".
                out += n <= 2 ? pad(d.year() % 100, 2) : pad(d.year(), 4);
                lastWasHour = false;
                break;
            case 'h':
                out += n == 1 ? QString::number(hour) : pad(hour, 2);
                lastWasHour = true;
                break;
            case 'n':
                out += n == 1 ? QString::number(t.minute()) : pad(t.minute(), 2);
                lastWasHour = false;
                break;
            case 's':
                out += n == 1 ? QString::number(t.second()) : pad(t.second(), 2);
                lastWasHour = false;
                break;
            case 'z':
                // For 7 ms, one or two z's give "7" and three give "007".
                out += n < 3 ? QString::number(t.msec()) : pad(t.msec(), 3);
                lastWasHour = false;
                break;
            default:
                out += mask.mid(i, n);  // separators and other literal characters
                break;
        }
        i += n;
    }
    return out;
}

QString fieldText(const db::Field& field, const QString& mask) {
    if (mask.isEmpty()) return field.DisplayText();
    // Checked before conversion, so a null number prints as blank rather than as a formatted
    // value.
    if (field.IsNull()) return {};
    switch (field.DataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Numeric:
        case db::FieldType::Float:
            return db::formatFloat(mask, field.AsFloat());
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Time:
            return formatDateTime(mask, field.AsDateTime());
        default:
            return field.DisplayText();
    }
}

}  // namespace korva::report
