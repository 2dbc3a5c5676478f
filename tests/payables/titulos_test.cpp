// The payable titles against the demo plant: the list's criteria and field search (hostile
// text included), the defaults and checks of a new title, the advance road in one transaction,
// the detail window's reload and read-only view that write nothing, the invoice unlink that goes
// with the save, the deletion rules, the cheque request, the audit row and the values of the day.
#include "frame/filters/FiltroSql.h"
#include "payables/installments/ParcelasRegras.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TituloAdiantamento.h"
#include "payables/titles/TituloPagarRegras.h"
#include "payables/titles/ValorLiquido.h"
#include "payables/detail/PaginaDocumento.h"
#include "payables/detail/PaginaGrade.h"
#include "payables/detail/PaginaHistoricoPagamento.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/report/Dialogs.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"
#include "tests/payables/planta_titulos.h"
#include "ui_TCF_TituloDocumento.h"
#include "ui_TCF_TituloHistoricoPagamento.h"
#include "ui_TF_Titulo_Pagar_Detalhe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::payables;

namespace {

// Shared fixture for the tests below, which mostly drive the one `lista` window of the plant and
// then read back either its query or the database itself. A test that changes the boxes, the
// search text or the open row changes them for every later step of that same test, so each test
// sets what it depends on before it searches.
struct Titulos : test_support::PlantaTitulos {
    db::Query& q() { return lista->Q_TituloPagar; }
    // Reads each row by its index and sorts the keys, so comparisons hold whatever order the list
    // is in. Duplicates are kept: a join that repeated a title would show up as an extra key and
    // fail the comparison.
    QList<qint64> chaves() {
        QList<qint64> c;
        for (int i = 0; i < q().RecordCount(); ++i)
            q().withRow(i, [&] { c << q().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(); });
        std::sort(c.begin(), c.end());
        return c;
    }
    // Runs `passos` on the modal title window that `abre` shows, then leaves it unsaved.
    void pesquisa(int campo, const QString& operador, const QString& texto) {
        // The change handler is run by hand after the field is chosen, and the operator and the
        // text are set only after it, so nothing the handler does to them can replace what the
        // test asked for.
        lista->ComboBox1->SetItemIndex(campo);
        lista->ComboBox1Change();
        lista->ComboBox2->SetText(operador);
        lista->Word_Search->SetText(texto);
        ui::guarded([&] { lista->B_PesquisaClick(); });
    }
};

}  // namespace

// Opening by key is checked before the boxes are touched; the second half then leaves the choice
// of rows to the boxes alone.
TEST_F(Titulos, TheListByKeyIgnoresTheStateAndTheBoxesChooseTheRows) {
    lista->AbreTitulo(880102, true);  // paid, by its key
    EXPECT_EQ(chaves(), (QList<qint64>{880102}));
    EXPECT_EQ(q().FieldByName("SITUACAO").AsString(), "Aprovado");
    EXPECT_EQ(q().FieldByName("EXISTE_APROVACAO").AsInteger(), 1);
    EXPECT_EQ(q().FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(),
              valor("select razao_social from korva_fis.empresa where codigo_empresa = 1"));
    // The flags go to CheckBox1, CheckBox2 and CheckBox3 in this order. `titulos` must be written
    // in ascending order, because chaves() sorts what it compares with.
    struct Caso {
        bool a, l, v;
        QList<qint64> titulos;
    };
    lista->EscolheEmpresa(0);  // "<Todas>"
    // The boxes add up rather than narrow each other: the last case, with the second and third
    // boxes on, expects 880102 and 880117 from one plus 880114 from the other.
    const Caso casos[] = {
        {true, false, false, {880101, 880110, 880111, 880112, 880113, 880115, 880116, 880118}},
        {false, true, false, {880102, 880117}},
        {false, false, true, {880114}},
        {false, true, true, {880102, 880114, 880117}},
    };
    for (const Caso& c : casos) {
        lista->CheckBox1->SetChecked(c.a);
        lista->CheckBox2->SetChecked(c.l);
        lista->CheckBox3->SetChecked(c.v);
        // CheckBox4 is tied to the other three (checking it switches some of them on and CheckBox2
        // off), so it is held off here. The empty search text keeps a field criterion from hiding
        // rows.
        lista->CheckBox4->SetChecked(false);
        lista->Word_Search->SetText(QString());
        ui::guarded([&] { lista->B_PesquisaClick(); });
        // On failure the three flags are printed side by side, so 011 names the last case.
        EXPECT_EQ(chaves(), c.titulos) << c.a << c.l << c.v;
    }
}

TEST_F(Titulos, FieldSearchMatchesComparesAndRefusesTextThatDoesNotConvert) {
    // All three state boxes are on so that a row missing from a result can be blamed on the field
    // criterion and not on the title's state.
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    pesquisa(0, "Contendo", "1001");
    EXPECT_EQ(chaves(), (QList<qint64>{880110, 880111}));
    // The text is in the Brazilian format, point for thousands and comma for decimals, so the
    // limit is 15000.00. Read with the point as the decimal sign it would be 15, and smaller
    // titles would come in.
    pesquisa(9, ">=", "15.000,00");
    EXPECT_EQ(chaves(), (QList<qint64>{880102, 880110, 880111, 880112, 880115, 880118}));
    pesquisa(2, "=", "bol");  // upper-cased by default
    EXPECT_EQ(chaves(), (QList<qint64>{880113, 880114}));
    // Holds the two keys of the search just made, 880113 and 880114. The dialog log is cleared
    // next so that ultima() can only return what the refused search says.
    const auto antes = chaves();
    ui::Dialogs::clearLog();
    // No date in either order, since neither 13 nor 31 is a month. The refusal has to come before
    // the open query is touched: it must still be active and show the same rows, and the message
    // repeats the column and the text as typed.
    pesquisa(7, "=", "13/31/2024");
    EXPECT_EQ(ultima(), MsgValorPesquisaInvalido.arg("Data_Vencimento", "13/31/2024"));
    EXPECT_TRUE(q().Active());
    EXPECT_EQ(chaves(), antes) << "the list stays as it was";
}

