/*
 * Draws and edits a dataset as a table: columns describe how a field is shown, a model reads the
 * cells, and a header, a delegate and two painted strips (band captions and footer) put them on
 * screen. A column setter reports to the grid, which either refreshes that column's entry in the
 * model or rebuilds the whole list, then applies widths, visibility and sort marks to the view.
 * The current record travels both ways between view and dataset, and m_syncing stops one direction
 * from setting off the other. m_building marks changes made by the code itself, so that column
 * setters do not refresh the view one by one and programmed widths are not taken for widths
 * dragged by the user. Footer totals are computed when first asked for and dropped whenever rows,
 * data or columns change.
 */
#include "platform/ui/grid/GridCore.h"

#include "platform/db/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Formats.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace korva::ui {

namespace {

// Reads with the point as decimal separator whatever the locale is, and stops at the first
// character that does not fit: "12.5" gives 12.5. Empty text or a number out of double's range
// gives false.
bool parseNumber(std::string_view text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc();
}

// Compares a lookup key with a stored value whose types may differ. A null matches nothing, not
// even another null.
bool sameKey(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return false;
    bool okA = false, okB = false;
    double da = a.toDouble(&okA), dbv = b.toDouble(&okB);
    // Numbers are compared as numbers as soon as one side is not a string, so the integer 5
    // matches the text "5". Two strings are compared as text, so "01" and "1" stay different keys.
    if (okA && okB && (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString))
        return std::fabs(da - dbv) < 1e-9;
    return a.toString() == b.toString();
}

}  // namespace

// ---------------------------------------------------------------- GridColumn

GridColumn::GridColumn(GridCore* grid, const QString& className)
    : QObject(grid), Component(this), m_grid(grid) {
    declareClass(className, ControlKind::GridColumn);
}

// Searched on each call because sorting by band moves columns. It is -1 for a column not in the
// grid's list, as while it is being built or after its removal, and columnChanged relies on that.
int GridColumn::Index() const {
    for (int i = 0; i < m_grid->ColumnCount(); ++i)
        if (m_grid->Columns(i) == this) return i;
    return -1;
}

// Looked up by name on each call and never kept, so a dataset closed and opened again leaves no
// stale pointer in the column. Callers must expect null: no dataset, a closed one, or no field
// name.
db::Field* GridColumn::Field() const {
    db::Dataset* ds = m_grid->DataSet();
    if (!ds || !ds->Active() || m_fieldName.isEmpty()) return nullptr;
    return ds->FindField(m_fieldName);
}

// Structural changes rebuild the model's column list, the others refresh just this column's entry.
// Neither happens while the grid is building.
void GridColumn::changed(bool structural) {
    m_grid->columnChanged(this, structural);
}

void GridColumn::SetFieldName(const QString& name) {
    m_fieldName = name;
    changed(true);
}

void GridColumn::SetCaption(const QString& c) {
    m_caption = c;
    changed(false);
}

int GridColumn::Width() const {
    int i = Index();
    // A shown column answers with its width on screen, which fitTitles may have made larger than
    // m_width. A hidden one answers with its own width, -1 if none was set.
    if (i >= 0 && !m_grid->table()->isColumnHidden(i)) return m_grid->table()->columnWidth(i);
    return m_width;
}

void GridColumn::SetWidth(int w) {
    // A negative width means none: applyView then takes the field's DisplayWidth, or 100 pixels.
    m_width = w;
    changed(false);
}

void GridColumn::SetVisible(bool on) {
    m_visible = on;
    changed(false);
}

void GridColumn::SetAlignment(Qt::Alignment a) {
    m_alignment = a;
    changed(false);
}

void GridColumn::SetHeaderAlignment(Qt::Alignment a) {
    m_headerAlignment = a;
    changed(false);
}

void GridColumn::SetReadOnly(bool on) {
    m_readOnly = on;
    changed(false);
}

void GridColumn::SetFocusing(bool on) {
    m_focusing = on;
    changed(false);
}

void GridColumn::SetDisplayFormat(const QString& mask) {
    m_displayFormat = mask;
    changed(false);
}

void GridColumn::SetBandIndex(int band) {
    m_band = band;
    // Structural, since the band decides where the column stands among the others (orderByBand).
    changed(true);
}

void GridColumn::SetColor(const QColor& c) {
    m_color = c;
    changed(false);
}

void GridColumn::SetFontColor(const QColor& c) {
    m_fontColor = c;
    changed(false);
}

void GridColumn::SetFooterSummary(SummaryKind kind, const QString& format) {
    m_footerKind = kind;
    m_footerFormat = format;
    changed(false);
}

void GridColumn::SetEditor(ColumnEditor e) {
    m_editor = e;
    changed(true);
}

void GridColumn::SetLookup(db::DataSource* listSource, const QString& keyField,
                           const QString& listField) {
    m_listSource = listSource;
    m_keyField = keyField;
    m_listField = listField;
    // Setting a lookup also chooses its editor, so no call to SetEditor is needed after it.
    m_editor = ColumnEditor::LookupCombo;
    changed(true);
}

// Walks the list from its first row and returns the text of the first match, without moving the
// list's current record. It runs for a lookup cell whenever its text is read, so the cost grows
// with the length of the list. A closed list, a null key or an unknown field gives an empty text.
QString GridColumn::LookupText(const QVariant& key) const {
    db::Dataset* list = m_listSource ? m_listSource->DataSet() : nullptr;
    if (!list || !list->Active() || key.isNull()) return {};
    db::Field* kf = list->FindField(m_keyField);
    // ListField may name several fields separated by semicolons; only the first is shown: "NAME;
    // CODE" gives "NAME".
    db::Field* lf = list->FindField(m_listField.section(u';', 0, 0).trimmed());
    if (!kf || !lf) return {};
    QString out;
    for (int r = 0; r < list->RecordCount(); ++r) {
        bool found = false;
        list->withRow(r, [&] {
            // Both fields read row r only inside withRow, so the text has to be taken here and not
            // after the loop.
            if (sameKey(kf->Value(), key)) {
                out = lf->DisplayText();
                found = true;
            }
        });
        if (found) break;
    }
    return out;
}

void GridColumn::SetSortOrder(bool sorted, Qt::SortOrder order) {
    // Only the mark in the title changes; no rows are reordered.
    m_sorted = sorted;
    m_sortOrder = order;
    changed(false);
}

bool GridColumn::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
        property.compare(QLatin1String("Title.Caption"), Qt::CaseInsensitive) == 0) {
        SetCaption(value);
        return true;
    }
    // False tells the caller that the property is not one handled here; the two caption names are
    // matched without regard to case.
    return false;
}

QString GridColumn::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
        property.compare(QLatin1String("Title.Caption"), Qt::CaseInsensitive) == 0)
        return m_caption;
    return {};
}

