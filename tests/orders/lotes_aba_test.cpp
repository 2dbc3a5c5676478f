// The "Lotes Abate" page and the per-order "Peso Vivo" tab of the order detail window, on the
// demo plant, with the module's session connected as the demo user ana_souza (who may change lot
// prices), so that the re-login is the real one; and a cell refused there or on the payment
// forms, which never keeps the window.
#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/LoginOrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/lots/TF_OrdemCompraPesoVivo.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using namespace korva;
using namespace korva::orders;
using korva::db::Decimal;

namespace {

// Order 15204 and its single lot 60004 serve most of the tests below. Some SQL texts repeat the
// two numbers as literals, so a change here has to be made in those strings too.
constexpr qint64 kOrdem = 15204, kLote = 60004;

// Tests run over two connections: the windows and valor() use conn, opened here as ana_souza,
// while sql() writes through the owner's connection. A check with valor() therefore sees only what
// has been committed, and sql() can play another session while a window is open.
struct AbaLotes : test::DetalheFixture {
    void SetUp() override {
        // The connection the fixture opened when it was constructed is closed and replaced before
        // the base SetUp runs, because ListaFixture::SetUp attaches whatever conn points to at
        // that moment. Swapped later, the database object would hold a closed connection. TearDown
        // then finishes the new one.
        PQfinish(conn);
        conn = PQconnectdb((test::conninfo(name, "ana_souza") + " password=nelore").c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        DetalheFixture::SetUp();
    }
    // Opens the order's detail window and runs `passos` on it.
    void comJanela(qint64 ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        // The list must be open and standing on the order first, since the detail window works on
        // the list's current record. That is also why f() in a test reads and writes the same
        // fields the detail shows.
        abre();
        posiciona(ordem);
        // The qualified name is needed: the two-argument comJanela of this struct hides the base's
        // one-argument version, and an unqualified call would not compile.
        DetalheFixture::comJanela(passos);
    }
    // The user goes to "Lotes Abate".
    static TF_OrdemCompraLotesAbate& paginaLotes(TF_OrdemCompraDetalhe& d) {
        // The page is set and its change handler is then called by hand, so the lot queries are
        // ready when the caller looks at them. The page object itself exists earlier; the caption
        // tests read it without coming through here.
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet12"));
        d.PageControl2Change();
        return *d.LotesAbate;
    }
    // "Lotes Abate" in the price mode, after the re-login with the right password.
    static TF_OrdemCompraLotesAbate& modoPrecos(TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        // The answer to the dialog is scheduled before the click, because SpeedButton1Click does
        // not return until the modal dialog has closed. In the other order nobody would type the
        // password and the test would hang.
        relogin("nelore");
        p.SpeedButton1Click();
        // This is an EXPECT because an ASSERT returns without a value and cannot be used in a
        // function that returns a reference. A failed login is reported here and the test carries
        // on.
        EXPECT_TRUE(p.login_alteracao_LoteAbatePreco);
        return p;
    }
    // Tests take this id before they change anything, so that their SQL addresses the same line
    // whatever the grid does afterwards.
    static std::string linhaFocada(TF_OrdemCompraLotesAbate& p) {
        return p.Q_LoteAbatePreco.FieldByName("ID_LOTE_ABATE_PRECO").AsString().toStdString();
    }
    // Runs the re-login typing the user and password when the dialog shows.
    static void relogin(const QString& senha) {
        // A zero timer fires once the event loop runs again, which here is the modal dialog's own
        // loop. If another window or none is modal at that moment, the function does nothing and
        // the caller's check of the login flag fails.
        QTimer::singleShot(0, [=] {
            auto* f = qobject_cast<TF_LoginOrdemCompra*>(QApplication::activeModalWidget());
            if (!f) return;
            f->Edit1->SetText(QStringLiteral("ana_souza"));
            f->Edit2->SetText(senha);
            f->B_OkClick();
            // A refused password leaves the dialog open. Cancelling it lets the click that opened
            // it return, which the wrong-password test depends on.
            if (f->Showing()) f->B_CancelClick();
        });
    }
    // Types a cell of the focused price line as the grid's editor writes it.
    static bool digita(TF_OrdemCompraLotesAbate& p, const char* coluna, const QString& texto) {
        // Callers pass only the end of the column's name; the view's name is put in front, so
        // VALOR_UNITARIO finds cxGrid1DBBandedTableView1VALOR_UNITARIO.
        ui::GridColumn* c = p.cxGrid1DBBandedTableView1->FindColumn(
            QStringLiteral("cxGrid1DBBandedTableView1") + QLatin1String(coluna));
        EXPECT_TRUE(c) << coluna;
        auto* m = p.cxGrid1->model();
        // The text goes through the model with the edit role, so the column's own checks apply and
        // false means the cell was refused. No editor widget or keyboard focus is involved, unlike
        // digitaNaCelula further down.
        return m->setData(m->index(p.Q_LoteAbatePreco.CurrentRow(), c->Index()), texto,
                          Qt::EditRole);
    }
    static QString texto(TF_OrdemCompraLotesAbate& p, const char* label) {
        return p.findChild<ui::Label*>(QLatin1String(label))->Caption();
    }
};

}  // namespace

// Covers the page as it first opens for a carcass-weight order, before any re-login: what is
// listed, the totals, and which buttons and columns may be used.
TEST_F(AbaLotes, LotsPriceLinesAndTheirTotals) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabSheet12");
        EXPECT_TRUE(d.PageControl2->isTabEnabled(d.PageControl2->indexOf(aba)));
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        ASSERT_TRUE(p.Q_LoteAbate.Active());
        EXPECT_EQ(p.Q_LoteAbate.RecordCount(), 1);
        EXPECT_EQ(p.id_lote_abate, kLote);
        EXPECT_EQ(p.Q_LoteAbate.FieldByName("SITUACAO_LOTE_GRID").AsString(), "ABATIDO");
        // The grid shows the place and the cancel flag in the module's language; the row keeps
        // them as the statement spells them.
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
        // Both texts are read into one string while English is active, and Portuguese is put back
        // before anything is compared, as the later checks expect Portuguese texts and number
        // masks.
        const QString ingles = p.Q_LoteAbate.FieldByName("SITUACAO_LOTE_GRID").DisplayText() +
                               u'/' +
                               p.Q_LoteAbate.FieldByName("SITUACAO_LOTE_DESCRICAO").DisplayText();
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        EXPECT_EQ(ingles, "SLAUGHTERED/No");
        EXPECT_EQ(p.Q_LoteAbate.FieldByName("SITUACAO_LOTE_DESCRICAO").DisplayText(), "Não");
        // Carcass weight: only the carcass lines, on their tab; the live-weight tab is hidden.
        EXPECT_FALSE(p.TabSheetPesoVivo->TabVisible());
        EXPECT_EQ(p.PageControlPrecosLote->ActivePage(), p.TabSheetPesoMorto);
        ASSERT_TRUE(p.Q_LoteAbatePreco.Active());
        // The count is taken from the table under the page's own conditions, carcass lines with a
        // quantity above zero, so the test does not depend on how many lines the demo data has.
        EXPECT_EQ(std::to_string(p.Q_LoteAbatePreco.RecordCount()),
                  valor("select count(*) from korva_pec.lote_abate_preco where id_lote_abate = "
                        "60004 and tipo_peso = 'M' and quantidade > 0"));
        auto* v = p.cxGrid1DBBandedTableView1;
        EXPECT_EQ(v->Grid()->BandCount(), 2);
        EXPECT_EQ(v->Grid()->Bands(1).caption, "Nota Fiscal de Entrada");
        EXPECT_EQ(v->ColumnCount(), 33);
        // Before the re-login no column of the price grid accepts typing; the next test shows
        // which ones open afterwards.
        for (int i = 0; i < v->ColumnCount(); ++i)
            EXPECT_TRUE(v->Columns(i)->ReadOnly()) << v->Columns(i)->objectName().toStdString();
        EXPECT_FALSE(v->FindColumn("cxGrid1DBBandedTableView1DescontoPeso")->Visible());
        // The gross value is the lot's lines at their net weights and prices, per arroba, in
        // the pt-BR mask whatever the server's locale ("," and "." of to_char are fixed).
        const std::string bruto = valor(
            "select translate(to_char(sum(round(peso_liquido * valor_unitario / 15, 4)), "
            "'FM999,999,990.00'), ',.', '.,') from korva_pec.lote_abate_preco where "
            "id_lote_abate = 60004 and tipo_peso = 'M'");
        EXPECT_EQ(texto(p, "lblValorBruto").toStdString(), bruto);
        // A head count typed for the settlement takes the place of the weighed quantity; where it
        // is null the weighed quantity counts.
        EXPECT_EQ(p.Q_TotalLAPreco.totalCabecas.toString(),
                  valor("select sum(coalesce(quantidade_acerto, quantidade)) from "
                        "korva_pec.lote_abate_preco where id_lote_abate = 60004 and tipo_peso = "
                        "'M'"));
        // The rancher takes part in the programme: 1 % loyalty over the value less Funrural.
        EXPECT_TRUE(p.Panel3->isVisibleTo(&d));
        EXPECT_EQ(texto(p, "lblPercBonusFidelidade"), "1,00");
        // Funrural is taken off before the one percent, and a tie goes to the even cent: a base of
        // 1,250.50 gives 12.505, which becomes 12.50 and not 12.51.
        EXPECT_EQ(p.Q_TotalLAPreco.bonusFidelidade,
                  (p.Q_TotalLAPreco.totalGeral - p.Q_TotalLAPreco.valorFunrural)
                      .divided(Decimal::fromInt(100), 2, db::Rounding::HalfEven));
        // Weighing closed, not released: the prices may be changed, the lot released and its
        // documents printed.
        EXPECT_TRUE(p.SpeedButton1->isEnabled());
        EXPECT_TRUE(p.b_LiberaFaturamento->isEnabled());
        for (ui::SpeedButton* b : {p.SpeedButton3, p.SpeedButton5})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // The weighings may be reclassified; their generation stays hidden until unlocked.
        EXPECT_TRUE(p.SpeedButton4->isEnabled());
        EXPECT_FALSE(p.SpeedButton2->isVisibleTo(&d));
        EXPECT_FALSE(p.btnCancelaLote->isVisibleTo(&d)) << "no daily purchase limit";
    });
}

