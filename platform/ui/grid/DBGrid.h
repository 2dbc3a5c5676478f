#pragma once
// The plain data grid (TDBGrid): a grid over a data source with titles; Enter under a
// window's Enter rule moves its selected column. Cells are edited in place unless the grid
// is read-only; Ins inserts, Ctrl+Del deletes (asking first), Down on the last row appends.
#include "platform/ui/grid/GridCore.h"

namespace korva::ui {

class DBGrid : public GridCore {
    Q_OBJECT
  public:
    explicit DBGrid(QWidget* parent = nullptr);
    EnterRole enterRole() const override { return EnterRole::PlainGrid; }
    // The draw handler of the classic grid (same as OnDrawCell).
    std::function<void(CellDrawInfo&)>& OnDrawColumnCell = OnDrawCell;
};

}  // namespace korva::ui
