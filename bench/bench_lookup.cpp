// The lookup dialogs' word search over a 100,000-row entity table beside the bare statement on
// libpq. The lookup side does what the search button does: rewrites the search section of the
// wrapped statement, binds the word, opens the query; both sides then touch every cell of the
// result. The bare side is the caller's select with the same condition written by hand.
//  - "Contendo" on the name (the usual default): about 6,500 hits, a full scan on both sides;
//  - "Iniciado" on the name, with an index on upper(nome) for prefixes on the table;
//  - "=" on the code, one hit (the fifth generation's auto pick), through the primary key;
//  - "Contendo" written as the literal text form (Predicado) instead of the bound word;
//  - "=" on the code compared through its text form, which no index serves.
#include "Coleta.h"
#include "frame/filters/FiltroSql.h"
#include "frame/lookups/LookupSql.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

using namespace korva::db;
using namespace korva::frame;

namespace {

const QString kLookup = QStringLiteral(
    "select codigo \"Código\", nome \"Nome\", fantasia \"Fantasia\", cidade \"Cidade\", uf "
    "\"UF\",\n"
    "       cpf_cnpj \"CPF/CNPJ\"\n"
    "  from bench_entidade");

const char* kBare =
    "select codigo \"Código\", nome \"Nome\", fantasia \"Fantasia\", cidade \"Cidade\", uf \"UF\","
    " cpf_cnpj \"CPF/CNPJ\" from bench_entidade where ";

struct Fixture {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    Database db{"Data_Base"};
    Fixture() {
        korva::test::exec(
            conn,
            "create table bench_entidade (codigo numeric(10) primary key, nome varchar(60) not "
            "null,"
            " fantasia varchar(60), cpf_cnpj varchar(18), cidade varchar(40), uf varchar(2),"
            " telefone varchar(20), ativo numeric(1), data_cadastro date);"
            "insert into bench_entidade select g,"
            " (array['JOSÉ','MARIA','JOÃO','ANA','ANTÔNIO','FRANCISCO','CARLOS','PAULO','PEDRO',"
            "  'LUCAS','LUIZ','MARCOS','LUÍS','GABRIEL','RAFAEL','DANIEL','MARCELO','BRUNO',"
            "  'EDUARDO','FELIPE'])[1 + g % 20] || ' ' ||"
            " (array['DA SILVA','DOS SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES',"
            "  'PEREIRA','LIMA','GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES',"
            "  'SOARES','FERNANDES','VIEIRA','BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE',"
            "  'MOREIRA','NUNES','MARQUES','MACHADO','MENDES','FREITAS'])[1 + (g / 20) % 30] || ' "
            "' ||"
            " (array['DA SILVA','DOS SANTOS','OLIVEIRA','SOUZA','RODRIGUES','FERREIRA','ALVES',"
            "  'PEREIRA','LIMA','GOMES','COSTA','RIBEIRO','MARTINS','CARVALHO','ALMEIDA','LOPES',"
            "  'SOARES','FERNANDES','VIEIRA','BARBOSA','ROCHA','DIAS','NASCIMENTO','ANDRADE',"
            "  'MOREIRA','NUNES','MARQUES','MACHADO','MENDES','FREITAS'])[1 + (g / 600) % 30],"
            " 'FAZENDA ' || (array['BOA VISTA','SANTA FÉ','SÃO JOSÉ','ESPERANÇA','PRIMAVERA',"
            "  'TRÊS IRMÃOS','BELA VISTA','SANTA RITA'])[1 + g % 8] || ' ' || g % 97,"
            " lpad((g * 7919 % 100000000000)::text, 11, '0'),"
            " 'CIDADE ' || g % 500, (array['MS','MT','GO','SP','PR','MG','TO','RO'])[1 + g % 8],"
            " '(67) 9' || lpad((g * 31 % 100000000)::text, 8, '0'),"
            " case when g % 10 = 0 then 0 else 1 end, date '2010-01-01' + g % 5000"
            " from generate_series(1, 100000) g;"
            "create index bench_entidade_nome_prefixo on bench_entidade (upper(nome) "
            "text_pattern_ops);"
            "analyze bench_entidade;");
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

// Touches every cell of a libpq result, as the lookup side touches every cell of its query.
std::size_t touch(PGresult* r) {
    std::size_t n = 0;
    const int rows = PQntuples(r), cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (!PQgetisnull(r, i, j))
                n += std::size_t(PQgetlength(r, i, j)) + (PQgetvalue(r, i, j)[0] != 0);
    return n;
}

std::size_t touch(Query& q) {
    std::size_t n = 0;
    const int rows = q.RecordCount(), cols = q.FieldCount();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            CellView c = q.cellAt(i, j);
            if (!c.null) n += c.text.size() + (c.text.empty() ? 0 : c.text[0] != 0);
        }
    return n;
}

void bare(benchmark::State& st, const std::string& condicao, const std::string& valor, Oid tipo) {
    PGconn* c = fx().conn;
    const std::string sql = kBare + condicao;
    const char* v[1] = {valor.c_str()};
    std::size_t linhas = 0;
    for (auto _ : st) {
        PGresult* r = PQexecParams(c, sql.c_str(), 1, &tipo, v, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) st.SkipWithError(PQerrorMessage(c));
        benchmark::DoNotOptimize(touch(r));
        linhas = std::size_t(PQntuples(r));
        PQclear(r);
    }
    st.counters["rows"] = double(linhas);
}

// The search as the dialog runs it on its open lookup query.
void lookup(benchmark::State& st, const QString& coluna, const QString& operador,
            const QString& palavra) {
    fx();
    Query q;
    q.Name = "Query";
    q.SetSQL(SqlPesquisa(kLookup));
    q.Open();
    const auto colunas = ColunasDaQuery(q);
    const ColunaConsulta* col = AchaColuna(colunas, coluna);
    for (auto _ : st) {
        AplicaBusca(q, MontaBusca(*col, operador, CasoPesquisa::Maiusculas, palavra));
        benchmark::DoNotOptimize(touch(q));
    }
    st.counters["rows"] = double(q.RecordCount());
}

void BM_Contendo_Bare(benchmark::State& st) {
    bare(st, "upper(nome) like $1", "%SOUZA%", 0);
}
void BM_Contendo_Lookup(benchmark::State& st) {
    lookup(st, "Nome", "Contendo", "souza");
}
void BM_Contendo_TextForm(benchmark::State& st) {
    fx();
    Query q;
    for (auto _ : st) {
        q.SetSQL(SqlPesquisa(kLookup));
        q.SetSQL(
            TrocaSecaoBusca(q.SQL(), "WHERE Upper(\"Nome\") " + Predicado("Contendo", "SOUZA")));
        q.Open();
        benchmark::DoNotOptimize(touch(q));
    }
    st.counters["rows"] = double(q.RecordCount());
}
void BM_Iniciado_Bare(benchmark::State& st) {
    bare(st, "upper(nome) like $1", "MARIA OLIVEIRA%", 0);
}
void BM_Iniciado_Lookup(benchmark::State& st) {
    lookup(st, "Nome", "Iniciado", "maria oliveira");
}
// "Iniciado" on the column after twenty "Contendo" searches on the same open lookup query.
void BM_IniciadoAposContendo_Lookup(benchmark::State& st) {
    fx();
    Query q;
    q.Name = "Query";
    q.SetSQL(SqlPesquisa(kLookup));
    q.Open();
    const auto colunas = ColunasDaQuery(q);
    const ColunaConsulta* col = AchaColuna(colunas, "Nome");
    for (int i = 0; i < 20; ++i)
        AplicaBusca(q, MontaBusca(*col, "Contendo", CasoPesquisa::Maiusculas, "souza"));
    for (auto _ : st) {
        AplicaBusca(q, MontaBusca(*col, "Iniciado", CasoPesquisa::Maiusculas, "maria oliveira"));
        benchmark::DoNotOptimize(touch(q));
    }
    st.counters["rows"] = double(q.RecordCount());
}
void BM_CodigoIgual_Bare(benchmark::State& st) {
    bare(st, "codigo = $1", "54321", 1700);
}
void BM_CodigoIgual_Lookup(benchmark::State& st) {
    lookup(st, "Código", "=", "54321");
}
// The code compared through its text form, as a search on a number column would without the
// typed comparison: no index can serve it.
void BM_CodigoIgual_TextForm(benchmark::State& st) {
    fx();
    Query q;
    q.SetSQL(SqlPesquisa(kLookup));
    q.Open();
    const ColunaConsulta codigo = *AchaColuna(ColunasDaQuery(q), "Código");
    const QString linha = "WHERE Upper(" + ExpressaoTextoColuna(codigo) + ") = :P_WORD ";
    for (auto _ : st) {
        AplicaBusca(q, {linha, QStringLiteral("54321")});
        benchmark::DoNotOptimize(touch(q));
    }
    st.counters["rows"] = double(q.RecordCount());
}

}  // namespace

BENCHMARK(BM_Contendo_Bare)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Contendo_Lookup)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Contendo_TextForm)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Iniciado_Bare)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_Iniciado_Lookup)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_IniciadoAposContendo_Lookup)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_CodigoIgual_Bare)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_CodigoIgual_Lookup)->Unit(benchmark::kMicrosecond)->MinTime(1);
BENCHMARK(BM_CodigoIgual_TextForm)->Unit(benchmark::kMicrosecond)->MinTime(1);

