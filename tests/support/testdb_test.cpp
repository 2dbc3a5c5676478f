/*
 * Checks the test-database helpers against a live PostgreSQL server: what a clone contains, what
 * each role may do in it, how names are quoted, what failures report, and that a clone is gone
 * once its process ends. Tests that need a server take a clone, connect through open, whose result
 * closes itself, and read answers back through value as text, so expected values are strings even
 * for counts. The drop at exit can only be seen from outside, so the binary starts itself again as
 * a child, which a static initializer diverts before main is reached.
 */
#include "tests/support/testdb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace korva::test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;

// An empty `db` makes connect clone a new database on each call, so tests that need two
// connections to one database keep its name and pass it twice.
Conn open(const std::string& db, const std::string& role = "") {
    return Conn(connect(db, role), &PQfinish);
}

// First column of the first row, as text.
std::string value(PGconn* c, const std::string& sql) {
    // Owned before the status is looked at, so the throw below frees it too; the exception copies
    // the message first.
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(c, sql.c_str()), &PQclear);
    // A statement that returns no rows, such as an INSERT without RETURNING, also ends here; those
    // go through exec.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw std::runtime_error(PQresultErrorMessage(r.get()));
    // PQgetvalue gives an empty string for NULL, so the markers keep three answers apart: no row,
    // a NULL and a real empty text.
    if (PQntuples(r.get()) == 0) return "<no row>";
    return PQgetisnull(r.get(), 0, 0) ? "<null>" : PQgetvalue(r.get(), 0, 0);
}

// pg_database is shared by the whole server, so the count is taken from `postgres` without
// connecting to the database asked about, which may be gone.
std::string databaseCount(const std::string& name) {
    Conn c = open("postgres");
    return value(c.get(), "SELECT count(*) FROM pg_database WHERE datname = '" + name + "'");
}

// Started again by DropsItsDatabasesAtExit with KORVA_TESTDB_CHILD set, this binary makes one
// database, prints its name and exits without running any test.
[[maybe_unused]] const bool childRun = [] {
    // An ordinary run leaves here and goes on to main; only the child makes a database at this
    // point.
    if (std::getenv("KORVA_TESTDB_CHILD") == nullptr) return false;
    std::printf("%s\n", freshDatabase().c_str());
    std::fflush(stdout);
    // A normal exit, not _exit or abort, because the drop under test hangs on the process's exit
    // handling.
    std::exit(0);
}();

TEST(TestDb, FreshDatabaseIsAClone) {
    const auto start = std::chrono::steady_clock::now();
    const std::string name = freshDatabase();
    const auto took = std::chrono::steady_clock::now() - start;
    // The time is only printed; no limit is asserted, so a slow server does not fail the test.
    std::cout << "clone " << name << " took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";

    EXPECT_THAT(name, StartsWith("korva_t_" + std::to_string(getpid()) + "_"));
    Conn c = open(name);
    EXPECT_EQ(name, value(c.get(), "SELECT current_database()"));
    EXPECT_EQ("korva_owner", value(c.get(),
                                   "SELECT pg_get_userbyid(datdba) FROM pg_database "
                                   "WHERE datname = current_database()"));
    // The count must match the number of names in the list: a schema added to one has to be added
    // to the other.
    EXPECT_EQ("9", value(c.get(),
                         "SELECT count(*) FROM pg_namespace WHERE nspname IN "
                         "('korva', 'korva_pec', 'korva_fin', 'korva_mat', 'korva_ven', "
                         "'korva_fis', 'korva_ger', 'korva_rh', 'korva_pcp')"));
    EXPECT_EQ("1", value(c.get(), "SELECT count(*) FROM pg_extension WHERE extname = 'orafce'"));
}

