/*
 * Holds a table of rows with a current position, editing state and an optional cache of changes.
 * currentCell and cellAt resolve a value in a fixed order: the edit buffer of the row in edit, its
 * changed values, its replaced stored values, then the source result. Writes go to m_edit and
 * reach the row only in Post, which queues them in the cache or hands them to writeUpdate at once.
 * m_readPtr temporarily points fields at another row and must be restored after use. Subclasses
 * supply columns and rows from doOpen, and notify tells observers of each step.
 */
#include "platform/db/Dataset.h"

#include "platform/db/Format.h"

#include <QCoreApplication>
#include <QLocale>
#include <libpq-fe.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace korva::db {

// ---------------------------------------------------------------- Dataset

namespace {
// The handler lives in a function-local static, built on first use, so it can be installed during
// static initialization whatever the order of the source files.
ObserverErrorHandler& observerErrorHandler() {
    static ObserverErrorHandler h;
    return h;
}
}  // namespace

void setObserverErrorHandler(ObserverErrorHandler handler) {
    observerErrorHandler() = std::move(handler);
}

Dataset::Dataset() = default;

Dataset::~Dataset() {
    // Whoever still looks at this dataset hears it go, while nothing of it can be read.
    m_state = DatasetState::Inactive;
    // These are raw pointers into rows, so they go before the rows they point to.
    m_applying.clear();
    m_readPtr = nullptr;
    clearRows();
    m_cur = -1;
    // With a count above zero notify would drop Destroyed, and observers would keep pointers to a
    // dead dataset.
    m_disableCount = 0;
    notify(DatasetEvent::Destroyed);
    m_observers.clear();
}

// A data field marks the dataset as designed, which makes later opens bind to the added fields
// instead of creating their own. A calculated field leaves that flag alone and may be added while
// open. Names are compared without case, so "NOME" is refused as a duplicate of "nome".
Field& Dataset::AddField(const QString& name, FieldType type, FieldKind kind) {
    if (Active() && kind == FieldKind::Data)
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível incluir campos com o conjunto de dados aberto"));
    if (FindField(name))
        throw Error(QCoreApplication::translate("korva_db", "Campo '%1' duplicado").arg(name));
    auto f = std::make_unique<Field>(this, name, type, kind);
    f->m_index = int(m_fields.size());
    m_fields.push_back(std::move(f));
    if (kind == FieldKind::Data) m_designedFields = true;
    return *m_fields.back();
}

// Rows store their cells by field index, so the dataset is closed before the fields go. Pointers
// and references to the fields are invalid afterwards, and the next open creates automatic fields
// again.
void Dataset::ClearFields() {
    if (Active()) Close();
    m_fields.clear();
    m_designedFields = false;
}

Field* Dataset::FindField(const QString& name) const {
    for (auto& f : m_fields)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Dataset::FieldByName(const QString& name) const {
    Field* f = FindField(name);
    if (!f) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(
            QCoreApplication::translate("korva_db", "%1: Campo '%2' não encontrado").arg(n, name));
    }
    return *f;
}

// Matches fields to result columns and fills m_fieldToColumn, which storedCell uses to find a
// value. Called by doOpen before any row is read. An empty column list, as MemTable passes, leaves
// every field at -1 instead of raising the missing column error.
void Dataset::setResultColumns(const std::vector<Column>& columns) {
    m_columnCount = int(columns.size());
    if (!m_designedFields) {
        // Automatic fields; calculated fields added in code stay after them.
        std::vector<std::unique_ptr<Field>> calc;
        // Calculated fields are moved, not rebuilt, so pointers to them survive a reopen.
        // Automatic data fields are destroyed and made anew each time, so pointers to those do
        // not.
        for (auto& f : m_fields)
            if (f->Kind() == FieldKind::Calculated) calc.push_back(std::move(f));
        m_fields.clear();
        for (auto& c : columns) {
            auto f = std::make_unique<Field>(this, c.name, c.type, FieldKind::Data);
            f->Origin = c.origin.isEmpty() ? c.name : c.origin;
            f->Precision = c.precision;
            f->Scale = c.scale;
            f->IntegerBytes = c.integerBytes;
            f->MaxLength = c.maxLength;
            m_fields.push_back(std::move(f));
        }
        for (auto& f : calc) m_fields.push_back(std::move(f));
        // Indexes must equal positions in m_fields, because the edit buffer and each row's cell
        // vectors are indexed by them.
        for (int i = 0; i < int(m_fields.size()); ++i) m_fields[i]->m_index = i;
    }
    m_fieldToColumn.assign(m_fields.size(), -1);
    for (int i = 0; i < int(m_fields.size()); ++i) {
        Field& f = *m_fields[i];
        if (f.Kind() != FieldKind::Data) continue;
        int col = -1;
        for (int c = 0; c < int(columns.size()); ++c)
            if (columns[c].name.compare(f.FieldName(), Qt::CaseInsensitive) == 0) {
                col = c;
                break;
            }
        if (col < 0 && !columns.empty()) {
            QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
            throw Error(QCoreApplication::translate("korva_db", "%1: Campo '%2' não encontrado")
                            .arg(n, f.FieldName()));
        }
        // A designed field declared as Unknown takes the column's type; a type given explicitly is
        // kept.
        if (col >= 0 && m_designedFields && f.m_type == FieldType::Unknown)
            f.m_type = columns[col].type;
        if (col >= 0) {
            f.Origin = columns[col].origin.isEmpty() ? columns[col].name : columns[col].origin;
            f.Precision = columns[col].precision;
            f.Scale = columns[col].scale;
            f.IntegerBytes = columns[col].integerBytes;
            f.MaxLength = columns[col].maxLength;
        }
        m_fieldToColumn[i] = col;
    }
}

