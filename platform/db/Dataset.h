#pragma once
// The dataset: typed fields over rows, states, navigation, bookmarks, events and the cache
// of updates. Query (rows from the server) and MemTable (rows made in code) derive from it.
//
// Values are kept in the server's text form (numeric "1234.50", timestamp "2026-12-15 10:00:00",
// date "2026-12-15", boolean "t"/"f"); rows read from the server stay in the libpq result until
// they are changed, so opening a large result copies nothing.
#include "platform/db/Errors.h"
#include "platform/db/Event.h"
#include "platform/db/TextoTraduzivel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_result;

namespace korva::db {

class Dataset;
class Database;

enum class FieldType {
    Unknown,
    Integer,
    Numeric,
    Float,
    Text,
    Date,
    DateTime,
    Time,
    Boolean,
    Blob
};
enum class FieldKind { Data, Calculated };
enum class DatasetState { Inactive, Browse, Edit, Insert, CalcFields };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class UpdateKind { Modify, Insert, Delete };

// A stored value seen in place: null or a view of its server text.
struct CellView {
    bool null = true;
    std::string_view text;
};

// One stored value: null or its server text.
struct Cell {
    bool null = true;
    std::string text;
    bool operator==(const Cell& o) const { return null == o.null && (null || text == o.text); }
};

// The text of a stored value as a string.
inline QString fromView(std::string_view v) {
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// Characters (code points) of a UTF-8 text, as the server counts a varchar's length.
qsizetype utf8Length(std::string_view text);
// The refusal of a text longer than its column, naming the field.
QString textTooLongMessage(const QString& field, qsizetype maxLength, qsizetype length);

inline bool isNumericType(FieldType t) {
    return t == FieldType::Integer || t == FieldType::Numeric || t == FieldType::Float;
}

class Field {
  public:
    Field(Dataset* owner, QString name, FieldType type, FieldKind kind);

    const QString& FieldName() const { return m_name; }
    FieldType DataType() const { return m_type; }
    FieldKind Kind() const { return m_kind; }
    Dataset* DataSet() const { return m_owner; }
    int Index() const { return m_index; }

    // Reading the current row (or the row being calculated/drawn).
    bool IsNull() const;
    QString AsString() const;  // numbers with the decimal comma, dates dd/mm/yyyy
    double AsFloat() const;    // 0 when null
    qint64 AsInteger() const;  // 0 when null; rounds a numeric value
    bool AsBoolean() const;
    QDateTime AsDateTime() const;  // invalid when null; the local time, at its offset
    QDate AsDate() const;          // invalid when null; no zone lookup
    QVariant Value() const;     // null QVariant or typed value (qint64, double, QString, QDateTime,
                                // bool, QByteArray)
    QVariant OldValue() const;  // the stored value before the cached change
    QVariant NewValue() const { return Value(); }
    // Exact server text of the value ("1234.50"), empty when null.
    QString AsServerText() const;
    CellView view() const;
    bool readsResult(int& row, int& column) const;
    // A cell of a server result and whether it is null, asked of the result itself.
    static CellView resultCell(const pg_result* result, int row, int column);
    static bool resultNull(const pg_result* result, int row, int column);
    // The text shown by controls and grids: DisplayFormat applied, OnGetText consulted.
    QString DisplayText() const;
    // The text an editor starts from (no thousands separators).
    QString EditText() const;

    // Writing (dataset must be in edit or insert state, or calculating for calculated fields).
    void SetAsString(const QString& text);  // parses by type (decimal comma, dd/mm/yyyy)
    void SetAsFloat(double v);
    void SetAsInteger(qint64 v);
    void SetAsBoolean(bool v);
    void SetAsDateTime(const QDateTime& v);
    void SetValue(const QVariant& v);  // null QVariant clears
    void Clear();
    // Sets the value from editor text: OnSetText when bound, else SetAsString.
    void SetText(const QString& text);

    // The result column's name exactly as the server returned it ("nome" for a field read
    // as NOME): the name to quote when the field goes back into SQL text. Empty for
    // calculated fields and rows made in code.
    QString Origin;

    // Design properties the windows read and set.
    QString DisplayLabel;
    QString DisplayFormat;  // float mask or date format ("dd/mm/yyyy")
    QString EditFormat;
    bool Visible = true;
    bool ReadOnly = false;
    bool Required = false;
    int DisplayWidth = 0;
    int Size = 0;
    // The column's range, from the result: digits in all and after the point of a numeric
    // column (0 = unconstrained), bytes of an integer column (2, 4 or 8).
    int Precision = 0;
    int Scale = 0;
    int IntegerBytes = 8;
    // The declared length in characters of a varchar or char column, from the result (0 =
    // unconstrained). A longer text is refused when the row is posted, naming the field.
    int MaxLength = 0;
    Qt::Alignment Alignment = Qt::AlignLeft;
    int Tag = 0;

    // Events.
    std::function<void(Field&)> OnChange;    // after the value changed
    std::function<void(Field&)> OnValidate;  // before the new value is kept; throw to refuse
    std::function<QString(const Field&, bool displayText)> OnGetText;
    std::function<void(Field&, const QString&)> OnSetText;

  private:
    friend class Dataset;
    CellView keptView() const;
    void setCell(Cell c);
    Dataset* m_owner;
    QString m_name;
    FieldType m_type;
    FieldKind m_kind;
    int m_index = -1;
};

// Notifications for data sources, grids and controls.
enum class DatasetEvent {
    Opened,  // fields and rows are new: rebuild everything
    Closed,
    RowsReset,     // rows changed wholesale (refresh, cancel of updates, sort)
    RowInserted,   // a row appeared at `row`
    RowRemoved,    // the row at `row` went away
    RowChanged,    // the values of `row` changed
    FieldChanged,  // `field` of the current row changed while editing
    Scrolled,      // the current row moved to `row`
    StateChanged,  // Edit/Insert/Browse…
    BeforePost,    // controls write their pending text into their fields
    Destroyed,     // the dataset is going away: drop every pointer to it and its fields
};

// Receives the exceptions that observers (data sources, controls, grid models) let through
// while the dataset notified them; the user interface installs its guard here. Without one
// they are logged. Observers of BeforePost are not caught: their refusal fails the post.
using ObserverErrorHandler = std::function<void(std::exception_ptr)>;
void setObserverErrorHandler(ObserverErrorHandler handler);

// A refused change of SQL text, refresh or reordering of a dataset holding cached changes.
class PendingChanges : public Error {
  public:
    using Error::Error;
};
inline constexpr TextoTraduzivel kMsgDadosAlterados{
    "Dataset", QT_TRANSLATE_NOOP("Dataset", "Dados alterados. Deseja gravar o registro?")};

class DatasetObserver {
  public:
    virtual ~DatasetObserver() = default;
    virtual void datasetEvent(Dataset& ds, DatasetEvent ev, int row, Field* field) = 0;
};

using Bookmark = std::uint64_t;  // 0 = none

enum LocateOption { loCaseInsensitive = 1, loPartialKey = 2 };

class Dataset {
  public:
    Dataset();
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    QString Name;  // component name ("MainTable")

    // Lifecycle.
    void Open();
    void Close();
    bool Active() const { return m_state != DatasetState::Inactive; }
    void SetActive(bool on) { on ? Open() : Close(); }
    DatasetState State() const { return m_state; }
    // Closes and reopens, keeping the current position by bookmark where the row remains.
    void Refresh();

    // Fields. Fields added before Open are the designed fields: Open binds them by name
    // (a missing column is an error) and adds no others. Without designed fields every
    // column becomes a field.
    Field& AddField(const QString& name, FieldType type, FieldKind kind = FieldKind::Data);
    void ClearFields();
    int FieldCount() const { return int(m_fields.size()); }
    Field& Fields(int i) const { return *m_fields.at(i); }
    Field* FindField(const QString& name) const;
    Field& FieldByName(const QString& name) const;  // Error "Field 'X' not found" when absent
    QVariant FieldValues(const QString& name) const { return FieldByName(name).Value(); }

    // Navigation over the visible rows (deleted rows of the cache are hidden).
    int RecordCount() const { return int(m_rows.size()); }
    int RecNo() const { return m_cur + 1; }  // 1-based, 0 when empty
    void SetRecNo(int recNo);
    bool IsEmpty() const { return m_rows.empty(); }
    bool Bof() const { return m_bof; }
    bool Eof() const { return m_eof; }
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    Bookmark GetBookmark() const;
    bool BookmarkValid(Bookmark b) const;
    void GotoBookmark(Bookmark b);
    bool Locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool Locate(const QString& fieldName, const QVariant& value, int options = 0) {
        return Locate(fieldName, QVariantList{value}, options);
    }

    // Editing.
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const { return m_modified; }
    bool CanModify() const { return !ReadOnly; }
    bool ReadOnly = false;

    // Cached updates.
    bool CachedUpdates = false;
    bool UpdatesPending() const;
    UpdateStatus RowUpdateStatus() const;  // of the current row
    // Writes the cached changes in cache order through WriteUpdate; on failure the cache
    // stays pending as it was, so a retry writes everything again.
    void ApplyUpdates();
    void CommitUpdates();  // the applied changes become the stored values
    // The same inside a transaction that is not yet committed, remembering how to take it
    // back: UndoCommitUpdates makes the changes pending again (the transaction was rolled
    // back, what was typed is kept), ForgetCommitUndo drops the memory (it committed).
    void CommitUpdatesKeepingUndo();
    void UndoCommitUpdates();
    void ForgetCommitUndo();
    // What the applies of a transaction wrote, kept while its commit's outcome is not known.
    // ConfirmAppliedUpdates: the commit went through, so what was written becomes the stored
    // values; a row changed again since keeps those changes pending, on top of what the server
    // now holds. ForgetAppliedUpdates: a new transaction starts, or the commit was undone.
    void ConfirmAppliedUpdates();
    void ForgetAppliedUpdates() { m_applied.clear(); }
    void CancelUpdates();  // old values back, inserted rows dropped, deleted rows revived
    void RevertRecord();   // CancelUpdates for the current row only
    // Throws PendingChanges naming `what` while cached changes wait to be applied.
    void checkNoPendingUpdates(const QString& what) const;
    // Replaces the stored values of the current row (fields by name, absent ones kept) and
    // marks it clean, without writing anything. For refreshing a row from the server.
    void ReplaceRowValues(const std::vector<std::pair<QString, Cell>>& values);

    // Suspend notifications to controls; EnableControls sends one RowsReset.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // Reading any visible row without moving: for grids and models. Returns the cell of
    // field `fieldIndex` of row `row` (calculated fields computed on demand).
    CellView cellAt(int row, int fieldIndex) const;
    // Runs `fn` with the fields reading row `row` (current row untouched, no events).
    void withRow(int row, const std::function<void()>& fn) const;
    int CurrentRow() const { return m_cur; }

    void addObserver(DatasetObserver* o);
    void removeObserver(DatasetObserver* o);

    // Events: ordered lists of handlers, each added and removed by its owner
    // (MainTable->AfterScroll.add(this, ...)).
    using Handler = Event<Dataset&>;
    Handler BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Handler BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    Handler BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Handler BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    Handler OnNewRecord, OnCalcFields;
    // Called for each cached change by ApplyUpdates when no update object handles it.
    std::function<void(Dataset&, UpdateKind)> OnUpdateRecord;

    // For fields and subclasses.
    void notify(DatasetEvent ev, int row = -1, Field* f = nullptr);
    CellView currentCell(int fieldIndex) const;
    QVariant oldValue(int fieldIndex) const;
    CellView oldCell(int fieldIndex) const;  // stored value of the row read (null when new)
    void setCurrentCell(Field& f, Cell c);
    bool isReadingRow() const { return m_readPtr != nullptr; }

  protected:
    // A subclass loads rows on open: it sets the column layout (name and type per result
    // column) and the source of stored values.
    struct Column {
        QString name;
        FieldType type;
        QString origin;  // as the server returned it
        int precision = 0, scale = 0, integerBytes = 8;
        int maxLength = 0;  // varchar(n) / char(n): n; 0 unbounded
    };
    virtual void doOpen() = 0;  // calls setResultColumns and setSourceRows
    virtual void doClose() {}
    // Writes one cached change (current row is the changed one, values readable through
    // the fields, old values through OldValue). Default: OnUpdateRecord or an error.
    virtual void writeUpdate(UpdateKind kind);
    // The stored text of source row r, column c (null when isNull).
    virtual const char* sourceValue(int r, int c, int* len, bool* isNull) const = 0;
    // Whether an apply must remember what it wrote (it runs inside a transaction whose commit
    // may be lost).
    virtual bool keepsAppliedUpdates() const { return false; }
    void setResultColumns(const std::vector<Column>& columns);
    void setSourceRows(int count);
    // Lets fields read stored rows straight from the server's result (null when closed).
    void setPgSource(const pg_result* result) { m_pgSource = result; }
    void checkActive() const;
    void checkBrowse(const char* op) const;
    // Writes every cached change; the default runs writeUpdate for each in cache order. A
    // subclass may send them together; `changes` lists the rows in cache order, each readable
    // while it is made current by readRow.
    virtual void writeUpdates(const std::vector<UpdateKind>& kinds);
    void readRow(int change);  // makes change `change` of the running apply the row read
    // Takes the values a write returned (RETURNING) into the row of change `change`.
    void setAppliedValues(int change, const std::vector<std::pair<int, Cell>>& values);
    // "FIELD=value" of the row's key, for messages: the fields named (as stored; a new row's
    // as typed), joined by ", "; with none, or none the dataset has, the first field.
    QString rowKeyText(int change, const QStringList& keyFields = {}) const;

  private:
    struct Row {
        int src = -1;                             // row of the source result, -1 for rows made here
        std::unique_ptr<std::vector<Cell>> cur;   // current values when changed
        std::unique_ptr<std::vector<Cell>> base;  // stored values when not the source's
        std::unique_ptr<std::vector<Cell>> calc;  // calculated values, filled on demand
        UpdateStatus status = UpdateStatus::Unmodified;
        Bookmark id = 0;
        std::uint64_t seq = 0;  // order of the first cached change
        int deletedAt = -1;     // position a deleted row had (to revive it there)
    };
    // Rows of an open are made in one block the dataset keeps (m_rowBlocks); a row made later
    // is allocated alone. The pointer frees only what it allocated alone.
    struct RowRelease {
        bool alone = true;
        void operator()(Row* r) const {
            if (alone) delete r;
        }
    };
    using RowPtr = std::unique_ptr<Row, RowRelease>;
    static RowPtr newRow() { return RowPtr(new Row, RowRelease{true}); }

    CellView storedCell(const Row& row, int fieldIndex) const;
    CellView rowCell(const Row& row, int fieldIndex) const;
    CellView editCellOr(const Row* row, int fieldIndex) const;
    void ensureCalc(const Row& row) const;
    std::vector<Cell> rowValues(const Row& row) const;
    void setCurrent(int row, bool events);
    void doScrollEvents(int newRow);
    void endEdit();
    void markChanged(Row& row, UpdateStatus st);
    void checkRequired();
    void checkTextLengths();
    int rowIndexOf(Bookmark b) const;
    void clearRows();

    std::vector<std::unique_ptr<Field>> m_fields;
    bool m_designedFields = false;
    std::vector<int> m_fieldToColumn;  // result column per field, -1 for calculated ones
    int m_columnCount = 0;
    std::vector<RowPtr> m_rows;
    std::vector<RowPtr> m_deleted;  // deleted rows waiting in the cache
    // What CommitUpdatesKeepingUndo changed, in order: per row its earlier stored values,
    // status and cache order; and the deleted rows it dropped from the cache.
    struct CommitUndo {
        Bookmark id;
        std::unique_ptr<std::vector<Cell>> base;
        UpdateStatus status;
        std::uint64_t seq;
        bool hadValues;  // the row had changed values, now its stored ones
    };
    std::vector<CommitUndo> m_commitUndo;
    struct Applied {
        Bookmark id;
        UpdateStatus status;
        std::shared_ptr<const std::vector<Cell>> values;  // as written; none for a delete
    };
    std::vector<Applied> m_applied;
    std::vector<RowPtr> m_commitUndoDeleted;
    std::vector<std::unique_ptr<Row[]>> m_rowBlocks;  // the blocks the rows of opens live in
    // The server result the source rows are read from, when the source is one.
    const pg_result* m_pgSource = nullptr;
    DatasetState m_state = DatasetState::Inactive;
    int m_cur = -1;
    bool m_bof = true, m_eof = true;
    bool m_modified = false;
    std::vector<Cell> m_edit;  // edit buffer of the current row
    bool m_insertAtEnd = false;
    Bookmark m_nextId = 1;
    std::uint64_t m_nextSeq = 1;
    int m_disableCount = 0;
    mutable const Row* m_readPtr = nullptr;  // row read by fields during withRow/apply
    std::vector<Row*> m_applying;            // the cached changes of the running apply
    mutable bool m_calculating = false;
    std::vector<DatasetObserver*> m_observers;
    friend class Field;
};

// Rows made in code: define fields, then Open (or CreateDataSet).
class MemTable : public Dataset {
  public:
    void CreateDataSet() { Open(); }
    void EmptyTable();

  protected:
    void doOpen() override;
    const char* sourceValue(int, int, int*, bool* isNull) const override {
        *isNull = true;
        return nullptr;
    }
    void writeUpdate(UpdateKind kind) override;
};

// The common read, in the caller: a stored row as the server sent it (unchanged, not in
// edit, not being applied) is read from the server's result in place.
inline bool Field::readsResult(int& row, int& column) const {
    const Dataset& d = *m_owner;
    if (m_kind != FieldKind::Data || d.m_readPtr || !d.m_pgSource || !d.m_edit.empty())
        return false;
    const size_t cur = size_t(d.m_cur), index = size_t(m_index);
    if (cur >= d.m_rows.size() || index >= d.m_fieldToColumn.size()) return false;
    const Dataset::Row& r = *d.m_rows[cur];
    if (r.cur || r.base || r.src < 0) return false;
    row = r.src;
    column = d.m_fieldToColumn[index];
    return column >= 0;
}

inline CellView Field::view() const {
    int row, column;
    if (readsResult(row, column)) return resultCell(m_owner->m_pgSource, row, column);
    return keptView();
}

inline bool Field::IsNull() const {
    int row, column;
    if (readsResult(row, column)) return resultNull(m_owner->m_pgSource, row, column);
    return keptView().null;
}

}  // namespace korva::db
