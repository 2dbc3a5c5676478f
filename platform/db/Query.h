#pragma once
// A query on a named database: SQL text as lines, :name parameters, rows read in full on
// Open, and cached changes written by an UpdateSQL object.
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"

namespace korva::db {

class Param {
  public:
    explicit Param(QString name) : m_name(std::move(name)) {}
    const QString& Name() const { return m_name; }
    bool IsNull() const {
        return m_value.isNull() ||
               (m_value.typeId() == QMetaType::QString && m_value.toString().isEmpty());
    }
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& v) { m_value = v; }
    void SetAsString(const QString& v) { m_value = v; }
    void SetAsFloat(double v) { m_value = v; }
    void SetAsInteger(qint64 v) { m_value = v; }
    void SetAsDateTime(const QDateTime& v) { m_value = v; }
    void SetAsDate(const QDate& v) { m_value = v; }
    void Clear() { m_value = QVariant(); }
    QString AsString() const { return m_value.toString(); }
    double AsFloat() const { return m_value.toDouble(); }
    qint64 AsInteger() const { return m_value.toLongLong(); }
    QDateTime AsDateTime() const { return m_value.toDateTime(); }

  private:
    QString m_name;
    QVariant m_value;
};

class Params {
  public:
    int Count() const { return int(m_items.size()); }
    Param& Items(int i) { return *m_items.at(i); }
    Param* FindParam(const QString& name) const;
    Param& ParamByName(const QString& name) const;  // Error when absent
    void rebuild(const QStringList& names);         // keeps values by name
    QStringList names() const;

  private:
    std::vector<std::unique_ptr<Param>> m_items;
};

class Query;

// The row version a cached modify or delete compares. The query reads it beside the key
// (RowVersionColumn), the modify and delete carry it in their WHERE (RowVersionCondition), and
// the insert and modify return the new one (RowVersionReturning), so the next save of the same
// row compares what this one wrote. The version is the row's xmin: any write of the row by
// anyone moves it.
inline const QString kRowVersionField = QStringLiteral("VERSAO_REGISTRO");
// "CAST(CAST(a.xmin AS text) AS bigint) AS versao_registro" for the table under `alias`.
QString RowVersionColumn(const QString& alias = {});
// "CAST(CAST(a.xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO".
QString RowVersionCondition(const QString& alias = {});
// "RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro".
QString RowVersionReturning();

// The insert, modify and delete statements of a cached-update query. Parameters are the
// field names (current values) and OLD_ + field name (stored values).
//
// Every modify and delete compares the row version by default: its statement must carry
// :OLD_ + VersionField, the insert and modify must return the new version, and a statement set
// that does not is refused before anything is sent. Zero rows touched is a refusal (StaleRow)
// with StaleMessage; the apply is undone whole and the rows keep what the user typed. A set of
// statements that must not compare (rows held only in memory, statements that write nothing
// the window read) turns CompareRowVersion off where it is made, saying why.
class UpdateSQL {
  public:
    QString Name;
    QStringList InsertSQL, ModifySQL, DeleteSQL;
    bool CompareRowVersion = true;
    QString VersionField = kRowVersionField;
    QStringList& SQL(UpdateKind k) {
        return k == UpdateKind::Insert   ? InsertSQL
               : k == UpdateKind::Delete ? DeleteSQL
                                         : ModifySQL;
    }
    // The text of the refusal when a modify or delete touches no row (someone else changed
    // or deleted it); "%1" takes the row's key. Empty: the engine's own text.
    QString StaleMessage;
    // The field whose value stands for "%1" (the row as the user knows it); empty: the first
    // field, as "FIELD=value".
    QString StaleKeyField;
    // Runs the statement for `kind` with the current row of `ds` on `db`. A modify or delete
    // that touches no row is refused (StaleRow).
    void Apply(Dataset& ds, Database& db, UpdateKind kind);
    // The statement for `kind` with the values of the current row of `ds`; its text lives as
    // long as this object keeps the same SQL.
    BatchItem statement(Dataset& ds, UpdateKind kind);
    // The field names of the parameters of the statement for `kind`, in order, as the last
    // statement() for it bound them.
    const QStringList& ParameterNames(UpdateKind kind) const { return m_cache[int(kind)].names; }
    // Refuses a result of a modify or delete that touched no row; `key` names the row.
    void checkAffected(UpdateKind kind, PGresult* result, const QString& key) const;
    // The fields the statement of `kind` finds its row by: those it compares as OLD_ + name,
    // the row version left out, in the order they first appear. Empty for an insert.
    QStringList KeyFields(UpdateKind kind) const;

  private:
    struct Prepared {
        QString text;
        std::string sql;
        QStringList names;
        const Dataset* checkedFor = nullptr;  // the dataset the version rule was checked on
    };
    void checkVersioned(const Dataset& ds, UpdateKind kind, Prepared& p) const;
    Prepared m_cache[3];
};

class Query : public Dataset {
  public:
    Query();
    explicit Query(const QString& databaseName);
    ~Query() override;