// The filter dialog's criteria go in at the list's WHERE marker, on the list's own columns, and
// a new search brings the whole designed statement back; a click on a column title orders the
// list by it, a second click the other way.
TEST_F(Titulos, AFilterNarrowsTheListAndAColumnClickOrdersIt) {
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    const QList<qint64> todos = chaves();
    // With too few rows the narrowing and ordering checks further down would prove little, so the
    // test stops here.
    ASSERT_GT(todos.size(), 3);
    // Amounts as whole cents in the list's own order, 15000.00 becoming 1500000, so they compare
    // exactly. Unlike chaves() this must not sort, because the order is what the column clicks are
    // checked by.
    const auto valores = [&] {
        QList<qint64> v;
        for (int i = 0; i < q().RecordCount(); ++i)
            q().withRow(i, [&] { v << qRound64(q().FieldByName("VALOR").AsFloat() * 100); });
        return v;
    };
    db::Query teste;
    ASSERT_TRUE(frame::AplicaCriterios(q(), teste, {{"E", "VALOR", "MAIOR", "15000", {}}}));
    // MAIOR is strict: a title of exactly 15,000.00 has to be left out, so the value must exceed
    // 1500000 cents.
    for (qint64 v : valores()) EXPECT_GT(v, 1500000);
    // The loop above would pass on an empty list, and also if the filter had changed nothing and
    // all values happened to be high; these two checks rule out both.
    EXPECT_FALSE(q().IsEmpty());
    EXPECT_LT(q().RecordCount(), todos.size());
    ASSERT_TRUE(frame::AplicaCriterios(q(), teste, {{"E", "SITUACAO", "IGUAL", "Aprovado", {}}}));
    for (int i = 0; i < q().RecordCount(); ++i)
        q().withRow(i, [&] { EXPECT_EQ(q().FieldByName("SITUACAO").AsString(), "Aprovado"); });

    // A plain search after two filters must give the full set again, which shows that no criterion
    // stayed behind in the statement.
    ui::guarded([&] { lista->B_PesquisaClick(); });
    EXPECT_EQ(chaves(), todos);
    ui::GridColumn* coluna = lista->DBGrid1->ColumnByFieldName("VALOR");
    ASSERT_TRUE(coluna);
    lista->OnCliqueTitulo(*coluna);
    const QList<qint64> crescente = valores();
    EXPECT_TRUE(std::is_sorted(crescente.begin(), crescente.end()));
    // Ordering must neither drop nor repeat a title; chaves() sorts by key, so it sees the same
    // set whatever the order.
    EXPECT_EQ(chaves(), todos);
    lista->OnCliqueTitulo(*coluna);
    QList<qint64> decrescente = valores();
    // The descending values are reversed and compared with the ascending ones. Values are used
    // instead of keys because titles of equal value may come in any order among themselves.
    std::reverse(decrescente.begin(), decrescente.end());
    EXPECT_EQ(decrescente, crescente);
}

TEST_F(Titulos, HostileSearchTextIsBoundAndTheSentinelSurvives) {
    // One row in a table of the test's own: a drop that got through would make the final count
    // fail, and a delete would turn it into 0.
    sql("create table korva.sentinela (x int); insert into korva.sentinela values (1)");
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    // The texts try to close a quoted literal, to widen the condition, to add a union, to escape
    // the quote with a backslash and to close a parenthesis. Bound as a value, each is just text
    // that no title contains.
    const char* hostis[] = {"x'; drop table korva.sentinela; --", "' OR '1'='1",
                            "%' UNION SELECT null --", "\\'; delete from korva.sentinela; --",
                            "1) OR (1=1"};
    // Five fields by five texts, 25 searches. An inactive query would mean the text broke the
    // statement; a row in the list would mean it changed the condition.
    for (int campo : {0, 4, 5, 10, 13})
        for (const char* h : hostis) {
            pesquisa(campo, "Contendo", QString::fromUtf8(h));
            EXPECT_TRUE(q().Active()) << campo << h;
            EXPECT_TRUE(q().IsEmpty()) << campo << h;
        }
    EXPECT_EQ(valor("select count(*) from korva.sentinela"), "1");
}

