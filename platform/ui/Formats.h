#pragma once
// The module's formats on every control: short date dd/mm/yyyy, decimal comma and dot
// thousands (korva::db Format), whatever the machine's locale says. The kit's own controls
// convert through korva::db; Qt widgets that read a locale (spin boxes, calendars) get the
// module's.
#include <QLocale>
#include <QString>

class QWidget;

namespace korva::ui {

// pt-BR: ',' decimal, '.' thousands, dd/MM/yyyy.
QLocale moduleLocale();
// Gives a widget (and the widgets it creates later) the module's locale.
void applyModuleFormats(QWidget* w);
// Makes the module's locale the process default for Qt (the host calls it at start).
void installModuleFormats();

// A number by a display mask ("##,###,##0.00", "Total:,0"); empty mask: shortest form.
QString formatNumber(const QString& mask, double value);
// A date (time left out at midnight) in the module's form.
QString formatDate(const QDate& d);

}  // namespace korva::ui