void Dataset::setSourceRows(int count) {
    m_rows.clear();
    // Rows of an earlier result still waiting in the cache as deleted keep their block.
    if (m_deleted.empty()) m_rowBlocks.clear();
    if (count <= 0) return;
    m_rows.reserve(size_t(count));
    // One allocation serves the whole result. The pointers in m_rows get RowRelease{false}, so
    // erasing a row leaves its memory in place until the block itself is dropped.
    auto block = std::make_unique<Row[]>(size_t(count));
    for (int r = 0; r < count; ++r) {
        Row& row = block[size_t(r)];
        row.src = r;
        // Ids continue from earlier opens instead of restarting. If one open hands out 1 to 3, the
        // next starts at 4 or higher, so an old bookmark does not land on an unrelated new row.
        row.id = m_nextId++;
        m_rows.push_back(RowPtr(&row, RowRelease{false}));
    }
    m_rowBlocks.push_back(std::move(block));
}

// Drops the pending cache and undo records along with the rows. Row pointers are cleared before
// m_rowBlocks, so none is left pointing into a freed block.
void Dataset::clearRows() {
    m_applied.clear();
    m_commitUndo.clear();
    m_commitUndoDeleted.clear();
    m_rows.clear();
    m_deleted.clear();
    m_rowBlocks.clear();
    m_edit.clear();
}

// Does nothing when already open. The state becomes Browse only after doOpen returns, so a failed
// load leaves the dataset inactive. The position starts at row 0, or -1 with Bof and Eof both true
// when there are no rows.
void Dataset::Open() {
    if (Active()) return;
    if (BeforeOpen) BeforeOpen(*this);
    clearRows();
    m_fieldToColumn.clear();
    doOpen();
    // Covers a doOpen that did not set any columns; storedCell then reads those fields as null.
    if (m_fieldToColumn.size() != m_fields.size()) m_fieldToColumn.assign(m_fields.size(), -1);
    m_state = DatasetState::Browse;
    m_modified = false;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify(DatasetEvent::Opened);
    if (AfterOpen) AfterOpen(*this);
    if (AfterScroll) AfterScroll(*this);
}

// Discards an unposted edit and all cached changes without asking; callers that must keep them
// check first, as Refresh does with checkNoPendingUpdates. BeforeClose is the last point where the
// rows can still be read.
void Dataset::Close() {
    if (!Active()) return;
    if (BeforeClose) BeforeClose(*this);
    m_state = DatasetState::Inactive;
    clearRows();
    m_cur = -1;
    m_bof = m_eof = true;
    m_modified = false;
    doClose();
    notify(DatasetEvent::Closed);
    if (AfterClose) AfterClose(*this);
}

void Dataset::checkNoPendingUpdates(const QString& what) const {
    if (!Active() || !UpdatesPending()) return;
    QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
    throw PendingChanges(
        QCoreApplication::translate(
            "Dataset", "%1: há alterações não gravadas; grave-as ou cancele-as antes de %2.")
            .arg(n, what));
}

