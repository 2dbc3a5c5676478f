// The texts of a report's PDF: every glyph lands where QPainter::drawText puts it on the same PDF
// writer, whatever the font, alignment and characters, read back from the pages' content.
#include "platform/report/Fonts.h"
#include "platform/report/Report.h"
#include "tests/platform/report/report_test_util.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>
#include <vector>

using namespace korva::report;

namespace {

// One glyph drawn: the font in the order the page first names it, its size, where it stands
// (device units) and its glyph in the font's subset.
struct Glyph {
    int font;
    double size, x, y;
    QString glyph;
};

// The decompressed content of every page of a PDF the writer made.
QList<QByteArray> pageContents(const QByteArray& pdf) {
    QList<QByteArray> pages;
    static const QRegularExpression start(QStringLiteral("stream\r?\n"));
    for (auto it = start.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        const qsizetype from = m.capturedEnd();
        const qsizetype to = pdf.indexOf("endstream", from);
        QByteArray packed = pdf.mid(from, to - from);
        if (!packed.startsWith('\x78')) continue;           // not deflated
        packed.prepend(QByteArray("\x00\x10\x00\x00", 4));  // the size hint qUncompress wants
        const QByteArray content = qUncompress(packed);
        if (content.contains(" Tj")) pages << content;
    }
    return pages;
}

// The glyphs of a page's content and the number of its text objects.
std::vector<Glyph> glyphsOf(const QByteArray& content, int* textObjects) {
    std::vector<Glyph> out;
    std::map<QString, int> fonts;
    QStringList operands;
    int font = -1;
    double size = 0, x = 0, y = 0;
    *textObjects = 0;
    for (const QByteArray& t : content.simplified().split(' ')) {
        const QString tok = QString::fromLatin1(t);
        if (tok == u"Tf") {
            font = fonts.emplace(operands.at(operands.size() - 2), int(fonts.size())).first->second;
            size = operands.back().toDouble();
        } else if (tok == u"BT") {
            ++*textObjects;
        } else if (tok == u"Tm") {
            x = y = 0;
        } else if (tok == u"Td") {
            x += operands.at(operands.size() - 2).toDouble();
            y -= operands.back().toDouble();
        } else if (tok == u"Tj") {
            out.push_back({font, size, x, y, operands.back()});
        } else if (!tok.isEmpty() && (tok[0].isLetter() || tok == u"'" || tok == u"\"")) {
        } else {
            operands << tok;
            continue;
        }
        operands.clear();
    }
    std::sort(out.begin(), out.end(), [](const Glyph& a, const Glyph& b) {
        return std::tie(a.y, a.x, a.glyph) < std::tie(b.y, b.x, b.glyph);
    });
    return out;
}

// The laid-out pages' texts drawn as a single line each by QPainter::drawText, on a writer set
// up as the report's own.
QByteArray drawnByQt(const Report& r) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    QPainter p(&writer);
    const double k = 1200 / 25.4;
    for (int i = 0; i < r.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        for (const PageItem& it : r.page(i).items) {
            if (it.kind != PageItem::Kind::Text) continue;
            p.setFont(makeFont(it.font));
            p.setPen(it.font.color);
            const Qt::Alignment a = it.align == Align::Right    ? Qt::AlignRight
                                    : it.align == Align::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
            const QRectF rect(it.rect.x() * k, it.rect.y() * k, it.rect.width() * k,
                              it.rect.height() * k);
            p.drawText(rect, int(a | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                       it.text);
        }
    }
    p.end();
    return bytes;
}

}  // namespace

// Cells of every kind a listing holds (ligature pairs, accents, amounts, dates, spaces at the
// ends, a no-break space, a soft hyphen, text beyond Latin-1), left, centred and right, in
// plain, bold, italic serif, monospaced, underlined and coloured fonts, over three pages.
TEST(PdfText, EveryGlyphLandsWhereDrawTextPutsIt) {
    const QStringList texts = {
        QStringLiteral("Fazenda Figueira Fluminense"),
        QStringLiteral("Agropecuária São João Ltda."),
        QStringLiteral("1.234.567,89"),
        QStringLiteral("-12,50"),
        QStringLiteral("18/12/2026 07:45:03"),
        QStringLiteral("  espaço à esquerda"),
        QStringLiteral("espaço à direita  "),
        QStringLiteral("Δ 12 € ok"),
        QStringLiteral("sem\u00a0quebra"),
        QStringLiteral("hífen\u00admole"),
        QStringLiteral("WWWWWWWWWW"),
        QStringLiteral("A"),
    };
    std::vector<FontSpec> fonts(6);
    fonts[0].size = 7;
    fonts[1].size = 8;
    fonts[1].bold = true;
    fonts[2].family = QStringLiteral("Times New Roman");
    fonts[2].size = 9;
    fonts[2].italic = true;
    fonts[3].family = QStringLiteral("Courier New");
    fonts[4].underline = true;
    fonts[5].size = 7;
    fonts[5].color = QColor(0xC0, 0x20, 0x20);

    Report r;
    Band& band = r.addBand(BandType::Detail);
    double y = 0;
    for (int round = 0; round < 3; ++round)
        for (const FontSpec& f : fonts)
            for (const QString& t : texts) {
                double x = 0;
                for (Align a : {Align::Left, Align::Center, Align::Right}) {
                    Label& l = band.addLabel(x, y, 60, 5, t);
                    l.Font = f;
                    l.Alignment = a;
                    x += 63;
                }
                y += 5;
            }
    band.Height = y;
    band.addLine(0, 2, 190);
    const QByteArray engine = r.pdfBytes();
    ASSERT_GE(r.pageCount(), 3);
    const QList<QByteArray> ours = pageContents(engine);
    const QList<QByteArray> qts = pageContents(drawnByQt(r));
    ASSERT_EQ(ours.size(), r.pageCount());
    ASSERT_EQ(qts.size(), r.pageCount());

    int ourObjects = 0, qtObjects = 0;
    for (int page = 0; page < r.pageCount(); ++page) {
        SCOPED_TRACE(page);
        int a = 0, b = 0;
        const std::vector<Glyph> got = glyphsOf(ours[page], &a);
        const std::vector<Glyph> want = glyphsOf(qts[page], &b);
        ourObjects += a;
        qtObjects += b;
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].font, want[i].font) << i;
            EXPECT_EQ(got[i].size, want[i].size) << i;
            EXPECT_EQ(got[i].glyph, want[i].glyph) << i;
            // The writer writes nine digits: a glyph placed from the one before may differ from
            // one placed on its own by the last of them.
            EXPECT_NEAR(got[i].x, want[i].x, 1e-4) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-4) << i;
        }
    }
    // Texts of a line in one font went out together, not one text object each.
    EXPECT_LT(ourObjects, qtObjects);
}