// ---------------------------------------------------------------- view pieces

namespace detail {

// The column titles. A section the grid sizes is at least as wide as its title; one left
// narrower (dragged by the user) ends its title with "…", and the title's tip is the whole.
class GridHeader : public QHeaderView {
  public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setTextElideMode(Qt::ElideRight);
    }
    // The width the section needs for its whole title (and the sort indicator's room).
    int titleWidth(int logical) const { return sectionSizeFromContents(logical).width(); }
};

class GridTable : public QTableView {
  public:
    // The grid's table view: it offers keys to the grid first, skips columns without focus and
    // keeps titles whole.
    explicit GridTable(GridCore* g) : QTableView(g), m_grid(g) {
        // Installed in the constructor, and fitTitles depends on it: it casts the horizontal
        // header to GridHeader without a check.
        setHorizontalHeader(new GridHeader(this));
    }
    // The view's state is protected in Qt; the grid needs it to leave keys to an open editor and
    // to delay a move of the focus.
    bool editing() const { return state() == EditingState; }

    // Every title whole, in whatever language: a column is never narrower than its title. The
    // column keeps its own width, to come back to when its title gets shorter.
    void fitTitles() {
        auto* header = static_cast<GridHeader*>(horizontalHeader());
        // Hidden titles need no room. SetShowTitles calls this again when they come back.
        if (header->isHidden()) return;
        const auto& columns = m_grid->m_columns;
        // Bounded by both counts, because the grid's list changes before the model is told and the
        // two can differ for a moment.
        for (int i = 0; i < int(columns.size()) && i < header->count(); ++i) {
            if (!columns[i]->Visible()) continue;
            const int titulo = header->titleWidth(i);
            if (columnWidth(i) >= titulo) continue;
            // The flag keeps the sectionResized handler from storing this width as the column's
            // own. With a width of 60 and a title needing 85, the screen shows 85 and m_width
            // stays 60. The former value is put back because this can run inside syncModel, where
            // the flag is already set.
            const bool keep = m_grid->m_building;
            m_grid->m_building = true;
            setColumnWidth(i, titulo);
            m_grid->m_building = keep;
        }
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The grid's own keys (insert, delete, append, cancel, F3) come before the view's
        // handling; what gridKey declines goes on to the table.
        if (m_grid->gridKey(e)) return;
        QTableView::keyPressEvent(e);
        // The grid keeps Enter (the window's default button does not get it).
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) e->accept();
    }
    // Columns that take no focus are stepped over.
    QModelIndex moveCursor(CursorAction a, Qt::KeyboardModifiers m) override {
        QModelIndex i = QTableView::moveCursor(a, m);
        if (a != MoveLeft && a != MoveRight) return i;
        // Stepping on happens only for left and right, at most once per column, so a row without
        // any column that takes focus cannot loop for ever.
        for (int guard = 0; i.isValid() && guard < m_grid->ColumnCount(); ++guard) {
            GridColumn* c = m_grid->Columns(i.column());
            if (c->Focusing() && c->Visible()) break;
            QModelIndex before = currentIndex();
            // The base class computes a move from the current index, so the current index is set
            // to the skipped cell for one more step and then put back.
            setCurrentIndex(i);
            QModelIndex n = QTableView::moveCursor(a, m);
            setCurrentIndex(before);
            // The move found no further cell, so only columns without focus lie that way: the
            // cursor stays where it was.
            if (n == i) return before;
            i = n;
        }
        return i;
    }
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        // The band and footer strips take their positions from the table's horizontal scroll, so
        // they must be repainted with it. Vertical scrolling does not concern them.
        if (dx) m_grid->update();
    }

  private:
    GridCore* m_grid;
};

// The dynamic property of a column that holds its edit mask.
constexpr const char* kEditMask = "EditMask";

