// Closing and approving 100 orders in a row through the window code, on the demo list and on a
// list of 2,000 orders in the calendar's period: the list's "&Fechar" (payment check, close,
// follow-up, approval annex and the row read back, in one transaction) and the approval the
// list's "A&provar" runs once the re-login passed (procedure, read-back, history row and webhook
// check in one transaction). Each reports its milliseconds per order and the statements and
// round trips of one close and one approval, counted on the wire. The floor is the same two
// package procedures called bare on libpq for another 100 orders.
#include "ContagemFio.h"
#include "Figuras.h"
#include "orders/list/OrdemCompra.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace korva;

namespace {

using bench::Fio;
using Clock = std::chrono::steady_clock;

constexpr int kOrdens = 100;

// 2 × kOrdens pending copies of order 15227 (items and payment forms too), on today's line 1,
// and `extra` more copies of its header spread over the calendar's 29 days.
struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    explicit Fixture(int extra) {
        test::exec(conn, R"(
create temp table modelo as select * from korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227;
do $$ declare cols text; itens text; formas text; outras text; begin
 select string_agg(case column_name when 'id_ordem_compra_gado' then '2000000 + g'
   when 'data_abate' then 'current_date' else quote_ident(column_name) end, ', '
   order by ordinal_position) into cols
  from information_schema.columns where table_schema = 'korva_pec' and table_name = 'ordem_compra_gado';
 execute 'insert into korva_pec.ordem_compra_gado select ' || cols || ' from modelo, generate_series(1, 200) g';
 select string_agg(case column_name when 'id_ordem_compra_gado' then '5000000 + g'
   when 'data_abate' then 'current_date - 14 + g % 29' else quote_ident(column_name) end, ', '
   order by ordinal_position) into outras
  from information_schema.columns where table_schema = 'korva_pec' and table_name = 'ordem_compra_gado';
 execute 'insert into korva_pec.ordem_compra_gado select ' || outras || ' from modelo, generate_series(1, )" +
                             std::to_string(extra) + R"() g';
 select string_agg(case column_name when 'id_ordem_compra_gado' then '2000000 + g'
   when 'id_item_ordem_compra_gado' then '3000000 + g * 10 + i.id_item_ordem_compra_gado % 10'
   else 'i.' || quote_ident(column_name) end, ', ' order by ordinal_position) into itens
  from information_schema.columns where table_schema = 'korva_pec' and table_name = 'item_ordem_compra_gado';
 execute 'insert into korva_pec.item_ordem_compra_gado select ' || itens ||
   ' from korva_pec.item_ordem_compra_gado i, generate_series(1, 200) g where i.id_ordem_compra_gado = 15227';
 select string_agg(case column_name when 'id_ordem_compra_gado' then '2000000 + g'
   when 'id_forma_pagamen_ordem_compra' then '4000000 + g * 10 + f.id_forma_pagamen_ordem_compra % 10'
   else 'f.' || quote_ident(column_name) end, ', ' order by ordinal_position) into formas
  from information_schema.columns where table_schema = 'korva_pec' and table_name = 'forma_pagamento_ordem_compra';
 execute 'insert into korva_pec.forma_pagamento_ordem_compra select ' || formas ||
   ' from korva_pec.forma_pagamento_ordem_compra f, generate_series(1, 200) g where f.id_ordem_compra_gado = 15227';
end $$;
insert into korva_pec.preco_originacao_item_oc (id_preco_originacao_item, id_ordem_compra_gado, valor_tabela, valor_negociado)
select n.id_preco_originacao_item, 2000000 + g, n.valor_tabela, n.valor_negociado
  from korva_pec.preco_originacao_item_oc n, generate_series(1, 200) g where n.id_ordem_compra_gado = 15227;
analyze;)");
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

// One plant at a time: the windows find their database by its alias. Made on first use and
// dropped before the application object goes, so the windows and their timers die while Qt is
// still there.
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

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// st.range(0): the orders added to the demo list's period besides the 200 copies.
void BM_FechaEAprova100(benchmark::State& st) {
    Fixture& f = fx(int(st.range(0)));
    std::pair<int, int> fecha, aprova;
    Clock::duration tFecha{}, tAprova{};
    for (auto _ : st) {
        for (int i = 1; i <= kOrdens; ++i) {
            const QVariant id(double(2000000 + i));
            if (!f.w->MainTable->Locate(QStringLiteral("Número Ordem Compra"), id)) {
                st.SkipWithError("order not listed");
                return;
            }
            std::unique_ptr<Fio> fio(i == kOrdens ? new Fio(f.conn) : nullptr);
            auto t0 = Clock::now();
            f.w->SpeedButton1Click();
            tFecha += Clock::now() - t0;
            if (fio) fecha = fio->fim();
            if (i == kOrdens) fio.reset(new Fio(f.conn));
            t0 = Clock::now();
            f.w->AprovaOrdem();
            tAprova += Clock::now() - t0;
            if (fio) aprova = fio->fim();
        }
    }
    PGresult* r = PQexec(f.conn,
                         "select count(*) from korva_pec.ordem_compra_gado where situacao = 'AP' "
                         "and id_ordem_compra_gado between 2000001 and 2000100");
    if (std::atoi(PQgetvalue(r, 0, 0)) != kOrdens) st.SkipWithError("not every order approved");
    PQclear(r);
    r = PQexec(f.conn,
               "select count(*) from korva_ger.workflow_anexo where id_tabela_base = 8 and chave "
               "between 2000001 and 2000100");
    if (std::atoi(PQgetvalue(r, 0, 0)) != kOrdens) st.SkipWithError("an annex is missing");
    PQclear(r);
    st.counters["orders_listed"] = f.w->MainTable->RecordCount();
    st.counters["close_ms"] = ms(tFecha) / kOrdens;
    st.counters["approve_ms"] = ms(tAprova) / kOrdens;
    st.counters["close_statements"] = fecha.first;
    st.counters["close_round_trips"] = fecha.second;
    // The larger of the two lists' counts.
    double& figura = bench::figuras()["order_close_round_trips"];
    figura = std::max(figura, double(fecha.second));
    st.counters["approve_statements"] = aprova.first;
    st.counters["approve_round_trips"] = aprova.second;
}

void BM_Piso100(benchmark::State& st) {
    Fixture& f = fx(int(st.range(0)));
    Clock::duration t{};
    for (auto _ : st) {
        for (int i = kOrdens + 1; i <= 2 * kOrdens; ++i) {
            const std::string id = std::to_string(2000000 + i);
            const auto t0 = Clock::now();
            PGresult* r = PQexec(
                f.conn, ("begin; call korva_pec.pkg_ordem_compra_gado__fechar(" + id +
                         "); call korva_pec.pkg_ordem_compra_gado__aprovar(" + id + "); commit")
                            .c_str());
            t += Clock::now() - t0;
            if (PQresultStatus(r) != PGRES_COMMAND_OK) st.SkipWithError(PQerrorMessage(f.conn));
            PQclear(r);
        }
    }
    st.counters["ms_per_order"] = ms(t) / kOrdens;
}

}  // namespace

BENCHMARK(BM_FechaEAprova100)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Piso100)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FechaEAprova100)->Arg(1800)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Piso100)->Arg(1800)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    korva::ui::Dialogs::setResponder([](const korva::ui::DialogRecord&) {
        return std::optional<korva::ui::DialogAnswer>(
            korva::ui::DialogAnswer{korva::ui::mrYes, {}});
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras(0);
    return 0;
}
