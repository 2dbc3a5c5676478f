// The weighing and schedule commands of the "Lotes Abate" page, in the order detail window on
// the demo plant with the module's session connected as the demo user ana_souza, so that the
// hidden unlocking login is the real one.
#include "frame/module/NumEdit.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/schedule/TF_OrdemCompraAlteraEscalaAbate.h"
#include "orders/weighing/TF_GeraPesagemCarcaca.h"
#include "orders/weighing/TF_ReclassificacaoPesagens.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/CxGrid.h"
#include "tests/frame/bases/basewindow_fixture.h"
#include "tests/orders/detalhe_fixture.h"

#include <QTest>

using namespace korva;
using namespace korva::orders;

namespace {

struct PaginaLotes : test::DetalheFixture {
    void SetUp() override {
        PQfinish(conn);
        conn = PQconnectdb((test::conninfo(name, "ana_souza") + " password=nelore").c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        DetalheFixture::SetUp();
    }
    void comPagina(qint64 ordem, const std::function<void(TF_OrdemCompraLotesAbate&)>& passos) {
        abre();
        posiciona(ordem);
        comJanela([&](TF_OrdemCompraDetalhe& d) {
            d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet12"));
            d.PageControl2Change();
            passos(*d.LotesAbate);
        });
    }
    // The hidden item's login, answered with `senha` when it comes up.
    static void login(const QString& senha) {
        basewin::whenModal([=](QWidget* m) {
            auto* f = qobject_cast<TF_LoginFaturamento*>(m);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->Edit1->Text(), "ana_souza");
            EXPECT_TRUE(f->testAttribute(Qt::WA_SetWindowModality) || f->isModal());
            EXPECT_TRUE(f->mask().boundingRect().intersected(f->rect()).isEmpty())
                << "the login shows nothing";
            f->Edit2->SetText(senha);
            f->B_OkClick();
        });
    }
};

}  // namespace

TEST_F(PaginaLotes, TheHiddenItemShowsTheGenerationAfterARealLogin) {
    comPagina(15204, [&](TF_OrdemCompraLotesAbate& p) {
        EXPECT_FALSE(p.SpeedButton2->isVisibleTo(&p));
        EXPECT_FALSE(p.VisualizarTudo1->isVisible());
        EXPECT_EQ(p.VisualizarTudo1->ShortCut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
        // A wrong password changes nothing and says nothing.
        ui::Dialogs::clearLog();
        login("errada");
        QTest::keyClick(p.cxGrid2, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(p.SpeedButton2->isVisibleTo(&p));
        EXPECT_EQ(ui::Dialogs::log().size(), 0);
        // The right one shows the button; the next login hides it again.
        login("nelore");
        QTest::keyClick(p.cxGrid2, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(p.SpeedButton2->isVisibleTo(&p));
        EXPECT_TRUE(p.SpeedButton2->isEnabled());
        login("nelore");
        p.VisualizarTudo1Click();
        EXPECT_FALSE(p.SpeedButton2->isVisibleTo(&p));
    });
}

TEST_F(PaginaLotes, GenerationAndReclassificationOpenOnTheFocusedLot) {
    comPagina(15204, [&](TF_OrdemCompraLotesAbate& p) {
        ASSERT_EQ(p.id_lote_abate, 60004);
        login("nelore");
        p.VisualizarTudo1Click();
        basewin::whenModal([&](QWidget* m) {
            auto* g = qobject_cast<TF_GeraPesagemCarcaca*>(m);
            ASSERT_TRUE(g);
            EXPECT_EQ(g->Lote.idLote, 60004);
            EXPECT_EQ(g->Lote.numeroOrdem, 15204);
            EXPECT_EQ(g->Lote.empresa, "Frigorífico Vale do Cerrado Ltda");
            EXPECT_EQ(g->Lote.quantidadePrevista, 92);
            EXPECT_EQ(g->NumEdit1->Value(), 92);
            g->Close();
        });
        p.SpeedButton2->Click();
        basewin::whenModal([&](QWidget* m) {
            auto* r = qobject_cast<TF_ReclassificacaoPesagens*>(m);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->IdLote, 60004);
            EXPECT_EQ(r->CodigoEmpresa, 1);
            EXPECT_TRUE(r->InformarAnimaisMortos);
            EXPECT_EQ(r->Q_Pesagens.RecordCount(), 92);
            r->Close();
        });
        p.SpeedButton4->Click();
        EXPECT_EQ(p.id_lote_abate, 60004) << "the same lot focused afterwards";
    });
}

TEST_F(PaginaLotes, MovingALotInTheScheduleChangesTheLotGrid) {
    comPagina(15234, [&](TF_OrdemCompraLotesAbate& p) {
        ASSERT_EQ(p.Q_LoteAbate.FieldByName("SEQUENCIA").AsInteger(), 1);
        basewin::whenModal([&](QWidget* m) {
            auto* e = qobject_cast<TF_OrdemCompraAlteraEscalaAbate*>(m);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->Ordem.idOrdem, 15234);
            EXPECT_EQ(e->MainTable->RecordCount(), 3);
            e->MainTable->Locate("ID_ORDEM_COMPRA_GADO", QVariant(15234.0));
            e->SpeedButton1->Click();
            e->SpeedButton1->Click();
            e->Close();
        });
        p.cxGrid2DBTableView1->OnCellDblClick();
        EXPECT_EQ(p.Q_LoteAbate.FieldByName("SEQUENCIA").AsInteger(), 3);
        // "&Detalhe" of the lot grid's menu opens it as well.
        basewin::whenModal([&](QWidget* m) {
            auto* e = qobject_cast<TF_OrdemCompraAlteraEscalaAbate*>(m);
            ASSERT_TRUE(e);
            e->SpeedButton3->Click();
            e->Close();
        });
        p.PopupMenuLotes->FindItem("Detalhe1")->Click();
        EXPECT_EQ(p.Q_LoteAbate.FieldByName("SEQUENCIA").AsInteger(), 2);
    });
}
