// One layout pass of the modality window per bank page, over the state an earlier pass of the
// same page left (a payment-form change), and the whole round of the fourteen pages one after
// the other (the window reused from bank to bank). The pass is a plain function of its
// inputs: it takes no database connection and runs no statement, whatever the bank; the
// company row and the supplier's key it reads are read by the window beforehand. The counters
// give the record writes and window operations of one pass.
#include "modalities/layout/LayoutModalidade.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace korva::modalidades;

namespace {

struct Pagina {
    const char* nome;
    qlonglong banco;
    const char* leiaute;
    const char* antes;
    const char* forma;
};

// A change of payment form on each page, from a credit to another kind of form.
const std::vector<Pagina> kPaginas = {
    {"BancoDoBrasil", 1, "", "01", "11"},
    {"Santander", 33, "", "01", "18"},
    {"Itau", 341, "", "01", "47"},
    {"Real", 356, "", "01", "19"},
    {"Unibanco", 409, "", "01", "05"},
    {"BradescoPagFor", 237, "PAGFOR", "01", "30"},
    {"BradescoCnab240", 237, "CNAB 240", "01", "16"},
    {"Banrisul", 41, "", "03", "45"},
    {"Safra", 422, "", "TED", "COB"},
    {"Sofisa", 637, "", "01", "18"},
    {"Citibank", 745, "", "081", "073"},
    {"Sicoob", 756, "", "30", "01"},
    {"Sicredi", 748, "", "01", "16"},
    {"Hsbc", 399, "", "01", "03"},
};

EntradaLayout entrada(const Pagina& p, const char* forma, const EstadoTela& anterior) {
    EntradaLayout e;
    e.anterior = anterior;
    e.registro.inserindo = true;
    e.registro.campos = {{"CODIGO_BANCO_MODALIDADE", p.banco},
                         {"MODALIDADE_PAGAMENTO", forma},
                         {"DESCRICAO_MODALIDADE", "Forma escolhida"},
                         {"CODIGO_BANCO_FORNECEDOR", 341},
                         {"PAGAMENTO_FGTS", 0}};
    e.leiautePagfor = p.leiaute;
    e.titulo = {{"RAZAO_SOCIAL_FORNECEDOR", "FAZENDA SANTA LUZIA LTDA"},
                {"TIPO_PESSOA_FORNECEDOR", "J"},
                {"CGC_FORNECEDOR", "11222333000181"},
                {"CODIGO_FAVORECIDO", 0}};
    e.empresa = QVariantMap{{"RAZAO_SOCIAL", "FRIGORIFICO CENTRAL SA"},
                            {"TIPO_PESSOA", "J"},
                            {"CGC", "44555666000102"}};
    e.fornecedor = QVariantMap{{"CHAVE_PIX", "fazenda@exemplo.com.br"}, {"TIPO_CHAVE", "02"}};
    return e;
}

void BM_PassoPorBanco(benchmark::State& st) {
    const Pagina& p = kPaginas[st.range(0)];
    st.SetLabel(p.nome);
    const EstadoTela anterior =
        ConfiguraTelaModalidade(entrada(p, p.antes, EstadoTela::projeto())).estado;
    const EntradaLayout e = entrada(p, p.forma, anterior);
    SaidaLayout s;
    for (auto _ : st) {
        s = ConfiguraTelaModalidade(e);
        benchmark::DoNotOptimize(s.gravacoes.size());
    }
    st.counters["writes"] = double(s.gravacoes.size());
    st.counters["operations"] = double(s.chamadas.size());
}

void BM_VoltaPelosBancos(benchmark::State& st) {
    std::vector<EntradaLayout> entradas;
    for (const Pagina& p : kPaginas) entradas.push_back(entrada(p, p.forma, {}));
    for (auto _ : st) {
        EstadoTela estado = EstadoTela::projeto();
        for (EntradaLayout& e : entradas) {
            e.anterior = estado;
            estado = ConfiguraTelaModalidade(e).estado;
        }
        benchmark::DoNotOptimize(estado.controles().size());
    }
    st.counters["passes"] = double(entradas.size());
}

}  // namespace

BENCHMARK(BM_PassoPorBanco)->DenseRange(0, int(kPaginas.size()) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoltaPelosBancos)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
