#pragma once

#include <libpq-fe.h>

#include <functional>
#include <string>

// Databases for tests. Every test that needs PostgreSQL works in a database of its own, cloned
// from the template that scripts/db loads from db/. The connection comes from the libpq
// variables of `scripts/db env` (PGHOST, PGPORT, PGUSER, PGPASSFILE; KORVA_TEMPLATE names the
// template); when PGHOST is not set, they are read from `scripts/db env` of this checkout.
namespace korva::test {

// A fresh database cloned from the loaded template (CREATE DATABASE x TEMPLATE korva_template,
// issued from the maintenance database `postgres`), named korva_t_<pid>_<n>, with the template's
// database settings (search_path, datestyle). Dropped WITH (FORCE) when the process exits.
// Returns its name; throws std::runtime_error with the server's message on failure.
std::string freshDatabase();

// Conninfo string for a database and a role ("" = PGUSER): "dbname='...' user='...'".
std::string conninfo(const std::string& dbname, const std::string& role = "");

// Opens a connection to the given database ("" = a fresh one) as the role ("" = PGUSER), its
// password taken from the password file. Throws std::runtime_error with the server's message
// on failure, which fails the running test. The caller owns the connection (PQfinish).
PGconn* connect(const std::string& dbname = "", const std::string& role = "");

// Runs SQL (one or more statements) on the connection; throws std::runtime_error with the
// server's message on error. For fixtures.
void exec(PGconn* c, const std::string& sql);

// Round trips the client made on `c` while `fn` ran, read from libpq's trace of the wire:
// each Sync of the extended protocol or simple Query waits for the server's answer.
int roundTrips(PGconn* c, const std::function<void()>& fn);

}  // namespace korva::test
