// The slaughter lots of a live-weight order with 20 lots and 2,000 carcass weighings: opening
// what the lot page reads (the lots with their weights and yields, the price lines and heads of
// the focused lot, the order's slaughtered arrobas) beside the same statements bare on libpq,
// and recomputing the lot totals after one cell changed.
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>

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

// What the lot page opens, through the module: one statement each, whatever the weighings.
struct Pagina {
    NegociacaoPesoVivoLote negociacao;
    db::Query linhas;
    explicit Pagina(db::Database& db) : negociacao(db) {
        linhas.setDatabase(&db);
        linhas.SetSQL(sql::LinhasPrecoLote);
        linhas.CachedUpdates = true;
    }
    void abre(db::Database& db) {
        negociacao.Abre(kOrdem);
        linhas.Close();
        linhas.ParamByName("ID_LOTE_ABATE").SetValue(kLote);
        linhas.ParamByName("TIPO_PESO").SetValue(QStringLiteral("M"));
        linhas.Open();
        AbreComParametros(db, sql::TotalLoteAbatePreco, {{"ID_LOTE_ABATE", kLote}});
        PesoAbateArrobaOrdem(db, kOrdem);
    }
};

// The same four statements bare.
struct Bare {
    struct Stmt {
        std::string sql;
        std::vector<std::string> values;
    };
    std::vector<Stmt> stmts;
    Bare() {
        auto add = [&](const QString& text, std::vector<std::string> values) {
            QStringList names;
            stmts.push_back({db::bindNamedParams(text, &names), std::move(values)});
        };
        add(sql::LoteAbateNegociacao, {"15209"});
        add(sql::LinhasPrecoLote, {"900001", "M"});
        add(sql::TotalLoteAbatePreco, {"900001"});
        add(sql::PesoAbateOrdem, {"15209"});
    }
    int run(PGconn* c) {
        int rows = 0;
        for (const Stmt& s : stmts) {
            std::vector<const char*> v;
            for (const auto& x : s.values) v.push_back(x.c_str());
            PGresult* r = PQexecParams(c, s.sql.c_str(), int(v.size()), nullptr, v.data(), nullptr,
                                       nullptr, 0);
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

void BM_LotesAbertura(benchmark::State& st) {
    Fixture& f = fx();
    Pagina p(f.db);
    int statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        p.abre(f.db);
        statements = f.db.statementCount() - antes;
    }
    st.counters["lots"] = p.negociacao.Q_LoteAbateNegociacao.RecordCount();
    st.counters["lines"] = p.linhas.RecordCount();
    st.counters["statements"] = statements;
}

// One unit value changed: the totals panel again from the lines in memory, no statement.
void BM_TotaisAposCelula(benchmark::State& st) {
    Fixture& f = fx();
    Pagina p(f.db);
    p.abre(f.db);
    auto& q = p.linhas;
    ParametrosTotal par;
    par.aliquotaFunrural = Decimal(2);
    par.programaBonus = par.participaProgramaBonus = true;
    const PercentuaisBonus bonus{Decimal(1), Decimal(0), Decimal(0), Decimal(0), Decimal(0)};
    int n = 0, statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        q.First();
        q.Edit();
        q.FieldByName("valor_unitario").SetAsString(QString::number(300 + (++n % 50)));
        q.Post();
        std::vector<LinhaTotal> linhas;
        linhas.reserve(std::size_t(q.RecordCount()));
        for (q.First(); !q.Eof(); q.Next())
            linhas.push_back({q.FieldByName("id_especie_gado_nota").AsInteger(),
                              Decimal::fromFieldOr0(q.FieldByName("peso_liquido")),
                              Decimal::fromFieldOr0(q.FieldByName("valor_unitario")),
                              Decimal::fromFieldOr0(q.FieldByName("quantidade_acerto"))});
        benchmark::DoNotOptimize(totaisLote(linhas, bonus, par));
        statements = f.db.statementCount() - antes;
    }
    q.CancelUpdates();
    st.counters["lines"] = q.RecordCount();
    st.counters["statements"] = statements;
}

// Module and floor in turns, so the server's state is the same for each.
void BM_LotesAlternada(benchmark::State& st) {
    Fixture& f = fx();
    Pagina p(f.db);
    Bare bare;
    double tBare = 0, tModulo = 0;
    for (auto _ : st) {
        auto t0 = std::chrono::steady_clock::now();
        bare.run(f.conn);
        auto t1 = std::chrono::steady_clock::now();
        p.abre(f.db);
        auto t2 = std::chrono::steady_clock::now();
        tBare += std::chrono::duration<double>(t1 - t0).count();
        tModulo += std::chrono::duration<double>(t2 - t1).count();
    }
    st.counters["ratio"] = tBare > 0 ? tModulo / tBare : 0;
}

}  // namespace

BENCHMARK(BM_LotesBare)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_LotesAbertura)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_TotaisAposCelula)->Unit(benchmark::kMicrosecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_LotesAlternada)->Unit(benchmark::kMillisecond)->MinTime(4)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    struct Collect : benchmark::ConsoleReporter {
        double ratio = 0;
        void ReportRuns(const std::vector<Run>& runs) override {
            ConsoleReporter::ReportRuns(runs);
            for (auto& r : runs)
                if (r.counters.count("ratio")) ratio = r.counters.at("ratio");
        }
    } rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    std::printf("ratio lot data open (module / the same 4 statements bare, taken in turns): %.2f\n",
                rep.ratio);
    return 0;
}