TEST_F(Titulos, ANewTitleTakesItsDefaultsAndTheServerDay) {
    lista->AbreTitulo(1, false);
    // Insert alone must fill the defaults; nothing is posted, and the Cancel at the end drops the
    // row.
    q().Insert();
    auto f = [&](const char* n) -> db::Field& { return q().FieldByName(n); };
    // The key is already there before any post, and above the 8801xx keys the plant's titles use
    // in these tests.
    EXPECT_GT(f("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 880200);
    EXPECT_EQ(f("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(f("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    EXPECT_EQ(f("ORIGEM").AsString(), "D");
    EXPECT_EQ(f("CODIGO_ESPECIE").AsString(), "DUP") << "DUP before any other species";
    EXPECT_EQ(f("DESC_TIPO_DESCONTO").AsString(), "%");
    EXPECT_EQ(f("MODALIDADE_PAGAMENTO").AsString(), "00");
    EXPECT_EQ(f("CODIGO_INDICE").AsInteger(), 1);
    // Compared with the database's current_date and not with the workstation's clock, so the check
    // holds when the two disagree about the day.
    EXPECT_EQ(f("DATA_EMISSAO").AsDate(),
              QDate::fromString(valor("select current_date"), Qt::ISODate));
    q().Cancel();
}

// The net value is worked out twice, by the server in the list's column and by ValorLiquidoTitulo
// in the program. The two must agree on every listed title, so a change to one rule needs the same
// change in the other.
TEST_F(Titulos, VALOR_ATUALIZADOOnTheServerFollowsTheNetValueRuleAndReversalsNet) {
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    // The program's rule is given the server's day, because a value that depends on the day would
    // differ if each side used its own clock.
    const QDate hoje = QDate::fromString(valor("select current_date"), Qt::ISODate);
    // Makes sure the loop compares a fair number of titles; on an empty list it would pass without
    // checking anything.
    ASSERT_GT(q().RecordCount(), 8);
    // Walks the cursor itself, since ValoresDaLinha takes its amounts from the current row of the
    // query.
    for (q().First(); !q().Eof(); q().Next()) {
        ValoresTitulo v = ValoresDaLinha(q());
        // The program's result is rounded to two places before the comparison, and a null server
        // value counts as zero.
        EXPECT_EQ(ValorLiquidoTitulo(v, hoje).redonda(2),
                  db::Decimal::fromFieldOr0(q().FieldByName("VALOR_LIQUIDO")))
            << q().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
    }
    // 880117: paid once after a reversed first attempt; the pair nets to zero.
    EXPECT_EQ(
        valor("select korva_fin.pkg_titulo_pagar__valor_liquidado(880117, localtimestamp, 1)"),
        "5400.00");
}

TEST_F(Titulos, ThePaymentHistoryListsTheReversalTwiceAndSumsWithoutModality) {
    // Title 880117 has three history rows, exactly one of them flagged ESTORNO. The pair of the
    // reversed attempt cancels out, which leaves the one payment of 5400.00.
    lista->AbreTitulo(880117, true);
    comDetalhe(
        [&] { lista->B_AlteraClick(); },
        [&](TF_Titulo_Pagar_Detalhe& d) {
            db::Query& b = d.HistoricoPagamento->Q_Baixa;
            ASSERT_EQ(b.RecordCount(), 3);
            int estornos = 0;
            for (b.First(); !b.Eof(); b.Next())
                estornos += int(b.FieldByName("ESTORNO").AsInteger());
            EXPECT_EQ(estornos, 1);
            // Read where the loop left the cursor, at the end of the history. AsServerText gives
            // the plain form with a decimal point, not the 5.400,00 of the screen.
            EXPECT_EQ(b.FieldByName("VALOR_LIQUIDADO").AsServerText(), "5400.00");
            EXPECT_EQ(d.HistoricoPagamento->SomaPagamentosSemModalidade(), db::Decimal(5400));
            EXPECT_FALSE(d.Documento->ui().DBEdit4->Enabled()) << "payments lock the currency";
            // Only when KORVA_DOCS names a folder are a picture of the tab and the report's PDF
            // written there; without it the test leaves no files. The events are processed first
            // so that the resized window and its new page are laid out before the grab.
            const QString docs = qEnvironmentVariable("KORVA_DOCS");
            if (!docs.isEmpty()) {
                d.resize(1280, 800);
                d.PageControl1->SetActivePageIndex(4);
                QApplication::processEvents();
                d.grab().save(docs + "/titulo_historico.png");
                d.HistoricoPagamento->Relatorio()->exportPdf(docs + "/historico_pagamento.pdf");
            }
        });
}

// A payment made under a payment modality is listed in the history but left out of the sum
// without modality, which comes from the history as it was read; the approval trail is read
// when its tab is first shown, not at the window's show.
TEST_F(Titulos, AModalityPaymentIsListedNotSummedAndTheTrailWaitsForItsTab) {
    // Adds a fourth payment of 100, dated yesterday and carrying a modality. The history must grow
    // from three rows to four while the sum stays at 5400; counted in, it would read 5500.
    sql("insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
        "sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto, valor_liquido, "
        "id_titulo_pagar_modalidade) values (60099, 880117, current_date - 1, 'PG', 'ana_souza', "
        "100, 100, 1)");
    lista->AbreTitulo(880117, true);
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   ASSERT_EQ(d.HistoricoPagamento->Q_Baixa.RecordCount(), 4);
                   EXPECT_EQ(d.HistoricoPagamento->SomaPagamentosSemModalidade(),
                             db::Decimal(5400));
                   // Counted again after the sum, because a sum that filtered or reopened the
                   // shown query would leave fewer rows on the screen.
                   EXPECT_EQ(d.HistoricoPagamento->Q_Baixa.RecordCount(), 4)
                       << "the sum leaves the history as it was read";
                   EXPECT_FALSE(d.HistoricoAprovacao->Q.Active());
                   // The page is set first and the handler run directly after it, so the handler
                   // finds the approval tab already active. Going back to the first tab must not
                   // close the query again.
                   d.PageControl1->SetActivePage(d.ui().tbsHistoricoAprovacao);
                   d.PageControl1Change();
                   ASSERT_TRUE(d.HistoricoAprovacao->Q.Active());
                   EXPECT_EQ(d.HistoricoAprovacao->Q.RecordCount(), 3);  // creation, 2 steps
                   d.PageControl1->SetActivePage(d.ui().TabSheet1);
                   d.PageControl1Change();
                   EXPECT_TRUE(d.HistoricoAprovacao->Q.Active()) << "read once per show";
               });
}

// The summary of "Histórico Pagamento" shows the title's amounts in the money format at the
// window's first showing and at every later one, the list opened again in between.
TEST_F(Titulos, ThePaymentSummaryShowsMoneyAtEveryOpening) {
    // Three rounds, because a format applied only at the first showing would pass with `vez` at 0
    // and fail at 1. The list is opened again each time so that the window meets freshly read
    // rows.
    for (int vez = 0; vez < 3; ++vez) {
        lista->AbreTitulo(880117, true);
        comDetalhe([&] { lista->B_AlteraClick(); },
                   [&](TF_Titulo_Pagar_Detalhe& d) {
                       auto& u = d.HistoricoPagamento->ui();
                       EXPECT_EQ(u.DBText20->Caption(), "5.400,00") << vez;
                       EXPECT_EQ(u.DBText21->Caption(), "0,00") << vez;
                       EXPECT_EQ(u.lblEmAberto->Caption(), "0,00") << vez;
                       auto& doc = d.Documento->ui();
                       EXPECT_EQ(doc.DBEdit7->text(), "5.400,00") << vez;
                       EXPECT_EQ(doc.DBEdit8->text(), "0,00") << vez;
                       EXPECT_EQ(doc.DBText10->Caption(), "0,00") << vez;
                   });
    }
}

namespace {

// A complete, valid advance. Each test takes its own copy and alters just the field it is about,
// so any refusal comes from that field.
AdiantamentoParaTitulo adiantamento851() {
    AdiantamentoParaTitulo a;
    a.idAdiantamento = 851;
    // This number becomes the NUMERO_TITULO of the title, which the tests look for as "15240".
    a.idOrdemCompra = 15240;
    a.codigoEmpresa = 1;
    a.codigoEmpresaLocal = 1;
    a.idEntidadeProprietario = 101;
    // Three days ahead, so that the due date and the issue date differ and a mix-up of the two
    // would be seen.
    a.dataPagamento = QDate::currentDate().addDays(3);
    a.valor = *db::Decimal::parse("60000.00");
    a.codigoEmpenho = 101;
    a.especie = 1;
    return a;
}

}  // namespace

// The title is filled and saved in the modal window, while its key is written to the advance and
// the supplier advance is linked to it. The database is read after the window has closed to see
// that all of it was stored.
TEST_F(Titulos, GeraTituloFillsTheFifteenFieldsAndStoresTitleKeyAndLinkTogether) {
    // The supplier advance 9201 is prepared with the key the next title will get. Reading
    // last_value does not advance the sequence, so nothing else may draw a key from it before the
    // title does, or the link would point at another number.
    sql("insert into korva_fin.adiantamento_fornecedor values (9201, "
        "(select last_value + 1 from korva_fin.sq_titulo_pagar), 101, 60000)");
    AdiantamentoParaTitulo a = adiantamento851();
    a.aprovacaoOrdemCompra = true;
    std::optional<qint64> chave;
    // The checks inside the window count only if the window opened; this flag shows that they ran.
    // `chave` is filled once the modal call returns, so it is read after comDetalhe.
    bool rodou = false;
    // A refused save leaves the window open: comDetalhe fails the test and closes it.
    comDetalhe([&] { chave = GeraTituloAdiantamento(a, nullptr); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   rodou = true;
                   db::Query& t = d.Titulo();
                   auto f = [&](const char* n) { return t.FieldByName(n).AsString(); };
                   EXPECT_EQ(f("NUMERO_TITULO"), "15240");
                   EXPECT_EQ(t.FieldByName("DATA_VENCIMENTO").AsDate(), a.dataPagamento);
                   EXPECT_EQ(t.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDate(), a.dataPagamento);
                   EXPECT_EQ(t.FieldByName("DATA_EMISSAO").AsDate(), QDate::currentDate())
                       << "an advance paid ahead is issued today";
                   EXPECT_EQ(f("ORIGEM"), "A");
                   EXPECT_EQ(f("COMPRA_GADO_APROVADA"), "0");
                   EXPECT_EQ(f("CODIGO_FORNECEDOR"), "101");
                   EXPECT_EQ(f("RAZAO_SOCIAL_FORNECEDOR"), "João Batista Ferreira");
                   EXPECT_EQ(f("CODIGO_ESPECIE"), "ADT");
                   EXPECT_EQ(f("NUMERO_TITULO_BANCO"), ".");
                   EXPECT_EQ(f("CODIGO_EMPENHO"), "101");
                   EXPECT_EQ(t.FieldByName("VALOR").AsServerText(), "60000.00");
                   // Origin, supplier, value and the button for a new title are all closed to the
                   // user, since they belong to the advance.
                   EXPECT_FALSE(d.RG_Origem->Enabled());
                   EXPECT_FALSE(d.ui().DBEdit2->Enabled());
                   EXPECT_FALSE(d.B_Novo->Enabled());
                   EXPECT_TRUE(d.Documento->ui().DBEdit7->ReadOnly());
                   ui::guarded([&] { d.B_GravaClick(); });
                   EXPECT_FALSE(d.Showing()) << ultima().toStdString();
               });
    ASSERT_TRUE(rodou);
    ASSERT_TRUE(chave);
    const QString k = QString::number(*chave);
    EXPECT_EQ(valor("select sequencial_titulo_pagar from korva_pec.adiantamento_compra_gado where "
                    "id_adiantamento_compra_gado = 851"),
              k);
    EXPECT_EQ(valor("select id_adiantamento_fornecedor from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = " +
                    k),
              "9201");
    // The column comes back as a timestamp, so the expected text gets a midnight time: the due
    // date must be stored without a time of day.
    EXPECT_EQ(valor("select data_vencimento from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = " +
                    k),
              a.dataPagamento.toString(Qt::ISODate) + " 00:00:00");

    // A second press opens the same title.
    bool abriu = false;
    // ModificaTituloAdiantamento blocks in its modal loop, so the steps are queued first and run
    // from inside that loop. done(0) ends the loop; without it the call would not return. The
    // locals captured by reference live until then.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        abriu = true;
        EXPECT_EQ(d->Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), *chave);
        EXPECT_FALSE(d->B_Novo->isVisible());
        static_cast<QDialog*>(d)->done(0);
    });
    ui::guarded([&] { ModificaTituloAdiantamento(*chave, nullptr); });
    EXPECT_TRUE(abriu);
}