// Follows one price from the typed cell to the stored row and the lot's total, after showing that
// a wrong password opens nothing.
TEST_F(AbaLotes, APriceChangeAfterTheReloginIsSavedAndTheTotalsFollow) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        auto& q = p.Q_LoteAbatePreco;
        // A wrong password leaves the prices as they were.
        relogin("angus");
        p.SpeedButton1Click();
        EXPECT_FALSE(p.login_alteracao_LoteAbatePreco);
        // The column is still read-only after the failed login, so the model refuses the text even
        // though it is a valid price.
        EXPECT_FALSE(digita(p, "VALOR_UNITARIO", "400,00"));

        relogin("nelore");
        p.SpeedButton1Click();
        ASSERT_TRUE(p.login_alteracao_LoteAbatePreco);
        EXPECT_TRUE(p.permite_alterar_precos_lote) << "ana_souza may change lot prices";
        auto* v = p.cxGrid1DBBandedTableView1;
        // The price mode opens the agreed values, such as the unit price and the settlement
        // quantity. The weight comes from the weighing and the total is calculated, so both stay
        // closed.
        EXPECT_FALSE(v->FindColumn("cxGrid1DBBandedTableView1VALOR_UNITARIO")->ReadOnly());
        EXPECT_FALSE(v->FindColumn("cxGrid1DBBandedTableView1QUANTIDADE_ACERTO")->ReadOnly());
        EXPECT_TRUE(v->FindColumn("cxGrid1DBBandedTableView1PESO")->ReadOnly());
        EXPECT_TRUE(v->FindColumn("cxGrid1DBBandedTableView1TOTAL")->ReadOnly());
        // Entering the price mode already puts the current line into edit, before anything is
        // typed.
        EXPECT_EQ(q.State(), db::DatasetState::Edit);

        const QString id = q.FieldByName("ID_LOTE_ABATE_PRECO").AsString();
        // The total, net weight and old price are kept before typing, because the expected new
        // total is worked out from the difference.
        const Decimal antes = p.Q_TotalLAPreco.totalGeral;
        const Decimal liquido = Decimal::fromFieldOr0(q.FieldByName("PESO_LIQUIDO"));
        const Decimal unitario = Decimal::fromFieldOr0(q.FieldByName("VALOR_UNITARIO"));
        ASSERT_TRUE(digita(p, "VALOR_UNITARIO", "400,00"));
        // The line's total follows the typed price at once, before the Post; the table and the
        // lot's total are checked only after it.
        EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("TOTAL")),
                  totalLinha(liquido, *Decimal::parse("400"), UnidadeCompra::Arroba));
        q.Post();
        EXPECT_EQ(valor("select valor_unitario from korva_pec.lote_abate_preco where "
                        "id_lote_abate_preco = " +
                        id.toStdString()),
                  "400.0000");
        // Only this line changed, so the lot's total must move by net weight times the price
        // difference per arroba. With 300 kg and a price going from 310 to 400, that is 300 x 90 /
        // 15 = 1,800.
        const Decimal esperado = antes + valorBruto(liquido, *Decimal::parse("400") - unitario,
                                                    UnidadeCompra::Arroba, 4);
        // Both sides are brought to cents first. Rounding the difference to four decimals can
        // differ in the last place from subtracting two amounts already rounded to four decimals.
        EXPECT_EQ(p.Q_TotalLAPreco.totalGeral.rescaled(2, db::Rounding::HalfEven),
                  esperado.rescaled(2, db::Rounding::HalfEven));
        EXPECT_EQ(texto(p, "lblValorBruto"), formatMoney(p.Q_TotalLAPreco.totalGeral));
    });
}

