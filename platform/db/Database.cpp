#include "platform/db/Database.h"

#include "platform/db/Dataset.h"
#include "platform/db/ReadAhead.h"
#include "platform/db/Format.h"
#include "platform/db/SqlText.h"
#include "platform/db/TextoTraduzivel.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <time.h>
#include <utility>

namespace korva::db {

void ResultDeleter::operator()(PGresult* r) const {
    PQclear(r);
}

namespace {

// The databases of the process by alias. Sessions on threads of their own (each thread its own
// Database and connection) register and look up at once, so the list is guarded.
struct RegistroBancos {
    std::mutex lock;
    std::vector<Database*> dbs;
};

RegistroBancos& registry() {
    static RegistroBancos r;
    return r;
}

bool identChar(QChar c) {
    return sqlNameChar(c);
}

// ---------------------------------------------------------------- reads sent ahead

struct Waiting {
    std::string sql;
    std::vector<ParamValue> params;
    Result result;
};

std::mutex g_waitingLock;
std::map<const Database*, std::vector<Waiting>> g_waiting;
int g_waitingCount = 0;  // under the lock; read without it only to skip the lookup
// Reads to send with the COMMIT of the open transaction, by database (under the lock).
std::map<const Database*, std::vector<Waiting>> g_withCommit;

std::vector<Waiting> takeWithCommit(const Database* db) {
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto it = g_withCommit.find(db);
    if (it == g_withCommit.end()) return {};
    std::vector<Waiting> v = std::move(it->second);
    g_withCommit.erase(it);
    return v;
}

void keepWaiting(const Database* db, std::vector<Waiting>&& lidos) {
    if (lidos.empty()) return;
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto& v = g_waiting[db];
    for (Waiting& w : lidos) {
        v.push_back(std::move(w));
        ++g_waitingCount;
    }
}

bool sameParams(const std::vector<ParamValue>& a, const std::vector<ParamValue>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].null != b[i].null || a[i].type != b[i].type || a[i].text != b[i].text)
            return false;
    return true;
}

bool anyWaiting() {
    std::lock_guard<std::mutex> l(g_waitingLock);
    return g_waitingCount > 0;
}

// The result sent ahead for this statement with these values, taken; null when none waits.
Result takeWaiting(const Database* db, const std::string& sql,
                   const std::vector<ParamValue>& params) {
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto it = g_waiting.find(db);
    if (it == g_waiting.end()) return {};
    auto& v = it->second;
    for (auto w = v.begin(); w != v.end(); ++w)
        if (w->sql == sql && sameParams(w->params, params)) {
            Result r = std::move(w->result);
            v.erase(w);
            --g_waitingCount;
            if (v.empty()) g_waiting.erase(it);
            return r;
        }
    return {};
}

bool waits(const Database* db, const std::string& sql, const std::vector<ParamValue>& params) {
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto it = g_waiting.find(db);
    if (it == g_waiting.end()) return false;
    for (const Waiting& w : it->second)
        if (w.sql == sql && sameParams(w.params, params)) return true;
    return false;
}

// Whether a statement's result leaves what was read before it as it was.
bool onlyRead(PGresult* r) {
    if (!r || PQresultStatus(r) != PGRES_TUPLES_OK) return false;
    const char* tag = PQcmdStatus(r);
    return tag && std::strncmp(tag, "SELECT", 6) == 0;
}

}  // namespace

void dropReadAhead(const Database& db) {
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto it = g_waiting.find(&db);
    if (it == g_waiting.end()) return;
    g_waitingCount -= int(it->second.size());
    g_waiting.erase(it);
}

void dropReadAheadAndWithCommit(const Database& db) {
    dropReadAhead(db);
    takeWithCommit(&db);
}

int readAheadWaiting(const Database& db) {
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto it = g_waiting.find(&db);
    return it == g_waiting.end() ? 0 : int(it->second.size());
}

void readWithCommit(Database& db, const std::vector<BatchItem>& items) {
    if (!db.Connected() || items.empty()) return;
    if (!db.InTransaction()) return readAhead(db, items);
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto& v = g_withCommit[&db];
    for (const BatchItem& i : items) v.push_back({*i.sql, i.params, {}});
}

void readAhead(Database& db, const std::vector<BatchItem>& items) {
    if (!db.Connected() || db.InTransaction()) return;
    // A statement waiting already is not sent twice.
    std::vector<BatchItem> send;
    for (const BatchItem& i : items)
        if (!waits(&db, *i.sql, i.params)) send.push_back(i);
    if (send.empty()) return;
    std::vector<Result> results;
    try {
        results = db.readBatch(send);
    } catch (const ServerError&) {
        return;  // each runs, and fails, in its turn
    }
    std::lock_guard<std::mutex> l(g_waitingLock);
    auto& v = g_waiting[&db];
    for (size_t i = 0; i < send.size(); ++i) {
        v.push_back({*send[i].sql, send[i].params, std::move(results[i])});
        ++g_waitingCount;
    }
}

ParamValue ParamValue::fromVariant(const QVariant& v) {
    ParamValue p;
    if (v.isNull() || !v.isValid()) return p;
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            const double d = v.toDouble();
            if (!std::isfinite(d))
                throw Error(QCoreApplication::translate("korva_db", "'%1' não é um número válido")
                                .arg(floatToStr(d)));
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            p.text.assign(buf, r.ptr);
            p.type = kNumericType;
            break;
        }
        case QMetaType::ULongLong:
            if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
                throw Error(QCoreApplication::translate(
                                "korva_db", "O valor %1 está fora dos limites de um número inteiro")
                                .arg(v.toULongLong()));
            [[fallthrough]];
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            p.text = std::to_string(v.toLongLong());
            p.type = kInt8Type;
            break;
        case QMetaType::Bool:
            p.text = v.toBool() ? "1" : "0";
            p.type = kInt8Type;
            break;
        case QMetaType::QDateTime:
            p.text = toServerDateTime(v.toDateTime()).toStdString();
            p.type = kTimestampType;
            break;
        case QMetaType::QDate:
            p.text = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
            p.type = kTimestampType;
            break;
        case QMetaType::QByteArray:
            p.text = "\\x" + v.toByteArray().toHex().toStdString();
            break;
        default: {
            const QString t = v.toString();
            if (t.contains(QChar(0)))
                throw Error(QCoreApplication::translate(
                    "korva_db", "O texto informado contém o caractere nulo"));
            p.text = t.toStdString();
        }
    }
    // The module's server treats an empty text as NULL.
    p.null = p.text.empty();
    return p;
}

// ---------------------------------------------------------------- parameters

