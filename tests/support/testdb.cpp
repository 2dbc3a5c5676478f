#include "tests/support/testdb.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

namespace korva::test {
namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> created;
    pid_t owner = 0;  // the process that made `created`; a forked child must not drop them
    int counter = 0;
    bool atexitRegistered = false;
};

// Function-local, so it exists before any static initialiser of a test file asks for it.
State& state() {
    static State s;
    return s;
}

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Splits one `export A=x B=y` line as bash's printf %q wrote it.
void applyExportLine(const std::string& line) {
    const std::string prefix = "export ";
    if (line.compare(0, prefix.size(), prefix) != 0) return;
    std::vector<std::string> words(1);
    for (size_t i = prefix.size(); i < line.size(); ++i) {
        const char ch = line[i];
        if (ch == '\\' && i + 1 < line.size()) {
            words.back() += line[++i];
        } else if (ch == ' ') {
            if (!words.back().empty()) words.emplace_back();
        } else {
            words.back() += ch;
        }
    }
    for (const std::string& w : words) {
        const size_t eq = w.find('=');
        if (eq != std::string::npos && eq > 0)
            setenv(w.substr(0, eq).c_str(), w.substr(eq + 1).c_str(), 0);
    }
}

// A test binary run by hand (from an IDE, without `eval "$(scripts/db env)"`) still finds the
// cluster of its checkout.
void loadEnvironment() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::getenv("PGHOST") != nullptr) return;
        const std::string cmd =
            std::string("'") + KORVA_SOURCE_DIR + "/scripts/db' env 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        if (p == nullptr) return;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p) != nullptr) {
            std::string line(buf);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            applyExportLine(line);
        }
        pclose(p);
    });
}

std::string quoteValue(const std::string& v) {
    std::string out = "'";
    for (const char ch : v) {
        if (ch == '\\' || ch == '\'') out += '\\';
        out += ch;
    }
    return out + "'";
}

std::string templateName() {
    const char* t = std::getenv("KORVA_TEMPLATE");
    return t != nullptr && *t != '\0' ? t : "korva_template";
}

Conn open(const std::string& info) {
    Conn c(PQconnectdb(info.c_str()), &PQfinish);
    if (PQstatus(c.get()) != CONNECTION_OK) {
        std::string msg = "cannot connect (" + info + "): " + PQerrorMessage(c.get());
        if (std::getenv("PGHOST") == nullptr)
            msg += "start the database with scripts/db and eval \"$(scripts/db env)\"";
        throw std::runtime_error(msg);
    }
    return c;
}

std::string ident(PGconn* c, const std::string& name) {
    char* q = PQescapeIdentifier(c, name.c_str(), name.size());
    if (q == nullptr) throw std::runtime_error(PQerrorMessage(c));
    std::string out(q);
    PQfreemem(q);
    return out;
}

std::string literal(PGconn* c, const std::string& value) {
    char* q = PQescapeLiteral(c, value.c_str(), value.size());
    if (q == nullptr) throw std::runtime_error(PQerrorMessage(c));
    std::string out(q);
    PQfreemem(q);
    return out;
}

// CREATE DATABASE copies the contents but not the ALTER DATABASE ... SET settings, so the
// template's are applied to the clone: roles without settings of their own get them too.
void copyDatabaseSettings(PGconn* c, const std::string& from, const std::string& to) {
    const char* params[] = {from.c_str()};
    Result r(PQexecParams(c,
                          "SELECT unnest(s.setconfig) FROM pg_db_role_setting s "
                          "JOIN pg_database d ON d.oid = s.setdatabase "
                          "WHERE d.datname = $1 AND s.setrole = 0",
                          1, nullptr, params, nullptr, nullptr, 0),
             &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const std::string entry = PQgetvalue(r.get(), i, 0);
        const size_t eq = entry.find('=');
        if (eq == std::string::npos) continue;
        const std::string name = entry.substr(0, eq);
        const std::string value = entry.substr(eq + 1);
        // A list setting is stored with its elements already quoted where they need it.
        const bool list = name == "search_path" || name == "temp_tablespaces";
        exec(c, "ALTER DATABASE " + ident(c, to) + " SET " + ident(c, name) + " = " +
                    (list ? value : literal(c, value)));
    }
}

// Tables, sequences and routines a test makes for itself (as the owner: the ERP role creates
// nothing) are the ERP role's to use, so a test of the record engine over a table of its own
// runs as the ERP role (a member of the ERP group). The module's own objects keep exactly the
// grants the schema gives them.
void grantTestObjects(const std::string& dbname) {
    Conn c = open(conninfo(dbname, kOwnerRole));
    const std::string schemas =
        "korva, korva_pec, korva_fin, korva_mat, korva_ven, korva_fis, korva_ger, korva_rh, "
        "korva_pcp";
    const std::string prefix =
        "ALTER DEFAULT PRIVILEGES FOR ROLE " + kOwnerRole + " IN SCHEMA " + schemas + " GRANT ";
    exec(c.get(), prefix + "SELECT, INSERT, UPDATE, DELETE ON TABLES TO " + kErpGroup + ";" +
                      prefix + "USAGE, SELECT ON SEQUENCES TO " + kErpGroup + ";" + prefix +
                      "EXECUTE ON ROUTINES TO " + kErpGroup);
}