// One line stays in edit through all the cases, so each refusal must leave it exactly as the next
// case expects to find it.
TEST_F(AbaLotes, MalformedNumericCellsGetAMessageAndKeepTheLineInEdit) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = modoPrecos(d);
        auto& q = p.Q_LoteAbatePreco;
        const QString unitario = q.FieldByName("VALOR_UNITARIO").AsString();
        const QString acerto = q.FieldByName("QUANTIDADE_ACERTO").AsString();
        struct Caso {
            const char* coluna;
            QString texto, mensagem;
        };
        // The cases cover an empty cell, text, separators in the wrong order, a negative value,
        // too many decimals, a fraction where heads are counted, and a discount above the weight.
        // The first five go to the unit price, the last two to other columns.
        const Caso casos[] = {
            {"VALOR_UNITARIO", "", "Informe um valor!"},
            {"VALOR_UNITARIO", "abc", "\"abc\" não é um número."},
            {"VALOR_UNITARIO", "1,234.56",
             "\"1,234.56\" não é um número válido: o ponto separa os milhares em grupos de três "
             "algarismos e a vírgula separa os decimais (1.500,25)."},
            {"VALOR_UNITARIO", "-5", "O valor não pode ser negativo!"},
            {"VALOR_UNITARIO", "12,345678", "O valor aceita no máximo 4 casas decimais!"},
            {"QUANTIDADE_ACERTO", "2,5", "Informe um número inteiro!"},
            {"DESCONTOEFETUADO", "150", "O desconto não pode ser maior que o peso!"},
        };
        for (const Caso& c : casos) {
            // The log is emptied for each case; otherwise a refusal without a message would pass
            // on the message of the case before.
            ui::Dialogs::clearLog();
            EXPECT_FALSE(digita(p, c.coluna, c.texto)) << c.texto.toStdString();
            ASSERT_TRUE(ui::Dialogs::last()) << c.texto.toStdString();
            EXPECT_EQ(ui::Dialogs::last()->text, c.mensagem);
            EXPECT_EQ(q.State(), db::DatasetState::Edit);
            // Both values are compared with those read before the loop, so a refused text that
            // slipped into the record in an earlier case would show here as well.
            EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").AsString(), unitario);
            EXPECT_EQ(q.FieldByName("QUANTIDADE_ACERTO").AsString(), acerto);
        }
    });
}

