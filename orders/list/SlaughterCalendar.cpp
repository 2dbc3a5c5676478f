/*
 * Draws the orders as cards on a grid of days and positions and turns mouse actions into signals.
 * Items live in one vector; rebuildIndex derives from it a lookup by key and a list per day
 * column, which painting and hit tests read. A card's text passes through calendarHtml into a text
 * document, is cut to the column width and is cached by key, once for each selection state.
 * Whatever changes the text, language or column width must drop those caches. Dragging moves
 * nothing here: itemMoved reports the drop, and the card changes place when setItems or updateItem
 * brings new data.
 */
#include "orders/list/SlaughterCalendar.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <algorithm>

namespace korva::orders {

namespace {

// The lookup ignores case, so "clSilver" gives "#c0c0c0". A name that is not in the table comes
// back unchanged, which matters because the caller's pattern also catches ordinary words such as
// "class".
QString htmlColor(const QString& name) {
    static const QHash<QString, QString> colours = {
        {"clblack", "#000000"}, {"clmaroon", "#800000"},  {"clgreen", "#008000"},
        {"clolive", "#808000"}, {"clnavy", "#000080"},    {"clpurple", "#800080"},
        {"clteal", "#008080"},  {"clgray", "#808080"},    {"clsilver", "#c0c0c0"},
        {"clred", "#ff0000"},   {"cllime", "#00ff00"},    {"clyellow", "#ffff00"},
        {"clblue", "#0000ff"},  {"clfuchsia", "#ff00ff"}, {"claqua", "#00ffff"},
        {"clwhite", "#ffffff"},
    };
    auto it = colours.find(name.toLower());
    return it == colours.end() ? name : it.value();
}

// Each line of a card on one line of `width`: a line wider than that, or one that is the start
// of its line in `whole` (cut by the text's writer), shows as much of its whole line as the width
// holds, ending in "…".
void cutLines(QTextDocument& doc, const QStringList& whole, qreal width) {
    // Blocks are matched to `whole` by number, so both must come from the same line division.
    // Replacing text inside a block adds no block, and the count stays valid during the loop.
    for (int n = 0; n < doc.blockCount(); ++n) {
        const QTextBlock b = doc.findBlockByNumber(n);
        const QString text = b.text();
        if (text.isEmpty() || !b.begin().fragment().isValid()) continue;
        // With "Pec: Jo" on the card and "Pec: Joana" in `whole`, the longer line is measured: it
        // appears complete if it fits, otherwise it is elided from there. A line that does not
        // start with the card's text is ignored.
        const QString line =
            n < whole.size() && whole[n].size() > text.size() && whole[n].startsWith(text)
                ? whole[n]
                : text;
        // The first fragment's format is used for measuring and for the whole replacement.
        // Resolving against the default font fills in what the fragment leaves unset.
        const QTextCharFormat format = b.begin().fragment().charFormat();
        const QFontMetricsF fm(format.font().resolve(doc.defaultFont()));
        // A pixel to spare for the layout's own rounding.
        const QString shown = fm.elidedText(line, Qt::ElideRight, width - 1);
        // Lines that already fit are not rewritten and so keep any mixed formatting.
        if (shown == text) continue;
        // The selection stops before the paragraph separator, so the block and its background
        // survive the replacement.
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        c.insertText(shown, format);
    }
}

}  // namespace

// Uses the same conversion as the drawn card, so line n here is block n there, as cutLines needs.
// The colour is irrelevant because only plain text is returned.
QString calendarLines(const QString& moduleHtml) {
    QTextDocument doc;
    doc.setHtml(calendarHtml(moduleHtml, Qt::black));
    return doc.toPlainText();
}

// The fixed words the order query writes on a card, in the module's language: whole paragraph
// texts and the labels that begin a paragraph.
QString translatedCard(QString html) {
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Liberado"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Bloqueado"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Em Análise"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Não Solicitado"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Mercado Futuro"),
    };
    static const char* const labels[] = {
        QT_TRANSLATE_NOOP("SlaughterCalendar", "O.C: Nº "),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Pec: "),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Ass: "),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Cabeças: "),
    };
    auto tr = [](const char* s) { return QCoreApplication::translate("SlaughterCalendar", s); };
    // A word is replaced when it fills the whole text between two tags: ">Liberado<" changes,
    // while "Liberado" inside a longer text stays.
    for (const char* w : words) {
        const QString pt = QString::fromUtf8(w);
        html.replace(u'>' + pt + u'<', u'>' + tr(w) + u'<');
    }
    // Labels need only the tag before them, since the order's own data follows in the same
    // paragraph.
    for (const char* l : labels) {
        const QString pt = QString::fromUtf8(l);
        html.replace(u'>' + pt, u'>' + tr(l));
    }
    return html;
}

