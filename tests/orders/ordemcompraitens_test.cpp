// The item dialog on the offscreen platform against the real server: an item typed and saved
// with its descriptions, discount rows and situation; an unknown species; the lock and the
// justification of an approved order; the negotiated price copied and locked.
#include "frame/bases/GravacaoRegistro.h"
#include "orders/items/OrdemCompraItens.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "platform/ui/Language.h"
#include "tests/orders/itens_support.h"

using namespace basewin;
using namespace korva::orders;

namespace {

// Fixture for the dialog tests: it joins the recorded UI with the item database, so a test can
// drive the real dialog and then read back what was stored. ordem() describes the order, the
// dialog posts into ItensOrdemCompra, and gravaOrdem() plays the part of the order's save.
struct ItensJanela : ::testing::Test, UiRecorder, itens_test::BancoItens {
    // Dialog height measured while the justification memo is hidden. ApprovedOrderLocks... takes
    // it from its first dialog and compares the second one against it, so the two must run in that
    // order.
    int alturaSem = 0;

    // The dialog posts into the items; the order's save writes them, in its transaction.
    void gravaOrdem(ItensOrdemCompra& itens) {
        // Gravado() follows the transaction, so the items are told of the save only after their
        // rows were written; an exception leaving the transaction skips it.
        frame::ExecutaEmTransacao(banco, [&] { itens.GravaPendentes(); }, {});
        itens.Gravado();
    }