// Posts an open edit, then refuses to go on while cached changes wait, since Close would lose
// them. If the reopening fails, notifications are enabled again and the error goes on to the
// caller.
void Dataset::Refresh() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    checkNoPendingUpdates(QStringLiteral("atualizar os dados"));
    int rec = m_cur;
    DisableControls();
    try {
        Close();
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    // The position is restored by row number, not by row identity. Being on index 7 with 5 rows
    // after the reload ends on index 4.
    if (rec >= 0 && !m_rows.empty()) m_cur = std::min(rec, int(m_rows.size()) - 1);
    EnableControls();
    notify(DatasetEvent::Scrolled, m_cur);
}

void Dataset::checkActive() const {
    if (!Active()) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(QCoreApplication::translate(
                        "korva_db", "%1: Operação não permitida com o conjunto de dados fechado")
                        .arg(n));
    }
}

void Dataset::checkBrowse(const char* op) const {
    checkActive();
    Q_UNUSED(op);
}

// -- reading

CellView Dataset::storedCell(const Row& row, int fi) const {
    // Values kept in base replace those of the source result, for example after a direct Post. The
    // returned view points into the row or the result and is valid only as long as that storage is
    // unchanged.
    if (row.base) {
        const Cell& c = (*row.base)[fi];
        return {c.null, c.text};
    }
    int col = fi < int(m_fieldToColumn.size()) ? m_fieldToColumn[fi] : -1;
    if (row.src >= 0 && col >= 0) {
        int len = 0;
        bool isNull = true;
        const char* p = sourceValue(row.src, col, &len, &isNull);
        if (isNull) return {};
        return {false, std::string_view(p, size_t(len))};
    }
    return {};
}

// Runs OnCalcFields once per row and keeps the results until calc is reset. While the handler
// runs, m_readPtr makes fields read this row and the CalcFields state sends writes to its calc
// cells. Both are put back even when the handler throws.
void Dataset::ensureCalc(const Row& row) const {
    if (row.calc) return;
    auto& r = const_cast<Row&>(row);
    // Allocated before the handler runs: a handler that reads a calculated field then finds calc
    // present and does not start the calculation again, and setCurrentCell has cells to write to.
    r.calc = std::make_unique<std::vector<Cell>>(m_fields.size());
    if (!OnCalcFields) return;
    const Row* savedPtr = m_readPtr;
    m_readPtr = &row;
    auto* self = const_cast<Dataset*>(this);
    DatasetState saved = m_state;
    self->m_state = DatasetState::CalcFields;
    m_calculating = true;
    try {
        OnCalcFields(*self);
    } catch (...) {
        self->m_state = saved;
        m_calculating = false;
        m_readPtr = savedPtr;
        throw;
    }
    self->m_state = saved;
    m_calculating = false;
    m_readPtr = savedPtr;
}

CellView Dataset::rowCell(const Row& row, int fi) const {
    if (m_fields[fi]->Kind() == FieldKind::Calculated) {
        ensureCalc(row);
        const Cell& c = (*row.calc)[fi];
        return {c.null, c.text};
    }
    if (row.cur) {
        const Cell& c = (*row.cur)[fi];
        return {c.null, c.text};
    }
    return storedCell(row, fi);
}

// Comparing row pointers means the buffer is also seen when the edited row is reached through
// cellAt, withRow or a calculation. Calculated fields have no value in the buffer and go on to
// rowCell.
CellView Dataset::editCellOr(const Row* r, int fi) const {
    // The edit buffer stands for the current row while it is edited.
    if (!m_edit.empty() && m_cur >= 0 && r == m_rows[m_cur].get() &&
        m_fields[fi]->Kind() == FieldKind::Data) {
        const Cell& c = m_edit[fi];
        return {c.null, c.text};
    }
    return rowCell(*r, fi);
}

CellView Dataset::currentCell(int fi) const {
    const Row* r = m_readPtr;
    if (!r) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        r = m_rows[m_cur].get();
    }
    return editCellOr(r, fi);
}

CellView Dataset::cellAt(int row, int fi) const {
    if (row < 0 || row >= int(m_rows.size())) return {};
    return editCellOr(m_rows[row].get(), fi);
}

// Saves the previous pointer instead of clearing it, so calls can be nested and an exception
// leaves the outer row being read. For a row out of range, fn is not called.
void Dataset::withRow(int row, const std::function<void()>& fn) const {
    if (row < 0 || row >= int(m_rows.size())) return;
    const Row* saved = m_readPtr;
    m_readPtr = m_rows[row].get();
    try {
        fn();
    } catch (...) {
        m_readPtr = saved;
        throw;
    }
    m_readPtr = saved;
}

