// Committing a generated run of 1,000, 4,000 and 8,000 carcass weighings into one lot: the run
// of the generation dialog (classification, inserts, qualities) in one transaction, with the
// check of the half-carcass numbers that runs at its commit.
#include "Figuras.h"
#include "orders/weighing/GeraPesagem.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

using namespace korva;
namespace pesagem = korva::orders::pesagem;

namespace {

// The delete in limpa spells this id out as a literal, so the two have to change together.
constexpr qint64 kLote = 60003;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() { db.attach(conn); }
    // The Database works on conn through attach, so it is closed before PQfinish ends the
    // connection.
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
    // Empties the lot between iterations. Without it the second run of 1,000 would add to a lot
    // that already holds 1,000, and the commit check would have more numbers to go through.
    void limpa() {
        test::exec(conn, "delete from korva_pec.carcaca_pesagem where id_lote_abate = 60003");
    }
};

Fixture& fx() {
    static Fixture f;
    return f;
}

void BM_ComitaPesagens(benchmark::State& st) {
    Fixture& f = fx();
    pesagem::Execucao e;
    e.idLote = kLote;
    e.idEspecie = 1;
    e.cabecas = int(st.range(0));
    e.media = db::Decimal(140);
    using Clock = std::chrono::steady_clock;
    double total = 0;
    int vezes = 0;
    for (auto _ : st) {
        // The delete is kept out of both clocks: the library's timer is paused, and t0 is taken
        // only after limpa.
        st.PauseTiming();
        f.limpa();
        st.ResumeTiming();
        const auto t0 = Clock::now();
        const auto r = pesagem::Executa(f.db, e, pesagem::SorteioSemeado(11));
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++vezes;
        // A run that inserted fewer weighings than asked would look fast, so its size is checked.
        if (int(r.inseridos.size()) != e.cabecas) st.SkipWithError("weighings missing");
    }
    // The mean in milliseconds over the iterations, three for each size.
    bench::figura("weighings_" + std::to_string(e.cabecas) + "_commit_ms", total / vezes);
}

}  // namespace

BENCHMARK(BM_ComitaPesagens)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::imprimeFiguras();
    return 0;
}
