#pragma once
// Listings generated at run time from the columns of a grid: a column-header band of bold
// captions over a detail band of the column's fields, in grid order. A listing wider than a
// portrait page turns landscape once; columns that still do not fit are left out.
#include "platform/report/ReportPages.h"

#include <vector>

namespace korva::report {

// A grid column as the listing needs it (the grid hands its columns over in this form).
struct ListColumn {
    QString caption;
    int width = 64;  // pixels
    QString fieldName;
    QString displayMask;  // empty: the field's own display text
    bool visible = true;
    Qt::Alignment alignment = Qt::AlignLeft;       // of the column's cells
    Qt::Alignment titleAlignment = Qt::AlignLeft;  // of its title
};

// The kind of grid the columns come from: they differ in which columns are listed and how
// they are aligned.
enum class ListSource {
    DataGrid,         // the plain data grid
    TableView,        // the grid pack's table view
    BandedTableView,  // the grid pack's banded table view
};

class TF_Listagem5 : public TF_Relatorio_Default5 {
  public:
    TF_Listagem5();

    Band* ColumnHeaderBand1;
    Band* DetailBand1;

    // Builds the listing of `ds` from the columns. Without a dataset the listing stays
    // empty.
    void CriaRelatorio(db::Dataset* ds, const std::vector<ListColumn>& columns,
                       ListSource source = ListSource::DataGrid);
};

class TF_Listagem : public TF_Relatorio_Default {
  public:
    TF_Listagem();

    Band* ColumnHeaderBand1;
    Band* DetailBand1;

    // Builds on the listing held in F_Listagem (the caller creates it there first); on this
    // one when F_Listagem is not set. Visible columns only, aligned as the grid shows them.
    void CriaRelatorio(db::Dataset* ds, const std::vector<ListColumn>& columns);
};

extern TF_Listagem5* F_Listagem5;
extern TF_Listagem* F_Listagem;

}  // namespace korva::report
