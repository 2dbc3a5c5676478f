#pragma once
// The grid pack's grid (TcxGrid) with its one table view (TcxGridDBTableView, or the banded
// TcxGridDBBandedTableView): the view is a named component that windows address for the
// data source, columns, bands, footer, options and handlers; the grid holds them.
#include "platform/ui/grid/GridCore.h"

namespace korva::ui {

class CxGridTableView;

// A grid laid out in a Designer file names its view, bands and columns in dynamic properties
// of the grid, so that their captions are written once, in the layout, and follow the language:
//   ViewName  (text, not translated)   the view's name ("view_CompraDiaria")
//   Columns   (list, not translated)   one column each: "name|field|band[|sum=mask][|hidden]"
//                                      (an empty field: a column with no field; band -1: none)
//   Bands     (list, translated)       the bands' captions, in order
//   Captions  (list, translated)       the columns' captions, in the order of Columns
// The layout's setup makes the columns; its translation (on every language change) retitles
// the bands and columns.
class CxGrid : public GridCore {
    Q_OBJECT
  public:
    // banded: the view is a banded table view and its columns banded columns.
    explicit CxGrid(QWidget* parent = nullptr, bool banded = false);
    CxGridTableView* View() const { return m_view; }
    bool Banded() const { return m_banded; }
    // With GoToNextCellOnEnter the grid is a plain grid to the window's Enter rule: Enter
    // moves to its next cell (wrapping), handing an open editor's text over first.
    EnterRole enterRole() const override {
        return m_nextCellOnEnter ? EnterRole::PlainGrid : EnterRole::GridSite;
    }
    bool GoToNextCellOnEnter() const { return m_nextCellOnEnter; }
    void SetGoToNextCellOnEnter(bool on) { m_nextCellOnEnter = on; }

  protected:
    bool event(QEvent* e) override;

  private:
    void layoutProperty(const QByteArray& name);
    CxGridTableView* m_view;
    bool m_banded;
    bool m_nextCellOnEnter = false;
};

// The banded grid as a Designer layout makes it.
class CxBandedGrid : public CxGrid {
    Q_OBJECT
  public:
    explicit CxBandedGrid(QWidget* parent = nullptr) : CxGrid(parent, true) {}
};

class CxGridTableView : public QObject, public Component {
    Q_OBJECT
  public:
    CxGridTableView(CxGrid* grid, bool banded);
    CxGrid* Grid() const { return m_grid; }

    // DataController.DataSource
    db::DataSource* DataSource() const { return m_grid->DataSource(); }
    void SetDataSource(db::DataSource* ds) { m_grid->SetDataSource(ds); }
    // CreateColumn: a named column of the view.
    GridColumn* CreateColumn(const QString& name, const QString& fieldName,
                             const QString& caption = {}, int width = -1) {
        return m_grid->AddColumn(fieldName, caption, width, name);
    }
    int ColumnCount() const { return m_grid->ColumnCount(); }
    GridColumn* Columns(int i) const { return m_grid->Columns(i); }
    GridColumn* GetColumnByFieldName(const QString& f) const {
        return m_grid->ColumnByFieldName(f);
    }
    GridColumn* FindColumn(const QString& name) const { return m_grid->ColumnByName(name); }

    int AddBand(const QString& caption, int width = -1) { return m_grid->AddBand(caption, width); }
    void SetBandWidth(int band, int width) { m_grid->SetBandWidth(band, width); }
    int BandWidth(int band) const { return m_grid->BandWidth(band); }

    // OptionsView.Footer, OptionsData.Editing/Inserting/Deleting
    bool Footer() const { return m_grid->FooterVisible(); }
    void SetFooter(bool on) { m_grid->SetFooterVisible(on); }
    bool Editing() const { return !m_grid->ReadOnly(); }
    void SetEditing(bool on) { m_grid->SetReadOnly(!on); }
    void SetInserting(bool on) { m_grid->AllowInsert = on; }
    void SetDeleting(bool on) { m_grid->AllowDelete = on; }
    void SetDeletingConfirmation(bool on) { m_grid->ConfirmDelete = on; }
    // OptionsBehavior.GoToNextCellOnEnter
    bool GoToNextCellOnEnter() const { return m_grid->GoToNextCellOnEnter(); }
    void SetGoToNextCellOnEnter(bool on) { m_grid->SetGoToNextCellOnEnter(on); }

    // Controller.FocusedRowIndex, FocusedColumn
    int FocusedRowIndex() const { return m_grid->FocusedRow(); }
    GridColumn* FocusedColumn() const { return m_grid->SelectedColumn(); }

    std::function<void(CellDrawInfo&)>& OnCustomDrawCell;
    std::function<void(GridColumn&)>& OnColumnHeaderClick;
    std::function<void()>& OnCellDblClick;
    std::function<void()>& OnFocusedRecordChanged;

  private:
    CxGrid* m_grid;
};

}  // namespace korva::ui
