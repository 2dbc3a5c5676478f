#pragma once
// The slaughter calendar of the order list: one column per day of the period, the orders of a
// day stacked at their position (0 at the top), each drawn from its HTML text. Only the
// visible items are laid out and painted, so a period with thousands of orders scrolls freely.
#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace korva::orders {

struct CalendarItem {
    qint64 key = 0;    // order number
    QDate day;         // slaughter date
    int position = 0;  // row inside the day, 0 first
    QString html;      // the list's calendar text (the module's colour names allowed)
    QColor fontColor = Qt::black;
    QColor color = QColor(0xFF, 0xFF, 0x80);  // item background
    // The card's lines in full, one a line, shown as the card's tip; a line of the card that
    // is the start of its line here was cut by the text's writer and ends in "…". Empty: the
    // card's own lines.
    QString toolTip;
};

// The lines of a card's text as the card shows them, before any is cut to the card's width.
QString calendarLines(const QString& moduleHtml);

// The module's colour names ("clSilver", "clGreen" …) as HTML colours, and <P bgcolor=…>
// turned into a block background Qt's rich text understands.
QString calendarHtml(const QString& moduleHtml, const QColor& fontColor);

class SlaughterCalendar : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit SlaughterCalendar(QWidget* parent = nullptr);

    static QString dayName(const QDate& d);  // "Domingo" … "Sábado"

    void setPeriod(const QDate& first, int days);
    QDate periodStart() const { return m_first; }
    QDate periodEnd() const { return m_first.addDays(m_days - 1); }
    int dayCount() const { return m_days; }
    void setItems(std::vector<CalendarItem> items);
    // One order's item changed (or came): only it is laid out again.
    void updateItem(CalendarItem item);
    const std::vector<CalendarItem>& items() const { return m_items; }
    const CalendarItem* item(qint64 key) const;

    void setSelectedKey(qint64 key);
    qint64 selectedKey() const { return m_selected; }
    // Moving items by dragging them to another day; off while no validation can take it.
    void setMovable(bool on) { m_movable = on; }
    bool movable() const { return m_movable; }
    void scrollToDay(int column);  // first visible column
    int firstVisibleDay() const;

    // Geometry, for hit tests and tests. The days shown fill the width whole: a day is at least
    // kMinDayWidth wide, and the visible days share the width.
    static constexpr int kMinDayWidth = 170;
    int dayWidth() const { return m_dayWidth; }
    static constexpr int kItemHeight = 104;
    static constexpr int kHeaderHeight = 36;
    static constexpr int kPositions = 100;
    QRect itemRect(const CalendarItem& it) const;  // in viewport coordinates
    const CalendarItem* itemAt(const QPoint& viewportPos) const;
    QDate dayAt(const QPoint& viewportPos) const;
    int positionAt(const QPoint& viewportPos) const;
    int documentsBuilt() const { return int(m_docs.size()); }
    // The card of an order as it is drawn (its lines cut to the card's width end in "…"), and
    // its tip, with every line whole.
    const QTextDocument& card(const CalendarItem& it) { return document(it, false); }
    QString cardToolTip(const CalendarItem& it) const;
    // The width a card's line has for its text.
    int cardTextWidth() const;

  signals:
    void itemClicked(qint64 key);
    void itemDoubleClicked(qint64 key);
    // An item dropped on another day (and position) by the user.
    void itemMoved(qint64 key, const QDate& toDay, int toPosition);

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent*) override;
    bool viewportEvent(QEvent*) override;

  private:
    void updateScrollBars();
    // The card's text; a selected card is drawn white on navy, whatever its situation's colour.
    QTextDocument& document(const CalendarItem& it, bool selected);
    void rebuildIndex();

    QDate m_first = QDate::currentDate().addDays(-14);
    int m_days = 29;
    int m_dayWidth = kMinDayWidth;
    std::vector<CalendarItem> m_items;
    QHash<qint64, int> m_byKey;
    std::vector<std::vector<int>> m_byDay;  // item indexes per day column
    QHash<qint64, std::shared_ptr<QTextDocument>> m_docs, m_selectedDocs;
    qint64 m_selected = 0;
    bool m_movable = false;
    qint64 m_pressedKey = 0;
    QPoint m_pressPos;
    bool m_dragging = false;
    QPoint m_dragPos;
};

}  // namespace korva::orders
