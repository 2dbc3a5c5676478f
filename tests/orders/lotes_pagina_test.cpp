// The "Peso Vivo" tab per lot in the order detail window, on the demo's live-weight order.
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraPesoVivoLote.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QTimer>

using namespace korva;
using namespace korva::orders;

namespace {

// Opens the order detail window on order 15209 and drives its per-lot weight page through the
// grid, the lot query and the negotiation button. Every test calls abre, then posiciona, then
// comJanela, which runs the given steps on the open window. What was saved is read back from the
// database after comJanela returns, so it shows what reached the tables and not what the dataset
// holds.
struct PaginaPesoVivo : test::DetalheFixture {};

}  // namespace

TEST_F(PaginaPesoVivo, LotsWithTheirWeightsAndAYieldChangeIsSavedWithItsPriceLines) {
    abre();
    posiciona(15209);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabPesoVivoLote");
        ASSERT_NE(aba, nullptr);
        EXPECT_TRUE(aba->TabVisible()) << "negotiated per lot in the first company";
        TF_OrdemCompraPesoVivoLote& p = *d.PesoVivoLote;
        auto& q = p.Negociacao.Q_LoteAbateNegociacao;
        ASSERT_TRUE(q.Active()) << "opened on show";
        EXPECT_EQ(q.RecordCount(), 1);
        // The lot's 5,600 kg less the 40 kg of the bruise, before any yield is applied.
        EXPECT_EQ(q.FieldByName("peso_fazenda_liquido").AsServerText(), "5560.000");
        auto* v = p.cxGridPesoVivoLoteDBBandedTableView1;
        EXPECT_EQ(v->Grid()->BandCount(), 4);
        EXPECT_EQ(v->Grid()->Bands(1).caption, "Peso Origem");
        auto* fazenda = v->FindColumn("cxGridPesoVivoLoteDBBandedTableView1PESO_FAZENDA");
        auto* real = v->FindColumn("cxGridPesoVivoLoteDBBandedTableView1RENDIMENTO");
        ASSERT_TRUE(fazenda && real);
        EXPECT_FALSE(fazenda->ReadOnly());
        EXPECT_TRUE(real->ReadOnly());
        // Averaged and not summed, since yield percentages of several lots do not add up.
        EXPECT_EQ(real->FooterKind(), ui::SummaryKind::Average);
        EXPECT_EQ(p.bNegociacaoPesoVivoLote->Caption(), "Alterar Negociação Peso Vivo");

        d.PageControl1->SetActivePage(aba);
        p.bNegociacaoPesoVivoLote->Click();
        EXPECT_EQ(q.State(), db::DatasetState::Edit);
        // Posting the lot also recalculates its live-weight price line, which is why the net
        // weight is checked below along with the yield.
        q.FieldByName("rendimento_negociado").SetAsString("55");
        q.Post();
        EXPECT_EQ(q.State(), db::DatasetState::Browse);
    });
    EXPECT_EQ(valor("select rendimento_negociado from korva_pec.lote_abate where id_lote_abate = "
                    "60007"),
              "55.0000");
    // 5,600 kg at 55 % less the 40 kg of the bruise.
    EXPECT_EQ(valor("select peso_liquido from korva_pec.lote_abate_preco where id_lote_abate = "
                    "60007 and tipo_peso = 'V'"),
              "3040.000");
}

TEST_F(PaginaPesoVivo, ALotLeftInEditIsSavedWhenTheWindowCloses) {
    abre();
    posiciona(15209);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        auto& q = d.PesoVivoLote->Negociacao.Q_LoteAbateNegociacao;
        d.PesoVivoLote->bNegociacaoPesoVivoLoteClick();
        // No Post follows on purpose: the lot stays in edit, and closing the window is what has to
        // write it.
        q.FieldByName("peso_fazenda").SetAsString("5700");
        d.B_SairClick();
    });
    EXPECT_EQ(valor("select peso_fazenda from korva_pec.lote_abate where id_lote_abate = 60007"),
              "5700.000");
}

TEST_F(PaginaPesoVivo, CaptionsInTheActiveLanguage) {
    // Set before abre, so the captions checked are those the window gets as it is built.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    abre();
    posiciona(15209);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        auto* v = d.PesoVivoLote->cxGridPesoVivoLoteDBBandedTableView1;
        EXPECT_EQ(v->Grid()->Bands(1).caption, "Origin Weight");
        EXPECT_EQ(v->FindColumn("cxGridPesoVivoLoteDBBandedTableView1RENDIMENTO")->Caption(),
                  "Actual");
        EXPECT_EQ(d.PesoVivoLote->bNegociacaoPesoVivoLote->Caption(),
                  "Change Live-Weight Negotiation");
    });
}
