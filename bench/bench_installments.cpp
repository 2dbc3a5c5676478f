// Installments of a title with five distribution lines: 24 made in one run (every check first,
// then one transaction), with the statements and round trips the run sends and the statements
// each further installment adds, beside the same writes sent bare on libpq (a title insert and
// one insert of its five lines per installment, in one transaction).
#include "ContagemFio.h"
#include "Figuras.h"
#include "payables/installments/ParcelasRegras.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

using namespace korva;

namespace {

constexpr qint64 kTitulo = 880115;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() {
        test::exec(conn,
                   "insert into korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, "
                   "sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) select "
                   "900 + g, 880115, 201, 20, 5000.00 from generate_series(1, 5) g");
        db.attach(conn);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
    void limpa() {
        test::exec(conn,
                   "delete from korva_fin.titulo_pagar where numero_titulo like 'PREV-%' and "
                   "sequencial_titulo_pagar <> 880115");
    }
    std::pair<int, int> gera(int n) {
        payables::PedidoParcelas p;
        p.titulo = kTitulo;
        p.quantidade = QString::number(n);
        p.base = QDate(2025, 1, 10);
        bench::Fio fio(conn);
        const payables::ResultadoParcelas r = payables::GeraParcelas(db, p);
        const auto contagem = fio.fim();
        if (!r.recusa.isEmpty() || r.criadas != n) std::fprintf(stderr, "run refused\n");
        return contagem;
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_GeraParcelas(benchmark::State& st) {
    Fixture& f = fx();
    const int n = int(st.range(0));
    f.limpa();
    const int umaParcela = f.gera(1).first;
    f.limpa();
    std::pair<int, int> c;
    for (auto _ : st) {
        c = f.gera(n);
        st.PauseTiming();
        f.limpa();
        st.ResumeTiming();
    }
    st.counters["statements"] = c.first;
    st.counters["round_trips"] = c.second;
    st.counters["statements_per_installment"] = double(c.first - umaParcela) / (n - 1);
    bench::figura("installment_run_" + std::to_string(n) + "_round_trips", c.second);
}

void BM_GeraParcelasLibpq(benchmark::State& st) {
    Fixture& f = fx();
    const int n = int(st.range(0));
    f.limpa();
    for (auto _ : st) {
        std::string sql = "begin;";
        for (int i = 1; i <= n; ++i) {
            const std::string numero = "'PREV-" + std::to_string(i + 1) + "'";
            sql +=
                "with t as (insert into korva_fin.titulo_pagar (sequencial_titulo_pagar, "
                "numero_titulo, data_vencimento_original, data_vencimento, valor, origem, "
                "data_emissao, codigo_empresa, codigo_empresa_local, codigo_fornecedor, "
                "sequencial_especie_titulo, codigo_indice, usuario_criacao) select "
                "nextval('korva_fin.sq_titulo_pagar'), " +
                numero + ", date '2025-01-10' + 30 * " + std::to_string(i) +
                ", date '2025-01-10' + 30 * " + std::to_string(i) +
                ", valor, origem, data_emissao, codigo_empresa, codigo_empresa_local, "
                "codigo_fornecedor, sequencial_especie_titulo, codigo_indice, current_user "
                "from korva_fin.titulo_pagar where sequencial_titulo_pagar = 880115 returning "
                "sequencial_titulo_pagar) insert into korva_fin.custo_titulo_pagar "
                "(id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
                "codigo_objeto_custo, valor) select nextval('korva_fin.sq_custo_titulo_pagar'), "
                "t.sequencial_titulo_pagar, c.codigo_empenho, c.codigo_objeto_custo, c.valor "
                "from t, korva_fin.custo_titulo_pagar c where c.sequencial_titulo_pagar = "
                "880115;";
        }
        sql += "commit;";
        PGresult* r = PQexec(f.conn, sql.c_str());
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "%s\n", PQerrorMessage(f.conn));
        PQclear(r);
        st.PauseTiming();
        f.limpa();
        st.ResumeTiming();
    }
    st.counters["statements"] = 2 + n;
    st.counters["round_trips"] = 1;
}

}  // namespace

BENCHMARK(BM_GeraParcelas)->Arg(24)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_GeraParcelasLibpq)->Arg(24)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras(0);
    return 0;
}