CellView Dataset::oldCell(int fi) const {
    const Row* row = m_readPtr;
    if (!row) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        row = m_rows[m_cur].get();
    }
    // A new row has no stored value, whether it is already cached as inserted or still being
    // typed.
    if (row->status == UpdateStatus::Inserted ||
        (m_state == DatasetState::Insert && m_cur >= 0 && row == m_rows[m_cur].get()))
        return {};
    return storedCell(*row, fi);
}

QVariant Dataset::oldValue(int fi) const {
    const Row* row = m_readPtr;
    if (!row) {
        if (m_cur < 0 || m_cur >= int(m_rows.size())) return {};
        row = m_rows[m_cur].get();
    }
    if (row->status == UpdateStatus::Inserted ||
        (m_state == DatasetState::Insert && row == m_rows[m_cur].get()))
        return {};
    CellView c = storedCell(*row, fi);
    if (c.null) return {};
    // Read through a scratch row so the field's typing applies.
    Row scratch;
    // Sized for all fields because rowCell indexes by field. The scratch row is never the current
    // row, so the edit buffer cannot hide the stored value being converted.
    scratch.cur = std::make_unique<std::vector<Cell>>(m_fields.size());
    (*scratch.cur)[fi] = Cell{false, std::string(c.text)};
    const Row* saved = m_readPtr;
    m_readPtr = &scratch;
    QVariant v;
    try {
        v = m_fields[fi]->Value();
    } catch (...) {
        m_readPtr = saved;
        throw;
    }
    m_readPtr = saved;
    return v;
}

// Copies the row's data cells, changed values first, without looking at the edit buffer.
// Calculated positions stay null, which keeps the indexes aligned with m_fields.
std::vector<Cell> Dataset::rowValues(const Row& row) const {
    std::vector<Cell> out(m_fields.size());
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (m_fields[i]->Kind() != FieldKind::Data) continue;
        CellView v =
            row.cur ? CellView{(*row.cur)[i].null, (*row.cur)[i].text} : storedCell(row, i);
        out[i] = Cell{v.null, std::string(v.text)};
    }
    return out;
}

// -- writing a field

void Dataset::setCurrentCell(Field& f, Cell c) {
    // While calculating, only calculated fields may be written; the row's calc cells already exist
    // because ensureCalc made them before calling the handler.
    if (m_state == DatasetState::CalcFields && m_readPtr) {
        if (f.Kind() != FieldKind::Calculated)
            throw Error(QCoreApplication::translate("korva_db", "Campo '%1' não pode ser alterado")
                            .arg(f.FieldName()));
        (*m_readPtr->calc)[f.Index()] = std::move(c);
        return;
    }
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) {
        QString n = Name.isEmpty() ? QStringLiteral("dataset") : Name;
        throw Error(
            QCoreApplication::translate(
                "korva_db", "%1: O conjunto de dados não está em modo de edição ou inserção")
                .arg(n));
    }
    if (f.Kind() == FieldKind::Calculated) {
        // Calculated values of the row being edited are kept with the row.
        Row& row = *m_rows[m_cur];
        if (!row.calc) row.calc = std::make_unique<std::vector<Cell>>(m_fields.size());
        (*row.calc)[f.Index()] = std::move(c);
        return;
    }
    int i = f.Index();
    // Writing an equal value raises no event and does not set Modified. With OnValidate bound,
    // even an equal value goes through the full path.
    if (m_edit[i] == c && !f.OnValidate) return;
    Cell old = m_edit[i];
    // The new value is placed in the buffer first, so OnValidate reads it through the field. A
    // throw puts the old value back before Modified or the calculated cells are touched.
    m_edit[i] = std::move(c);
    if (f.OnValidate) {
        try {
            f.OnValidate(f);
        } catch (...) {
            m_edit[i] = std::move(old);
            throw;
        }
    }
    m_modified = true;
    // Calculated cells may depend on this field, so they are dropped before OnChange and the
    // observers read the row.
    if (m_cur >= 0) m_rows[m_cur]->calc.reset();
    if (f.OnChange) f.OnChange(f);
    notify(DatasetEvent::FieldChanged, m_cur, &f);
}

// -- navigation

