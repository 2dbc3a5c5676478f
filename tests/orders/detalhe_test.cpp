// The order detail window on the demo plant, driven from the list as a user would.
#include "frame/bases/GravacaoRegistro.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/list/OrdemCompra.h"
#include "orders/list/OrdemCompraSql.h"
#include "orders/detail/Cabecalho.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/advances/TF_OrdemCompraAdiantamentos.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/orders/lista_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstring>

using namespace korva;
using namespace korva::orders;

namespace {

struct Detalhe : test::ListaFixture {
    // Runs `passos` on the detail window once it is shown modally by `operacao`.
    void comJanela(TF_OrdemCompra::Operacao operacao,
                   const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            rodou = true;
            passos(*d);
            if (d->Showing()) d->B_SairClick();
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                d->B_SairClick();
            }
        });
        w->B_NovoClick(operacao);
        EXPECT_TRUE(rodou);
    }
    // Types into an editor and leaves it, as the keyboard would.
    static void digita(ui::DBEdit* e, const QString& texto) {
        e->SetFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
        e->DoExit();
    }
    std::string gerarRegistros() {
        return valor("select korva_pec.pkg_lote_abate_preco__get_gerar_registros()");
    }
};

}  // namespace

TEST_F(Detalhe, OpensOnADemoOrderAndClosesTheSessionFlag) {
    abre();
    posiciona(15227);
    std::string durante;
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_EQ(d.Caption(), "Detalhe das Ordens de Compra de Matéria Prima");
        EXPECT_EQ(d.Cabecalho->DBEdit2->Text(), "2012");
        EXPECT_FALSE(d.Cabecalho->DBText4->Caption().isEmpty()) << "the rancher's name";
        EXPECT_EQ(d.PageControl2->ActivePageIndex(), 0);
        EXPECT_EQ(d.SpeedButton25->Hint(), "Fecha Ordem Compra");
        EXPECT_TRUE(d.SpeedButton25->Enabled()) << "a pending order can be closed";
        PGresult* r = PQexec(conn, "select korva_pec.pkg_lote_abate_preco__get_gerar_registros()");
        durante = PQgetvalue(r, 0, 0);
        PQclear(r);
        EXPECT_TRUE(d.GerandoRegistros());
        QPixmap foto = d.grab();
        EXPECT_FALSE(foto.isNull());
    });
    EXPECT_EQ(durante, "1") << "set while the window is shown";
    EXPECT_EQ(gerarRegistros(), "0") << "and reset when it closes";
}

// The show reads what it can ahead, in few round trips (each Sync or simple Query the client
// sends waits for the server), and shows the order as before: a regression of the batching is
// caught here, not only on the benchmark.
TEST_F(Detalhe, TheShowOfADemoOrderReadsInFewRoundTrips) {
    abre();
    auto roundTrips = [&](qint64 ordem, TF_OrdemCompraDetalhe*& d) {
        posiciona(ordem);
        d = ui::Form::make<TF_OrdemCompraDetalhe>(nullptr, *w);
        d->MainTable = w->MainTable;
        d->Altera();
        return korva::test::roundTrips(conn, [&] { d->Show(); });
    };
    // A demo order, and the demo's order under a raw-material contract (its contract price).
    const std::pair<qint64, int> casos[] = {{15227, 4}, {15290, 4}};
    for (const auto& [ordem, maximo] : casos) {
        TF_OrdemCompraDetalhe* d = nullptr;
        EXPECT_LE(roundTrips(ordem, d), maximo) << ordem;
        EXPECT_FALSE(d->Cabecalho->DBText4->Caption().isEmpty()) << ordem << ": the rancher";
        EXPECT_TRUE(d->Itens->Itens.Q_Item_Ordem_Compra_Gado.Active()) << ordem;
        EXPECT_TRUE(d->GerandoRegistros()) << ordem;
        w->MainTable->Cancel();
        d->Free();
    }
}

