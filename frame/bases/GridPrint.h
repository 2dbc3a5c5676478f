#pragma once
// The grids of the browse windows as the listing and the title sort see them: the columns a
// generated listing prints, printing a grid through the listing and its preview, and the sort
// indicator of the column a title click ordered by.
#include "frame/routines/SqlMarkers.h"
#include "platform/report/Listing.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"

#include <vector>

class QWidget;

namespace korva::frame {

// Every column of the grid in its order, hidden ones included, as the listing takes them:
// caption (the field's label when the column has none), width, field, mask, visibility and
// alignments.
std::vector<report::ListColumn> ColunasDaGrade(const ui::GridCore& grade);

// Builds the listing of the current generation (TF_Listagem5, held in F_Listagem5 while it
// lives) from the grid, titles it and shows its preview; the listing is freed afterwards,
// also on failure.
void ImprimeGrade5(ui::GridCore& grade, report::ListSource fonte, const QString& titulo,
                   QWidget* parent = nullptr);
// The same with the older listing (TF_Listagem, held in F_Listagem), for a plain data grid.
void ImprimeGrade(ui::GridCore& grade, const QString& titulo, QWidget* parent = nullptr);

// Shows the ordering on the title of the column bound to the field (and on no other).
void MostraIndicadorOrdem(ui::GridCore& grade, const QString& nomeCampo, const Ordenacao& ordem);

}  // namespace korva::frame