void Dataset::doScrollEvents(int newRow) {
    if (newRow == m_cur) return;
    if (BeforeScroll) BeforeScroll(*this);
    // Moved between the two events: BeforeScroll still reads the old row, while observers and
    // AfterScroll read the new one.
    m_cur = newRow;
    notify(DatasetEvent::Scrolled, m_cur);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::setCurrent(int row, bool events) {
    // Moving away from a row in edit posts it. If Post throws, m_cur is unchanged and the user
    // stays on the refused row.
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    if (events)
        doScrollEvents(row);
    else
        m_cur = row;
}

void Dataset::First() {
    checkActive();
    if (!m_rows.empty()) setCurrent(0, true);
    m_bof = true;
    m_eof = m_rows.empty();
}

void Dataset::Last() {
    checkActive();
    if (!m_rows.empty()) setCurrent(int(m_rows.size()) - 1, true);
    m_eof = true;
    m_bof = m_rows.empty();
}

// On the last row the position stays and only Eof is set. With 3 rows, two calls after First reach
// index 2 and the third sets Eof, so a loop testing Eof before each Next visits all three.
void Dataset::Next() {
    checkActive();
    if (m_cur + 1 < int(m_rows.size())) {
        setCurrent(m_cur + 1, true);
        m_bof = m_eof = false;
    } else {
        if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
        m_eof = true;
        if (m_rows.empty()) m_bof = true;
    }
}

void Dataset::Prior() {
    checkActive();
    if (m_cur > 0) {
        setCurrent(m_cur - 1, true);
        m_bof = m_eof = false;
    } else {
        if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
        m_bof = true;
        if (m_rows.empty()) m_eof = true;
    }
}

int Dataset::MoveBy(int distance) {
    checkActive();
    if (m_rows.empty()) return 0;
    // The target is clamped to existing rows, and the return value is the distance really
    // travelled.
    int target = std::clamp(m_cur + distance, 0, int(m_rows.size()) - 1);
    int moved = target - m_cur;
    if (moved != 0) setCurrent(target, true);
    m_bof = distance < 0 && m_cur + distance < 0 ? true : (moved != 0 ? false : m_bof);
    // m_cur has already moved here, so m_cur - moved is the starting row. With 5 rows, starting at
    // 3 with distance 4, the target is 4 and moved is 1; 4 - 1 + 4 = 7 is past the end, so Eof
    // becomes true.
    m_eof = distance > 0 && m_cur - moved + distance >= int(m_rows.size())
                ? true
                : (moved != 0 ? false : m_eof);
    return moved;
}

void Dataset::SetRecNo(int recNo) {
    checkActive();
    // Record numbers start at 1; one out of range is ignored without an error, and an open edit is
    // then not posted.
    if (recNo < 1 || recNo > int(m_rows.size())) return;
    setCurrent(recNo - 1, true);
    m_bof = m_eof = false;
}

Bookmark Dataset::GetBookmark() const {
    if (m_cur < 0 || m_cur >= int(m_rows.size())) return 0;
    return m_rows[m_cur]->id;
}

// Matches the row's id, so a bookmark still finds its row after inserts and deletes have shifted
// positions. Returns -1 for 0 and for a row no longer visible.
int Dataset::rowIndexOf(Bookmark b) const {
    if (b == 0) return -1;
    // Bookmarks of rows read from the server follow their order: try the likely place first.
    for (int i = 0; i < int(m_rows.size()); ++i)
        if (m_rows[i]->id == b) return i;
    return -1;
}

bool Dataset::BookmarkValid(Bookmark b) const {
    return rowIndexOf(b) >= 0;
}

void Dataset::GotoBookmark(Bookmark b) {
    checkActive();
    int i = rowIndexOf(b);
    if (i < 0) throw Error(QCoreApplication::translate("korva_db", "Registro não encontrado"));
    setCurrent(i, true);
    m_bof = m_eof = false;
}

// Finds the first row, from the top, whose fields all match; names are separated by ";" and an
// unknown name throws. Rows are tested through withRow, so no scroll event is raised until a match
// is made current. Without a match the position stays, though an open edit has been posted by
// then.
bool Dataset::Locate(const QString& fieldNames, const QVariantList& values, int options) {
    checkActive();
    QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    std::vector<Field*> fields;
    for (auto& n : names) fields.push_back(&FieldByName(n.trimmed()));
    if (int(fields.size()) != int(values.size())) return false;
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    auto matches = [&](Field* f, const QVariant& want) {
        // A null search value matches only null fields, and a null field matches nothing else.
        if (want.isNull() || !want.isValid()) return f->IsNull();
        if (f->IsNull()) return false;
        if (isNumericType(f->DataType())) {
            bool ok = false;
            double w = want.toDouble(&ok);
            if (!ok) {
                auto p = strToFloat(want.toString());
                if (!p) return false;
                w = *p;
            }
            // A small tolerance, so that values differing only by binary rounding still count as
            // equal.
            return std::fabs(f->AsFloat() - w) < 1e-9;
        }
        if (f->DataType() == FieldType::Date || f->DataType() == FieldType::DateTime) {
            QDate wd;
            QTime wt(0, 0);
            if (want.typeId() == QMetaType::QDate) {
                wd = want.toDate();
            } else {
                QDateTime w = want.toDateTime();
                if (want.typeId() == QMetaType::QString) {
                    // When strToDateTime cannot read the text, the result of QVariant's own
                    // conversion above stays in use.
                    auto p = strToDateTime(want.toString());
                    if (p) w = *p;
                }
                wd = w.date();
                wt = w.time();
            }
            CellView c = f->view();
            auto have = parseServerDateTime(c.text.data(), int(c.text.size()));
            // Date and time must both match. A search with a plain date means midnight, so it does
            // not find "2026-12-15 10:00:00".
            return have && have->date == wd && have->time == wt;
        }
        QString have = f->AsString();
        QString w = want.toString();
        auto cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        if (options & loPartialKey) return have.startsWith(w, cs);
        return have.compare(w, cs) == 0;
    };
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool all = true;
        withRow(r, [&] {
            for (size_t k = 0; k < fields.size() && all; ++k)
                all = matches(fields[k], values[int(k)]);
        });
        if (all) {
            setCurrent(r, true);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

// -- editing

void Dataset::Edit() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) return;
    // There is no row to edit, so editing an empty dataset starts a new one.
    if (m_rows.empty()) return Insert();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeEdit) BeforeEdit(*this);
    // The edit works on a copy; the row itself is untouched until Post, and Cancel only has to
    // drop the buffer.
    m_edit = rowValues(*m_rows[m_cur]);
    m_state = DatasetState::Edit;
    m_modified = false;
    notify(DatasetEvent::StateChanged, m_cur);
    if (AfterEdit) AfterEdit(*this);
}

