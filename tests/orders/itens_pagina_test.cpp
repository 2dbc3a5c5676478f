// The items, payment forms and discount table pages of the order detail window, driven from the
// list on the demo plant as a user would: an item added through the dialog with the footer and
// the order's total agreeing with a hand calculation, the item written with the order together
// with its discount rows and the installment values, a deleted item given up with the order,
// and malformed numbers that keep the row in edit.
#include "orders/list/OrdemCompra.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/items/OrdemCompraItens.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"
#include "orders/items/TF_OrdemCompraDetalheTabelaDesconto.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/orders/detalhe_fixture.h"
#include "tests/orders/lista_fixture.h"
#include "tests/support/pgproxy.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

// Order 15229 of company 2 (GO, pending, discount control and daily purchase limit on) with two
// items of known values and three installments of a third each.
struct PaginaItens : test::ListaFixture {
    void SetUp() override {
        ListaFixture::SetUp();
        preparaEAbre();
    }
    // Kept apart from SetUp so that a derived fixture can change the connection between the base
    // set-up and the first opening of the list. The data is written before the list opens, so the
    // list reads it. The percentages add up to exactly 100, and the 1.2345 on the rows of species
    // 3 marks them, so a test can tell rows that were kept from rows made anew.
    void preparaEAbre() {
        sql("update korva_pec.item_ordem_compra_gado set quantidade = 10, peso_medio = 15.3333, "
            "valor_arroba = 311.1111 where id_ordem_compra_gado = 15229 and id_especie_gado = 1;"
            "update korva_pec.item_ordem_compra_gado set quantidade = 7, peso_medio = 14.2500, "
            "valor_arroba = 297.5000 where id_ordem_compra_gado = 15229 and id_especie_gado = 3;"
            "delete from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = 15229;"
            "insert into korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
            "id_ordem_compra_gado, codigo_forma_pagamento, data, porcentagem, "
            "sequencial_especie_titulo, forma_pagamento) values "
            "(91001, 15229, 1, current_date + 3, 33.33, 2, 'VI'),"
            "(91002, 15229, 3, current_date + 18, 33.33, 2, 'PR'),"
            "(91003, 15229, 4, current_date + 33, 33.34, 2, 'PR');"
            "update korva_pec.ordem_compra_tabela_desconto d set percentual_desconto = 1.2345 "
            "from korva_pec.tabela_desconto t join korva_pec.classificacao_pesagem c using "
            "(id_classificacao_pesagem) where t.id_tabela_desconto = d.id_tabela_desconto and "
            "d.id_ordem_compra_gado = 15229 and c.id_especie_gado = 3");
        abre();
        w->DBLookupComboBox1->SetKeyValue(3.0);  // company 2's line
        // The key is set in code, so the handler that goes with closing the drop-down is called by
        // hand as well.
        w->DBLookupComboBox1CloseUp();
        posiciona(15229);
    }
    // Runs `passos` in the detail window of the order; the window is closed afterwards with
    // `fecha` answering the save question (mrNo gives the changes up).
    void comJanela(const std::function<void(TF_OrdemCompraDetalhe&)>& passos,
                   int fecha = ui::mrNo) {
        // The flag proves that the steps ran. A failed ASSERT inside the timer's function leaves
        // only that function, so without the flag a window that never opened could go unnoticed.
        bool rodou = false;
        // The timer is set before the call that opens the window, because that call returns only
        // when the window closes; the steps run from inside its event loop.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            rodou = true;
            passos(*d);
            // Steps that saved have already closed the window, and `fecha` is then not used.
            // Otherwise the answer is queued before leaving, since the question is asked inside
            // B_SairClick.
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(fecha);
                d->B_SairClick();
            }
        });
        w->B_NovoClick(TF_OrdemCompra::Operacao::Altera);
        EXPECT_TRUE(rodou);
    }
    // Runs `passos` in the item dialog that `abre` shows.
    static void comDialogo(const std::function<void()>& abre,
                           const std::function<void(TF_OrdemCompraItens&)>& passos) {
        bool rodou = false;
        // Works as comJanela does, one level deeper: the dialog opens over the order's window, so
        // the active modal widget is now the item dialog.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TF_OrdemCompraItens*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            rodou = true;
            passos(*d);
            // A dialog still open after the steps is left with No, which gives its item up and
            // gives the next case a fresh start.
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                d->B_SairClick();
            }
        });
        abre();
        EXPECT_TRUE(rodou);
    }
    // `filtro` is added to the end of the statement as it is, so it has to begin with " and ".
    std::string descontos(int especie, const char* filtro = "") {
        return valor(
            "select count(*) from korva_pec.ordem_compra_tabela_desconto d join "
            "korva_pec.tabela_desconto t using (id_tabela_desconto) join "
            "korva_pec.classificacao_pesagem c using (id_classificacao_pesagem) where "
            "d.id_ordem_compra_gado = 15229 and c.id_especie_gado = " +
            std::to_string(especie) + filtro);
    }
};

// Types as a user who replaces a whole value: the old text is selected so that the new one takes
// its place, and an empty text clears the edit. DoExit then does what leaving the edit does, such
// as handing the text to the field. No key events are sent, so a test of refused keys has to use
// QTest::keyClicks.
void digita(ui::DBEdit* e, const QString& texto) {
    e->SetFocus();
    e->selectAll();
    e->insert(texto);
    e->DoExit();
}

