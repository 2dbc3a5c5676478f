#include "orders/list/SlaughterCalendar.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace korva::orders;

namespace {

std::vector<CalendarItem> items(const QDate& first, int perDay, int days) {
    std::vector<CalendarItem> out;
    qint64 key = 1;
    for (int d = 0; d < days; ++d)
        for (int p = 0; p < perDay; ++p)
            out.push_back({key++, first.addDays(d), p,
                           QString("<P align=\"left\" >O.C: Nº %1</P>").arg(key), Qt::red,
                           QColor(0xff, 0xff, 0x80)});
    return out;
}

}  // namespace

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
    EXPECT_FALSE(out.contains("\r"));
}

TEST(Calendar, DayNamesAndPeriod) {
    EXPECT_EQ(SlaughterCalendar::dayName(QDate(2026, 12, 13)), "Domingo");
    EXPECT_EQ(SlaughterCalendar::dayName(QDate(2026, 12, 19)), QString::fromUtf8("Sábado"));
    SlaughterCalendar cal;
    QDate base(2026, 12, 15);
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
    QTest::qWait(10);
    cal.viewport()->repaint();
    EXPECT_GT(cal.documentsBuilt(), 0);
    EXPECT_LT(cal.documentsBuilt(), 100) << "only the items on screen are laid out";
    cal.scrollToDay(14);
    EXPECT_EQ(cal.firstVisibleDay(), 14);
}

TEST(Calendar, ClickSelectsDoubleClickOpensDragMoves) {
    SlaughterCalendar cal;
    QDate first(2026, 12, 1);
    cal.resize(900, 500);
    cal.setPeriod(first, 29);
    cal.setItems(
        {{10, first, 0, "a", Qt::black, Qt::yellow}, {12, first, 1, "b", Qt::black, Qt::yellow}});
    cal.show();
    QSignalSpy dbl(&cal, &SlaughterCalendar::itemDoubleClicked);
    QSignalSpy moved(&cal, &SlaughterCalendar::itemMoved);
    QPoint second = cal.itemRect(*cal.item(12)).center();
    QTest::mouseClick(cal.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(cal.selectedKey(), 12);
    QTest::mouseDClick(cal.viewport(), Qt::LeftButton, {}, second);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl[0][0].toLongLong(), 12);

    QPoint target = second + QPoint(SlaughterCalendar::kDayWidth, 0);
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
    cal.setItems(
        {{10, first, 0, texto, Qt::red, Qt::yellow}, {12, first, 1, texto, Qt::red, Qt::yellow}});
    cal.show();
    auto vermelhos = [&](qint64 chave) {
        const QImage img = cal.viewport()->grab().toImage();
        const QRect r = cal.itemRect({chave, first, chave == 10 ? 0 : 1, texto}) & img.rect();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = img.pixelColor(x, y);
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
    cal.setItems({{10, first, 0, curto, Qt::black, Qt::yellow}});
    cal.setSelectedKey(10);
    cal.show();
    auto desenho = [&] {
        QApplication::processEvents();
        return cal.viewport()->grab(cal.itemRect(*cal.item(10))).toImage();
    };
    const QImage antes = desenho();
    cal.updateItem({10, first, 0, longo, Qt::black, Qt::yellow});
    const QImage depois = desenho();
    EXPECT_NE(depois, antes) << "the selected card shows its new text";
    cal.setItems({{10, first, 0, longo, Qt::black, Qt::yellow}});
    cal.setSelectedKey(10);
    EXPECT_EQ(desenho(), depois) << "as a card laid out afresh";
}