// Prints the ratio of each search to its bare statement after the table.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::Coleta rep;
    benchmark::RunSpecifiedBenchmarks(&rep);
    const auto t = [&](const std::string& funcao) {
        return bench::Coleta::tempo(rep.daFuncao(funcao));
    };
    for (const char* busca : {"Contendo", "Iniciado", "CodigoIgual"}) {
        const std::string b = std::string("BM_") + busca;
        if (!rep.daFuncao(b + "_Bare") || !rep.daFuncao(b + "_Lookup")) continue;
        std::printf("ratio %s (lookup search / bare libpq): %.2f\n", busca,
                    t(b + "_Lookup") / t(b + "_Bare"));
    }
    if (rep.daFuncao("BM_Contendo_TextForm") && rep.daFuncao("BM_Contendo_Bare"))
        std::printf("ratio Contendo as literal text (Predicado) / bare libpq: %.2f\n",
                    t("BM_Contendo_TextForm") / t("BM_Contendo_Bare"));
    if (rep.daFuncao("BM_CodigoIgual_TextForm") && rep.daFuncao("BM_CodigoIgual_Bare"))
        std::printf("ratio code compared as text / bare libpq on the key: %.2f\n",
                    t("BM_CodigoIgual_TextForm") / t("BM_CodigoIgual_Bare"));
    // In milliseconds, the benchmark's unit.
    if (rep.daFuncao("BM_IniciadoAposContendo_Lookup"))
        std::printf("figure lookup_prefix_after_contains_ms: %.3f\n",
                    t("BM_IniciadoAposContendo_Lookup"));
    return 0;
}
