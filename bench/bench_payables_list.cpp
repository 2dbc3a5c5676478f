// The payable titles list opened on 1,000, 10,000 and 100,000 generated titles spread over 2
// or 6 companies the user may see, every state ticked (all titles listed): the search button
// of the shown window, which reads the keys of the listed titles and the rows of the first
// screenful (the others are read a page at a time as they are reached); all_rows_ms is a walk
// over every row after the opening.
#include "payables/titles/TF_Titulo_Pagar.h"
#include "Figuras.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"
#include "tests/support/titulos_gerados.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace korva;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    std::unique_ptr<payables::TF_Titulo_Pagar> lista;
    Fixture(int titulos, int empresas) {
        test::geraTitulosPagar(conn, titulos, empresas);
        db.attach(conn);
        lista.reset(ui::Form::make<payables::TF_Titulo_Pagar>(nullptr));
        lista->CheckBox1->SetChecked(true);
        lista->CheckBox2->SetChecked(true);
        lista->CheckBox3->SetChecked(true);
    }
    ~Fixture() {
        lista.reset();
        db.Close();
        PQfinish(conn);
    }
};

// One database at a time: each size is generated when its benchmark first runs.
std::unique_ptr<Fixture> g_fixture;
std::pair<int, int> g_atual;
Fixture& fx(int titulos, int empresas) {
    if (!g_fixture || g_atual != std::pair{titulos, empresas}) {
        g_fixture.reset();
        g_fixture = std::make_unique<Fixture>(titulos, empresas);
        g_atual = {titulos, empresas};
    }
    return *g_fixture;
}

void BM_ListaTitulos(benchmark::State& st) {
    const int titulos = int(st.range(0)), empresas = int(st.range(1));
    Fixture& f = fx(titulos, empresas);
    f.lista->B_PesquisaClick();  // the first opening prepares the statement
    using Clock = std::chrono::steady_clock;
    double total = 0;
    int vezes = 0;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        f.lista->B_PesquisaClick();
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++vezes;
    }
    db::Query& q = f.lista->Q_TituloPagar;
    st.counters["rows"] = q.RecordCount();
    if (q.RecordCount() < titulos) st.SkipWithError("titles missing");
    // What a walk over every row costs once the list is open (the print, the totals): each
    // page of titles is read as the walk reaches it.
    const auto t0 = Clock::now();
    size_t lidos = 0;
    const int valor = q.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).Index();
    for (int r = 0; r < q.RecordCount(); ++r) lidos += q.cellAt(r, valor).text.size();
    st.counters["all_rows_ms"] =
        std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    st.counters["pages"] = q.pagesRead();
    // The same statement read whole at its opening, as the list read it before it was paged.
    db::Query inteira;
    inteira.SetSQL(q.SQL());
    for (int i = 0; i < q.GetParams().Count(); ++i)
        inteira.ParamByName(q.GetParams().Items(i).Name()).SetValue(q.GetParams().Items(i).Value());
    const auto t1 = Clock::now();
    inteira.Open();
    st.counters["whole_read_ms"] =
        std::chrono::duration<double, std::milli>(Clock::now() - t1).count();
    benchmark::DoNotOptimize(lidos);
    const std::string nome = "title_list_" + std::to_string(titulos / 1000) + "k" +
                             (empresas == 2 ? "" : "_" + std::to_string(empresas) + "_companies") +
                             "_ms";
    bench::figura(nome, total / vezes);
}

}  // namespace

BENCHMARK(BM_ListaTitulos)
    ->Args({1000, 2})
    ->Args({1000, 6})
    ->Args({10000, 2})
    ->Args({10000, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_ListaTitulos)
    ->Args({100000, 2})
    ->Args({100000, 6})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras();
    return 0;
}
