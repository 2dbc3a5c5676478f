// The payment receipts of the payables list: the layout a setting names and the date the rows
// take, as tables of cases; the command's refusals; and layouts B, E and F printed for titles
// of the demo plant, turned to text with pdftotext, each receipt showing its own payee's paid
// amount in figures and the same amount in words.
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/receipts/ReciboPagamento.h"
#include "payables/receipts/ReciboRegras.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/DBGrid.h"

#include <QApplication>
#include <QTimer>
#include "tests/payables/planta_titulos.h"
#include "tests/platform/report/report_test_util.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

// Checks the payment receipts at two levels: the rule functions for layout, date and phrase run on
// plain values, and the fixture tests press the list's receipt command against a database made
// fresh for the test. In those, SQL sets the layout and the payments, seleciona marks the rows,
// and B_ReciboClick either brings up a preview, whose hook exports a PDF and leaves its text in
// paginas, or leaves a refusal as the last dialog text. Both results stay until something replaces
// them, so several tests clear them between runs. Layouts C and D also open a modal date window,
// which a timer queued before the click must answer.
TEST(LayoutRecibo, TheSettingNamesTheLayoutAnythingElseIsA) {
    const std::pair<const char*, LayoutRecibo> casos[] = {
        {"LAYOUT_B", LayoutRecibo::B}, {"LAYOUT_F", LayoutRecibo::F}, {"LAYOUT_E", LayoutRecibo::E},
        {"LAYOUT_C", LayoutRecibo::C}, {"LAYOUT_D", LayoutRecibo::D}, {"", LayoutRecibo::A},
        {"layout_b", LayoutRecibo::A}, {"LAYOUT_G", LayoutRecibo::A}, {"B", LayoutRecibo::A},
    };
    for (const auto& [valor, layout] : casos)
        EXPECT_EQ(LayoutDaConfiguracao(QString::fromLatin1(valor)), layout) << valor;
    EXPECT_TRUE(DuasVias(LayoutRecibo::B));
    EXPECT_FALSE(DuasVias(LayoutRecibo::D));
}

TEST(DataDosRecibos, OnlyADateFrom1970ToTenYearsAheadIsTaken) {
    // Today is passed in, so the limits do not move with the clock. The upper one is counted in
    // days: 3650 days after 16 December 2026 is 13 December 2036, three days short of ten calendar
    // years because of the leap days. That day is taken, the next one gives a null value, and so
    // does an invalid date.
    const QDate hoje(2026, 12, 16);
    EXPECT_EQ(DataDosRecibos(QDate(1970, 1, 1), hoje).toDateTime().date(), QDate(1970, 1, 1));
    EXPECT_TRUE(DataDosRecibos(QDate(1969, 12, 31), hoje).isNull());
    EXPECT_EQ(DataDosRecibos(hoje.addDays(3650), hoje).toDateTime().date(), hoje.addDays(3650));
    EXPECT_TRUE(DataDosRecibos(hoje.addDays(3651), hoje).isNull());
    EXPECT_TRUE(DataDosRecibos(QDate(), hoje).isNull());
}

