#pragma once
// One database under an alias ("Data_Base"): a libpq connection it owns or one it was handed
// (the host's), transactions, and statements with named or positional parameters.
#include "platform/db/Errors.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace korva::db {

class Dataset;

// A libpq result that frees itself.
struct ResultDeleter {
    void operator()(PGresult* r) const;
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A parameter value as it travels: null or text, with its declared type. Integral numbers are
// int8 (against a numeric column the server casts the parameter, so an index on the column
// stays usable; against bigint or integer it compares directly), other numbers numeric, dates
// timestamp; text and null values leave the type to the server, which infers it from the
// statement (text where it cannot). NaN, infinities and text holding NUL are refused: the
// server would store the first and libpq would cut the second short.
struct ParamValue {
    bool null = true;
    std::string text;
    unsigned type = 0;                                 // server type id, 0 = inferred
    static ParamValue fromVariant(const QVariant& v);  // empty text becomes null
};
inline constexpr unsigned kInt8Type = 20, kNumericType = 1700, kTimestampType = 1114,
                          kTextType = 25;

// One statement of a batch sent in a single round trip.
struct BatchItem {
    const std::string* sql = nullptr;  // with $n parameters; lives while the batch runs
    std::vector<ParamValue> params;
};

class Database {
  public:
    explicit Database(const QString& alias = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Registry of aliases, matched without case: the calling thread's own database of the alias
    // when it made one, else the first made (safe to call from any thread).
    static Database* find(const QString& alias);
    static Database& byAlias(const QString& alias);  // Error when unknown

    QString DatabaseName;  // the alias
    QString DriverName = QStringLiteral("ORACLE");
    QStringList Params;  // "NAME=VALUE" lines
    bool LoginPrompt = false;
    bool KeepConnection = true;
    // Runs once after this object opened a connection by itself.
    std::function<void(Database&)> AfterConnect;

    // Uses a connection owned by someone else; Close() detaches without closing it. Taking
    // another connection keeps the open datasets and their cached updates: the next apply
    // writes them on the new connection.
    void attach(PGconn* handle);
    // Connects again after the connection was lost (the same handle, libpq's reset), runs
    // the after-connect block of a connection of its own; datasets and caches stay.
    void Reconnect();
    // Opens a connection of its own from the libpq keywords in Params (host, port, dbname,
    // user, password...; "USER NAME", "PASSWORD", "SERVER NAME" are understood too).
    void Open();
    void Close();  // closes the datasets first
    bool Connected() const { return m_conn != nullptr; }
    PGconn* handle() const { return m_conn; }
    bool ownsHandle() const { return m_owns; }

    // How long a statement of the module's sessions waits for a row another session holds
    // (the server's lock_timeout, in ms), set on every session this object opens or is handed
    // unless the session has a timeout of its own. A statement that waits longer is refused
    // with "O registro está sendo alterado por outro usuário. Tente novamente!", never left
    // waiting without end on the window's thread. KORVA_LOCK_TIMEOUT_MS sets it at start;
    // 5000 by default; 0 leaves the sessions as they are.
    static int lockTimeoutMs();
    static void setLockTimeoutMs(int ms);

    // Datasets open on this database.
    void registerDataset(Dataset* ds);
    void unregisterDataset(Dataset* ds);
    void CloseDataSets();
    int DataSetCount() const { return int(m_datasets.size()); }

    // Transactions. Outside one every statement commits alone; inside one every round trip
    // runs under a savepoint of its own, so a refused statement leaves the earlier work
    // intact. The savepoint of a statement that went through is not released at once: the
    // next round trip sets its own above it, and they are released together (at COMMIT, at
    // a named savepoint, or every kStatementSavepoints levels), so a round trip carries one
    // savepoint and no release.
    //
    // BEGIN and the transaction id go with a transaction's first round trip (one that sends
    // nothing commits without one). When the connection dies during COMMIT, the server is
    // asked what became of it: committed, Commit returns and OnMessage says so; aborted,
    // ConnectionLost says nothing was written; not known, CommitUnknown says so, and the next
    // StartTransaction asks first, so nothing is written twice (AlreadyCommitted: it was).
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }
    // Savepoints inside the open transaction (helpers that run in a caller's transaction).
    void Savepoint(const std::string& name);
    void RollbackToSavepoint(const std::string& name);
    void ReleaseSavepoint(const std::string& name);
    // A save that joined the open transaction: the dataset's applied cache becomes its stored
    // values when that transaction commits, and stays pending when it is rolled back or lost.
    void CommitUpdatesOnCommit(Dataset* ds);
    // Tells the user what the engine settled by itself (a commit whose reply was lost).
    std::function<void(const QString&)> OnMessage;

