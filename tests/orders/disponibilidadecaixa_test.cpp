// The cash availability window against the real server: the next seven business days in date
// order, zeros where no limit row exists, limit rows beyond the seventh day left out, and the
// base date kept from going before today.
#include "orders/items/DisponibilidadeCaixaDetalhe.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/itens_support.h"

#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"

using namespace basewin;
using namespace korva::orders;

namespace {

// Adds no members of its own: the tests rely entirely on what the three bases provide.
struct Disponibilidade : ::testing::Test, UiRecorder, itens_test::BancoItens {};

}  // namespace

// Seeding numbers the business days of the next 40 days from n = 1 and derives each amount from n,
// so a row's expected values follow from its position. Day 3, for example, gets 3000 planned, 300
// bought, 30 invoiced and 2670 available. Forty days hold far more than seven business days, so
// there are rows beyond the window for the search to leave out.
TEST_F(Disponibilidade, SevenBusinessDaysInDateOrderWithZerosWhereNoLimitRow) {
    // Company 2's limit rows written again newest first, so their keys run against the dates;
    // the second business day has no row.
    kt::ownerExec(
        dbname,
        "delete from korva_pec.alcada_compra_diaria where codigo_empresa = 2;"
        "insert into korva_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, "
        "valor_comprado, valor_faturado, realizado, caixa_disponivel) "
        "select 2, d, 1000 * n, 100 * n, 10 * n, 0, 1000 * n - 110 * n "
        "  from (select d::date as d, row_number() over (order by d) as n "
        "          from generate_series(current_date, current_date + 40, interval '1 day') d "
        "         where korva.e_dia_util(2, d::date)) x "
        " where n <> 2 order by d desc");
    TF_DisponibilidadeCaixaDetalhe f;
    f.create();
    // Set after create(), which puts the session's company in this field, and before the search
    // that has to read company 2's rows.
    f.vCodigoEmpresa = 2;
    f.B_LocalizaClick();
    auto& q = f.Q_AlcadaCompraDiaria;
    // The per-row checks and the footer total below assume seven rows, so another count ends the
    // test here.
    ASSERT_EQ(q.RecordCount(), 7);
    // A default QDate is invalid, which lets the first row skip the comparison. The strict > also
    // rejects a repeated date.
    QDate anterior;
    int linha = 0;
    for (q.First(); !q.Eof(); q.Next(), ++linha) {
        const QDate dia = q.FieldByName("DATA").AsDate();
        SCOPED_TRACE(dia.toString(Qt::ISODate).toStdString());
        EXPECT_TRUE(!anterior.isValid() || dia > anterior) << "date order";
        // Asks the same database function that chose the seeded days; "t" is PostgreSQL's text for
        // true.
        EXPECT_EQ(valor("select korva.e_dia_util(2, date '" +
                        dia.toString(Qt::ISODate).toStdString() + "')"),
                  "t");
        anterior = dia;
        const int n = linha + 1;
        if (n == 2) {
            EXPECT_EQ(q.FieldByName("CAIXA_PREVISTO").AsString(), "0") << "no limit row: zeros";
        } else {
            EXPECT_EQ(q.FieldByName("CAIXA_PREVISTO").AsInteger(), 1000 * n);
            // The total adds bought and invoiced, 100n + 10n: day 3 gives 300 + 30 = 330.
            EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsInteger(), 110 * n);
            EXPECT_EQ(q.FieldByName("Realizado").AsString(), "0");
        }
    }
    // the eighth business day's row is past the seventh day and left out: 1+3+4+5+6+7
    EXPECT_EQ(f.grd_AlcadaCompraDiaria->FooterText(1), "26.000,00");
    // The mask is written with a comma for thousands and a point for decimals, while the footer
    // text above reads 26.000,00.
    EXPECT_EQ(q.FieldByName("CAIXA_PREVISTO").DisplayFormat, "##,###,##0.00");
    EXPECT_EQ(f.windowTitle(),
              QString::fromUtf8("Detalhes Disponibilidade Caixa para os próximos 7 dias úteis"));
    EXPECT_FALSE(f.b_detalhe->isVisible() || f.b_imprime->isVisible());
}

// The check runs as the text is set: the warning is logged and today's date is back before SetText
// returns, with no search needed.
TEST_F(Disponibilidade, BaseDateBeforeTodayGoesBackToToday) {
    TF_DisponibilidadeCaixaDetalhe f;
    f.create();
    // Today is read from the database, so a client clock in another time zone cannot shift the
    // expected date.
    const QDate hoje =
        QDate::fromString(QString::fromStdString(valor("select current_date")), Qt::ISODate);
    EXPECT_EQ(f.cxDatalInicioVigencia()->Date(), hoje);
    EXPECT_EQ(f.vCodigoEmpresa, std::stoll(valor("select korva.pkg_korva__get_empresa()")));
    f.cxDatalInicioVigencia()->SetText(hoje.addDays(-1).toString("dd/MM/yyyy"));
    EXPECT_EQ(ui::Dialogs::texts(),
              QStringList{QString::fromUtf8("A Data Base não pode ser menor que a data de hoje!")});
    EXPECT_EQ(f.cxDatalInicioVigencia()->Date(), hoje);
    // Empties the log so that the next check speaks only of the second date.
    ui::Dialogs::clearLog();
    f.cxDatalInicioVigencia()->SetText(hoje.addDays(5).toString("dd/MM/yyyy"));
    EXPECT_TRUE(ui::Dialogs::texts().isEmpty());
    EXPECT_EQ(f.cxDatalInicioVigencia()->Date(), hoje.addDays(5));
}

// The grid's bands and columns come from the layout, their captions in the active language.
TEST_F(Disponibilidade, TheGridsBandsAndColumnsFollowTheLanguage) {
    // There is no create() here: the grid layout must already be complete once the window is
    // constructed.
    TF_DisponibilidadeCaixaDetalhe f;
    auto* v = f.view_CompraDiaria;
    EXPECT_EQ(v->Name(), "view_CompraDiaria");
    EXPECT_TRUE(f.grd_AlcadaCompraDiaria->Banded());
    ASSERT_EQ(v->ColumnCount(), 8);
    ASSERT_EQ(f.grd_AlcadaCompraDiaria->BandCount(), 3);
    // Band indexes start at 0, so this column sits in the second of the three bands.
    EXPECT_EQ(v->FindColumn("view_CompraDiariavalor_total")->BandIndex(), 1);
    EXPECT_EQ(v->FindColumn("view_CompraDiariavalor_total")->FieldName(), "valor_total");
    EXPECT_FALSE(v->FindColumn("view_CompraDiariaAlcadaCompra")->Visible());
    struct Caso {
        ui::Language idioma;
        const char *banda, *total, *disponivel;
    } casos[] = {{ui::langEnglish, "Amount to Pay", "Total to Pay", "Cash Available"},
                 {ui::langSpanish, "Valor a Pagar", "Total a Pagar", "Caja Disponible"},
                 {ui::langPortuguese, "Valor a Pagar", "Total a Pagar", "Caixa Disponível"}};
    for (const Caso& c : casos) {
        // The language changes while the window exists, so the captions must follow without
        // building it again. Portuguese is last in the list and is the language left active.
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(f.grd_AlcadaCompraDiaria->Bands(1).caption, c.banda);
        EXPECT_EQ(v->FindColumn("view_CompraDiariavalor_total")->Caption(), c.total);
        EXPECT_EQ(v->FindColumn("view_CompraDiariacaixa_disponivel")->Caption(),
                  QString::fromUtf8(c.disponivel));
    }
}
