// One payment-form change on each bank page, as the window's combo runs it: the position's
// code, defaults and emptied columns, and the supplier data the change reads (the PIX key of
// the Itaú and Bradesco CNAB 240 PIX transfer, the supplier bank on the Santander page). The
// statements and round trips of one change are counted on the wire; the changes that read
// stand beside their floor, the same statement run bare on libpq.
#include "ContagemFio.h"
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/DetalhesTransferencia.h"
#include "modalities/rules/FormaLancamento.h"
#include "platform/db/Database.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

using namespace korva;
using namespace korva::modalidades;
using namespace korva::modalidades::regras;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    QString modalidade;
    Fixture() {
        db.attach(conn);
        PGresult* r =
            PQexec(conn,
                   "SELECT id_titulo_pagar_modalidade FROM korva_fin.titulo_pagar_modalidade"
                   " WHERE sequencial_titulo_pagar = 880112");
        modalidade = QString::fromLatin1(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    ~Fixture() {
        db.Close();
        PQfinish(conn);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// The page and the position chosen on it: the PIX transfer where it reads the supplier's key,
// the DOC/TED choice on Santander (it reads the supplier bank), a credit elsewhere.
struct Troca {
    PaginaBanco pagina;
    int posicao;
    qlonglong banco;
    const char* nome;
};
const Troca kTrocas[] = {
    {PaginaBanco::BradescoPagFor, 4, 237, "BradescoPagFor TED CIP"},
    {PaginaBanco::Hsbc, 0, 399, "HSBC credit"},
    {PaginaBanco::Real, 6, 356, "Real GPS"},
    {PaginaBanco::Unibanco, 1, 409, "Unibanco credit"},
    {PaginaBanco::Citibank, 2, 745, "Citibank cheque"},
    {PaginaBanco::Itau, 21, 341, "Itau PIX transfer"},
    {PaginaBanco::Santander, 1, 33, "Santander DOC/TED"},
    {PaginaBanco::BradescoCnab240, 18, 237, "BradescoCnab240 PIX transfer"},
};

EntradaRegra entrada(const Fixture& f, const Troca& t) {
    EntradaRegra e;
    e.layout.registro.inserindo = true;
    e.layout.registro.campos = {{"SEQUENCIAL_TITULO_PAGAR", 880112},
                                {"ID_TITULO_PAGAR_MODALIDADE", f.modalidade},
                                {"CODIGO_BANCO_MODALIDADE", t.banco},
                                {"MODALIDADE_PAGAMENTO", "01"}};
    e.layout.titulo = {{"CODIGO_FORNECEDOR", 102}, {"OBSERVACAO_PAGFOR", "PAGAR ATÉ AS 10H"}};
    return e;
}

void BM_TrocaFormaLancamento(benchmark::State& st) {
    Fixture& f = fx();
    const Troca& t = kTrocas[st.range(0)];
    const EntradaRegra e = entrada(f, t);
    MudaFormaLancamento(t.pagina, e, t.posicao, f.db);  // the statements are prepared from now on
    bench::Fio fio(f.conn);
    MudaFormaLancamento(t.pagina, e, t.posicao, f.db);
    const std::pair<int, int> n = fio.fim();
    for (auto _ : st) {
        const RespostaRegra r = MudaFormaLancamento(t.pagina, e, t.posicao, f.db);
        benchmark::DoNotOptimize(r.saida.gravacoes.size());
    }
    st.SetLabel(t.nome);
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

void BM_TrocaFormaLancamentoLista(benchmark::State& st) {
    Fixture& f = fx();
    const EntradaRegra e = entrada(f, {PaginaBanco::Sicoob, 0, 756, ""});
    bench::Fio fio(f.conn);
    MudaFormaLancamentoLista(e, QStringLiteral("Pix Transferência"));
    const std::pair<int, int> n = fio.fim();
    for (auto _ : st) {
        const RespostaRegra r = MudaFormaLancamentoLista(e, QStringLiteral("Pix Transferência"));
        benchmark::DoNotOptimize(r.saida.gravacoes.size());
    }
    st.SetLabel("lookup pages (Sicoob, Sofisa, Banrisul, Safra, Sicredi)");
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// One transfer-detail change as the window runs it: the DOC/TED kind clicked and left, the
// purposes left, the Banrisul clearing house clicked on PIX, and the INSS code of a tax page
// left (the one that reads).
struct Detalhe {
    const char* nome;
    std::function<RespostaRegra(db::Database&, const EntradaRegra&)> muda;
};
const Detalhe kDetalhes[] = {
    {"DOC/TED kind click",
     [](db::Database&, const EntradaRegra& e) { return CliqueTipoDocTed(e); }},
    {"DOC/TED kind exit", [](db::Database&, const EntradaRegra& e) { return SaiTipoDocTed(e); }},
    {"DOC purpose exit", [](db::Database&, const EntradaRegra& e) { return SaiFinalidadeDoc(e); }},
    {"Banrisul clearing house PIX",
     [](db::Database&, const EntradaRegra& e) { return CliqueCamaraCompensacaoBanrisul(e); }},
    {"INSS code exit",
     [](db::Database& db, const EntradaRegra& e) {
         return SaiCodigoPagamentoInss(db, e, SaidaCodigoInss::A);
     }},
};

void BM_DetalheTransferencia(benchmark::State& st) {
    Fixture& f = fx();
    const Detalhe& d = kDetalhes[st.range(0)];
    EntradaRegra e = entrada(f, {PaginaBanco::BradescoPagFor, 0, 237, ""});
    e.layout.registro.campos.insert({{"CAMPO_LIVRE", "D"},
                                     {"TIPO_CONTA", "2"},
                                     {"CODIGO_COMPENSACAO", "009"},
                                     {"CODIGO_PARAMETRO_PAG_INSS", 2100}});
    d.muda(f.db, e);  // the statement is prepared from now on
    bench::Fio fio(f.conn);
    d.muda(f.db, e);
    const std::pair<int, int> n = fio.fim();
    for (auto _ : st) {
        const RespostaRegra r = d.muda(f.db, e);
        benchmark::DoNotOptimize(r.saida.gravacoes.size());
    }
    st.SetLabel(d.nome);
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// The floors: the supplier's key, the supplier bank and the INSS code read bare, prepared
// once, their values written in.
void piso(benchmark::State& st, const char* nome, const std::string& sql) {
    Fixture& f = fx();
    PQclear(PQprepare(f.conn, nome, sql.c_str(), 0, nullptr));
    for (auto _ : st) {
        PGresult* r = PQexecPrepared(f.conn, nome, 0, nullptr, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
    st.counters["statements"] = 1;
    st.counters["round_trips"] = 1;
}

void BM_ChavePixLibpq(benchmark::State& st) {
    piso(st, "chave_bench",
         "SELECT chave_pix, tipo_chave FROM korva_mat.fornecedor WHERE codigo_fornecedor = 102");
}

void BM_BancoFornecedorLibpq(benchmark::State& st) {
    piso(st, "banco_bench",
         "SELECT x.codigo_banco_fornecedor, b.nome FROM (SELECT COALESCE((SELECT "
         "m.codigo_banco_fornecedor FROM korva_fin.titulo_pagar_modalidade m WHERE "
         "m.id_titulo_pagar_modalidade = " +
             fx().modalidade.toStdString() +
             " LIMIT 1), f.codigo_banco, (SELECT c.codigo_banco FROM "
             "korva_fin.conta_corrente_entidade c WHERE c.id_entidade = f.id_entidade AND "
             "COALESCE(c.ativa, 1) = 1 ORDER BY c.id_conta_corrente_entidade LIMIT 1)) AS "
             "codigo_banco_fornecedor FROM korva_fin.titulo_pagar t JOIN korva_mat.fornecedor f "
             "ON f.codigo_fornecedor = t.codigo_fornecedor WHERE t.sequencial_titulo_pagar = "
             "880112) x LEFT JOIN korva_fin.banco b ON b.codigo_banco = "
             "x.codigo_banco_fornecedor");
}

void BM_CodigoInssLibpq(benchmark::State& st) {
    piso(st, "inss_bench",
         "SELECT id_parametro_pagamento_inss, descricao FROM korva_rh.parametro_pagamento_inss "
         "WHERE codigo = 2100");
}

}  // namespace

BENCHMARK(BM_TrocaFormaLancamento)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_DetalheTransferencia)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_TrocaFormaLancamentoLista)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ChavePixLibpq)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_BancoFornecedorLibpq)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_CodigoInssLibpq)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