// A new item typed into the item dialog: species 2, 12 head of 15,5 at 289,9.
void digitaItemNovo(TF_OrdemCompraItens& f) {
    digita(f.findChild<ui::DBEdit*>("DBEdit5"), "NEL");
    digita(f.findChild<ui::DBEdit*>("DBEdit1"), "2");
    digita(f.findChild<ui::DBEdit*>("DBEdit2"), "12");
    digita(f.findChild<ui::DBEdit*>("DBEdit3"), "15,5");
    // The unit price is typed last, since leaving the species edit can bring a price of its own,
    // as the negotiated price tests show, and could replace one typed earlier.
    digita(f.findChild<ui::DBEdit*>("DBEditValorUnitario"), "289,9");
}

}  // namespace

TEST_F(PaginaItens, AnItemThroughTheDialogIsSavedWithTheOrderAndTotalsAgreeToTheCent) {
    comJanela(
        [&](TF_OrdemCompraDetalhe& d) {
            auto* pagina = d.findChild<ui::TabSheet*>("tabItens");
            EXPECT_TRUE(
                pagina->GetPageControl()->isTabEnabled(pagina->GetPageControl()->indexOf(pagina)));
            auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
            // The head counts and totals further down hold only if the order starts with its two
            // prepared items.
            ASSERT_EQ(itens.RecordCount(), 2);
            EXPECT_EQ(d.Itens->DBGrid13->ColumnByFieldName("Valor Arroba")->Caption(),
                      "Valor Unitário");
            comDialogo([&] { d.Itens->SpeedButton6->click(); },
                       [&](TF_OrdemCompraItens& f) {
                           digitaItemNovo(f);
                           f.B_GravaClick();
                           // A refused save leaves the dialog open; the texts of the messages
                           // shown are added to the failure, so the reason can be read from the
                           // test's output.
                           EXPECT_FALSE(f.Showing())
                               << ui::Dialogs::texts().join(" | ").toStdString();
                       });
            EXPECT_EQ(itens.RecordCount(), 3);
            EXPECT_EQ(valor("select count(*) from korva_pec.item_ordem_compra_gado where "
                            "id_ordem_compra_gado = 15229"),
                      "2")
                << "the item waits for the order's save";
            // 10 × 15.3333 × 311.1111 = 47703.5982963; 7 × 14.25 × 297.5 = 29675.625;
            // 12 × 15.5 × 289.9 = 53921.4; the sum 131300.6232963 at cents.
            EXPECT_EQ(d.Itens->DBTextTotalCompra->Caption(), "131.300,62");
            // 10 + 7 + 12 head.
            EXPECT_EQ(d.Itens->DBTextCabecas->Caption(), "29,00");
            // `f` is the fixture's reader of a field here, not the item dialog, whose name ends
            // with the inner function. The order already carries the new total before anything is
            // saved.
            EXPECT_EQ(f("Valor Total").AsString(), "131300,62");
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        },
        ui::mrYes);
    // The typed 15,5 and 289,9 come back with the four decimals of the columns, which also shows
    // that the comma was read as the decimal mark.
    EXPECT_EQ(valor("select quantidade || '/' || peso_medio || '/' || valor_arroba from "
                    "korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15229 and "
                    "id_especie_gado = 2"),
              "12/15.5000/289.9000");
    EXPECT_EQ(valor("select valor_total || '/' || cabeca from korva_pec.ordem_compra_gado "
                    "where id_ordem_compra_gado = 15229"),
              "131300.62/29");
    EXPECT_NE(descontos(2), "0") << "the new species' discount rows, with the order";
    EXPECT_NE(descontos(3, " and d.percentual_desconto = 1.2345"), "0") << "agreed ones kept";
    // 33.33 % of 131300.62 is 43762.496... → 43762.50 twice; the last takes the remainder.
    EXPECT_EQ(valor("select string_agg(valor_parcela::text, ' ' order by data) || '/' || "
                    "sum(valor_parcela) from korva_pec.forma_pagamento_ordem_compra where "
                    "id_ordem_compra_gado = 15229"),
              "43762.50 43762.50 43775.62/131300.62");
}

TEST_F(PaginaItens, ADeletedItemIsGivenUpWithTheOrderAndGoesWithItsDiscountRowsOnSave) {
    const std::string acordados = descontos(3, " and d.percentual_desconto = 1.2345");
    // The later checks compare against this count, and with no marked row they would pass without
    // proving anything.
    ASSERT_NE(acordados, "0");
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(itens.Locate("Código", 3));
        // The confirmation is asked inside the click, so its answer has to be waiting.
        ui::Dialogs::queueAnswer(ui::mrYes);  // "Deseja excluir registro?"
        d.Itens->SpeedButton13->click();
        EXPECT_EQ(itens.RecordCount(), 1);
        EXPECT_EQ(d.Itens->DBTextCabecas->Caption(), "10,00");
        // The item has left the screen while its discount rows are still stored, so giving the
        // order up needs no repair in the database.
        EXPECT_EQ(descontos(3), acordados) << "nothing written before the order is saved";
    });  // closed answering No
    EXPECT_EQ(valor("select count(*) from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229 and id_especie_gado = 3"),
              "1");
    EXPECT_EQ(descontos(3, " and d.percentual_desconto = 1.2345"), acordados)
        << "the agreed percentages as they were";
    // The second round starts from the list again. It repeats the same delete but saves it, so the
    // two rounds differ only in how the window ends.
    posiciona(15229);
    comJanela(
        [&](TF_OrdemCompraDetalhe& d) {
            auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
            ASSERT_EQ(itens.RecordCount(), 2) << "the item is back";
            ASSERT_TRUE(itens.Locate("Código", 3));
            ui::Dialogs::queueAnswer(ui::mrYes);
            d.Itens->SpeedButton13->click();
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        },
        ui::mrYes);
    EXPECT_EQ(descontos(3), "0");
    // Only the deleted species loses its discount rows; those of the item that stays are still
    // there.
    EXPECT_NE(descontos(1), "0");
    EXPECT_EQ(valor("select cabeca from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229"),
              "10");
}