namespace {

QString rewriteSql(const QString& sql, QStringList* found, bool bindParams);

// A dollar-quoted body is code of a block ("DO $$ BEGIN … END $$"): its routine names are
// rewritten as the statement's own, its ":name" text is left alone.
QString dollarBody(QStringView span) {
    const qsizetype tag = span.indexOf(u'$', 1) + 1;
    if (tag <= 0 || span.size() < 2 * tag) return span.toString();
    const QString body = span.mid(tag, span.size() - 2 * tag).toString();
    return span.left(tag).toString() + rewriteSql(body, nullptr, false) +
           span.right(tag).toString();
}

QString rewriteSql(const QString& sql, QStringList* foundOut, bool bindParams) {
    QString out;
    out.reserve(sql.size() + 16);
    QStringList found;
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        QChar c = sql[i];
        QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (const SqlSpan span = sqlSpanAt(sql, i); span.length > 0) {
            // Literals, quoted names and comments go through untouched.
            QStringView piece = QStringView(sql).mid(i, span.length);
            if (span.kind == SqlPiece::Literal && c == u'$')
                out += dollarBody(piece);
            else
                out += piece;
            i += int(span.length);
        } else if (!bindParams && c == u':') {
            out += c;
            ++i;
        } else if (c == u':' && next == u':') {
            out += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && next == u'=') {
            out += QStringLiteral(":=");
            i += 2;
        } else if (c == u':' && (next.isLetter() || next == u'_' || next == u'"') &&
                   !(i > 0 && identChar(sql[i - 1]))) {
            // :NAME, or :"Name with blanks" for fields named like list captions.
            int j = i + 1;
            QString name;
            if (next == u'"') {
                int close = sql.indexOf(u'"', i + 2);
                if (close < 0) {
                    out += c;
                    ++i;
                    continue;
                }
                name = sql.mid(i + 2, close - i - 2);
                j = close + 1;
            } else {
                while (j < n && identChar(sql[j])) ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            int idx = -1;
            for (int k = 0; k < found.size(); ++k)
                if (found[k].compare(name, Qt::CaseInsensitive) == 0) {
                    idx = k;
                    break;
                }
            if (idx < 0) {
                found << name;
                idx = int(found.size()) - 1;
            }
            out += u'$' + QString::number(idx + 1);
            i = j;
        } else if ((c == u'k' || c == u'K') && !(i > 0 && identChar(sql[i - 1]))) {
            // Package routines "schema.pkg_x.routine" live as "schema.pkg_x__routine".
            int j = i;
            while (j < n && identChar(sql[j])) ++j;
            QString schema = sql.mid(i, j - i);
            if (schema.startsWith(QLatin1String("korva"), Qt::CaseInsensitive) && j < n &&
                sql[j] == u'.') {
                int k = j + 1;
                while (k < n && identChar(sql[k])) ++k;
                QString pkg = sql.mid(j + 1, k - j - 1);
                if (pkg.startsWith(QLatin1String("pkg_"), Qt::CaseInsensitive) && k < n &&
                    sql[k] == u'.' && k + 1 < n && (sql[k + 1].isLetter() || sql[k + 1] == u'_')) {
                    out += schema + u'.' + pkg + QStringLiteral("__");
                    i = k + 1;
                    continue;
                }
            }
            out += schema;
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    if (foundOut) *foundOut = found;
    return out;
}

}  // namespace

std::string bindNamedParams(const QString& sql, QStringList* names) {
    return rewriteSql(sql, names, true).toStdString();
}

// ---------------------------------------------------------------- Database

namespace {

// Timestamps become local date-times of the process's zone, read once here; the environment
// (TZ) stays as the host set it. The reads convert a repeated value once (Format.cpp).
void zonaLidaUmaVez() {
    static const bool lida = [] {
        tzset();
        return true;
    }();
    (void)lida;
}

}  // namespace

Database::Database(const QString& alias) : DatabaseName(alias) {
    zonaLidaUmaVez();
    RegistroBancos& r = registry();
    const std::lock_guard<std::mutex> guarda(r.lock);
    r.dbs.push_back(this);
}

Database::~Database() {
    try {
        Close();
    } catch (...) {
    }
    dropReadAhead(*this);
    RegistroBancos& r = registry();
    const std::lock_guard<std::mutex> guarda(r.lock);
    r.dbs.erase(std::remove(r.dbs.begin(), r.dbs.end(), this), r.dbs.end());
}

// A thread that made a database of the alias gets its own: a session's datasets never reach
// another thread's connection. A thread that made none gets the first one made, as a program
// of one thread always did.
Database* Database::find(const QString& alias) {
    RegistroBancos& r = registry();
    const std::lock_guard<std::mutex> guarda(r.lock);
    const std::thread::id aqui = std::this_thread::get_id();
    Database* primeira = nullptr;
    for (Database* d : r.dbs)
        if (d->DatabaseName.compare(alias, Qt::CaseInsensitive) == 0) {
            if (d->m_thread == aqui) return d;
            if (!primeira) primeira = d;
        }
    return primeira;
}

Database& Database::byAlias(const QString& alias) {
    Database* d = find(alias);
    if (!d)
        throw Error(QCoreApplication::translate("korva_db", "Banco de dados '%1' não encontrado")
                        .arg(alias));
    return *d;
}

namespace {
std::atomic<int>& lockTimeoutSetting() {
    static std::atomic<int> ms{[] {
        bool ok = false;
        const int v = qEnvironmentVariableIntValue("KORVA_LOCK_TIMEOUT_MS", &ok);
        return ok && v >= 0 ? v : 5000;
    }()};
    return ms;
}
}  // namespace

int Database::lockTimeoutMs() {
    return lockTimeoutSetting().load();
}

void Database::setLockTimeoutMs(int ms) {
    lockTimeoutSetting() = ms < 0 ? 0 : ms;
}

void Database::applyLockTimeout() {
    const int ms = lockTimeoutMs();
    const PGTransactionStatusType st = m_conn ? PQtransactionStatus(m_conn) : PQTRANS_UNKNOWN;
    if (ms <= 0 || (st != PQTRANS_IDLE && st != PQTRANS_INTRANS)) return;
    const std::string sql = "SELECT set_config('lock_timeout', '" + std::to_string(ms) +
                            "ms', false) WHERE current_setting('lock_timeout') = '0'";
    PQclear(PQexec(m_conn, sql.c_str()));
}

namespace {

// StartTransaction sends nothing: a transaction whose id is not known yet has not begun on the
// server, and its BEGIN and the reading of its id go in front of its first round trip.
std::vector<std::string> beginFirst(bool inTransaction, const std::string& xid) {
    if (!inTransaction || !xid.empty()) return {};
    return {"BEGIN", "SELECT txid_current()"};
}

// The replies of that BEGIN (`begin` null when the two came as one) give the transaction id.
bool takeBegin(PGresult* begin, PGresult* txid, std::string& xid) {
    if (begin && PQresultStatus(begin) != PGRES_COMMAND_OK) return false;
    if (!txid || PQresultStatus(txid) != PGRES_TUPLES_OK || PQntuples(txid) != 1) return false;
    xid = PQgetvalue(txid, 0, 0);
    return true;
}

}  // namespace

void Database::attach(PGconn* handle) {
    if (!handle)
        throw Error(
            QCoreApplication::translate("korva_db", "Conexão com o banco de dados não informada"));
    if (PQstatus(handle) != CONNECTION_OK)
        throw ConnectionLost(QCoreApplication::translate(
                                 "korva_db", "A conexão com o banco de dados não está aberta: %1")
                                 .arg(QString::fromUtf8(PQerrorMessage(handle)).trimmed()));
    // The datasets and their caches stay: only the connection underneath changes.
    dropReadAhead(*this);
    if (handle != m_conn) dropConnection();
    m_conn = handle;
    m_owns = false;
    m_inTransaction = PQtransactionStatus(handle) == PQTRANS_INTRANS;
    if (m_inTransaction) {
        // A transaction the session had open has begun: its id is read now.
        PGresult* r = PQexec(handle, "SELECT txid_current()");
        ++m_statements;
        if (!takeBegin(nullptr, r, m_xid)) m_xid.clear();
        PQclear(r);
    }
    dropStatementSavepoints();
    applyLockTimeout();
}

void Database::dropConnection() {
    dropReadAhead(*this);
    if (m_conn && !m_owns) dropPreparedOnBorrowedSession();
    if (m_conn && m_owns) PQfinish(m_conn);
    m_conn = nullptr;
    m_owns = false;
    m_inTransaction = false;
    m_xid.clear();
    settlePendingCaches(false);
    dropStatementSavepoints();
    // Prepared statements belong to the server session.
    m_prepared.clear();
    m_deallocate.clear();
}

// A borrowed session outlives us (the host keeps its connection across loads of the module):
// what we prepared there goes with us, so a later user of the session can take the same names.
// Where the session cannot run it (an aborted transaction), the names stay behind; the tag of
// each instance keeps them from clashing with the next one's.
void Database::dropPreparedOnBorrowedSession() {
    std::string drop;
    for (const auto& [key, p] : m_prepared) drop += "DEALLOCATE " + p.name + ";";
    for (const std::string& name : m_deallocate) drop += "DEALLOCATE " + name + ";";
    if (drop.empty() || PQstatus(m_conn) != CONNECTION_OK ||
        PQtransactionStatus(m_conn) == PQTRANS_INERROR ||
        PQtransactionStatus(m_conn) == PQTRANS_ACTIVE)
        return;
    PQclear(PQexec(m_conn, drop.c_str()));
}

void Database::Reconnect() {
    dropReadAhead(*this);
    if (!m_conn) return Open();
    PQreset(m_conn);
    m_prepared.clear();
    m_deallocate.clear();
    dropStatementSavepoints();
    m_inTransaction = false;
    m_xid.clear();
    settlePendingCaches(false);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw ConnectionLost(
            QCoreApplication::translate("korva_db",
                                        "Não foi possível conectar de novo ao banco de dados: %1")
                .arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()));
    applyLockTimeout();
    if (m_owns && AfterConnect) AfterConnect(*this);
}

void Database::Open() {
    if (m_conn) return;
    std::vector<std::string> keys, values;
    for (const QString& line : Params) {
        int eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        QString k = line.left(eq).trimmed().toLower();
        QString v = line.mid(eq + 1);
        if (k == u"user name")
            k = QStringLiteral("user");
        else if (k == u"server name")
            k = QStringLiteral("host");
        else if (k == u"database name")
            k = QStringLiteral("dbname");
        static const char* known[] = {
            "host",    "hostaddr",         "port",     "dbname",
            "user",    "password",         "passfile", "connect_timeout",
            "options", "application_name", "sslmode",  "target_session_attrs"};
        bool ok = false;
        for (const char* kk : known) ok = ok || k == QLatin1String(kk);
        if (!ok) continue;
        keys.push_back(k.toStdString());
        values.push_back(v.toStdString());
    }
    std::vector<const char*> kp, vp;
    for (size_t i = 0; i < keys.size(); ++i) {
        kp.push_back(keys[i].c_str());
        vp.push_back(values[i].c_str());
    }
    kp.push_back(nullptr);
    vp.push_back(nullptr);
    PGconn* c = PQconnectdbParams(kp.data(), vp.data(), 1);
    if (PQstatus(c) != CONNECTION_OK) {
        QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw Error(QCoreApplication::translate("korva_db",
                                                "Não foi possível conectar ao banco de dados: %1")
                        .arg(msg));
    }
    m_conn = c;
    m_owns = true;
    m_inTransaction = false;
    applyLockTimeout();
    if (AfterConnect) {
        try {
            AfterConnect(*this);
        } catch (...) {
            Close();
            throw;
        }
    }
}

void Database::Close() {
    CloseDataSets();
    dropConnection();
}

void Database::registerDataset(Dataset* ds) {
    if (std::find(m_datasets.begin(), m_datasets.end(), ds) == m_datasets.end())
        m_datasets.push_back(ds);
}

void Database::unregisterDataset(Dataset* ds) {
    m_datasets.erase(std::remove(m_datasets.begin(), m_datasets.end(), ds), m_datasets.end());
    m_commitPending.erase(std::remove(m_commitPending.begin(), m_commitPending.end(), ds),
                          m_commitPending.end());
}

void Database::CommitUpdatesOnCommit(Dataset* ds) {
    // Outside a transaction, or on a dataset that is not open here, the save is over.
    if (!m_inTransaction || std::find(m_datasets.begin(), m_datasets.end(), ds) == m_datasets.end())
        return ds->CommitUpdates();
    ds->CommitUpdatesKeepingUndo();
    if (std::find(m_commitPending.begin(), m_commitPending.end(), ds) == m_commitPending.end())
        m_commitPending.push_back(ds);
}

void Database::settlePendingCaches(bool committed, bool keepApplied) {
    const std::vector<Dataset*> caches = std::move(m_commitPending);
    m_commitPending.clear();
    for (Dataset* ds : caches) {
        if (committed)
            ds->ForgetCommitUndo();
        else
            ds->UndoCommitUpdates();
    }
    // What the applies wrote is needed only while the commit's outcome is not known.
    if (!keepApplied && m_uncertainXid.empty())
        for (Dataset* ds : m_datasets) ds->ForgetAppliedUpdates();
}

void Database::CloseDataSets() {
    auto list = m_datasets;
    for (Dataset* ds : list) ds->Close();
    m_datasets.clear();
}

void Database::checkConnection() const {
    if (!m_conn)
        throw Error(
            QCoreApplication::translate("korva_db", "Banco de dados '%1' não está conectado")
                .arg(DatabaseName));
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw ConnectionLost(
            QCoreApplication::translate("korva_db", "A conexão com o banco de dados foi perdida."));
}

void Database::raise(PGresult* r, const QString& context) {
    QString msg, state, technical, constraint;
    if (r) {
        const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
        technical = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        msg = primary ? QString::fromUtf8(primary).trimmed() : technical;
        const char* st = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        state = QString::fromLatin1(st ? st : "");
        const char* ct = PQresultErrorField(r, PG_DIAG_CONSTRAINT_NAME);
        constraint = QString::fromUtf8(ct ? ct : "");
    }
    if (msg.isEmpty()) msg = technical = QString::fromUtf8(PQerrorMessage(m_conn)).trimmed();
    // A whole report (no primary field) is cut before its technical lines: the user reads the
    // message, the technical text keeps the rest.
    static const QRegularExpression linhasTecnicas(
        QStringLiteral(
            "\\s*\\n\\s*(DETAIL|DETALHE|HINT|DICA|CONTEXT|CONTEXTO|QUERY|CONSULTA|LINE \\d+|LINHA "
            "\\d+)\\s*:.*$"),
        QRegularExpression::DotMatchesEverythingOption);
    msg.remove(linhasTecnicas);
    msg.remove(QRegularExpression(QStringLiteral("^(ERROR|ERRO|FATAL|PANIC):\\s*")));
    // A row another session held past the lock timeout: the user reads what happened and
    // tries again; the server's text stays the technical one.
    // A deadlock the server broke by refusing this statement is the same conflict: the user
    // reads the same, and the save that sent it is undone whole by its caller.
    const bool emUso = state == QLatin1String("55P03") || state == QLatin1String("40P01");
    if (emUso)
        msg = QCoreApplication::translate("korva_db",
                                          "O registro está sendo alterado por outro usuário. "
                                          "Tente novamente!");
    // The user reads the refusal alone; the statement's row key (the context) goes to the
    // technical text.
    if (!context.isEmpty()) technical = context + u' ' + technical;
    if (PQstatus(m_conn) != CONNECTION_OK) {
        m_inTransaction = false;
        dropStatementSavepoints();
        settlePendingCaches(false);
        if (r) PQclear(r);
        throw ConnectionLost(QCoreApplication::translate(
                                 "korva_db", "A conexão com o banco de dados foi perdida: %1")
                                 .arg(msg));
    }
    if (r) PQclear(r);
    throw ServerError(msg, state, technical, constraint);
}

std::string Database::preparedKey(const std::string& sql, const std::vector<unsigned>& types) {
    std::string key = sql;
    key += '\0';
    for (unsigned t : types) key += std::to_string(t) + ',';
    return key;
}

Database::Prepared* Database::findPrepared(const std::string& key) {
    auto it = m_prepared.find(key);
    if (it == m_prepared.end()) return nullptr;
    it->second.lastUse = ++m_useSerial;
    return &it->second;
}

// A name for a text about to be prepared. Past kMaxPrepared the statement used least lately
// makes room (dropped on the server once no transaction is open).
const std::string* Database::newPrepared(const std::string& key) {
    if (int(m_prepared.size()) >= kMaxPrepared) {
        auto oldest = m_prepared.begin();
        for (auto it = m_prepared.begin(); it != m_prepared.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        m_deallocate.push_back(oldest->second.name);
        m_prepared.erase(oldest);
    }
    m_runs.erase(key);
    if (m_preparedTag.empty())
        m_preparedTag = QString::number(QRandomGenerator::global()->generate(), 36).toStdString();
    Prepared p{"korva_p" + m_preparedTag + "_" + std::to_string(++m_preparedSerial), ++m_useSerial};
    return &m_prepared.emplace(key, std::move(p)).first->second.name;
}

void Database::forgetPrepared(const std::string& key) {
    auto it = m_prepared.find(key);
    if (it == m_prepared.end()) return;
    m_deallocate.push_back(it->second.name);
    m_prepared.erase(it);
}

// True from the second run of a text: it is then worth preparing.
bool Database::runBefore(const std::string& key) {
    if (m_runs.size() > 4096) m_runs.clear();  // texts built with values: forget, start over
    return ++m_runs[key] >= 2;
}

const std::string& Database::preparedName(const std::string& sql,
                                          const std::vector<unsigned>& types) {
    const std::string key = preparedKey(sql, types);
    if (Prepared* p = findPrepared(key)) return p->name;
    const std::string name = *newPrepared(key);
    std::vector<Oid> oids(types.begin(), types.end());
    PGresult* r = PQprepare(m_conn, name.c_str(), sql.c_str(), int(oids.size()), oids.data());
    ++m_statements;
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        m_prepared.erase(key);
        raise(r);
    }
    PQclear(r);
    return m_prepared.at(key).name;
}

// ---------------------------------------------------------------- statement savepoints

namespace {
std::string statementSavepoint(int serial) {
    return "korva_s" + std::to_string(serial);
}
}  // namespace

std::string Database::releaseStatementSavepoints() {
    if (m_stmtLevels == 0) return {};
    // Releasing the lowest releases every one above it.
    const std::string sql =
        "RELEASE SAVEPOINT " + statementSavepoint(m_stmtSerial - m_stmtLevels + 1);
    m_stmtLevels = 0;
    m_stmtClean = false;
    return sql;
}

std::string Database::newestStatementSavepoint() const {
    return statementSavepoint(m_stmtSerial);
}

void Database::dropStatementSavepoints() {
    m_stmtLevels = 0;
    m_stmtClean = false;
}

Result Database::exec(const std::string& sql, const std::vector<ParamValue>& params, Keep keep) {
    checkConnection();
    if (!anyWaiting()) return runOne(sql, params, keep);
    if (Result r = takeWaiting(this, sql, params)) return r;
    Result r;
    try {
        r = runOne(sql, params, keep);
    } catch (...) {
        dropReadAhead(*this);
        throw;
    }
    if (!onlyRead(r.get())) dropReadAhead(*this);
    return r;
}

Result Database::runOne(const std::string& sql, const std::vector<ParamValue>& params, Keep keep) {
    std::vector<unsigned> types(params.size());
    for (size_t i = 0; i < params.size(); ++i) types[i] = params[i].type;
    for (int attempt = 0;; ++attempt) {
        try {
            return runTyped(sql, params, types, keep);
        } catch (const ServerError& e) {
            if (attempt > 0) throw;
            if (e.sqlState() == QLatin1String("42P18")) {
                // A parameter whose type the statement does not tell (":P is null") is text.
                bool changed = false;
                for (auto& t : types)
                    if (t == 0) t = kTextType, changed = true;
                if (!changed) throw;
            } else if (e.sqlState() == QLatin1String("0A000") &&
                       m_prepared.count(preparedKey(sql, types))) {
                // The tables under a kept statement changed shape: prepare it again.
                forgetPrepared(preparedKey(sql, types));
            } else {
                throw;
            }
        }
    }
}

Result Database::runTyped(const std::string& sql, const std::vector<ParamValue>& params,
                          const std::vector<unsigned>& types, Keep keep) {
    std::vector<const char*> values(params.size());
    for (size_t i = 0; i < params.size(); ++i)
        values[i] = params[i].null ? nullptr : params[i].text.c_str();
    const int n = int(params.size());
    std::vector<Oid> oids(types.begin(), types.end());
    bool anyType = false;
    for (Oid o : oids) anyType = anyType || o != 0;
    const Oid* typeArg = anyType ? oids.data() : nullptr;

    if (!m_inTransaction && !m_deallocate.empty()) {
        std::string drop;
        for (const std::string& name : m_deallocate) drop += "DEALLOCATE " + name + ";";
        m_deallocate.clear();
        PGresult* r = PQexec(m_conn, drop.c_str());
        if (r) PQclear(r);
    }
    // The kept statement of the text (none for one planned at each run); a new one is
    // prepared in the same round trip.
    const std::string key = preparedKey(sql, types);
    const std::string* stmt = nullptr;
    const std::string* toPrepare = nullptr;
    if (keep != Keep::Never) {
        if (Prepared* p = findPrepared(key))
            stmt = &p->name;
        else if (keep == Keep::FromFirstRun || runBefore(key))
            stmt = toPrepare = newPrepared(key);
    }

    auto ok = [](PGresult* r) {
        auto st = PQresultStatus(r);
        return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
    };
    auto sendStatement = [&] {
        return (stmt ? PQsendQueryPrepared(m_conn, stmt->c_str(), n, values.data(), nullptr,
                                           nullptr, 0)
                     : PQsendQueryParams(m_conn, sql.c_str(), n, typeArg, values.data(), nullptr,
                                         nullptr, 0)) == 1;
    };

    // Outside a transaction a kept statement runs alone.
    if (!m_inTransaction && !toPrepare) {
        PGresult* r =
            stmt
                ? PQexecPrepared(m_conn, stmt->c_str(), n, values.data(), nullptr, nullptr, 0)
                : PQexecParams(m_conn, sql.c_str(), n, typeArg, values.data(), nullptr, nullptr, 0);
        ++m_statements;
        if (!r || !ok(r)) raise(r);
        return Result(r);
    }

    // One round trip: inside a transaction the savepoint of this statement (and, every
    // kStatementSavepoints levels, the release of those below), the new statement's
    // preparation, the statement.
    std::vector<std::string> before = beginFirst(m_inTransaction, m_xid);
    const bool begins = !before.empty();
    bool newLevel = false, reused = false;
    if (m_inTransaction) {
        if (m_stmtLevels >= kStatementSavepoints) before.push_back(releaseStatementSavepoints());
        reused = m_stmtClean && m_stmtLevels > 0;
        if (!reused) {
            before.push_back("SAVEPOINT " + statementSavepoint(m_stmtSerial + 1));
            newLevel = true;
        }
    }
    if (PQenterPipelineMode(m_conn) != 1) raise(nullptr);
    bool sent = true;
    for (const std::string& b : before)
        sent = sent &&
               PQsendQueryParams(m_conn, b.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    if (sent && toPrepare)
        sent = PQsendPrepare(m_conn, toPrepare->c_str(), sql.c_str(), n, oids.data()) == 1;
    sent = sent && sendStatement() && PQpipelineSync(m_conn) == 1;
    ++m_statements;
    const int commands = int(before.size()) + (toPrepare ? 1 : 0) + 1;
    std::vector<PGresult*> results(size_t(commands), nullptr);
    auto clearAll = [&](PGresult* except) {
        for (PGresult*& r : results)
            if (r && r != except) PQclear(r);
        results.clear();
    };
    bool synced = false;
    if (sent) {
        for (int cmd = 0; cmd < commands; ++cmd) {
            while (PGresult* r = PQgetResult(m_conn)) {
                if (results[cmd]) PQclear(results[cmd]);
                results[cmd] = r;
            }
            if (PQstatus(m_conn) != CONNECTION_OK) break;
        }
        if (PQstatus(m_conn) == CONNECTION_OK) {
            while (PGresult* r = PQgetResult(m_conn)) {
                if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) synced = true;
                PQclear(r);
                if (synced) break;
            }
        }
    }
    if (PQstatus(m_conn) == CONNECTION_OK) PQexitPipelineMode(m_conn);
    if (begins && sent && synced && !takeBegin(results[0], results[1], m_xid)) {
        // No transaction to go on with: what the round trip failed with is raised below.
        m_inTransaction = false;
        dropStatementSavepoints();
        PQclear(PQexec(m_conn, "ROLLBACK"));
    }
    // The savepoint this statement runs under, when it has one.
    bool covered = reused;
    if (newLevel && results[before.size() - 1] && ok(results[before.size() - 1])) {
        ++m_stmtSerial;
        ++m_stmtLevels;
        covered = true;
    }
    m_stmtClean = false;
    PGresult* failed = nullptr;
    for (PGresult* r : results)
        if (r && PQresultStatus(r) == PGRES_FATAL_ERROR) {
            failed = r;
            break;
        }
    if (!sent || !synced || PQstatus(m_conn) != CONNECTION_OK) {
        if (toPrepare) m_prepared.erase(key);
        clearAll(failed);
        raise(failed);
    }
    PGresult* result = results.back();
    if (failed || !result || !ok(result)) {
        // A statement that did not prepare is not kept.
        if (toPrepare && (!results[commands - 2] || !ok(results[commands - 2])))
            m_prepared.erase(key);
        if (m_inTransaction && covered) {
            // Undone alone; its savepoint stays, clean, for the next statement.
            const std::string undo = "ROLLBACK TO SAVEPOINT " + newestStatementSavepoint();
            PGresult* u = PQexec(m_conn, undo.c_str());
            const bool undone = u && PQresultStatus(u) == PGRES_COMMAND_OK;
            if (u) PQclear(u);
            m_stmtClean = undone;
        }
        if (!failed) failed = result;
        clearAll(failed);
        raise(failed);
    }
    clearAll(result);
    return Result(result);
}

std::string Database::prepareFor(const std::string& sql, std::vector<ParamValue>& params) {
    std::vector<unsigned> types(params.size());
    for (size_t i = 0; i < params.size(); ++i) types[i] = params[i].type;
    try {
        return preparedName(sql, types);
    } catch (const ServerError& e) {
        // A parameter whose type the statement does not tell (":P is null") is text.
        if (e.sqlState() != QLatin1String("42P18")) throw;
        for (auto& t : types)
            if (t == 0) t = kTextType;
        for (size_t i = 0; i < params.size(); ++i) params[i].type = types[i];
        return preparedName(sql, types);
    }
}

namespace {

// Sends what libpq holds for a pipeline in non-blocking mode; the server's replies are taken in
// meanwhile, so neither side waits on a full socket.
bool flushPipeline(PGconn* conn) {
    for (;;) {
        const int f = PQflush(conn);
        if (f <= 0) return f == 0;
        pollfd pfd{PQsocket(conn), POLLIN | POLLOUT, 0};
        if (::poll(&pfd, 1, 30000) <= 0) return false;
        if ((pfd.revents & POLLIN) && PQconsumeInput(conn) != 1) return false;
    }
}

// The replies of a pipeline, one per command sent, and then its sync; false when the
// connection failed before the sync came.
bool takePipelineResults(PGconn* conn, std::vector<Result>& results) {
    for (Result& out : results) {
        while (PGresult* r = PQgetResult(conn)) out.reset(r);
        if (PQstatus(conn) != CONNECTION_OK) return false;
    }
    while (PGresult* r = PQgetResult(conn)) {
        const bool synced = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (synced) return true;
    }
    return false;
}

}  // namespace

void Database::execBatch(const std::vector<BatchItem>& items,
                         const std::function<QString(int)>& describe,
                         const std::function<void(int, PGresult*)>& check) {
    checkConnection();
    dropReadAhead(*this);
    if (items.empty()) return;
    const bool own = !m_inTransaction;
    if (own) StartTransaction();
    // Statement names first (a new text is prepared once, outside the pipeline).
    std::vector<BatchItem> work = items;
    std::vector<std::string> names(work.size());
    try {
        for (size_t i = 0; i < work.size(); ++i)
            names[i] = prepareFor(*work[i].sql, work[i].params);
    } catch (...) {
        if (own) Rollback();
        throw;
    }

    // In the caller's transaction the batch takes a statement savepoint (its own transaction
    // is undone whole without one).
    std::vector<std::string> before = beginFirst(m_inTransaction, m_xid);
    const bool begins = !before.empty();
    bool newLevel = false, covered = false;
    if (!own) {
        if (m_stmtLevels >= kStatementSavepoints) before.push_back(releaseStatementSavepoints());
        covered = m_stmtClean && m_stmtLevels > 0;
        if (!covered) {
            before.push_back("SAVEPOINT " + statementSavepoint(m_stmtSerial + 1));
            newLevel = true;
        }
    }
    if (PQenterPipelineMode(m_conn) != 1) raise(nullptr);
    // Sending without blocking: while the statements go out, the server's replies are taken
    // in, so neither side waits on a full socket.
    PQsetnonblocking(m_conn, 1);
    auto flush = [this] { return flushPipeline(m_conn); };
    bool sent = true;
    for (const std::string& b : before)
        sent = sent &&
               PQsendQueryParams(m_conn, b.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    std::vector<const char*> values;
    for (size_t i = 0; sent && i < work.size(); ++i) {
        const auto& ps = work[i].params;
        values.assign(ps.size(), nullptr);
        for (size_t k = 0; k < ps.size(); ++k)
            values[k] = ps[k].null ? nullptr : ps[k].text.c_str();
        sent = PQsendQueryPrepared(m_conn, names[i].c_str(), int(ps.size()), values.data(), nullptr,
                                   nullptr, 0) == 1;
        if (sent && i % 64 == 63) sent = flush();
    }
    sent = sent && PQpipelineSync(m_conn) == 1 && flush();
    PQsetnonblocking(m_conn, 0);
    m_statements += 1;

    // Results: the savepoint's, one per statement, then the sync.
    const size_t lead = before.size();
    std::vector<Result> results(work.size() + lead);
    const bool synced = sent && takePipelineResults(m_conn, results);
    if (PQstatus(m_conn) == CONNECTION_OK) PQexitPipelineMode(m_conn);
    if (begins && synced && !takeBegin(results[0].get(), results[1].get(), m_xid)) {
        // No transaction to go on with: what the round trip failed with is raised below.
        m_inTransaction = false;
        dropStatementSavepoints();
        PQclear(PQexec(m_conn, "ROLLBACK"));
    }
    if (newLevel && results[lead - 1] &&
        PQresultStatus(results[lead - 1].get()) == PGRES_COMMAND_OK) {
        ++m_stmtSerial;
        ++m_stmtLevels;
        covered = true;
    }
    m_stmtClean = false;
    if (!sent || !synced || PQstatus(m_conn) != CONNECTION_OK) {
        m_inTransaction = false;
        dropStatementSavepoints();
        m_xid.clear();
        settlePendingCaches(false);
        throw ConnectionLost(QCoreApplication::translate(
                                 "korva_db", "A conexão com o banco de dados foi perdida: %1")
                                 .arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()));
    }

    auto undo = [&] {
        if (own) {
            Rollback();
        } else if (covered) {
            const std::string u = "ROLLBACK TO SAVEPOINT " + newestStatementSavepoint();
            PGresult* r = PQexec(m_conn, u.c_str());
            m_stmtClean = r && PQresultStatus(r) == PGRES_COMMAND_OK;
            if (r) PQclear(r);
        }
    };
    for (size_t k = 0; k < lead; ++k)
        if (const auto st = PQresultStatus(results[k].get());
            st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            PGresult* r = results[k].release();
            undo();
            raise(r);
        }
    for (size_t i = 0; i < work.size(); ++i) {
        PGresult* r = results[i + lead].get();
        auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            PGresult* failed = results[i + lead].release();
            undo();
            raise(failed, describe ? describe(int(i)) : QString());
        }
        if (check) {
            try {
                check(int(i), r);
            } catch (...) {
                undo();
                throw;
            }
        }
    }
    if (own) Commit();
}

