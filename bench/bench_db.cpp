// The record engine beside bare libpq on the same statements, each pair timed in turns.
//  - open and read every value of a 100,000-row, 12-column result (its timestamp read through
//    AsDateTime), against bare libpq with the values parsed into plain structs (std::from_chars
//    for numbers, days and microseconds for the timestamps); once with a timestamp column of
//    365 midnights, once as a plant's work has them: 100,000 timestamps with seconds, 37 s
//    apart, and two columns of 9,000 and 3,000 days in no order;
//  - apply 1,000 cached row modifications inside a transaction, with the affected-row and
//    row-version checks, against the bare loop of prepared statements (one round trip each)
//    doing the same checks, on a table keyed by bigint and on one keyed by numeric(10).
#include "Coleta.h"
#include "EmTurnos.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace korva::db;

namespace {

// The read of 365 midnights (bench_rows) and of distinct timestamps (bench_datas): the columns of
// the first, then the two date columns of the second.
const char* kSelects[] = {
    "select id, codigo, nome, cidade, uf, valor, peso, preco, data, situacao, obs, qtde from "
    "bench_rows",
    "select id, codigo, nome, cidade, uf, valor, peso, preco, data, situacao, obs, qtde, "
    "vencimento, emissao from bench_datas",
};

// The keyed tables of the apply: same rows, bigint or numeric(10) key.
const char* kTables[] = {"bench_big", "bench_num"};

struct Fixture {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    Database db{"Data_Base"};
    Fixture() {
        korva::test::exec(
            conn,
            "create table bench_rows (id numeric(10) primary key, codigo numeric(10), nome "
            "varchar(60), cidade varchar(40), uf varchar(2), valor numeric(15,2), peso "
            "numeric(15,4), preco numeric(15,4), data timestamp(0), situacao varchar(2), obs "
            "varchar(100), qtde numeric(10));"
            "insert into bench_rows select g, g % 977, 'Fornecedor ' || g, 'Cidade ' || (g % 300),"
            " 'MS', g * 1.25, g * 0.5, 10.1234, timestamp '2026-01-01' + (g % 365) * interval '1 "
            "day', 'PE', 'observação ' || g, g % 50 from generate_series(1, 100000) g;"
            "analyze bench_rows;"
            "create table bench_datas (id numeric(10) primary key, codigo numeric(10), nome "
            "varchar(60), cidade varchar(40), uf varchar(2), valor numeric(15,2), peso "
            "numeric(15,4), preco numeric(15,4), data timestamp(0), situacao varchar(2), obs "
            "varchar(100), qtde numeric(10), vencimento timestamp(0), emissao timestamp(0));"
            "insert into bench_datas select g, g % 977, 'Fornecedor ' || g, 'Cidade ' || (g % "
            "300), 'MS', g * 1.25, g * 0.5, 10.1234, timestamp '2026-01-01 06:00:00' + g * "
            "interval '37 seconds', 'PE', 'observação ' || g, g % 50, timestamp '2001-01-01' + "
            "(g * 7919 % 9000) * interval '1 day', timestamp '2012-01-01' + (g::bigint * 104729 % "
            "3000) "
            "* interval '1 day' from generate_series(1, 100000) g;"
            "analyze bench_datas;"
            "create table bench_big (id bigint primary key, nome varchar(60), valor numeric(15,2));"
            "create table bench_num (id numeric(10) primary key, nome varchar(60), valor "
            "numeric(15,2));"
            "insert into bench_big select g, 'Linha ' || g, g from generate_series(1, 20000) g;"
            "insert into bench_num select g, 'Linha ' || g, g from generate_series(1, 20000) g;"
            "analyze bench_big; analyze bench_num;");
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

// ---------------------------------------------------------------- read

struct Carimbo {
    int dias;             // days since 2000-01-01
    long long microsDia;  // microseconds into the day
};

struct Linha {
    double id, codigo, valor, peso, preco, qtde;
    std::string nome, cidade, uf, situacao, obs;
    Carimbo data, vencimento, emissao;
};

int diasDesde2000(int y, int m, int d) {
    // Days from civil (proleptic Gregorian).
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 730425;
}

int num(const char* p, int n) {
    int v = 0;
    std::from_chars(p, p + n, v);
    return v;
}

Carimbo carimbo(const char* d) {
    return {diasDesde2000(num(d, 4), num(d + 5, 2), num(d + 8, 2)),
            ((num(d + 11, 2) * 60LL + num(d + 14, 2)) * 60 + num(d + 17, 2)) * 1000000LL};
}

void readBare(PGconn* c, const char* select, std::vector<Linha>& linhas) {
    PGresult* r = PQexecParams(c, select, 0, nullptr, nullptr, nullptr, nullptr, 0);
    const bool datas = PQnfields(r) > 12;
    const int rows = PQntuples(r);
    linhas.clear();
    linhas.resize(rows);
    auto dbl = [&](int i, int j) {
        double d = 0;
        if (!PQgetisnull(r, i, j)) {
            const char* v = PQgetvalue(r, i, j);
            std::from_chars(v, v + PQgetlength(r, i, j), d);
        }
        return d;
    };
    auto txt = [&](int i, int j) {
        return std::string(PQgetvalue(r, i, j), size_t(PQgetlength(r, i, j)));
    };
    for (int i = 0; i < rows; ++i) {
        Linha& l = linhas[i];
        l.id = dbl(i, 0);
        l.codigo = dbl(i, 1);
        l.nome = txt(i, 2);
        l.cidade = txt(i, 3);
        l.uf = txt(i, 4);
        l.valor = dbl(i, 5);
        l.peso = dbl(i, 6);
        l.preco = dbl(i, 7);
        l.data = carimbo(PQgetvalue(r, i, 8));
        l.situacao = txt(i, 9);
        l.obs = txt(i, 10);
        l.qtde = dbl(i, 11);
        if (datas) {
            l.vencimento = carimbo(PQgetvalue(r, i, 12));
            l.emissao = carimbo(PQgetvalue(r, i, 13));
        }
    }
    benchmark::DoNotOptimize(linhas.data());
    PQclear(r);
}

void BM_ReadAll_Bare(benchmark::State& st) {
    PGconn* c = fx().conn;
    std::vector<Linha> linhas;
    for (auto _ : st) readBare(c, kSelects[st.range(0)], linhas);
}

// What a window does with every value: numbers as numbers, text as text, timestamps as local
// date-times (scripts/bench runs with TZ unset, as most machines do).
void readQuery(Query& q) {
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
                case FieldType::Numeric:
                    sum += x->AsFloat();
                    break;
                case FieldType::DateTime: {
                    // A timestamp as the windows take it: a local date and time.
                    const QDateTime d = x->AsDateTime();
                    sum += d.date().day() + d.time().msecsSinceStartOfDay();
                    break;
                }
                default:
                    chars += x->AsString().size();
            }
        }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
    q.Close();
}

void BM_ReadAll_Query(benchmark::State& st) {
    fx();
    Query q;
    q.SetSQL(kSelects[st.range(0)]);
    for (auto _ : st) readQuery(q);
}

// Both reads taken in turns: the median of the pairs' ratios (Query / bare).
void BM_ReadAll_InTurns(benchmark::State& st) {
    PGconn* c = fx().conn;
    std::vector<Linha> linhas;
    Query q;
    q.SetSQL(kSelects[st.range(0)]);
    bench::EmTurnos turnos;
    for (auto _ : st)
        turnos.turno([&] { readBare(c, kSelects[st.range(0)], linhas); }, [&] { readQuery(q); });
    st.counters["ratio"] = turnos.razao();
    st.counters["bare_ms"] = turnos.pisoMs();
    st.counters["query_ms"] = turnos.medidoMs();
}

// ---------------------------------------------------------------- apply

std::string modify(const char* table) {
    return std::string("update ") + table +
           " set nome = $1, valor = $2 where id = $3 and cast(cast(xmin as text) as bigint) = $4"
           " returning cast(cast(xmin as text) as bigint) as versao";
}

// The bare loop: one prepared statement, one round trip per row, the row versions as it last
// read or wrote them.
struct ApplyBare {
    PGconn* c = fx().conn;
    const char* table;
    std::string stmt;
    std::vector<std::string> versao = std::vector<std::string>(1001);
    int round = 0;
    explicit ApplyBare(const char* t) : table(t), stmt(std::string("bare_upd_") + t) {
        PQclear(PQexec(c, ("deallocate " + stmt).c_str()));
        PQclear(PQprepare(c, stmt.c_str(), modify(table).c_str(), 0, nullptr));
    }
    // The versions as the window read them.
    void readVersions() {
        PGresult* v =
            PQexec(c, (std::string("select id, cast(cast(xmin as text) as bigint) from ") + table +
                       " where id <= 1000")
                          .c_str());
        for (int i = 0; i < PQntuples(v); ++i)
            versao[size_t(std::atoi(PQgetvalue(v, i, 0)))] = PQgetvalue(v, i, 1);
        PQclear(v);
    }
    // False when a row was stale or the statement failed.
    bool run() {
        ++round;
        bool ok = true;
        PQclear(PQexec(c, "BEGIN"));
        for (int i = 1; i <= 1000; ++i) {
            std::string nome = "Bare " + std::to_string(round), valor = std::to_string(i) + ".5",
                        id = std::to_string(i);
            const char* p[4] = {nome.c_str(), valor.c_str(), id.c_str(), versao[size_t(i)].c_str()};
            PGresult* r = PQexecPrepared(c, stmt.c_str(), 4, p, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK || std::strcmp(PQcmdTuples(r), "1") != 0)
                ok = false;
            else
                versao[size_t(i)] = PQgetvalue(r, 0, 0);
            PQclear(r);
        }
        PQclear(PQexec(c, "COMMIT"));
        return ok;
    }
};

// The cached query: the update object's default, every row's version compared and the new one
// read back; on the 1,000 rows after `desde`.
struct ApplyCached {
    Query q;
    UpdateSQL u;
    int round = 0;
    explicit ApplyCached(const char* table, int desde = 0) {
        fx();
        q.SetSQL(QStringLiteral("select id, nome, valor, %2 from %1 where id > %3 and id <= %4 "
                                "order by id")
                     .arg(table, RowVersionColumn())
                     .arg(desde)
                     .arg(desde + 1000));
        u.ModifySQL = {
            QStringLiteral("update %1 set nome = :NOME, valor = :VALOR where id = :OLD_ID"
                           " and %2 %3")
                .arg(table, RowVersionCondition(), RowVersionReturning())};
        q.UpdateObject = &u;
        q.CachedUpdates = true;
    }
    // The edits of a round, before its apply.
    void edit() {
        if (!q.Active()) q.Open();
        ++round;
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("NOME").SetAsString(QString("Cached %1").arg(round));
            q.FieldByName("VALOR").SetAsFloat(round + 0.5);
            q.Post();
        }
    }
    void apply() {
        fx().db.StartTransaction();
        q.ApplyUpdates();
        fx().db.Commit();
        q.CommitUpdates();
    }
};