TEST_F(Titulos, CancellingTheTitleWindowLeavesNoTitleAndNoKey) {
    // The count is taken before the window opens, so the test does not depend on how many titles
    // the plant has.
    const QString antes = valor("select count(*) from korva_fin.titulo_pagar");
    std::optional<qint64> chave;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        // The answer must be queued before B_SairClick, which asks about the unsaved title while
        // it runs. Answering no discards it, and the call then returns no key.
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d->B_SairClick(); });
    });
    ui::guarded([&] { chave = GeraTituloAdiantamento(adiantamento851(), nullptr); });
    EXPECT_FALSE(chave);
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar"), antes);
    EXPECT_EQ(valor("select sequencial_titulo_pagar from korva_pec.adiantamento_compra_gado where "
                    "id_adiantamento_compra_gado = 851"),
              "");
}

TEST_F(Titulos, AnAdvanceThatRefusesItsKeyOpensNoWindowAndAFailedLinkLeavesNoTitle) {
    AdiantamentoParaTitulo a = adiantamento851();
    // The check shows its own message and then aborts silently, so the last dialog is still the
    // check's. The abort reaches the caller as a false from ui::guarded.
    a.Verifica = [] {
        ui::MessageDlg("acerto em aberto", ui::mtWarning, ui::mbOK);
        db::abortSilently();
    };
    bool abriu = false;
    // Catches a window that should not open: it records it and closes it, so that a failure shows
    // in `abriu` instead of blocking the test.
    QTimer::singleShot(0, [&] {
        abriu = QApplication::activeModalWidget() != nullptr;
        if (auto* w = QApplication::activeModalWidget()) qobject_cast<QDialog*>(w)->done(0);
    });
    EXPECT_FALSE(ui::guarded([&] { GeraTituloAdiantamento(a, nullptr); }));
    // With no modal loop the queued step has not run yet. It has to run here, or it would fire
    // inside the window of the second half and close it.
    QApplication::processEvents();
    EXPECT_FALSE(abriu);
    EXPECT_EQ(ultima(), "acerto em aberto");

    // The trigger fails the update of the advance, not the insert of the title. The title's row
    // can therefore reach the database first, and the unchanged count at the end shows that it was
    // rolled back with the failed link.
    sql("create function korva_pec.falha_adiantamento() returns trigger language plpgsql as $$ "
        "begin raise exception 'Adiantamento bloqueado'; end $$;"
        "create trigger tr_falha before update on korva_pec.adiantamento_compra_gado for each row "
        "execute function korva_pec.falha_adiantamento()");
    const QString antes = valor("select count(*) from korva_fin.titulo_pagar");
    std::optional<qint64> chave;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        ui::guarded([&] { d->B_GravaClick(); });
        EXPECT_TRUE(d->Showing()) << "the failed save keeps the window and the typed title";
        // The typed row must still be pending after the failure, so the user can save again or
        // give up; here the queued no gives it up.
        EXPECT_TRUE(d->Titulo().UpdatesPending());
        EXPECT_EQ(d->Titulo().FieldByName("NUMERO_TITULO").AsString(), "15240");
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d->B_SairClick(); });
    });
    ui::guarded([&] { chave = GeraTituloAdiantamento(adiantamento851(), nullptr); });
    EXPECT_FALSE(chave);
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar"), antes);
}

