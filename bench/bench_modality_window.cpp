// The modality window entering each paying bank: the supplier-bank and bank-name statements,
// the bank page chosen, its lists reopened and the layout pass applied, counted on the wire
// for every one of the fourteen pages; beside it, the bank-name statement run bare on libpq.
// The statements per pass are the same for every bank: the pages are data, not queries.
#include "ContagemFio.h"
#include "Figuras.h"
#include "modalities/pages/DescritorBanco.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/ModalidadeSql.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <ctime>
#include <libpq-fe.h>
#include <memory>
#include <numeric>
#include <vector>

using namespace korva;
using namespace korva::modalidades;

namespace {

constexpr qint64 kTitulo = 880113;

// The title the window reads: its row of the titles table, as the title tab hands it over.
struct TituloBench : payables::FrameTitulo {
    db::Query titulo;
    db::DataSource ds;
    TituloBench() {
        titulo.SetSQL(QStringLiteral(
            "SELECT * FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :T"));
        titulo.ParamByName(QStringLiteral("T")).SetValue(kTitulo);
        titulo.Open();
        ds.SetDataSet(&titulo);
    }
    ~TituloBench() override { ds.SetDataSet(nullptr); }
    db::Query& Titulo() override { return titulo; }
    db::DataSource* DS_Titulo() override { return &ds; }
    QDate Hoje() override { return QDate::currentDate(); }
    bool Editando() override { return true; }
};

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    std::unique_ptr<TituloBench> titulo;
    db::Query registro;
    db::UpdateSQL upd;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Modalidade> janela;
    Fixture() {
        test::exec(conn,
                   "insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                   "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
                   "codigo_banco_modalidade) values (9701, 880113, 100, '01', 'Crédito em Conta "
                   "Corrente', 1)");
        db.attach(conn);
        titulo = std::make_unique<TituloBench>();
        registro.SetSQL(payables::sql::TituloModalidade());
        registro.CachedUpdates = true;
        payables::sql::PreparaUpdTituloModalidade(upd);
        registro.UpdateObject = &upd;
        registro.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(kTitulo);
        registro.Open();
        registro.Edit();
        janela.reset(ui::Form::make<TF_Titulo_Pagar_Detalhe_Modalidade>(*titulo, nullptr));
        janela->MainTable = &registro;
        janela->DS_Titulo_Modalidade.SetDataSet(&registro);
    }
    ~Fixture() {
        janela.reset();
        registro.Cancel();
        registro.Close();
        titulo.reset();
        db.Close();
        PQfinish(conn);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_EntraBanco(benchmark::State& st) {
    Fixture& f = fx();
    const DescritorBanco& d = DescritoresBancos().at(int(st.range(0)));
    f.registro.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(d.codigo);
    test::exec(f.conn, std::string("update korva_fin.banco set leiaute_pagfor = '") +
                           (d.cnab240.value_or(true) ? "CNAB 240" : "CNAB 500") +
                           "' where codigo_banco = 237");
    std::pair<int, int> n;
    for (auto _ : st) {
        bench::Fio fio(f.conn);
        f.janela->DBEdit2Exit();
        n = fio.fim();
    }
    if (!f.janela->PaginaAtual() || f.janela->PaginaAtual()->descritor != &d)
        st.SkipWithError("wrong page");
    st.SetLabel(d.pagina.toStdString());
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
    // The most any page takes.
    double& figura = bench::figuras()["modality_bank_page_round_trips"];
    figura = std::max(figura, double(n.second));
}

// The window open, entering each of the fourteen pages in turn, a thousand times, the events
// of each entry handled as the event loop handles them before the user's next one: what the
// median round of the last hundred costs beside the median of the first hundred, so a page's
// cost does not grow with the rounds made before it.
void BM_EntraCadaBancoMilVezes(benchmark::State& st) {
    Fixture& f = fx();
    const QList<DescritorBanco>& bancos = DescritoresBancos();
    constexpr int kVoltas = 1000, kAmostra = 100;
    // The thread's own processor time: the machine's other load does not count in a round.
    const auto agora = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const auto volta = [&] {
        const double inicio = agora();
        for (const DescritorBanco& d : bancos) {
            if (d.cnab240)
                test::exec(f.conn, *d.cnab240 ? "update korva_fin.banco set leiaute_pagfor = "
                                                "'CNAB 240' where codigo_banco = 237"
                                              : "update korva_fin.banco set leiaute_pagfor = "
                                                "'CNAB 500' where codigo_banco = 237");
            f.registro.FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).SetValue(d.codigo);
            f.janela->DBEdit2Exit();
            QApplication::processEvents();
            if (!f.janela->PaginaAtual() || f.janela->PaginaAtual()->descritor != &d) return -1.0;
        }
        return agora() - inicio;
    };
    f.janela->show();
    QApplication::processEvents();
    for (auto _ : st) {
        st.counters["objects_before"] = double(f.janela->findChildren<QObject*>().size());
        std::vector<double> primeiras, ultimas;
        for (int i = 0; i < kVoltas; ++i) {
            const double ms = volta();
            if (ms < 0) {
                st.SkipWithError("wrong page");
                return;
            }
            if (i < kAmostra) primeiras.push_back(ms);
            if (i >= kVoltas - kAmostra) ultimas.push_back(ms);
        }
        st.counters["objects_after"] = double(f.janela->findChildren<QObject*>().size());
        const auto media = [](const std::vector<double>& v) {
            return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
        };
        // The median round of each hundred: a neighbour's burst of load in a few rounds moves
        // the mean of its hundred, not its median.
        const auto mediana = [](std::vector<double> v) {
            std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
            return v[v.size() / 2];
        };
        st.counters["first100_cpu_ms_per_round"] = media(primeiras);
        st.counters["last100_cpu_ms_per_round"] = media(ultimas);
        st.counters["first100_median_ms"] = mediana(primeiras);
        st.counters["last100_median_ms"] = mediana(ultimas);
        bench::figura("modality_pages_last100_over_first100",
                      mediana(ultimas) / mediana(primeiras));
    }
    f.janela->hide();
}

void BM_NomeBancoLibpq(benchmark::State& st) {
    Fixture& f = fx();
    for (auto _ : st) {
        PGresult* r =
            PQexec(f.conn,
                   "SELECT nome, CAST(leiaute_pagfor AS varchar) FROM korva_fin.banco WHERE "
                   "codigo_banco = 237 AND ( REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL )");
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
    st.counters["statements"] = 1;
    st.counters["round_trips"] = 1;
}

}  // namespace

BENCHMARK(BM_EntraBanco)->DenseRange(0, 13)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_EntraCadaBancoMilVezes)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_NomeBancoLibpq)->Unit(benchmark::kMillisecond)->MinTime(0.5);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras(3);
    return 0;
}