// The item audit rows say what was done to each item and are written once a save of the order
// wrote it: a change given up with the order leaves none; a written change, delete or new item
// leaves one row naming its operation, the change and the delete telling the item as it was
// stored. A delete the user did not confirm tells nothing. (The item buttons save an order in
// edit before they open their dialog, and that save writes the items typed so far.)
TEST_F(PaginaItens, ItemAuditRowsNameTheirOperationAndFollowOnlyASavedWrite) {
    // All audit rows of the item form in one text, in the order they were written, so the
    // comparison covers number, order and content at once. The coalesce gives an empty text when
    // there are none, where string_agg alone would give null.
    auto auditoria = [&] {
        return valorDono(
            "select coalesce(string_agg(action || ' ' || observacao, ' | ' order by "
            "id_log_korva), '') from korva.log_korva where form = 'F_OrdemCompraItens'");
    };
    ASSERT_EQ(auditoria(), "");
    // Changes species 1 from 10 to 11 head through the dialog. It is used twice, first in a window
    // closed with No and then in one that is saved, so the two runs differ only in the outcome.
    auto altera = [&](TF_OrdemCompraDetalhe& d) {
        auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
        ASSERT_TRUE(itens.Locate("Código", 1));
        comDialogo([&] { d.Itens->SpeedButton11->click(); },
                   [&](TF_OrdemCompraItens& f) {
                       digita(f.findChild<ui::DBEdit*>("DBEdit2"), "11");
                       f.B_GravaClick();
                       EXPECT_FALSE(f.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
                   });
    };
    comJanela(altera);  // closed answering No: the change is given up
    EXPECT_EQ(auditoria(), "");
    // The quantity is the stored 10 and not the 11 just typed: the row tells what was there before
    // the change. Trailing zeros are dropped, so 14.2500 reads 14,25 in the next text.
    const std::string alterado =
        "update Espécie: Boi Gordo - Quantidade: 10 - Peso: 15,3333 - Valor: 311,1111";
    const std::string excluido =
        "delete Espécie: Novilha - Quantidade: 7 - Peso: 14,25 - Valor: 297,5";
    posiciona(15229);
    comJanela(
        [&](TF_OrdemCompraDetalhe& d) {
            altera(d);
            EXPECT_EQ(auditoria(), "") << "nothing told before a save";
            auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
            ASSERT_TRUE(itens.Locate("Código", 3));
            ui::Dialogs::queueAnswer(ui::mrNo);  // "Deseja excluir registro?" No
            d.Itens->SpeedButton13->click();     // saves the changed order first
            ASSERT_EQ(itens.RecordCount(), 2);
            // The button saved the pending change before it asked about the delete, so the answer
            // No leaves the change written and told, and the item still there.
            EXPECT_EQ(auditoria(), alterado);
            ui::Dialogs::queueAnswer(ui::mrYes);
            d.Itens->SpeedButton13->click();
            EXPECT_EQ(auditoria(), alterado) << "the delete waits for the order's save";
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        },
        ui::mrYes);
    EXPECT_EQ(auditoria(), alterado + " | " + excluido);
    posiciona(15229);
    comJanela(
        [&](TF_OrdemCompraDetalhe& d) {
            comDialogo([&] { d.Itens->SpeedButton6->click(); },
                       [&](TF_OrdemCompraItens& f) {
                           digitaItemNovo(f);
                           f.B_GravaClick();
                           EXPECT_FALSE(f.Showing())
                               << ui::Dialogs::texts().join(" | ").toStdString();
                       });
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        },
        ui::mrYes);
    // A new item has no earlier state to tell, so its row carries the values typed.
    EXPECT_EQ(auditoria(),
              alterado + " | " + excluido +
                  " | insert Espécie: Vaca Gorda - Quantidade: 12 - Peso: 15,5 - Valor: 289,9");
}

TEST_F(PaginaItens, MalformedNumbersKeepTheRowInEdit) {
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        // The item dialog: letters, a negative count and too many decimals.
        struct CasoItem {
            // The breed, species and price typed below are valid in every case, so the message can
            // come only from the quantity or the weight.
            const char *quantidade, *peso, *mensagem;
        } itens[] = {
            {"", "15", "ATENÇÃO: Quantidade não informada! "},
            {"-3", "15", "ATENÇÃO: Quantidade não pode ser negativo! "},
            {"1,5", "15", "ATENÇÃO: Quantidade aceita no máximo 0 casas decimais! "},
            {"3", "15,00001", "ATENÇÃO: Média de Peso aceita no máximo 4 casas decimais! "},
        };
        for (const auto& c : itens) {
            SCOPED_TRACE(c.mensagem);
            comDialogo([&] { d.Itens->SpeedButton6->click(); },
                       [&](TF_OrdemCompraItens& f) {
                           digita(f.findChild<ui::DBEdit*>("DBEdit5"), "NEL");
                           digita(f.findChild<ui::DBEdit*>("DBEdit1"), "2");
                           digita(f.findChild<ui::DBEdit*>("DBEdit2"), c.quantidade);
                           digita(f.findChild<ui::DBEdit*>("DBEdit3"), c.peso);
                           digita(f.findChild<ui::DBEdit*>("DBEditValorUnitario"), "290");
                           // The log is emptied just before the click, so the first text is this
                           // click's message. Reading it with value(0) gives an empty text if
                           // nothing was shown, and the test then fails with a readable difference
                           // instead of stopping on a missing entry.
                           ui::Dialogs::clearLog();
                           f.B_Grava->click();
                           EXPECT_EQ(ui::Dialogs::texts().value(0), QString::fromUtf8(c.mensagem));
                           EXPECT_TRUE(f.Showing());
                           // The row stays open for correction with the refused text; it has not
                           // been posted and not been dropped.
                           EXPECT_EQ(d.Itens->Itens.Q_Item_Ordem_Compra_Gado.State(),
                                     db::DatasetState::Insert);
                       });
        }
        // Letters never reach the field: the edit refuses them and keeps the value.
        comDialogo(
            [&] { d.Itens->SpeedButton6->click(); },
            [&](TF_OrdemCompraItens& f) {
                auto* qtd = f.findChild<ui::DBEdit*>("DBEdit2");
                digita(qtd, "7");
                qtd->SetFocus();
                qtd->selectAll();
                // Real key presses go over the selected 7. Had a letter been accepted it would
                // have replaced the selection, so finding 7 afterwards shows that refused keys do
                // not clear it either.
                QTest::keyClicks(qtd, "abc");
                qtd->DoExit();
                EXPECT_EQ(qtd->text(), "7");
                EXPECT_EQ(
                    d.Itens->Itens.Q_Item_Ordem_Compra_Gado.FieldByName("Quantidade").AsString(),
                    "7");
            });
        // Every dialog above was left with No, so none of the attempts added an item.
        EXPECT_EQ(d.Itens->Itens.Q_Item_Ordem_Compra_Gado.RecordCount(), 2);

        // The payment forms: the percentage column as the grid hands it a typed text.
        TF_OrdemCompraDetalheFormaPagamento& p = *d.FormaPagamento;
        ui::GridColumn* col = p.view_FormaPagamento->FindColumn("view_FormaPagamentoPercentual");
        // The column has to exist and have its handler before the handler is called directly
        // below; calling an unset one would fail in a less clear way.
        ASSERT_TRUE(col && col->OnValidate);
        auto& q = p.Formas.Q_Forma_Pagamento;
        q.Append();
        // Form and title species are filled in properly, so the percentage is the one thing left
        // to refuse.
        p.Formas.EscolheFormaPagamento(3);
        p.Formas.EscolheEspecie("DUP");
        struct CasoPercentual {
            const char *texto, *mensagem;
        } percentuais[] = {
            {"abc", "\"abc\" não é um número."},
            {"12.34",
             "\"12.34\" não é um número válido: o ponto separa os milhares em grupos de "
             "três algarismos e a vírgula separa os decimais (1.500,25)."},
            {"-5", "Atenção, Percentual é um campo necessário"},
            {"12,34567", "Percentual com mais de 4 casas decimais: \"12,34567\""},
        };
        for (const auto& c : percentuais) {
            SCOPED_TRACE(c.texto);
            ui::Dialogs::clearLog();
            QString texto = QString::fromUtf8(c.texto);
            // The cell refuses by showing its message and then throwing Abort, which also keeps
            // the text from reaching the field.
            EXPECT_THROW(col->OnValidate(*col, texto), db::Abort);
            EXPECT_EQ(ui::Dialogs::texts().value(0), QString::fromUtf8(c.mensagem));
            EXPECT_EQ(q.State(), db::DatasetState::Insert);
        }
        // Empty and above 100 pass the cell; "> 100" is shown, and the post refuses both.
        for (const char* texto : {"", "100,5"}) {
            SCOPED_TRACE(texto);
            QString t = QString::fromUtf8(texto);
            // This call must not throw: these two texts get past the cell, and only Post refuses
            // them.
            col->OnValidate(*col, t);
            q.FieldByName("Percentual").SetAsString(t);
            if (*texto) {
                EXPECT_EQ(col->OnGetDisplayText(*col), "> 100");
            }
            ui::Dialogs::clearLog();
            // The three stored installments already add up to 33.33 + 33.33 + 33.34 = 100, so with
            // 100,5 the sum would be 200,5.
            EXPECT_THROW(q.Post(), db::Abort);
            EXPECT_EQ(ui::Dialogs::texts().value(0),
                      QString::fromUtf8(*texto ? "Soma do Percentual não deve ultrapassar 100%"
                                               : "Atenção, Percentual é um campo necessário"));
            EXPECT_EQ(q.State(), db::DatasetState::Insert);
        }
        // Drops the half-filled row, so that leaving the window has no open row to post.
        q.Cancel();
    });
    EXPECT_EQ(valor("select count(*) from korva_pec.forma_pagamento_ordem_compra where "
                    "id_ordem_compra_gado = 15229"),
              "3");
}