TEST_F(Titulos, TheSpeciesOfTheAdvanceMustBeTheUsers) {
    AdiantamentoParaTitulo a = adiantamento851();
    a.especie = 3;  // NFP: not given to the demo users
    // No step is queued for a window, because the refusal has to come before any modal window is
    // shown.
    EXPECT_FALSE(ui::guarded([&] { GeraTituloAdiantamento(a, nullptr); }));
    EXPECT_EQ(ultima(), MsgEspecieAdiantamento);
}

TEST_F(Titulos, ReloadAndAReadOnlyViewWriteNothing) {
    // xmin is the transaction that wrote the row's current version. It changes even when an update
    // stores the same values, so it reveals a needless write that comparing columns would miss.
    const auto versao = [&] {
        return valor(
            "select xmin::text from korva_fin.titulo_pagar where sequencial_titulo_pagar = 880114");
    };
    const QString antes = versao();
    lista->AbreTitulo(880114, true);  // approved, company without ALTERA_TITULO_PAGAR: view only
    comDetalhe([&] { lista->B_AlteraClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   EXPECT_FALSE(d.AtivaOuDesativa);
                   EXPECT_EQ(d.Titulo().State(), db::DatasetState::Browse);
                   d.RecarregaTitulo();
                   EXPECT_FALSE(d.Titulo().UpdatesPending());
                   EXPECT_EQ(d.Titulo().FieldByName("VALOR").AsServerText(), "1850.00");
               });
    EXPECT_EQ(versao(), antes);
    EXPECT_EQ(valor("select count(*) from korva.clausula_in"), "0");
}

TEST_F(Titulos, AnInvoiceUnlinkGoesOnlyWithTheSave) {
    // Both sides of the link in one text: how many invoice due dates point at the title, then the
    // invoice the title points at, 0 for none. "1/9001" is linked and "0/0" is unlinked on both
    // sides.
    const auto links = [&] {
        return valor(
                   "select count(*) from korva_mat.vencimentos_nota where sequencial_titulo_pagar "
                   "= 880111") +
               "/" +
               valor(
                   "select coalesce(sequencial_nota_entrada, 0) from korva_fin.titulo_pagar where "
                   "sequencial_titulo_pagar = 880111");
    };
    EXPECT_EQ(links(), "1/9001");
    // The no has to come first: it leaves the link in place for the second round, while the yes
    // removes it for good.
    for (const int resposta : {ui::mrNo, ui::mrYes}) {
        lista->AbreTitulo(880111, true);
        comDetalhe([&] { lista->B_AlteraClick(); },
                   [&](TF_Titulo_Pagar_Detalhe& d) {
                       ASSERT_EQ(d.Titulo().State(), db::DatasetState::Edit);
                       ASSERT_FALSE(d.NotaEntrada->Q.IsEmpty());
                       // Queued before the origin click, which asks for the confirmation. The
                       // second answer is queued only after that click, so each question meets its
                       // own answer.
                       ui::Dialogs::queueAnswer(ui::mrYes);  // confirm the unlink
                       d.RG_Origem->SetItemIndex(3);         // "Outras Despesas"
                       d.RG_OrigemClick();
                       // The origin changes in the window in both rounds; what the final question
                       // decides is whether it and the unlink reach the database.
                       EXPECT_EQ(d.Titulo().FieldByName("ORIGEM").AsString(), "D");
                       ui::Dialogs::queueAnswer(resposta);  // "Dados alterados. Deseja gravar?"
                       ui::guarded([&] { d.B_SairClick(); });
                   });
        EXPECT_EQ(links(), resposta == ui::mrNo ? "1/9001" : "0/0");
    }
}