// Puts an empty row in m_rows at once, before the current row or at the end for Append, and starts
// editing it. It counts as a visible row before it is posted, and Cancel takes it out again.
void Dataset::Insert() {
    checkActive();
    if (m_state == DatasetState::Edit || m_state == DatasetState::Insert) Post();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeInsert) BeforeInsert(*this);
    if (BeforeScroll) BeforeScroll(*this);
    RowPtr row = newRow();
    row->id = m_nextId++;
    row->cur = std::make_unique<std::vector<Cell>>(m_fields.size());
    // Taken after the Before events, so a position changed by a handler is respected.
    int at = m_cur < 0 ? 0 : m_cur;
    if (m_insertAtEnd) at = int(m_rows.size());
    m_rows.insert(m_rows.begin() + at, std::move(row));
    m_cur = at;
    m_edit.assign(m_fields.size(), Cell{});
    m_state = DatasetState::Insert;
    m_bof = m_eof = false;
    notify(DatasetEvent::RowInserted, at);
    notify(DatasetEvent::StateChanged, at);
    try {
        if (OnNewRecord) OnNewRecord(*this);
    } catch (...) {
        // Removes the half-prepared row, so that a failing handler does not leave the dataset in
        // insert state.
        Cancel();
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes made by the user.
    m_modified = false;
    if (AfterInsert) AfterInsert(*this);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::Append() {
    m_insertAtEnd = true;
    try {
        Insert();
    } catch (...) {
        // The flag must be reset on failure too, or the next plain Insert would go to the end.
        m_insertAtEnd = false;
        throw;
    }
    m_insertAtEnd = false;
}

// Tests the edit buffer for null only; an empty text that is not null passes.
void Dataset::checkRequired() {
    for (auto& f : m_fields)
        if (f->Required && f->Kind() == FieldKind::Data && m_edit[f->Index()].null)
            throw Error(QCoreApplication::translate("korva_db", "Campo '%1' deve ter um valor")
                            .arg(f->DisplayLabel));
}

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continue a character.
// "São" is 53 C3 A3 6F: A3 & C0 gives 80 and is skipped, so 4 bytes count as 3 characters.
qsizetype utf8Length(std::string_view text) {
    qsizetype n = 0;
    for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

QString textTooLongMessage(const QString& field, qsizetype maxLength, qsizetype length) {
    return QCoreApplication::translate(
               "korva_db", "O campo %1 aceita no máximo %2 caracteres (o texto informado tem %3).")
        .arg(field)
        .arg(maxLength)
        .arg(length);
}

// A text longer than its column is refused here, naming the field, before anything is sent:
// the row stays in edit with what was typed, and the user reads which field to shorten
// instead of the server's "value too long for type character varying(n)".
void Dataset::checkTextLengths() {
    for (auto& f : m_fields) {
        if (f->MaxLength <= 0 || f->Kind() != FieldKind::Data) continue;
        const Cell& c = m_edit[f->Index()];
        if (c.null || qsizetype(c.text.size()) <= f->MaxLength) continue;  // bytes >= chars
        // Counted only when the bytes exceed the limit. With MaxLength 3, "São" has 4 bytes and
        // gets here, but its 3 characters are accepted.
        const qsizetype chars = utf8Length(c.text);
        if (chars > f->MaxLength)
            throw Error(textTooLongMessage(
                f->DisplayLabel.isEmpty() ? f->FieldName() : f->DisplayLabel, f->MaxLength, chars));
    }
}

// Only the first change sets status and order. A cached new row that is edited again stays
// Inserted and keeps its place in the sequence.
void Dataset::markChanged(Row& row, UpdateStatus st) {
    if (row.status == UpdateStatus::Unmodified) {
        row.status = st;
        row.seq = m_nextSeq++;
    }
}

// Checks the buffer, then stores it in the cache or writes it at once. Any throw before endEdit
// leaves the state and the buffer as they are, so the user can correct the row and post again.
void Dataset::Post() {
    checkActive();
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) return;
    notify(DatasetEvent::BeforePost, m_cur);
    // Runs after controls have delivered their pending text but before the BeforePost handlers, so
    // a required value filled in by such a handler comes too late. Text lengths are checked after
    // the handlers and include what they set.
    checkRequired();
    if (BeforePost) BeforePost(*this);
    checkTextLengths();
    Row& row = *m_rows[m_cur];
    bool inserting = m_state == DatasetState::Insert;
    if (CachedUpdates) {
        row.cur = std::make_unique<std::vector<Cell>>(m_edit);
        markChanged(row, inserting ? UpdateStatus::Inserted : UpdateStatus::Modified);
    } else {
        // Written at once; the row keeps its earlier values when the write fails.
        auto previous = std::move(row.cur);
        row.cur = std::make_unique<std::vector<Cell>>(m_edit);
        // Makes the fields read this row while writeUpdate runs; it is cleared on both paths,
        // because later reads must follow m_cur again.
        m_readPtr = &row;
        try {
            writeUpdate(inserting ? UpdateKind::Insert : UpdateKind::Modify);
        } catch (...) {
            m_readPtr = nullptr;
            row.cur = std::move(previous);
            throw;
        }
        m_readPtr = nullptr;
        // After a successful write the new values are the stored ones. With cur empty and base
        // set, the row counts as unchanged and no longer reads the source result.
        row.base = std::move(row.cur);
    }
    row.calc.reset();
    endEdit();
    notify(DatasetEvent::RowChanged, m_cur);
    if (AfterPost) AfterPost(*this);
}

void Dataset::endEdit() {
    m_state = DatasetState::Browse;
    m_edit.clear();
    m_modified = false;
    notify(DatasetEvent::StateChanged, m_cur);
}

// Does nothing outside edit and insert. A new row is removed, while an edited one only loses the
// buffer and its calculated cells.
void Dataset::Cancel() {
    if (m_state != DatasetState::Edit && m_state != DatasetState::Insert) return;
    if (BeforeCancel) BeforeCancel(*this);
    bool inserting = m_state == DatasetState::Insert;
    endEdit();
    if (inserting) {
        int at = m_cur;
        m_rows.erase(m_rows.begin() + at);
        notify(DatasetEvent::RowRemoved, at);
        // The following row takes over the position. After cancelling a row appended to 3, m_cur
        // is 3 with 3 rows left and becomes 2; with no rows left it becomes -1.
        if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
        m_bof = m_eof = m_rows.empty();
        notify(DatasetEvent::Scrolled, m_cur);
    } else if (m_cur >= 0) {
        m_rows[m_cur]->calc.reset();
        notify(DatasetEvent::RowChanged, m_cur);
    }
    if (AfterCancel) AfterCancel(*this);
}

// A row still being inserted is simply cancelled, and an open edit is discarded before the row is
// deleted. With direct writing the row leaves m_rows only after writeUpdate succeeds, so a failure
// keeps it visible.
void Dataset::Delete() {
    checkActive();
    if (m_state == DatasetState::Insert) return Cancel();
    if (m_rows.empty())
        throw Error(QCoreApplication::translate("korva_db",
                                                "Não é possível excluir: conjunto de dados vazio"));
    if (m_state == DatasetState::Edit) Cancel();
    if (!CanModify())
        throw Error(QCoreApplication::translate(
            "korva_db", "Não é possível alterar um conjunto de dados somente leitura"));
    if (BeforeDelete) BeforeDelete(*this);
    int at = m_cur;
    if (CachedUpdates) {
        RowPtr row = std::move(m_rows[at]);
        m_rows.erase(m_rows.begin() + at);
        // A row inserted in the cache was never stored, so it vanishes without a delete to apply.
        // Any other row goes to m_deleted with its position, keeping the sequence number of an
        // earlier change if it had one.
        if (row->status != UpdateStatus::Inserted) {
            if (row->status == UpdateStatus::Unmodified) row->seq = m_nextSeq++;
            row->status = UpdateStatus::Deleted;
            row->deletedAt = at;
            m_deleted.push_back(std::move(row));
        }
    } else {
        m_readPtr = m_rows[at].get();
        try {
            writeUpdate(UpdateKind::Delete);
        } catch (...) {
            m_readPtr = nullptr;
            throw;
        }
        m_readPtr = nullptr;
        m_rows.erase(m_rows.begin() + at);
    }
    notify(DatasetEvent::RowRemoved, at);
    if (m_cur >= int(m_rows.size())) m_cur = int(m_rows.size()) - 1;
    m_bof = m_rows.empty();
    m_eof = m_rows.empty();
    notify(DatasetEvent::Scrolled, m_cur);
    if (AfterDelete) AfterDelete(*this);
    if (AfterScroll) AfterScroll(*this);
}

void Dataset::DisableControls() {
    ++m_disableCount;
}

void Dataset::EnableControls() {
    // Calls nest: only the one that brings the count to zero notifies, and a surplus call is
    // ignored.
    if (m_disableCount > 0 && --m_disableCount == 0) {
        notify(DatasetEvent::RowsReset);
        notify(DatasetEvent::Scrolled, m_cur);
    }
}

void Dataset::addObserver(DatasetObserver* o) {
    if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end())
        m_observers.push_back(o);
}