// Paints the cells and carries values between cell and editor. The view drives it: createEditor,
// setEditorData, then setModelData and destroyEditor. It remembers the open editor so that the
// grid can commit it, or let it go, from outside; those members are mutable because Qt declares
// these calls const.
class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(GridCore* g) : QStyledItemDelegate(g), m_grid(g) {}

    void commitOpen() {
        // The view answers commitData by calling setModelData, and the editor stays open. With no
        // editor open nothing happens.
        if (m_open) emit const_cast<GridDelegate*>(this)->commitData(m_open);
    }
    // Lets the open editor go without handing its text over: losing the focus as it is freed
    // no longer reaches the view.
    void dropOpen() {
        // The view installs the delegate as the editor's event filter, and it is through this
        // filter that losing the focus commits the text.
        if (m_open) m_open->removeEventFilter(this);
        m_open = nullptr;
    }
    // The rows under the view are going (the data reset, or the editor's row removed): the
    // view releases the editor, and the focus it loses as it hides has no cell to hand its
    // text to.
    void rowsGoing(int first, int last) {
        // m_openRow is a persistent index and follows its row as others come and go. With the
        // editor on row 5, removing rows 2 to 3 keeps it; removing rows 4 to 6 drops it.
        if (m_open && m_openRow.isValid() && m_openRow.row() >= first && m_openRow.row() <= last)
            dropOpen();
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        bool selected = opt.state & QStyle::State_Selected;
        // The cell's text, font and colours are gathered here first, so that OnDrawCell sees what
        // would be drawn and can change it before anything is painted.
        CellDrawInfo info;
        info.row = index.row();
        info.column = m_grid->Columns(index.column());
        info.selected = selected;
        info.focused = m_grid->table()->hasFocus();
        info.text = opt.text;
        info.font = opt.font;
        QPalette::ColorGroup g =
            opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        info.textColor = selected ? opt.palette.color(g, QPalette::HighlightedText)
                                  : opt.palette.color(g, QPalette::Text);
        info.background = selected ? opt.palette.color(g, QPalette::Highlight)
                                   : opt.palette.color(g, QPalette::Base);
        // The column's colours give way to the selection, otherwise the selected cell could not be
        // told from its neighbours.
        if (!selected) {
            if (info.column->Color().isValid()) info.background = info.column->Color();
            if (info.column->FontColor().isValid()) info.textColor = info.column->FontColor();
        }
        // Runs OnDrawCell, which has the last word over both the column's colours and the
        // selection's.
        m_grid->drawCell(index.row(), index.column(), selected, info);
        opt.text = info.text;
        opt.font = info.font;
        // The selection's colours are already in info. Left set, this flag would make the style
        // paint its own highlight over a background chosen by the handler.
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = info.background;
        opt.palette.setColor(QPalette::Text, info.textColor);
        // Set as well as Text, so the chosen colour holds whichever of the two roles the style
        // uses.
        opt.palette.setColor(QPalette::HighlightedText, info.textColor);
        const QWidget* w = opt.widget;
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        GridColumn* c = m_grid->Columns(index.column());
        QWidget* ed = nullptr;
        switch (c->Editor()) {
            case ColumnEditor::CheckBox:
                // A check box has no editor widget: editorEvent toggles the value directly in the
                // cell.
                return nullptr;
            case ColumnEditor::LookupCombo: {
                auto* combo = new QComboBox(parent);
                // Owned by the combo, so the list model goes with the editor. setEditorData and
                // setModelData cast the combo's model back to this type.
                auto* list = new DatasetModel(c->ListSource(), combo);
                ModelColumn mc;
                mc.fieldName = c->ListField().section(u';', 0, 0).trimmed();
                // With a single column, column 0 is the list field, which is the one a combo box
                // shows by default.
                list->setColumns({mc});
                combo->setModel(list);
                ed = combo;
                break;
            }
            case ColumnEditor::PickList: {
                auto* combo = new QComboBox(parent);
                // Editable, so a value outside the fixed items can be shown and typed.
                combo->setEditable(true);
                combo->addItems(c->PickList);
                ed = combo;
                break;
            }
            case ColumnEditor::ButtonEdit: {
                auto* le = new QLineEdit(parent);
                QAction* a = le->addAction(
                    QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView),
                    QLineEdit::TrailingPosition);
                // The button's handler may remove the column while the editor is still alive,
                // hence the guarded pointer.
                QPointer<GridColumn> col(c);
                connect(a, &QAction::triggered, le, [col] {
                    if (col && col->OnButtonClick) guarded([&] { col->OnButtonClick(*col); });
                });
                ed = le;
                break;
            }
            default: {
                auto* le = new QLineEdit(parent);
                // The column's edit mask (its property "EditMask", of the form of
                // EditMask.h): the literals stand, typing fills the places from the first
                // (over the whole value, which the editor starts selected).
                if (const QString m = c->property(kEditMask).toString(); !m.isEmpty())
                    le->setInputMask(EditMask::parse(m).inputMask);
                ed = le;
            }
        }
        // The editor follows the application's chosen locale, as the table does, rather than the
        // system's.
        ed->setLocale(moduleLocale());
        m_open = ed;
        // Kept together with m_open: rowsGoing needs the row to know whether the editor's cell is
        // among those going.
        m_openRow = index;
        return ed;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        GridColumn* c = m_grid->Columns(index.column());
        if (c->Editor() == ColumnEditor::LookupCombo) {
            auto* combo = static_cast<QComboBox*>(editor);
            auto* list = static_cast<DatasetModel*>(combo->model());
            db::Dataset* lds = list->dataset();
            db::Field* kf = lds ? lds->FindField(c->KeyField()) : nullptr;
            QVariant key = m_grid->model()->value(index.row(), index.column());
            // Stays -1, an empty combo, when the key is null, is not in the list, or the key field
            // is missing. The loop ends at the first match, as LookupText does, so the editor
            // selects the same row whose text the cell showed.
            int found = -1;
            for (int r = 0; kf && r < list->rowCount() && found < 0; ++r)
                lds->withRow(r, [&] {
                    if (sameKey(kf->Value(), key)) found = r;
                });
            combo->setCurrentIndex(found);
            return;
        }
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            combo->setEditText(m_grid->model()->displayText(index.row(), index.column()));
            return;
        }
        if (auto* le = qobject_cast<QLineEdit*>(editor))
            le->setText(m_grid->model()->editText(index.row(), index.column()));
    }

    // Hands the editor's value to the model, which validates and writes it. It can be called
    // several times for one editor, by CommitEditor before a post as well as by the view, so an
    // unchanged value must write nothing.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        GridColumn* c = m_grid->Columns(index.column());
        DatasetModel* model = m_grid->model();
        if (c->Editor() == ColumnEditor::LookupCombo) {
            auto* combo = static_cast<QComboBox*>(editor);
            auto* list = static_cast<DatasetModel*>(combo->model());
            int r = combo->currentIndex();
            db::Dataset* lds = list->dataset();
            db::Field* kf = lds ? lds->FindField(c->KeyField()) : nullptr;
            // No row chosen, or no key field to read: the cell keeps its value instead of being
            // emptied.
            if (r < 0 || !kf) return;
            QVariant key;
            lds->withRow(r, [&] { key = kf->Value(); });
            // Choosing the same key again writes nothing, so merely opening and closing the combo
            // does not put the dataset into edit.
            if (!sameKey(key, model->value(index.row(), index.column())))
                model->setCellValue(index.row(), index.column(), key);
            return;
        }
        QString text;
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            text = combo->currentText();
        else if (auto* le = qobject_cast<QLineEdit*>(editor))
            text = masked(*le, *c);
        // An editor left untouched writes nothing (and does not start an edit).
        if (text == model->editText(index.row(), index.column())) return;
        // The focus leaving the editor hands its text over twice (the kit's exit of the grid,
        // then the view's own focus-out): a text refused with its message is not refused again.
        if (editor == m_refused && text == m_refusedText) return;
        // A refusal is remembered as editor plus text. If "abc" was refused, the second delivery
        // of "abc" is skipped, but "abd" typed in the same editor is tried again.
        if (model->setCellText(index.row(), index.column(), text)) {
            // An accepted text ends the memory, so the formerly refused text would be validated
            // afresh if it were typed later.
            m_refused = nullptr;
        } else {
            m_refused = editor;
            m_refusedText = text;
        }
    }

    // The value of a masked editor: what was typed, with the literals where the mask keeps
    // them; a date is always read with its separators.
    static QString masked(const QLineEdit& le, const GridColumn& c) {
        // Without a mask the text is taken as typed; only masked editors need their literals
        // sorted out.
        if (le.inputMask().isEmpty()) return le.text();
        // Parsed anew from the property, since the editor keeps only the input mask and not
        // whether the literals belong to the value.
        EditMask m = EditMask::parse(c.property(kEditMask).toString());
        const db::Field* f = c.Field();
        if (f && (f->DataType() == db::FieldType::Date || f->DataType() == db::FieldType::DateTime))
            m.keepsLiterals = true;
        // Takes displayText and not text, because the mask's blanks and literals must still stand
        // at their places. For a date, 31/12/2024 must not arrive as 31122024.
        return m.unmasked(le.displayText());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        // Qt frees the editor later, through the event loop, so the pointer would stay set until
        // then and commitOpen could still commit an editor already closed.
        if (m_open == editor) m_open = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Check-box cells toggle on a click anywhere in the cell, or on Space.
    bool editorEvent(QEvent* e, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        GridColumn* c = m_grid->Columns(index.column());
        if (c->Editor() != ColumnEditor::CheckBox)
            return QStyledItemDelegate::editorEvent(e, model, option, index);
        // A cell that the model does not offer as checkable ignores clicks and Space.
        if (!(index.flags() & Qt::ItemIsUserCheckable)) return false;
        bool toggle = false;
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(e);
            // The button must come up inside the cell: pressing there and releasing elsewhere
            // toggles nothing.
            toggle =
                me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint());
        } else if (e->type() == QEvent::MouseButtonDblClick) {
            // Taken without toggling, so the double click itself neither changes the value nor
            // goes on to the default handling.
            return true;
        } else if (e->type() == QEvent::KeyPress) {
            toggle = static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space;
        }
        if (!toggle) return false;
        DatasetModel* m = m_grid->model();
        // Writes the opposite of what the row holds now, through the same path as typed text, so
        // the row becomes the current record and the dataset goes into edit.
        m->setCellChecked(index.row(), index.column(), !m->isChecked(index.row(), index.column()));
        return true;
    }

  private:
    GridCore* m_grid;
    mutable QPointer<QWidget> m_open;
    mutable QPersistentModelIndex m_openRow;  // the cell the open editor is for
    mutable QPointer<QWidget> m_refused;      // the editor whose text its cell last refused
    mutable QString m_refusedText;
};

