#include "platform/ui/grid/CxGrid.h"

namespace korva::ui {

CxGrid::CxGrid(QWidget* parent, bool banded)
    : GridCore(parent, banded ? QStringLiteral("TcxGridDBBandedColumn")
                              : QStringLiteral("TcxGridDBColumn")),
      m_banded(banded) {
    for (const char* n : {"TcxGrid"}) declareClass(QLatin1String(n), ControlKind::CxGrid);
    m_view = new CxGridTableView(this, banded);
    SetRowSelect(false);
}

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
