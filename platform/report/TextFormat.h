#pragma once
// Texts of values as reports print them.
#include <QDateTime>
#include <QString>

namespace korva::db {
class Field;
}

namespace korva::report {

// A date/time by a mask of the module's reports: d dd ddd dddd, m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn (minutes), s ss, z zzz, am/pm, and literal text
// in quotes; letters in either case. "dd/mm/yyyy hh:nn:ss" gives "15/12/2026 09:05:00".
QString formatDateTime(const QString& mask, const QDateTime& dt);

// The text of a field by a display mask: numbers through db::formatFloat, dates through
// formatDateTime, other types as their text. Without a mask, the field's display text.
// Null gives an empty text.
QString fieldText(const db::Field& field, const QString& mask);

}  // namespace korva::report