// The band captions above the titles, or the footer below the rows.
class GridStrip : public QWidget {
  public:
    enum Mode { Bands, Footer };
    GridStrip(GridCore* g, Mode m) : QWidget(g), m_grid(g), m_mode(m) {
        // The strips only paint; focus stays with the table.
        setFocusPolicy(Qt::NoFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Limits painting to the width of the table's viewport. Columns scrolled partly out would
        // otherwise be drawn beside the cells, for example above the vertical scroll bar.
        p.setClipRect(
            QRect(m_grid->viewportLeft() - x(), 0, m_grid->table()->viewport()->width(), height()));
        QColor line = palette().color(QPalette::Mid);
        if (m_mode == Bands) {
            for (int b = 0; b < m_grid->BandCount(); ++b) {
                if (!m_grid->Bands(b).visible) continue;
                // The band spans from its leftmost to its rightmost visible column. Two columns
                // covering 0 to 80 and 80 to 200 give one box from 0 to 200. This supposes that a
                // band's columns stand together, which orderByBand sees to.
                int left = INT_MAX, right = INT_MIN;
                for (int i = 0; i < m_grid->ColumnCount(); ++i) {
                    GridColumn* c = m_grid->Columns(i);
                    if (c->BandIndex() != b || !c->Visible()) continue;
                    // columnX counts from the grid's left edge; subtracting the strip's own x
                    // gives the strip's coordinates.
                    int x0 = m_grid->columnX(i) - x();
                    left = std::min(left, x0);
                    right = std::max(right, x0 + m_grid->table()->columnWidth(i));
                }
                // A band without visible columns still has the starting values, left above right,
                // and is not drawn.
                if (left >= right) continue;
                QRect r(left, 0, right - left, height() - 1);
                p.setPen(line);
                p.drawRect(r);
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(r, Qt::AlignCenter, m_grid->Bands(b).caption);
            }
            return;
        }
        for (int i = 0; i < m_grid->ColumnCount(); ++i) {
            GridColumn* c = m_grid->Columns(i);
            if (!c->Visible()) continue;
            QRect r(m_grid->columnX(i) - x(), 0, m_grid->table()->columnWidth(i), height() - 1);
            p.setPen(line);
            p.drawRect(r);
            // The first call after a change computes the totals of the whole footer; the calls for
            // the other columns read the stored result.
            QString t = m_grid->FooterText(i);
            if (t.isEmpty()) continue;
            Qt::Alignment a = c->Alignment();
            // The total lines up with its cells: the column's alignment, else the field's, else
            // left when the dataset is closed.
            if (!a) a = c->Field() ? c->Field()->Alignment : Qt::AlignLeft;
            p.setPen(palette().color(QPalette::ButtonText));
            p.drawText(r.adjusted(3, 0, -3, 0), (a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                       t);
        }
    }

  private:
    GridCore* m_grid;
    Mode m_mode;
};

}  // namespace detail

// ---------------------------------------------------------------- GridCore

GridCore::GridCore(QWidget* parent, const QString& columnClass)
    : QWidget(parent), Control(this), m_columnClass(columnClass) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    // An explicit empty list, because the grid and not the model makes the automatic columns
    // (rebuildAutomatic), each with a GridColumn behind it.
    m_model.setColumns({});
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_bandStrip = new detail::GridStrip(this, detail::GridStrip::Bands);
    m_table = new detail::GridTable(this);
    m_footer = new detail::GridStrip(this, detail::GridStrip::Footer);
    lay->addWidget(m_bandStrip);
    lay->addWidget(m_table, 1);
    lay->addWidget(m_footer);
    m_bandStrip->hide();
    m_footer->hide();

    m_delegate = new detail::GridDelegate(this);
    m_table->setItemDelegate(m_delegate);
    // Must come before the connection to selectionModel below: setModel gives the view a new
    // selection model, and a connection to the former one would hear nothing more.
    m_table->setModel(&m_model);
    // The model (a member) goes before the view (a child) that holds an open editor: the editor
    // is let go first, or its last focus change would hand its text to a view without a model.
    connect(&m_model, &QObject::destroyed, m_delegate, [d = m_delegate] { d->dropOpen(); });
    connect(&m_model, &QAbstractItemModel::modelAboutToBeReset, m_delegate,
            [d = m_delegate] { d->dropOpen(); });
    connect(
        &m_model, &QAbstractItemModel::rowsAboutToBeRemoved, m_delegate,
        [d = m_delegate](const QModelIndex&, int first, int last) { d->rowsGoing(first, last); });
    m_table->setLocale(moduleLocale());
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->setWordWrap(false);
    // Tab leaves the grid for the next control instead of walking through the cells.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(false);
    QHeaderView* vh = m_table->verticalHeader();
    vh->hide();
    // Rows share one fixed height, so the view need not measure their contents.
    vh->setSectionResizeMode(QHeaderView::Fixed);
    vh->setDefaultSectionSize(fontMetrics().height() + 6);
    QHeaderView* hh = m_table->horizontalHeader();
    hh->setSectionsClickable(true);
    hh->setHighlightSections(false);
    hh->setSectionsMovable(false);
    hh->setStretchLastSection(false);
    // Bands get the height of a title line, so the two rows of captions match.
    m_bandStrip->setFixedHeight(hh->sizeHint().height());
    m_footer->setFixedHeight(fontMetrics().height() + 8);
    // The policy first: a widget passes its policy on to its focus proxy.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_table);
    m_table->setFocusPolicy(Qt::StrongFocus);

