#pragma once
// Texts of a page drawn on a PDF painter from the glyphs of their characters (internal to the
// engine). Laying a text out (itemizing, shaping) costs more than writing it to the PDF, and a
// listing's cells are short texts of a few fonts: the glyph and advance of every Latin-1
// character are read once per font from Qt's own layout, and a text whose characters Qt lays
// out just as they are read is drawn from them, at the positions QPainter::drawText gives it.
// The texts that follow each other in one font go out as one run of glyphs.
#include "platform/report/Elements.h"

#include <QGlyphRun>
#include <QPointF>
#include <QRectF>
#include <QVector>

class QPainter;
class QFont;

namespace korva::report {

struct GlyphTable;

class GlyphText {
  public:
    explicit GlyphText(QPainter& p) : m_painter(p) {}
    ~GlyphText() { flush(); }
    GlyphText(const GlyphText&) = delete;
    GlyphText& operator=(const GlyphText&) = delete;

    // Glyphs for the painter's current font (set on it as `spec` asks, for its device).
    void useFont(const FontSpec& spec, double pointSize);
    // Takes `text` into the run when its glyphs are known: left-aligned on the baseline
    // `ascent` below the top of `r`, centred or right-aligned in `r` as a single line is. False
    // when the text must be laid out by Qt; whatever was taken before is drawn first, so the
    // painter may draw at once.
    bool add(const QRectF& r, Align align, double ascent, const QString& text);
    // Draws what was taken, with the painter's pen.
    void flush();

  private:
    QPainter& m_painter;
    GlyphTable* m_table = nullptr;
    GlyphTable* m_pendingTable = nullptr;
    QVector<quint32> m_glyphs;
    QVector<QPointF> m_positions;
};

}  // namespace korva::report
