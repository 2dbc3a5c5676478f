/*
 * Drives the order calendar through a real Qt widget and checks what it reports, selects, emits
 * and paints. Cards go in as CalendarItem values and are found again by key; itemRect then gives
 * the place on the viewport where a click lands or a picture is taken. The period and the cards
 * are therefore set before a place is read. Painting is judged by pixels grabbed from the viewport
 * and by the text document that card returns. The colour and day-name helpers are called directly.
 */
#include "orders/list/SlaughterCalendar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace korva::orders;

namespace {

// Makes perDay cards for each of days consecutive days, with keys counting up from 1 and positions
// restarting at 0 each day: items(first, 70, 29) gives keys 1 to 2030.
std::vector<CalendarItem> items(const QDate& first, int perDay, int days) {
    std::vector<CalendarItem> out;
    qint64 key = 1;
    for (int d = 0; d < days; ++d)
        for (int p = 0; p < perDay; ++p)
            out.push_back({key++,
                           first.addDays(d),
                           p,
                           QString("<P align=\"left\" >O.C: Nº %1</P>").arg(key),
                           Qt::red,
                           QColor(0xff, 0xff, 0x80),
                           {}});
    return out;
}

}  // namespace

// A colour name from the module becomes its hex value, clSilver #c0c0c0 and clGreen #008000, while
// a value already in hex passes with the case of its letters kept.
TEST(Calendar, ModuleColoursBecomeHtml) {
    QString in =
        "<P align=\"center\" bgcolor=\"clSilver\"><B><FONT "
        "color=\"clGreen\">Liberado</FONT></B></P>\r\n"
        "<P align=\"center\" bgcolor=\"#9EBD79\"><B><FONT color=\"clBlack\">Mercado "
        "Futuro</FONT></B></P>";
    QString out = calendarHtml(in, Qt::blue);
    EXPECT_TRUE(out.contains("style=\"background-color:#c0c0c0\"")) << out.toStdString();
    EXPECT_TRUE(out.contains("color=\"#008000\""));
    EXPECT_TRUE(out.contains("background-color:#9EBD79"));
    EXPECT_TRUE(out.contains("color:#0000ff"));
    // The input has a \r between its two paragraphs, so this shows that it was dropped.
    EXPECT_FALSE(out.contains("\r"));
}

TEST(Calendar, DayNamesAndPeriod) {
    EXPECT_EQ(SlaughterCalendar::dayName(QDate(2026, 12, 13)), "Domingo");
    EXPECT_EQ(SlaughterCalendar::dayName(QDate(2026, 12, 19)), QString::fromUtf8("Sábado"));
    SlaughterCalendar cal;
    QDate base(2026, 12, 15);
    // The count includes the first day: 15 December less 14 is the 1st, and 29 days from there end
    // on the 29th, not the 30th.
    cal.setPeriod(base.addDays(-14), 29);
    EXPECT_EQ(cal.periodStart(), QDate(2026, 12, 1));
    EXPECT_EQ(cal.periodEnd(), QDate(2026, 12, 29));
}

TEST(Calendar, LaysOutOnlyWhatIsVisible) {
    SlaughterCalendar cal;
    QDate first(2026, 12, 1);
    cal.resize(800, 600);
    cal.setPeriod(first, 29);
    cal.setItems(items(first, 70, 29));  // 2,030 orders
    cal.show();
    // Lets the window show; the repaint after it paints at once, so the count is read after at
    // least one paint.
    QTest::qWait(10);
    cal.viewport()->repaint();
    EXPECT_GT(cal.documentsBuilt(), 0);
    EXPECT_LT(cal.documentsBuilt(), 100) << "only the items on screen are laid out";
    // Days are numbered from 0 at the start of the period, so 14 is 15 December here.
    cal.scrollToDay(14);
    EXPECT_EQ(cal.firstVisibleDay(), 14);
}

