// The reception link of the order header and the "Propriedade Recebimento" tab, on the demo
// plant: free reception records, the link and its undo by the server's routines, the receiving
// rancher and property with their checks.
#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/detail/Cabecalho.h"
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/lots/TF_OrdemCompraLotesAbate.h"
#include "orders/reception/TF_OrdemCompraPropriedadeRecebimento.h"
#include "orders/reception/TF_OrdemCompraRecebimento.h"
#include "orders/reception/TF_OrdemCompraVinculoRecebimento.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "tests/orders/detalhe_fixture.h"

#include <QApplication>
#include <QTimer>

using namespace korva;
using namespace korva::orders;

namespace {

struct Recebimento : test::DetalheFixture {
    // Hides the base fixture's comJanela and calls it last: the old list is deleted, a new one is
    // opened and placed on the order, and then the base runs the steps on the order's window.
    // Deleting a null w does nothing.
    void comJanela(qint64 ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        delete w;  // a second window of the same test opens on a fresh list
        abre();
        posiciona(ordem);
        DetalheFixture::comJanela(passos);
    }
    // Runs `escolhe` on the lookup list when it shows; what it returns is the choice.
    static void naPesquisa(const std::function<void(frame::TF_PesquisaGlobal5&)>& escolhe) {
        // Call naPesquisa before the click that opens the lookup. The zero timer fires once events
        // are processed, which is then inside the lookup's modal loop, while the click is still
        // waiting. The function is captured by copy because the parameter is gone by then;
        // variables it refers to must live until the click returns.
        QTimer::singleShot(0, [=] {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal5*>(QApplication::activeModalWidget());
            ASSERT_TRUE(p);
            escolhe(*p);
            // A callback that just read the list has left the lookup open, and the click would not
            // return until it closes. After B_OKClick it may be closed already.
            if (p->Showing()) p->Close();
        });
    }
    static std::vector<qint64> coluna(frame::TF_PesquisaGlobal5& p, const char* nome) {
        std::vector<qint64> v;
        // The walk ends past the last row, so a caller that wants a certain row afterwards has to
        // Locate it.
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            v.push_back(p.Query.FieldByName(nome).AsInteger());
        return v;
    }
    std::string vinculo(qint64 ordem) {
        return valor(
            "select coalesce(id_ordem_recebimento::text, 'null') from "
            "korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
            std::to_string(ordem));
    }
    // Empty when no dialog has been logged since the last clearLog, so a test can also expect
    // silence.
    static QString ultima() { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }
};

bool contem(const std::vector<qint64>& v, qint64 x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

TEST_F(Recebimento, AFreeReceptionIsLinkedAndUnlinkedAndTheLookupSkipsLinkedOnes) {
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraVinculoRecebimento& v = *d.VinculoRecebimento;
        EXPECT_FALSE(d.Cabecalho->pnlOrdemRecebimento->isHidden()) << "UTILIZA_ORDEM_RECEBIMENTO";
        EXPECT_EQ(v.b_vincularOrdemRecebimento->Caption(), "Vincular Recebimento");
        EXPECT_TRUE(v.b_vincularOrdemRecebimento->isEnabled());
        std::vector<qint64> livres;
        naPesquisa([&](frame::TF_PesquisaGlobal5& p) {
            livres = coluna(p, "Código");
            ASSERT_TRUE(p.Query.Locate("Código", 15902.0));
            p.B_OKClick();
        });
        v.bPesquisaOrdemRecebimentoClick();
        EXPECT_TRUE(contem(livres, 15901) && contem(livres, 15902) && contem(livres, 15904));
        EXPECT_FALSE(contem(livres, 15903)) << "linked to order 15203";
        EXPECT_FALSE(contem(livres, 15251)) << "only reception records";
        // A reception of a rancher shows the rancher as its origin.
        EXPECT_EQ(f("PROCEDENCIA_ORDEM_RECEBIMENTO").AsString(), "Maria Aparecida Souza Lima");
        // Typed but not yet saved: the link click has to store it first, or reading the row again
        // would lose it.
        f("Observação").SetAsString("Linked with the order open");
        v.b_vincularOrdemRecebimentoClick();
        EXPECT_EQ(vinculo(15251), "15902");
        EXPECT_EQ(v.b_vincularOrdemRecebimento->Caption(), "Desfazer Vínculo");
        EXPECT_EQ(f("ID_ORDEM_RECEBIMENTO").AsInteger(), 15902);
        EXPECT_EQ(valor("select observacao from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = 15251"),
                  "Linked with the order open")
            << "what was typed is saved before the link";
        EXPECT_EQ(d.MainTable->State(), db::DatasetState::Edit);
        // The row was read again: a later save of the order is not refused as stale.
        f("Observação").SetAsString("Saved after the link");
        ASSERT_TRUE(ui::guarded([&] { d.GravaOrdem(); }));
        // Another order's lookup no longer lists it.
        naPesquisa([&](frame::TF_PesquisaGlobal5& p) { livres = coluna(p, "Código"); });
        v.bPesquisaOrdemRecebimentoClick();
        EXPECT_FALSE(contem(livres, 15902));
        // The same button undoes the link once there is one. Reception 15902 is released on the
        // server, and both the id and the origin shown for it become null.
        v.b_vincularOrdemRecebimentoClick();
        EXPECT_EQ(vinculo(15251), "null");
        EXPECT_EQ(v.b_vincularOrdemRecebimento->Caption(), "Vincular Recebimento");
        EXPECT_TRUE(f("ID_ORDEM_RECEBIMENTO").IsNull());
        EXPECT_TRUE(f("PROCEDENCIA_ORDEM_RECEBIMENTO").IsNull());
    });
}