TEST_F(PaginaItens, DiscountTableAndNegotiatedPricesPages) {
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        auto* tab = d.findChild<ui::TabSheet*>("tabTabelaDesconto");
        EXPECT_TRUE(tab->TabVisible()) << "company 2 works with discount control";
        auto& q = d.TabelaDesconto->Descontos.Q_TabelaDesconto;
        EXPECT_TRUE(q.Active());
        // The record count is turned into text because the query's result is text.
        EXPECT_EQ(QString::number(q.RecordCount()).toStdString(),
                  valor("select count(*) from korva_pec.ordem_compra_tabela_desconto where "
                        "id_ordem_compra_gado = 15229"));
        EXPECT_FALSE(d.findChild<ui::TabSheet*>("TabSheetPrecosNegociados")->TabVisible())
            << "company 2 does not type prices per species";
        // No price counts as missing for a company that does not type them, although its order has
        // none.
        EXPECT_FALSE(d.PrecosNegociados->FaltamPrecos());
    });
}

TEST_F(PaginaItens, DailyLimitLocksItemsAndPaymentFormsOfAClosedOrder) {
    sql("update korva_pec.ordem_compra_gado set situacao = 'FE' where id_ordem_compra_gado = "
        "15229");
    // The list was opened before the situation was changed, so it is read again; the order then
    // has to be found again as well, before its window opens.
    w->MainTable->Close();
    w->MainTable->Open();
    posiciona(15229);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        for (ui::SpeedButton* b :
             {d.Itens->SpeedButton6, d.Itens->SpeedButton11, d.Itens->SpeedButton13,
              d.FormaPagamento->SpeedButton15, d.FormaPagamento->SpeedButton16})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_FALSE(d.FormaPagamento->view_FormaPagamento->Editing());
        // The page may be behind another tab, where isVisible would say no. isVisibleTo asks only
        // whether the button would show once its page does.
        EXPECT_TRUE(d.FormaPagamento->btnDisponibilidadeCaixa->isVisibleTo(d.FormaPagamento));
        const int antes = d.Itens->Itens.Q_Item_Ordem_Compra_Gado.RecordCount();
        // The handler is called directly, past the disabled button, since a click would stop at
        // the button and say nothing about the handler's own check.
        d.Itens->SpeedButton6Click();  // a disabled button does nothing
        EXPECT_EQ(d.Itens->Itens.Q_Item_Ordem_Compra_Gado.RecordCount(), antes);
    });
}