TEST(Calendar, ClickSelectsDoubleClickOpensDragMoves) {
    SlaughterCalendar cal;
    QDate first(2026, 12, 1);
    cal.resize(900, 500);
    cal.setPeriod(first, 29);
    cal.setItems({{10, first, 0, "a", Qt::black, Qt::yellow, {}},
                  {12, first, 1, "b", Qt::black, Qt::yellow, {}}});
    cal.show();
    QSignalSpy dbl(&cal, &SlaughterCalendar::itemDoubleClicked);
    QSignalSpy moved(&cal, &SlaughterCalendar::itemMoved);
    QPoint second = cal.itemRect(*cal.item(12)).center();
    QTest::mouseClick(cal.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(cal.selectedKey(), 12);
    QTest::mouseDClick(cal.viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl[0][0].toLongLong(), 12);

    // One day width to the right at the same height: the next day, second place.
    QPoint target = second + QPoint(cal.dayWidth(), 0);
    // Presses, moves and releases. The move names no button as changed but has the left one held,
    // which in Qt tells a drag from a plain hover.
    auto drag = [&] {
        QTest::mousePress(cal.viewport(), Qt::LeftButton, {}, second);
        QMouseEvent move(QEvent::MouseMove, target, cal.viewport()->mapToGlobal(target),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cal.viewport(), &move);
        QTest::mouseRelease(cal.viewport(), Qt::LeftButton, {}, target);
    };
    drag();
    EXPECT_EQ(moved.count(), 0) << "not movable until enabled";
    cal.setMovable(true);
    drag();
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved[0][0].toLongLong(), 12);
    EXPECT_EQ(moved[0][1].toDate(), first.addDays(1));
    EXPECT_EQ(moved[0][2].toInt(), 1);
}

// A selected card is white on navy: none of its text keeps the situation's red.
TEST(Calendar, TheSelectedCardIsReadable) {
    SlaughterCalendar cal;
    QDate first(2026, 12, 1);
    cal.resize(900, 500);
    cal.setPeriod(first, 29);
    const QString texto = "<P align=\"left\" >O.C: Nº 15229 WWWWWWWW</P>";
    cal.setItems({{10, first, 0, texto, Qt::red, Qt::yellow, {}},
                  {12, first, 1, texto, Qt::red, Qt::yellow, {}}});
    cal.show();
    // Counts the strongly red pixels of a card. The rectangle is clipped to the picture, since
    // pixelColor needs a point inside it.
    auto vermelhos = [&](qint64 chave) {
        const QImage img = cal.viewport()->grab().toImage();
        const QRect r = cal.itemRect(*cal.item(chave)) & img.rect();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Red (255, 0, 0) counts; yellow fails on green, white on green and blue, navy on
                // red.
                n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return n;
    };
    ASSERT_GT(vermelhos(10), 0) << "an unselected card writes in its situation's colour";
    cal.setSelectedKey(10);
    EXPECT_EQ(vermelhos(10), 0);
    EXPECT_GT(vermelhos(12), 0);
}

// A card whose order changed is drawn from its new text, also while it is the selected one.
TEST(Calendar, AChangedSelectedCardIsDrawnAnew) {
    SlaughterCalendar cal;
    QDate first(2026, 12, 1);
    cal.resize(900, 500);
    cal.setPeriod(first, 29);
    const QString curto = "<P align=\"left\" >O.C: Nº 15229</P>";
    const QString longo =
        "<P align=\"left\" >O.C: Nº 15229</P><P align=\"left\" >WWWWWWWWWWWWWWW</P>"
        "<P align=\"left\" >WWWWWWWWWWWWWWW</P>";
    cal.setItems({{10, first, 0, curto, Qt::black, Qt::yellow, {}}});
    cal.setSelectedKey(10);
    cal.show();
    // Pending repaints are handled first, and the rectangle is asked for on each call, so the
    // picture follows the card's present place and size.
    auto desenho = [&] {
        QApplication::processEvents();
        return cal.viewport()->grab(cal.itemRect(*cal.item(10))).toImage();
    };
    const QImage antes = desenho();
    cal.updateItem({10, first, 0, longo, Qt::black, Qt::yellow, {}});
    const QImage depois = desenho();
    EXPECT_NE(depois, antes) << "the selected card shows its new text";
    // Loading the list again and selecting the card gives a reference picture, which the updated
    // card must match pixel for pixel.
    cal.setItems({{10, first, 0, longo, Qt::black, Qt::yellow, {}}});
    cal.setSelectedKey(10);
    EXPECT_EQ(desenho(), depois) << "as a card laid out afresh";
}