TEST_F(Recebimento, ALinkNeedsAChosenReceptionAndAFailedLinkKeepsTheCaption) {
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraVinculoRecebimento& v = *d.VinculoRecebimento;
        v.b_vincularOrdemRecebimentoClick();
        EXPECT_EQ(ultima(), "Informe a Ordem de Recebimento!");
        EXPECT_EQ(vinculo(15251), "null");
        // Another session links the same reception first: the routine refuses.
        f("ID_ORDEM_RECEBIMENTO").SetAsInteger(15901);
        // Order 15227 takes 15901 straight on the server while this window already holds the same
        // id, so the conflict can come to light just when the link is made.
        sql("update korva_pec.ordem_compra_gado set id_ordem_recebimento = 15901 where "
            "id_ordem_compra_gado = 15227");
        QString erro;
        // The text of the exception caught by guarded arrives in this handler, which keeps it in
        // erro. The handler refers to a local variable, so the former one must be put back before
        // this scope ends.
        auto anterior = ui::setApplicationExceptionHandler(
            [&](const std::exception*, const QString& m) { erro = m; });
        EXPECT_FALSE(ui::guarded([&] { v.b_vincularOrdemRecebimentoClick(); }));
        ui::setApplicationExceptionHandler(anterior);
        EXPECT_TRUE(erro.contains("já está vinculada a outra Ordem de Compra"))
            << erro.toStdString();
        // After a refusal the button must still offer linking, in step with the null on the
        // server.
        EXPECT_EQ(v.b_vincularOrdemRecebimento->Caption(), "Vincular Recebimento");
        EXPECT_EQ(vinculo(15251), "null");
    });
}

TEST_F(Recebimento, ALotReleasedToInvoicingDisablesTheLinkControls) {
    comJanela(15203, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraVinculoRecebimento& v = *d.VinculoRecebimento;
        const std::initializer_list<QWidget*> controles{
            v.b_vincularOrdemRecebimento, v.DBEditOrdemRecebimento, v.bPesquisaOrdemRecebimento};
        EXPECT_EQ(v.b_vincularOrdemRecebimento->Caption(), "Desfazer Vínculo");
        for (QWidget* c : controles) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        // The lot is released while the window is open; the release reads the link again.
        sql("update korva_pec.lote_abate set data_liberacao_fat = localtimestamp(0) where "
            "id_ordem_compra_gado = 15203");
        // The window learns of a release through this callback. The release is made by SQL here,
        // so the test calls it by hand; the assertion stops the test before an unset callback
        // would be called.
        ASSERT_TRUE(d.LotesAbate->AoMudarLiberacao);
        d.LotesAbate->AoMudarLiberacao();
        for (QWidget* c : controles) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_NE(ultima(), "Operação não permitida! Ordem de Compra Liberada para Faturamento!")
            << "no warning then";
        // A disabled button receives no clicks, but calling the handler directly still reaches its
        // own check, which must refuse with the message and leave 15903 linked.
        v.b_vincularOrdemRecebimentoClick();
        EXPECT_EQ(ultima(), "Operação não permitida! Ordem de Compra Liberada para Faturamento!");
        EXPECT_EQ(vinculo(15203), "15903") << "nothing unlinked";
    });
    // Opened on a released order, the controls start disabled.
    comJanela(15203, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.VinculoRecebimento->b_vincularOrdemRecebimento->isEnabled());
    });
    // The routine refuses it too, whoever calls it.
    PGresult* r =
        PQexec(conn, "call korva_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento(15203)");
    // The call bypasses the window, so the refusal comes from the routine itself. A result must be
    // passed to PQclear whether the command failed or not.
    EXPECT_NE(PQresultStatus(r), PGRES_COMMAND_OK);
    PQclear(r);
}

