/*
 * Shows several records of a dataset stacked in rows of equal height, using one live panel of
 * controls. The panel sits over the current record's row, while paintEvent fills the other rows
 * with pictures of that same panel showing their records. Notices from the data link reach
 * follow(), which adjusts m_top, the zero-based record in the top row, then places the panel and
 * repaints. Clicks and the wheel move the dataset's current record rather than the panel itself.
 */
#include "platform/ui/DBCtrlGrid.h"

#include "platform/ui/Guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace korva::ui {

DBCtrlGrid::DBCtrlGrid(QWidget* parent) : ControlBase(parent) {
    for (const char* n : {"TWinControl", "TDBCtrlGrid"})
        declareClass(QLatin1String(n), ControlKind::DBCtrlGrid);
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("DBCtrlPanel"));
    m_panel->setAutoFillBackground(true);
    new WidgetControl(m_panel, QStringLiteral("TDBCtrlPanel"), ControlKind::Panel);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { follow(); };
    m_link->OnActiveChange = [this] { follow(); };
    m_link->OnEditingChange = [this] { update(); };
}

void DBCtrlGrid::SetRowCount(int n) {
    // At least one row, because PanelHeight divides by this count.
    m_rowCount = n < 1 ? 1 : n;
    layoutPanel();
    follow();
}

int DBCtrlGrid::PanelHeight() const {
    return std::max(1, height() / m_rowCount);
}

int DBCtrlGrid::PanelIndex() const {
    db::Dataset* ds = m_link->DataSet();
    if (!ds || !ds->Active() || ds->CurrentRow() < 0) return -1;
    return ds->CurrentRow() - m_top;
}

void DBCtrlGrid::follow() {
    // While a snapshot is taken the panel shows another record, and a notice arriving then must
    // not scroll or move it.
    if (m_drawing) return;
    db::Dataset* ds = m_link->DataSet();
    int cur = ds && ds->Active() ? ds->CurrentRow() : -1;
    int count = ds && ds->Active() ? ds->RecordCount() : 0;
    if (cur >= 0) {
        // Scrolls just far enough: with 3 rows and m_top 0, record 5 gives m_top 3, showing
        // records 3 to 5.
        if (cur < m_top) m_top = cur;
        if (cur >= m_top + m_rowCount) m_top = cur - m_rowCount + 1;
    }
    // Keeps the last page full: 10 records in 3 rows limit m_top to 7, and fewer records than rows
    // give 0.
    m_top = std::clamp(m_top, 0, std::max(0, count - m_rowCount));
    layoutPanel();
    update();
}

void DBCtrlGrid::layoutPanel() {
    int i = PanelIndex();
    m_panel->setGeometry(0, std::max(i, 0) * PanelHeight(), width(), PanelHeight());
    m_panel->setVisible(i >= 0);
}

void DBCtrlGrid::resizeEvent(QResizeEvent* e) {
    ControlBase::resizeEvent(e);
    layoutPanel();
}

void DBCtrlGrid::reloadPanel() {
    // A control with a pending edit keeps it (it shows in the pictures too, while typing).
    for (FieldLink* l : m_panel->findChildren<FieldLink*>()) l->Redisplay();
}

QPixmap DBCtrlGrid::snapshot(int record) {
    db::Dataset* ds = m_link->DataSet();
    QPixmap pm(m_panel->size());
    pm.fill(palette().color(QPalette::Window));
    Control::Quiet quiet;
    m_drawing = true;
    // The panel's controls show the record for the picture, then the current record again.
    ds->withRow(record, [&] {
        reloadPanel();
        m_panel->render(&pm);
    });
    // Comes after withRow has returned, so the controls read the current record again.
    reloadPanel();
    m_drawing = false;
    return pm;
}

void DBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    db::Dataset* ds = m_link->DataSet();
    if (!ds || !ds->Active()) return;
    int h = PanelHeight();
    int cur = ds->CurrentRow();
    for (int i = 0; i < m_rowCount; ++i) {
        int record = m_top + i;
        if (record >= ds->RecordCount()) break;
        // The live panel already covers the current record's row.
        if (record != cur) p.drawPixmap(0, i * h, snapshot(record));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, (i + 1) * h - 1, width(), (i + 1) * h - 1);
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* e) {
    db::Dataset* ds = m_link->DataSet();
    if (!ds || !ds->Active()) return;
    // With m_top 4 and rows 50 high, a click at y 120 gives record 6, passed on as SetRecNo(7).
    int record = m_top + e->position().toPoint().y() / PanelHeight();
    if (record >= 0 && record < ds->RecordCount() && record != ds->CurrentRow())
        guarded([&] { ds->SetRecNo(record + 1); });
}

void DBCtrlGrid::wheelEvent(QWheelEvent* e) {
    db::Dataset* ds = m_link->DataSet();
    if (!ds || !ds->Active()) return;
    guarded([&] { e->angleDelta().y() > 0 ? ds->Prior() : ds->Next(); });
    e->accept();
}

}  // namespace korva::ui