TEST(TestDb, ClonesAreIndependent) {
    const std::string a = freshDatabase();
    const std::string b = freshDatabase();
    ASSERT_NE(a, b);
    // Both connect as the owner, since the ERP role may not create tables in these schemas.
    Conn ca = open(a, kOwnerRole);
    Conn cb = open(b, kOwnerRole);
    exec(ca.get(),
         "CREATE TABLE korva_pec.so_em_a (n integer); INSERT INTO korva_pec.so_em_a VALUES (7)");
    EXPECT_EQ("7", value(ca.get(), "SELECT n FROM so_em_a"));
    // to_regclass answers NULL for an unknown name where a plain SELECT would raise an error, so
    // absence can be compared as a value.
    EXPECT_EQ("<null>", value(cb.get(), "SELECT to_regclass('korva_pec.so_em_a')::text"));
}

// orafce's names and the date style come from the role and database settings, for both roles.
TEST(TestDb, SettingsOfEveryClone) {
    const std::string db = freshDatabase();
    struct Case {
        const char* sql;
        const char* expected;
    };
    // 31 cannot be a month, so the date is read only under DMY, and its text form shows the ISO
    // output. In decode, 2 skips the pair (1, 'um') and matches (2, 'dois').
    const Case cases[] = {
        {"SELECT 1 FROM dual", "1"},
        {"SELECT nvl(NULL::text, 'x')", "x"},
        {"SELECT decode(2, 1, 'um', 2, 'dois', 'outro')", "dois"},
        {"SELECT '31/12/2024'::date::text", "2024-12-31"},
        {"SELECT current_setting('DateStyle')", "ISO, DMY"},
    };
    for (const char* role : {"korva_owner", "korva_user"}) {
        Conn c = open(db, role);
        EXPECT_THAT(value(c.get(), "SHOW search_path"),
                    StartsWith("korva, korva_pec, korva_fin, korva_mat"))
            << role;
        EXPECT_THAT(value(c.get(), "SHOW search_path"), EndsWith("public, oracle")) << role;
        for (const Case& k : cases)
            EXPECT_EQ(k.expected, value(c.get(), k.sql)) << role << ": " << k.sql;
    }
    // Also set on the clone itself, for roles without settings of their own.
    Conn c = open(db);
    // setrole = 0 marks settings that hold for every role in the database. setconfig is an array
    // of name=value entries, joined here so one substring match can search them.
    EXPECT_THAT(value(c.get(),
                      "SELECT array_to_string(s.setconfig, ';') FROM pg_db_role_setting s "
                      "JOIN pg_database d ON d.oid = s.setdatabase "
                      "WHERE d.datname = current_database() AND s.setrole = 0"),
                HasSubstr("oracle"));
}

TEST(TestDb, UserRoleLogsInWithItsPassword) {
    const std::string db = freshDatabase();
    Conn c = open(db, "korva_user");
    EXPECT_EQ("korva_user", value(c.get(), "SELECT current_user"));
    EXPECT_EQ("false false false",
              value(c.get(),
                    "SELECT rolsuper || ' ' || rolcreatedb || ' ' || rolcreaterole "
                    "FROM pg_roles WHERE rolname = current_user"));

    // Connects with libpq directly because connect throws, and the failed connection is needed for
    // its status and message. The explicit password takes precedence over the password file. The
    // server must demand a password for this role, or the login would succeed.
    Conn wrong(PQconnectdb((conninfo(db, "korva_user") + " password=errada").c_str()), &PQfinish);
    EXPECT_EQ(CONNECTION_BAD, PQstatus(wrong.get()));
    EXPECT_THAT(PQerrorMessage(wrong.get()), HasSubstr("password authentication failed"));
}

