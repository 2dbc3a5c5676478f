// Opening the order detail window on a demo order (every query of its show) and saving one
// change of the order (the save checks and the write), with the statements and round trips
// each sends, counted on the wire. The table holds the demo plant plus `extra` orders, so the
// figures can be read for a small and a large table. The contract order and the working-day
// window of its price indicators are measured beside the floor of asking one day at a time.
#include "ContagemFio.h"
#include "Figuras.h"
#include "frame/bases/GravacaoRegistro.h"
#include "orders/list/OrdemCompra.h"
#include "orders/contracts/ContratoDados.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace korva;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    explicit Fixture(int extra) {
        if (extra > 0) {
            test::exec(
                conn,
                "create temp table modelo as select * from korva_pec.ordem_compra_gado where "
                "id_ordem_compra_gado = 15227;");
            test::exec(
                conn,
                "do $$ declare cols text; begin"
                " select string_agg(case column_name when 'id_ordem_compra_gado' then '1000000 + g'"
                "   when 'data_abate' then 'current_date - 60 - (g % 3000)'"
                "   else quote_ident(column_name) end, ', ' order by ordinal_position) into cols"
                "  from information_schema.columns"
                "  where table_schema = 'korva_pec' and table_name = 'ordem_compra_gado';"
                " execute 'insert into korva_pec.ordem_compra_gado select ' || cols ||"
                "  ' from modelo, generate_series(1, " +
                    std::to_string(extra) +
                    ") g';"
                    " end $$;");
            test::exec(conn, "vacuum analyze korva_pec.ordem_compra_gado");
        }
        db.attach(conn);
        w = ui::Form::make<orders::TF_OrdemCompra>(nullptr);
        w->Show();
        QCoreApplication::processEvents();
    }
    ~Fixture() {
        delete w;
        db.Close();
        PQfinish(conn);
    }
};

// One plant at a time: the windows find their database by its alias. Made on first use and dropped
// before the application object goes, so the windows and their timers die while Qt is still there.
std::unique_ptr<Fixture> g_fixture;

Fixture& fx(int extra) {
    static int atual = -1;
    if (!g_fixture || atual != extra) {
        g_fixture.reset();
        g_fixture = std::make_unique<Fixture>(extra);
        atual = extra;
    }
    return *g_fixture;
}

using bench::Fio;

std::pair<int, int> abreEFecha(Fixture& f, qint64 ordem = 15227) {
    f.w->MainTable->Locate(QStringLiteral("Número Ordem Compra"), QVariant(ordem));
    auto* d = ui::Form::make<orders::TF_OrdemCompraDetalhe>(nullptr, *f.w);
    d->MainTable = f.w->MainTable;
    d->Altera();
    Fio fio(f.conn);
    d->Show();  // the show sequence
    auto n = fio.fim();
    f.w->MainTable->Cancel();
    d->Free();
    return n;
}

void BM_AbreDetalhe(benchmark::State& st) {
    Fixture& f = fx(int(st.range(0)));
    std::pair<int, int> n;
    for (auto _ : st) n = abreEFecha(f);
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

void BM_GravaAlteracao(benchmark::State& st) {
    Fixture& f = fx(int(st.range(0)));
    f.w->MainTable->Locate(QStringLiteral("Número Ordem Compra"), QVariant(15227.0));
    std::pair<int, int> n;
    int i = 0;
    for (auto _ : st) {
        f.w->MainTable->Edit();
        f.w->MainTable->FieldByName(QStringLiteral("Observação"))
            .SetAsString(QStringLiteral("Conferido %1").arg(++i));
        Fio fio(f.conn);
        frame::GravaRegistro(*f.w->MainTable, {});  // checks, write, commit
        n = fio.fim();
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// The demo's order under a raw-material contract: the show computes its contract price too.
void BM_AbreDetalheContrato(benchmark::State& st) {
    Fixture& f = fx(0);
    std::pair<int, int> n;
    for (auto _ : st) n = abreEFecha(f, 15290);
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
    bench::figura("contract_order_open_round_trips", n.second);
}

// The working-day window of the indicators, st.range(0) business days long: one statement over
// the company calendar ...
void BM_JanelaIndicadores(benchmark::State& st) {
    Fixture& f = fx(0);
    const int dias = int(st.range(0));
    std::pair<int, int> n;
    for (auto _ : st) {
        Fio fio(f.conn);
        auto j = orders::contratos::JanelaIndicadores(f.db, 1, QDate::currentDate(), 0, dias);
        n = fio.fim();
        benchmark::DoNotOptimize(j);
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// ... against the floor of the same answer asked one calendar day at a time, a count of the
// business days per step, as a loop on the client would.
void BM_JanelaUmDiaPorVez(benchmark::State& st) {
    Fixture& f = fx(0);
    const int dias = int(st.range(0));
    const QDate fim = QDate::currentDate().addDays(-1);
    std::pair<int, int> n;
    for (auto _ : st) {
        Fio fio(f.conn);
        QDate inicio = fim;
        for (int achados = 0; achados < dias && fim.daysTo(inicio) > -366;) {
            const std::string sql = "select korva.dias_uteis(1, '" +
                                    inicio.toString(Qt::ISODate).toStdString() + "', '" +
                                    fim.toString(Qt::ISODate).toStdString() + "')";
            PGresult* r = PQexec(f.conn, sql.c_str());
            achados = std::atoi(PQgetvalue(r, 0, 0));
            PQclear(r);
            if (achados < dias) inicio = inicio.addDays(-1);
        }
        n = fio.fim();
        benchmark::DoNotOptimize(inicio);
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

}  // namespace

BENCHMARK(BM_AbreDetalheContrato)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_JanelaIndicadores)->Arg(5)->Arg(20)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JanelaUmDiaPorVez)->Arg(5)->Arg(20)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbreDetalhe)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_GravaAlteracao)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_AbreDetalhe)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_GravaAlteracao)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras(0);
    return 0;
}
