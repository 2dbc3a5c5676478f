#pragma once

#include <libpq-fe.h>

#include <functional>
#include <string>

// Databases for tests. Every test that needs PostgreSQL works in a database of its own, cloned
// from the template that scripts/db loads from db/. The connection comes from the libpq
// variables of `scripts/db env` (PGHOST, PGPORT, PGUSER, PGPASSFILE; KORVA_TEMPLATE names the
// template); when PGHOST is not set, they are read from `scripts/db env` of this checkout.
namespace korva::test {

// The roles tests connect as. Every connection is the ERP role's unless a test names the owner:
// the code under test then holds only the rights the schema grants it, so a missing grant fails
// a test. The owner (who owns the schemas) is for loading fixtures and checking the schema.
inline const std::string kErpRole = "korva_user";
inline const std::string kOwnerRole = "korva_owner";
// The group that holds the ERP rights (nobody logs in as it): the module's login and every
// user's own login are its members.
inline const std::string kErpGroup = "korva_erp";

// Makes the ERP role the process's libpq user (PGUSER), so that the module's own connections
// (a data module that connects by itself, a re-login) are the ERP role's too. The test main
// calls it before any test runs. A test binary whose fixtures still load through the module's
// own connection names another role (its CMake ROLE, handed in as `binaryRole`);
// KORVA_TEST_ROLE overrides both.
void useErpRoleByDefault(const char* binaryRole = nullptr);

// A fresh database cloned from the loaded template (CREATE DATABASE x TEMPLATE korva_template,
// issued from the maintenance database `postgres`), named korva_t_<pid>_<n>, with the template's
// database settings (search_path, datestyle). What a test then creates in it as the owner is
// granted to the ERP group (default privileges of the clone only; the module's own objects keep
// the grants of db/). Dropped WITH (FORCE) when the process exits.
// Returns its name; throws std::runtime_error with the server's message on failure.
std::string freshDatabase();

// Conninfo string for a database and a role ("" = PGUSER, which the test main makes the ERP
// role; a benchmark keeps the environment's): "dbname='...' user='...'".
std::string conninfo(const std::string& dbname, const std::string& role = "");

// Opens a connection to the given database ("" = a fresh one) as the role ("" = PGUSER: the
// ERP role in tests), its password taken from the password file. Throws std::runtime_error
// with the server's message on failure, which fails the running test. The caller owns the
// connection (PQfinish).
PGconn* connect(const std::string& dbname = "", const std::string& role = "");

// Runs SQL (one or more statements) on the connection; throws std::runtime_error with the
// server's message on error. For fixtures.
void exec(PGconn* c, const std::string& sql);

// Waits (three seconds at most) until the server process `pid` waits for a lock, as
// `observador`, a connection of its own, sees it; false when it never did.
bool esperaTrava(PGconn* observador, int pid);

// Runs fixture SQL on the database as the owner, on a connection of its own that is closed
// afterwards (what it writes is committed before the test goes on).
void ownerExec(const std::string& dbname, const std::string& sql);

// The first column of the first row of a query run as the owner ("<none>" without a row), for
// what the ERP role may not read (the audit log, a routine the module does not call). Throws
// std::runtime_error with the server's message on error.
std::string ownerValue(const std::string& dbname, const std::string& sql);

// Runs SQL on the database as the owner, as ownerExec does, and returns the text of every
// notice the server raised while it ran (a migration's report), one after another.
std::string ownerNotices(const std::string& dbname, const std::string& sql);

// Round trips the client made on `c` while `fn` ran, read from libpq's trace of the wire:
// each Sync of the extended protocol or simple Query waits for the server's answer.
int roundTrips(PGconn* c, const std::function<void()>& fn);

}  // namespace korva::test
