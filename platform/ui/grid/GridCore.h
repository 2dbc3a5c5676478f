#pragma once
// What the plain data grid and the grid pack's table view share: a QTableView over a
// DatasetModel, designed or automatic columns, title clicks and sort indicators, double
// clicks, a footer row of summaries, bands over column groups, check-box, lookup, pick-list
// and button columns, a draw handler for cell colours, column validation, and the current
// row of the view following the dataset's current record both ways.
//
// Nothing is copied from the dataset: the view reads the rows it shows; footer summaries
// walk the stored cells when something changed and the footer is painted.
#include "platform/ui/Component.h"
#include "platform/ui/grid/DatasetModel.h"
#include "platform/ui/grid/GridColumn.h"

#include <QTableView>
#include <QWidget>
#include <functional>
#include <vector>

namespace korva::ui {

struct Band {
    QString caption;
    int width = -1;  // -1: the sum of its columns
    bool visible = true;
};

// What a draw handler sees and may change for one cell. It runs with the dataset's fields
// reading the cell's row, so MainTable.FieldByName(...) gives that row's values.
struct CellDrawInfo {
    int row = -1;
    GridColumn* column = nullptr;
    bool selected = false;  // the cell is in the current (selected) row or is the current cell
    bool focused = false;   // the grid has the focus
    QString text;
    QColor textColor;
    QColor background;
    QFont font;
};

namespace detail {
class GridTable;
class GridDelegate;
class GridStrip;
}  // namespace detail

class GridCore : public QWidget, public Control {
    Q_OBJECT
  public:
    // Data.
    db::DataSource* DataSource() const { return m_model.dataSource(); }
    void SetDataSource(db::DataSource* ds);
    db::Dataset* DataSet() const { return m_model.dataset(); }
    DatasetModel* model() { return &m_model; }
    QTableView* table() const;

    // Columns. Without designed columns the grid makes one per visible field on open.
    GridColumn* AddColumn(const QString& fieldName, const QString& caption = {}, int width = -1,
                          const QString& name = {});
    void RemoveColumn(GridColumn* c);
    void ClearColumns();
    int ColumnCount() const { return int(m_columns.size()); }
    GridColumn* Columns(int i) const { return m_columns.at(i); }
    GridColumn* ColumnByFieldName(const QString& fieldName) const;
    GridColumn* ColumnByName(const QString& name) const;
    int VisibleColumnCount() const;

    // Bands (captions over groups of columns; a column names its band).
    int AddBand(const QString& caption, int width = -1);
    int BandCount() const { return int(m_bands.size()); }
    const Band& Bands(int i) const { return m_bands.at(i); }
    void SetBandCaption(int band, const QString& caption);
    // The band's columns are resized in proportion to fill the width.
    void SetBandWidth(int band, int width);
    int BandWidth(int band) const;

    // Footer.
    bool FooterVisible() const { return m_footerVisible; }
    void SetFooterVisible(bool on);
    double FooterValue(int column) const;
    QString FooterText(int column) const;

    // Options.
    bool ReadOnly() const override { return m_readOnly; }
    void SetReadOnly(bool on) override;
    bool AllowInsert = true;   // Ins inserts a row
    bool AllowDelete = true;   // Ctrl+Del deletes the row
    bool AllowAppend = false;  // Down on the last row appends one
    bool ConfirmDelete = true;
    void SetRowSelect(bool on);
    bool RowSelect() const { return m_rowSelect; }
    void SetShowTitles(bool on);

    // The current cell: row of the dataset, column among all columns (hidden ones too).
    int FocusedRow() const;
    int SelectedIndex() const;
    void SetSelectedIndex(int column);
    GridColumn* SelectedColumn() const;
    db::Field* SelectedField() const;
    // Shows one column's sort indicator (the others lose theirs).
    void SetSortIndicator(GridColumn* c, Qt::SortOrder order);
    void ClearSortIndicator();
    // Opens the editor of the current cell.
    void ShowEditor();
    // Hands an open cell editor's text over to the field (before posting, on leaving).
    void CommitEditor();

    std::function<void(GridColumn&)> OnTitleClick;
    std::function<void(GridColumn&)> OnCellClick;
    std::function<void(CellDrawInfo&)> OnDrawCell;
    // Every edited value of every column, after the column's own OnValidate.
    std::function<void(GridColumn&, QString& value)> OnValidateCell;
    std::function<void()> OnColEnter;
    std::function<void()> OnColExit;
    std::function<void()> OnFocusedRecordChanged;

    void writePending() override { CommitEditor(); }
    bool selectNextColumn() override;

    // For columns and strips.
    void columnChanged(GridColumn* c, bool structural);
    int columnX(int column) const;  // left edge of a column, in the grid's coordinates
    int viewportLeft() const;
    bool drawCell(int row, int column, bool selected, CellDrawInfo& info);

  signals:
    void columnsChanged();

  protected:
    GridCore(QWidget* parent, const QString& columnClass);
    QPalette::ColorRole colorRole() const override { return QPalette::Base; }
    bool eventFilter(QObject* o, QEvent* e) override;
    // The grid's own keys: Ins, Ctrl+Del, Down at the end, Esc, F3. True when handled.
    bool gridKey(QKeyEvent* e);

  private:
    friend class detail::GridTable;
    friend class detail::GridDelegate;
    void syncModel();
    void applyView();
    void rebuildAutomatic();
    void followDataset(int row);
    void viewCurrentChanged(const QModelIndex& cur, const QModelIndex& prev);
    void invalidateFooter();
    void computeFooter() const;
    void orderByBand();

    QString m_columnClass;
    DatasetModel m_model;
    detail::GridTable* m_table = nullptr;
    detail::GridDelegate* m_delegate = nullptr;
    detail::GridStrip* m_bandStrip = nullptr;
    detail::GridStrip* m_footer = nullptr;
    std::vector<GridColumn*> m_columns;
    std::vector<Band> m_bands;
    bool m_readOnly = false;
    bool m_footerVisible = false;
    bool m_rowSelect = false;
    bool m_syncing = false;
    bool m_building = false;
    mutable bool m_footerValid = false;
    mutable std::vector<double> m_footerValues;
    mutable std::vector<bool> m_footerHas;
};

}  // namespace korva::ui
