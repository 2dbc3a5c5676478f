#pragma once
// Shared by the item tests: one value read on a connection of its own.
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <libpq-fe.h>

#include <string>

namespace itens_test {

// The first column of the first row: "<none>" without a row, "<null>" for null, "<error>".
inline std::string valor(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    std::string v = PQresultStatus(r) != PGRES_TUPLES_OK ? "<error>"
                    : PQntuples(r) == 0                  ? "<none>"
                    : PQgetisnull(r, 0, 0)               ? "<null>"
                                                         : PQgetvalue(r, 0, 0);
    PQclear(r);
    return v;
}

// A fresh database with the module's "Data_Base" on one connection and a second session that
// sees only what was committed.
struct BancoItens {
    std::string dbname = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(dbname);
    PGconn* side = korva::test::connect(dbname);
    korva::db::Database banco{"Data_Base"};

    BancoItens() { banco.attach(conn); }
    ~BancoItens() {
        banco.Close();
        PQfinish(conn);
        PQfinish(side);
    }
    BancoItens(const BancoItens&) = delete;
    BancoItens& operator=(const BancoItens&) = delete;
    std::string valor(const std::string& sql) { return itens_test::valor(side, sql); }
};

}  // namespace itens_test
