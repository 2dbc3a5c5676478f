// A slip code read to a rebuilt field grid: through the modality window (the Itaú page's
// edit split by the window, its memory grid refilled from the demo map of the view), and at
// the model's level (the map read for the record's type and layout, the code cut into the
// modality record, the grid rebuilt from the same map); beside them their floor, the same map
// statement run bare on libpq and the same pieces cut by a plain loop. The statements and
// round trips of one code are counted on the wire.
#include "ContagemFio.h"
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/satellites/ModalidadeSql.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>

#include <memory>

using namespace korva;
using namespace korva::modalidades;

namespace {

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    Fixture() { db.attach(conn); }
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

// The demo title the window reads, as the title tab hands it over.
struct TituloBench : payables::FrameTitulo {
    db::Query titulo;
    db::DataSource ds;
    TituloBench() {
        titulo.SetSQL(QStringLiteral(
            "SELECT * FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 880113"));
        titulo.Open();
        ds.SetDataSet(&titulo);
    }
    ~TituloBench() override { ds.SetDataSet(nullptr); }
    db::Query& Titulo() override { return titulo; }
    db::DataSource* DS_Titulo() override { return &ds; }
    QDate Hoje() override { return QDate::currentDate(); }
    bool Editando() override { return true; }
};

// A slip modality paid at Itaú, the slip's bank and the demo Itaú type entered, in the window.
struct JanelaBench {
    TituloBench titulo;
    db::Query registro;
    db::UpdateSQL upd;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Modalidade> janela;
    JanelaBench(PGconn* conn) {
        test::exec(conn,
                   "insert into korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                   "sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, "
                   "codigo_banco_modalidade, codigo_banco_fornecedor, id_tipo_codbar) values "
                   "(9701, 880113, 3200, '30', 'Forma', 341, 341, 5)");
        registro.SetSQL(payables::sql::TituloModalidade());
        registro.CachedUpdates = true;
        payables::sql::PreparaUpdTituloModalidade(upd);
        registro.UpdateObject = &upd;
        registro.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(880113);
        registro.Open();
        registro.Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), 9701);
        registro.Edit();
        janela.reset(ui::Form::make<TF_Titulo_Pagar_Detalhe_Modalidade>(titulo, nullptr));
        janela->MainTable = &registro;
        janela->DS_Titulo_Modalidade.SetDataSet(&registro);
    }
    ~JanelaBench() {
        janela.reset();
        registro.Cancel();
        registro.Close();
    }
};

std::unique_ptr<JanelaBench> g_janela;

// The Itaú slip the demo map splits into six columns.
const QString kCodigoItau = QStringLiteral("34193000100000150751091234567812345678901234");

void BM_CodigoLidoAteAGrade(benchmark::State& st) {
    Fixture& f = fx();
    if (!g_janela) g_janela = std::make_unique<JanelaBench>(f.conn);
    JanelaBench& j = *g_janela;
    auto* edit = j.janela->findChild<QLineEdit*>(QStringLiteral("edtCodBarItau"));
    if (!edit) return st.SkipWithError("no Itaú slip edit");
    edit->setText(kCodigoItau);
    std::pair<int, int> n;
    for (auto _ : st) {
        bench::Fio fio(f.conn);
        j.janela->SetarCodBarraBoleto();
        n = fio.fim();
        if (j.janela->Q_Grid.RecordCount() != 6) st.SkipWithError("the grid is not the map's");
        benchmark::DoNotOptimize(j.janela->Q_Grid.RecordCount());
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

// The floor: the map's statement over the view with its values written in, and the pieces cut
// and kept.
void BM_CodigoLidoLibpq(benchmark::State& st) {
    Fixture& f = fx();
    const char* sql =
        "SELECT ordem, nome_campo, descricao, posicao, tamanho FROM korva_fin.v_config_boleto"
        " WHERE id_tipo_codbar = 5 AND tipo = 0 ORDER BY ordem";
    const QByteArray codigo = kCodigoItau.toLatin1();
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
    const QString pacote = QStringLiteral("  34193000100000150751091234567812345678901234\r\n");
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_janela.reset();
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
