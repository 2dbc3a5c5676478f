/*
 * Pins number and date text to Brazilian conventions: Qt widgets and the process default receive
 * one locale, while the display helpers delegate to korva::db, so the two sides must keep agreeing
 * on separators and date order.
 */
#include "platform/ui/Formats.h"

#include "platform/db/Format.h"

#include <QWidget>

namespace korva::ui {

QLocale moduleLocale() {
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l;
}

void applyModuleFormats(QWidget* w) {
    if (w) w->setLocale(moduleLocale());
}

void installModuleFormats() {
    QLocale::setDefault(moduleLocale());
}

QString formatNumber(const QString& mask, double value) {
    if (mask.isEmpty()) return db::floatToStr(value);
    return db::formatFloat(mask, value);
}

QString formatDate(const QDate& d) {
    return db::dateToStr(d);
}

}  // namespace korva::ui