std::vector<Result> Database::readBatch(const std::vector<BatchItem>& items,
                                        const std::function<QString(int)>& describe) {
    checkConnection();
    std::vector<Result> out;
    if (items.empty()) return out;
    if (anyWaiting()) {
        // What was sent ahead is taken; only the rest goes to the server.
        out.resize(items.size());
        std::vector<BatchItem> rest;
        std::vector<size_t> where;
        for (size_t i = 0; i < items.size(); ++i)
            if (!(out[i] = takeWaiting(this, *items[i].sql, items[i].params))) {
                rest.push_back(items[i]);
                where.push_back(i);
            }
        if (rest.size() < items.size()) {
            if (rest.empty()) return out;
            std::vector<Result> read = readBatch(rest, [&](int k) {
                return describe ? describe(int(where[size_t(k)])) : QString();
            });
            for (size_t k = 0; k < rest.size(); ++k) out[where[k]] = std::move(read[k]);
            return out;
        }
        out.clear();
    }
    if (!m_inTransaction && !m_deallocate.empty()) {
        std::string drop;
        for (const std::string& name : m_deallocate) drop += "DEALLOCATE " + name + ";";
        m_deallocate.clear();
        PGresult* r = PQexec(m_conn, drop.c_str());
        if (r) PQclear(r);
    }
    // Every text is kept prepared; a new one is prepared in the pipeline, before its run.
    struct Envio {
        std::string key, name;
        bool prepara = false;
        std::vector<Oid> oids;
        std::vector<const char*> values;
    };
    std::vector<Envio> envios(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& ps = items[i].params;
        Envio& e = envios[i];
        std::vector<unsigned> types(ps.size());
        for (size_t k = 0; k < ps.size(); ++k) types[k] = ps[k].type;
        e.key = preparedKey(*items[i].sql, types);
        e.oids.assign(types.begin(), types.end());
        if (Prepared* p = findPrepared(e.key)) {
            e.name = p->name;
        } else {
            e.name = *newPrepared(e.key);
            e.prepara = true;
        }
        e.values.resize(ps.size());
        for (size_t k = 0; k < ps.size(); ++k)
            e.values[k] = ps[k].null ? nullptr : ps[k].text.c_str();
    }
    auto esquece = [&] {
        for (const Envio& e : envios)
            if (e.prepara) m_prepared.erase(e.key);
    };

    std::vector<std::string> before = beginFirst(m_inTransaction, m_xid);
    const bool begins = !before.empty();
    bool newLevel = false, covered = false;
    if (m_inTransaction) {
        if (m_stmtLevels >= kStatementSavepoints) before.push_back(releaseStatementSavepoints());
        covered = m_stmtClean && m_stmtLevels > 0;
        if (!covered) {
            before.push_back("SAVEPOINT " + statementSavepoint(m_stmtSerial + 1));
            newLevel = true;
        }
    }
    if (PQenterPipelineMode(m_conn) != 1) {
        esquece();
        raise(nullptr);
    }
    PQsetnonblocking(m_conn, 1);
    bool sent = true;
    for (const std::string& b : before)
        sent = sent &&
               PQsendQueryParams(m_conn, b.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    // Which reply is whose: -1 for a savepoint, else the statement's index; and whether it
    // is the statement's rows (not its preparation).
    std::vector<int> dono(before.size(), -1);
    std::vector<bool> linhas(before.size(), false);
    std::vector<size_t> preparo(items.size(), 0);  // the reply of each preparation
    for (size_t i = 0; sent && i < items.size(); ++i) {
        const Envio& e = envios[i];
        const int n = int(e.values.size());
        if (e.prepara) {
            preparo[i] = dono.size();
            sent =
                PQsendPrepare(m_conn, e.name.c_str(), items[i].sql->c_str(), n, e.oids.data()) == 1;
            dono.push_back(int(i));
            linhas.push_back(false);
        }
        sent = sent && PQsendQueryPrepared(m_conn, e.name.c_str(), n, e.values.data(), nullptr,
                                           nullptr, 0) == 1;
        dono.push_back(int(i));
        linhas.push_back(true);
    }
    sent = sent && PQpipelineSync(m_conn) == 1 && flushPipeline(m_conn);
    PQsetnonblocking(m_conn, 0);
    m_statements += int(items.size());

    std::vector<Result> results(dono.size());
    const bool synced = sent && takePipelineResults(m_conn, results);
    if (PQstatus(m_conn) == CONNECTION_OK) PQexitPipelineMode(m_conn);
    if (begins && synced && !takeBegin(results[0].get(), results[1].get(), m_xid)) {
        // No transaction to go on with: what the round trip failed with is raised below.
        m_inTransaction = false;
        dropStatementSavepoints();
        PQclear(PQexec(m_conn, "ROLLBACK"));
    }
    if (newLevel && results[before.size() - 1] &&
        PQresultStatus(results[before.size() - 1].get()) == PGRES_COMMAND_OK) {
        ++m_stmtSerial;
        ++m_stmtLevels;
        covered = true;
    }
    m_stmtClean = false;
    if (!sent || !synced || PQstatus(m_conn) != CONNECTION_OK) {
        esquece();
        m_inTransaction = false;
        dropStatementSavepoints();
        m_xid.clear();
        settlePendingCaches(false);
        throw ConnectionLost(QCoreApplication::translate(
                                 "korva_db", "A conexão com o banco de dados foi perdida: %1")
                                 .arg(QString::fromUtf8(PQerrorMessage(m_conn)).trimmed()));
    }
    for (size_t cmd = 0; cmd < results.size(); ++cmd) {
        PGresult* r = results[cmd].get();
        const auto st = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) continue;
        // The first failure; what follows it in the pipeline was not run. A text that did
        // not prepare is not kept.
        for (size_t i = 0; i < items.size(); ++i)
            if (envios[i].prepara &&
                (!results[preparo[i]] ||
                 PQresultStatus(results[preparo[i]].get()) != PGRES_COMMAND_OK))
                m_prepared.erase(envios[i].key);
        if (m_inTransaction && covered) {
            const std::string u = "ROLLBACK TO SAVEPOINT " + newestStatementSavepoint();
            PGresult* x = PQexec(m_conn, u.c_str());
            m_stmtClean = x && PQresultStatus(x) == PGRES_COMMAND_OK;
            if (x) PQclear(x);
        }
        const int i = dono[cmd];
        raise(results[cmd].release(), i >= 0 && describe ? describe(i) : QString());
    }
    out.reserve(items.size());
    for (size_t cmd = 0; cmd < results.size(); ++cmd)
        if (linhas[cmd]) out.push_back(std::move(results[cmd]));
    return out;
}

