// The payable titles list on 1,000, 10,000 and 100,000 generated titles spread over 2 or 6
// companies the user may see, every state ticked (all titles listed).
//  - title_list_*_ms: the search button of the shown window, which reads the keys of the listed
//    titles and the rows of the first screenful, and then the first walk over every row, which
//    reads the others a page at a time (title_list_*_open_ms: the opening alone);
//  - title_list_walk_100k_ratio: that walk over 100,000 titles after the opening, against one
//    whole read of the list's statement with its parameters, in turns;
//  - title_list_print_10k_ratio: the list's print of 10,000 titles to PDF after the opening,
//    against the same whole read, in turns.
#include "payables/titles/TF_Titulo_Pagar.h"
#include "EmTurnos.h"
#include "Figuras.h"
#include "payables/titles/ListagemTitulos.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"
#include "tests/support/titulos_gerados.h"

#include <QApplication>
#include <QTemporaryDir>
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

// Every row of the list read once, as the totals and the print read them.
size_t percorre(db::Query& q) {
    size_t lidos = 0;
    const int valor = q.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).Index();
    for (int r = 0; r < q.RecordCount(); ++r) lidos += q.cellAt(r, valor).text.size();
    benchmark::DoNotOptimize(lidos);
    return lidos;
}

// The list's statement with its parameters read whole at its opening, as the list read it
// before it was paged.
int leInteira(db::Query& q) {
    db::Query inteira;
    inteira.SetSQL(q.SQL());
    for (int i = 0; i < q.GetParams().Count(); ++i)
        inteira.ParamByName(q.GetParams().Items(i).Name()).SetValue(q.GetParams().Items(i).Value());
    inteira.Open();
    return inteira.RecordCount();
}

std::string nomeDaFigura(const std::string& antes, int titulos, int empresas,
                         const std::string& depois) {
    return antes + std::to_string(titulos / 1000) + "k" +
           (empresas == 2 ? "" : "_" + std::to_string(empresas) + "_companies") + depois;
}

void BM_ListaTitulos(benchmark::State& st) {
    const int titulos = int(st.range(0)), empresas = int(st.range(1));
    Fixture& f = fx(titulos, empresas);
    f.lista->B_PesquisaClick();  // the first opening prepares the statement
    db::Query& q = f.lista->Q_TituloPagar;
    percorre(q);
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::duration<double, std::milli>;
    double total = 0, abertura = 0;
    int vezes = 0;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        f.lista->B_PesquisaClick();
        const auto t1 = Clock::now();
        percorre(q);
        const auto t2 = Clock::now();
        abertura += Ms(t1 - t0).count();
        total += Ms(t2 - t0).count();
        ++vezes;
    }
    st.counters["rows"] = q.RecordCount();
    if (q.RecordCount() < titulos) st.SkipWithError("titles missing");
    if (!q.paged()) st.SkipWithError("the list opened whole");
    st.counters["open_ms"] = abertura / vezes;
    st.counters["pages"] = q.pagesRead();
    bench::figura(nomeDaFigura("title_list_", titulos, empresas, "_ms"), total / vezes);
    bench::figura(nomeDaFigura("title_list_", titulos, empresas, "_open_ms"), abertura / vezes);
}

// The walk over every row after the opening (not timed) against the whole read, in turns.
void BM_CaminhadaEmTurnos(benchmark::State& st) {
    const int titulos = int(st.range(0)), empresas = int(st.range(1));
    Fixture& f = fx(titulos, empresas);
    db::Query& q = f.lista->Q_TituloPagar;
    bench::EmTurnos turnos;
    for (auto _ : st) {
        f.lista->B_PesquisaClick();
        turnos.turno([&] { leInteira(q); }, [&] { percorre(q); });
    }
    if (!q.paged()) st.SkipWithError("the list opened whole");
    st.counters["ratio"] = turnos.razao();
    st.counters["whole_read_ms"] = turnos.pisoMs();
    st.counters["walk_ms"] = turnos.medidoMs();
    bench::figura(nomeDaFigura("title_list_walk_", titulos, empresas, "_ratio"), turnos.razao());
}

// The list's print to PDF after the opening (not timed) against the whole read, in turns.
void BM_ImpressaoEmTurnos(benchmark::State& st) {
    const int titulos = int(st.range(0)), empresas = int(st.range(1));
    Fixture& f = fx(titulos, empresas);
    db::Query& q = f.lista->Q_TituloPagar;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("titulos.pdf"));
    bench::EmTurnos turnos;
    int paginas = 0;
    for (auto _ : st) {
        f.lista->B_PesquisaClick();
        turnos.turno([&] { leInteira(q); },
                     [&] {
                         payables::ListagemTitulos listagem(q, QStringLiteral("<Todas>"),
                                                            {true, true, true, false});
                         listagem.exportPdf(arquivo);
                         paginas = listagem.pageCount();
                     });
    }
    if (!q.paged()) st.SkipWithError("the list opened whole");
    st.counters["ratio"] = turnos.razao();
    st.counters["pages"] = paginas;
    st.counters["whole_read_ms"] = turnos.pisoMs();
    st.counters["print_ms"] = turnos.medidoMs();
    bench::figura(nomeDaFigura("title_list_print_", titulos, empresas, "_ratio"), turnos.razao());
}

}  // namespace

// In this order so that each generated database serves every benchmark of its size.
BENCHMARK(BM_ListaTitulos)
    ->Args({1000, 2})
    ->Args({1000, 6})
    ->Args({10000, 6})
    ->Args({10000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);
BENCHMARK(BM_ImpressaoEmTurnos)
    ->Args({10000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_ListaTitulos)
    ->Args({100000, 6})
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_CaminhadaEmTurnos)
    ->Args({100000, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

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