TEST(FraseRecibo, PartialTotalOrFinalByTheSettlementDay) {
    // The settlement day decides first: if it is missing or differs from the receipt's day, the
    // payment is partial, whatever the count. When the days match, one payment is the total and
    // two are the final one. A count of 0 gives an empty phrase even with matching days.
    const QDate dia(2026, 3, 5), outro(2026, 3, 9);
    struct Caso {
        int qtd;
        QDate baixa;
        const char* frase;
    };
    const Caso casos[] = {
        {1, dia, "referente ao pagamento total do(s):"},
        {1, outro, "referente ao pagamento parcial do(s):"},
        {1, QDate(), "referente ao pagamento parcial do(s):"},
        {2, dia, "referente ao pagamento final do(s):"},
        {3, outro, "referente ao pagamento parcial do(s):"},
        {0, dia, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FraseRecibo(c.qtd, c.baixa, dia), QString::fromUtf8(c.frase)) << c.qtd;
}

namespace {

// Adds to the plant a hook that turns the previewed report into text, so that a test can read a
// receipt without anyone at the preview.
struct Recibos : test_support::PlantaTitulos {
    QTemporaryDir dir;
    QStringList paginas;  // of the last receipt report
    void SetUp() override {
        // The base goes first because it builds the list and puts the dialogs in test mode. The
        // payment added after it is dated yesterday, and the date window of layout D is later
        // expected to propose that day.
        test_support::PlantaTitulos::SetUp();
        // A partial payment of title 5521 (3.200,00, supplier 105) and a full one of title
        // 5480 (1.850,00, the same supplier); title 3390 (supplier 108) was paid, one payment
        // reversed and paid again.
        sql("insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
            "sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto, "
            "valor_liquido) values (60101, 880113, current_date - 1, 'PG', 'korva_owner', "
            "1200.00, 1200.00)");
        // The same PDF file name serves every report and paginas is assigned, not appended, so the
        // pages are those of the latest report. A command that shows no preview leaves the earlier
        // pages in place.
        report::TF_Preview::TestHook = [this](report::TF_Preview& p) {
            const QString pdf = dir.filePath("recibo.pdf");
            p.report()->exportPdf(pdf, false);
            paginas = report::test::pdfPages(pdf);
        };
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it has to be emptied before the fixture
        // goes; otherwise a later preview would call into a destroyed object.
        report::TF_Preview::TestHook = {};
        test_support::PlantaTitulos::TearDown();
    }
    // The name is pasted between SQL quotes, so it must not contain a quote itself. A name that is
    // no known layout, such as OUTRO, selects layout A.
    void layout(const char* nome) {
        sql(std::string("update korva.config_korva set recibo_titulo_pagar = 1, "
                        "imprime_recibo_pagar = '") +
            nome + "'");
    }
    // The list on the given titles, those rows selected, the current one first.
    void seleciona(const std::vector<qint64>& chaves) {
        lista->AbreTitulo(0, true);
        db::Query& q = lista->Q_TituloPagar;
        QItemSelectionModel* s = lista->DBGrid1->table()->selectionModel();
        ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", chaves.front()));
        // Cleared after Locate, so that whatever the move left selected is dropped. The selections
        // below add to what is there, and the result must be exactly the given keys.
        s->clearSelection();
        QAbstractItemModel* m = lista->DBGrid1->table()->model();
        // The zero-based row number serves both the query and the grid's model, which ties a key
        // read from the data to the row to select.
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            q.withRow(linha, [&] {
                const qint64 c = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
                if (std::find(chaves.begin(), chaves.end(), c) != chaves.end())
                    s->select(m->index(linha, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
            });
        // A key missing from the list, or given twice, makes the two counts differ and fails here
        // rather than later as a puzzling receipt.
        ASSERT_EQ(s->selectedRows().size(), int(chaves.size()));
    }
};

}  // namespace

TEST_F(Recibos, LayoutsBEAndFPrintTheSameAmountInFiguresAndInWords) {
    struct Caso {
        const char* layout;
        const char* extra;  // a text only that layout prints
    };
    for (const Caso& c : {Caso{"LAYOUT_B", "Emissão(ões):"}, Caso{"LAYOUT_E", "Vencimento(s):"},
                          Caso{"LAYOUT_F", "Através das formas de Pagamento:"}}) {
        layout(c.layout);
        seleciona({880113, 880114, 880117});
        // Without this, a layout that printed nothing would be judged on the pages of the layout
        // before it.
        paginas.clear();
        ui::guarded([&] { lista->B_ReciboClick(true); });
        // One receipt per payee and liquidated flag with something paid: supplier 108
        // (5.400,00, its reversed payment netting to nothing) and supplier 105 (both titles
        // open, 1.200,00 paid of 5.050,00), two copies each.
        const QString texto = paginas.join(u'\f');
        ASSERT_FALSE(paginas.isEmpty()) << c.layout;
        const struct {
            const char* figura;
            const char* palavras;
        } esperado[] = {{"5.400,00", "(CINCO MIL E QUATROCENTOS REAIS)"},
                        {"1.200,00", "(MIL E DUZENTOS REAIS)"}};
        for (const auto& e : esperado) {
            EXPECT_EQ(texto.count(QString::fromUtf8("a importância líquida de R$ ") +
                                  QString::fromUtf8(e.figura)),
                      2)
                << c.layout << "\n"
                << texto.toStdString();
            // Four is two receipts by two copies, whatever the amount, while each amount belongs
            // to one payee and so appears twice.
            EXPECT_EQ(texto.count(QString::fromUtf8("Valor Recebido")), 4) << c.layout;
            EXPECT_EQ(texto.count(QString::fromUtf8(e.palavras)), 2) << c.layout;
        }
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.extra))) << c.layout;
        EXPECT_EQ(texto.count(QString::fromUtf8("1ª Via")), 2) << c.layout;
        EXPECT_EQ(texto.count(QString::fromUtf8("2ª Via")), 2) << c.layout;
        // The receipt of supplier 108 comes first (by name), on a page of its own.
        EXPECT_TRUE(paginas[0].contains("5.400,00") && !paginas[0].contains("1.200,00"))
            << c.layout;
        // 5.050,00 is 3.200,00 plus 1.850,00, the face value of supplier 105's two titles; the
        // receipt must spell the 1.200,00 paid instead.
        EXPECT_FALSE(texto.contains("CINCO MIL E CINQUENTA")) << "not the titles' value";
        if (std::string(c.layout) != "LAYOUT_F") {
            EXPECT_EQ(paginas.size(), 2) << c.layout << ": both copies on one page";
        }
    }
}

