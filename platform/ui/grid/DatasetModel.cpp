/*
 * Presents a dataset to Qt views as a table. Events from the data source enter at onEvent, which
 * turns them into row insertions, removals, repaints or a full reset; m_rows and m_fields are the
 * model's own copy of the row count and of the fields behind the columns. Reads go from data
 * through cellData to withRow, which evaluates a field on the row asked for. Edits go through
 * setCellText or setCellValue, which first move the dataset to the row and put it in edit state.
 * Columns are either given by setColumns or rebuilt from the visible fields in automatic mode.
 */
#include "platform/ui/grid/DatasetModel.h"

#include "platform/db/Format.h"
#include "platform/ui/Guard.h"

#include <QTimer>
#include <cmath>

namespace korva::ui {

namespace {
// The list is separated by semicolons and compared without regard to case: "y" is in "S;Y".
// Entries are not trimmed, so a space after a semicolon counts.
bool valueIn(const QString& v, const QString& list) {
    for (const QString& x : list.split(u';'))
        if (x.compare(v, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

DatasetModel::DatasetModel(db::DataSource* ds, QObject* parent) : QAbstractTableModel(parent) {
    setDataSource(ds);
}

void DatasetModel::setDataSource(db::DataSource* ds) {
    // Without this, events of the previous source would go on changing the rows of the new one.
    if (m_conn) disconnect(m_conn);
    if (m_goneConn) disconnect(m_goneConn);
    m_ds = ds;
    if (ds) {
        m_conn =
            connect(ds, &db::DataSource::changed, this,
                    [this](db::DatasetEvent ev, int row, db::Field* f) { onEvent(ev, row, f); });
        // A data source that goes first takes its dataset's fields out of reach: forget them,
        // or the header would read the captions of fields already gone.
        m_goneConn = connect(ds, &QObject::destroyed, this, [this] { reset(true); });
    }
    reset(true);
}

db::Dataset* DatasetModel::dataset() const {
    return m_ds ? m_ds->DataSet() : nullptr;
}

// Explicit columns end automatic mode, so opening or closing the dataset later resolves their
// fields again but leaves the columns alone.
void DatasetModel::setColumns(std::vector<ModelColumn> columns) {
    beginResetModel();
    m_columns = std::move(columns);
    m_auto = false;
    resolveFields();
    endResetModel();
}

void DatasetModel::setAutomaticColumns() {
    m_auto = true;
    reset(true);
}

// For column properties changed in place. The fields are looked up again in case a field name
// changed, and views are told to repaint without a reset, which would cost them their selection.
void DatasetModel::columnsChanged() {
    resolveFields();
    if (!m_columns.empty()) emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    if (m_rows > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

// Null for a column out of range and also for one without a field, as while the dataset is closed;
// callers have to test for it.
db::Field* DatasetModel::fieldAt(int column) const {
    return column >= 0 && column < int(m_fields.size()) ? m_fields[column] : nullptr;
}

int DatasetModel::columnOfField(const QString& fieldName) const {
    for (int i = 0; i < int(m_columns.size()); ++i)
        if (m_columns[i].fieldName.compare(fieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void DatasetModel::setReadOnly(bool on) {
    if (m_readOnly == on) return;
    m_readOnly = on;
    if (m_rows > 0 && !m_columns.empty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

void DatasetModel::resolveFields() {
    // m_fields stays parallel to m_columns. It is cleared before the test below, so a closed
    // dataset leaves no stale field pointers behind.
    m_fields.assign(m_columns.size(), nullptr);
    db::Dataset* ds = dataset();
    if (!ds || !ds->Active()) return;
    for (int i = 0; i < int(m_columns.size()); ++i)
        m_fields[i] = ds->FindField(m_columns[i].fieldName);
}

// rebuild matters only in automatic mode, where it makes the columns anew from the visible fields.
// Columns, fields and row count all change between beginResetModel and endResetModel, so no view
// sees them disagree.
void DatasetModel::reset(bool rebuild) {
    beginResetModel();
    db::Dataset* ds = dataset();
    bool active = ds && ds->Active();
    if (m_auto && rebuild) {
        m_columns.clear();
        if (active)
            for (int i = 0; i < ds->FieldCount(); ++i) {
                db::Field& f = ds->Fields(i);
                if (!f.Visible) continue;
                ModelColumn c;
                c.fieldName = f.FieldName();
                m_columns.push_back(c);
            }
    }
    resolveFields();
    m_rows = active ? ds->RecordCount() : 0;
    // Lets the next read failure be reported again.
    m_readFailed = false;
    endResetModel();
    // Emitted after endResetModel, so that a listener finds the finished columns and rows.
    if (m_auto && rebuild) emit columnsRebuilt();
    emit currentRowChanged(active ? ds->CurrentRow() : -1);
}

void DatasetModel::rowChanged(int row) {
    if (row < 0 || row >= m_rows || m_columns.empty()) return;
    emit dataChanged(index(row, 0), index(row, int(m_columns.size()) - 1));
}

// Cases that reset the whole model return at once; the others leave the switch and pass the row
// count check at the end.
void DatasetModel::onEvent(db::DatasetEvent ev, int row, db::Field*) {
    using E = db::DatasetEvent;
    db::Dataset* ds = dataset();
    switch (ev) {
        case E::Opened:
        case E::Closed:
        case E::Destroyed:  // the data source no longer names a dataset: no fields, no rows
            reset(true);
            return;
        case E::RowsReset:
            // New rows keep the automatic columns, and whatever was set on them; they are built
            // here only if there are none yet.
            reset(m_auto && ds && int(m_columns.size()) == 0);
            return;
        case E::RowInserted:
            // A row equal to m_rows is valid here, being an append. With 3 rows, an insertion at 3
            // is accepted, whereas a removal at 3 is out of range and resets the model.
            if (row < 0 || row > m_rows) {
                reset(false);
                return;
            }
            beginInsertRows({}, row, row);
            ++m_rows;
            endInsertRows();
            break;
        case E::RowRemoved:
            if (row < 0 || row >= m_rows) {
                reset(false);
                return;
            }
            beginRemoveRows({}, row, row);
            --m_rows;
            endRemoveRows();
            break;
        case E::RowChanged:
            rowChanged(row);
            break;
        case E::FieldChanged:
            // The change is taken to be in the current record, so the dataset's current row is
            // repainted and not the event's row argument.
            if (ds) rowChanged(ds->CurrentRow());
            break;
        case E::Scrolled:
            emit currentRowChanged(row);
            break;
        case E::StateChanged:
            if (ds) rowChanged(ds->CurrentRow());
            emit datasetStateChanged();
            break;
        case E::BeforePost:
            emit beforePost();
            break;
    }
    // A notification this model did not see (controls disabled, say) shows as a count that
    // does not match: start again from the dataset.
    int want = ds && ds->Active() ? ds->RecordCount() : 0;
    if (want != m_rows) reset(false);
}

// Does nothing while the dataset is closed, so callers give their result a default before the
// call.
void DatasetModel::withRow(int row, const std::function<void()>& fn) const {
    db::Dataset* ds = dataset();
    if (ds && ds->Active()) ds->withRow(row, fn);
}

// The column's own displayText function comes first, then its number format, then the field's
// text. column must be a valid index, since m_columns is read unchecked; data tests it before
// coming here.
QString DatasetModel::displayText(int row, int column) const {
    db::Field* f = fieldAt(column);
    const ModelColumn& c = m_columns[column];
    if (!f && !c.displayText) return {};
    QString s;
    withRow(row, [&] {
        if (c.displayText) {
            s = c.displayText();
        } else if (!c.displayFormat.isEmpty() && db::isNumericType(f->DataType())) {
            // A null number shows as blank, not as a formatted zero.
            s = f->IsNull() ? QString() : db::formatFloat(c.displayFormat, f->AsFloat());
        } else {
            s = f->DisplayText();
        }
    });
    return s;
}

QString DatasetModel::editText(int row, int column) const {
    db::Field* f = fieldAt(column);
    if (!f) return {};
    QString s;
    withRow(row, [&] { s = f->EditText(); });
    return s;
}

QVariant DatasetModel::value(int row, int column) const {
    db::Field* f = fieldAt(column);
    if (!f) return {};
    QVariant v;
    withRow(row, [&] { v = f->Value(); });
    return v;
}

bool DatasetModel::isChecked(int row, int column) const {
    db::Field* f = fieldAt(column);
    if (!f) return false;
    const ModelColumn& c = m_columns[column];
    bool on = false;
    withRow(row, [&] {
        // Null counts as unchecked, even if the checked list has an empty entry.
        if (f->IsNull()) return;
        on = f->DataType() == db::FieldType::Boolean ? f->AsBoolean()
                                                     : valueIn(f->AsString(), c.valueChecked);
    });
    return on;
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: Qt also asks for the children of a cell, and there are none.
    return parent.isValid() ? 0 : m_rows;
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows || index.column() >= int(m_columns.size()))
        return {};
    // Qt asks while it paints: nothing may be thrown at it, and no message shown inside it.
    try {
        return cellData(index, role);
    } catch (...) {
        // Only the first failure since the last reset is reported, or each cell painted would
        // queue another message. The exception is captured here and handled from the event loop;
        // with this as context, the call is dropped if the model goes first.
        if (!m_readFailed) {
            m_readFailed = true;
            QTimer::singleShot(0, this, [p = std::current_exception()] { handleException(p); });
        }
        return {};
    }
}

QVariant DatasetModel::cellData(const QModelIndex& index, int role) const {
    const ModelColumn& c = m_columns[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            // No text for a check box column, so that a view draws the box alone.
            if (c.checkBox) return {};
            return displayText(index.row(), index.column());
        case Qt::EditRole:
            return editText(index.row(), index.column());
        case Qt::CheckStateRole:
            if (!c.checkBox) return {};
            return isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole: {
            Qt::Alignment a = c.alignment;
            // An unset column alignment falls back to the field's, and without a field to the
            // left. Check boxes are centred in either case, and the vertical part is replaced by
            // centring.
            if (!a) {
                db::Field* f = fieldAt(index.column());
                a = f ? f->Alignment : Qt::AlignLeft;
            }
            if (c.checkBox) a = Qt::AlignHCenter;
            return int((a & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        }
        default:
            return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= int(m_columns.size())) return {};
    if (role == Qt::TextAlignmentRole)
        return int((m_columns[section].headerAlignment & Qt::AlignHorizontal_Mask) |
                   Qt::AlignVCenter);
    // The whole title is also the title's tip, for a section narrower than its text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const ModelColumn& c = m_columns[section];
        if (!c.caption.isEmpty()) return c.caption;
        if (db::Field* f = fieldAt(section)) return f->DisplayLabel;
        return c.fieldName;
    }
    return {};
}

bool DatasetModel::editable(int column) const {
    if (m_readOnly || column < 0 || column >= int(m_columns.size())) return false;
    if (m_columns[column].readOnly) return false;
    db::Field* f = fieldAt(column);
    if (!f || f->ReadOnly || f->Kind() != db::FieldKind::Data) return false;
    // With AutoEdit off, cells can be edited only once the dataset has left Browse state by other
    // means.
    return f->DataSet()->CanModify() &&
           (!m_ds || m_ds->AutoEdit || m_ds->State() != db::DatasetState::Browse);
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A check box column is checkable but not editable, so views toggle it without opening a text
    // editor.
    if (editable(index.column()))
        fl |= m_columns[index.column()].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return fl;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    if (role == Qt::CheckStateRole)
        return setCellChecked(index.row(), index.column(), value.toInt() == Qt::Checked);
    if (role == Qt::EditRole) return setCellText(index.row(), index.column(), value.toString());
    return false;
}

bool DatasetModel::setCellText(int row, int column, const QString& text) {
    db::Field* f = fieldAt(column);
    db::Dataset* ds = dataset();
    if (!f || !ds || !editable(column)) return false;
    bool written = false;
    bool ok = guarded([&] {
        // Rows count from 0 and record numbers from 1: row 4 is SetRecNo(5).
        if (ds->CurrentRow() != row) ds->SetRecNo(row + 1);
        // A dataset already editing or inserting is left as it is. If Edit is refused, written
        // stays false and the caller gets false.
        if (ds->State() == db::DatasetState::Browse && !(m_ds && m_ds->Edit())) return;
        // Moving the record or entering edit state can raise events that reset the model, so the
        // field found above may no longer be the column's.
        f = fieldAt(column);
        if (!f) return;
        QString t = text;
        // Works on the copy, and what it leaves there is what gets written. An exception thrown
        // here skips the write.
        if (validate) validate(column, t);
        f->SetText(t);
        written = true;
    });
    return ok && written;
}

bool DatasetModel::setCellValue(int row, int column, const QVariant& value) {
    db::Field* f = fieldAt(column);
    db::Dataset* ds = dataset();
    if (!f || !ds || !editable(column)) return false;
    bool written = false;
    bool ok = guarded([&] {
        if (ds->CurrentRow() != row) ds->SetRecNo(row + 1);
        if (ds->State() == db::DatasetState::Browse && !(m_ds && m_ds->Edit())) return;
        f = fieldAt(column);
        if (!f) return;
        // validate takes text, so it is shown the value as a string; the field then receives the
        // value itself, keeping its type.
        if (validate) {
            QString t = value.toString();
            validate(column, t);
        }
        f->SetValue(value);
        written = true;
    });
    return ok && written;
}

bool DatasetModel::setCellChecked(int row, int column, bool checked) {
    db::Field* f = fieldAt(column);
    if (!f) return false;
    if (f->DataType() == db::FieldType::Boolean)
        return setCellText(row, column, checked ? QStringLiteral("True") : QStringLiteral("False"));
    const ModelColumn& c = m_columns[column];
    // The first entry of the list is the one written: with "S;Y" as valueChecked, ticking stores
    // "S", though isChecked accepts both. Going through setCellText keeps the editing and
    // validation steps the same as for typed text.
    return setCellText(row, column,
                       (checked ? c.valueChecked : c.valueUnchecked).section(u';', 0, 0));
}

}  // namespace korva::ui