// The show builds the header and the items under it; every other page is built when its tab
// is first shown, opened as the show would have opened it and with the states the window gave
// its controls by name before it existed.
TEST_F(Detalhe, APageIsBuiltWhenItsTabIsFirstShownWithTheStatesGivenBefore) {
    abre();
    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_TRUE(d.Itens->Itens.Q_Item_Ordem_Compra_Gado.Active());
        const std::vector<std::pair<const char*, bool>> adiadas = {
            {"PesoVivoLote", d.PesoVivoLote.Construida()},
            {"Adiantamentos", d.Adiantamentos.Construida()},
            {"ContasBancarias", d.ContasBancarias.Construida()},
            {"PrecosNegociados", d.PrecosNegociados.Construida()},
            {"FormaPagamento", d.FormaPagamento.Construida()},
            {"TabelaDesconto", d.TabelaDesconto.Construida()},
            {"PesoVivo", d.PesoVivo.Construida()},
            {"LotesAbate", d.LotesAbate.Construida()},
            {"Recebimento", d.Recebimento.Construida()}};
        for (const auto& [nome, construida] : adiadas) EXPECT_FALSE(construida) << nome;
        EXPECT_FALSE(d.findChild<ui::SpeedButton*>("SpeedButton15"));
        // The window locks the payment forms' buttons before their page exists.
        detalhe::EstadoControles trava;
        trava.define({"SpeedButton15", "SpeedButton16"}, false);
        d.AplicaEstado(trava);
        d.pageControlItens->SetActivePage(d.findChild<ui::TabSheet*>("tabFormaPagamento"));
        ASSERT_TRUE(d.FormaPagamento.Construida());
        EXPECT_TRUE(d.FormaPagamento->isVisible());
        EXPECT_TRUE(d.FormaPagamento->Formas.Q_Forma_Pagamento.Active()) << "opened as built";
        EXPECT_FALSE(d.FormaPagamento->SpeedButton15->isEnabled());
        EXPECT_FALSE(d.FormaPagamento->SpeedButton16->isEnabled());
        EXPECT_FALSE(d.TabelaDesconto.Construida()) << "only the tab shown";
        // A page under a tab of another page control: shown when both are current.
        d.PageControl2->SetActivePage(d.findChild<ui::TabSheet*>("TabSheet12"));
        ASSERT_TRUE(d.LotesAbate.Construida());
        EXPECT_EQ(d.PageControlPrecosLote, d.LotesAbate->PageControlPrecosLote);
        EXPECT_TRUE(d.LotesAbate->cxGrid2->isVisible());
        // A caller reaching a page builds it.
        EXPECT_TRUE(d.Adiantamentos->isVisibleTo(d.findChild<ui::TabSheet*>("TabSheet5")));
        d.PageControl2->SetActivePageIndex(0);
    });
}