TEST_F(Recibos, LayoutFListsThePaymentsAndEndsOpenTitlesWithoutQuittance) {
    layout("LAYOUT_F");
    seleciona({880117});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    const QString p = paginas.join(u'\f');
    // Six lines over two copies are three payment rows per copy: the payment, its reversal and the
    // new payment. The quittance sentence comes once per copy because this title is settled.
    EXPECT_EQ(p.count(QString::fromUtf8("Tipo: Pagamento bancário")), 6) << p.toStdString();
    EXPECT_EQ(p.count(QString::fromUtf8("dando ampla, geral e irrevogável quitação")), 2);
    seleciona({880113});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    ASSERT_EQ(paginas.size(), 1) << "a short list keeps both copies on one page";
    EXPECT_FALSE(paginas[0].contains(QString::fromUtf8("irrevogável")));
    EXPECT_EQ(paginas[0].count("Por ser verdade, firmo o presente recibo."), 2);
}

TEST_F(Recibos, TheCommandRefusesWithoutSelectionAndWithoutPayment) {
    layout("LAYOUT_B");
    seleciona({880113});
    // The current row is still 880113, so this shows that the cursor alone does not count as a
    // selection.
    lista->DBGrid1->table()->selectionModel()->clearSelection();
    paginas.clear();
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgRecibo::SelecioneTitulos);
    // Another row selected, the current one not.
    seleciona({880114, 880113});
    // The cursor stands on 880114, the first key given, and 880113 stays selected. RecNo counts
    // from 1 and the model from 0, hence the subtraction.
    lista->DBGrid1->table()->selectionModel()->select(
        lista->DBGrid1->model()->index(lista->Q_TituloPagar.RecNo() - 1, 0),
        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    // The same message is expected again, so the earlier one has to go or it would satisfy the
    // check by itself.
    ui::Dialogs::reset();
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgRecibo::SelecioneTitulos);
    seleciona({880115});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgSemPagamento("PREV-08"));
    EXPECT_TRUE(paginas.isEmpty());
}