    QString DatabaseName = QStringLiteral("Data_Base");
    Database* database() const;  // resolved by alias (or the one set directly)
    void setDatabase(Database* db) { m_db = db; }

    // SQL text. Setting it closes the query and rebuilds the parameters (values kept by name).
    QStringList SQL() const { return m_sql; }
    void SetSQL(const QStringList& lines);
    void SetSQL(const QString& text) { SetSQL(text.split(u'\n')); }
    void AddSQL(const QString& line);
    void ClearSQL() { SetSQL(QStringList{}); }
    QString Text() const { return m_sql.join(u'\n'); }

    Params& GetParams() { return m_params; }
    Param& ParamByName(const QString& name) { return m_params.ParamByName(name); }
    int ParamCount() const { return m_params.Count(); }

    UpdateSQL* UpdateObject = nullptr;
    bool UniDirectional = false;

    // Rows read a page at a time, for lists longer than anyone reads at once. Open runs the
    // key statement that `keys` makes of the text, for the key of every row in order (so the
    // record count, navigation and every walk over the rows stay whole), and the page statement
    // that `page` makes of it for the rows of the first page; any other row is read with its
    // page the first time one of its values is read; a walk over the rows, reading each page
    // after the one before, reads twice the pages at each statement (up to 64), so it takes a
    // few statements, not one a page. Both statements take the query's
    // parameters as they stood at Open; the page statement also takes `pageParam`, the keys of
    // the page as an array. A page of up to `keptKeys` keys runs the statement `page` makes,
    // kept prepared as any text run again (its plan, made once, fits a few keys); a page of more
    // keys runs the statement `bigPage` makes (`page` when it is not set), planned for its keys
    // at each read (never kept: a plan for a thousand keys is wrong for thirty thousand). A page's
    // rows take their places by key, whatever order the page returns them in; a key whose row the
    // page no longer returns (deleted since) reads null in every field but the key. Without `keys`
    // and `page`, or when `keys` gives no text, the result is read in full as always.
    struct Paging {
        QString keyField;
        QString pageParam;
        int firstPage = 100;  // rows of the first page: the screenful the list shows at once
        int pageSize = 1000;  // rows of each later page
        int keptKeys = 500;
        std::function<QString(const QString&text)> keys, page, bigPage;
    };
    Paging Pages;
    bool paged() const { return m_paged; }  // the open rows are read a page at a time
    int pagesRead() const;                  // pages read since Open (for tests)

    // Runs a statement that returns no rows; RowsAffected tells how many it touched.
    void ExecSQL();
    int RowsAffected() const { return m_rowsAffected; }
    void Prepare() {}
    void UnPrepare() {}

    // Opens the queries (closed ones; all on one database) with their statements sent in one
    // round trip. Each then opens as Open() would, events included; a query whose statement or
    // parameters changed in its BeforeOpen runs its own statement again. A failure of any
    // statement leaves every one of them closed and is raised.
    static void OpenTogether(const std::vector<Query*>& queries);

  protected:
    void doOpen() override;
    void doClose() override;
    void writeUpdate(UpdateKind kind) override;
    // With an update object, every cached change goes to the server in one round trip.
    void writeUpdates(const std::vector<UpdateKind>& kinds) override;
    const char* sourceValue(int r, int c, int* len, bool* isNull) const override;
    bool keepsAppliedUpdates() const override;

  private:
    std::vector<ParamValue> paramValues(const QStringList& names) const;
    std::vector<Column> columnsOf(const PGresult* r) const;
    bool openPaged(Database* db);
    int pageOf(int row) const;
    void readPage(int page) const;
    QStringList m_sql;
    Params m_params;
    std::string m_bound;  // SQL with $n, built lazily
    QStringList m_boundNames;
    bool m_boundValid = false;
    Database* m_db = nullptr;
    Database* m_openOn = nullptr;
    Result m_result;
    // The reply OpenTogether fetched, with the statement and values it was for.
    Result m_fetched;
    std::string m_fetchedSql;
    std::vector<ParamValue> m_fetchedParams;
    int m_rowsAffected = 0;
    // Paged reading: the keys of every row, the page statements with their values (the page's
    // keys at keysAt), each page's result once read, and each row's place in it.
    struct PageStatement {
        std::string sql;
        mutable std::vector<ParamValue> values;
        int keysAt = -1;
    };
    PageStatement pageStatement(const QString& text) const;
    bool m_paged = false;
    Result m_keys;
    PageStatement m_page, m_bigPage;
    int m_keptKeys = 0;
    mutable int m_keyColumn = -1;
    mutable std::vector<std::shared_ptr<PGresult>> m_pages;  // pages read together share one
    mutable int m_lastSpan = 1;
    int m_firstPage = 1, m_pageSize = 1;  // the page sizes of the opening
    static constexpr int kMaxPagesRead = 64;
    mutable std::vector<int> m_rowInPage;
};

}  // namespace korva::db