void Database::execDirect(const std::string& sql) {
    checkConnection();
    dropReadAhead(*this);
    if (!beginFirst(m_inTransaction, m_xid).empty()) {
        // Sent alone: the text's results are not read one by one.
        PGresult* b = PQexec(m_conn, "BEGIN; SELECT txid_current()");
        ++m_statements;
        if (!takeBegin(nullptr, b, m_xid)) {
            m_inTransaction = false;
            PQclear(PQexec(m_conn, "ROLLBACK"));
            raise(b);
        }
        PQclear(b);
    }
    // Text that may name savepoints of its own: the statement savepoints go first.
    const std::string release = m_inTransaction ? releaseStatementSavepoints() : std::string();
    PGresult* r = PQexec(m_conn, release.empty() ? sql.c_str() : (release + ";" + sql).c_str());
    ++m_statements;
    auto st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK && st != PGRES_EMPTY_QUERY) raise(r);
    PQclear(r);
}

namespace {
const TextoTraduzivel kMsgCommitConfirmado{
    "Database",
    QT_TRANSLATE_NOOP(
        "Database",
        "A conexão caiu durante a confirmação da gravação, mas o servidor confirma que ela foi "
        "gravada.")};
const TextoTraduzivel kMsgCommitDesfeito{
    "Database",
    QT_TRANSLATE_NOOP(
        "Database",
        "A conexão caiu durante a confirmação da gravação e o servidor a desfez: nada foi gravado. "
        "As alterações continuam pendentes.")};
const TextoTraduzivel kMsgCommitIncerto{
    "Database",
    QT_TRANSLATE_NOOP(
        "Database",
        "A conexão caiu durante a confirmação da gravação e não se sabe se ela foi gravada. As "
        "alterações continuam pendentes e não serão gravadas de novo até que o servidor "
        "responda.")};
}  // namespace