TEST_F(Recibos, LayoutASpellsEachTitlesOwnValue) {
    layout("OUTRO");
    seleciona({880113, 880114});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    // The heading is printed with spaced letters, so the pattern allows gaps between them. The two
    // headings are one per title and not two copies, as the missing copy mark below confirms.
    EXPECT_EQ(p.count(QRegularExpression("R\\s*E\\s*C\\s*I\\s*B\\s*O\\n")), 2) << p.toStdString();
    EXPECT_EQ(p.count(QString::fromUtf8("(MIL E DUZENTOS REAIS)")), 1)
        << "5521 received its partial payment: " << p.toStdString();
    EXPECT_FALSE(p.contains(QRegularExpression("R\\$\\s+-")))
        << "no negative fine before the due date";
    EXPECT_EQ(p.count("(MIL OITOCENTOS E CINQUENTA REAIS)"), 1);
    EXPECT_TRUE(p.contains("Recebemos de FRIGOR"));
    EXPECT_FALSE(p.contains(QString::fromUtf8("1ª Via")));
}

// A title of 3.040,00 paid 3.193,51 with 153,51 of surcharges, or 3.153,51 with 40,00 of
// discount besides: layout A's lines add up to what was paid, the words spell it and the place
// line carries the payment's day.
TEST_F(Recibos, LayoutAShowsWhatWasPaidOnThePaymentsDay) {
    struct Caso {
        const char *desconto, *liquido, *descontos, *mostrado, *extenso;
    };
    // The amounts come in two notations, with a point for the SQL and a comma for the printed
    // text. The last column is a pattern: the comma after MIL is optional, and matching ends at
    // REAIS, so the cents in words are not compared.
    const Caso casos[] = {
        {"0", "3193.51", "0,00", "3.193,51", "TRÊS MIL,? CENTO E NOVENTA E TRÊS REAIS"},
        {"40.00", "3153.51", "40,00", "3.153,51", "TRÊS MIL,? CENTO E CINQUENTA E TRÊS REAIS"},
    };
    layout("OUTRO");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.liquido);
        // Rewrites the payment added in SetUp. Each case sets all the columns it relies on, so the
        // second does not depend on the first: 3040.00 + 153.51 - 40.00 = 3153.51.
        sql(std::string("update korva_fin.pagamento_titulo set valor_bruto = 3040.00, acrescimo1 "
                        "= 153.51, desconto1 = ") +
            c.desconto + ", valor_liquido = " + c.liquido +
            ", data = date '2026-11-20' where sequencial_pagamento_titulo = 60101");
        paginas.clear();
        seleciona({880113});
        ui::guarded([&] { lista->B_ReciboClick(true); });
        ASSERT_EQ(paginas.size(), 1);
        const QString& p = paginas[0];
        // Labels and amounts are escaped because their dots would otherwise match any character.
        // The gaps around R$ are free, since the space between columns varies in extracted text.
        const auto linha = [&](const char* rotulo, const char* valor) {
            return p.contains(QRegularExpression(
                QRegularExpression::escape(QString::fromUtf8(rotulo)) + "\\s*R\\$\\s*" +
                QRegularExpression::escape(QString::fromUtf8(valor))));
        };
        EXPECT_TRUE(linha("VALOR .....................", "3.040,00")) << p.toStdString();
        EXPECT_TRUE(linha("ACRÉSCIMOS..........", "153,51")) << p.toStdString();
        EXPECT_TRUE(linha("DESCONTOS...........", c.descontos)) << p.toStdString();
        EXPECT_TRUE(linha("LÍQUIDO...................", c.mostrado)) << p.toStdString();
        EXPECT_TRUE(p.contains(QRegularExpression(QString::fromUtf8(c.extenso))))
            << p.toStdString();
        EXPECT_TRUE(p.contains(QRegularExpression("20 de NOVEMBRO\\s+de 2026"))) << p.toStdString();
    }
}