    connect(hh, &QHeaderView::sectionClicked, this, [this](int i) {
        // The index is checked since the header's sections and the grid's list may differ while
        // columns are being rebuilt.
        if (i >= 0 && i < ColumnCount() && OnTitleClick) {
            GridColumn* c = m_columns[i];
            guarded([&] { OnTitleClick(*c); });
        }
    });
    auto repaintStrips = [this] {
        m_bandStrip->update();
        m_footer->update();
    };
    connect(hh, &QHeaderView::sectionResized, this, repaintStrips);
    // A width the user drags stays the column's width.
    connect(hh, &QHeaderView::sectionResized, this, [this](int i, int, int size) {
        // A size of 0 comes from hiding a section and must not replace the width the column
        // returns to when shown again.
        if (!m_building && i >= 0 && i < ColumnCount() && size > 0) m_columns[i]->m_width = size;
    });
    connect(m_table->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaintStrips);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex&) { fireDblClick(); });
    connect(m_table, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.isValid() && OnCellClick) {
            GridColumn* c = m_columns[i.column()];
            guarded([&] { OnCellClick(*c); });
        }
    });
    connect(
        m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& cur, const QModelIndex& prev) { viewCurrentChanged(cur, prev); });
    connect(&m_model, &DatasetModel::currentRowChanged, this,
            [this](int row) { followDataset(row); });
    // The text still in the open editor has to reach the field before the record is posted, or the
    // post would go without it.
    connect(&m_model, &DatasetModel::beforePost, this, [this] { CommitEditor(); });
    // Inserted, removed or reset rows shift row numbers, so the view asks the dataset again where
    // its current record stands rather than keeping its own index.
    auto follow = [this] {
        invalidateFooter();
        if (db::Dataset* ds = DataSet()) followDataset(ds->Active() ? ds->CurrentRow() : -1);
    };
    connect(&m_model, &QAbstractItemModel::rowsInserted, this, follow);
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, follow);
    connect(&m_model, &QAbstractItemModel::modelReset, this, follow);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, [this] { invalidateFooter(); });
    // A title read from its field once the dataset opens.
    connect(&m_model, &QAbstractItemModel::modelReset, m_table, [t = m_table] { t->fitTitles(); });
    connect(&m_model, &QAbstractItemModel::headerDataChanged, m_table,
            [t = m_table] { t->fitTitles(); });
    // The column's handler runs first and the grid's handler sees the text as the first left it.
    // An exception from either passes up to the model's write, which then reports a refusal.
    m_model.validate = [this](int column, QString& text) {
        GridColumn* c = m_columns.at(column);
        if (c->OnValidate) c->OnValidate(*c, text);
        if (OnValidateCell) OnValidateCell(*c, text);
    };
}

QTableView* GridCore::table() const {
    return m_table;
}

void GridCore::SetDataSource(db::DataSource* ds) {
    // Cuts only the old source's connections to this grid; the model looks after its own in
    // setDataSource.
    if (db::DataSource* old = m_model.dataSource()) disconnect(old, nullptr, this, nullptr);
    if (ds)
        connect(ds, &db::DataSource::changed, this, [this](db::DatasetEvent ev, int, db::Field*) {
            if (ev == db::DatasetEvent::Opened) rebuildAutomatic();
        });
    m_model.setDataSource(ds);
    // Covers a dataset that is already open, for which no Opened event will come.
    rebuildAutomatic();
}

GridColumn* GridCore::AddColumn(const QString& fieldName, const QString& caption, int width,
                                const QString& name) {
    // The first designed column replaces the automatic ones.
    if (!m_columns.empty() && m_columns.front()->automatic) {
        // Deleted through the event loop, so a column whose own handler led here is not destroyed
        // while the handler runs.
        for (GridColumn* c : m_columns) c->deleteLater();
        m_columns.clear();
    }
    // Holds back the refresh that the three setters would ask for; syncModel does the work once,
    // after the column is in the list.
    m_building = true;
    auto* c = new GridColumn(this, m_columnClass);
    c->setObjectName(name);
    c->SetFieldName(fieldName);
    c->SetCaption(caption);
    c->SetWidth(width);
    m_building = false;
    m_columns.push_back(c);
    // May move the new column away from the end when bands exist, so its position should be read
    // from Index().
    syncModel();
    return c;
}

// A column of another grid, or null, is ignored. Removing the last one leaves the grid without
// columns until the dataset opens again or ClearColumns is called; only these bring the automatic
// ones back.
void GridCore::RemoveColumn(GridColumn* c) {
    auto it = std::find(m_columns.begin(), m_columns.end(), c);
    if (it == m_columns.end()) return;
    m_columns.erase(it);
    c->deleteLater();
    syncModel();
}

void GridCore::ClearColumns() {
    for (GridColumn* c : m_columns) c->deleteLater();
    m_columns.clear();
    syncModel();
    // With the list now empty the grid falls back to automatic columns, if the dataset is open.
    rebuildAutomatic();
}

