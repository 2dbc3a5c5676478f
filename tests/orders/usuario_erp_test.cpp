// The windows that write, used as the plant's staff use them: the module's session is the ERP
// role korva_user, never the owner of the schemas, so a table, sequence or routine the role was
// not granted fails here as it would for a user. Each test walks one window's road to its save
// and reads what the server stored through the owner's connection.
#include "orders/advances/TF_OrdemCompraAdiantamento.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <memory>

using namespace korva;
using namespace korva::orders;

namespace {

struct UsuarioErp : test::DetalheFixture {
    // The owner's connection: the fixtures' rows and what the tests read back.
    PGconn* dono = test::connect(name, test::kOwnerRole);

    void SetUp() override {
        PQfinish(conn);
        conn = test::connect(name, "korva_user");
        DetalheFixture::SetUp();
    }
    void TearDown() override {
        DetalheFixture::TearDown();
        PQfinish(dono);
    }
    void sqlDono(const std::string& s) { test::exec(dono, s); }
    std::string valorDono(const std::string& s) {
        PGresult* r = PQexec(dono, s.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    static void vaiPara(TF_OrdemCompraDetalhe& d, const char* aba) {
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>(QString::fromLatin1(aba)));
        d.PageControl2Change();
    }
};

}  // namespace

TEST_F(UsuarioErp, TheSessionIsTheErpRole) {
    EXPECT_EQ(valor("select current_user"), "korva_user");
}

// The order detail opened for a change, every page of it visited (the ICMS guides shown, as the
// company informs them), and a header change saved.
TEST_F(UsuarioErp, TheOrderDetailOpensEveryPageAndSavesAChange) {
    sqlDono(
        "update korva_pec.parametro_ordem_compra_gado set informar_guia_recolhimento = 1 where "
        "codigo_empresa = 1;"
        "insert into korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
        "codigo_fornecedor, nota_entrada, valor_icms, id_ordem_compra_gado, "
        "codigo_natureza_operacao) values (990201, 1, 109, 5501, 1234.5, 15227, 1.101);"
        "insert into korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero) values "
        "(990301, 1, 7701);"
        "insert into korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, "
        "sequencial_nota_entrada, id_nota_fiscal, numero_guia, valor_pagamento) values (15227, "
        "990201, 990301, 'GR-1', 987.65);");
    comJanela(15227, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.Qr_OrdemComprasGuia.RecordCount(), 1) << mensagens().toStdString();
        ui::PageControl& pc = *d.PageControl2;
        for (int i = 0; i < pc.count(); ++i) {
            if (!pc.isTabVisible(i) || !pc.isTabEnabled(i)) continue;
            SCOPED_TRACE(pc.widget(i)->objectName().toStdString());
            EXPECT_TRUE(ui::guarded([&] {
                pc.setCurrentIndex(i);
                d.PageControl2Change();
            })) << mensagens().toStdString();
        }
        w->MainTable->FieldByName("Observação").SetAsString("Conferida pelo comprador");
        ui::Dialogs::queueAnswer(ui::mrYes);
        EXPECT_TRUE(ui::guarded([&] { d.B_GravaClick(); })) << mensagens().toStdString();
        EXPECT_FALSE(d.Showing()) << mensagens().toStdString();
    });
    EXPECT_EQ(valorDono("select observacao from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = 15227"),
              "Conferida pelo comprador");
}