// Enter in the payment-form grid goes to the next cell, from the last back to the first; an
// open cell editor hands its text over first.
TEST_F(PaginaItens, EnterMovesToTheNextCellOfThePaymentForms) {
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalheFormaPagamento& p = *d.FormaPagamento;
        d.pageControlItens->SetActivePage(d.findChild<ui::TabSheet*>("tabFormaPagamento"));
        // Keys and focus need an active window, so the test brings it forward and waits before it
        // sends anything to the grid.
        d.activateWindow();
        (void)QTest::qWaitForWindowActive(&d);
        ui::CxGrid* g = p.grd_FormaPagamento;
        g->SetFocus();
        ASSERT_TRUE(g->table()->hasFocus());
        // Positions are looked up by column name, so the expected route does not depend on numbers
        // written in the test.
        auto indice = [&](const char* nome) {
            return p.view_FormaPagamento->FindColumn(QString::fromLatin1(nome))->Index();
        };
        g->SetSelectedIndex(indice("view_FormaPagamentoCodigo"));
        std::vector<int> vistos;
        // Eight presses make one full round: seven to reach the other visible columns and the
        // eighth to come back to the code column where it started.
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(g->table(), Qt::Key_Return);
            vistos.push_back(g->SelectedIndex());
        }
        EXPECT_EQ(vistos,
                  (std::vector<int>{
                      indice("view_FormaPagamentoDescricao"), indice("view_FormaPagamentoEspecie"),
                      indice("view_FormaPagamentoData"), indice("view_FormaPagamentoPercentual"),
                      indice("view_FormaPagamentoValorParcela"),
                      indice("view_FormaPagamentoCaixaDisponivel"),
                      indice("view_FormaPagamentoStatusCx"), indice("view_FormaPagamentoCodigo")}))
            << "the hidden column is stepped over";
        EXPECT_EQ(d.ActiveControl(), g) << "the focus stays in the grid";

        auto& q = p.Formas.Q_Forma_Pagamento;
        g->SetSelectedIndex(indice("view_FormaPagamentoPercentual"));
        g->ShowEditor();
        // The open cell editor is known only by having the focus, so it has to be taken right
        // after ShowEditor.
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        // The shown percentage is selected first, so that 25 replaces it and is not added to its
        // digits.
        static_cast<QLineEdit*>(editor)->selectAll();
        QTest::keyClicks(editor, "25");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the editor's text is handed over, then the move
        EXPECT_EQ(q.FieldByName("Percentual").AsString(), "25");
        EXPECT_EQ(g->SelectedIndex(), indice("view_FormaPagamentoValorParcela"));
        q.Cancel();
    });
}

// Without the daily limit the due date is typed in its cell through "##/##/####": the slashes
// stand, and digits typed over a date replace it from its first place.
TEST_F(PaginaItens, ThePaymentDateIsTypedThroughItsMaskOverTheDateShown) {
    // With the daily limit on, the due date could not be tested by typing it, so the parameter is
    // turned off before the window opens.
    sql("update korva_pec.parametros set ativa_alcada_compra = 0");
    w->B_LocalizaClick();  // the list reads the parameters again
    posiciona(15229);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalheFormaPagamento& p = *d.FormaPagamento;
        d.pageControlItens->SetActivePage(d.findChild<ui::TabSheet*>("tabFormaPagamento"));
        d.activateWindow();
        (void)QTest::qWaitForWindowActive(&d);
        auto& q = p.Formas.Q_Forma_Pagamento;
        ui::CxGrid* g = p.grd_FormaPagamento;
        EXPECT_EQ(p.view_FormaPagamento->FindColumn("view_FormaPagamentoData")
                      ->property("EditMask")
                      .toString(),
                  "##/##/####");
        g->SetFocus();
        g->SetSelectedIndex(p.view_FormaPagamento->FindColumn("view_FormaPagamentoData")->Index());
        // Taken from the stored date plus nine days, so the new date always differs from the old
        // one and a cell that ignored the typing would be noticed.
        const QDate nova = q.FieldByName("Data").AsDate().addDays(9);
        // The first digit opens the cell's editor over the date; the others go to the editor.
        auto digita = [&](const QString& digitos) -> QLineEdit* {
            QTest::keyClicks(g->table(), digitos.left(1));
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (e) QTest::keyClicks(e, digitos.mid(1));
            return e;
        };
        // Only the eight digits are typed; the slashes seen in the editor come from the mask.
        auto* editor = digita(nova.toString("ddMMyyyy"));
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->displayText(), nova.toString("dd/MM/yyyy"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(q.FieldByName("Data").AsDate(), nova);
        // Half a date is refused and leaves the stored one.
        g->SetSelectedIndex(p.view_FormaPagamento->FindColumn("view_FormaPagamentoData")->Index());
        // Four digits fill day and month, and the year stays as blanks. Enter then must not store
        // a date made from the half that was typed.
        editor = digita("3112");
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->displayText(), "31/12/____");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(q.FieldByName("Data").AsDate(), nova);
        q.Cancel();
    });
}

