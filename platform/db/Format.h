#pragma once
// The module's fixed formats: short date dd/mm/yyyy, decimal comma, thousands dot, whatever
// the machine's locale says.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace korva::db {

inline constexpr QChar kDecimalSeparator = u',';
inline constexpr QChar kThousandSeparator = u'.';
inline const QString kShortDateFormat = QStringLiteral("dd/MM/yyyy");
inline const QString kMoneyMask = QStringLiteral("##,###,##0.00");

// Float formatting by a mask of '#', '0', ',', '.', literal text in quotes and up to three
// sections separated by ';' (positive;negative;zero). ',' in the mask asks for thousands
// separators, '.' marks the decimal point; output uses the module's separators.
QString formatFloat(const QString& mask, double value);
// The money formatter: "##,###,##0.00".
inline QString formatMoney(double value) {
    return formatFloat(kMoneyMask, value);
}
// Shortest text of a number with the decimal comma ("1234,5", "10", "-0,25").
QString floatToStr(double value);
// Parses a number typed with the decimal comma ("1.234,50", "1234,5", "-3"); a text
// without comma may use a dot as decimal point. Empty or invalid gives nullopt.
std::optional<double> strToFloat(const QString& text);
// Date and date-time in the module's formats: "dd/mm/yyyy" and "dd/mm/yyyy hh:nn:ss"
// (time left out when it is midnight, as the original short format did).
QString dateToStr(const QDate& d);
QString dateTimeToStr(const QDateTime& dt);
// Parses "dd/mm/yyyy" (two-digit years accepted: below 50 in the 2000s, else the 1900s; three
// year digits, signs and a year 0 refused) with an optional time "hh:mm[:ss]". The one reader
// of a typed date: every date edit, lookup and search reads through it.
std::optional<QDateTime> strToDateTime(const QString& text);

// Server text forms (ISO): used for parameters and stored values.
QString toServerDateTime(const QDateTime& dt);  // "yyyy-MM-dd HH:mm:ss"
std::optional<QDateTime> fromServerDateTime(const char* text, int len);
// The local date-time of a date and time of day, as QDateTime(date, time) builds it, without
// solving the zone for every value: it is built from the offset of the value before (per
// thread) when that shows the same date and time, the long way otherwise (the first value, a
// change of offset, a gap, another zone). Only a wall time lived twice (summer time ending) may
// take the other of its two offsets.
QDateTime localDateTime(const QDate& date, const QTime& time);
// The same without building a local-time QDateTime (which looks the zone up): server
// timestamps are naive local times and are read as their date and time of day.
struct ServerDateTime {
    QDate date;
    QTime time;
};
std::optional<ServerDateTime> parseServerDateTime(const char* text, int len);
QString dateTimeToStr(const QDate& d, const QTime& t);

}  // namespace korva::db
