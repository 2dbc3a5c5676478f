// The prints of "Lotes Abate" on the real page: the romaneio reports of the focused lot by the
// layout setting, the refusal of a lot without carcasses, and the settlement statement of the
// chosen lots with key list 1 written as a set.
#include "documents/reports/TF_OrdemCompraDetalheRomaneioAbate.h"
#include "documents/statement/TF_OrdemCompraDetalheRelAdiantamento.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/report/TF_Preview.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/CxGrid.h"
#include "tests/orders/detalhe_fixture.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>

using namespace korva;
using namespace korva::orders;

namespace {

struct Impressao : test::DetalheFixture {
    static TF_OrdemCompraLotesAbate& paginaLotes(TF_OrdemCompraDetalhe& d) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet12"));
        d.PageControl2Change();
        return *d.LotesAbate;
    }
    void layout(const char* l) {
        sql(std::string("update korva.config_korva set layout_romaneio_ordem_compra = '") + l +
            "'");
    }
    // The report title each preview showed.
    QStringList previas;
    void SetUp() override {
        DetalheFixture::SetUp();
        report::TF_Preview::TestHook = [this](report::TF_Preview& p) {
            previas << p.report()->ReportTitle;
        };
    }
    void TearDown() override {
        report::TF_Preview::TestHook = nullptr;
        DetalheFixture::TearDown();
    }
    // The lots of key list 1 and the statement's fields, read while its window is shown.
    struct Acerto {
        QString lotes;
        bool reciboUnico = false, agrupa = true;
        QString aliquota;
    };
    Acerto imprimeAcerto(TF_OrdemCompraLotesAbate& p) {
        Acerto a;
        QTimer::singleShot(0, [&] {
            auto* w = documents::F_OrdemCompraDetalheRelAdiantamento;
            if (!w) return;
            a.lotes =
                QString::fromStdString(valor("select string_agg(numero::text, ',' order by numero) "
                                             "from korva.clausula_in where chave = 1"));
            a.reciboUnico = w->vIMPRIME_RECIBO_UNICO;
            a.agrupa = w->VerificaAgruparPorIdade();
            a.aliquota = w->vALIQUOTA_FUNRURAL.toQString();
            w->Close();
        });
        EXPECT_TRUE(ui::guarded([&] { p.SpeedButton5Click(); }));
        return a;
    }
};

}  // namespace

TEST_F(Impressao, TheRomaneioReportsOfTheFocusedLot) {
    abre();
    posiciona(15265);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        ASSERT_TRUE(p.SpeedButton3->isEnabled());
        ASSERT_TRUE(p.SpeedButton5->isEnabled());
        layout("layout_h");
        ASSERT_TRUE(ui::guarded([&] { p.SpeedButton3Click(); }));
        layout("LAYOUT_N");
        ASSERT_TRUE(ui::guarded([&] { p.SpeedButton3Click(); }));
        layout("Layout_M");
        ASSERT_TRUE(ui::guarded([&] { p.SpeedButton3Click(); }));
        EXPECT_EQ(previas,
                  (QStringList{"Romaneio de Abate", "Romaneio Abate", "Romaneio de Abate"}));
        // Layout I lists the carcasses with a slaughter record: a lot whose weighings have them
        // reaches the print dialog with layout I's page, ...
        QStringList pagina;
        textprint::TRDprint::SetupHook = [&](textprint::TRDprint& r) {
            pagina = r.linhasPagina(1);
            return false;
        };
        layout("LAYOUT_I");
        ui::Dialogs::clearLog();
        EXPECT_TRUE(ui::guarded([&] { p.SpeedButton3Click(); }));
        textprint::TRDprint::SetupHook = nullptr;
        EXPECT_TRUE(ui::Dialogs::texts().isEmpty());
        ASSERT_GE(pagina.size(), 10);
        EXPECT_EQ(pagina[7], "SEQ DESCRICAO BANDA1 BANDA2 PESO   @/CAB   CLASSIFICACAO");
        EXPECT_TRUE(pagina[9].startsWith("001 ")) << pagina[9].toStdString();
        // ... and a lot whose weighings have none is refused.
        sql("update korva_pec.registro_abate set id_carcaca_pesagem = null where "
            "id_carcaca_pesagem in (select id_carcaca_pesagem from korva_pec.carcaca_pesagem "
            "where id_lote_abate = " +
            std::to_string(p.id_lote_abate) + ")");
        layout("LAYOUT_I");
        ui::Dialogs::clearLog();
        ui::guarded([&] { p.SpeedButton3Click(); });
        EXPECT_EQ(ui::Dialogs::texts(),
                  QStringList{QString::fromUtf8("Não há dados para impressão do relatório!")});
        // A lot without carcasses is refused for the report and for the lists.
        sql("delete from korva_pec.carcaca_pesagem where id_lote_abate = " +
            std::to_string(p.id_lote_abate));
        for (const char* l : {"LAYOUT_H", "LAYOUT_M", "LAYOUT_N", "LAYOUT_I", ""}) {
            layout(l);
            ui::Dialogs::clearLog();
            ui::guarded([&] { p.SpeedButton3Click(); });
            EXPECT_EQ(ui::Dialogs::texts(),
                      QStringList{QString::fromUtf8("Não há dados para impressão do relatório!")})
                << l;
        }
        EXPECT_EQ(previas.size(), 3);
    });
}

TEST_F(Impressao, TheStatementTakesTheChosenLotsAndTheirSettlementPartners) {
    // Lot 60066 is settled; settle 60065 with it, so each brings the other.
    abre();
    posiciona(15265);
    comJanela([&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraLotesAbate& p = paginaLotes(d);
        p.Q_LoteAbate.Locate("ID_LOTE_ABATE", 60065);
        p.ckbReciboUnico->SetChecked(false);
        Acerto a = imprimeAcerto(p);
        EXPECT_EQ(a.lotes, "60065") << "no settlement: the lot alone";
        EXPECT_FALSE(a.reciboUnico);
        EXPECT_FALSE(a.agrupa) << "the company does not settle by age";
        sql("update korva_pec.acerto set situacao_acerto = 'E' where id_acerto = 565;"
            "insert into korva_pec.acerto_lote (id_acerto, id_lote_abate) values (565, 60065);"
            "update korva_pec.parametro_ordem_compra_gado set acerto_por_idade_animal = 1 where "
            "codigo_empresa = 1");
        a = imprimeAcerto(p);
        EXPECT_EQ(a.lotes, "60065,60066");
        EXPECT_TRUE(a.agrupa);
        // A single receipt with one row selected: every lot of the order, each once.
        p.ckbReciboUnico->SetChecked(true);
        a = imprimeAcerto(p);
        EXPECT_EQ(a.lotes, "60065,60066");
        EXPECT_TRUE(a.reciboUnico);
        EXPECT_EQ(a.aliquota, d.AliquotaFunrural().toQString())
            << "the rate as the detail window holds it";
        // Two rows selected: those lots.
        sql("delete from korva_pec.acerto_lote where id_lote_abate = 60065");
        QTableView* t = p.cxGrid2->table();
        t->selectAll();
        EXPECT_EQ(p.lotesSelecionados().size(), 2u);
        a = imprimeAcerto(p);
        EXPECT_EQ(a.lotes, "60065,60066");
    });
}
