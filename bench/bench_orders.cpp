// Opening the order list (2,000 orders in the period, 100,000 in the table) and building the
// calendar, beside the bare list statement on libpq.
#include "Coleta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

using namespace korva;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    Fixture() {
        test::exec(conn,
                   "create temp table modelo as select * from korva_pec.ordem_compra_gado where "
                   "id_linha_producao = 1"
                   " and tipo_registro = 'C' order by id_ordem_compra_gado limit 1;");
        // 2,000 orders in the period around today, the rest spread over earlier years.
        test::exec(
            conn,
            "do $$ declare cols text; begin"
            " select string_agg(case column_name when 'id_ordem_compra_gado' then '1000000 + g'"
            "   when 'data_abate' then 'case when g <= 2000 then current_date - 14 + (g % 29)"
            "     else current_date - 60 - (g % 3000) end' else quote_ident(column_name) end, ', '"
            "   order by ordinal_position) into cols from information_schema.columns"
            "  where table_schema = 'korva_pec' and table_name = 'ordem_compra_gado';"
            " execute 'insert into korva_pec.ordem_compra_gado select ' || cols ||"
            "  ' from modelo, generate_series(1, 100000) g';"
            " end $$;"
            "select 1;");
        test::exec(conn, "vacuum analyze korva_pec.ordem_compra_gado");
        db.attach(conn);
        w = ui::Form::make<orders::TF_OrdemCompra>(nullptr);
        w->Show();
        QCoreApplication::processEvents();
        w->B_LocalizaClick();  // warm the server's caches before anything is timed
    }
    ~Fixture() {
        delete w;
        db.Close();
        PQfinish(conn);
    }
};

// Made on first use and dropped before the application object goes, so the window and its
// timers die while Qt is still there.
std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// The bare statement, as the list sends it.
struct Bare {
    std::string sql;
    std::vector<db::ParamValue> values;
    std::vector<const char*> v;
    std::vector<Oid> types;
    explicit Bare(orders::TF_OrdemCompra& w) {
        QStringList names;
        sql = db::bindNamedParams(orders::sql::Lista().join('\n'), &names);
        for (const QString& n : names)
            values.push_back(db::ParamValue::fromVariant(w.MainTable->ParamByName(n).Value()));
        for (auto& p : values) {
            v.push_back(p.null ? nullptr : p.text.c_str());
            types.push_back(p.type);
        }
    }
    int run(PGconn* c) {
        PGresult* r = PQexecParams(c, sql.c_str(), int(v.size()), types.data(), v.data(), nullptr,
                                   nullptr, 0);
        int rows = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
        PQclear(r);
        return rows;
    }
};

void BM_ListaBare(benchmark::State& st) {
    Fixture& f = fx();
    Bare bare(*f.w);
    int rows = 0;
    for (auto _ : st) rows = bare.run(f.conn);
    st.counters["rows"] = rows;
}

void BM_ListaJanela(benchmark::State& st) {
    Fixture& f = fx();
    int statements = 0;
    for (auto _ : st) {
        int before = f.db.statementCount();
        f.w->B_LocalizaClick();  // parameters, list and calendar
        statements = f.db.statementCount() - before;
    }
    st.counters["rows"] = f.w->MainTable->RecordCount();
    st.counters["items"] = double(f.w->DBPlanner2->items().size());
    st.counters["statements"] = statements;
}

// Both in turns, so the server's state is the same for each: the ratio of their times.
void BM_ListaAlternada(benchmark::State& st) {
    Fixture& f = fx();
    Bare bare(*f.w);
    double tBare = 0, tJanela = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        bare.run(f.conn);
        auto t1 = std::chrono::steady_clock::now();
        f.w->B_LocalizaClick();
        auto t2 = std::chrono::steady_clock::now();
        tBare += std::chrono::duration<double>(t1 - t0).count();
        tJanela += std::chrono::duration<double>(t2 - t1).count();
    }
    st.counters["ratio"] = tBare > 0 ? tJanela / tBare : 0;
}

}  // namespace

BENCHMARK(BM_ListaBare)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ListaJanela)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_ListaAlternada)->Unit(benchmark::kMillisecond)->MinTime(6);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Coleta rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const double ratio = rep.ultimo("ratio");  // of the benchmark taken in turns
    g_fixture.reset();
    benchmark::Shutdown();
    std::printf(
        "ratio order list open + calendar (window / bare list statement, taken in turns): %.2f\n",
        ratio);
    return 0;
}