// Opening an order and leaving it writes nothing, so another user's save of that order, read
// before, still goes through.// Opening an order and leaving it writes nothing, so another user's
// save of that order, read before, still goes through.
TEST_F(Detalhe, OpeningAndLeavingAnOrderLetsAnotherUsersSavePass) {
    abre();
    PGconn* conn2 = test::connect(name);
    db::Database db2{"Outra_Sessao"};
    db2.attach(conn2);
    db::Query outra;
    db::UpdateSQL upd;
    outra.setDatabase(&db2);
    outra.SetSQL(sql::Lista());
    upd.ModifySQL = sql::UpdModify();
    upd.StaleMessage = sql::kMsgAlteradaPorOutroProcesso;
    outra.UpdateObject = &upd;
    outra.CachedUpdates = true;
    for (int i = 0; i < w->MainTable->ParamCount(); ++i)
        outra.ParamByName(w->MainTable->GetParams().Items(i).Name())
            .SetValue(w->MainTable->GetParams().Items(i).Value());
    outra.Open();
    ASSERT_TRUE(outra.Locate("Número Ordem Compra", QVariant(15227.0)));
    const std::string versao = valor(
        "select xmin::text from korva_pec.ordem_compra_gado where id_ordem_compra_gado = "
        "15227");

    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [](TF_OrdemCompraDetalhe&) {});
    EXPECT_EQ(valor("select xmin::text from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              versao)
        << "the row was written by opening it";

    outra.Edit();
    outra.FieldByName("Observação").SetAsString("da outra sessão");
    EXPECT_NO_THROW(frame::GravaRegistro(outra, {}));
    EXPECT_EQ(valor("select observacao from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              "da outra sessão");
    outra.Close();
    db2.Close();
    PQfinish(conn2);
}

TEST_F(Detalhe, ANewOrderTypedWithCodesIsSavedAndListed) {
    sql("update korva_pec.parametro_ordem_compra_gado set informar_comprador_oc = 0 where "
        "codigo_empresa = 1");
    abre();
    const int antes = std::stoi(valor("select count(*) from korva_pec.ordem_compra_gado"));
    comJanela(TF_OrdemCompra::Operacao::Novo, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraCabecalho& c = *d.Cabecalho;
        digita(c.DBEdit1, "3001");
        digita(c.DBEdit2, "2001");
        EXPECT_EQ(c.DBText4->Caption(), "João Batista Ferreira");
        EXPECT_FALSE(c.DBCheckBox4->isHidden()) << "the rancher highlights Funrural";
        EXPECT_EQ(w->MainTable->FieldByName("Funrural").AsInteger(), 0) << "a natural person";
        digita(c.DBEdit3, "501");
        EXPECT_FALSE(w->MainTable->FieldByName("Propriedade Rural").IsNull());
        digita(c.DBEdt_Procedencia, "CD");
        EXPECT_EQ(w->MainTable->FieldByName("ID_DESTINO_ABATE").AsInteger(), 1);
        d.B_GravaClick();
        EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
    });
    EXPECT_EQ(std::stoi(valor("select count(*) from korva_pec.ordem_compra_gado")), antes + 1);
    const std::string id =
        valor("select max(id_ordem_compra_gado) from korva_pec.ordem_compra_gado");
    EXPECT_EQ(valor("select id_entidade_proprietario || '/' || id_propriedade_rural || '/' || "
                    "situacao || '/' || id_preco_originacao from korva_pec.ordem_compra_gado "
                    "where id_ordem_compra_gado = " +
                    id),
              "101/501/PE/2")
        << "the price table valid today is taken";
    EXPECT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(std::stod(id))))
        << "the list shows the new order";
    EXPECT_TRUE(w->DBPlanner2->item(std::stoll(id)));
}

TEST_F(Detalhe, ARefusedSaveKeepsEveryTypedValue) {
    abre();
    comJanela(TF_OrdemCompra::Operacao::Novo, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraCabecalho& c = *d.Cabecalho;
        digita(c.DBEdit1, "3001");
        EXPECT_FALSE(ui::guarded([&] { d.B_GravaClick(); })) << "refused";
        EXPECT_TRUE(d.Showing()) << "the window stays open";
        EXPECT_EQ(ui::Dialogs::last()->text,
                  QStringLiteral("ATENÇÃO! É necessário informar o Pecuarista!"));
        EXPECT_EQ(w->MainTable->State(), db::DatasetState::Insert);
        EXPECT_EQ(c.DBEdit1->Text(), "3001");
        EXPECT_EQ(d.ActiveControl(), c.DBEdit2) << "the focus goes to the rancher";
    });
}

// An assessor refused by its exit check never keeps the window: Sair, Esc and the close box
// leave without checking it again, with the save question of the changed new order.
TEST_F(Detalhe, ARefusedAssessorNeverKeepsTheWindow) {
    abre();
    enum Como { Sair, Esc, Caixa };
    for (Como como : {Sair, Esc, Caixa}) {
        SCOPED_TRACE(int(como));
        ui::Dialogs::reset();
        comJanela(TF_OrdemCompra::Operacao::Novo, [&](TF_OrdemCompraDetalhe& d) {
            // The keys of a clerk reach the window that is active.
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            ui::DBEdit* assessor = d.Cabecalho->DBEdit1;
            assessor->SetFocus();
            QTest::keyClicks(assessor, "1");
            QTest::keyClick(assessor, Qt::Key_Return);
            const QStringList recusa = ui::Dialogs::texts();
            ASSERT_EQ(recusa.size(), 1) << "the assessor was refused";
            EXPECT_EQ(d.ActiveControl(), assessor) << "the focus stays on it";
            ui::Dialogs::queueAnswer(ui::mrNo);
            if (como == Sair) d.B_Sair->click();
            if (como == Esc) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            if (como == Caixa) d.close();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
            EXPECT_EQ(ui::Dialogs::texts(),
                      recusa + QStringList{"Dados alterados. Deseja gravar o registro?"});
        });
    }
}