void dropCreated() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.owner != getpid() || s.created.empty()) return;
    try {
        Conn c = open(conninfo("postgres", kOwnerRole));
        for (const std::string& name : s.created) {
            Result r(
                PQexec(
                    c.get(),
                    ("DROP DATABASE IF EXISTS " + ident(c.get(), name) + " WITH (FORCE)").c_str()),
                &PQclear);
            if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
                std::fprintf(stderr, "testdb: cannot drop %s: %s", name.c_str(),
                             PQresultErrorMessage(r.get()));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testdb: cannot drop the test databases: %s\n", e.what());
    }
    s.created.clear();
}

}  // namespace

std::string freshDatabase() {
    loadEnvironment();
    State& s = state();
    std::string name;
    {
        std::lock_guard lock(s.mutex);
        if (s.owner != getpid()) {  // first call, or a forked child: start its own list
            s.owner = getpid();
            s.created.clear();
        }
        name = "korva_t_" + std::to_string(getpid()) + "_" + std::to_string(++s.counter);
    }
    // Cloning and dropping take the owner's CREATEDB right.
    Conn c = open(conninfo("postgres", kOwnerRole));
    const std::string tmpl = templateName();
    // FILE_COPY copies the template's files whole: faster than WAL_LOG for a small template on
    // a cluster that does not fsync.
    const std::string create = "CREATE DATABASE " + ident(c.get(), name) + " TEMPLATE " +
                               ident(c.get(), tmpl) + " STRATEGY FILE_COPY";
    // A session that is just leaving the template (a reload, a tool) makes the copy wait a moment.
    for (int attempt = 1;; ++attempt) {
        try {
            exec(c.get(), create);
            break;
        } catch (const std::runtime_error& e) {
            if (attempt >= 50 ||
                std::string(e.what()).find("is being accessed by other users") == std::string::npos)
                throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    {
        std::lock_guard lock(s.mutex);
        s.created.push_back(name);
        if (!s.atexitRegistered) {
            std::atexit(dropCreated);
            s.atexitRegistered = true;
        }
    }
    copyDatabaseSettings(c.get(), tmpl, name);
    grantTestObjects(name);
    return name;
}

void useErpRoleByDefault(const char* binaryRole) {
    loadEnvironment();
    const char* role = std::getenv("KORVA_TEST_ROLE");
    if (role == nullptr || *role == '\0') role = binaryRole;
    setenv("PGUSER", role != nullptr && *role != '\0' ? role : kErpRole.c_str(), 1);
}

std::string conninfo(const std::string& dbname, const std::string& role) {
    loadEnvironment();
    const char* envUser = std::getenv("PGUSER");
    const std::string user = !role.empty()                            ? role
                             : envUser != nullptr && *envUser != '\0' ? envUser
                                                                      : kErpRole;
    return "dbname=" + quoteValue(dbname) + " user=" + quoteValue(user);
}

PGconn* connect(const std::string& dbname, const std::string& role) {
    const std::string db = dbname.empty() ? freshDatabase() : dbname;
    return open(conninfo(db, role)).release();
}

bool esperaTrava(PGconn* observador, int pid) {
    const std::string sql =
        "select count(*) from pg_locks where not granted and pid = " + std::to_string(pid);
    for (int i = 0; i < 100; ++i) {
        PGresult* r = PQexec(observador, sql.c_str());
        const bool espera = PQntuples(r) == 1 && std::string(PQgetvalue(r, 0, 0)) != "0";
        PQclear(r);
        if (espera) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return false;
}

void exec(PGconn* c, const std::string& sql) {
    Result r(PQexec(c, sql.c_str()), &PQclear);
    const ExecStatusType st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const char* msg = r ? PQresultErrorMessage(r.get()) : PQerrorMessage(c);
        throw std::runtime_error(std::string(msg) + "in: " + sql.substr(0, 300));
    }
}

void ownerExec(const std::string& dbname, const std::string& sql) {
    Conn c = open(conninfo(dbname, kOwnerRole));
    exec(c.get(), sql);
}

std::string ownerValue(const std::string& dbname, const std::string& sql) {
    Conn c = open(conninfo(dbname, kOwnerRole));
    Result r(PQexec(c.get(), sql.c_str()), &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) +
                                 "in: " + sql.substr(0, 300));
    return PQntuples(r.get()) ? PQgetvalue(r.get(), 0, 0) : "<none>";
}

std::string ownerNotices(const std::string& dbname, const std::string& sql) {
    Conn c = open(conninfo(dbname, kOwnerRole));
    std::string avisos;
    PQsetNoticeReceiver(
        c.get(),
        [](void* destino, const PGresult* r) {
            *static_cast<std::string*>(destino) += PQresultErrorMessage(r);
        },
        &avisos);
    exec(c.get(), sql);
    return avisos;
}

int roundTrips(PGconn* c, const std::function<void()>& fn) {
    std::FILE* f = std::tmpfile();
    if (!f) throw std::runtime_error("no temporary file for the wire trace");
    PQtrace(c, f);
    PQsetTraceFlags(c, PQTRACE_SUPPRESS_TIMESTAMPS);
    try {
        fn();
    } catch (...) {
        PQuntrace(c);
        std::fclose(f);
        throw;
    }
    PQuntrace(c);
    std::rewind(f);
    char linha[8192];
    int n = 0;
    while (std::fgets(linha, sizeof linha, f)) {
        if (linha[0] != 'F') continue;
        const char* m = std::strchr(linha + 2, '\t');
        if (m && (!std::strncmp(m + 1, "Sync", 4) || !std::strncmp(m + 1, "Query", 5))) ++n;
    }
    std::fclose(f);
    return n;
}

}  // namespace korva::test
