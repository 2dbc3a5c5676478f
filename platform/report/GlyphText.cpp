#include "platform/report/GlyphText.h"

#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <bitset>
#include <cmath>
#include <memory>
#include <vector>

namespace korva::report {

// The glyphs of one font on one resolution: each Latin-1 character's glyph and advance as Qt
// lays the characters out one after another, and the pairs of neighbours Qt was seen to lay out
// just so (a font may join or move a pair: ligatures, contextual forms).
struct GlyphTable {
    FontSpec spec;
    double pointSize = 0;
    int dpi = 0;
    bool usable = false;
    QRawFont raw;
    std::array<quint32, 256> glyph{};
    std::array<double, 256> advance{};
    std::bitset<256> known;
    std::bitset<256 * 256> pairs;
    int refused = 0;
};

namespace {

// A font that lays out this many texts otherwise than their characters is left to Qt.
constexpr int kRefusalsToGiveUp = 64;

bool candidate(char16_t c) {
    // Printable Latin-1 without the soft hyphen, which Qt does not draw inside a line.
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c <= 0xff && c != 0xad);
}

bool space(QChar c) {
    return c == u' ' || c.unicode() == 0xa0;
}

// Qt's device positions are in 1/64 of a device pixel, the fraction cut off.
double fixed(double v) {
    return double(int(v * 64)) / 64;
}

// The single line Qt lays `text` out in for the painter's font and device.
QGlyphRun layOut(QPainter& p, const QString& text, double* advance) {
    QTextLayout layout(text, p.font(), p.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (advance) *advance = line.horizontalAdvance();
    return runs.size() == 1 ? runs.front() : QGlyphRun();
}

void build(GlyphTable& t, QPainter& p) {
    if (t.spec.underline) return;  // QPainter draws the line; a glyph run would not
    QString chars;
    for (char16_t c = 0x20; c <= 0xff; ++c)
        if (candidate(c)) chars += QChar(c);
    double width = 0;
    const QGlyphRun run = layOut(p, chars, &width);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (!run.rawFont().isValid() || glyphs.size() != chars.size() ||
        positions.size() != chars.size())
        return;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (positions[i].y() != positions[0].y()) return;
        const double next = i + 1 < chars.size() ? positions[i + 1].x() : width;
        const auto c = size_t(chars[i].unicode());
        t.glyph[c] = glyphs[i];
        t.advance[c] = next - positions[i].x();
        t.known.set(c);
    }
    t.raw = run.rawFont();
    t.usable = true;
}

GlyphTable& tableFor(const FontSpec& spec, double pointSize, int dpi, QPainter& p) {
    thread_local std::vector<std::unique_ptr<GlyphTable>> tables;
    for (auto& t : tables)
        if (t->pointSize == pointSize && t->dpi == dpi && t->spec.bold == spec.bold &&
            t->spec.italic == spec.italic && t->spec.underline == spec.underline &&
            t->spec.family == spec.family)
            return *t;
    auto t = std::make_unique<GlyphTable>();
    t->spec = spec;
    t->pointSize = pointSize;
    t->dpi = dpi;
    build(*t, p);
    tables.push_back(std::move(t));
    return *tables.back();
}

// Whether the PDF writer writes `v` (a multiple of 1/64) without cutting a digit off: it
// writes nine significant digits.
bool writtenWhole(double v) {
    v = std::abs(v);
    if (v >= 1e9) return false;
    const auto whole = double(static_cast<unsigned>(v));
    int digits = 0;
    for (auto w = static_cast<unsigned>(v); w; w /= 10) ++digits;
    double scaled = v - whole;
    for (int i = digits; i < 9; ++i) scaled *= 10;
    return scaled == std::floor(scaled);
}

size_t pair(QChar a, QChar b) {
    return size_t(a.unicode()) << 8 | b.unicode();
}

// Whether Qt lays `text` out glyph for glyph and advance for advance as the table reads it;
// its pairs are known good from then on.
bool verify(GlyphTable& t, QPainter& p, const QString& text) {
    double width = 0;
    const QGlyphRun run = layOut(p, text, &width);
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (!(run.rawFont() == t.raw) || glyphs.size() != text.size() ||
        positions.size() != text.size())
        return false;
    double x = positions[0].x();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = size_t(text[i].unicode());
        if (glyphs[i] != t.glyph[c] || positions[i].x() != x ||
            positions[i].y() != positions[0].y())
            return false;
        x += t.advance[c];
    }
    // The line's advance leaves trailing spaces out; it is what centres and right-aligns.
    if (!space(text.back()) && width != x - positions[0].x()) return false;
    for (qsizetype i = 1; i < text.size(); ++i) t.pairs.set(pair(text[i - 1], text[i]));
    return true;
}

}  // namespace

void GlyphText::useFont(const FontSpec& spec, double pointSize) {
    m_table = &tableFor(spec, pointSize, m_painter.device()->logicalDpiY(), m_painter);
}

bool GlyphText::add(const QRectF& r, Align align, double ascent, const QString& text) {
    const auto refuse = [this] {
        flush();
        return false;
    };
    if (!m_table || !m_table->usable || text.isEmpty()) return refuse();
    GlyphTable& t = *m_table;
    bool pairsKnown = true;
    double width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0xff || !t.known.test(c)) return refuse();
        if (i > 0 && !t.pairs.test(pair(text[i - 1], text[i]))) pairsKnown = false;
        width += t.advance[c];
    }
    // A centred or right-aligned line with spaces at its ends is placed by rules of its own.
    if (align != Align::Left && (space(text.front()) || space(text.back()))) return refuse();
    if (!pairsKnown && !verify(t, m_painter, text)) {
        if (++t.refused >= kRefusalsToGiveUp) t.usable = false;
        return refuse();
    }

    // Where QPainter::drawText starts the line: at the left edge, or where a single line of
    // this advance ends at the right edge or sits in the middle.
    double x = r.left();
    if (align == Align::Right) x = r.x() + (r.width() - width);
    if (align == Align::Center) x = r.x() + (r.width() - width) / 2;
    x = fixed(x);
    const double y = fixed(r.top() + ascent);
    // The writer places each glyph from the one before. A text joins the run when it stands
    // on the same baseline and the step to it is written whole, so it lands where it would
    // have on its own (to the writer's nine digits); otherwise a new run starts there.
    if (m_pendingTable != m_table ||
        (!m_positions.isEmpty() &&
         (m_positions.back().y() != y || !writtenWhole(x - m_positions.back().x()))))
        flush();
    m_pendingTable = m_table;
    for (const QChar ch : text) {
        const auto c = size_t(ch.unicode());
        m_glyphs.push_back(t.glyph[c]);
        m_positions.push_back(QPointF(x, y));
        x += t.advance[c];
    }
    return true;
}

void GlyphText::flush() {
    if (m_glyphs.isEmpty() || !m_pendingTable) return;
    QGlyphRun run;
    run.setRawFont(m_pendingTable->raw);
    run.setGlyphIndexes(m_glyphs);
    run.setPositions(m_positions);
    m_painter.drawGlyphRun(QPointF(), run);
    m_glyphs.clear();
    m_positions.clear();
}

}  // namespace korva::report
