/*
 * Joins a grid to its table view and builds bands and columns from dynamic properties. Setting
 * such a property raises a change event, and layoutProperty reads the new value back and applies
 * it. Columns must be set before Captions, because captions go by position to columns that already
 * exist. The view keeps no grid state of its own: its handlers are references to the grid's.
 */
#include "platform/ui/grid/CxGrid.h"

#include "platform/ui/grid/GridColumn.h"

#include <QDynamicPropertyChangeEvent>
#include <QVariant>

namespace korva::ui {

CxGrid::CxGrid(QWidget* parent, bool banded)
    : GridCore(parent, banded ? QStringLiteral("TcxGridDBBandedColumn")
                              : QStringLiteral("TcxGridDBColumn")),
      m_banded(banded) {
    for (const char* n : {"TcxGrid"}) declareClass(QLatin1String(n), ControlKind::CxGrid);
    m_view = new CxGridTableView(this, banded);
    SetRowSelect(false);
}

bool CxGrid::event(QEvent* e) {
    if (e->type() == QEvent::DynamicPropertyChange)
        layoutProperty(static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName());
    return GridCore::event(e);
}

void CxGrid::layoutProperty(const QByteArray& name) {
    const QVariant value = property(name.constData());
    if (name == "ViewName") {
        m_view->SetName(value.toString());
    } else if (name == "Columns") {
        // With no bands yet, "c1|TOTAL|1|sum=0.00" adds bands 0 and 1, puts the column in band 1
        // and sums it with the mask "0.00". Band -1 adds no band and assigns none; a spec with
        // fewer than three parts is skipped.
        for (const QString& spec : value.toStringList()) {
            const QStringList parts = spec.split(u'|');
            if (parts.size() < 3) continue;
            const int band = parts[2].toInt();
            while (band >= BandCount()) AddBand(QString());
            GridColumn* c = m_view->CreateColumn(parts[0], parts[1]);
            if (band >= 0) c->SetBandIndex(band);
            for (const QString& option : parts.mid(3)) {
                if (option.startsWith(QLatin1String("sum=")))
                    c->SetFooterSummary(SummaryKind::Sum, option.mid(4));
                else if (option == u"hidden")
                    c->SetVisible(false);
            }
        }
    } else if (name == "Bands") {
        const QStringList captions = value.toStringList();
        for (int i = 0; i < int(captions.size()); ++i) {
            // Columns may already have added this band without a caption, so only the bands still
            // lacking are added.
            if (i >= BandCount()) AddBand(QString());
            SetBandCaption(i, captions[i]);
        }
    } else if (name == "Captions") {
        const QStringList captions = value.toStringList();
        for (int i = 0; i < int(captions.size()) && i < ColumnCount(); ++i)
            Columns(i)->SetCaption(captions[i]);
    }
}

// The handler members bind to the grid's own functions, so a handler assigned through the view is
// the one the grid calls.
CxGridTableView::CxGridTableView(CxGrid* grid, bool banded)
    : QObject(grid),
      Component(this),
      OnCustomDrawCell(grid->OnDrawCell),
      OnColumnHeaderClick(grid->OnTitleClick),
      OnCellDblClick(grid->OnDblClick),
      OnFocusedRecordChanged(grid->OnFocusedRecordChanged),
      m_grid(grid) {
    declareClass(QStringLiteral("TcxGridDBTableView"), ControlKind::CxGridView);
    if (banded) declareClass(QStringLiteral("TcxGridDBBandedTableView"), ControlKind::CxGridView);
}

}  // namespace korva::ui
