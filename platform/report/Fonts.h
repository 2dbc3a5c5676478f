#pragma once
// Fonts and text measurement of the engine. Layout decisions (cutting, wrapping, auto-size)
// are taken on metrics at a fixed 1200 dpi without hinting, so a page lays out the same on
// the screen, the printer and in a PDF, on every machine.
#include "platform/report/Elements.h"

#include <QFont>
#include <QStringList>

namespace korva::report {

// The installed metric-compatible family for a family a layout names.
QString installedFamily(const QString& family);
// The font to draw with (size in points, no hinting).
QFont makeFont(const FontSpec& spec);

double textWidth(const FontSpec& spec, const QString& text);  // mm
double lineHeight(const FontSpec& spec);                      // mm
// The leading characters of `text` that fit in `width` mm.
QString cutToWidth(const FontSpec& spec, const QString& text, double width);
// Lines of `text` broken at word boundaries (and inside words longer than a line) to fit
// `width` mm; explicit line breaks are kept.
QStringList wrapText(const FontSpec& spec, const QString& text, double width);

}  // namespace korva::report