TEST_F(Titulos, DeletionRulesOfTheShownList) {
    lista->v_origem = "T";
    struct Caso {
        qint64 chave;
        QString mensagem;
    };
    // Three titles that must stay: 880101, which comes from an advance, 880114, already approved,
    // and 880116, rejected. Each is opened alone by its key.
    const Caso casos[] = {
        {880101,
         "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
         "Adiantamentos e Conversão por suas respectivas Telas!"},
        {880114, "Atenção! Não é permitido excluir um título já aprovado!"},
        {880116, "Atenção! Não é permitido excluir um título reprovado!"},
    };
    for (const Caso& c : casos) {
        lista->AbreTitulo(c.chave, true);
        // The confirmation is answered yes, so it is the rule and not the user that stops the
        // deletion.
        ui::Dialogs::queueAnswer(ui::mrYes);
        ui::guarded([&] { lista->B_ExcluiClick(); });
        EXPECT_EQ(ultima(), c.mensagem) << c.chave;
        EXPECT_EQ(valor(QString("select count(*) from korva_fin.titulo_pagar where "
                                "sequencial_titulo_pagar = %1")
                            .arg(c.chave)),
                  "1");
        EXPECT_EQ(chaves(), (QList<qint64>{c.chave})) << "the row is back in the list";
    }
    // Records a step of type V for 880113. Answering no keeps the title, answering yes meets the
    // refusal for that step, and with aprovacao_pagamento at 0 the same step no longer stops it.
    // The successful deletion comes last because it removes the title the others need.
    sql("insert into korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) "
        "values (880113, 'V', 'korva_owner')");
    lista->AbreTitulo(880113, true);
    ui::Dialogs::queueAnswer(ui::mrNo);
    ui::guarded([&] { lista->B_ExcluiClick(); });
    EXPECT_EQ(
        valor("select count(*) from korva_fin.titulo_pagar where sequencial_titulo_pagar = 880113"),
        "1");
    ui::Dialogs::queueAnswer(ui::mrYes);
    ui::guarded([&] { lista->B_ExcluiClick(); });
    EXPECT_EQ(ultima(), "Atenção! Não é permitido excluir um título já vistado!");
    sql("update korva.config_korva set aprovacao_pagamento = 0");
    ui::Dialogs::queueAnswer(ui::mrYes);
    ui::guarded([&] { lista->B_ExcluiClick(); });
    EXPECT_EQ(
        valor("select count(*) from korva_fin.titulo_pagar where sequencial_titulo_pagar = 880113"),
        "0");
}

// The same two selected titles go through a cancelled dialog, a print that fails and a print that
// succeeds, and only the last may set pedido_cheque.
TEST_F(Titulos, TheChequeRequestMarksOnlyAfterItsPagePrinted) {
    lista->CheckBox1->SetChecked(true);
    lista->CheckBox3->SetChecked(true);
    ui::guarded([&] { lista->B_PesquisaClick(); });
    auto* sel = lista->DBGrid1->table()->selectionModel();
    // Clears the old selection first so that calls do not add up, then selects whole rows by the
    // index of their first column.
    const auto seleciona = [&](std::initializer_list<int> linhas) {
        sel->clearSelection();
        for (int l : linhas)
            sel->select(lista->DBGrid1->table()->model()->index(l, 0),
                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    const auto marcados = [&] {
        return valor("select count(*) from korva_fin.titulo_pagar where pedido_cheque = 1");
    };
    // Two rows that are not neighbours, so a selection treated as a range from first to last would
    // mark three.
    seleciona({0, 2});
    // Stands in for the print dialog while it is in scope. With no onPrintDialog set it cancels,
    // and a cancel is not an error: the click returns normally and marks nothing.
    report::ScriptedDialogs impressao;
    EXPECT_TRUE(ui::guarded([&] { lista->b_solicitacaoClick(); }));  // the dialog cancelled
    EXPECT_EQ(impressao.printDialogs, 1);
    EXPECT_EQ(marcados(), "0");
    QTemporaryDir dir;
    impressao.onPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath("falta/solicitacao.pdf"));  // a folder that is not there
        return true;
    };
    // The dialog was accepted but the file cannot be written, so the click fails and the marks
    // must still be 0. Marking before the page is finished would break this.
    EXPECT_FALSE(ui::guarded([&] { lista->b_solicitacaoClick(); }));
    EXPECT_EQ(marcados(), "0");
    const QString pdf = dir.filePath("solicitacao.pdf");
    impressao.onPrintDialog = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    };
    EXPECT_TRUE(ui::guarded([&] { lista->b_solicitacaoClick(); }));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_EQ(marcados(), "2");
    // With nothing selected the click ends normally and the two marks stay as they are, although
    // the dialog would accept.
    seleciona({});
    EXPECT_TRUE(ui::guarded([&] { lista->b_solicitacaoClick(); }));
    EXPECT_EQ(marcados(), "2");
}

