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
// A server timestamp (a naive local time) as localDateTime gives it; nullopt when the text is
// no timestamp or the local time does not exist (in the hour summer time skips).
std::optional<QDateTime> fromServerDateTime(const char* text, int len);
// The local date and time of day with the offset the process's zone has there, as a
// fixed-offset date-time (Qt::OffsetFromUTC, or Qt::UTC where the offset is none): the same
// instant, date and time as QDateTime(date, time) builds, invalid where that is invalid, but
// without asking the C library for the zone per value. The offset comes from a table of the
// zone's transitions read once per zone (per thread) and checked against the C library; a
// time the table leaves out (an hour skipped or lived twice, before 1900, after 2099, after
// 2037 where the zone keeps summer time) goes the long way, through QDateTime(date, time). A
// change of the process's zone (TZ and tzset) is noticed by the names and offsets the C
// library shows.
QDateTime localDateTime(const QDate& date, const QTime& time);
// The date and time of day of a server timestamp, without building a date-time: server
// timestamps are naive local times and are read as their date and time of day.
struct ServerDateTime {
    QDate date;
    QTime time;
};
std::optional<ServerDateTime> parseServerDateTime(const char* text, int len);
QString dateTimeToStr(const QDate& d, const QTime& t);

}  // namespace korva::db