TEST_F(Detalhe, HeaderChecksMendAndDefaults) {
    abre();
    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraCabecalho& c = *d.Cabecalho;
        db::Query& o = *w->MainTable;
        // An unknown origin leaves no origin behind.
        digita(c.DBEdt_Procedencia, "RS");
        EXPECT_EQ(o.FieldByName("RASTREADO").AsInteger(), 1);
        digita(c.DBEdt_Procedencia, "XX");
        EXPECT_EQ(ui::Dialogs::last()->text, "Sigla não cadastrada ou inativa!!");
        EXPECT_TRUE(o.FieldByName("ID_DESTINO_ABATE").IsNull());
        EXPECT_EQ(o.FieldByName("RASTREADO").AsInteger(), 0);
        EXPECT_TRUE(o.FieldByName("SIGLA").IsNull());
        // A code that is not a rancher goes with its id.
        digita(c.DBEdit2, "3001");
        EXPECT_EQ(ui::Dialogs::last()->text, "O Código selecionado não é um pecuarista válido! ");
        EXPECT_TRUE(o.FieldByName("Código Pecuarista").IsNull());
        EXPECT_TRUE(o.FieldByName("ID_ENTIDADE_PROPRIETARIO").IsNull());
        // An unknown buyer is emptied with a message, no abort.
        digita(c.DBEdit7, "999");
        EXPECT_EQ(ui::Dialogs::last()->text,
                  "O Código selecionado não é um Funcionário Comprador válido! ");
        EXPECT_TRUE(o.FieldByName("Código Funcionário").IsNull());
        // Freight by the producer takes the carrier away.
        c.MerlokDBRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(c.DBEdit6->ReadOnly());
        EXPECT_FALSE(c.b_transportadora->isEnabled());
        o.Cancel();
    });
}

TEST_F(Detalhe, SignatureCardPanelAndFile) {
    sql("update korva_pec.ordem_compra_gado set id_destino_abate = 5, id_entidade_proprietario "
        "= 101, id_propriedade_rural = 501 where id_ordem_compra_gado = 15227;"
        "update korva_pec.pecuarista_assinatura set cartao_assinatura_nome = "
        "'../../fora/cartao.txt' where id_pecuarista = 101;");
    abre();
    posiciona(15227);
    QString aberto;
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraCabecalho& c = *d.Cabecalho;
        EXPECT_FALSE(c.pnlCartaoAssinatura->isHidden());
        EXPECT_EQ(c.lblCartaoAssinatura->text(), "Cartão de Assinatura Anexado");
        EXPECT_FALSE(d.bVisualizarCartaoAssinatura->isHidden());
        EXPECT_GT(d.bVisualizarCartaoAssinatura->x(), d.B_Sair->x()) << "the last button";
        d.AbreArquivo = [&](const QString& caminho) {
            aberto = caminho;
            return true;
        };
        d.bVisualizarCartaoAssinaturaClick();
        // The rancher with an expired card.
        w->MainTable->FieldByName("ID_PECUARISTA").SetAsFloat(102);
        d.ConfiguraCartaoAssinatura();
        EXPECT_TRUE(c.lblCartaoAssinatura->text().startsWith("Cartão de Assinatura Expirado em "));
        EXPECT_TRUE(d.bVisualizarCartaoAssinatura->isHidden());
        // An origin without conference hides the panel.
        w->MainTable->FieldByName("EXIGE_CONFERENCIA_ASSINATURA").SetAsInteger(0);
        d.ConfiguraCartaoAssinatura();
        EXPECT_TRUE(c.pnlCartaoAssinatura->isHidden());
        w->MainTable->Cancel();
    });
    EXPECT_EQ(aberto, QDir(QDir::tempPath()).filePath("TOLVAREN/cartao.txt"))
        << "written under its base name only";
    QFile f(aberto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("João Batista Ferreira"));
}