TEST_F(AbaLotes, TheEuFlagIsWrittenAtOnceAndCancelShowsWithTheDailyLimit) {
    // The settings are changed before the window opens, so that the page reads them while loading.
    // The first switches on the purchase limit, which brings the cancel button; the second lets
    // the property sell to the EU, which opens the column.
    sql("update korva_pec.parametros set ativa_alcada_compra = 1 where codigo_empresa = 1;"
        "update korva_pec.propriedade_rural set habilitado_ue = 1 where id_propriedade_rural = "
        "(select id_propriedade_rural from korva_pec.ordem_compra_gado where "
        "id_ordem_compra_gado = 15204)");
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        auto* ue = p.cxGrid2DBTableView1->FindColumn("cxGrid2DBTableView1HABILITADO_UE");
        ASSERT_FALSE(ue->ReadOnly()) << "the property may sell to the EU";
        auto* m = p.cxGrid2->model();
        // A tick arrives with the check-state role, not as edited text, and row 0 is the order's
        // only lot.
        EXPECT_TRUE(m->setData(m->index(0, ue->Index()), Qt::Checked, Qt::CheckStateRole));
        // Events are processed so that a write left waiting by the tick can run. The test never
        // calls Post: the row being back in Browse shows that the tick stored itself.
        QCoreApplication::processEvents();
        EXPECT_EQ(p.Q_LoteAbate.State(), db::DatasetState::Browse);
        // The lot has heads and price lines: cancel is shown and not usable.
        EXPECT_TRUE(p.btnCancelaLote->isVisibleTo(&d));
        EXPECT_FALSE(p.btnRetornaLote->isVisibleTo(&d));
        EXPECT_FALSE(p.btnCancelaLote->isEnabled());
    });
    EXPECT_EQ(valor("select habilitado_ue from korva_pec.lote_abate where id_lote_abate = 60004"),
              "1");
}

