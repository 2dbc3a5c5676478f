#pragma once
// Counts what the client sends on a connection: statements (Execute of the extended protocol,
// or a simple Query) and round trips (each Sync or simple Query waits for the server's answer).
// With KORVA_BENCH_FIO set to a file name, the messages counted are appended to that file, to
// read which statements a figure stands for.
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace bench {

struct Fio {
    PGconn* conn;
    FILE* f = std::tmpfile();
    explicit Fio(PGconn* c) : conn(c) {
        PQtrace(conn, f);
        PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    // {statements, round trips} since the start.
    std::pair<int, int> fim() {
        PQuntrace(conn);
        std::rewind(f);
        char linha[8192];
        int statements = 0, roundTrips = 0;
        const char* destino = std::getenv("KORVA_BENCH_FIO");
        FILE* copia = destino && *destino ? std::fopen(destino, "a") : nullptr;
        while (std::fgets(linha, sizeof linha, f)) {
            if (linha[0] != 'F') continue;
            if (copia) std::fputs(linha, copia);
            const char* m = std::strchr(linha + 2, '\t');
            if (!m) continue;
            ++m;
            if (!std::strncmp(m, "Execute", 7)) ++statements;
            if (!std::strncmp(m, "Query", 5)) ++statements, ++roundTrips;
            if (!std::strncmp(m, "Sync", 4)) ++roundTrips;
        }
        std::fclose(f);
        if (copia) {
            std::fputs("----\n", copia);
            std::fclose(copia);
        }
        return {statements, roundTrips};
    }
};

}  // namespace bench