TEST_F(Detalhe, CalendarMovePostsOnceAndARefusalLeavesNothing) {
    sql("update korva_pec.parametros set dias_limite_abate = 10 where codigo_empresa = 1");
    abre();
    w->MainTable->Locate("Número Ordem Compra", QVariant(15227.0));
    const QDate antes = w->MainTable->FieldByName("Data Abate").AsDate();
    w->DBPlanner2ItemMove(15227, hoje.addDays(5));
    EXPECT_FALSE(w->MainTable->UpdatesPending());
    EXPECT_EQ(valor("select data_abate::date - current_date from korva_pec.ordem_compra_gado "
                    "where id_ordem_compra_gado = 15227"),
              "5");
    EXPECT_THROW(w->DBPlanner2ItemMove(15227, hoje.addDays(11)), db::Abort);
    EXPECT_TRUE(ui::Dialogs::last()->text.startsWith("A Data do Abate deve estar entre: "));
    EXPECT_FALSE(w->MainTable->UpdatesPending()) << "nothing left in the cache";
    EXPECT_EQ(w->MainTable->State(), db::DatasetState::Browse);
    EXPECT_EQ(w->MainTable->FieldByName("Data Abate").AsDate(), hoje.addDays(5));
    EXPECT_EQ(w->DBPlanner2->item(15227)->day, hoje.addDays(5)) << "the item goes back";
    (void)antes;
}

TEST_F(Detalhe, DeleteAsksAndRemovesTheOrder) {
    abre();
    posiciona(15256);
    ui::Dialogs::queueAnswer(ui::mrYes);
    w->B_NovoClick(TF_OrdemCompra::Operacao::Exclui);
    EXPECT_EQ(valor("select count(*) from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15256"),
              "0");
    EXPECT_FALSE(w->DBPlanner2->item(15256));
}

TEST_F(Detalhe, DivergentNetWeightsAreOfferedOneLotPerClose) {
    sql("insert into korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa) "
        "values (990101, 15227, 1), (990102, 15227, 1);"
        "insert into korva_pec.lote_abate_preco (id_lote_abate, quantidade, peso, desconto, "
        "percentual_aproveitamento, desconto_peso, peso_liquido) values "
        "(990101, 10, 1000, 2, 52.5, 10, 1), (990102, 4, 500, null, null, null, 2);");
    abre();
    posiciona(15227);
    ui::Dialogs::queueAnswer(ui::mrYes);
    comJanela(TF_OrdemCompra::Operacao::Altera, [](TF_OrdemCompraDetalhe&) {});
    EXPECT_EQ(valor("select peso_liquido || '/' || quantidade_acerto from "
                    "korva_pec.lote_abate_preco where id_lote_abate = 990101"),
              "504.500/10");
    EXPECT_EQ(valor("select peso_liquido from korva_pec.lote_abate_preco where id_lote_abate = "
                    "990102"),
              "2.000")
        << "one lot per close";
    ui::Dialogs::queueAnswer(ui::mrYes);
    comJanela(TF_OrdemCompra::Operacao::Altera, [](TF_OrdemCompraDetalhe&) {});
    EXPECT_EQ(valor("select peso_liquido from korva_pec.lote_abate_preco where id_lote_abate = "
                    "990102"),
              "500.000")
        << "null discount 0, null yield 100";
}

TEST_F(Detalhe, IcmsGuidesShowWhereTheCompanyInformsThem) {
    sql("update korva_pec.parametro_ordem_compra_gado set informar_guia_recolhimento = 1 where "
        "codigo_empresa = 1;"
        "insert into korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
        "codigo_fornecedor, nota_entrada, valor_icms, id_ordem_compra_gado, "
        "codigo_natureza_operacao) values (990201, 1, 109, 5501, 1234.5, 15227, 1.101);"
        "insert into korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero) values "
        "(990301, 1, 7701);"
        "insert into korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado, "
        "sequencial_nota_entrada, id_nota_fiscal, numero_guia, valor_pagamento) values (15227, "
        "990201, 990301, 'GR-1', 987.65);");
    abre();
    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        auto* pagina = d.findChild<ui::TabSheet*>("TbS_GuiaRecolhimentoICMS");
        ASSERT_TRUE(pagina);
        EXPECT_TRUE(pagina->TabVisible());
        ASSERT_EQ(d.Qr_OrdemComprasGuia.RecordCount(), 1);
        EXPECT_EQ(d.Qr_OrdemComprasGuia.FieldByName("VALOR_PAGAMENTO").DisplayText(), "987,65");
        EXPECT_EQ(d.Qr_OrdemComprasGuia.FieldByName("CFOP").AsInteger(), 1);
    });
}

