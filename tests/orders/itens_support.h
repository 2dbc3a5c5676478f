#pragma once
// Shared by the item tests: one value read on a connection of its own.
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

}  // namespace itens_test
