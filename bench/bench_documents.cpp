// The settlement statement of 20 lots: its data opened for layout B (one row per price line)
// and for layout A (the lines merged), beside the same statements bare on libpq. Each reports
// the statements it sends and the price lines it covers: the statements do not grow with the
// lines. Two sizes of the same 20 lots (about 60 and 240 price lines) show it.
#include "documents/statement/AcertoSql.h"
#include "documents/statement/RelatoriosAcerto.h"
#include "frame/routines/U_KORVA.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <map>

using namespace korva;
using namespace korva::documents;

namespace {

constexpr qint64 kOrdem = 15209;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() {
        // 19 more lots on the demo's order, 20 in all, each with its carcasses and price lines.
        test::exec(
            conn,
            "insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, "
            "codigo_empresa, "
            "numero_lote, sequencia, situacao) select 900000 + g, 15209, 1, 5000 + g, 1 + g, 'A' "
            "from generate_series(1, 19) g;"
            "update korva_pec.parametros set layout_acerto = 'B' where codigo_empresa = 1;");
        db.attach(conn);
        frame::LimpaClausulaIn(1);
        for (qint64 l = 900001; l <= 900019; ++l) frame::InsereClausulaIn(1, l);
        frame::InsereClausulaIn(1, 60007);
        linhas(3);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
    // `porLote` price lines of dead weight on every lot of the order.
    void linhas(int porLote) {
        test::exec(conn,
                   "delete from korva_pec.lote_abate_preco where id_lote_abate in (select "
                   "id_lote_abate from "
                   "korva_pec.lote_abate where id_ordem_compra_gado = 15209);"
                   "insert into korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, "
                   "id_classificacao_pesagem, "
                   "id_tipificacao_gado, id_qualidade_carcaca, especie_pauta, quantidade, peso, "
                   "peso_liquido, "
                   "valor_unitario) select l.id_lote_abate, 'M', 12, 54, 24, 1, 1 + g % 7, 250 + "
                   "g, 250 + g, "
                   "290 + g % 13 from korva_pec.lote_abate l cross join generate_series(1, " +
                       std::to_string(porLote) +
                       ") g where l.id_ordem_compra_gado = 15209;"
                       "analyze korva_pec.lote_abate_preco;");
    }
};

Fixture& fx() {
    static Fixture f;
    return f;
}

EntradaAcerto entrada() {
    EntradaAcerto e;
    e.ordem = kOrdem;
    e.aliquotaFunrural = *db::Decimal::parse("1.5");
    return e;
}

// The same statements bare: the parameters, the purchase parameters and the data set.
struct Bare {
    struct Stmt {
        std::string sql;
        std::vector<std::string> values;
    };
    std::vector<Stmt> stmts;
    explicit Bare(const QString& dados) {
        const std::map<QString, std::string> valores = {{"ID_ORDEM_COMPRA_GADO", "15209"},
                                                        {"CODIGO_EMPRESA", "1"},
                                                        {"FILTRA_LOTE_ABATE", "1"},
                                                        {"ADIANTAMENTO", "0"},
                                                        {"INFORMA_ADTO", "0"},
                                                        {"IMPRIME_RECIBO_UNICO", "0"},
                                                        {"GRAXARIA", "0"},
                                                        {"ALIQUOTA_FUNRURAL", "1.5"}};
        for (const QString& text : {sql::Parametros(), sql::ParametroCompra(), dados}) {
            QStringList names;
            Stmt st{db::bindNamedParams(text, &names), {}};
            for (const QString& n : names) st.values.push_back(valores.at(n.toUpper()));
            stmts.push_back(std::move(st));
        }
    }
    int run(PGconn* c) {
        int n = 0;
        for (const Stmt& s : stmts) {
            std::vector<const char*> v;
            for (const auto& x : s.values) v.push_back(x.c_str());
            PGresult* r = PQexecParams(c, s.sql.c_str(), int(v.size()), nullptr, v.data(), nullptr,
                                       nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s", PQerrorMessage(c));
            for (int i = 0; i < PQntuples(r); ++i)
                for (int j = 0; j < PQnfields(r); ++j) n += PQgetlength(r, i, j) >= 0;
            PQclear(r);
        }
        return n;
    }
};

void porLinhas(benchmark::State& st) {
    static int atual = 0;
    const int porLote = int(st.range(0));
    if (atual != porLote) fx().linhas(atual = porLote);
}

void BM_AcertoBBare(benchmark::State& st) {
    porLinhas(st);
    Bare bare(sql::RelatorioB());
    for (auto _ : st) benchmark::DoNotOptimize(bare.run(fx().conn));
}

void BM_AcertoB(benchmark::State& st) {
    porLinhas(st);
    Fixture& f = fx();
    RelatoriosAcerto r;
    int statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        r.AbreRelatorio(entrada());
        statements = f.db.statementCount() - antes;
    }
    st.counters["lines"] = r.Q_RelatorioB.RecordCount();
    st.counters["statements"] = statements;
}

// The statement drawn whole (as for its PDF): the data again and, per lot, its summaries.
void BM_AcertoBPaginas(benchmark::State& st) {
    porLinhas(st);
    Fixture& f = fx();
    RelatoriosAcerto r;
    int statements = 0, paginas = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        r.AbreRelatorio(entrada());
        r.ppRelatorioB().prepare();
        paginas = r.ppRelatorioB().pageCount();
        statements = f.db.statementCount() - antes;
    }
    st.counters["lines"] = r.Q_RelatorioB.RecordCount();
    st.counters["pages"] = paginas;
    st.counters["statements"] = statements;
}

}  // namespace

BENCHMARK(BM_AcertoBBare)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcertoB)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcertoBPaginas)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