// The figures come from ten carcasses of two 250 kg halves each, 5,000 kg in all, set against the
// origin weight and yield typed below.
TEST_F(AbaLotes, TheOrdersLiveWeightFiguresFollowItsTypedFields) {
    // Order 15209 negotiated as a whole: ten carcasses of 500 kg.
    sql("update korva_pec.parametro_ordem_compra_gado set negociacao_peso_vivo_lote = 0 where "
        "codigo_empresa = 1;"
        "update korva_pec.carcaca_pesagem set peso1 = 250, peso2 = 250 where id_lote_abate = "
        "60007");
    comJanela(15209, [&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabPesoVivo");
        ASSERT_TRUE(aba->TabVisible());
        EXPECT_TRUE(d.PageControl1->isTabEnabled(d.PageControl1->indexOf(aba)));
        TF_OrdemCompraPesoVivo& p = *d.PesoVivo;
        EXPECT_TRUE(p.edtPesoOrigem->isEnabled());
        // These are fields of the list's main table, which the detail shares. SetAsString takes a
        // plain point as the decimal sign, as in 52.5, while the grid cells of the other tests
        // take the Brazilian comma.
        f("PESO_ORIGEM").SetAsString("10000");
        f("RENDIMENTO_NEGOCIADO").SetAsString("52.5");
        // The negotiated 52.5 percent enters the shortfall rounded up to 53: 5,300 less 5,000
        // leaves 300 kg, or 30 a head. Unrounded, it would be 5,250 less 5,000 and 25 a head.
        p.CalculaTotaisNegociacaoPesoVivo();
        // (10,000 x 0.53 - 5,000) / 10 heads; (10,000 - 5,560 balance) / 10.
        EXPECT_EQ(f("QUEBRA_SOBRA_CB").AsString(), "30");
        EXPECT_EQ(f("QUEBRA_PESO_VIAGEM_CB").AsString(), "444");
        // The real yield is the carcass weight over the origin weight: 5,000 of 10,000 kg is 50
        // percent.
        EXPECT_EQ(Decimal::fromFieldOr0(f("RENDIMENTO_REAL")), Decimal::fromInt(50));
        // The calculation fills only the open record; this save is what brings the figures to the
        // table checked after the window.
        d.B_GravaClick();
    });
    EXPECT_EQ(valor("select quebra_sobra_cb from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15209"),
              "30.000");
}

TEST_F(AbaLotes, CaptionsInTheActiveLanguage) {
    // The language is set before the window is made, so this covers captions given at creation;
    // the next test covers a switch while the window is open. The setting is shared by the whole
    // process, and ListaFixture::TearDown puts Portuguese back.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = *d.LotesAbate;
        EXPECT_EQ(p.SpeedButton1->Caption(), "Change Lot Prices");
        EXPECT_EQ(p.TabSheetPesoMorto->Caption(), "Slaughtered Carcasses");
        EXPECT_EQ(p.cxGrid1DBBandedTableView1->FindColumn("cxGrid1DBBandedTableView1VALOR_UNITARIO")
                      ->Caption(),
                  "Adjusted Unit");
        EXPECT_EQ(d.PesoVivo->findChild<QLabel*>("lblQuebraSobra")->text(),
                  "Shortfall / Surplus per Head");
    });
}

