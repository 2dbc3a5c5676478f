/*
 * Sets up a GridCore with TColumn columns and allows appending from the last row.
 */
#include "platform/ui/grid/DBGrid.h"

namespace korva::ui {

DBGrid::DBGrid(QWidget* parent) : GridCore(parent, QStringLiteral("TColumn")) {
    for (const char* n : {"TDBGrid"}) declareClass(QLatin1String(n), ControlKind::DBGrid);
    AllowAppend = true;
}

}  // namespace korva::ui