TEST_F(Titulos, TheAuditRowIsWrittenWithBoundValues) {
    // The quote and the second statement are part of the text. Bound as a value they come back
    // word for word in the newest row; spliced into the statement they would end the literal
    // early.
    QString texto = "Título 880113 alterado'); delete from korva.log_korva; --";
    lista->Registra_Log_Korva(texto, "ALTERA", "F_Titulo_Pagar");
    // The text is taken by reference and emptied once its row is written, so a caller that needs
    // it afterwards must keep a copy.
    EXPECT_TRUE(texto.isEmpty());
    EXPECT_EQ(
        valorDono("select observacao from korva.log_korva order by id_log_korva desc limit 1"),
        "Título 880113 alterado'); delete from korva.log_korva; --");
    // With ativa_log_auditoria at 1 the call leaves the text untouched, which a caller can tell
    // apart from the emptied text above.
    sql("update korva.config_korva set ativa_log_auditoria = 1");
    texto = "mantido";
    lista->Registra_Log_Korva(texto, "ALTERA", "F_Titulo_Pagar");
    EXPECT_EQ(texto, "mantido");
}

TEST_F(Titulos, PagForAndLiquidadosBoxesTieTogether) {
    // No search and no click handler is run here, so the boxes must follow each other on the
    // change of state alone. CheckBox2 is set first so that its being switched off by CheckBox4
    // can be seen.
    lista->CheckBox2->SetChecked(true);
    lista->CheckBox4->SetChecked(true);
    EXPECT_TRUE(lista->CheckBox4->Checked());
    EXPECT_TRUE(lista->CheckBox1->Checked());
    EXPECT_TRUE(lista->CheckBox3->Checked());
    EXPECT_FALSE(lista->CheckBox2->Checked());
    lista->CheckBox2->SetChecked(true);
    EXPECT_FALSE(lista->CheckBox4->Checked());
}

namespace {

// The control the window's focus is in (set also while the window is not the active one).
bool temFoco(QWidget* w) {
    // The window may have no focus widget at all, hence the null test. A child of `w` counts too,
    // because a composite control gives the focus to an inner widget.
    QWidget* f = w->window()->focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

}  // namespace

// "Grava" of a new title refuses a missing number, then a missing due date, each with its
// message and the focus in the refused field; the typed values stay and nothing is stored.
TEST_F(Titulos, ATitleWithoutDueDateIsNotStored) {
    const QString antes = valor("select count(*) from korva_fin.titulo_pagar");
    lista->AbreTitulo(1, false);
    comDetalhe([&] { lista->B_NovoClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   db::Query& t = d.Titulo();
                   ASSERT_EQ(t.State(), db::DatasetState::Insert);
                   // Setting the field does not pass through the edit control, so the handler that
                   // runs on leaving the supplier field is called by hand.
                   t.FieldByName("CODIGO_FORNECEDOR").SetValue(105);
                   d.DBEdit2Exit();
                   t.FieldByName("VALOR").SetAsString("100,00");
                   // Number and due date are both missing here, and the number is reported: this
                   // fixes the order of the two checks. The number is then filled in to reach the
                   // second one.
                   EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
                   EXPECT_EQ(ultima(), MsgNumeroTitulo);
                   EXPECT_TRUE(temFoco(d.ui().DBEdit1));
                   t.FieldByName("NUMERO_TITULO").SetAsString("T-77");
                   ASSERT_TRUE(t.FieldByName("DATA_VENCIMENTO").IsNull());
                   EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
                   EXPECT_EQ(ultima(), Msg::InformeVencimento);
                   EXPECT_TRUE(d.Showing());
                   // The refused field has to be within reach, so the page shown is checked along
                   // with the focus.
                   EXPECT_EQ(d.PageControl1->ActivePage(), d.ui().TabSheet1);
                   EXPECT_TRUE(temFoco(d.Documento->ui().DBDateEdit3));
                   EXPECT_EQ(t.State(), db::DatasetState::Insert);
                   EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "T-77");
               });
    EXPECT_EQ(valor("select count(*) from korva_fin.titulo_pagar"), antes);
}

// A number that another title of the same company, species and supplier holds is refused by the
// database's index: the save says so in our words, keeps what was typed in edit with the number
// focused, writes nothing, and goes through once the number is changed.
TEST_F(Titulos, ANumberAnotherTitleHoldsIsRefusedWithOurMessage) {
    // The number of 880113, a slash, then how many titles hold 5480. "5521/1" means nothing was
    // written, and "5481/1" after the second save means that only the changed number was.
    const auto numero = [&] {
        return valor(
            "select numero_titulo || '/' || (select count(*) from "
            "korva_fin.titulo_pagar where numero_titulo = '5480') from "
            "korva_fin.titulo_pagar where sequencial_titulo_pagar = 880113");
    };
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        db::Query& t = d.Titulo();
        ASSERT_TRUE(d.Editando());
        t.FieldByName("NUMERO_TITULO").SetAsString("5480");  // 880114's, same supplier and species
        t.FieldByName("OBSERVACAO").SetAsString("digitado");
        // The focus is moved to the value first; otherwise the later check could pass just because
        // the number field had it from the start.
        d.Documento->ui().DBEdit7->setFocus();
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_EQ(ultima(), MsgParcelas::Duplicado);
        EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtWarning);
        EXPECT_TRUE(d.Showing());
        EXPECT_TRUE(temFoco(d.ui().DBEdit1));
        EXPECT_EQ(t.State(), db::DatasetState::Edit);
        EXPECT_EQ(t.FieldByName("NUMERO_TITULO").AsString(), "5480");
        EXPECT_EQ(t.FieldByName("OBSERVACAO").AsString(), "digitado");
        EXPECT_EQ(numero(), "5521/1") << "nothing written";
        // The same window and the same edit go on to a save that works, so the refusal must leave
        // the connection and the dataset usable.
        t.FieldByName("NUMERO_TITULO").SetAsString("5481");
        EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_FALSE(d.Showing());
    });
    EXPECT_EQ(numero(), "5481/1");
}

