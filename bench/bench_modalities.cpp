// A slip code read to a rebuilt field grid, at the model's level: the map read for the
// record's type and layout, the code cut into the modality record, the grid rebuilt from the
// same map; beside its floor, the same map statement run bare on libpq and the same pieces cut
// by a plain loop. The statements and round trips of one code are counted on the wire.
#include "ContagemFio.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace korva;
using namespace korva::modalidades;

namespace {

const char* kFixture = R"SQL(
CREATE TABLE mapa_bench (
    id_tipo_codbar numeric(10), tipo numeric(1), ordem numeric(5), nome_campo varchar(30),
    descricao varchar(60), posicao numeric(3), tamanho numeric(3));
INSERT INTO mapa_bench
SELECT t, 0, o, c, d, p, n
  FROM generate_series(1, 200) t,
       (VALUES (1, 'CODIGO_BANCO', 'Banco', 1, 3), (2, 'MOEDA', 'Moeda', 4, 1),
               (3, 'DIGITO_CODIGO_BARRA', 'DAC', 5, 1), (4, 'FATOR_VENCIMENTO', 'Fator', 6, 4),
               (5, 'VALOR_DOCUMENTO', 'Valor', 10, 10), (6, 'CAMPO_LIVRE', 'Campo Livre', 20, 25))
       AS m(o, c, d, p, n);
CREATE INDEX ix_mapa_bench ON mapa_bench (id_tipo_codbar, tipo);
CREATE TABLE modalidade_bench (
    id numeric(10) PRIMARY KEY, id_tipo_codbar numeric(10), codigo_banco numeric(5),
    moeda varchar(1), digito_codigo_barra varchar(1), fator_vencimento varchar(4),
    valor_documento numeric(15,2), campo_livre varchar(25));
INSERT INTO modalidade_bench (id, id_tipo_codbar) VALUES (1, 77);
ANALYZE mapa_bench;
)SQL";

const QString kCodigo = QStringLiteral("23799755200003700003381260007827139500006330");

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    db::Query registroQuery;
    std::unique_ptr<RegistroDataset> registro;
    FonteMapaBanco fonte{QStringLiteral("mapa_bench")};
    GradeBoleto grade{fonte};
    Fixture() {
        test::exec(conn, kFixture);
        db.attach(conn);
        registroQuery.SetSQL(QStringLiteral("SELECT * FROM modalidade_bench WHERE id = 1"));
        registroQuery.Open();
        registroQuery.Edit();
        registro = std::make_unique<RegistroDataset>(registroQuery);
    }
    ~Fixture() {
        registroQuery.Close();
        db.Close();
        PQfinish(conn);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_CodigoLidoAteAGrade(benchmark::State& st) {
    Fixture& f = fx();
    std::pair<int, int> n;
    for (auto _ : st) {
        bench::Fio fio(f.conn);
        const auto r = f.grade.SetarCodBarraBoleto(kCodigo, LayoutBoleto::CodigoBarra, *f.registro);
        n = fio.fim();
        if (r) st.SkipWithError(r->mensagem.toStdString().c_str());
        benchmark::DoNotOptimize(f.grade.modelo().rowCount());
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// The floor: the map's statement with its values written in, and the pieces cut and kept.
void BM_CodigoLidoLibpq(benchmark::State& st) {
    Fixture& f = fx();
    const char* sql =
        "SELECT ordem, nome_campo, descricao, posicao, tamanho FROM mapa_bench"
        " WHERE id_tipo_codbar = 77 AND tipo = 0 ORDER BY ordem";
    const QByteArray codigo = kCodigo.toLatin1();
    for (auto _ : st) {
        PGresult* r = PQexec(f.conn, sql);
        std::vector<QByteArray> pecas;
        for (int i = 0; i < PQntuples(r); ++i) {
            const int p = std::atoi(PQgetvalue(r, i, 3)), t = std::atoi(PQgetvalue(r, i, 4));
            pecas.push_back(codigo.mid(p - 1, t));
        }
        PQclear(r);
        benchmark::DoNotOptimize(pecas.data());
    }
    st.counters["statements"] = 1;
    st.counters["round_trips"] = 1;
}

// A code read from the reader's packet through the view of the bank register's maps (the demo
// Itaú type): its field, the page's exit check, the split and the rebuilt grid.
void BM_CodigoLidoPelaVisao(benchmark::State& st) {
    Fixture& f = fx();
    test::exec(f.conn, R"SQL(
CREATE TABLE IF NOT EXISTS modalidade_visao (
    id numeric(10) PRIMARY KEY, id_tipo_codbar numeric(5), codigo_banco_fornecedor numeric(5),
    digito_codigo_barra varchar(1), fator_vencimento varchar(4), valor_documento numeric(15,2),
    campo_livre varchar(25), carteira varchar(3), nosso_numero varchar(20));
INSERT INTO modalidade_visao (id, id_tipo_codbar, codigo_banco_fornecedor) VALUES (1, 5, 341)
    ON CONFLICT DO NOTHING;
)SQL");
    db::Query q;
    q.SetSQL(QStringLiteral("SELECT * FROM modalidade_visao WHERE id = 1"));
    q.Open();
    q.Edit();
    RegistroDataset registro(q);
    FonteMapaBanco visao;
    GradeBoleto grade{visao};
    const QString pacote = QStringLiteral("  34191000100000150751091234567812345678901234\r\n");
    const PaginaBoleto* pagina = PaginaBoletoDoBanco(341, {});
    std::pair<int, int> n;
    for (auto _ : st) {
        bench::Fio fio(f.conn);
        const auto d = DestinoDoCodigoLido(341, QStringLiteral("31"), {}, pacote);
        const QString codigo = std::get<DestinoCodigoLido>(d).codigo;
        const auto saida = SaiCodBarBoleto(*pagina, codigo, LayoutBoleto::CodigoBarra, "01", "341");
        const auto r = grade.SetarCodBarraBoleto(codigo, LayoutBoleto::CodigoBarra, registro);
        n = fio.fim();
        if (r || saida.recusa) st.SkipWithError("refused");
        benchmark::DoNotOptimize(grade.modelo().rowCount());
    }
    q.Close();
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

}  // namespace

BENCHMARK(BM_CodigoLidoPelaVisao)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_CodigoLidoAteAGrade)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_CodigoLidoLibpq)->Unit(benchmark::kMicrosecond)->MinTime(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
