#pragma once
// A column of a data grid: the field it shows, its caption, width, alignment, visibility,
// whether it can be edited and focused, its display mask, band, footer summary, editor kind
// and its validation and button handlers. Columns are components with names, so windows
// reach them as they reach controls ("cxGrid1DBBandedTableView1VALOR_UNITARIO").
#include "platform/db/DataSource.h"
#include "platform/ui/Component.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace korva::ui {

class GridCore;

enum class SummaryKind { None, Sum, Count, Average, Min, Max };

// How a cell of the column is edited.
enum class ColumnEditor {
    Text,
    CheckBox,     // stores ValueChecked / ValueUnchecked ("1"/"0")
    LookupCombo,  // list from ListSource: shows ListField, stores KeyField
    PickList,     // a combo of fixed items
    ButtonEdit,   // text with a button (and F3) that runs OnButtonClick
    Currency,     // numbers with the decimal comma
    Date,         // dd/mm/yyyy
};

class GridColumn : public QObject, public Component {
    Q_OBJECT
  public:
    GridColumn(GridCore* grid, const QString& className);

    GridCore* Grid() const { return m_grid; }
    // Position among the grid's columns.
    int Index() const;
    db::Field* Field() const;

    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // The title; empty shows the field's DisplayLabel.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& c);
    int Width() const;
    void SetWidth(int w);
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment a);
    Qt::Alignment HeaderAlignment() const { return m_headerAlignment; }
    void SetHeaderAlignment(Qt::Alignment a);
    // Editing off: cells are shown only. Focusing off: Enter and clicks skip the column too.
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on);
    bool Editing() const { return !m_readOnly; }
    void SetEditing(bool on) { SetReadOnly(!on); }
    bool Focusing() const { return m_focusing; }
    void SetFocusing(bool on);
    // A number mask ("##,###,##0.00"); empty uses the field's DisplayFormat.
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& mask);
    // Band of a banded view (-1: none).
    int BandIndex() const { return m_band; }
    void SetBandIndex(int band);
    // Cell colours when no draw handler says otherwise (invalid: the grid's).
    QColor Color() const { return m_color; }
    void SetColor(const QColor& c);
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& c);

    // Footer summary: kind and format ("Total:,0", "##,###,##0.00"; empty: the column's
    // mask, or the plain number).
    SummaryKind FooterKind() const { return m_footerKind; }
    QString FooterFormat() const { return m_footerFormat; }
    void SetFooterSummary(SummaryKind kind, const QString& format = {});

    ColumnEditor Editor() const { return m_editor; }
    void SetEditor(ColumnEditor e);
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");
    QStringList PickList;
    void SetLookup(db::DataSource* listSource, const QString& keyField, const QString& listField);
    db::DataSource* ListSource() const { return m_listSource; }
    QString KeyField() const { return m_keyField; }
    QString ListField() const { return m_listField; }
    // The list text of a key (lookup columns).
    QString LookupText(const QVariant& key) const;

    // Sort indicator of the title (the sorting itself belongs to the window).
    bool Sorted() const { return m_sorted; }
    Qt::SortOrder SortOrder() const { return m_sortOrder; }
    void SetSortOrder(bool sorted, Qt::SortOrder order = Qt::AscendingOrder);

    // Before an edited value is written: may change it, or throw to refuse it.
    std::function<void(GridColumn&, QString& value)> OnValidate;
    // The button of a button edit, or F3 in the cell.
    std::function<void(GridColumn&)> OnButtonClick;
    // Text shown for the cell being read (the fields read its row).
    std::function<QString(GridColumn&)> OnGetDisplayText;

    bool SetTextProperty(const QString& property, const QString& value) override;
    QString TextProperty(const QString& property) const override;

    // For the grid: the column was made from the fields by itself.
    bool automatic = false;

  private:
    friend class GridCore;
    void changed(bool structural);
    GridCore* m_grid;
    QString m_fieldName;
    QString m_caption;
    int m_width = -1;
    bool m_visible = true;
    Qt::Alignment m_alignment = {};
    Qt::Alignment m_headerAlignment = Qt::AlignLeft;
    bool m_readOnly = false;
    bool m_focusing = true;
    QString m_displayFormat;
    int m_band = -1;
    QColor m_color;
    QColor m_fontColor;
    SummaryKind m_footerKind = SummaryKind::None;
    QString m_footerFormat;
    ColumnEditor m_editor = ColumnEditor::Text;
    QPointer<db::DataSource> m_listSource;
    QString m_keyField;
    QString m_listField;
    bool m_sorted = false;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

}  // namespace korva::ui
