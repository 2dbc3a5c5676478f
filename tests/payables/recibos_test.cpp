// The payment receipts of the payables list: the layout a setting names and the date the rows
// take, as tables of cases; the command's refusals; and layouts B, E and F printed for titles
// of the demo plant, turned to text with pdftotext, each receipt showing its own payee's paid
// amount in figures and the same amount in words.
#include "payables/TF_Titulo_Pagar.h"
#include "payables/receipts/ReciboPagamento.h"
#include "payables/receipts/ReciboRegras.h"
#include "payables/receipts/TF_Titulo_Pagar_DataPagamento.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/payables/planta_titulos.h"
#include "tests/platform/report/report_test_util.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QTableView>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::payables;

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
    const QDate hoje(2026, 12, 16);
    EXPECT_EQ(DataDosRecibos(QDate(1970, 1, 1), hoje).toDateTime().date(), QDate(1970, 1, 1));
    EXPECT_TRUE(DataDosRecibos(QDate(1969, 12, 31), hoje).isNull());
    EXPECT_EQ(DataDosRecibos(hoje.addDays(3650), hoje).toDateTime().date(), hoje.addDays(3650));
    EXPECT_TRUE(DataDosRecibos(hoje.addDays(3651), hoje).isNull());
    EXPECT_TRUE(DataDosRecibos(QDate(), hoje).isNull());
}

namespace {

struct Recibos : test_support::PlantaTitulos {
    QTemporaryDir dir;
    QStringList paginas;  // of the last receipt report
    void SetUp() override {
        test_support::PlantaTitulos::SetUp();
        // A partial payment of title 5521 (3.200,00, supplier 105) and a full one of title
        // 5480 (1.850,00, the same supplier); title 3390 (supplier 108) was paid, one payment
        // reversed and paid again.
        sql("insert into korva_fin.pagamento_titulo (sequencial_pagamento_titulo, "
            "sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto, "
            "valor_liquido) values (60101, 880113, current_date - 1, 'PG', 'korva_owner', "
            "1200.00, 1200.00)");
        report::TF_Preview::TestHook = [this](report::TF_Preview& p) {
            const QString pdf = dir.filePath("recibo.pdf");
            p.report()->exportPdf(pdf, false);
            paginas = report::test::pdfPages(pdf);
        };
    }
    void TearDown() override {
        report::TF_Preview::TestHook = {};
        test_support::PlantaTitulos::TearDown();
    }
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
        s->clearSelection();
        QAbstractItemModel* m = lista->DBGrid1->table()->model();
        for (int linha = 0; linha < q.RecordCount(); ++linha)
            q.withRow(linha, [&] {
                const qint64 c = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
                if (std::find(chaves.begin(), chaves.end(), c) != chaves.end())
                    s->select(m->index(linha, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
            });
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
        paginas.clear();
        ui::guarded([&] { lista->B_ReciboClick(true); });
        // One receipt per payee and liquidated flag with something paid, by payee name:
        // supplier 108 (5.400,00, its reversed payment netting to nothing) and supplier 105
        // (both titles open, 1.200,00 paid of 5.050,00).
        ASSERT_EQ(paginas.size(), 2) << c.layout << paginas.join("\n=====\n").toStdString();
        const struct {
            const char* figura;
            const char* palavras;
        } esperado[] = {{"5.400,00", "(CINCO MIL E QUATROCENTOS REAIS)"},
                        {"1.200,00", "(MIL E DUZENTOS REAIS)"}};
        for (int i = 0; i < 2; ++i) {
            const QString& p = paginas[i];
            EXPECT_EQ(p.count(QString::fromUtf8("a importância líquida de R$ ") +
                              QString::fromUtf8(esperado[i].figura)),
                      2)
                << c.layout << " page " << i << "\n"
                << p.toStdString();
            EXPECT_EQ(p.count(QString::fromUtf8(esperado[i].palavras)), 2)
                << c.layout << " page " << i;
            EXPECT_TRUE(p.contains(QString::fromUtf8(c.extra))) << c.layout;
            EXPECT_TRUE(p.contains(QString::fromUtf8("1ª Via")) &&
                        p.contains(QString::fromUtf8("2ª Via")))
                << c.layout;
        }
        EXPECT_FALSE(paginas[1].contains("CINCO MIL E CINQUENTA")) << "not the titles' value";
    }
}

TEST_F(Recibos, LayoutFListsThePaymentsAndEndsOpenTitlesWithoutQuittance) {
    layout("LAYOUT_F");
    seleciona({880117});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    ASSERT_EQ(paginas.size(), 1);
    const QString& p = paginas[0];
    EXPECT_EQ(p.count("Tipo: Pagamento bancário"), 6) << p.toStdString();
    EXPECT_TRUE(p.contains(QString::fromUtf8("dando ampla, geral e irrevogável quitação")));
    seleciona({880113});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_FALSE(paginas[0].contains(QString::fromUtf8("irrevogável")));
    EXPECT_EQ(paginas[0].count("Por ser verdade, firmo o presente recibo."), 2);
}

TEST_F(Recibos, TheCommandRefusesWithoutSelectionAndWithoutPayment) {
    layout("LAYOUT_B");
    seleciona({880113});
    lista->DBGrid1->table()->selectionModel()->clearSelection();
    paginas.clear();
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgRecibo::SelecioneTitulos);
    // Another row selected, the current one not.
    seleciona({880114, 880113});
    lista->DBGrid1->table()->selectionModel()->select(
        lista->DBGrid1->model()->index(lista->Q_TituloPagar.RecNo() - 1, 0),
        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    ui::Dialogs::reset();
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgRecibo::SelecioneTitulos);
    seleciona({880115});
    ui::guarded([&] { lista->B_ReciboClick(true); });
    EXPECT_EQ(ultima(), MsgSemPagamento("PREV-08"));
    EXPECT_TRUE(paginas.isEmpty());
}

TEST_F(Recibos, TheDateWindowRefusesAnEmptyDate) {
    TF_Titulo_Pagar_DataPagamento& j = *lista->F_Titulo_Pagar_DataPagamento;
    EXPECT_EQ(j.v_lista_valor_liquidado, "N");
    j.data_pagamento->SetDate(QDate());
    j.B_OKClick();
    EXPECT_EQ(ultima(), MsgRecibo::DataInvalida);
    EXPECT_NE(j.ModalResult(), ui::mrOk);
    j.data_pagamento->SetDate(QDate(2026, 3, 5));
    j.B_OKClick();
    EXPECT_EQ(j.ModalResult(), ui::mrOk);
}