// The grids of the lots, contracts and advances pages are titled again when the language
// changes while the window is open.
TEST_F(AbaLotes, TheGridsFollowALanguageSwitchWhileOpen) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = *d.LotesAbate;
        // The two helpers look the column up again at each call, so they return the caption as it
        // stands after each switch.
        auto titulo = [&] {
            return p.cxGrid1DBBandedTableView1
                ->FindColumn("cxGrid1DBBandedTableView1VALOR_UNITARIO")
                ->Caption();
        };
        auto lote = [&] {
            return p.cxGrid2DBTableView1->FindColumn("cxGrid2DBTableView1NUMERO_LOTE")->Caption();
        };
        EXPECT_EQ(titulo(), "Unit. Ajustado");
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
        EXPECT_EQ(titulo(), "Adjusted Unit");
        EXPECT_NE(lote(), "Lote") << "the lot grid too";
        EXPECT_NE(p.cxGrid1->Bands(0).caption, "Pesagem") << "and the bands";
        EXPECT_NE(d.Adiantamentos->DBGrid15->Columns(0)->Caption(), "Data") << "advances";
        // Going back must bring the first captions again, which fails if a switch translates from
        // the text on screen instead of from the original.
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        EXPECT_EQ(titulo(), "Unit. Ajustado");
        EXPECT_EQ(lote(), "Lote");
        EXPECT_EQ(d.Adiantamentos->DBGrid15->Columns(0)->Caption(), "Data");
    });
}

TEST_F(AbaLotes, AScheduleSpeciesChosenIsWrittenAtOnce) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = modoPrecos(d);
        auto& q = p.Q_LoteAbatePreco;
        const std::string id = linhaFocada(p);
        // The species is taken from the lookup's own dataset, so the id written to the line is the
        // one the user's choice would give.
        ASSERT_TRUE(p.Q_EspecieGadoPauta.Locate("DESCRICAO", QStringLiteral("Novilha")));
        q.FieldByName("ESPECIE_PAUTA")
            .SetValue(p.Q_EspecieGadoPauta.FieldByName("ID_ESPECIE_GADO").Value());
        // The write may wait for the event loop, so events are processed before the table is read.
        // There is no Post in this test; the value has to be stored by the choice alone.
        QCoreApplication::processEvents();
        EXPECT_EQ(valor("select e.descricao from korva_pec.lote_abate_preco l join "
                        "korva_pec.especie_gado e on e.id_especie_gado = l.especie_pauta where "
                        "l.id_lote_abate_preco = " +
                        id),
                  "Novilha");
        EXPECT_EQ(q.State(), db::DatasetState::Edit) << "the price mode goes on";
    });
}

// Order 15203 has a lot with neither heads nor price lines, the condition for a usable cancel
// button. In the test of the EU flag the button is shown but disabled, because that lot has both.
TEST_F(AbaLotes, ALotWithoutHeadsOrPricesIsCancelledAndReturnedForInvoicing) {
    sql("update korva_pec.parametros set ativa_alcada_compra = 1 where codigo_empresa = 1");
    comJanela(15203, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        ASSERT_TRUE(p.btnCancelaLote->isVisibleTo(&d));
        EXPECT_TRUE(p.btnCancelaLote->isEnabled());
        EXPECT_FALSE(p.btnRetornaLote->isVisibleTo(&d));
        // The answer is queued before the click, since the question is asked and answered inside
        // it.
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.btnCancelaLote->Click();
        EXPECT_EQ(ui::Dialogs::last()->text, "Confirma o cancelamento do Lote 1011?");
        // Cancelling swaps the two buttons and turns the flag to Sim without the page being opened
        // again, and the table holds C for the lot.
        EXPECT_EQ(p.Q_LoteAbate.FieldByName("SITUACAO_LOTE_DESCRICAO").AsString(), "Sim");
        EXPECT_TRUE(p.btnRetornaLote->isVisibleTo(&d));
        EXPECT_FALSE(p.btnCancelaLote->isVisibleTo(&d));
        EXPECT_TRUE(p.cxGrid2->isEnabled()) << "the grid is not left frozen";
        EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60003"),
                  "C");
        // Only the refusal of the return is tried: the question comes, No is answered, and the lot
        // stays at C.
        ui::Dialogs::queueAnswer(ui::mrNo);
        p.btnRetornaLote->Click();
        EXPECT_EQ(ui::Dialogs::last()->text, "Confirma o retono do Lote 1011?");
        EXPECT_EQ(valor("select situacao from korva_pec.lote_abate where id_lote_abate = 60003"),
                  "C")
            << "No changes nothing";
    });
}