// The pages' grid titles and buttons follow a language change while the window is open.
TEST_F(PaginaItens, TheItemPagesFollowTheLanguageWhileOpen) {
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        struct Caso {
            int idioma;
            const char *unitario, *percentual, *desconto, *negociado, *inclui;
        } casos[] = {
            {ui::langEnglish, "Unit Price", "Percentage", "% Discount", "Negotiated", "Add"},
            {ui::langSpanish, "Valor Unitario", "Porcentaje", "% Descuento", "Negociado",
             "Incluye"},
            {ui::langPortuguese, "Valor Unitário", "Percentual", "% Desconto", "Negociado",
             "Inclui"},
        };
        // The window stays open through the whole loop, so each title has to change in place.
        // Every check in it is an EXPECT, so a failure does not stop the loop before its last case
        // puts Portuguese back.
        for (const Caso& c : casos) {
            ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
            SCOPED_TRACE(c.idioma);
            EXPECT_EQ(d.Itens->DBGrid13->ColumnByFieldName("Valor Arroba")->Caption(),
                      QString::fromUtf8(c.unitario));
            EXPECT_EQ(
                d.FormaPagamento->view_FormaPagamento->FindColumn("view_FormaPagamentoPercentual")
                    ->Caption(),
                QString::fromUtf8(c.percentual));
            EXPECT_EQ(
                d.TabelaDesconto->tbvTabelaDesconto->GetColumnByFieldName("PERCENTUAL_DESCONTO")
                    ->Caption(),
                QString::fromUtf8(c.desconto));
            EXPECT_EQ(d.PrecosNegociados->cxGridDBTableView1
                          ->FindColumn("cxGridDBTableView1ValorNegociado")
                          ->Caption(),
                      QString::fromUtf8(c.negociado));
            EXPECT_EQ(d.Itens->SpeedButton6->Caption(), QString::fromUtf8(c.inclui));
        }
    });
}

namespace {

// Order 15242 of company 1 (pending, prices typed per species on "Preços Negociados").
struct PrecosNegociados : test::DetalheFixture {
    // The list is opened on the first call only. A second call in the same test uses the same list
    // and just goes back to the order, so data changed in between is seen by a newly opened
    // window.
    void naJanela(const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        if (!w) abre();
        posiciona(15242);
        comJanela(passos);
    }
    // Gives the table value and the negotiated value of one species as stored, for example
    // "321.5000/330.2500", so one comparison shows which of the two has changed.
    std::string negociado(int especie) {
        return valor(
            "select n.valor_tabela || '/' || n.valor_negociado from "
            "korva_pec.preco_originacao_item_oc n join korva_pec.preco_originacao_item i using "
            "(id_preco_originacao_item) where n.id_ordem_compra_gado = 15242 and "
            "i.id_especie_gado = " +
            std::to_string(especie));
    }
};

}  // namespace

// "Altera Preço Negociado" loads the rows from the table and lets the negotiated value be
// typed, which is written at once; once the order has an item it is refused and nothing
// changes.
TEST_F(PrecosNegociados, ReloadThenTypeAndTheRefusalOnceItemsExist) {
    const std::string item = valor(
        "select id_item_ordem_compra_gado from korva_pec.item_ordem_compra_gado where "
        "id_ordem_compra_gado = 15242");
    // The items are set aside in a temporary table, which lives only as long as its database
    // session, so the same connection has to put them back later. The base value is fixed at 321.5
    // so that the reloaded price is known.
    sql("create temp table item_guardado as select * from korva_pec.item_ordem_compra_gado "
        "where id_ordem_compra_gado = 15242;"
        "delete from korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15242;"
        "delete from korva_pec.preco_originacao_item_oc where id_ordem_compra_gado = 15242;"
        "update korva_pec.preco_originacao_item set valor_base = 321.5 where "
        "id_preco_originacao = 2 and id_especie_gado = 1");
    naJanela([&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.findChild<ui::TabSheet*>("TabSheetPrecosNegociados")->TabVisible());
        TF_OrdemCompraDetalhePrecosNegociados& p = *d.PrecosNegociados;
        auto& q = d.Itens->Itens.QNegociacaoEspecie;
        EXPECT_TRUE(q.IsEmpty());
        ASSERT_TRUE(p.cxButtonAlteraPrecoNegociado->isEnabled());
        ASSERT_TRUE(ui::guarded([&] { p.cxButtonAlteraPrecoNegociado->click(); }))
            << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(q.RecordCount(), 5) << "one row per species of the table";
        EXPECT_EQ(q.State(), db::DatasetState::Edit) << "ready for the negotiated value";
        // After the reload the negotiated value starts out equal to the table's.
        EXPECT_EQ(negociado(1), "321.5000/321.5000");
        ASSERT_TRUE(q.Locate("ID_ESPECIE_GADO", 1));
        q.Edit();
        q.FieldByName("VALOR_NEGOCIADO").SetAsString("330,25");
        // Unlike the items, which wait for the order's save, a negotiated value goes to the
        // database with its own post.
        ASSERT_TRUE(ui::guarded([&] { q.Post(); }))
            << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(negociado(1), "321.5000/330.2500") << "written at once";
        // A second reload keeps the typed value and stays on the row.
        ASSERT_TRUE(ui::guarded([&] { p.cxButtonAlteraPrecoNegociado->click(); }));
        EXPECT_EQ(q.FieldByName("ID_ESPECIE_GADO").AsInteger(), 1);
        EXPECT_EQ(negociado(1), "321.5000/330.2500");
        // The second reload leaves the row in edit again, so it is given up before the window
        // closes.
        q.Cancel();
    });
    sql("insert into korva_pec.item_ordem_compra_gado select * from item_guardado");
    // The order must have had an item at the start; otherwise the line above put nothing back and
    // the refusal below would have no cause.
    ASSERT_FALSE(item.empty());
    naJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalhePrecosNegociados& p = *d.PrecosNegociados;
        auto& q = d.Itens->Itens.QNegociacaoEspecie;
        ASSERT_TRUE(ui::guarded([&] { p.cxButtonAlteraPrecoNegociado->click(); }));
        ASSERT_EQ(q.State(), db::DatasetState::Edit);
        ASSERT_EQ(q.FieldByName("ID_ESPECIE_GADO").AsInteger(), 1) << "the first species";
        q.FieldByName("VALOR_NEGOCIADO").SetAsString("299");
        ui::Dialogs::clearLog();
        // The item is found when the row is posted, not when it is edited: the reload and the
        // typing go through, and only Post refuses.
        EXPECT_THROW(q.Post(), db::Abort);
        EXPECT_EQ(ui::Dialogs::texts().value(0),
                  "Atenção! Não é possível alterar a negociação existem itens lançados!");
        EXPECT_EQ(q.State(), db::DatasetState::Edit) << "the typed value stays in edit";
        q.Cancel();
    });
    EXPECT_EQ(negociado(1), "321.5000/330.2500") << "nothing written";
}

