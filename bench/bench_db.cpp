// The record engine beside bare libpq on the same statements.
//  - open and read every value of a 100,000-row, 12-column result;
//  - apply 1,000 cached row modifications inside a transaction.
#include "platform/db/Format.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <map>
#include <cstdlib>

using namespace korva::db;

namespace {

const char* kSelect =
    "select id, codigo, nome, cidade, uf, valor, peso, preco, data, situacao, obs, qtde from bench_rows";

struct Fixture {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    Database db{"Data_Base"};
    Fixture() {
        korva::test::exec(conn,
                          "create table bench_rows (id numeric(10) primary key, codigo numeric(10), nome varchar(60),"
                          " cidade varchar(40), uf varchar(2), valor numeric(15,2), peso numeric(15,4),"
                          " preco numeric(15,4), data timestamp(0), situacao varchar(2), obs varchar(100),"
                          " qtde numeric(10));"
                          "insert into bench_rows select g, g % 977, 'Fornecedor ' || g, 'Cidade ' || (g % 300),"
                          " 'MS', g * 1.25, g * 0.5, 10.1234, timestamp '2026-01-01' + (g % 365) * interval '1 day',"
                          " 'PE', 'observação ' || g, g % 50 from generate_series(1, 100000) g;"
                          "analyze bench_rows;");
        db.attach(conn);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
};

Fixture& fx() {
    static Fixture f;
    return f;
}

// What a window does with every value: numbers as numbers, text as text, dates as dates.
void BM_ReadAll_Bare(benchmark::State& st) {
    PGconn* c = fx().conn;
    for (auto _ : st) {
        PGresult* r = PQexecParams(c, kSelect, 0, nullptr, nullptr, nullptr, nullptr, 0);
        int rows = PQntuples(r), cols = PQnfields(r);
        double sum = 0;
        qsizetype chars = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                if (PQgetisnull(r, i, j)) continue;
                const char* v = PQgetvalue(r, i, j);
                int len = PQgetlength(r, i, j);
                Oid t = PQftype(r, j);
                if (t == 1700) {
                    double d = 0;
                    std::from_chars(v, v + len, d);
                    sum += d;
                } else if (t == 1114) {
                    auto dt = fromServerDateTime(v, len);
                    sum += dt ? dt->date().day() : 0;
                } else {
                    chars += QString::fromUtf8(v, len).size();
                }
            }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        PQclear(r);
    }
}

void BM_ReadAll_Query(benchmark::State& st) {
    fx();
    Query q;
    q.SetSQL(kSelect);
    for (auto _ : st) {
        q.Open();
        int cols = q.FieldCount();
        std::vector<Field*> f;
        for (int j = 0; j < cols; ++j) f.push_back(&q.Fields(j));
        double sum = 0;
        qsizetype chars = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (Field* x : f) {
                if (x->IsNull()) continue;
                switch (x->DataType()) {
                    case FieldType::Numeric: sum += x->AsFloat(); break;
                    case FieldType::DateTime: sum += x->AsDateTime().date().day(); break;
                    default: chars += x->AsString().size();
                }
            }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        q.Close();
    }
}

void BM_Apply1000_BarePrepared(benchmark::State& st) {
    PGconn* c = fx().conn;
    PGresult* p = PQprepare(c, "bare_upd", "update bench_rows set nome = $1, valor = $2 where id = $3", 0, nullptr);
    PQclear(p);
    for (auto _ : st) {
        PQclear(PQexec(c, "BEGIN"));
        for (int i = 1; i <= 1000; ++i) {
            std::string nome = "Bare " + std::to_string(i), valor = std::to_string(i) + ".5",
                        id = std::to_string(i);
            const char* v[3] = {nome.c_str(), valor.c_str(), id.c_str()};
            PGresult* r = PQexecPrepared(c, "bare_upd", 3, v, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) st.SkipWithError(PQerrorMessage(c));
            PQclear(r);
        }
        PQclear(PQexec(c, "COMMIT"));
    }
}

void BM_Apply1000_Cached(benchmark::State& st) {
    Fixture& f = fx();
    Query q;
    UpdateSQL u;
    q.SetSQL("select id, nome, valor from bench_rows where id <= 1000 order by id");
    u.ModifySQL = {"update bench_rows set nome = :NOME, valor = :VALOR where id = :OLD_ID"};
    q.UpdateObject = &u;
    q.CachedUpdates = true;
    q.Open();
    int round = 0;
    for (auto _ : st) {
        st.PauseTiming();
        ++round;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("NOME").SetAsString(QString("Cached %1").arg(round));
            q.FieldByName("VALOR").SetAsFloat(round + 0.5);
            q.Post();
        }
        st.ResumeTiming();
        f.db.StartTransaction();
        q.ApplyUpdates();
        f.db.Commit();
        q.CommitUpdates();
    }
}

}  // namespace

BENCHMARK(BM_ReadAll_Bare)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReadAll_Query)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Apply1000_BarePrepared)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Apply1000_Cached)->Unit(benchmark::kMillisecond)->MinTime(2);

// Prints the ratios after the table.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    struct Collect : benchmark::ConsoleReporter {
        std::map<std::string, double> t;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (auto& r : runs) t[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
    } rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    auto ratio = [&](const char* a, const char* b) {
        return rep.t.count(a) && rep.t.count(b) ? rep.t[a] / rep.t[b] : 0.0;
    };
    std::printf("ratio read 100000x12 (Query / bare libpq): %.2f\n",
                ratio("BM_ReadAll_Query/min_time:2.000", "BM_ReadAll_Bare/min_time:2.000"));
    std::printf("ratio apply 1000 modifications (cached / bare prepared loop): %.2f\n",
                ratio("BM_Apply1000_Cached/min_time:2.000", "BM_Apply1000_BarePrepared/min_time:2.000"));
    return 0;
}