QString calendarHtml(const QString& moduleHtml, const QColor& fontColor) {
    QString html = translatedCard(moduleHtml);
    // `<P align="left" bgcolor="clRed">` becomes `<P align="left"
    // style="background-color:clRed">`, and the colour pass below then turns clRed into #ff0000.
    static const QRegularExpression bg(QStringLiteral("(<P[^>]*?)\\s+bgcolor=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
    html.replace(bg, QStringLiteral("\\1 style=\"background-color:\\2\""));
    static const QRegularExpression cl(QStringLiteral("\\bcl[A-Za-z]+\\b"));
    QString out;
    qsizetype last = 0;
    // Copies the text between matches as it is and the converted names in their place; `last`
    // marks how far the source has been copied, and the rest is appended after the loop.
    for (auto m = cl.globalMatch(html); m.hasNext();) {
        auto match = m.next();
        out += html.mid(last, match.capturedStart() - last) + htmlColor(match.captured());
        last = match.capturedEnd();
    }
    out += html.mid(last);
    // Done before the split below, so no line keeps a trailing carriage return.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Plain lines (the text an order's save writes) are a paragraph each, as the list's are.
    if (!Qt::mightBeRichText(out)) {
        QStringList linhas = out.split(u'\n');
        // Escaping keeps a "<" or "&" in plain text from being read as markup.
        for (QString& l : linhas)
            l = QStringLiteral("<P align=\"left\">") + l.toHtmlEscaped() + "</P>";
        out = linhas.join(u'\n');
    }
    // Both values go into one arg call, so a "%1" within the card's text is not taken for a
    // placeholder.
    return QStringLiteral("<div style=\"color:%1\">%2</div>").arg(fontColor.name(), out);
}

SlaughterCalendar::SlaughterCalendar(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("DBPlanner2"));
    viewport()->setMouseTracking(false);
    horizontalScrollBar()->setSingleStep(m_dayWidth);
    verticalScrollBar()->setSingleStep(kItemHeight / 4);
    // Gives each column of the default period an empty list, so painting can index m_byDay before
    // any items arrive.
    m_byDay.assign(m_days, {});
}

// Qt numbers the days from 1 for Monday to 7 for Sunday, hence the table's order and the minus
// one. The date must be valid: an invalid one has day 0.
QString SlaughterCalendar::dayName(const QDate& d) {
    static const char* names[] = {
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Segunda"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Terça"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Quarta"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Quinta"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Sexta"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Sábado"),
        QT_TRANSLATE_NOOP("SlaughterCalendar", "Domingo"),
    };
    return QCoreApplication::translate("SlaughterCalendar", names[d.dayOfWeek() - 1]);
}

// At least one day is kept, which scrollToDay's clamp relies on. Columns count from m_first, so
// the index is rebuilt; the cached cards do not depend on the period and stay.
void SlaughterCalendar::setPeriod(const QDate& first, int days) {
    m_first = first;
    m_days = std::max(1, days);
    rebuildIndex();
    updateScrollBars();
    viewport()->update();
}

// The caches are keyed by order number, so without clearing them a reloaded order would show its
// old text. Pointers obtained from item() or itemAt() are no longer valid after this.
void SlaughterCalendar::setItems(std::vector<CalendarItem> items) {
    m_items = std::move(items);
    m_docs.clear();
    m_selectedDocs.clear();
    rebuildIndex();
    updateScrollBars();
    viewport()->update();
}

void SlaughterCalendar::updateItem(CalendarItem item) {
    const auto at = m_byKey.find(item.key);
    // Drawn again from the new text, selected or not.
    m_docs.remove(item.key);
    m_selectedDocs.remove(item.key);
    if (at == m_byKey.end()) {
        m_items.push_back(std::move(item));
        rebuildIndex();
    } else {
        CalendarItem& old = m_items[at.value()];
        // Compared before the move overwrites the old day. On the same day the item keeps its
        // vector index, so both indexes still hold, and a changed position is read from the item
        // when painting.
        const bool sameDay = old.day == item.day;
        old = std::move(item);
        if (!sameDay) rebuildIndex();
    }
    viewport()->update();
}