TEST_F(AbaLotes, TheTypificationLookupOfALiveWeightOrderSetsTheDiscountAndTheNetWeight) {
    comJanela(15209, [&](TF_OrdemCompraDetalhe& d) {
        // The page is opened without the re-login of the price mode, so the Edit state checked
        // below comes from the lookup itself.
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        auto& q = p.Q_LoteAbatePreco;
        ASSERT_TRUE(q.Locate("ID_LOTE_ABATE_PRECO", 34));
        // The lookup is modal like the login dialog, so its answer is scheduled before the button
        // is pressed.
        QTimer::singleShot(0, [] {
            auto* f = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            f->Word_Search->SetText(QStringLiteral("Macho Inteiro"));
            f->B_LocalizaClick();  // one hit: the dialog answers with it
        });
        ui::GridColumn* c =
            p.cxGrid1DBBandedTableView1->FindColumn("cxGrid1DBBandedTableView1TIPIFICACAO");
        c->OnButtonClick(*c);
        EXPECT_EQ(q.State(), db::DatasetState::Edit);
        EXPECT_EQ(q.FieldByName("ID_TIPIFICACAO_GADO").AsInteger(), 51);
        EXPECT_EQ(q.FieldByName("TIPIFICACAO").AsString(), "Mac");
        // 952 kg less the typification's 1.5 %, before the yield.
        EXPECT_EQ(Decimal::fromFieldOr0(q.FieldByName("PESO_LIQUIDO")), *Decimal::parse("937.72"));
        // The edit is dropped, so the typification chosen here is never posted.
        q.Cancel();
    });
}

TEST_F(AbaLotes, APriceLineAnotherSessionChangedIsRefusedEveryTimeItIsPosted) {
    comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = modoPrecos(d);
        auto& q = p.Q_LoteAbatePreco;
        const std::string id = linhaFocada(p);
        ASSERT_TRUE(digita(p, "VALOR_UNITARIO", "401,00"));
        // The owner's connection changes the same line while the window holds 401 typed and not
        // yet posted. The record was read before this update, so its Post would otherwise
        // overwrite 399 without notice.
        sql("update korva_pec.lote_abate_preco set valor_unitario = 399 where "
            "id_lote_abate_preco = " +
            id);
        // The second attempt matters: if the first failure took the other session's value as the
        // new basis for comparison, posting again would go through and the 399 would be lost.
        for (int vez = 0; vez < 2; ++vez) {
            EXPECT_THROW(q.Post(), db::Error) << vez;
            EXPECT_EQ(q.State(), db::DatasetState::Edit);
            EXPECT_EQ(q.FieldByName("VALOR_UNITARIO").AsString(), "401") << "the typed value stays";
        }
        EXPECT_EQ(valor("select valor_unitario from korva_pec.lote_abate_preco where "
                        "id_lote_abate_preco = " +
                        id),
                  "399.0000");
        q.Cancel();
    });
}