    // When a text is prepared on the server and kept: from its second run on this connection
    // (in the same round trip as that run, so the server parses it once), from its first, or
    // never, for a statement whose best plan depends on its values (the server then plans it
    // for the values of each run).
    enum class Keep { FromSecondRun, FromFirstRun, Never };
    // Runs a statement with $n parameters, kept prepared as `keep` says. Throws ServerError /
    // ConnectionLost.
    Result exec(const std::string& sql, const std::vector<ParamValue>& params = {},
                Keep keep = Keep::FromSecondRun);
    // Runs the statements in one round trip (libpq's pipeline), each prepared once, under
    // one savepoint (or a transaction of its own outside one). `check` sees every result in
    // order and may throw to refuse. On a server error, a refusal or a lost connection the
    // batch is undone whole; a server error is raised with its message alone and `describe(i)`
    // of the statement that failed in front of its technical text.
    void execBatch(const std::vector<BatchItem>& items, const std::function<QString(int)>& describe,
                   const std::function<void(int, PGresult*)>& check);
    // Runs statements that read rows in one round trip (libpq's pipeline), each prepared once,
    // and returns their results in order. In a transaction they run under one statement
    // savepoint; outside one they need none. The first server error is raised, with
    // `describe(i)` of the statement in front of its technical text.
    std::vector<Result> readBatch(const std::vector<BatchItem>& items,
                                  const std::function<QString(int)>& describe = {});
    // Runs plain SQL text (several statements allowed, no parameters, no savepoint of its
    // own; the statement savepoints held below it are released first, in the same round trip).
    void execDirect(const std::string& sql);
    // Checks the connection is usable; ConnectionLost when it is not.
    void checkConnection() const;
    int statementCount() const { return m_statements; }  // statements sent (for benchmarks)
    int preparedCount() const { return int(m_prepared.size()); }
    // Statement savepoints held open inside the transaction (for tests).
    int statementSavepoints() const { return m_stmtLevels; }
    static constexpr int kStatementSavepoints = 32;
    static constexpr int kMaxPrepared = 400;

  private:
    void applyLockTimeout();
    void dropConnection();
    void resolveLostCommit(const std::string& xid);
    void settlePendingCaches(bool committed, bool keepApplied = false);
    QString txidStatus(const std::string& xid);
    std::string prepareFor(const std::string& sql, std::vector<ParamValue>& params);
    Result runOne(const std::string& sql, const std::vector<ParamValue>& params, Keep keep);
    [[noreturn]] void raise(PGresult* r, const QString& context = {});
    const std::string& preparedName(const std::string& sql, const std::vector<unsigned>& types);
    Result runTyped(const std::string& sql, const std::vector<ParamValue>& params,
                    const std::vector<unsigned>& types, Keep keep);
    // The prepared statement of a text, or null; with `want`, a name for it is made (and the
    // caller prepares it) when the text was run before or `always`.
    struct Prepared {
        std::string name;
        unsigned long long lastUse = 0;
    };
    static std::string preparedKey(const std::string& sql, const std::vector<unsigned>& types);
    Prepared* findPrepared(const std::string& key);
    const std::string* newPrepared(const std::string& key);
    void forgetPrepared(const std::string& key);
    bool runBefore(const std::string& key);
    // The statement savepoints of the open transaction.
    std::string releaseStatementSavepoints();  // "RELEASE SAVEPOINT …" or empty; forgets them
    std::string newestStatementSavepoint() const;
    void dropStatementSavepoints();
    void dropPreparedOnBorrowedSession();

    std::thread::id m_thread = std::this_thread::get_id();  // the thread that made it
    PGconn* m_conn = nullptr;
    bool m_owns = false;
    bool m_inTransaction = false;
    std::vector<Dataset*> m_datasets;
    std::vector<Dataset*> m_commitPending;       // caches that become stored on commit
    std::map<std::string, Prepared> m_prepared;  // by text and parameter types
    std::map<std::string, int> m_runs;           // texts run once, not prepared yet
    std::vector<std::string> m_deallocate;       // evicted, to drop outside a transaction
    unsigned long long m_useSerial = 0;
    int m_statements = 0;
    int m_preparedSerial = 0;
    std::string m_preparedTag;   // names this instance's statements apart on a shared session
    int m_stmtLevels = 0;        // statement savepoints open, the newest on top
    int m_stmtSerial = 0;        // serial of the newest
    bool m_stmtClean = false;    // the newest was rolled back to: nothing stands above it
    std::string m_xid;           // transaction id of the open transaction
    std::string m_uncertainXid;  // a transaction whose COMMIT reply was lost, outcome unknown
};

// Rewrites ":name" (or :"Quoted Name") parameters to "$n" (same name, same number), skipping
// string literals ('…', E'…', $$…$$), quoted identifiers, comments, "::" casts and ":="
// assignments. Returns the names in order.
std::string bindNamedParams(const QString& sql, QStringList* names);

}  // namespace korva::db