// The first item of an order after "Altera Preço Negociado": leaving the species field reads the
// negotiation row, which posts the value still in edit; the item being inserted is no item yet,
// so the post passes, and the item takes the negotiated value.
TEST_F(PrecosNegociados, TheFirstItemAfterTheReloadIsNotRefused) {
    sql("delete from korva_pec.item_ordem_compra_gado where id_ordem_compra_gado = 15242;"
        "delete from korva_pec.preco_originacao_item_oc where id_ordem_compra_gado = 15242");
    naJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraDetalhePrecosNegociados& p = *d.PrecosNegociados;
        auto& q = d.Itens->Itens.QNegociacaoEspecie;
        ASSERT_TRUE(ui::guarded([&] { p.cxButtonAlteraPrecoNegociado->click(); }));
        ASSERT_TRUE(q.Locate("ID_ESPECIE_GADO", 1));
        q.Edit();
        // Left in edit on purpose: the post has to come from the item dialog when the species edit
        // is left.
        q.FieldByName("VALOR_NEGOCIADO").SetAsString("333,5");
        bool rodou = false;
        // This fixture does not derive from PaginaItens and has no comDialogo, so the same pattern
        // of a timer before the modal call is written out here.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TF_OrdemCompraItens*>(QApplication::activeModalWidget());
            ASSERT_TRUE(f);
            rodou = true;
            ui::Dialogs::clearLog();
            // Leaving the species edit is the step under test. It must neither fail nor show a
            // message, even though the new item's row is already open in the dataset.
            EXPECT_TRUE(ui::guarded([&] { digita(f->findChild<ui::DBEdit*>("DBEdit1"), "1"); }));
            EXPECT_TRUE(ui::Dialogs::texts().isEmpty())
                << ui::Dialogs::texts().join(" | ").toStdString();
            // The price is the negotiated 333,5, shown with four decimals, before anyone has typed
            // a price.
            EXPECT_EQ(f->findChild<ui::DBEdit*>("DBEditValorUnitario")->text(), "333,5000");
            EXPECT_TRUE(ui::guarded([&] {
                digita(f->findChild<ui::DBEdit*>("DBEdit5"), "NEL");
                digita(f->findChild<ui::DBEdit*>("DBEdit2"), "10");
                digita(f->findChild<ui::DBEdit*>("DBEdit3"), "16");
            })) << ui::Dialogs::texts().join(" | ").toStdString();
            f->B_GravaClick();
            EXPECT_FALSE(f->Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
            // If the save was refused, the dialog is closed here; left open, it would keep the
            // click below from returning.
            if (f->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                f->B_SairClick();
            }
        });
        d.Itens->SpeedButton6->click();
        ASSERT_TRUE(rodou);
        EXPECT_EQ(d.Itens->Itens.Q_Item_Ordem_Compra_Gado.RecordCount(), 1);
        // Only the part from the slash on is compared, since this test does not fix the table's
        // base value.
        EXPECT_EQ(negociado(1).substr(negociado(1).find('/')), "/333.5000") << "posted at once";
        // With the item posted the negotiation is frozen again.
        ASSERT_TRUE(q.Locate("ID_ESPECIE_GADO", 1));
        q.Edit();
        q.FieldByName("VALOR_NEGOCIADO").SetAsString("340");
        ui::Dialogs::clearLog();
        // The item is posted in its dataset while the order has not been saved since, so a pending
        // item is enough to refuse the change.
        EXPECT_THROW(q.Post(), db::Abort);
        EXPECT_EQ(ui::Dialogs::texts().value(0),
                  "Atenção! Não é possível alterar a negociação existem itens lançados!");
        q.Cancel();
    });
}

// ---------------------------------------------------------------------------------------------
// A save whose COMMIT is lost on the way: the server rolls the transaction back, the user is
// told nothing was written and every change stays pending; saving again writes each change
// once. One case for each dataset the order's save writes: the order row, an item changed, a
// new item with its species' discount rows, a deleted item with its discount rows, and the
// installments of the payment forms, which every one of those saves rewrites.