GridColumn* GridCore::ColumnByFieldName(const QString& fieldName) const {
    // The first match wins when two columns show the same field.
    for (GridColumn* c : m_columns)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

GridColumn* GridCore::ColumnByName(const QString& name) const {
    for (GridColumn* c : m_columns)
        if (c->objectName().compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

int GridCore::VisibleColumnCount() const {
    return int(std::count_if(m_columns.begin(), m_columns.end(),
                             [](GridColumn* c) { return c->Visible(); }));
}

// Makes one column for each visible field of the open dataset, replacing the earlier automatic
// ones. Designed columns are left alone. Looking at the first column is enough, because AddColumn
// throws out the automatic ones before it adds its own.
void GridCore::rebuildAutomatic() {
    bool automatic = m_columns.empty() || m_columns.front()->automatic;
    if (!automatic) return;
    for (GridColumn* c : m_columns) c->deleteLater();
    m_columns.clear();
    db::Dataset* ds = DataSet();
    if (ds && ds->Active()) {
        m_building = true;
        for (int i = 0; i < ds->FieldCount(); ++i) {
            db::Field& f = ds->Fields(i);
            if (!f.Visible) continue;
            auto* c = new GridColumn(this, m_columnClass);
            c->automatic = true;
            c->SetFieldName(f.FieldName());
            if (f.DisplayWidth > 0)
                c->SetWidth(f.DisplayWidth * fontMetrics().averageCharWidth() + 8);
            m_columns.push_back(c);
        }
        m_building = false;
    }
    syncModel();
}

// Sorts the grid's own list, so column indexes change with it. The sort is stable: columns of one
// band keep their order. Bands 1, none, 0, 1 become 0, 1, 1, none. Without bands the order of
// creation stands.
void GridCore::orderByBand() {
    if (m_bands.empty()) return;
    std::stable_sort(m_columns.begin(), m_columns.end(), [](GridColumn* a, GridColumn* b) {
        auto key = [](GridColumn* c) { return c->BandIndex() < 0 ? INT_MAX : c->BandIndex(); };
        return key(a) < key(b);
    });
}

namespace {

// Copies the column's settings into the form the model uses. It is a snapshot: a later change
// reaches the model only through columnChanged or syncModel.
ModelColumn modelColumnOf(GridColumn* c) {
    ModelColumn m;
    m.fieldName = c->FieldName();
    m.caption = c->Caption();
    m.alignment = c->Alignment();
    m.headerAlignment = c->HeaderAlignment();
    m.displayFormat = c->DisplayFormat();
    m.checkBox = c->Editor() == ColumnEditor::CheckBox;
    m.valueChecked = c->ValueChecked;
    m.valueUnchecked = c->ValueUnchecked;
    // A column that takes no focus cannot be edited either, even if its ReadOnly is off.
    m.readOnly = c->ReadOnly() || !c->Focusing();
    // The model keeps these functions, and could still hold them when the column is gone; the
    // guarded pointer then yields an empty text.
    QPointer<GridColumn> col(c);
    // The handler goes before the lookup, so a lookup column can still show a text of its own.
    if (c->OnGetDisplayText) {
        m.displayText = [col] {
            return col && col->OnGetDisplayText ? col->OnGetDisplayText(*col) : QString();
        };
    } else if (c->Editor() == ColumnEditor::LookupCombo) {
        m.displayText = [col] {
            db::Field* f = col ? col->Field() : nullptr;
            // Called while the fields read the row being shown, so this Value is that row's key
            // and not the current record's.
            return f ? col->LookupText(f->Value()) : QString();
        };
    }
    return m;
}

}  // namespace

// Rebuilds the model's columns from the grid's list. The order matters: sort first, so that model
// and list share their indexes; then reset the model; then set widths and visibility on the new
// sections; last, find the current record again, since the reset took the view's current cell.
void GridCore::syncModel() {
    if (m_building) return;
    orderByBand();
    std::vector<ModelColumn> cols;
    cols.reserve(m_columns.size());
    for (GridColumn* c : m_columns) cols.push_back(modelColumnOf(c));
    // The reset can resize sections, and without the flag those sizes would be stored as the
    // columns' own widths.
    m_building = true;
    m_model.setColumns(std::move(cols));
    m_building = false;
    applyView();
    if (db::Dataset* ds = DataSet()) followDataset(ds->Active() ? ds->CurrentRow() : -1);
    emit columnsChanged();
}

// Brings the view in line with the columns and the grid's settings. It can be repeated at will, as
// it derives everything from stored values and not from what is on screen.
void GridCore::applyView() {
    QHeaderView* hh = m_table->horizontalHeader();
    bool anySorted = false;
    for (int i = 0; i < int(m_columns.size()); ++i) {
        GridColumn* c = m_columns[i];
        m_table->setColumnHidden(i, !c->Visible());
        // Starts from the stored width, not the one on screen, so a column once widened for a long
        // title can shrink again.
        int w = c->m_width;
        if (w < 0) {
            db::Field* f = c->Field();
            w = f && f->DisplayWidth > 0 ? f->DisplayWidth * fontMetrics().averageCharWidth() + 8
                                         : 100;
        }
        if (!c->Visible()) continue;
        bool keep = m_building;
        m_building = true;
        m_table->setColumnWidth(i, w);
        m_building = keep;
        if (c->Sorted()) {
            // The header has a single indicator, so if several columns are marked the last visible
            // one shows it.
            hh->setSortIndicator(i, c->SortOrder());
            anySorted = true;
        }
    }
    hh->setSortIndicatorShown(anySorted);
    // After the widths are set, because fitTitles only widens what is too narrow for its title.
    m_table->fitTitles();
    m_table->setEditTriggers(m_readOnly ? QAbstractItemView::NoEditTriggers
                                        : QAbstractItemView::DoubleClicked |
                                              QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed);
    m_bandStrip->setVisible(!m_bands.empty());
    m_footer->setVisible(m_footerVisible);
    invalidateFooter();
    m_bandStrip->update();
}

void GridCore::columnChanged(GridColumn* c, bool structural) {
    if (m_building) return;
    int i = c->Index();
    // A column not in the list has no entry in the model to refresh; its settings are read when it
    // is added.
    if (i < 0) return;
    if (structural) {
        syncModel();
        return;
    }
    // Index i is the same in both lists, because syncModel fills the model in the grid's order.
    m_model.column(i) = modelColumnOf(c);
    m_model.columnsChanged();
    applyView();
}

int GridCore::AddBand(const QString& caption, int width) {
    m_bands.push_back(Band{caption, width, true});
    int b = int(m_bands.size()) - 1;
    // Scales columns only if some already carry this band's number. Otherwise the width is just
    // stored, and columns assigned later keep their own.
    if (width > 0) SetBandWidth(b, width);
    applyView();
    return b;
}

void GridCore::SetBandCaption(int band, const QString& caption) {
    m_bands.at(band).caption = caption;
    m_bandStrip->update();
}

// Adds up the widths on screen of the band's visible columns, not the width stored for the band; 0
// when none is visible.
int GridCore::BandWidth(int band) const {
    int w = 0;
    for (int i = 0; i < ColumnCount(); ++i)
        if (m_columns[i]->BandIndex() == band && m_columns[i]->Visible())
            w += m_table->columnWidth(i);
    return w;
}

void GridCore::SetBandWidth(int band, int width) {
    m_bands.at(band).width = width;
    int current = BandWidth(band);
    // Nothing visible to scale; this also keeps the division below from dividing by zero.
    if (current <= 0 || width <= 0) return;
    // Columns keep their proportions; the last one takes the rounding.
    std::vector<int> idx;
    for (int i = 0; i < ColumnCount(); ++i)
        if (m_columns[i]->BandIndex() == band && m_columns[i]->Visible()) idx.push_back(i);
    int used = 0;
    m_building = true;
    for (size_t k = 0; k < idx.size(); ++k) {
        // Widths 50, 70 and 80 brought from 200 to 301 become 75 and 105 by rounding, and the last
        // takes the remaining 121. Rounding all three would give 75, 105 and 120, one pixel short.
        int w = k + 1 == idx.size()
                    ? width - used
                    : int(std::lround(double(m_table->columnWidth(idx[k])) * width / current));
        used += w;
        // At least 1 pixel, since a negative width would mean that none is set. The flag set above
        // keeps these calls from changing the screen before the loop has read the remaining
        // widths.
        m_columns[idx[k]]->SetWidth(std::max(w, 1));
    }
    m_building = false;
    applyView();
}

void GridCore::SetFooterVisible(bool on) {
    m_footerVisible = on;
    m_footer->setVisible(on);
    invalidateFooter();
}

void GridCore::invalidateFooter() {
    // Only marks the totals as old; they are computed at the next read, so a burst of changes
    // costs one pass.
    m_footerValid = false;
    if (m_footerVisible) m_footer->update();
}

void GridCore::computeFooter() const {
    int n = ColumnCount();
    m_footerValues.assign(n, 0.0);
    m_footerHas.assign(n, false);
    // Set before the early return, so a closed dataset gives an empty footer without being asked
    // again at every paint.
    m_footerValid = true;
    db::Dataset* ds = DataSet();
    if (!ds || !ds->Active()) return;
    int rows = ds->RecordCount();
    for (int i = 0; i < n; ++i) {
        GridColumn* c = m_columns[i];
        SummaryKind k = c->FooterKind();
        if (k == SummaryKind::None) continue;
        if (k == SummaryKind::Count) {
            // Counts rows, not values: nulls are included and the column needs no field.
            m_footerValues[i] = rows;
            m_footerHas[i] = true;
            continue;
        }
        db::Field* f = c->Field();
        if (!f) continue;
        int fi = f->Index();
        bool numeric = db::isNumericType(f->DataType());
        double sum = 0, mn = 0, mx = 0;
        int count = 0;
        for (int r = 0; r < rows; ++r) {
            // Read straight from the stored cell by row and field index, so the current record
            // does not move.
            db::CellView cv = ds->cellAt(r, fi);
            if (cv.null) continue;
            double v = 0;
            // Numeric fields hold text with a decimal point, read by parseNumber; other types go
            // through strToFloat. Values that are not numbers are skipped, as nulls are.
            if (numeric) {
                if (!parseNumber(cv.text, v)) continue;
            } else {
                auto p =
                    db::strToFloat(QString::fromUtf8(cv.text.data(), qsizetype(cv.text.size())));
                if (!p) continue;
                v = *p;
            }
            // The first value starts both limits. Left at 0, the minimum of 5 and 9 would come out
            // as 0.
            if (count == 0) mn = mx = v;
            mn = std::min(mn, v);
            mx = std::max(mx, v);
            sum += v;
            ++count;
        }
        switch (k) {
            case SummaryKind::Sum:
                m_footerValues[i] = sum;
                // A sum over no values is shown as 0, while average, minimum and maximum stay
                // blank without at least one value.
                m_footerHas[i] = true;
                break;
            case SummaryKind::Average:
                // Divides by the values found, not by the rows: 10, null and 20 average 15.
                m_footerValues[i] = count ? sum / count : 0;
                m_footerHas[i] = count > 0;
                break;
            case SummaryKind::Min:
                m_footerValues[i] = mn;
                m_footerHas[i] = count > 0;
                break;
            case SummaryKind::Max:
                m_footerValues[i] = mx;
                m_footerHas[i] = count > 0;
                break;
            default:
                break;
        }
    }
}

double GridCore::FooterValue(int column) const {
    if (!m_footerValid) computeFooter();
    return column >= 0 && column < int(m_footerValues.size()) ? m_footerValues[column] : 0.0;
}

QString GridCore::FooterText(int column) const {
    if (column < 0 || column >= ColumnCount()) return {};
    GridColumn* c = m_columns[column];
    if (c->FooterKind() == SummaryKind::None) return {};
    // Comes before the look at m_footerHas: this call fills that list if the totals are out of
    // date.
    double v = FooterValue(column);
    if (!m_footerHas[column]) return {};
    QString mask = c->FooterFormat();
    // A count does not inherit the column's mask, which would give a number of rows the decimals
    // of an amount. Other kinds use the column's mask, then the field's.
    if (mask.isEmpty() && c->FooterKind() != SummaryKind::Count) {
        mask = c->DisplayFormat();
        if (mask.isEmpty() && c->Field()) mask = c->Field()->DisplayFormat;
    }
    return formatNumber(mask, v);
}

void GridCore::SetReadOnly(bool on) {
    m_readOnly = on;
    // Told to the model as well: check-box cells toggle without an editor, so switching off the
    // view's edit triggers would not stop them.
    m_model.setReadOnly(on);
    applyView();
}

void GridCore::SetRowSelect(bool on) {
    m_rowSelect = on;
    m_table->setSelectionBehavior(on ? QAbstractItemView::SelectRows
                                     : QAbstractItemView::SelectItems);
}

void GridCore::SetShowTitles(bool on) {
    m_table->horizontalHeader()->setVisible(on);
    // Titles are not fitted while hidden, so a width or caption changed meanwhile is caught up
    // here.
    m_table->fitTitles();
}

int GridCore::FocusedRow() const {
    return m_table->currentIndex().row();
}

int GridCore::SelectedIndex() const {
    return m_table->currentIndex().column();
}

// Moves to a column in the focused row or, when the view has no current cell, in the dataset's
// current row. Without either, or with a column out of range, nothing happens.
void GridCore::SetSelectedIndex(int column) {
    if (column < 0 || column >= ColumnCount()) return;
    int row = FocusedRow();
    if (row < 0) {
        db::Dataset* ds = DataSet();
        row = ds && ds->Active() ? ds->CurrentRow() : -1;
    }
    if (row < 0) return;
    m_table->setCurrentIndex(m_model.index(row, column));
}

GridColumn* GridCore::SelectedColumn() const {
    int c = SelectedIndex();
    return c >= 0 && c < ColumnCount() ? m_columns[c] : nullptr;
}

db::Field* GridCore::SelectedField() const {
    GridColumn* c = SelectedColumn();
    return c ? c->Field() : nullptr;
}

void GridCore::SetSortIndicator(GridColumn* c, Qt::SortOrder order) {
    // Each column's setter would refresh the view; held back, they end in one applyView. Columns
    // other than c lose their mark.
    m_building = true;
    for (GridColumn* x : m_columns) x->SetSortOrder(x == c, order);
    m_building = false;
    applyView();
}

void GridCore::ClearSortIndicator() {
    // Null matches no column, so the marks are all taken off.
    SetSortIndicator(nullptr, Qt::AscendingOrder);
}

void GridCore::ShowEditor() {
    if (m_table->currentIndex().isValid()) m_table->edit(m_table->currentIndex());
}

void GridCore::CommitEditor() {
    // Writes the open editor's text through the usual validation. A refusal is reported there and
    // not returned, so the caller learns nothing of it here.
    m_delegate->commitOpen();
}

// Finds the next visible column that takes focus, staying in the same row and wrapping at the end.
// The last step comes back to the current column, so false means that no column qualifies.
bool GridCore::selectNextColumn() {
    int n = ColumnCount();
    if (n == 0) return false;
    int cur = SelectedIndex();
    for (int k = 1; k <= n; ++k) {
        // With 4 columns and the cursor on 3, the first step gives (3 + 1) % 4 = 0; with no
        // current column, -1 + 1 also starts at 0.
        int c = ((cur < 0 ? -1 : cur) + k) % n;
        if (m_columns[c]->Visible() && m_columns[c]->Focusing()) {
            // An open cell editor keeps the focus while its key is delivered; the move, which
            // hands its text over and closes it, follows. Moved at once, the focus would go
            // to the table in the middle of the key and the table would take it again.
            if (m_table->editing())
                QTimer::singleShot(0, this, [this, c] { guarded([&] { SetSelectedIndex(c); }); });
            else
                SetSelectedIndex(c);
            return true;
        }
    }
    return false;
}

int GridCore::viewportLeft() const {
    return m_table->viewport()->mapTo(const_cast<GridCore*>(this), QPoint(0, 0)).x();
}

int GridCore::columnX(int column) const {
    // In the grid's coordinates, so both strips can share it. It is less than viewportLeft() for a
    // column scrolled out to the left.
    return viewportLeft() + m_table->horizontalHeader()->sectionViewportPosition(column);
}

bool GridCore::drawCell(int row, int, bool selected, CellDrawInfo& info) {
    if (!OnDrawCell) return false;
    info.selected = selected;
    // The handler runs with the fields reading the painted row, not the current record. Its
    // exceptions are caught inside withRow, so they do not break off the paint.
    m_model.withRow(row, [&] { guarded([&] { OnDrawCell(info); }); });
    return true;
}

// Moves the view to the dataset's row, or clears the current cell when there is none. With
// m_syncing set, viewCurrentChanged ignores the change and does not send it back to the dataset.
void GridCore::followDataset(int row) {
    if (m_syncing) return;
    m_syncing = true;
    QItemSelectionModel* sm = m_table->selectionModel();
    if (row < 0 || row >= m_model.rowCount()) {
        sm->clearCurrentIndex();
    } else {
        int col = m_table->currentIndex().column();
        // The cursor keeps its column when it can; otherwise it takes the first visible one. With
        // none visible, the view's cell is left as it is.
        if (col < 0 || col >= ColumnCount() || !m_columns[col]->Visible()) {
            col = 0;
            while (col < ColumnCount() && !m_columns[col]->Visible()) ++col;
        }
        if (col < ColumnCount()) {
            QModelIndex idx = m_model.index(row, col);
            // An unchanged cell is not set again, which would needlessly rebuild the selection,
            // but it is still scrolled into view.
            if (m_table->currentIndex() != idx) {
                QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
                if (m_rowSelect) flags |= QItemSelectionModel::Rows;
                sm->setCurrentIndex(idx, flags);
            }
            m_table->scrollTo(idx);
        }
    }
    // Cleared before the handler runs, so the handler may itself move the record or the cell and
    // have it followed.
    m_syncing = false;
    if (OnFocusedRecordChanged) guarded(OnFocusedRecordChanged);
}

// Takes a move made in the view, by mouse or keyboard, to the dataset. Column handlers run first,
// and a move within the same row ends after them.
void GridCore::viewCurrentChanged(const QModelIndex& cur, const QModelIndex& prev) {
    if (m_syncing) return;
    if (cur.column() != prev.column()) {
        if (prev.isValid() && OnColExit) guarded(OnColExit);
        if (cur.isValid() && OnColEnter) guarded(OnColEnter);
    }
    db::Dataset* ds = DataSet();
    if (!cur.isValid() || !ds || !ds->Active() || cur.row() == ds->CurrentRow()) return;
    m_syncing = true;
    // Record numbers start at 1 and rows at 0, so row 0 is record 1. Leaving the old record may
    // post it, which can fail; m_syncing keeps the dataset's own notice from moving the view
    // meanwhile.
    bool ok = guarded([&] { ds->SetRecNo(cur.row() + 1); });
    m_syncing = false;
    if (!ok || ds->CurrentRow() != cur.row()) {
        // The dataset did not move (a refused post): the view goes back to its record.
        followDataset(ds->CurrentRow());
        return;
    }
    // Told from here, because followDataset, which normally does it, returned at once while
    // m_syncing was set.
    if (OnFocusedRecordChanged) guarded(OnFocusedRecordChanged);
}

// True means the key is used up; false lets the table handle it as usual. Errors from the dataset
// go to the guard, and the key still counts as used.
bool GridCore::gridKey(QKeyEvent* e) {
    db::Dataset* ds = DataSet();
    if (!ds || !ds->Active()) return false;
    // While a cell is being edited its editor owns the keys: Escape there gives up the text, not
    // the whole record.
    if (m_table->editing()) return false;
    // Keys of the numeric keypad carry a modifier of their own and must count as plain ones.
    Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    bool canModify = !m_readOnly && ds->CanModify();
    switch (e->key()) {
        case Qt::Key_Insert:
            if (mods != Qt::NoModifier || !AllowInsert || !canModify) return false;
            guarded([&] { ds->Insert(); });
            return true;
        case Qt::Key_Delete:
            if (mods != Qt::ControlModifier || !AllowDelete || !canModify) return false;
            guarded([&] {
                // Nothing to delete: no question is asked, yet the key is still used up.
                if (ds->IsEmpty()) return;
                if (ConfirmDelete && MessageDlg(kitText("Navigator.DeleteRecord"), mtConfirmation,
                                                mbOKCancel) != mrOk)
                    return;
                ds->Delete();
            });
            return true;
        case Qt::Key_Down:
            if (mods != Qt::NoModifier || !AllowAppend || !canModify) return false;
            // Down appends only from the last row. An empty dataset qualifies too, as the focused
            // row is -1 and rowCount() - 1 is -1. A record just being inserted does not, or
            // repeated presses would pile up blank records.
            if (FocusedRow() != m_model.rowCount() - 1 || ds->State() == db::DatasetState::Insert)
                return false;
            guarded([&] { ds->Append(); });
            return true;
        case Qt::Key_Escape:
            // While browsing there is nothing to cancel, so Escape goes on, for example to close a
            // dialog.
            if (ds->State() != db::DatasetState::Edit && ds->State() != db::DatasetState::Insert)
                return false;
            guarded([&] { ds->Cancel(); });
            return true;
        case Qt::Key_F3:
            // Does what the button of the cell's editor does, without opening the editor; columns
            // without a handler leave F3 to others.
            if (GridColumn* c = SelectedColumn(); c && c->OnButtonClick) {
                guarded([&] { c->OnButtonClick(*c); });
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool GridCore::eventFilter(QObject* o, QEvent* e) {
    return QWidget::eventFilter(o, e);
}

}  // namespace korva::ui