    // Dates are relative to the current day, which keeps the slaughter three days ahead whenever
    // the tests run. The situation is always PE here; a test that needs another kind of order
    // changes the returned struct before building the items.
    OrdemDoItem ordem(qint64 id, int empresa, const char* uf) {
        OrdemDoItem o;
        o.idOrdemCompraGado = id;
        o.codigoEmpresa = empresa;
        o.uf = uf;
        o.dataEmissao = QDate::currentDate();
        o.dataAbate = QDate::currentDate().addDays(3);
        o.situacao = "PE";
        // Only company 1 gets an origination price (id 2), which the negotiated price test relies
        // on; an order of company 2 gets 0.
        o.idPrecoOriginacao = empresa == 1 ? 2 : 0;
        return o;
    }
};

// Taking the focus first makes the previous control lose it, and that is what runs the previous
// control's exit check and fills its description.
void digita(ui::Control* c, const QString& texto) {
    focusOn(c->controlWidget());
    retype(texto);
}

// The dialog's controls, found by their names as a user's script would.
struct Controles {
    // Must stay the first member: the initialisers below run in declaration order and each one
    // searches through f. For the same reason the tests build this struct only after f.create().
    QWidget* f;
    template <class T>
    T* w(const char* nome) const {
        // findChild matches the type as well as the object name, so a control that keeps its name
        // but changes class is reported here too, under its name.
        T* c = f->findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    ui::DBEdit* DBEdit5 = w<ui::DBEdit>("DBEdit5");
    ui::DBEdit* DBEdit1 = w<ui::DBEdit>("DBEdit1");
    ui::DBEdit* DBEdit2 = w<ui::DBEdit>("DBEdit2");
    ui::DBEdit* DBEdit3 = w<ui::DBEdit>("DBEdit3");
    ui::DBEdit* DBEdit6 = w<ui::DBEdit>("DBEdit6");
    ui::DBEdit* DBEditValorUnitario = w<ui::DBEdit>("DBEditValorUnitario");
    ui::DBText* DBText1 = w<ui::DBText>("DBText1");
    ui::DBText* DBText2 = w<ui::DBText>("DBText2");
    ui::SpeedButton* b_raca = w<ui::SpeedButton>("b_raca");
    ui::SpeedButton* SpeedButton12 = w<ui::SpeedButton>("SpeedButton12");
    ui::Label* Label7 = w<ui::Label>("Label7");
    ui::DBRadioGroup* rdgFormaPagamento = w<ui::DBRadioGroup>("rdgFormaPagamento");
    ui::DBMemo* mmJustificativa = w<ui::DBMemo>("mmJustificativa");
};

}  // namespace

TEST_F(ItensJanela, ItemTypedWithDescriptionsAndSavedWithItsDiscountRows) {
    ItensOrdemCompra itens(banco, ordem(15229, 2, "GO"), ParametrosItem::Le(banco, 2));
    itens.Abre();
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    EXPECT_EQ(f.windowTitle(), "Itens da Compra de Gado");
    // The steps are handed over before NovoRegistro, because that call runs the dialog and returns
    // only when it closes. They work on the open dialog, and the checks after NovoRegistro see its
    // result.
    whenModal([&](QWidget*) {
        EXPECT_EQ(focused(), c.DBEdit5) << "the breed code has the focus first";
        EXPECT_EQ(c.Label7->text(), "@");
        EXPECT_FALSE(c.mmJustificativa->isVisible());
        alturaSem = f.height();
        EXPECT_GE(alturaSem, 256);
        EXPECT_FALSE(c.DBEdit6->isVisible()) << "no commission by species without an assessor";
        // Typed with no focusOn, since the breed code already has the focus. Tab then leaves the
        // field, and this is when the description is looked up.
        type("NEL");
        key(Qt::Key_Tab);
        EXPECT_EQ(c.DBText1->text(), "Nelore");
        digita(c.DBEdit1, "2");
        // Leaving the species code fills its description, so the text is checked before the
        // quantity is typed.
        focusOn(c.DBEdit2);
        EXPECT_EQ(c.DBText2->text(), "Vaca Gorda");
        retype("12");
        // Numbers are typed with a decimal comma: 15,5 and 289,9 come back from the database as
        // 15.5000 and 289.9000.
        digita(c.DBEdit3, "15,5");
        digita(c.DBEditValorUnitario, "289,9");
        // Index 1 is the second option, the term payment, and is stored as PR.
        c.rdgFormaPagamento->SetItemIndex(1);
        click(f.B_Grava);
    });
    f.NovoRegistro(itens.Q_Item_Ordem_Compra_Gado);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_TRUE(ui::Dialogs::texts().isEmpty()) << ui::Dialogs::texts().join("\n").toStdString();
    EXPECT_EQ(valor("select count(*) from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229 and id_especie_gado = 2"),
              "0")
        << "the item waits for the order's save";
    gravaOrdem(itens);
    // The columns are joined into one string, so a single comparison covers the row; a null in one
    // of them would make the whole string null. The final 1 is the breed id found from the typed
    // code NEL.
    EXPECT_EQ(valor("select quantidade || '/' || peso_medio || '/' || valor_arroba || '/' || "
                    "forma_pagamento || '/' || id_raca from korva_pec.item_ordem_compra_gado "
                    "where id_ordem_compra_gado = 15229 and id_especie_gado = 2"),
              "12/15.5000/289.9000/PR/1");
    // Nobody typed these discount rows: they are expected to come with the item. The joins reach
    // the species through the weighing classification, so rows of the order's other species do not
    // count.
    EXPECT_NE(valor("select count(*) from korva_pec.ordem_compra_tabela_desconto d join "
                    "korva_pec.tabela_desconto t using (id_tabela_desconto) join "
                    "korva_pec.classificacao_pesagem c using (id_classificacao_pesagem) where "
                    "d.id_ordem_compra_gado = 15229 and c.id_especie_gado = 2"),
              "0");
}

// The message has two spaces where the species name would stand, because code 77 has no name to
// show. Species 5 is then made inactive with the dialog already open, and its message carries the
// name Touro.
TEST_F(ItensJanela, UnknownSpeciesIsReportedAsInactiveAndTheFocusStays) {
    ItensOrdemCompra itens(banco, ordem(15229, 2, "GO"), ParametrosItem::Le(banco, 2));
    itens.Abre();
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    whenModal([&](QWidget*) {
        digita(c.DBEdit1, "77");
        key(Qt::Key_Tab);
        EXPECT_EQ(
            ui::Dialogs::texts(),
            QStringList{QString::fromUtf8("Atenção! Esta espécie  está inativado no sistema!")});
        EXPECT_EQ(focused(), c.DBEdit1);
        EXPECT_EQ(c.DBText2->text(), "");
        // an inactive species the same way, with its name
        kt::ownerExec(dbname,
                      "update korva_pec.especie_gado set ativo = 0 where id_especie_gado = 5");
        // The log accumulates, so without this the next comparison would still find the message
        // about code 77.
        ui::Dialogs::clearLog();
        retype("5");
        key(Qt::Key_Tab);
        EXPECT_EQ(ui::Dialogs::texts(),
                  QStringList{
                      QString::fromUtf8("Atenção! Esta espécie Touro está inativado no sistema!")});
        retype("");  // an inactive code keeps the focus until it is cleared
        // Queued before Close(), which asks whether to save the changed item. The answer No gives
        // the item up, so the order still has its two items at the end.
        ui::Dialogs::queueAnswer(ui::mrNo);
        f.Close();
    });
    f.NovoRegistro(itens.Q_Item_Ordem_Compra_Gado);
    EXPECT_EQ(valor("select count(*) from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229"),
              "2");
}

// A species refused by its exit check never keeps the item dialog: Sair, Esc and the close box
// leave without checking it again, with the question of the new item ("No" gives it up).
TEST_F(ItensJanela, ARefusedSpeciesNeverKeepsTheDialog) {
    ItensOrdemCompra itens(banco, ordem(15229, 2, "GO"), ParametrosItem::Le(banco, 2));
    itens.Abre();
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    const QString recusa = QString::fromUtf8("Atenção! Esta espécie  está inativado no sistema!");
    // Three ways out: the button, the key, and Qt's own close(), which takes the path of the
    // window's close box. The same form instance is reopened for each, so a pass must also leave
    // it fit for the next one.
    enum Como { Sair, Esc, Caixa };
    for (Como como : {Sair, Esc, Caixa}) {
        SCOPED_TRACE(int(como));
        ui::Dialogs::clearLog();
        whenModal([&](QWidget*) {
            digita(c.DBEdit1, "77");
            key(Qt::Key_Tab);
            EXPECT_EQ(focused(), c.DBEdit1) << "refused: the focus stays";
            ui::Dialogs::queueAnswer(ui::mrNo);
            if (como == Sair) click(f.B_Sair);
            if (como == Esc) key(Qt::Key_Escape);
            if (como == Caixa) f.close();
            EXPECT_FALSE(f.isVisible()) << "the refused species did not keep the dialog";
        });
        f.NovoRegistro(itens.Q_Item_Ordem_Compra_Gado);
        // The list is compared whole: one refusal from the Tab and one question on leaving. A
        // second run of the species check on the way out would add a third text and fail here.
        EXPECT_EQ(ui::Dialogs::texts(),
                  (QStringList{recusa, "Dados alterados. Deseja gravar o registro?"}));
    }
    EXPECT_EQ(valor("select count(*) from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229"),
              "2")
        << "nothing stored";
}

TEST_F(ItensJanela, ApprovedOrderLocksAnExistingItemAndAsksJustificationOfANewOne) {
    OrdemDoItem o = ordem(15229, 2, "GO");
    // This flag is the only difference from the orders of the other tests; the situation is still
    // PE.
    o.habilitaBotaoInclui = true;
    ItensOrdemCompra itens(banco, o, ParametrosItem::Le(banco, 2));
    itens.Abre();
    {
        // The first dialog has its own block, so it is destroyed before the second one is built
        // over the same items.
        TF_OrdemCompraItens f(itens);
        f.create();
        Controles c{&f};
        whenModal([&](QWidget*) {
            // Breed, species and average weight are locked, along with the buttons; quantity and
            // price stay open, as the next checks show.
            for (ui::Control* w :
                 std::initializer_list<ui::Control*>{(ui::Control*)c.DBEdit5, c.b_raca, c.DBEdit1,
                                                     c.SpeedButton12, c.DBEdit3, f.B_Novo})
                EXPECT_FALSE(w->controlWidget()->isEnabled())
                    << w->controlWidget()->objectName().toStdString();
            EXPECT_TRUE(c.DBEdit2->isEnabled());
            EXPECT_TRUE(c.DBEditValorUnitario->isEnabled());
            EXPECT_FALSE(c.mmJustificativa->isVisible()) << "an item without justification";
            alturaSem = f.height();
            EXPECT_GE(alturaSem, 256);
            digita(c.DBEdit2, "33");
            click(f.B_Grava);
        });
        // Edits the row the query stands on after Abre(). The id is read from the same query after
        // the save, so the query must not have moved.
        f.AlteraRegistro(itens.Q_Item_Ordem_Compra_Gado);
        gravaOrdem(itens);
        EXPECT_EQ(valor("select quantidade from korva_pec.item_ordem_compra_gado where "
                        "id_item_ordem_compra_gado = " +
                        itens.Q_Item_Ordem_Compra_Gado.FieldByName("ID_ITEM_ORDEM_COMPRA_GADO")
                            .AsString()
                            .toStdString()),
                  "33");
    }
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    whenModal([&](QWidget*) {
        EXPECT_TRUE(c.mmJustificativa->isVisible());
        // The difference, 344 - 256 = 88, is added to the measured height and not to a fixed one,
        // because the form may open taller than 256.
        EXPECT_EQ(f.height(), alturaSem + 344 - 256) << "the memo adds its band";
        EXPECT_TRUE(c.DBEdit1->isEnabled());
        type("NEL");
        digita(c.DBEdit1, "2");
        digita(c.DBEdit2, "3");
        digita(c.DBEdit3, "15");
        digita(c.DBEditValorUnitario, "290");
        click(f.B_Grava);
        // value(0) gives an empty string when no message was shown, so a missing refusal fails the
        // comparison instead of reading past the list. The refused save leaves the dialog open
        // with its values, and only the memo has to be filled before saving again.
        EXPECT_EQ(
            ui::Dialogs::texts().value(0),
            QString::fromUtf8("É necessário informar uma Justificativa para a inclusão do item!"));
        EXPECT_TRUE(f.isVisible());
        focusOn(c.mmJustificativa);
        type("Lote complementar");
        click(f.B_Grava);
    });
    f.NovoRegistro(itens.Q_Item_Ordem_Compra_Gado);
    gravaOrdem(itens);
    EXPECT_EQ(valor("select justificativa from korva_pec.item_ordem_compra_gado where "
                    "id_ordem_compra_gado = 15229 and id_especie_gado = 2"),
              "Lote complementar");
}

// The price is written before the items and the dialog are opened. The join limits the update to
// species 1 of this order, the one typed below.
TEST_F(ItensJanela, NegotiatedPriceIsCopiedAndLocked) {
    // Order 15242 of company 1: prices typed per species on "Preços Negociados".
    kt::ownerExec(dbname,
                  "update korva_pec.preco_originacao_item_oc n set valor_negociado = 316.5 from "
                  "korva_pec.preco_originacao_item i where i.id_preco_originacao_item = "
                  "n.id_preco_originacao_item and n.id_ordem_compra_gado = 15242 and "
                  "i.id_especie_gado = 1");
    ItensOrdemCompra itens(banco, ordem(15242, 1, "MT"), ParametrosItem::Le(banco, 1));
    itens.Abre();
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    whenModal([&](QWidget*) {
        // Locked from the start, before a species is chosen; the price can then arrive only by the
        // copy.
        EXPECT_FALSE(c.DBEditValorUnitario->isEnabled());
        type("NEL");
        digita(c.DBEdit1, "1");
        focusOn(c.DBEdit2);
        // Leaving the species field brings the price. It is read from the dataset, where 316.5 is
        // shown with a comma.
        EXPECT_EQ(itens.Q_Item_Ordem_Compra_Gado.FieldByName("Valor Arroba").AsString(), "316,5");
        retype("10");
        digita(c.DBEdit3, "18");
        click(f.B_Grava);
    });
    f.NovoRegistro(itens.Q_Item_Ordem_Compra_Gado);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    gravaOrdem(itens);
    // The item is stored as DM, although the order itself is PE.
    EXPECT_EQ(valor("select situacao || '/' || valor_arroba from korva_pec.item_ordem_compra_gado "
                    "where id_ordem_compra_gado = 15242 and id_especie_gado = 1"),
              "DM/316.5000");
}

// The form is created but not run, so no modal steps are needed. The cases end in Portuguese
// because the dispatcher is shared, and later tests expect Portuguese texts.
TEST_F(ItensJanela, FollowsTheLanguageWhileOpen) {
    ItensOrdemCompra itens(banco, ordem(15229, 2, "GO"), ParametrosItem::Le(banco, 2));
    itens.Abre();
    TF_OrdemCompraItens f(itens);
    f.create();
    Controles c{&f};
    struct Case {
        int idioma;
        const char *titulo, *vista, *prazo;
    } cases[] = {
        {ui::langEnglish, "Cattle Purchase Items", "Cash", "Term"},
        {ui::langSpanish, "Ítems de la Compra de Ganado", "Al contado", "A plazo"},
        {ui::langPortuguese, "Itens da Compra de Gado", "A vista", "A prazo"},
    };
    for (const auto& k : cases) {
        ui::LangDispatcher::Main().SetActiveLanguage(k.idioma);
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(k.titulo));
        EXPECT_EQ(c.rdgFormaPagamento->Items(),
                  (QStringList{QString::fromUtf8(k.vista), QString::fromUtf8(k.prazo)}));
    }
}
