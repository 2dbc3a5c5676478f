// Opening an attached file of a title: the content read on the attachment store's own
// connection (opened for the read, as the tab does), beside the bare bytea read on libpq over
// an open connection and over a connection opened for it, for files of 1 MB and 20 MB.
#include "payables/attachments/AnexoArquivo.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

using namespace korva;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() {
        // Two attachments of title 880113: 1 MB (key 9001) and 20 MB (key 9020), bytes that
        // do not compress.
        test::exec(conn,
                   "insert into korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, "
                   "sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) select 9000 + m, "
                   "880113, 'arquivo', 'arquivo.bin', (select string_agg(decode(md5(g::text), "
                   "'hex'), '') from generate_series(1, m * 65536) g) from (values (1), (20)) "
                   "v(m)");
        db.attach(conn);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void leLibpq(PGconn* c, long id, benchmark::State& st) {
    const std::string chave = std::to_string(id);
    const char* valores[] = {chave.c_str()};
    PGresult* r = PQexecParams(c,
                               "select nome_arquivo, arquivo from korva_fin.titulo_pagar_anexos "
                               "where id_titulo_pagar_anexos = $1::numeric",
                               1, nullptr, valores, nullptr, nullptr, 1);
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
        st.SkipWithError(PQerrorMessage(c));
    else
        benchmark::DoNotOptimize(PQgetlength(r, 0, 1));
    PQclear(r);
}

void BM_LeAnexo(benchmark::State& st) {
    Fixture& f = fx();
    qsizetype bytes = 0;
    for (auto _ : st) {
        const auto a = payables::LeAnexoTitulo(f.db, 9000 + st.range(0));
        bytes = a ? a->arquivo.size() : 0;
    }
    st.counters["MB"] = double(bytes) / (1024 * 1024);
}

void BM_LeAnexoLibpq(benchmark::State& st) {
    Fixture& f = fx();
    for (auto _ : st) leLibpq(f.conn, 9000 + st.range(0), st);
}

void BM_LeAnexoLibpqConexaoNova(benchmark::State& st) {
    Fixture& f = fx();
    for (auto _ : st) {
        PGconn* c = test::connect(f.name);
        leLibpq(c, 9000 + st.range(0), st);
        PQfinish(c);
    }
}

}  // namespace

BENCHMARK(BM_LeAnexo)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LeAnexoLibpq)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_LeAnexoLibpqConexaoNova)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
