// The release to invoicing from the "Lotes Abate" page of the order detail window, on the demo's
// order 15265 (lot 60065 closed and priced): release and undo with the button's two modes, a bad
// line on the tab not shown, and a window left open while another session settles the lot.
#include "orders/detail/Cabecalho.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "tests/orders/detalhe_fixture.h"

using namespace korva;
using namespace korva::orders;

namespace {

struct LiberacaoJanela : test::DetalheFixture {
    void comLotes(const std::function<void(TF_OrdemCompraDetalhe&, TF_OrdemCompraLotesAbate&)>& f) {
        abre();
        posiciona(15265);
        comJanela([&](TF_OrdemCompraDetalhe& d) {
            d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet12"));
            d.PageControl2Change();
            TF_OrdemCompraLotesAbate& p = *d.LotesAbate;
            ASSERT_EQ(p.Q_LoteAbate.FieldByName("ID_LOTE_ABATE").AsInteger(), 60065);
            f(d, p);
        });
    }
    std::string liberacao() {
        return valor(
            "select coalesce(data_liberacao_fat::text, 'não') from korva_pec.lote_abate "
            "where id_lote_abate = 60065");
    }
    static QString ultima() { return ui::Dialogs::texts().value(ui::Dialogs::texts().size() - 1); }
};

}  // namespace

TEST_F(LiberacaoJanela, ALotIsReleasedAndUndoneWithTheButtonsTwoModes) {
    comLotes([&](TF_OrdemCompraDetalhe& d, TF_OrdemCompraLotesAbate& p) {
        ui::SpeedButton* b = p.b_LiberaFaturamento;
        ASSERT_TRUE(b->isEnabled());
        EXPECT_TRUE(p.liberado_faturamento);
        EXPECT_EQ(b->Hint(), "Libera Ordem de Compra para o Faturamento.");
        EXPECT_EQ(b->property("Glyph").toString(), "ImageAvanca");
        EXPECT_TRUE(d.Cabecalho->DBEdit4->isEnabled());
        // The weighing and weight basis of the order are on the page, bound to the order.
        EXPECT_EQ(p.DBCheckBox2->Caption(), "Pesar no Balanção");
        EXPECT_EQ(p.DBCheckBox2->isChecked(), f("Pesar Balança").AsInteger() == 1);
        EXPECT_EQ(p.cxDBRadioGroupNegociacao->ItemIndex(),
                  f("Peso Morto").AsInteger() == 1 ? 0 : 1);
        const bool balanca = p.DBCheckBox2->isEnabled(),
                   negociacao = p.cxDBRadioGroupNegociacao->isEnabled();
        EXPECT_TRUE(p.SpeedButton39->isVisibleTo(&d) && p.SpeedButton39->isEnabled());

        ui::Dialogs::queueAnswer(ui::mrYes);
        b->Click();
        EXPECT_TRUE(ui::Dialogs::texts().contains(MsgConfirmaLiberacao.texto()))
            << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_NE(liberacao(), "não") << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_FALSE(p.liberado_faturamento);
        EXPECT_TRUE(b->isEnabled()) << "no settlement: the release can be undone";
        EXPECT_EQ(b->Hint(), "Desfaz Liberação da Ordem de Compra para o Faturamento.");
        EXPECT_EQ(b->property("Glyph").toString(), "ImageRetorna");
        EXPECT_FALSE(p.SpeedButton1->isEnabled()) << "the prices are frozen";
        EXPECT_FALSE(p.Q_LoteAbate.FieldByName("DATA_LIBERACAO_FAT").IsNull());
        EXPECT_FALSE(d.Cabecalho->DBEdit4->isEnabled()) << "the negotiation is frozen";
        EXPECT_FALSE(p.DBCheckBox2->isEnabled());
        EXPECT_FALSE(p.cxDBRadioGroupNegociacao->isEnabled());
        if (qEnvironmentVariableIsSet("KORVA_SCREENSHOTS")) {
            QCoreApplication::processEvents();
            d.grab().save(qEnvironmentVariable("KORVA_SCREENSHOTS") + "/liberacao.png");
        }

        ui::Dialogs::queueAnswer(ui::mrYes);
        b->Click();
        EXPECT_EQ(ultima(), MsgConfirmaDesfazer.texto());
        EXPECT_EQ(liberacao(), "não");
        EXPECT_TRUE(p.liberado_faturamento);
        EXPECT_TRUE(p.SpeedButton1->isEnabled());
        EXPECT_TRUE(d.Cabecalho->DBEdit4->isEnabled());
        EXPECT_EQ(p.DBCheckBox2->isEnabled(), balanca);
        EXPECT_EQ(p.cxDBRadioGroupNegociacao->isEnabled(), negociacao);
        EXPECT_FALSE(d.vLiberandoFaturamento) << "cleared when the handler ends";
    });
}

