// Saving an order with its items and installments through the order detail window: the order
// row, N new items, the discount rows of their species and the value of every installment, in
// the order's one save transaction. Statements and round trips are counted on the wire, for 1
// and 20 items with 10 installments, so the figures show what grows with the items.
#include "ContagemFio.h"
#include "Figuras.h"
#include "orders/list/OrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>

using namespace korva;
using bench::Fio;

namespace {

constexpr qint64 kOrdem = 15229;  // company 2: discount control and the daily limit on

// Twenty species of their own (copies of species 1 with its classifications, discounts and
// official values), an order without items and ten installments of 10 %.
struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    orders::TF_OrdemCompraDetalhe* d = nullptr;
    Fixture() {
        test::exec(conn, R"(
INSERT INTO korva_pec.especie_gado (id_especie_gado, descricao, sigla, sexo, ativo)
SELECT 100 + g, 'Espécie ' || g, 'E' || g, 'M', 1 FROM generate_series(1, 20) g;
INSERT INTO korva_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, codigo_empresa,
    id_especie_gado, peso_inicial, peso_final, tipo_desconto, percentual_desconto)
SELECT 10000 + 100 * g + row_number() OVER (PARTITION BY g ORDER BY c.id_classificacao_pesagem),
       c.descricao, c.codigo_empresa, 100 + g, c.peso_inicial, c.peso_final, c.tipo_desconto,
       c.percentual_desconto
  FROM korva_pec.classificacao_pesagem c CROSS JOIN generate_series(1, 20) g
 WHERE c.id_especie_gado = 1;
INSERT INTO korva_pec.tabela_desconto (codigo_empresa, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, percentual_desconto)
SELECT 2, c.id_classificacao_pesagem, 51, 24, 2.5
  FROM korva_pec.classificacao_pesagem c WHERE c.id_especie_gado > 100;
INSERT INTO korva_pec.pauta_compra_gado (uf, id_especie_gado, valor, desconto_icms)
SELECT p.uf, 100 + g, p.valor, p.desconto_icms
  FROM korva_pec.pauta_compra_gado p CROSS JOIN generate_series(1, 20) g WHERE p.id_especie_gado = 1;
DELETE FROM korva_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 15229;
DELETE FROM korva_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = 15229;
DELETE FROM korva_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 15229;
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
    id_ordem_compra_gado, codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo,
    forma_pagamento)
SELECT 92000 + g, 15229, 4, current_date + 30 + g, 10, 2, 'PR' FROM generate_series(1, 10) g;
)");
        db.attach(conn);
        w = ui::Form::make<orders::TF_OrdemCompra>(nullptr);
        w->Show();
        w->DBLookupComboBox1->SetKeyValue(3.0);  // company 2's line
        w->DBLookupComboBox1CloseUp();
        QCoreApplication::processEvents();
        w->MainTable->Locate(QStringLiteral("Número Ordem Compra"), QVariant(double(kOrdem)));
        d = ui::Form::make<orders::TF_OrdemCompraDetalhe>(nullptr, *w);
        d->MainTable = w->MainTable;
        d->Altera();
        d->Show();  // the show sequence opens the pages
    }
    ~Fixture() {
        w->MainTable->Cancel();
        d->Free();
        delete w;
        db.Close();
        PQfinish(conn);
    }
    // N items typed into the items page (each posted through its checks), the totals into
    // the order row.
    void digitaItens(int n) {
        auto& q = d->Itens->Itens.Q_Item_Ordem_Compra_Gado;
        for (int i = 1; i <= n; ++i) {
            q.Append();
            q.FieldByName(QStringLiteral("CODIGO_RACA")).SetAsString(QStringLiteral("NEL"));
            q.FieldByName(QStringLiteral("Código")).SetAsInteger(100 + i);
            q.FieldByName(QStringLiteral("Quantidade")).SetAsString(QString::number(10 + i));
            q.FieldByName(QStringLiteral("Média de Peso")).SetAsString(QStringLiteral("17,25"));
            q.FieldByName(QStringLiteral("Valor Arroba")).SetAsString(QStringLiteral("301,37"));
            q.Post();
        }
    }
    // The items go again, written with the order, so the next round starts from none.
    void apagaItens() {
        auto& q = d->Itens->Itens.Q_Item_Ordem_Compra_Gado;
        while (!q.IsEmpty()) {
            q.First();
            q.Delete();
        }
        d->GravaOrdem();
    }
};

// Made on first use and dropped before the application object goes, so the windows and their
// timers die while Qt is still there.
std::unique_ptr<Fixture> g_fixture;

Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_GravaOrdemComItens(benchmark::State& st) {
    Fixture& f = fx();
    const int n = int(st.range(0));
    std::pair<int, int> contagem;
    for (auto _ : st) {
        st.PauseTiming();
        f.digitaItens(n);
        st.ResumeTiming();
        Fio fio(f.conn);
        f.d->GravaOrdem();  // checks, order row, items, discount rows, installments, commit
        contagem = fio.fim();
        st.PauseTiming();
        f.apagaItens();
        st.ResumeTiming();
    }
    st.counters["items"] = n;
    st.counters["installments"] = 10;
    st.counters["statements"] = contagem.first;
    st.counters["round_trips"] = contagem.second;
    if (n == 20) bench::figura("order_save_20_items_round_trips", contagem.second);
}

}  // namespace

BENCHMARK(BM_GravaOrdemComItens)
    ->Arg(0)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras(0);
    return 0;
}
