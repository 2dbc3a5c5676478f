// The "Lotes Abate" page of the order detail window on a live-weight order with 20 lots and
// 2,000 carcass weighings: opening the page (the lots, the first one focused with its price
// lines and totals) beside the same statements bare on libpq, moving to another lot, and one
// changed unit value posted with the totals again. Each reports the statements it sends, which
// do not grow with the weighings.
#include "Coleta.h"
#include "orders/list/OrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/LoteAbateSql.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/ui/Dialogs.h"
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
using namespace korva::orders;

namespace {

constexpr qint64 kOrdem = 15209, kLote = 900001;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() {
        // 19 more lots on the demo's live-weight order, 2,000 weighings in all (a half of every
        // 97th carcass missing), price lines rebuilt from them.
        test::exec(conn,
                   "insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
                   "codigo_empresa, numero_lote, sequencia, situacao, peso_fazenda, "
                   "rendimento_negociado) select 900000 + g, 15209, 1, 5000 + g, 1 + g, 'A', "
                   "58000 + g * 10, 54.5 from generate_series(1, 19) g;"
                   "insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
                   "id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado, id_idade, "
                   "peso1, peso2) select nextval('korva_pec.sq_carcaca_pesagem'), 900001 + g % "
                   "19, 1 + g % 3, (1 + g % 3) * 10 + 2, case when g % 2 = 0 then 54 else 52 end, "
                   "2 + g % 3, 120 + g % 30, case when g % 97 = 0 then null else 121 + g % 29 end "
                   "from generate_series(1, 1990) g;"
                   "do $$ declare l numeric; begin for l in select id_lote_abate from "
                   "korva_pec.lote_abate where id_ordem_compra_gado = 15209 loop call "
                   "korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(l); end loop; "
                   "end $$;"
                   "update korva_pec.lote_abate set sequencia = 99 where id_lote_abate = 60007;"
                   "analyze korva_pec.carcaca_pesagem; analyze korva_pec.lote_abate_preco;");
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

// The detail window of the order, shown, with its "Lotes Abate" page.
struct Janela {
    orders::TF_OrdemCompra* lista = nullptr;
    TF_OrdemCompraDetalhe* detalhe = nullptr;
    explicit Janela() {
        lista = ui::Form::make<TF_OrdemCompra>(nullptr);
        lista->Show();
        QCoreApplication::processEvents();
        lista->MainTable->Locate(QStringLiteral("Número Ordem Compra"), QVariant(double(kOrdem)));
        detalhe = ui::Form::make<TF_OrdemCompraDetalhe>(nullptr, *lista);
        detalhe->MainTable = lista->MainTable;
        detalhe->Altera();
        detalhe->Show();
    }
    ~Janela() {
        lista->MainTable->Cancel();
        detalhe->Free();
        QCoreApplication::processEvents();
        delete lista;
    }
    TF_OrdemCompraLotesAbate& pagina() { return *detalhe->LotesAbate; }
};

// Made on first use and closed before the application object goes.
std::unique_ptr<Janela> g_janela;

Janela& janela() {
    fx();
    if (!g_janela) g_janela = std::make_unique<Janela>();
    return *g_janela;
}

// The statements the page sends to open, bare on libpq with the same values: the species of
// the two lookups, the lots, the focused lot's settlements, its price lines, the lines and
// bonus programme of its totals.
struct Bare {
    struct Stmt {
        std::string sql;
        std::vector<std::string> values;
    };
    std::vector<Stmt> stmts;
    Bare() {
        const std::map<QString, std::string> valores = {{"ID_ORDEM_COMPRA_GADO", "15209"},
                                                        {"ID_ORDEM_COMPRA", "15209"},
                                                        {"ID_LOTE_ABATE", "900001"},
                                                        {"ADIANTAMENTO", "0"},
                                                        {"TIPO_PESO", "M"}};
        for (const QString& text :
             {sql::EspeciesNotaOrdem, sql::EspeciesPautaOrdem, sql::LoteAbate, sql::AcertoDoLote,
              sql::LinhasPrecoLote, sql::LinhasTotalLAPreco, sql::BonusPecuaristaLote}) {
            QStringList names;
            Stmt st{db::bindNamedParams(text, &names), {}};
            for (const QString& n : names) st.values.push_back(valores.at(n.toUpper()));
            stmts.push_back(std::move(st));
        }
    }
    int run(PGconn* c) {
        int rows = 0;
        for (const Stmt& s : stmts) {
            std::vector<const char*> v;
            for (const auto& x : s.values) v.push_back(x.c_str());
            PGresult* r = PQexecParams(c, s.sql.c_str(), int(v.size()), nullptr, v.data(), nullptr,
                                       nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s", PQerrorMessage(c));
            // the module reads every value of every row: so does the floor
            for (int i = 0; i < PQntuples(r); ++i)
                for (int j = 0; j < PQnfields(r); ++j) rows += PQgetlength(r, i, j) >= 0;
            PQclear(r);
        }
        return rows;
    }
};

void BM_LotesBare(benchmark::State& st) {
    Fixture& f = fx();
    Bare bare;
    for (auto _ : st) benchmark::DoNotOptimize(bare.run(f.conn));
}

// "Lotes Abate" opens: the lots, the first one focused with its lines and totals in the grids.
void BM_AbrePaginaLotes(benchmark::State& st) {
    Fixture& f = fx();
    TF_OrdemCompraLotesAbate& p = janela().pagina();
    int statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        p.Abre();
        statements = f.db.statementCount() - antes;
    }
    st.counters["lots"] = p.Q_LoteAbate.RecordCount();
    st.counters["lines"] = p.Q_LoteAbatePreco.RecordCount();
    st.counters["statements"] = statements;
}

// The focus goes to another lot: its settlements, lines and totals.
void BM_TrocaLote(benchmark::State& st) {
    Fixture& f = fx();
    TF_OrdemCompraLotesAbate& p = janela().pagina();
    p.Abre();
    int statements = 0, n = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        if (++n % 2)
            p.Q_LoteAbate.Next();
        else
            p.Q_LoteAbate.First();
        statements = f.db.statementCount() - antes;
    }
    st.counters["statements"] = statements;
}

// One unit value changed and posted: the line's checks, its write and the totals panel again.
void BM_TotaisAposCelula(benchmark::State& st) {
    Fixture& f = fx();
    TF_OrdemCompraLotesAbate& p = janela().pagina();
    p.Abre();
    auto& q = p.Q_LoteAbatePreco;
    int n = 0, statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        q.First();
        q.Edit();
        q.FieldByName("VALOR_UNITARIO").SetAsString(QString::number(300 + (++n % 50)));
        q.Post();
        statements = f.db.statementCount() - antes;
    }
    st.counters["lines"] = q.RecordCount();
    st.counters["statements"] = statements;
}

// Page and floor in turns, so the server's state is the same for each.
void BM_LotesAlternada(benchmark::State& st) {
    Fixture& f = fx();
    TF_OrdemCompraLotesAbate& p = janela().pagina();
    Bare bare;
    double tBare = 0, tModulo = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        bare.run(f.conn);
        auto t1 = std::chrono::steady_clock::now();
        p.Abre();
        auto t2 = std::chrono::steady_clock::now();
        tBare += std::chrono::duration<double>(t1 - t0).count();
        tModulo += std::chrono::duration<double>(t2 - t1).count();
    }
    st.counters["ratio"] = tBare > 0 ? tModulo / tBare : 0;
}

}  // namespace

BENCHMARK(BM_LotesBare)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_AbrePaginaLotes)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_TrocaLote)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_TotaisAposCelula)->Unit(benchmark::kMicrosecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_LotesAlternada)->Unit(benchmark::kMillisecond)->MinTime(4)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    bench::Coleta rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const double ratio = rep.ultimo("ratio");  // of the benchmark taken in turns
    g_janela.reset();
    std::printf("ratio lot page open (module / the same 7 statements bare, taken in turns): %.2f\n",
                ratio);
    return 0;
}