// A card's lines stay a line each: one wider than the card ends in "…", one its writer cut
// shows what of its whole line fits, plain lines are lines too, and the tip is every line whole.
TEST(Calendar, CardLinesAreCutWithAnEllipsisAndTheTipIsWhole) {
    SlaughterCalendar cal;
    cal.resize(1100, 400);
    const QDate dia(2026, 12, 15);
    cal.setPeriod(dia, 29);
    const QString longo = QString::fromUtf8("Pec: Agropecuária Vale do Rio Verde do Norte Ltda");
    CalendarItem html;
    html.key = 10;
    html.day = dia;
    // The last line is cut as its writer left it, while the tool tip has it whole; that pair lets
    // the card recover the end of the name.
    html.html = "<P align=\"left\" >O.C: Nº 10</P>\r\n<P align=\"left\" >" + longo +
                "</P>\r\n<P align=\"left\" >Ass: Ana Lu</P>";
    html.toolTip =
        QString::fromUtf8("O.C: Nº 10\n") + longo + QString::fromUtf8("\nAss: Ana Luísa");
    // This one has no tool tip and no tags, so its card lines and its tip must both come from the
    // plain text.
    CalendarItem plano;
    plano.key = 11;
    plano.day = dia.addDays(1);
    plano.html = QString::fromUtf8("O.C: Nº 11\r\nPec: Ana\r\nAss: Rui\r\nCabeças: 40");
    cal.setItems({html, plano});
    auto linhas = [&](qint64 chave) {
        const CalendarItem& it = *cal.item(chave);
        const QTextDocument& cartao = cal.card(it);
        (void)cartao.size();  // laid out, as its paint lays it out
        // The width left for text: the card's, less 4 and less the document's margin on both
        // sides.
        const qreal largura = cal.itemRect(it).width() - 4 - 2 * cartao.documentMargin();
        QStringList r;
        for (int n = 0; n < cartao.blockCount(); ++n) {
            const QTextBlock b = cartao.findBlockByNumber(n);
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
            EXPECT_LE(b.layout()->lineAt(0).naturalTextWidth(), largura) << b.text().toStdString();
            r << b.text();
        }
        return r;
    };
    const QStringList cartao = linhas(10);
    ASSERT_EQ(cartao.size(), 3) << cartao.join(" | ").toStdString();
    EXPECT_EQ(cartao[0], QString::fromUtf8("O.C: Nº 10"));
    EXPECT_TRUE(cartao[1].endsWith(QChar(0x2026))) << cartao[1].toStdString();
    // Without the ellipsis, what is left must be the start of the full line.
    EXPECT_TRUE(longo.startsWith(cartao[1].chopped(1))) << cartao[1].toStdString();
    EXPECT_EQ(cartao[2], QString::fromUtf8("Ass: Ana Luísa")) << "what its writer cut, whole";
    EXPECT_EQ(cal.cardToolTip(*cal.item(10)), html.toolTip);
    EXPECT_EQ(linhas(11).join(u'|'), QString::fromUtf8("O.C: Nº 11|Pec: Ana|Ass: Rui|Cabeças: 40"));
    EXPECT_EQ(cal.cardToolTip(*cal.item(11)),
              QString::fromUtf8("O.C: Nº 11\nPec: Ana\nAss: Rui\nCabeças: 40"));
}

// The days shown share the width: the last one is never cut, whatever the width, and the first
// day shown stays first when the width changes.
TEST(Calendar, TheDaysShownFillTheWidthWhole) {
    SlaughterCalendar cal;
    cal.setPeriod(QDate(2026, 12, 1), 29);
    cal.resize(900, 400);
    cal.show();
    // Scrolled once, before the widths change, so the check in the loop shows that resizing keeps
    // the day.
    cal.scrollToDay(14);
    for (int largura : {700, 1100, 1280, 1900}) {
        cal.resize(largura, 400);
        QApplication::processEvents();
        const int vista = cal.viewport()->width();
        const int dias = vista / cal.dayWidth();
        SCOPED_TRACE(largura);
        EXPECT_GE(cal.dayWidth(), SlaughterCalendar::kMinDayWidth);
        // Whole-pixel division leaves less than one pixel per day. With 1100 pixels, 7 days take
        // 157 each and leave 1; days of a fixed 200 would leave 100 beside 5 days and fail.
        EXPECT_LT(vista - dias * cal.dayWidth(), dias) << "a day shown in part";
        EXPECT_EQ(cal.firstVisibleDay(), 14);
    }
}