// Items outside the period get no column but can still be found by key. With 7 days from the 1st,
// an order on the 8th has column 7 and is not shown. If a key repeats, m_byKey keeps the last one.
void SlaughterCalendar::rebuildIndex() {
    m_byKey.clear();
    m_byDay.assign(m_days, {});
    for (int i = 0; i < int(m_items.size()); ++i) {
        m_byKey.insert(m_items[i].key, i);
        qint64 col = m_first.daysTo(m_items[i].day);
        if (col >= 0 && col < m_days) m_byDay[col].push_back(i);
    }
}

// The pointer leads into m_items and lasts until that vector is changed.
const CalendarItem* SlaughterCalendar::item(qint64 key) const {
    auto it = m_byKey.find(key);
    return it == m_byKey.end() ? nullptr : &m_items[it.value()];
}

void SlaughterCalendar::setSelectedKey(qint64 key) {
    if (m_selected == key) return;
    m_selected = key;
    viewport()->update();
}

// The scroll bar's own range also applies, so one of the last days may end up right of the left
// edge.
void SlaughterCalendar::scrollToDay(int column) {
    horizontalScrollBar()->setValue(std::clamp(column, 0, m_days - 1) * m_dayWidth);
}

int SlaughterCalendar::firstVisibleDay() const {
    return horizontalScrollBar()->value() / m_dayWidth;
}

// Needs the current viewport size and m_dayWidth. With 700 pixels and days of 175, a page is 4
// days, and 29 days give a range of 5075 - 700 = 4375.
void SlaughterCalendar::updateScrollBars() {
    QSize vp = viewport()->size();
    horizontalScrollBar()->setSingleStep(m_dayWidth);
    horizontalScrollBar()->setPageStep(std::max(1, vp.width() / m_dayWidth) * m_dayWidth);
    horizontalScrollBar()->setRange(0, std::max(0, m_days * m_dayWidth - vp.width()));
    int maxPos = 0;
    // Looks at all items, including those outside the period. A highest position of 4 gives 5 rows
    // and a content height of 36 + 5 * 104 = 556.
    for (auto& it : m_items) maxPos = std::max(maxPos, it.position + 1);
    int contentHeight = kHeaderHeight + std::min(maxPos, kPositions) * kItemHeight;
    verticalScrollBar()->setPageStep(vp.height());
    verticalScrollBar()->setRange(0, std::max(0, contentHeight - vp.height()));
}

// The two pixels taken off each side leave a gap between neighbouring cards. Unscrolled, position
// 2 starts at 36 + 208 + 2 = 246.
QRect SlaughterCalendar::itemRect(const CalendarItem& it) const {
    qint64 col = m_first.daysTo(it.day);
    int x = int(col) * m_dayWidth - horizontalScrollBar()->value();
    int y = kHeaderHeight + it.position * kItemHeight - verticalScrollBar()->value();
    return QRect(x + 2, y + 2, m_dayWidth - 4, kItemHeight - 4);
}

const CalendarItem* SlaughterCalendar::itemAt(const QPoint& p) const {
    // Cards scroll underneath the header, so a point on it must not hit the one hidden below.
    if (p.y() < kHeaderHeight) return nullptr;
    QDate d = dayAt(p);
    qint64 col = m_first.daysTo(d);
    if (!d.isValid() || col < 0 || col >= m_days) return nullptr;
    for (int i : m_byDay[col])
        if (itemRect(m_items[i]).contains(p)) return &m_items[i];
    return nullptr;
}

QDate SlaughterCalendar::dayAt(const QPoint& p) const {
    int col = (p.x() + horizontalScrollBar()->value()) / m_dayWidth;
    // The sum is tested for being negative because integer division rounds towards zero: -50 / 170
    // is 0 and would pass as the first day.
    if (p.x() + horizontalScrollBar()->value() < 0 || col >= m_days) return {};
    return m_first.addDays(col);
}

// Points above the first row give 0 and those far below give the last position. Unscrolled, y =
// 300 gives 264 / 104 = 2.
int SlaughterCalendar::positionAt(const QPoint& p) const {
    int y = p.y() + verticalScrollBar()->value() - kHeaderHeight;
    return std::clamp(y / kItemHeight, 0, kPositions - 1);
}

void SlaughterCalendar::changeEvent(QEvent* e) {
    // The cards are written again in the new language.
    if (e->type() == QEvent::LanguageChange) {
        m_docs.clear();
        m_selectedDocs.clear();
        viewport()->update();
    }
    QAbstractScrollArea::changeEvent(e);
}