TEST_F(LiberacaoJanela, ABadLineOnTheTabNotShownRefusesTheRelease) {
    // A live-weight order: its live line has no typification, and the carcass tab is shown.
    sql("update korva_pec.ordem_compra_gado set peso_morto = 0 where id_ordem_compra_gado = "
        "15265;"
        "insert into korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, "
        "id_classificacao_pesagem, id_especie_gado_nota, especie_pauta, quantidade, peso, "
        "desconto, peso_liquido, valor_unitario, valor_unitario_original) values (60065, 'V', 12, "
        "1, 1, 20, 9800, 0, 9800, 305, 305)");
    comLotes([&](TF_OrdemCompraDetalhe&, TF_OrdemCompraLotesAbate& p) {
        ASSERT_EQ(p.PageControlPrecosLote->ActivePage(), p.TabSheetPesoMorto);
        for (p.Q_LoteAbatePreco.First(); !p.Q_LoteAbatePreco.Eof(); p.Q_LoteAbatePreco.Next())
            ASSERT_FALSE(p.Q_LoteAbatePreco.FieldByName("TIPIFICACAO").AsString().isEmpty())
                << "every line of the tab shown is sound";
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.b_LiberaFaturamento->Click();
        EXPECT_EQ(ultima(), "Tipificação das Pesagens não informada.\rProcesso Interrompido");
        EXPECT_TRUE(p.liberado_faturamento);
    });
    EXPECT_EQ(liberacao(), "não");
}

TEST_F(LiberacaoJanela, AWindowThatMissedASettlementCannotUndoTheRelease) {
    // Lot 60065 released; lot 60066's settlement cancelled, so the order is not invoiced and
    // its save before the undo goes through.
    sql("update korva_pec.lote_abate set data_liberacao_fat = localtimestamp(0) where "
        "id_lote_abate = 60065;"
        "update korva_pec.acerto set cancelado = 1 where id_acerto = 565");
    const std::string liberado = liberacao();
    comLotes([&](TF_OrdemCompraDetalhe&, TF_OrdemCompraLotesAbate& p) {
        ASSERT_FALSE(p.liberado_faturamento) << "read released: the button undoes";
        ASSERT_TRUE(p.b_LiberaFaturamento->isEnabled());
        // Another session (the settlement side's, with rights of its own) puts the lot into a
        // settlement while the window shows it.
        PGconn* outra = test::connect(name, test::kOwnerRole);
        test::exec(outra,
                   "insert into korva_pec.acerto (id_acerto, id_ordem_compra_gado, "
                   "codigo_empresa, situacao_acerto) values (9602, 15265, 1, 'A');"
                   "insert into korva_pec.acerto_lote values (9602, 60065)");
        PQfinish(outra);
        ui::Dialogs::queueAnswer(ui::mrYes);
        p.b_LiberaFaturamento->Click();
        EXPECT_EQ(ultima(), MsgLoteAlteradoPorOutro.arg("1265"));
        EXPECT_FALSE(ui::Dialogs::texts().contains(MsgConfirmaDesfazer.texto()));
    });
    EXPECT_EQ(liberacao(), liberado);
}