namespace {

struct PerdaDoCommit : PaginaItens {
    test::PgProxy proxy;
    // Calls the base fixture's SetUp and not PaginaItens's, which would open the list before the
    // connection has been moved. The module's connection is closed, given the proxy's parameters
    // and opened again, and only then is the data prepared and the list opened.
    void SetUp() override {
        ListaFixture::SetUp();
        // The module's connection goes through the proxy, which can lose a COMMIT.
        db.Close();
        db.Params.clear();
        for (const std::string& p : proxy.parametros(name, ""))
            if (p != "user=") db.Params << QString::fromStdString(p);
        db.Open();
        preparaEAbre();
    }
    // One text holds what a save can touch: the order's total, head count and note, its items, its
    // installments, the number of discount rows and the number of item audit rows. Anything
    // written twice or left out changes it. concat reads a null as empty, where || would turn the
    // whole text into null.
    std::string estado() {
        return valorDono(
            "select concat(o.valor_total, '/', o.cabeca, '/', o.observacao, '/', (select "
            "string_agg(i.id_especie_gado || ':' || i.quantidade, ' ' order by i.id_especie_gado) "
            "from korva_pec.item_ordem_compra_gado i where i.id_ordem_compra_gado = "
            "o.id_ordem_compra_gado), '/', (select string_agg(f.valor_parcela::text, ' ' order by "
            "f.data) from korva_pec.forma_pagamento_ordem_compra f where f.id_ordem_compra_gado = "
            "o.id_ordem_compra_gado), '/', (select count(*) from "
            "korva_pec.ordem_compra_tabela_desconto d where d.id_ordem_compra_gado = "
            "o.id_ordem_compra_gado), '/', (select count(*) from korva.log_korva where form = "
            "'F_OrdemCompraItens')) from korva_pec.ordem_compra_gado o where "
            "o.id_ordem_compra_gado = 15229");
    }
};

}  // namespace

TEST_F(PerdaDoCommit, TheRetryWritesEveryPendingChangeOnce) {
    struct Caso {
        const char* nome;
        std::function<void(TF_OrdemCompraDetalhe&)> muda;
    };
    // The cases run in this order on the same order, and each one's save stays. The deleted item
    // is species 2, which exists only because the case before it added it; the prepared order has
    // species 1 and 3.
    const Caso casos[] = {
        {"the order row",
         [](TF_OrdemCompraDetalhe& d) {
             d.MainTable->FieldByName("Observação").SetAsString("perdido e regravado");
         }},
        {"an item changed",
         [&](TF_OrdemCompraDetalhe& d) {
             auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
             ASSERT_TRUE(itens.Locate("Código", 1));
             comDialogo([&] { d.Itens->SpeedButton11->click(); },
                        [&](TF_OrdemCompraItens& f) {
                            digita(f.findChild<ui::DBEdit*>("DBEdit2"), "11");
                            f.B_GravaClick();
                            EXPECT_FALSE(f.Showing());
                        });
         }},
        {"a new item and its discount rows",
         [&](TF_OrdemCompraDetalhe& d) {
             comDialogo([&] { d.Itens->SpeedButton6->click(); },
                        [&](TF_OrdemCompraItens& f) {
                            digitaItemNovo(f);
                            f.B_GravaClick();
                            EXPECT_FALSE(f.Showing());
                        });
         }},
        {"a deleted item and its discount rows",
         [](TF_OrdemCompraDetalhe& d) {
             auto& itens = d.Itens->Itens.Q_Item_Ordem_Compra_Gado;
             ASSERT_TRUE(itens.Locate("Código", 2));
             ui::Dialogs::queueAnswer(ui::mrYes);  // "Deseja excluir registro?"
             d.Itens->SpeedButton13->click();
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        posiciona(15229);
        // Read again for each case, since the case before has changed the stored order.
        const std::string antes = estado();
        std::string esperado;
        comJanela([&](TF_OrdemCompraDetalhe& d) {
            // The payment forms are on screen, so their installments are written by the save.
            d.pageControlItens->SetActivePage(d.findChild<ui::TabSheet*>("tabFormaPagamento"));
            ASSERT_TRUE(d.FormaPagamento.get());
            c.muda(d);
            ui::Dialogs::clearLog();
            // The proxy counts over all the cases, so the check is for one more than before and
            // not for a fixed number.
            const int perdidos = proxy.commitsPerdidos();
            // Armed after the changes were made, because the item buttons may save the order on
            // their way, and that COMMIT would be the one lost instead of this save's.
            proxy.arma(test::PgProxy::Falha::PerdeCommit);
            EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); }));
            EXPECT_EQ(proxy.commitsPerdidos(), perdidos + 1);
            EXPECT_TRUE(d.Showing()) << "the window stays, with the changes";
            EXPECT_TRUE(ui::Dialogs::texts().join(" | ").contains("nada foi gravado"))
                << ui::Dialogs::texts().join(" | ").toStdString();
            EXPECT_EQ(estado(), antes) << "the server rolled it back";
            ui::Dialogs::clearLog();
            // Nothing is typed again: the second save has to find each change still pending after
            // the failed one. The loss strikes once, so this COMMIT gets through.
            EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); }))
                << ui::Dialogs::texts().join(" | ").toStdString();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        });
        esperado = estado();
        // Without this check, a retry that closed the window and wrote nothing would pass.
        EXPECT_NE(esperado, antes) << "written";
        // Opening the order again and saving it unchanged writes nothing more.
        posiciona(15229);
        // A change still marked as pending after the retry would be written by this save, and the
        // state would differ, for instance by one more audit row.
        comJanela([&](TF_OrdemCompraDetalhe& d) {
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        });
        EXPECT_EQ(estado(), esperado) << "once";
    }
}