void Dataset::removeObserver(DatasetObserver* o) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), o), m_observers.end());
}

void Dataset::notify(DatasetEvent ev, int row, Field* f) {
    // Opened and Closed pass even while notifications are suspended, because observers must not
    // hold on to rows and fields that are gone. BeforePost passes so that pending text in the
    // controls is not lost.
    if (m_disableCount > 0 && ev != DatasetEvent::BeforePost && ev != DatasetEvent::Opened &&
        ev != DatasetEvent::Closed)
        return;
    auto observers = m_observers;  // an observer may detach itself
    for (auto* o : observers) {
        // An observer called earlier in this loop may have detached this one, whose pointer in the
        // copy may then be dangling.
        if (std::find(m_observers.begin(), m_observers.end(), o) == m_observers.end()) continue;
        if (ev == DatasetEvent::BeforePost) {
            o->datasetEvent(*this, ev, row, f);  // a control's refusal fails the post
            continue;
        }
        try {
            o->datasetEvent(*this, ev, row, f);
        } catch (...) {
            // The dataset has finished its change; an observer's failure must not undo half
            // of it, so it goes to the guard and the other observers still hear the news.
            if (observerErrorHandler())
                observerErrorHandler()(std::current_exception());
            else
                qWarning("korva: an observer of %s failed", qPrintable(Name));
        }
    }
}

// ---------------------------------------------------------------- MemTable

void MemTable::doOpen() {
    // No columns and no source rows: the designed fields stay unbound and the table starts empty
    // on each open.
    setResultColumns({});
}

void MemTable::writeUpdate(UpdateKind kind) {
    // Without a handler nothing is written and the change is accepted, so the rows live only in
    // memory.
    if (OnUpdateRecord) OnUpdateRecord(*this, kind);
}

// Reopening drops the rows and any cached changes, keeps the designed fields, and raises the usual
// close and open events. A closed table stays closed.
void MemTable::EmptyTable() {
    if (!Active()) return;
    Close();
    Open();
}

}  // namespace korva::db