// A new assessor on an approved order still taking items rates every item by the new
// assessor's commission by species, written with the order; an assessor without it gives 0,
// and a pending order's items keep theirs.
TEST_F(Detalhe, AnAssessorChangeRatesTheItemsOfALockedOrder) {
    sql("update korva_pec.parametro_ordem_compra_gado set validar_cota_oc = 1 where "
        "codigo_empresa = 1;"
        "update korva_pec.item_ordem_compra_gado set aliquota_comissao = 0.9 where "
        "id_ordem_compra_gado in (15203, 15242)");
    auto aliquotas = [&](int ordem) {
        return valor(
            "select string_agg(coalesce(aliquota_comissao::text, 'null'), ' ' order by "
            "id_item_ordem_compra_gado) from korva_pec.item_ordem_compra_gado where "
            "id_ordem_compra_gado = " +
            std::to_string(ordem));
    };
    struct Caso {
        int ordem;
        const char *assessor, *esperado;
    } casos[] = {
        {15203, "3001", "0.5000"},  // approved; by species, species 1 at 0.5 %
        {15203, "3002", "0.0000"},  // approved; a fixed percentage: no rate by species
        {15242, "3001", "0.9000"},  // pending: the items are not locked, nothing rated
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ordem) + " " + c.assessor);
        posiciona(c.ordem);
        comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
            TF_OrdemCompraCabecalho& cab = *d.Cabecalho;
            ASSERT_TRUE(ui::guarded([&] {
                cab.DBEdit1->SetFocus();
                cab.vAssessorAnterior =
                    int(w->MainTable->FieldByName("Código Assessor").AsInteger());
                w->MainTable->FieldByName("Código Assessor").SetAsString(c.assessor);
                cab.DBEdit1Exit();
            })) << ui::Dialogs::texts().join(" | ").toStdString();
            ui::Dialogs::queueAnswer(ui::mrYes);
            d.B_GravaClick();
            EXPECT_FALSE(d.Showing()) << ui::Dialogs::texts().join(" | ").toStdString();
        });
        EXPECT_EQ(aliquotas(c.ordem), c.esperado);
        sql("update korva_pec.item_ordem_compra_gado set aliquota_comissao = 0.9 where "
            "id_ordem_compra_gado = " +
            std::to_string(c.ordem));
    }
}

// The integration page shows where the company works with the integration API: its editor
// holds the integrated system's order id and answers to the property field's keys.
TEST_F(Detalhe, TheIntegrationPageShowsTheIntegratedOrderIdWhereTheCompanyUsesIt) {
    sql("update korva_fis.empresa set utiliza_integ_api_tolvaren = 1 where codigo_empresa = 1;"
        "update korva_pec.ordem_compra_gado set id_ordem_compra_integracao = 'EXT-4411' where "
        "id_ordem_compra_gado = 15227");
    abre();
    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        auto* pagina = d.findChild<ui::TabSheet*>("tabApiIntegracao");
        ASSERT_TRUE(pagina);
        EXPECT_TRUE(pagina->TabVisible());
        EXPECT_TRUE(
            pagina->GetPageControl()->isTabEnabled(pagina->GetPageControl()->indexOf(pagina)));
        auto* id = d.findChild<ui::DBEdit*>("edtIdOrdemCompraIntegracao");
        ASSERT_TRUE(id);
        EXPECT_EQ(id->text(), "EXT-4411");
        pagina->GetPageControl()->SetActivePage(pagina);
        id->SetFocus();
        QString lista;
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            lista = p->Query.Fields(0).FieldName();
            p->SetModalResult(ui::mrCancel);
        });
        QTest::keyClick(id, Qt::Key_F3);
        EXPECT_EQ(lista, "Propriedade Rural") << "F3 opens the property lookup";
    });
    sql("update korva_fis.empresa set utiliza_integ_api_tolvaren = 0 where codigo_empresa = 1");
    abre();
    posiciona(15227);
    comJanela(TF_OrdemCompra::Operacao::Altera, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.findChild<ui::TabSheet*>("tabApiIntegracao")->TabVisible());
    });
}