// The ERP role holds the schema's grants and nothing more: it changes no schema, and of the
// module's tables it may do only what each one's grant says. What a test makes for itself (as
// the owner) is the ERP role's to use, so engine tests over their own tables run as that role.
TEST(TestDb, UserRoleHoldsTheSchemasGrantsAndUsesWhatATestMakes) {
    const std::string db = freshDatabase();
    Conn owner = open(db, kOwnerRole);
    // Made after cloning and without any GRANT, so the ERP role's access below can only come from
    // the clone's default privileges.
    exec(owner.get(),
         "CREATE SEQUENCE korva_pec.sq_teste;"
         "CREATE TABLE korva_pec.teste (id integer PRIMARY KEY, nome varchar(40));"
         "CREATE FUNCTION korva_pec.dobro(n integer) RETURNS integer LANGUAGE sql AS 'SELECT 2 * "
         "n'");
    Conn user = open(db);
    EXPECT_EQ("korva_user", value(user.get(), "SELECT current_user"));
    exec(user.get(),
         "INSERT INTO korva_pec.teste VALUES (nextval('korva_pec.sq_teste'), 'Boi');"
         "UPDATE korva_pec.teste SET nome = 'Vaca'");
    EXPECT_EQ("Vaca", value(user.get(), "SELECT nome FROM teste"));
    EXPECT_EQ("4", value(user.get(), "SELECT dobro(2)"));
    exec(user.get(), "DELETE FROM korva_pec.teste");
    // Each statement is refused for its own reason: not owning the table, no right to create in
    // the schema, and no right to read or to delete from a table of the module.
    for (const char* sql :
         {"DROP TABLE korva_pec.teste", "CREATE TABLE korva_pec.dele (n integer)",
          "SELECT count(*) FROM korva.log_korva", "DELETE FROM korva_pec.permissao_aprovacao"})
        EXPECT_THROW(exec(user.get(), sql), std::runtime_error) << sql;
}

TEST(TestDb, ConninfoQuotesItsValues) {
    struct Case {
        const char* db;
        const char* role;
        const char* expected;
    };
    // Inside the quotes libpq takes a backslash as the escape, so o'neil becomes o\'neil and c:\x
    // becomes c:\\x; the literals here double each backslash once more for C++.
    const Case cases[] = {
        {"korva", "korva_user", "dbname='korva' user='korva_user'"},
        {"a b", "o'neil", "dbname='a b' user='o\\'neil'"},
        {"c:\\x", "r", "dbname='c:\\\\x' user='r'"},
    };
    for (const Case& k : cases) EXPECT_EQ(k.expected, conninfo(k.db, k.role));
    EXPECT_EQ("dbname='korva' user='korva_user'", conninfo("korva")) << "the ERP role by default";
    EXPECT_STREQ("korva_user", std::getenv("PGUSER")) << "the module's own connections too";
}

TEST(TestDb, FailuresCarryTheServerMessage) {
    try {
        Conn c = open("korva_t_nao_existe");
        FAIL() << "connected to a database that does not exist";
    } catch (const std::runtime_error& e) {
        // Matches the server's English wording, so the messages must not be localized.
        EXPECT_THAT(e.what(), HasSubstr("\"korva_t_nao_existe\" does not exist"));
    }
    Conn c = open("");
    try {
        exec(c.get(), "SELECT * FROM tabela_que_nao_existe");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("relation \"tabela_que_nao_existe\" does not exist"));
    }
}

TEST(TestDb, DropsItsDatabasesAtExit) {
    char self[PATH_MAX];
    // readlink writes no terminator, hence the byte held back for it.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    // Set only around popen: the child inherits it when it starts, and this process drops it at
    // once.
    setenv("KORVA_TESTDB_CHILD", "1", 1);
    FILE* p = popen((std::string("'") + self + "'").c_str(), "r");
    unsetenv("KORVA_TESTDB_CHILD");
    ASSERT_NE(nullptr, p);
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, p) != nullptr;
    // pclose waits for the child to end, so its drop is over before the count below. It also comes
    // before the assertion on `got`, so the pipe is closed even when nothing was read.
    EXPECT_EQ(0, pclose(p));
    ASSERT_TRUE(got);
    std::string name(line);
    while (!name.empty() && name.back() == '\n') name.pop_back();

    // Guards the count: an empty or garbled name would match no database and give 0 as well.
    EXPECT_THAT(name, StartsWith("korva_t_"));
    EXPECT_EQ("0", databaseCount(name));
}

}  // namespace
}  // namespace korva::test