QString Database::txidStatus(const std::string& xid) {
    const char* v[1] = {xid.c_str()};
    // Just after the connection died its backend may still be finishing the transaction.
    for (int attempt = 0; attempt < 40; ++attempt) {
        PGresult* r = PQexecParams(m_conn, "SELECT txid_status($1::bigint)", 1, nullptr, v, nullptr,
                                   nullptr, 0);
        ++m_statements;
        QString st;
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0))
            st = QString::fromLatin1(PQgetvalue(r, 0, 0));
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        if (!ok) return {};
        if (st != u"in progress") return st;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return QStringLiteral("in progress");
}

void Database::resolveLostCommit(const std::string& xid) {
    QString status;
    // Reconnecting settles nothing here: what the server says of the commit does. Until it
    // has said, what the applies wrote is kept.
    std::vector<Dataset*> pending = std::move(m_commitPending);
    m_commitPending.clear();
    m_uncertainXid = xid;
    try {
        Reconnect();
        if (!xid.empty()) status = txidStatus(xid);
    } catch (const Error&) {
    }
    m_commitPending = std::move(pending);
    if (status == u"committed") {
        m_uncertainXid.clear();
        settlePendingCaches(true);
        if (OnMessage) OnMessage(kMsgCommitConfirmado);
        return;
    }
    if (status == u"aborted") {
        m_uncertainXid.clear();
        settlePendingCaches(false);
        throw ConnectionLost(kMsgCommitDesfeito);
    }
    settlePendingCaches(false, true);
    throw CommitUnknown(kMsgCommitIncerto);
}