// Builds a card at its first use and then returns the cached one. The text colour is written into
// the document, so the selected form needs its own. The reference must not be kept beyond a change
// to the caches.
QTextDocument& SlaughterCalendar::document(const CalendarItem& it, bool selected) {
    auto& docs = selected ? m_selectedDocs : m_docs;
    auto found = docs.find(it.key);
    if (found != docs.end()) return *found.value();
    auto doc = std::make_shared<QTextDocument>();
    doc->setDocumentMargin(2);
    QFont f = font();
    // A font set in pixels reports a point size of -1, and the lower limit then supplies 7.
    f.setPointSizeF(std::max(7.0, f.pointSizeF() - 1));
    doc->setDefaultFont(f);
    // A card's line is never broken: what does not fit is cut with "…".
    QTextOption opcao = doc->defaultTextOption();
    opcao.setWrapMode(QTextOption::NoWrap);
    doc->setDefaultTextOption(opcao);
    doc->setHtml(calendarHtml(it.html, selected ? QColor(Qt::white) : it.fontColor));
    doc->setTextWidth(m_dayWidth - 8);
    // Comes last, since it works on the finished blocks and the default font. The tip's lines
    // serve as the full text, so card and tip agree.
    cutLines(*doc, cardToolTip(it).split(u'\n'), cardTextWidth());
    docs.insert(it.key, doc);
    return *doc;
}