void BM_Apply1000_BarePrepared(benchmark::State& st) {
    ApplyBare bare(kTables[st.range(0)]);
    bare.readVersions();
    for (auto _ : st)
        if (!bare.run()) st.SkipWithError("stale or failed row");
}

void BM_Apply1000_Cached(benchmark::State& st) {
    ApplyCached cached(kTables[st.range(0)]);
    for (auto _ : st) {
        st.PauseTiming();
        cached.edit();
        st.ResumeTiming();
        cached.apply();
    }
}

// Both in turns on the same table, each on its own 1,000 rows (the edits are not timed).
void BM_Apply1000_InTurns(benchmark::State& st) {
    ApplyBare bare(kTables[st.range(0)]);
    ApplyCached cached(kTables[st.range(0)], 1000);
    bare.readVersions();
    bench::EmTurnos turnos;
    bool ok = true;
    for (auto _ : st) {
        cached.edit();
        turnos.turno([&] { ok = bare.run() && ok; }, [&] { cached.apply(); });
    }
    if (!ok) st.SkipWithError("stale or failed row");
    st.counters["ratio"] = turnos.razao();
}

}  // namespace

BENCHMARK(BM_ReadAll_Bare)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReadAll_Query)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ReadAll_InTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(4);
BENCHMARK(BM_Apply1000_BarePrepared)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Apply1000_Cached)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Apply1000_InTurns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(4);

// Prints the ratios of the benchmarks taken in turns after the table.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::Coleta rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const auto emTurnos = [&](const std::string& nome) {
        return bench::Coleta::contador(rep.primeiro(nome + "/", "ratio"), "ratio");
    };
    const double midnights = emTurnos("BM_ReadAll_InTurns/0");
    const double distintos = emTurnos("BM_ReadAll_InTurns/1");
    std::printf(
        "ratio read 100000x12, 365 midnights (Query / bare libpq into structs, in turns): "
        "%.2f\n",
        midnights);
    std::printf(
        "ratio read 100000x14, distinct timestamps (Query / bare libpq into structs, in "
        "turns): %.2f\n",
        distintos);
    const char* keys[] = {"bigint", "numeric(10)"};
    for (int k = 0; k < 2; ++k)
        std::printf(
            "ratio apply 1000 modifications, %s key (pipelined cache / bare prepared loop, "
            "in turns): %.2f\n",
            keys[k], emTurnos("BM_Apply1000_InTurns/" + std::to_string(k)));
    std::printf("figure read_ratio_asdatetime: %.2f\n", midnights);
    std::printf("figure read_ratio_distinct_timestamps: %.2f\n", distintos);
    return 0;
}