TEST_F(Recebimento, TheReceivingRancherIsCheckedAndClearedWithItsId) {
    sql("update korva_ven.entidade set ativa = 0 where id_entidade = 110");
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPropriedadeRecebimento& p = *d.PropriedadeRecebimento;
        // codigo is what is typed; the other members describe the outcome of leaving the field. A
        // code that is not a rancher's (3001) is reported and cleared, yet the exit ends normally.
        // An inactive rancher (2010) is found and its id 110 is written, but the exit is aborted,
        // so passa is false.
        struct Caso {
            QVariant codigo;
            const char* id;    // ID_ENTIDADE_PROPRIETARIO_RECEB afterwards ("" null)
            const char* nome;  // NOME_ENTIDADE_RECEB afterwards
            const char* mensagem;
            bool passa;
        } casos[] = {
            {2005, "105", "Fazendas Reunidas Boa Vista S.A.", nullptr, true},
            {3001, "", "", "O Código selecionado não é um pecuarista válido! ", true},
            {2010, "110", "Fazendas Reunidas Boa Vista S.A.",
             "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ",
             false},
            {QVariant(), "", "", nullptr, true},
        };
        for (const Caso& c : casos) {
            f("CODIGO_ENTIDADE_RECEB").SetValue(c.codigo);
            // Setting id 105 and a name in each round proves that the empty results for 3001 and
            // for no code come from clearing, not from fields that were empty before.
            f("ID_ENTIDADE_PROPRIETARIO_RECEB").SetAsInteger(105);
            f("NOME_ENTIDADE_RECEB").SetAsString("Fazendas Reunidas Boa Vista S.A.");
            ui::Dialogs::clearLog();
            EXPECT_EQ(ui::guarded([&] { p.edtPecuaristaRecebExit(); }), c.passa)
                << c.codigo.toString().toStdString();
            EXPECT_EQ(f("ID_ENTIDADE_PROPRIETARIO_RECEB").AsString().toStdString(), c.id)
                << c.codigo.toString().toStdString();
            EXPECT_EQ(f("NOME_ENTIDADE_RECEB").AsString().toStdString(), c.nome)
                << c.codigo.toString().toStdString();
            EXPECT_EQ(ultima(), c.mensagem ? QString::fromUtf8(c.mensagem) : QString())
                << c.codigo.toString().toStdString();
        }
        // Without a rancher the property lookup asks for one.
        f("CODIGO_ENTIDADE_RECEB").Clear();
        // With no code there is no rancher whose properties could be listed, so the click is
        // aborted; no choice is queued with naPesquisa because no lookup is expected.
        EXPECT_FALSE(ui::guarded([&] { p.btnPropriedadeRecebClick(); }));
        EXPECT_EQ(ultima(), "Informe o pecuarista!!");
    });
}