void SlaughterCalendar::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QRect vp = viewport()->rect();
    p.fillRect(vp, palette().base());
    int x0 = horizontalScrollBar()->value();
    int firstCol = std::max(0, x0 / m_dayWidth);
    int lastCol = std::min(m_days - 1, (x0 + vp.width()) / m_dayWidth);
    int y0 = verticalScrollBar()->value();
    // The divisions leave out the header's height, so one extra row on each side makes sure that
    // partly visible cards are drawn.
    int firstPos = std::max(0, y0 / kItemHeight - 1);
    int lastPos = (y0 + vp.height()) / kItemHeight + 1;
    const QDate today = QDate::currentDate();

    for (int col = firstCol; col <= lastCol; ++col) {
        int x = col * m_dayWidth - x0;
        p.setPen(QColor(0xd0, 0xd0, 0xd0));
        p.drawLine(x + m_dayWidth - 1, 0, x + m_dayWidth - 1, vp.height());
        for (int i : m_byDay[col]) {
            const CalendarItem& it = m_items[i];
            if (it.position < firstPos || it.position > lastPos) continue;
            QRect r = itemRect(it);
            bool sel = it.key == m_selected;
            p.fillRect(r, sel ? QColor(Qt::darkBlue) : it.color);
            p.setPen(QColor(0x80, 0x80, 0x80));
            // drawRect with a one-pixel pen reaches one pixel past the given size, so the frame is
            // reduced to stay inside the card.
            p.drawRect(r.adjusted(0, 0, -1, -1));
            QTextDocument& doc = document(it, sel);
            // The shift and the clip belong to this card alone; without the restore they would
            // carry over to the next one.
            p.save();
            p.translate(r.topLeft() + QPoint(2, 1));
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = QRectF(0, 0, r.width() - 4, r.height() - 2);
            if (sel) ctx.palette.setColor(QPalette::Text, Qt::white);
            p.setClipRect(ctx.clip);
            doc.documentLayout()->draw(&p, ctx);
            p.restore();
        }
    }
    // Day header stays on top while scrolling down.
    for (int col = firstCol; col <= lastCol; ++col) {
        int x = col * m_dayWidth - x0;
        QDate d = m_first.addDays(col);
        QRect h(x, 0, m_dayWidth, kHeaderHeight);
        p.fillRect(h, d == today ? QColor(0xff, 0xf4, 0x93) : palette().button().color());
        p.setPen(palette().buttonText().color());
        p.drawRect(h.adjusted(0, 0, -1, -1));
        p.drawText(h, Qt::AlignCenter,
                   dayName(d) + u'\n' + d.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Uses the same dayAt and positionAt as the release, so the dashed frame shows the cell that
    // itemMoved would report.
    if (m_dragging) {
        QDate d = dayAt(m_dragPos);
        if (d.isValid()) {
            int col = int(m_first.daysTo(d));
            QRect target(col * m_dayWidth - x0 + 2,
                         kHeaderHeight + positionAt(m_dragPos) * kItemHeight - y0 + 2,
                         m_dayWidth - 4, kItemHeight - 4);
            p.setPen(QPen(Qt::darkBlue, 2, Qt::DashLine));
            p.drawRect(target);
        }
    }
}

QString SlaughterCalendar::cardToolTip(const CalendarItem& it) const {
    return it.toolTip.isEmpty() ? calendarLines(it.html) : it.toolTip;
}

// A day 170 wide leaves 158 pixels for text.
int SlaughterCalendar::cardTextWidth() const {
    // The card's margin, the text's inset and the document's margin on each side.
    return m_dayWidth - 8 - 2 * 2;
}

bool SlaughterCalendar::viewportEvent(QEvent* e) {
    // Other events must reach the base class, which passes painting and mouse events on to the
    // handlers here.
    if (e->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(e);
    auto* h = static_cast<QHelpEvent*>(e);
    // Giving the card's rectangle makes the tip disappear when the pointer leaves that card.
    if (const CalendarItem* it = itemAt(h->pos()))
        QToolTip::showText(h->globalPos(), cardToolTip(*it), viewport(), itemRect(*it));
    else
        QToolTip::hideText();
    return true;
}

void SlaughterCalendar::resizeEvent(QResizeEvent* e) {
    // Read before m_dayWidth changes, because the scroll value only means a day together with the
    // width it was set for.
    const int first = firstVisibleDay();
    QAbstractScrollArea::resizeEvent(e);
    // The days that fit share the width, so the last one shown is not cut.
    const int w = viewport()->width();
    // At 700 pixels, 4 days of 170 fit and each becomes 175. Below 170 the inner maximum avoids a
    // division by zero and the outer one keeps the minimum width.
    const int largura = std::max(kMinDayWidth, w / std::max(1, w / kMinDayWidth));
    if (largura != m_dayWidth) {
        m_dayWidth = largura;
        // The cached lines were cut for the old width. The ranges are then updated before
        // scrolling, since the old range could limit the new value.
        m_docs.clear();
        m_selectedDocs.clear();
        updateScrollBars();
        scrollToDay(first);
        return;
    }
    updateScrollBars();
}

void SlaughterCalendar::scrollContentsBy(int, int) {
    // The header stays in place vertically while the cards move, so everything is drawn again from
    // the scroll bar values.
    viewport()->update();
}

void SlaughterCalendar::mousePressEvent(QMouseEvent* e) {
    const CalendarItem* it = itemAt(e->position().toPoint());
    // 0 stands for no card pressed, so an order with key 0 could not be dragged.
    m_pressedKey = it ? it->key : 0;
    m_pressPos = e->position().toPoint();
    m_dragging = false;
    if (it) {
        // Selected before the signal, so a receiver already finds the new key in selectedKey().
        setSelectedKey(it->key);
        emit itemClicked(it->key);
    }
}

void SlaughterCalendar::mouseMoveEvent(QMouseEvent* e) {
    if (!m_movable || !m_pressedKey || !(e->buttons() & Qt::LeftButton)) return;
    // Small movements during a click do not start a drag. Once one has started, coming back near
    // the press point does not end it.
    if (!m_dragging && (e->position().toPoint() - m_pressPos).manhattanLength() <
                           QApplication::startDragDistance())
        return;
    m_dragging = true;
    m_dragPos = e->position().toPoint();
    viewport()->update();
}

void SlaughterCalendar::mouseReleaseEvent(QMouseEvent* e) {
    // The drag state is copied and reset before any signal, so a receiver that opens a dialog does
    // not leave a drag in progress.
    bool wasDragging = m_dragging;
    m_dragging = false;
    qint64 key = m_pressedKey;
    m_pressedKey = 0;
    viewport()->update();
    if (!wasDragging || !key) return;
    QDate d = dayAt(e->position().toPoint());
    // Looked up again by key, because the items may have been replaced during the drag.
    const CalendarItem* it = item(key);
    if (!d.isValid() || !it) return;
    int pos = positionAt(e->position().toPoint());
    // A drop on the card's own cell is not reported as a move.
    if (d == it->day && pos == it->position) return;
    emit itemMoved(key, d, pos);
}

void SlaughterCalendar::mouseDoubleClickEvent(QMouseEvent* e) {
    if (const CalendarItem* it = itemAt(e->position().toPoint())) emit itemDoubleClicked(it->key);
}

}  // namespace korva::orders