// An advance added through its dialog, then its payable title generated and saved.
TEST_F(UsuarioErp, AnAdvanceIsAddedAndItsTitleGenerated) {
    comJanela(15240, [&](TF_OrdemCompraDetalhe& d) {
        vaiPara(d, "TabSheet5");
        TF_OrdemCompraAdiantamentos& p = *d.Adiantamentos;
        db::Query& q = p.Adiantamentos.Q_Adiantamento;
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* dlg =
                qobject_cast<TF_OrdemCompraAdiantamento*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dlg);
            rodou = true;
            q.FieldByName("Tipo").SetAsString("TAXA");
            q.FieldByName("Valor").SetAsString("250,75");
            dlg->DBRadioGroup2->SetItemIndex(2);
            dlg->DBRadioGroup3->SetItemIndex(3);
            dlg->HabilitaDadosBancarios();
            q.FieldByName("CHAVE_PIX").SetAsString("7d9f8b6e-2c1a-4e3b-9f0d-5a6b7c8d9e0f");
            ui::Dialogs::queueAnswer(ui::mrYes);
            EXPECT_TRUE(ui::guarded([&] { dlg->B_GravaClick(); })) << mensagens().toStdString();
            fecha(*dlg);
        });
        p.SpeedButton18->Click();
        ASSERT_TRUE(rodou);
        ASSERT_TRUE(q.Locate("Tipo", QStringLiteral("TAXA"))) << mensagens().toStdString();

        qint64 chave = 0;
        QTimer::singleShot(0, [&] {
            auto* t =
                qobject_cast<payables::TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(t) << mensagens().toStdString();
            chave = t->Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
            EXPECT_TRUE(ui::guarded([&] { t->B_GravaClick(); })) << mensagens().toStdString();
            fecha(*t);
        });
        EXPECT_TRUE(ui::guarded([&] { p.SpeedButton7Click(); })) << mensagens().toStdString();
        ASSERT_GT(chave, 0);
        EXPECT_EQ(valorDono("select a.valor || '/' || t.valor || '/' || t.origem from "
                            "korva_pec.adiantamento_compra_gado a join korva_fin.titulo_pagar t "
                            "on t.sequencial_titulo_pagar = a.sequencial_titulo_pagar where "
                            "a.id_ordem_compra_gado = 15240 and a.tipo = 'TAXA'"),
                  "250.75/250.75/A");
    });
}

// A lot's EU flag, which the lot grid writes at once.
TEST_F(UsuarioErp, ALotsEuFlagIsWritten) {
    sqlDono(
        "update korva_pec.propriedade_rural set habilitado_ue = 1 where id_propriedade_rural = "
        "(select id_propriedade_rural from korva_pec.ordem_compra_gado where "
        "id_ordem_compra_gado = 15204)");
    comJanela(15204, [&](TF_OrdemCompraDetalhe& d) {
        vaiPara(d, "TabSheet12");
        TF_OrdemCompraLotesAbate& p = *d.LotesAbate;
        ASSERT_TRUE(p.Q_LoteAbate.Active()) << mensagens().toStdString();
        auto* ue = p.cxGrid2DBTableView1->FindColumn("cxGrid2DBTableView1HABILITADO_UE");
        ASSERT_TRUE(ue);
        auto* m = p.cxGrid2->model();
        EXPECT_TRUE(ui::guarded([&] {
            m->setData(m->index(0, ue->Index()), Qt::Checked, Qt::CheckStateRole);
            QCoreApplication::processEvents();
        })) << mensagens().toStdString();
        EXPECT_EQ(p.Q_LoteAbate.State(), db::DatasetState::Browse);
    });
    EXPECT_EQ(valorDono("select habilitado_ue from korva_pec.lote_abate where id_lote_abate = "
                        "60004"),
              "1");
}

// A payable title changed in its window from the titles list and saved.
TEST_F(UsuarioErp, ATitleChangedInItsWindowIsSaved) {
    std::unique_ptr<payables::TF_Titulo_Pagar> lista(ui::Form::make<payables::TF_Titulo_Pagar>());
    lista->AbreTitulo(880113, true);
    bool rodou = false;
    QTimer::singleShot(0, [&] {
        auto* t =
            qobject_cast<payables::TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
        ASSERT_TRUE(t) << mensagens().toStdString();
        rodou = true;
        ASSERT_EQ(t->Titulo().State(), db::DatasetState::Edit);
        t->Titulo().FieldByName("OBSERVACAO").SetAsString("Manutenção dos currais e bebedouros");
        EXPECT_TRUE(ui::guarded([&] { t->B_GravaClick(); })) << mensagens().toStdString();
        fecha(*t);
    });
    EXPECT_TRUE(ui::guarded([&] { lista->B_AlteraClick(); })) << mensagens().toStdString();
    EXPECT_TRUE(rodou);
    EXPECT_EQ(valorDono("select observacao from korva_fin.titulo_pagar where "
                        "sequencial_titulo_pagar = 880113"),
              "Manutenção dos currais e bebedouros");
}