TEST_F(Recebimento, TheReceivingPropertyLookupAndItsBlockHistory) {
    // 511 has no number on its address; 515's newest history day holds a block and a later
    // release (the release, written after, is the newest row); 514 is blocked.
    sql("update korva_pec.propriedade_rural set numero = null where id_propriedade_rural = 511;"
        "update korva_pec.propriedade_rural set id_entidade = 107 where id_propriedade_rural in "
        "(515, 514);"
        "insert into korva_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, "
        "motivo, situacao_aprovacao) values (515, current_date - 2, 'B', 'Vistoria', 'P'), "
        "(515, current_date - 2, 'D', 'Vistoria concluída', 'A'), "
        "(514, current_date - 1, 'B', 'Embargo ambiental', 'P')");
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraPropriedadeRecebimento& p = *d.PropriedadeRecebimento;
        // Code 2007 is the rancher with id 107. The exit handler must run before the property
        // lookup, because it resolves the code to the id that the properties carry in id_entidade.
        f("CODIGO_ENTIDADE_RECEB").SetAsInteger(2007);
        p.edtPecuaristaRecebExit();
        std::vector<qint64> lista;
        QString endereco;
        naPesquisa([&](frame::TF_PesquisaGlobal5& l) {
            lista = coluna(l, "Propriedade Rural");
            if (l.Query.Locate("Propriedade Rural", 511.0))
                endereco = l.Query.FieldByName("Endereço").AsString();
        });
        p.btnPropriedadeRecebClick();
        // The list and the edit judge a block differently. The list leaves out a property with a
        // block anywhere on its newest history day, so 515 is missing; the exit handler goes by
        // the newest row, a release, and accepts 515 when it is entered below.
        EXPECT_EQ(lista, (std::vector<qint64>{511})) << "510 and 514 blocked, 515 too (a block "
                                                        "on its newest day)";
        // The null number of 511 must not cost the rest of the address; joining the parts with ||
        // in SQL would make the whole text null.
        EXPECT_EQ(endereco, "Estrada Vicinal, Km 53");
        // The rows depend on their order. 511 and 515 are accepted and set the description; the
        // three after them are refused and leave it alone, so it still reads Fazenda Mata Azul
        // from 515. Property 502 is refused for belonging to another rancher, not for a block.
        struct Caso {
            qint64 propriedade;
            const char* descricao;  // afterwards
            const char* mensagem;
        } casos[] = {
            {511, "Fazenda Campo Alegre", nullptr},
            {515, "Fazenda Mata Azul", nullptr},
            {514, "Fazenda Mata Azul",
             "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental"},
            {510, "Fazenda Mata Azul",
             "Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo ambiental do IBAMA sobre "
             "área desmatada sem autorização."},
            {502, "Fazenda Mata Azul",
             "ATENÇÃO! A proriedade rural informada não pertence a este produtor."},
        };
        for (const Caso& c : casos) {
            ui::Dialogs::clearLog();
            f("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(c.propriedade);
            p.edtPropriedadeRecebExit();
            EXPECT_EQ(f("DESC_PROPRIEDADE_RECEBIMENTO").AsString().toStdString(), c.descricao)
                << c.propriedade;
            EXPECT_EQ(ultima(), c.mensagem ? QString::fromUtf8(c.mensagem) : QString())
                << c.propriedade;
            EXPECT_EQ(f("ID_PROPRIEDADE_RURAL_RECEB").AsInteger(), c.propriedade)
                << "the id stays in the edit";
        }
        // The blocked property cannot be saved with the order.
        f("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(514);
        // The exit handler is not called for this value, so the save must find the block itself.
        // The column keeps 504, its value from before.
        EXPECT_FALSE(ui::guarded([&] { d.GravaOrdem(); }));
        EXPECT_EQ(valor("select coalesce(id_propriedade_rural_receb::text, 'null') from "
                        "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15251"),
                  "504");
        // A property that is not blocked is saved with its rancher.
        f("ID_PROPRIEDADE_RURAL_RECEB").SetAsInteger(511);
        p.edtPropriedadeRecebExit();
        ASSERT_TRUE(ui::guarded([&] { d.GravaOrdem(); })) << ultima().toStdString();
        EXPECT_EQ(valor("select id_entidade_proprietario_receb || '/' || "
                        "id_propriedade_rural_receb from korva_pec.ordem_compra_gado where "
                        "id_ordem_compra_gado = 15251"),
                  "107/511");
        d.PageControl1->SetActivePage(d.findChild<ui::TabSheet*>("tbPropriedadeRecebimento"));
    });
}

// The "Recebimento" page lists the order's receptions when it is entered and, for the focused
// one, the cattle received by species.
TEST_F(Recebimento, ThePageListsTheReceptionsAndTheCattleOfTheFocusedOne) {
    // The two item rows share species 2, with 4 and 3 head, and must appear as one row of 7. The
    // new reception is dated a day ahead and is expected after the one with id 3003.
    sql("insert into korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data,"
        " procedencia, placa, quantidade) values (3901, 15204, localtimestamp(0) + interval '1 "
        "day',"
        " 'Fazenda Segunda Viagem', 'ABC1D23', 7);"
        "insert into korva_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado,"
        " quantidade) values (3901, 2, 4), (3901, 2, 3)");
    comJanela(15204, [&](TF_OrdemCompraDetalhe& d) {
        auto* aba = d.findChild<ui::TabSheet*>("TabSheet9");
        ASSERT_TRUE(aba && aba->isEnabled());
        d.PageControl2->SetActivePage(aba);
        // The change handler acts on the page being entered, so the page is made active first.
        d.PageControl2Change();
        TF_OrdemCompraRecebimento& p = *d.Recebimento;
        ASSERT_EQ(p.Q_Recebimento.RecordCount(), 2);
        EXPECT_EQ(p.Q_Recebimento.FieldByName("ID_RECEBIMENTO_GADO").AsInteger(), 3003);
        EXPECT_EQ(p.Q_GadoRecebido.RecordCount(), 3) << "one row per species";
        // Moving to the next reception must refill the cattle query with no further call: three
        // rows for 3003, then one for 3901.
        p.Q_Recebimento.Next();
        EXPECT_EQ(p.Q_Recebimento.FieldByName("PLACA").AsString(), "ABC1D23");
        ASSERT_EQ(p.Q_GadoRecebido.RecordCount(), 1) << "the second reception's cattle";
        EXPECT_EQ(p.Q_GadoRecebido.FieldByName("ESPECIE_GADO").AsString(), "Vaca Gorda");
        EXPECT_EQ(p.Q_GadoRecebido.FieldByName("QUANTIDADE").AsInteger(), 7) << "summed";
        EXPECT_EQ(p.grdRecebimento->Columns(2)->Caption(), "Procedência");
    });
}
