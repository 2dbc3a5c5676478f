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

// A parameter value as it travels: null or text. Numbers and dates set as such are declared
// numeric and timestamp, as the original engine typed its parameters; text and null values
// leave the type to the server, which infers it from the statement (text where it cannot).
struct ParamValue {
    bool null = true;
    std::string text;
    unsigned type = 0;                                 // server type id, 0 = inferred
    static ParamValue fromVariant(const QVariant& v);  // empty text becomes null
};
inline constexpr unsigned kNumericType = 1700, kTimestampType = 1114, kTextType = 25;

class Database {
  public:
    explicit Database(const QString& alias = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Registry of aliases, matched without case.
    static Database* find(const QString& alias);
    static Database& byAlias(const QString& alias);  // Error when unknown

    QString DatabaseName;  // the alias
    QString DriverName = QStringLiteral("ORACLE");
    QStringList Params;  // "NAME=VALUE" lines
    bool LoginPrompt = false;
    bool KeepConnection = true;
    // Runs once after this object opened a connection by itself.
    std::function<void(Database&)> AfterConnect;

    // Uses a connection owned by someone else; Close() detaches without closing it.
    void attach(PGconn* handle);
    // Opens a connection of its own from the libpq keywords in Params (host, port, dbname,
    // user, password...; "USER NAME", "PASSWORD", "SERVER NAME" are understood too).
    void Open();
    void Close();  // closes the datasets first
    bool Connected() const { return m_conn != nullptr; }
    PGconn* handle() const { return m_conn; }
    bool ownsHandle() const { return m_owns; }

    // Datasets open on this database.
    void registerDataset(Dataset* ds);
    void unregisterDataset(Dataset* ds);
    void CloseDataSets();
    int DataSetCount() const { return int(m_datasets.size()); }

    // Transactions. Outside one every statement commits alone; inside one every statement
    // runs under a savepoint, so a refused statement leaves the earlier work intact.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    // Runs a statement with $n parameters. `prepare` keeps a prepared statement for the
    // text (for statements run many times). Throws ServerError / ConnectionLost.
    Result exec(const std::string& sql, const std::vector<ParamValue>& params = {},
                bool prepare = false);
    // Runs plain SQL text (several statements allowed, no parameters, no savepoint).
    void execDirect(const std::string& sql);
    // Checks the connection is usable; ConnectionLost when it is not.
    void checkConnection() const;
    int statementCount() const { return m_statements; }  // statements sent (for benchmarks)

  private:
    Result runOne(const std::string& sql, const std::vector<ParamValue>& params, bool prepare);
    [[noreturn]] void raise(PGresult* r, const QString& context = {});
    const std::string& preparedName(const std::string& sql, const std::vector<unsigned>& types);
    Result runTyped(const std::string& sql, const std::vector<ParamValue>& params,
                    const std::vector<unsigned>& types, bool prepare);

    PGconn* m_conn = nullptr;
    bool m_owns = false;
    bool m_inTransaction = false;
    std::vector<Dataset*> m_datasets;
    std::map<std::string, std::string> m_prepared;
    int m_statements = 0;
};

// Rewrites ":name" (or :"Quoted Name") parameters to "$n" (same name, same number), skipping string literals,
// quoted identifiers, comments, "::" casts and ":=" assignments. Returns the names in order.
std::string bindNamedParams(const QString& sql, QStringList* names);

}  // namespace korva::db