TEST_F(Recibos, LayoutDAsksTheDateAndListsEveryPaymentOfTheDayInOneCopy) {
    layout("LAYOUT_D");
    sql("insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
        "sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto, valor_liquido, "
        "observacao) values (60102, 880113, current_date - 1, 'PG', 'korva_owner', 800.00, "
        "800.00, 'Segunda parte')");
    seleciona({880113});
    bool perguntou = false;
    // Queued before the click because the click does not return while the date window is open; the
    // timer fires inside that window's own event loop. If the window never appears, perguntou
    // stays false and the check after the click fails.
    QTimer::singleShot(0, [&] {
        auto* j = qobject_cast<TF_Titulo_Pagar_DataPagamento*>(QApplication::activeModalWidget());
        ASSERT_TRUE(j);
        perguntou = true;
        EXPECT_EQ(j->data_pagamento->Date(), QDate::currentDate().addDays(-1));
        j->B_OKClick();
    });
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_TRUE(perguntou);
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    // 1.200,00 from SetUp plus the 800,00 added here, both dated yesterday. The sum is below the
    // title's 3.200,00, so the phrase is still the partial one, and each of the two payments has
    // its own line.
    EXPECT_EQ(p.count(QString::fromUtf8("a importância líquida de R$ 2.000,00")), 1)
        << p.toStdString();
    EXPECT_EQ(p.count("(DOIS MIL REAIS)"), 1);
    EXPECT_TRUE(p.contains("referente ao pagamento parcial do(s):"));
    EXPECT_EQ(p.count("no valor de"), 2);
    EXPECT_TRUE(p.contains(QString::fromUtf8("1ª Via")));
    EXPECT_FALSE(p.contains(QString::fromUtf8("2ª Via")));
}

TEST_F(Recibos, LayoutCPrintsTwoCopiesWithTheDaysPaymentsAndTheirObservations) {
    layout("LAYOUT_C");
    sql("insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
        "sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto, valor_liquido, "
        "observacao) values (60102, 880113, current_date - 1, 'PG', 'korva_owner', 800.00, "
        "800.00, 'Segunda parte')");
    seleciona({880113});
    QTimer::singleShot(0, [&] {
        if (auto* j =
                qobject_cast<TF_Titulo_Pagar_DataPagamento*>(QApplication::activeModalWidget()))
            j->B_OKClick();
    });
    ui::guarded([&] { lista->B_ReciboClick(true); });
    const QString p = paginas.join(u'\f');
    EXPECT_EQ(p.count(QString::fromUtf8("a importância líquida de R$ 2.000,00")), 2)
        << p.toStdString();
    EXPECT_EQ(p.count("(DOIS MIL REAIS)"), 2);
    EXPECT_EQ(p.count("referente ao pagamento parcial do(s):"), 2);
    // Two payments in two copies make four lines, while the title's heading appears once per copy,
    // however many payments it has.
    EXPECT_EQ(p.count("no valor de"), 4);
    EXPECT_EQ(p.count(QString::fromUtf8("Título No. 5521:")), 2);
    EXPECT_EQ(p.count("Segunda parte"), 2);
    EXPECT_EQ(p.count(QString::fromUtf8("2ª Via")), 1);
}

TEST_F(Recibos, LayoutDWithoutAPaymentOfTheTitleWarns) {
    layout("LAYOUT_D");
    seleciona({880115});
    // No timer is queued to answer a date window, so the warning has to come without one being
    // opened.
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgRecibo::SemPagamentoData);
    EXPECT_TRUE(paginas.isEmpty());
}

TEST_F(Recibos, TheDateWindowRefusesAnEmptyDate) {
    TF_Titulo_Pagar_DataPagamento& j = *lista->F_Titulo_Pagar_DataPagamento;
    EXPECT_EQ(j.v_lista_valor_liquidado, "N");
    // Shown without a modal loop, so the test can press OK itself and look at the window between
    // the two attempts.
    j.show();
    j.data_pagamento->SetDate(QDate());
    j.B_OKClick();
    EXPECT_EQ(ultima(), MsgRecibo::DataInvalida);
    EXPECT_EQ(test_support::focado(j), "data_pagamento") << "the refused date takes the focus";
    // A refusal must not leave the OK result, which a caller would take as an accepted date. The
    // same window then accepts a valid date, so a refusal does not block a second try.
    EXPECT_NE(j.ModalResult(), ui::mrOk);
    j.data_pagamento->SetDate(QDate(2026, 3, 5));
    j.B_OKClick();
    EXPECT_EQ(j.ModalResult(), ui::mrOk);
}