// An advance's title keeps the advance's value and supplier: read-only in the window, and a
// change made anyway is refused on save; the stored title and its advance stay at 12,000.00.
TEST_F(Titulos, AnAdvancesTitleKeepsTheAdvancesValueAndSupplier) {
    comDetalhe(880101, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.Editando());
        EXPECT_TRUE(d.Documento->ui().DBEdit7->ReadOnly());
        EXPECT_FALSE(d.ui().DBEdit2->Enabled());
        EXPECT_FALSE(d.ui().b_Fornecedor->Enabled());
        // Written through the dataset, past the read-only control, to show that the save compares
        // the value itself and does not rely on the locked field.
        d.Titulo().FieldByName("VALOR").SetAsString("1,00");
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_EQ(ultima(), Msg::ValorAdiantamento);
        EXPECT_TRUE(d.Showing());
        // The value as the advance has it, another supplier: refused the same way.
        d.Titulo().FieldByName("VALOR").SetAsString("12000,00");
        d.Titulo().FieldByName("CODIGO_FORNECEDOR").SetValue(105);
        // Clears the log, because both refusals use the same message and the first one would
        // otherwise satisfy the check of the second.
        ui::Dialogs::reset();
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
        EXPECT_EQ(ultima(), Msg::ValorAdiantamento);
        EXPECT_TRUE(d.Showing());
        EXPECT_EQ(d.Titulo().FieldByName("CODIGO_FORNECEDOR").AsInteger(), 105)
            << "the typed supplier stays in edit";
    });
    EXPECT_EQ(valor("select valor || ' ' || codigo_fornecedor from korva_fin.titulo_pagar where "
                    "sequencial_titulo_pagar = 880101"),
              "12000.00 107");
    // A title of another origin opened next in the same window takes its value again.
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        EXPECT_FALSE(d.Documento->ui().DBEdit7->ReadOnly());
    });
}

// A new title in dollars at 5.12345 converts 100.00 to what the column stores: 512.35.
TEST_F(Titulos, TheConversionOfANewTitleRoundsAsItsColumn) {
    // Removes the quotations from yesterday on and puts in a single one dated yesterday, so the
    // conversion has just one recent rate to find.
    sql("delete from korva_fin.valor_indice_dia where codigo_indice = 2 and data >= current_date "
        "- 1; insert into korva_fin.valor_indice_dia (codigo_indice, data, valor) values (2, "
        "current_date - 1, 5.12345)");
    lista->AbreTitulo(1, false);
    comDetalhe([&] { lista->B_NovoClick(); },
               [&](TF_Titulo_Pagar_Detalhe& d) {
                   db::Query& t = d.Titulo();
                   t.FieldByName("CODIGO_INDICE").SetValue(2);
                   t.FieldByName("VALOR").SetAsString("100,00");
                   // Leaving the value field is what triggers the conversion, so its handler is
                   // run by hand after the value is set.
                   d.Documento->DBEdit7Exit();
                   // 100.00 times 5.12345 is 512.345, exactly half a cent. Rounding half up gives
                   // 512.35, while rounding half to even would give 512.34. VALOR_TOTAL stays in
                   // the title's own currency.
                   EXPECT_EQ(t.FieldByName("VALOR_TITULO").AsServerText(), "512.35");
                   EXPECT_EQ(t.FieldByName("VALOR_ATUALIZADO").AsServerText(), "512.35");
                   EXPECT_EQ(t.FieldByName("VALOR_TOTAL").AsServerText(), "100.00");
               });
}

// The server process of the title window's session is killed while the title is open: "Sair"
// closes the window without a word of the distribution, and the list's next opening works on
// a new session. A title another user deleted closes the same way, asking only about what was
// typed.
TEST_F(Titulos, AKilledBackendOrADeletedTitleDoesNotTrapTheWindow) {
    // Makes the cost distribution obligatory for this species, so that a window that checked it on
    // leaving would have something to say; `fecha` looks for the word in the messages.
    sql("update korva_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 1 where "
        "sequencial_especie_titulo = 4");
    // A connection of the test's own, needed to kill the other session and to delete the title as
    // another user would. It has to outlive that session and is closed at the end.
    PGconn* outra = korva::test::connect(nome);
    // Resets the log so that texts() holds just what this exit says, and queues a no in case it
    // asks about changes. The window must close in both situations.
    const auto fecha = [&](TF_Titulo_Pagar_Detalhe& d) {
        ui::Dialogs::reset();
        ui::Dialogs::queueAnswer(ui::mrNo);
        ui::guarded([&] { d.B_SairClick(); });
        EXPECT_FALSE(d.Showing()) << ultima().toStdString();
        for (const QString& m : ui::Dialogs::texts())
            EXPECT_FALSE(m.contains("rateio")) << m.toStdString();
    };
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        ASSERT_TRUE(d.Editando());
        // The process number is the one the client library noted for `conn` when it connected, so
        // it can be read without a query on that session.
        korva::test::exec(
            outra, "select pg_terminate_backend(" + std::to_string(PQbackendPID(conn)) + ")");
        fecha(d);
        EXPECT_TRUE(ui::Dialogs::texts().isEmpty()) << "nothing typed: nothing asked";
    });
    lista->AbreTitulo(880113, true);
    EXPECT_EQ(q().RecordCount(), 1) << "the next action connects again";
    comDetalhe(880113, [&](TF_Titulo_Pagar_Detalhe& d) {
        d.Titulo().FieldByName("OBSERVACAO").SetAsString("digitado");
        // The cost rows go before the title they belong to. The window still holds its copy with
        // the typed note, so the exit has changes to ask about though the row is gone.
        korva::test::exec(outra,
                          "delete from korva_fin.custo_titulo_pagar where sequencial_titulo_pagar "
                          "= 880113; delete from korva_fin.titulo_pagar where "
                          "sequencial_titulo_pagar = 880113");
        fecha(d);
        // Exactly one message, the question about unsaved changes: the deleted row must not add an
        // error of its own.
        EXPECT_EQ(ui::Dialogs::texts(), QStringList{db::kMsgDadosAlterados});
    });
    PQfinish(outra);
}
