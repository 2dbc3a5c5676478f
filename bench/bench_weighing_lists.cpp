// The weighing lists of a lot of 2,000 carcasses (and of 20, to show that the statements a
// list sends do not grow with the carcasses) written to a file in every text layout, beside a
// plain loop that reads the same weighings bare on libpq and writes their lines with snprintf.
// Prints `figure weighing_list_ratio:` the default list of 2,000 over that loop, the two taken
// in turns.
#include "Coleta.h"
#include "EmTurnos.h"
#include "documents/weighing/Romaneio.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include <memory>

using namespace korva;

namespace {

constexpr qint64 kGrande = 910001, kPequeno = 910002;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    QTemporaryDir dir;
    Fixture() {
        // Two lots on order 15209: 2,000 carcasses of three species (a second half typified
        // apart now and then, a slaughter sequence each, price rows per classification), and 20.
        test::exec(conn, R"(
insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia,
       data_inicio, situacao, observacoes, id_destino_abate)
select 910000 + g, 15209, 1, 7000 + g, g, localtimestamp(0), 'A', 'Lote de medida', 1 from generate_series(1, 2) g;
insert into korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
       id_qualidade_carcaca, id_tipificacao_gado, id_tipificacao_gado_b, carcaca1, carcaca2, peso1, peso2)
select 3000000 + g, case when g <= 2000 then 910001 else 910002 end, 1 + g % 3, (1 + g % 3) * 10 + 2,
       case when g % 13 = 0 then 1 else 24 end, case when g % 2 = 0 then 54 else 52 end,
       case when g % 7 = 0 then 51 end, 2 * g - 1, 2 * g, 120 + g % 30 + 0.5, 121 + g % 29
  from generate_series(1, 2020) g;
insert into korva_pec.registro_abate (id_lote_abate, sequencia_abate, id_carcaca_pesagem)
select id_lote_abate, id_carcaca_pesagem - 3000000, id_carcaca_pesagem from korva_pec.carcaca_pesagem
 where id_lote_abate in (910001, 910002);
insert into korva_pec.lote_abate_preco (id_lote_abate, id_classificacao_pesagem, valor_unitario)
select l, c, 300 + c from (values (910001), (910002)) a (l), (values (12), (22), (32)) b (c);
analyze korva_pec.carcaca_pesagem; analyze korva_pec.registro_abate;)");
        db.attach(conn);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

using Entrada = void (*)(const documents::ContextoRomaneio&);

void lista(benchmark::State& st, Entrada imprime) {
    Fixture& f = fixture();
    documents::ContextoRomaneio c;
    c.IdLoteAbate = st.range(0) == 2000 ? kGrande : kPequeno;
    c.CodigoEmpresa = 1;
    c.Imprimir = false;
    c.NomeArquivo = f.dir.filePath("lista.txt");
    int statements = 0;
    for (auto _ : st) {
        const int antes = f.db.statementCount();
        imprime(c);
        statements = f.db.statementCount() - antes;
    }
    st.counters["statements"] = statements;
    st.counters["bytes"] = double(QFile(c.NomeArquivo).size());
}

// The floor: the weighings bare on libpq, each written as its line of the default list.
void lacoSimples(Fixture& f, const std::string& lote, const std::string& arquivo) {
    const char* v[] = {lote.c_str()};
    PGresult* r = PQexecParams(
        f.conn,
        "select c.carcaca1, c.peso1, c.carcaca2, c.peso2, c.peso1 + c.peso2, e.descricao, "
        "t.sigla,"
        " (select min(r.sequencia_abate) from korva_pec.registro_abate r"
        "   where r.id_carcaca_pesagem = c.id_carcaca_pesagem)"
        " from korva_pec.carcaca_pesagem c"
        " left join korva_pec.especie_gado e on e.id_especie_gado = c.id_especie_gado"
        " left join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = "
        "c.id_tipificacao_gado"
        " where c.id_lote_abate = $1::numeric order by c.id_carcaca_pesagem",
        1, nullptr, v, nullptr, nullptr, 0);
    FILE* out = std::fopen(arquivo.c_str(), "wb");
    char linha[128];
    const int n = PQntuples(r);
    for (int i = 0; i < n; ++i) {
        const int len =
            std::snprintf(linha, sizeof linha,
                          "%04d    %6s                 %04d    %6s =%7s  %-10.10s%-3.3s%04d\r\n",
                          std::atoi(PQgetvalue(r, i, 0)), PQgetvalue(r, i, 1),
                          std::atoi(PQgetvalue(r, i, 2)), PQgetvalue(r, i, 3), PQgetvalue(r, i, 4),
                          PQgetvalue(r, i, 5), PQgetvalue(r, i, 6), std::atoi(PQgetvalue(r, i, 7)));
        std::fwrite(linha, 1, size_t(len), out);
    }
    std::fclose(out);
    PQclear(r);
}

void BM_LacoSimples(benchmark::State& st) {
    Fixture& f = fixture();
    const std::string lote = std::to_string(st.range(0) == 2000 ? kGrande : kPequeno);
    const std::string arquivo = f.dir.filePath("laco.txt").toStdString();
    for (auto _ : st) lacoSimples(f, lote, arquivo);
    st.counters["statements"] = 1;
}

// The default list and the plain loop over the same lot, in turns.
void BM_PadraoEmTurnos(benchmark::State& st) {
    Fixture& f = fixture();
    const std::string lote = std::to_string(st.range(0) == 2000 ? kGrande : kPequeno);
    const std::string arquivo = f.dir.filePath("laco.txt").toStdString();
    documents::ContextoRomaneio c;
    c.IdLoteAbate = st.range(0) == 2000 ? kGrande : kPequeno;
    c.CodigoEmpresa = 1;
    c.Imprimir = false;
    c.NomeArquivo = f.dir.filePath("lista.txt");
    bench::EmTurnos turnos;
    for (auto _ : st)
        turnos.turno([&] { lacoSimples(f, lote, arquivo); },
                     [&] { documents::ImprimeRomaneioPadrao(c); });
    st.counters["ratio"] = turnos.razao();
}

}  // namespace

BENCHMARK(BM_LacoSimples)->Arg(2000)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, padrao, documents::ImprimeRomaneioPadrao)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, G, documents::ImprimeRomaneioLayoutG)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, I, documents::ImprimeRomaneioLayoutI)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, J, documents::ImprimeRomaneioLayoutJ)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, K, documents::ImprimeRomaneioLayoutK)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, L, documents::ImprimeRomaneioLayoutL)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, email, documents::ImprimeRomaneioEmail)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lista, G_email, documents::ImprimeRomaneioLayoutGEmail)
    ->Arg(2000)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PadraoEmTurnos)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2);

namespace {

// The console's table, and the ratio of each run taken in turns kept by name for the figures.
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::Coleta figuras;
    benchmark::RunSpecifiedBenchmarks(&figuras);
    // The default list of 2,000 heads against the plain loop over the same weighings.
    for (const auto& [nome, r] : figuras.execucoes())
        if (nome.rfind("BM_PadraoEmTurnos/2000", 0) == 0 &&
            r.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration &&
            r.counters.count("ratio"))
            std::printf(
                "figure weighing_list_ratio: %s\n",
                QString::number(double(r.counters.at("ratio")), 'f', 2).toLatin1().constData());
    benchmark::Shutdown();
    return 0;
}
