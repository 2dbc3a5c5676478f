#pragma once
// The control grid (TDBCtrlGrid): one designed panel repeated for RowCount records. The
// controls placed on Panel() are bound to the grid's data source like any data-aware
// control; they are live on the current record's row, and the other rows show the same
// panel drawn with that record's values. Clicking another row makes its record current;
// the wheel moves one record.
#include "platform/ui/DBControls.h"

#include <QPixmap>

namespace korva::ui {

class DBCtrlGrid : public detail::ControlBase<QWidget>, public detail::DataAware {
    Q_OBJECT
  public:
    explicit DBCtrlGrid(QWidget* parent = nullptr);

    // The designed row: put the row's controls here.
    QWidget* Panel() const { return m_panel; }
    int RowCount() const { return m_rowCount; }
    void SetRowCount(int n);
    int PanelHeight() const;
    // The first record shown and the row (0-based, among the shown) of the current record.
    int TopRecord() const { return m_top; }
    int PanelIndex() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

  private:
    void layoutPanel();
    void follow();
    QPixmap snapshot(int record);
    void reloadPanel();

    QWidget* m_panel;
    int m_rowCount = 3;
    int m_top = 0;
    bool m_drawing = false;
};

}  // namespace korva::ui