// A cell refused on a page of the detail, with its one message, never keeps the window: a price
// line's unit value that is no number on "Lotes Abate", an installment's due date before the
// slaughter on the payment forms. Sair, Esc and the close box leave without checking it again;
// the installment, a change of its own, brings the save question ("No" gives it up), the price
// line none.
TEST_F(AbaLotes, ARefusedCellNeverKeepsTheWindow) {
    // Types `texto` into the cell of `coluna` through its editor, as the clerk does, and
    // hands it over with Enter.
    const auto digitaNaCelula = [](ui::CxGrid& g, ui::GridColumn& coluna, const QString& texto) {
        // The cell's editor is found as the widget with the keyboard focus, so the grid must have
        // the focus and the window must be active. Selecting all makes the typed text replace the
        // old value instead of being added to it.
        g.SetFocus();
        g.SetSelectedIndex(coluna.Index());
        g.ShowEditor();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor) << coluna.objectName().toStdString();
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    const QString pergunta = "Dados alterados. Deseja gravar o registro?";
    // Each case brings its own way to get a cell refused, the single message expected for it, and
    // whether leaving must then ask about saving.
    struct Caso {
        const char* pagina;
        std::function<void(TF_OrdemCompraDetalhe&)> recusa;
        QString mensagem;
        bool pergunta;
    };
    const Caso casos[] = {
        {"Lotes Abate",
         [&](TF_OrdemCompraDetalhe& d) {
             TF_OrdemCompraLotesAbate& p = modoPrecos(d);
             // The modal login took the activation away from the detail window. Without waiting
             // for it to return, the keys could go to no widget or to the wrong one.
             d.activateWindow();  // back from the re-login
             EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
             digitaNaCelula(*p.cxGrid1,
                            *p.cxGrid1DBBandedTableView1->FindColumn(
                                "cxGrid1DBBandedTableView1VALOR_UNITARIO"),
                            "abc");
         },
         "\"abc\" não é um número.", false},
        {"Forma de Pagamento",
         [&](TF_OrdemCompraDetalhe& d) {
             d.pageControlItens->SetActivePage(d.findChild<ui::TabSheet*>("tabFormaPagamento"));
             TF_OrdemCompraDetalheFormaPagamento& p = *d.FormaPagamento;
             // The installment with code 1 is made current before typing. The date goes in as bare
             // digits, 1 January 2020, which is earlier than the slaughter and so is refused.
             ASSERT_TRUE(p.Formas.Q_Forma_Pagamento.Locate("Código", 1));
             digitaNaCelula(*p.grd_FormaPagamento,
                            *p.view_FormaPagamento->FindColumn("view_FormaPagamentoData"),
                            "01012020");
         },
         "A Data do Pagamento não pode ser menor do que a Data do Abate !", true},
    };
    // valor() returns just one column of one row, so all installments are joined into one text,
    // and the prices likewise. One comparison before and after then covers every row of the order.
    const std::string formas =
        ("select string_agg(codigo_forma_pagamento || ':' || to_char(data, 'DD/MM/YYYY'), ',' "
         "order by 1) from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = "
         "15204");
    const std::string precos =
        ("select string_agg(valor_unitario::text, ',' order by id_lote_abate_preco) from "
         "korva_pec.lote_abate_preco p join korva_pec.lote_abate l using (id_lote_abate) where "
         "l.id_ordem_compra_gado = 15204");
    const std::string formasAntes = valor(formas), precosAntes = valor(precos);
    enum Como { Sair, Esc, Caixa };
    // Two refusals times three ways out make six windows on the same database. The refused texts
    // must not be stored in any of them, or the later rounds would start from other data.
    for (const Caso& c : casos)
        for (Como como : {Sair, Esc, Caixa}) {
            SCOPED_TRACE(std::string(c.pagina) + " " + std::to_string(int(como)));
            comJanela(kOrdem, [&](TF_OrdemCompraDetalhe& d) {
                d.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
                // The log is cleared before the refusal, so the comparison below proves exactly
                // one message, neither repeated nor followed by another.
                ui::Dialogs::clearLog();
                c.recusa(d);
                ASSERT_EQ(ui::Dialogs::texts(), QStringList{c.mensagem})
                    << mensagens().toStdString();
                ui::Dialogs::clearLog();
                // No is queued for both cases, even though the price line should ask nothing; a
                // question that came by mistake would be answered and then show in the log.
                ui::Dialogs::queueAnswer(ui::mrNo);
                if (como == Sair) d.B_Sair->click();
                // Esc goes to the widget with the focus, as a real key press does, so it must get
                // from there to the window and close it.
                if (como == Esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                if (como == Caixa) d.close();
                EXPECT_FALSE(d.Showing())
                    << "the refused cell kept the window: " << mensagens().toStdString();
                EXPECT_EQ(ui::Dialogs::texts(), c.pergunta ? QStringList{pergunta} : QStringList())
                    << "no second message";
                fecha(d);
            });
        }
    EXPECT_EQ(valor(formas), formasAntes) << "nothing stored";
    EXPECT_EQ(valor(precos), precosAntes) << "nothing stored";
}
