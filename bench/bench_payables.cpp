// The payable titles: the list opened by key over a table of 20,000 titles, and the title
// window opened on a title with 50 payments (every query of its show), each beside its main
// statement run bare on libpq, with the statements and round trips each sends. The window's
// show prints its time, statements and round trips as figures.
#include "ContagemFio.h"
#include "Figuras.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloPagarSql.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <chrono>
#include <memory>

using namespace korva;

namespace {

constexpr qint64 kTituloPagamentos = 880113;
constexpr qint64 kTituloBusca = 1010000;

struct Fixture {
    std::string name = test::freshDatabase();
    PGconn* conn = test::connect(name);
    db::Database db{"Data_Base"};
    std::unique_ptr<payables::TF_Titulo_Pagar> lista;
    Fixture() {
        test::exec(conn,
                   "create temp table modelo as select * from korva_fin.titulo_pagar where "
                   "sequencial_titulo_pagar = 880113;"
                   "do $$ declare cols text; begin"
                   " select string_agg(case column_name when 'sequencial_titulo_pagar' then "
                   "'1000000 + g' when 'numero_titulo' then '''B'' || g'"
                   " when 'data_vencimento' then 'current_date - 200 + (g % 400)'"
                   " else quote_ident(column_name) end, ', ' order by ordinal_position) into cols"
                   "  from information_schema.columns"
                   "  where table_schema = 'korva_fin' and table_name = 'titulo_pagar';"
                   " execute 'insert into korva_fin.titulo_pagar select ' || cols ||"
                   "  ' from modelo, generate_series(1, 20000) g';"
                   " end $$;"
                   "insert into korva_fin.movimento_bancario select 80000 + g, 1, 'TED', "
                   "cast(g as varchar), null, current_date - g, 'ana_souza' from "
                   "generate_series(1, 50) g;"
                   "insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
                   "sequencial_titulo_pagar, sequencial_movimento_bancario, data, "
                   "codigo_tipo_baixa, usuario, valor_bruto, valor_liquido) select 90000 + g, "
                   "880113, 80000 + g, current_date - g, 'PG', 'ana_souza', 10, 10 from "
                   "generate_series(1, 50) g");
        test::exec(conn, "vacuum analyze korva_fin.titulo_pagar");
        test::exec(conn, "vacuum analyze korva_fin.pagamento_titulo");
        db.attach(conn);
        lista.reset(ui::Form::make<payables::TF_Titulo_Pagar>(nullptr));
    }
    ~Fixture() {
        lista.reset();
        db.Close();
        PQfinish(conn);
    }
};

std::unique_ptr<Fixture> g_fixture;
Fixture& fx() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

using bench::Fio;

// The query's statement with its parameters written in as literals: the same text, bare.
std::string semParametros(const db::Query& q) {
    QString texto = q.Text();
    const QRegularExpression param(QStringLiteral("(?<![:\\w]):([A-Za-z_][A-Za-z_0-9]*)"));
    QString out;
    qsizetype de = 0;
    for (auto it = param.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        out += texto.mid(de, m.capturedStart() - de);
        const QVariant v = const_cast<db::Query&>(q).ParamByName(m.captured(1)).Value();
        if (v.isNull())
            out += QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QDateTime)
            out += u'\'' + v.toDateTime().toString(Qt::ISODate) + u'\'';
        else if (v.typeId() == QMetaType::QString)
            out += u'\'' + v.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            out += v.toString();
        de = m.capturedEnd();
    }
    out += texto.mid(de);
    return out.toStdString();
}

void executa(PGconn* c, const std::string& sql) {
    PGresult* r = PQexec(c, sql.c_str());
    if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s\n", PQerrorMessage(c));
    benchmark::DoNotOptimize(PQntuples(r));
    PQclear(r);
}

void BM_ListaPorChave(benchmark::State& st) {
    Fixture& f = fx();
    std::pair<int, int> n;
    for (auto _ : st) {
        Fio fio(f.conn);
        f.lista->AbreTitulo(kTituloBusca, true);
        n = fio.fim();
    }
    st.counters["statements"] = n.first;
    st.counters["round_trips"] = n.second;
}

void BM_ListaPorChaveLibpq(benchmark::State& st) {
    Fixture& f = fx();
    f.lista->AbreTitulo(kTituloBusca, true);
    const std::string sql = semParametros(f.lista->Q_TituloPagar);
    for (auto _ : st) executa(f.conn, sql);
    st.counters["statements"] = 1;
    st.counters["round_trips"] = 1;
}

// The title window's show on the title with 50 payments, timed alone; one more show, traced,
// counts its statements and round trips.
void BM_AbreDetalhe(benchmark::State& st) {
    Fixture& f = fx();
    payables::TF_Titulo_Pagar_Detalhe& d = *f.lista->F_Titulo_Pagar_Detalhe;
    const auto mostra = [&] {
        d.Show();  // the show sequence: every tab's query and the control rule
        d.hide();
        f.lista->Q_TituloPagar.Cancel();
    };
    const auto prepara = [&] {
        f.lista->AbreTitulo(kTituloPagamentos, true);
        d.AtivaOuDesativa = true;
        d.MainTable = &f.lista->Q_TituloPagar;
        f.lista->Q_TituloPagar.Edit();
    };
    using Clock = std::chrono::steady_clock;
    double total = 0;
    int vezes = 0;
    for (auto _ : st) {
        st.PauseTiming();
        prepara();
        st.ResumeTiming();
        const auto t0 = Clock::now();
        d.Show();
        total += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++vezes;
        st.PauseTiming();
        d.hide();
        f.lista->Q_TituloPagar.Cancel();
        st.ResumeTiming();
    }
    prepara();
    Fio fio(f.conn);
    mostra();
    const auto [statements, roundTrips] = fio.fim();
    st.counters["statements"] = statements;
    st.counters["round_trips"] = roundTrips;
    bench::figura("title_window_ms", total / vezes);
    bench::figura("title_window_statements", statements);
    bench::figura("title_window_round_trips", roundTrips);
}

void BM_HistoricoLibpq(benchmark::State& st) {
    Fixture& f = fx();
    db::Query q;
    q.SetSQL(payables::sql::HistoricoPagamento());
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(kTituloPagamentos);
    q.ParamByName(QStringLiteral("HOJE")).SetValue(QDateTime(QDate::currentDate(), QTime(0, 0)));
    const std::string sql = semParametros(q);
    for (auto _ : st) executa(f.conn, sql);
    st.counters["statements"] = 1;
    st.counters["round_trips"] = 1;
}

}  // namespace

BENCHMARK(BM_ListaPorChave)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_ListaPorChaveLibpq)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_HistoricoLibpq)->Unit(benchmark::kMillisecond)->MinTime(2);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    korva::ui::Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_fixture.reset();
    benchmark::Shutdown();
    bench::imprimeFiguras();
    return 0;
}