namespace {

// COMMIT and the reads that go with it in one round trip; the reads that ran, with their rows,
// in `lidos`. The COMMIT's reply, null when none came.
PGresult* commitWithReads(PGconn* c, std::vector<Waiting>& reads, std::vector<Waiting>& lidos) {
    if (PQenterPipelineMode(c) != 1) return PQexec(c, "COMMIT");
    PQsetnonblocking(c, 1);
    bool sent = PQsendQueryParams(c, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    std::vector<const char*> values;
    std::vector<Oid> oids;
    for (size_t i = 0; sent && i < reads.size(); ++i) {
        const auto& ps = reads[i].params;
        values.assign(ps.size(), nullptr);
        oids.assign(ps.size(), 0);
        for (size_t k = 0; k < ps.size(); ++k) {
            values[k] = ps[k].null ? nullptr : ps[k].text.c_str();
            oids[k] = ps[k].type;
        }
        sent = PQsendQueryParams(c, reads[i].sql.c_str(), int(ps.size()), oids.data(),
                                 values.data(), nullptr, nullptr, 0) == 1;
    }
    sent = sent && PQpipelineSync(c) == 1 && flushPipeline(c);
    PQsetnonblocking(c, 0);
    std::vector<Result> results(reads.size() + 1);
    const bool synced = sent && takePipelineResults(c, results);
    if (PQstatus(c) == CONNECTION_OK) PQexitPipelineMode(c);
    // A read that failed or did not run is left to its query, which runs it in its turn.
    for (size_t i = 0; synced && i < reads.size(); ++i)
        if (results[i + 1] && PQresultStatus(results[i + 1].get()) == PGRES_TUPLES_OK) {
            reads[i].result = std::move(results[i + 1]);
            lidos.push_back(std::move(reads[i]));
        }
    return results[0].release();
}

}  // namespace

void Database::StartTransaction() {
    checkConnection();
    dropReadAhead(*this);
    if (m_inTransaction)
        throw Error(QCoreApplication::translate(
            "korva_db", "Já existe uma transação aberta neste banco de dados"));
    if (!m_uncertainXid.empty()) {
        // Nothing is written again while an earlier commit may have gone through.
        const QString status = txidStatus(m_uncertainXid);
        if (status == u"committed") {
            m_uncertainXid.clear();
            // What that transaction wrote is stored; what was typed since stays pending.
            const std::vector<Dataset*> open = m_datasets;
            for (Dataset* ds : open) ds->ConfirmAppliedUpdates();
            throw AlreadyCommitted(kMsgCommitConfirmado);
        }
        if (status != u"aborted") throw CommitUnknown(kMsgCommitIncerto);
        m_uncertainXid.clear();
    }
    settlePendingCaches(false);  // of a transaction that ended without a commit
    // BEGIN and the reading of the transaction id go with the transaction's first round trip.
    m_xid.clear();  // not begun on the server yet
    takeWithCommit(this);
    m_inTransaction = true;
    dropStatementSavepoints();
}

void Database::Commit() {
    checkConnection();
    dropReadAhead(*this);
    if (!m_inTransaction) return;
    std::vector<Waiting> reads = takeWithCommit(this);
    if (!beginFirst(m_inTransaction, m_xid).empty()) {
        // Nothing was sent: there is nothing to commit, and the reads go ahead alone.
        m_inTransaction = false;
        dropStatementSavepoints();
        settlePendingCaches(true);
        std::vector<BatchItem> items;
        for (const Waiting& w : reads) items.push_back({&w.sql, w.params});
        readAhead(*this, items);
        return;
    }
    const std::string xid = std::move(m_xid);
    m_xid.clear();
    std::vector<Waiting> lidos;
    PGresult* r = reads.empty() ? PQexec(m_conn, "COMMIT") : commitWithReads(m_conn, reads, lidos);
    ++m_statements;
    m_inTransaction = false;
    dropStatementSavepoints();
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The reply is lost: neither success nor failure until the server tells.
        if (r) PQclear(r);
        return resolveLostCommit(xid);
    }
    // A COMMIT of a failed transaction answers ROLLBACK: that is a failure, not a success.
    if (PQresultStatus(r) != PGRES_COMMAND_OK) {
        settlePendingCaches(false);
        raise(r);
    }
    const char* tag = PQcmdStatus(r);
    bool rolledBack = tag && std::strcmp(tag, "ROLLBACK") == 0;
    PQclear(r);
    settlePendingCaches(!rolledBack);
    if (!rolledBack) return keepWaiting(this, std::move(lidos));
    throw ServerError(
        QCoreApplication::translate("korva_db", "A transação foi desfeita pelo servidor."),
        QStringLiteral("40000"));
}

void Database::Savepoint(const std::string& name) {
    if (!m_inTransaction)
        throw Error(QCoreApplication::translate("korva_db", "Não há transação aberta"));
    execDirect("SAVEPOINT " + name);
}

void Database::RollbackToSavepoint(const std::string& name) {
    if (!m_inTransaction || !m_conn || PQstatus(m_conn) != CONNECTION_OK) return;
    execDirect("ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name);
}

void Database::ReleaseSavepoint(const std::string& name) {
    if (!m_inTransaction) return;
    execDirect("RELEASE SAVEPOINT " + name);
}

void Database::Rollback() {
    dropReadAhead(*this);
    settlePendingCaches(false);
    if (!m_conn) return;
    if (!m_inTransaction) return;
    const bool begun = beginFirst(m_inTransaction, m_xid).empty();
    m_inTransaction = false;
    dropStatementSavepoints();
    m_xid.clear();
    takeWithCommit(this);
    if (!begun) return;  // nothing was sent
    if (PQstatus(m_conn) != CONNECTION_OK) return;
    PGresult* r = PQexec(m_conn, "ROLLBACK");
    ++m_statements;
    if (PQresultStatus(r) != PGRES_COMMAND_OK) raise(r);
    PQclear(r);
}

}  // namespace korva::db
