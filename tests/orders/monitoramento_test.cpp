// Monitoring requests of an order against a scripted monitoring service on loopback: the
// request and re-read buttons of the order's and the receiving property, the priority dialog,
// the request list, the TAC numbers they fill, and the TAC the close of an order requires.
#include "orders/detail/OrdemCompraDetalhe.h"
#include "orders/monitoring/ClienteNicePlanet.h"
#include "orders/monitoring/MonitoramentoRegras.h"
#include "orders/monitoring/TF_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "orders/monitoring/TF_OrdemCompraMonitoramento.h"
#include "orders/monitoring/TF_OrdemCompraMonitoramentoTac.h"
#include "orders/reception/TF_OrdemCompraPropriedadeRecebimento.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "tests/orders/detalhe_fixture.h"
#include "tests/orders/transicoes_support.h"
#include "tests/platform/net/TestPeer.h"

#include <QApplication>
#include <QTimer>

using namespace korva;
using namespace korva::orders;
using korva::test::Answer;
using Origem = TF_OrdemCompraMonitoramento::Origem;

namespace {

// ---------------------------------------------------------------- rules

TEST(MonitoramentoRegras, TheOpenRequestIsTheNewestRowOfThePropertyWhenItReachedTheService) {
    using monitoramento::Linha;
    // The rows come newest first, each with its property, situation, request id and monitoring id.
    // Situations 0 and 1 count as open, but just on the first row of a property. For 502 that row
    // is answered, so the open one at index 2 is not looked at and the result is -1; for 504 the
    // result is its index, 1.
    const std::vector<Linha> linhas = {
        {502, 2, "S9", "M9"},  // newest: answered
        {504, 1, "S8", ""},    // in analysis
        {502, 0, "S7", ""},    // older open request of 502: not the newest of 502
        {509, 0, "", ""},      // never reached the service
        {510, 3, "S5", ""},
    };
    struct Caso {
        qint64 propriedade;
        // The index of the open request in linhas, or -1 when there is none. Index 0 is a valid
        // answer, hence the comparison with >= 0 below.
        int aberta;
    } casos[] = {{502, -1}, {504, 1}, {509, -1}, {510, -1}, {511, -1}, {0, -1}};
    for (const Caso& c : casos) {
        EXPECT_EQ(monitoramento::SolicitacaoAberta(linhas, c.propriedade), c.aberta)
            << c.propriedade;
        EXPECT_EQ(monitoramento::LegendaBotao(linhas, c.propriedade),
                  c.aberta >= 0 ? "Consultar Monitoramento" : "Solicitar Monitoramento")
            << c.propriedade;
    }
    EXPECT_EQ(monitoramento::LegendaBotao({}, 502), "Solicitar Monitoramento");
}

TEST(MonitoramentoRegras, AnAnswerFillsTheTacOfThePropertyItWasAskedFor) {
    using monitoramento::Tac;
    EXPECT_EQ(monitoramento::TacDaPropriedade(502, 502, 504), Tac::Ordem);
    EXPECT_EQ(monitoramento::TacDaPropriedade(504, 502, 504), Tac::Recebimento);
    EXPECT_EQ(monitoramento::TacDaPropriedade(506, 502, 504), Tac::Nenhum);
    // Zero means no property. Without this rule an order with no receiving property would match 0
    // with 0 and take the answer as its receiving TAC.
    EXPECT_EQ(monitoramento::TacDaPropriedade(0, 502, 0), Tac::Nenhum);
    EXPECT_EQ(monitoramento::ColunaTac(Tac::Ordem), "NUMERO_MONITORAMENTO_TAC");
    EXPECT_EQ(monitoramento::ColunaTac(Tac::Recebimento), "NUMERO_MONIT_TAC_RECEB");
    // The empty name tells the caller that there is no column to fill.
    EXPECT_EQ(monitoramento::ColunaTac(Tac::Nenhum), "");
}

// ---------------------------------------------------------------- the page

struct Monitoramento : test::DetalheFixture {
    // Plays the service on loopback. A path is answered as the test scripts it, and the requests
    // received are kept for the checks.
    test::TestPeer peer;
    // Clients made and clients freed. They must be equal once a click is over, whether it ended
    // well or not.
    int clientes = 0, livres = 0;

    void SetUp() override {
        DetalheFixture::SetUp();
        // Points the integration's own row at the peer, so the client reads its address and login
        // as it does in normal use.
        sql("update korva_mat.integracao_api set url = '" + peer.url() +
            "/api', usuario = 'monitor@vale', senha = 'segredo', dominio = 'vale' where nome = "
            "'SMGEO'");
        // The login is scripted once here; the tests add the paths they need.
        peer.script("/api/login", Answer(200, R"({"X-Token":"tok-1"})"));
        // The outside services' client, counted as it is made and freed.
        monitoramento::InstalaCliente([this] {
            ++clientes;
            auto obter = monitoramento::ClienteNicePlanet(&db);
            // A shared_ptr with a deleter runs it even for a null pointer, when the last copy goes
            // away. The returned function holds a copy, so livres counts the moment the client
            // itself is destroyed.
            auto fim = std::shared_ptr<void>(nullptr, [this](void*) { ++livres; });
            return monitoramento::Obter(
                [obter, fim](const monitoramento::Pedido& p) { return obter(p); });
        });
    }
    void TearDown() override {
        // Taken out before the base is torn down, because the installed function holds this
        // fixture and its database.
        monitoramento::InstalaCliente(nullptr);
        DetalheFixture::TearDown();
    }
    void comJanela(qint64 ordem, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
        delete w;  // a second window of the same test opens on a fresh list
        abre();
        posiciona(ordem);
        DetalheFixture::comJanela(passos);
    }
    // The priority dialog, answered once it shows (its creation lets events run first).
    void naPrioridade(const std::function<void(TF_OrdemCompraDetalhePrioridadeMonitoramento&)>& f) {
        // The dialog is modal, so the click that opens it does not return until it is closed. The
        // answer therefore has to be armed before the click, and the timer looks for the dialog
        // every 5 ms.
        auto* t = new QTimer;
        t->setInterval(5);
        QObject::connect(t, &QTimer::timeout, [t, f] {
            auto* p = qobject_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento*>(
                QApplication::activeModalWidget());
            if (!p) return;
            // Stopped before f runs, since f may let events through and a second tick would answer
            // the same dialog twice.
            t->stop();
            // Deferred because the running lambda, and the copy of f inside it, belong to this
            // timer's connection.
            t->deleteLater();
            f(*p);
            // If f leaves the dialog open, it is closed here; otherwise the click would wait
            // forever.
            if (p->Showing()) p->Close();
        });
        t->start();
    }
    // The column name goes into the statement as it is, and a null comes back as the word null, so
    // an unset number is told apart from an empty one.
    std::string ordem(const char* coluna, qint64 id) {
        return valor(std::string("select coalesce(") + coluna +
                     "::text, 'null') from korva_pec.ordem_compra_gado where "
                     "id_ordem_compra_gado = " +
                     std::to_string(id));
    }
    static QString ultima() { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }
};

}  // namespace

TEST_F(Monitoramento, TheReceivingPropertyRequestFillsOnlyTheReceivingTac) {
    // 952 is an order-less request in analysis for 504, the receiving property of 15251.
    peer.script("/api/solicitacao/SOL-880952",
                Answer(200, R"([{"status":"Respondida","status_solicitacao":"2",)"
                            R"("data_conclusao":"2026-12-15 09:30:00"}])"));
    // Asked for after the request itself is reported as answered (situation 2). Its id, MON-504,
    // is what ends up as the TAC number.
    peer.script("/api/monitoramento/SOL-880952",
                Answer(200, R"([{"situacao":"1","id":"MON-504","biomas":"Pantanal",)"
                            R"("status":"Concluído","parecer":"Liberado para compra"}])"));
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraMonitoramento& m = *d.Monitoramento;
        auto* tab = d.findChild<ui::TabSheet*>("tabMonitoramento");
        EXPECT_TRUE(tab->TabVisible());
        EXPECT_TRUE(d.PageControl2->isTabEnabled(d.PageControl2->indexOf(tab)));
        EXPECT_TRUE(m.Q_OrdemCompraMonitoramento.Locate("ID_ORDEM_COMPRA_MONITORAMENTO", 952.0))
            << "the order-less request of the receiving property is listed";
        EXPECT_EQ(d.PropriedadeRecebimento->btnSolicitacaoReceb->Caption(),
                  "Consultar Monitoramento");
        // The two buttons look at different properties, so both can offer the re-read at the same
        // time.
        EXPECT_EQ(d.MonitoramentoTac->btnIntegracaoNicePlanet->Caption(), "Consultar Monitoramento")
            << "951 is open for 513";
        d.PageControl2->SetActivePage(tab);
        ASSERT_TRUE(ui::guarded([&] { m.btnIntegracaoNicePlanetClick(Origem::Recebimento); }));
        EXPECT_EQ(ultima(), "Operação realizada com sucesso!");
        EXPECT_EQ(f("NUMERO_MONIT_TAC_RECEB").AsString(), "MON-504");
        // Request 952 is now answered and 504 has no other open one, so the caption goes back to a
        // new request.
        EXPECT_EQ(d.PropriedadeRecebimento->btnSolicitacaoReceb->Caption(),
                  "Solicitar Monitoramento");
    });
    EXPECT_EQ(ordem("numero_monit_tac_receb", 15251), "MON-504");
    EXPECT_EQ(ordem("numero_monitoramento_tac", 15251), "TAC-1706420") << "the order's own";
    // In SQL a null in any part makes the whole joined text null, so one column left unset is
    // enough to fail this comparison.
    EXPECT_EQ(valor("select id_ordem_compra_gado || '|' || situacao_solicitacao || '|' || "
                    "id_monitoramento || '|' || situacao_monitoramento || '|' || bioma || '|' || "
                    "parecer from korva_pec.ordem_compra_monitoramento where "
                    "id_ordem_compra_monitoramento = 952"),
              "15251|2|MON-504|1|Pantanal|Liberado para compra")
        << "the request was adopted by the order";
    // The re-read asked for the request of the receiving property, with its CAR.
    const auto reqs = peer.requests();
    // Asserted first because back() on an empty list is undefined.
    ASSERT_FALSE(reqs.empty());
    EXPECT_EQ(reqs.back().path, "/api/monitoramento/SOL-880952");
    // One client serves the whole click, from the first call to the last, and is freed when the
    // click ends.
    EXPECT_EQ(clientes, 1);
    EXPECT_EQ(livres, 1);
}

// The situations are kept as the statement writes them and shown in the module's language.
TEST_F(Monitoramento, TheSituationsShowInTheModulesLanguage) {
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        db::Query& q = d.Monitoramento->Q_OrdemCompraMonitoramento;
        ASSERT_TRUE(q.Locate("ID_ORDEM_COMPRA_MONITORAMENTO", 952.0));
        db::Field& s = q.FieldByName("DESCRICAO_SOLICITACAO");
        // The language changes while the window is open. The text is worked out when it is asked
        // for, so the query needs no reopening.
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
        EXPECT_EQ(s.DisplayText(), "Under Review");
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
        EXPECT_EQ(s.DisplayText(), QString::fromUtf8("En Análisis"));
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        EXPECT_EQ(s.DisplayText(), QString::fromUtf8("Em Análise"));
        EXPECT_EQ(s.AsString(), QString::fromUtf8("Em Análise"));
    });
}

TEST_F(Monitoramento, ANewRequestAsksForPriorityAndPropertyAndStoresTheRequest) {
    // The service knows farm and rancher by these codes; they come back as propriedade and
    // pecuarista in the body checked at the end.
    sql("update korva_pec.propriedade_rural set codigo_fazenda_integracao = 'F513' where "
        "id_propriedade_rural = 513; update korva_pec.pecuarista set id_integracao = 'P109' "
        "where id_entidade = 109");
    // The insert_id becomes the id_solicitacao of the new row, and status_solicitacao 0 its
    // situation.
    peer.script("/api/solicitacao",
                Answer(200, R"({"insert_id":"777","status":"Solicitação registrada",)"
                            R"("status_solicitacao":0})"));
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraMonitoramento& m = *d.Monitoramento;
        const int antes = m.Q_OrdemCompraMonitoramento.RecordCount();
        // The checks inside the callback run only if the dialog appears. Without this flag a click
        // that never asked would pass unnoticed.
        bool mostrou = false;
        naPrioridade([&](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) {
            mostrou = true;
            // isHidden tells the widget's own state, whatever its parents show, so it holds
            // whichever page is in front.
            EXPECT_FALSE(p.pnlPropriedade->isHidden()) << "two properties";
            EXPECT_EQ(p.Propriedade().toLongLong(), 513) << "the order's own first";
            EXPECT_EQ(p.rdgPrioridade->ItemIndex(), 0);
            // Index 1 is stored as priority 1 in the order and sent as the text "1" in the body.
            p.rdgPrioridade->SetItemIndex(1);
            p.edtObservacao->SetText("Lote grande");
            p.btnSolicitarClick();
        });
        // Nova asks for a new request even though the order's property has an open one, where the
        // receiving button re-read its own instead.
        ASSERT_TRUE(ui::guarded([&] { m.btnIntegracaoNicePlanetClick(Origem::Nova); }));
        EXPECT_TRUE(mostrou) << "asked although 951 is open";
        EXPECT_EQ(m.Q_OrdemCompraMonitoramento.RecordCount(), antes + 1);
        EXPECT_EQ(f("PRIORIDADE_SOLICITACAO").AsInteger(), 1);
        // A new request has no answer yet, so the number already in the order must stay.
        EXPECT_EQ(f("NUMERO_MONITORAMENTO_TAC").AsString(), "TAC-1706420");
    });
    EXPECT_EQ(valor("select id_ordem_compra_gado || '|' || id_propriedade_rural || '|' || "
                    "situacao_solicitacao || '|' || usuario_solicitacao || '|' || "
                    "(data_solicitacao is not null) from korva_pec.ordem_compra_monitoramento "
                    "where id_solicitacao = '777'"),
              "15251|513|0|" + test::kErpRole + "|true");
    const auto reqs = peer.requests();
    ASSERT_FALSE(reqs.empty());
    // Compared as a whole text, so the order of the keys and the quotes around the priority count
    // too.
    EXPECT_EQ(reqs.back().body,
              R"({"pecuarista":"P109","propriedade":"F513","unidade_origem":"VC-ROO",)"
              R"("prioridade":"1","observacoes":"Lote grande"})");
}

TEST_F(Monitoramento, APropertyWithoutCarGivesTheWarningAndSendsNothing) {
    comJanela(15235, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraMonitoramento& m = *d.Monitoramento;
        const int antes = m.Q_OrdemCompraMonitoramento.RecordCount();
        bool mostrou = false;
        naPrioridade([&](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) {
            mostrou = true;
            EXPECT_TRUE(p.pnlPropriedade->isHidden()) << "one property: no choice";
            EXPECT_EQ(p.Propriedade().toLongLong(), 509);
            p.btnSolicitarClick();
        });
        // guarded gives false when the handler is broken off, as here and when the dialog is
        // cancelled below. A failure of the connection, which the handler shows itself, gives
        // true.
        EXPECT_FALSE(ui::guarded([&] { m.btnIntegracaoNicePlanetClick(Origem::Recebimento); }))
            << "a refusal ends the click";
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(ultima(),
                  "É Necessário informar o número do car, verifique o cadastro da "
                  "propriedade rural!");
        EXPECT_EQ(m.Q_OrdemCompraMonitoramento.RecordCount(), antes);
        // Cancelling the dialog sends nothing either, and keeps the priority.
        naPrioridade([&](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) {
            p.rdgPrioridade->SetItemIndex(1);
            p.B_SairClick();
        });
        EXPECT_FALSE(ui::guarded([&] { m.btnIntegracaoNicePlanetClick(Origem::Ordem); }));
        // Priority 1 was picked before cancelling, yet the order keeps 0: the choice is written
        // when the request is made and not when it is selected.
        EXPECT_EQ(f("PRIORIDADE_SOLICITACAO").AsInteger(), 0);
    });
    // Zero includes the login: the missing number is noticed before anything goes out.
    EXPECT_EQ(peer.count(), 0u);
    // Compared with each other and not with a number, so the check holds whether or not a refused
    // click gets as far as making a client.
    EXPECT_EQ(clientes, livres) << "every client freed";
}

TEST_F(Monitoramento, WithoutAServiceTheClientsFailureIsShownAndNothingStored) {
    // Nothing listens on this port, so the connection is refused at once and the test does not
    // wait for a timeout.
    sql("update korva_mat.integracao_api set url = 'http://127.0.0.1:" +
        std::to_string(test::TestPeer::closedPort()) + "' where nome = 'SMGEO'");
    // Taken before the window opens and compared after it closes, so it covers both clicks.
    const std::string antes = valor("select count(*) from korva_pec.ordem_compra_monitoramento");
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        TF_OrdemCompraMonitoramento& m = *d.Monitoramento;
        naPrioridade(
            [](TF_OrdemCompraDetalhePrioridadeMonitoramento& p) { p.btnSolicitarClick(); });
        EXPECT_TRUE(ui::guarded([&] { m.btnIntegracaoNicePlanetClick(Origem::Nova); }));
        EXPECT_TRUE(ultima().startsWith("Conexão recusada por 127.0.0.1:"))
            << ultima().toStdString();
        // The re-read of the current request: the same failure, the request kept as it was.
        ASSERT_TRUE(m.Q_OrdemCompraMonitoramento.Locate("ID_ORDEM_COMPRA_MONITORAMENTO", 951.0));
        // The re-read works on the current row, hence the Locate just before it.
        EXPECT_TRUE(ui::guarded([&] { m.btnAtualizaSolicitacaoClick(); }));
        EXPECT_TRUE(ultima().startsWith("Conexão recusada por 127.0.0.1:"))
            << ultima().toStdString();
        EXPECT_EQ(
            m.Q_OrdemCompraMonitoramento.FieldByName("ID_ORDEM_COMPRA_MONITORAMENTO").AsInteger(),
            951)
            << "back on the same row";
    });
    EXPECT_EQ(valor("select count(*) from korva_pec.ordem_compra_monitoramento"), antes);
    EXPECT_EQ(valor("select situacao_solicitacao from korva_pec.ordem_compra_monitoramento "
                    "where id_ordem_compra_monitoramento = 951"),
              "0");
    // One client for each of the two clicks, both freed although both calls failed.
    EXPECT_EQ(clientes, 2);
    EXPECT_EQ(livres, 2);
}

TEST_F(Monitoramento, WithTheIntegrationOffOnlyTheRequiredTacPanelShows) {
    // The two settings are independent: with the integration off and the number required, the user
    // types the TAC by hand, so the panel stays without its request button.
    sql("update korva_pec.parametro_ordem_compra_gado set utiliza_integracao_niceplanet = 0, "
        "obrigat_numero_monitoramento = 1 where codigo_empresa = 1");
    comJanela(15251, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.findChild<ui::TabSheet*>("tabMonitoramento")->TabVisible());
        EXPECT_FALSE(d.findChild<ui::TabSheet*>("tbPropriedadeRecebimento")->TabVisible());
        EXPECT_TRUE(d.MonitoramentoTac->btnIntegracaoNicePlanet->isHidden());
        EXPECT_FALSE(d.findChild<QWidget*>("pnlNumeroMonitoramentoTac")->isHidden());
        EXPECT_TRUE(d.MonitoramentoTac->DBEdtNumeroTAC->isEnabled()) << "pending order";
    });
    // The second window of this test; the fixture's comJanela deletes the first list before
    // opening it.
    comJanela(15213, [&](TF_OrdemCompraDetalhe& d) {
        EXPECT_FALSE(d.MonitoramentoTac->DBEdtNumeroTAC->isEnabled()) << "not pending";
    });
}

// ---------------------------------------------------------------- the close

namespace {
// Works on the order list through w and needs no monitoring service.
struct FechamentoTac : test::TransicoesFixture {};
}  // namespace

TEST_F(FechamentoTac, ClosingWithAnEmptyTacIsRefusedWhenTheCompanyRequiresIt) {
    // One payment line of 100 % due in ten days, so that the payment terms do not hold up the
    // close. The TAC is three spaces, which must count as empty.
    sql("update korva_pec.parametro_ordem_compra_gado set obrigat_numero_monitoramento = 1 "
        "where codigo_empresa = 1;"
        "delete from korva_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = 15227;"
        "insert into korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
        "id_ordem_compra_gado, codigo_forma_pagamento, data, porcentagem, "
        "sequencial_especie_titulo) values (989001, 15227, 1, current_date + 10, 100, 3);"
        "update korva_pec.ordem_compra_gado set numero_monitoramento_tac = '   ' where "
        "id_ordem_compra_gado = 15227");
    abre();
    posiciona(15227);
    clica([&] { w->SpeedButton1Click(); });
    EXPECT_EQ(ultima(), "Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" ");
    // The refusal leaves the order pending.
    EXPECT_EQ(situacao(15227), "PE");
    // With the number the same close goes through.
    sql("update korva_pec.ordem_compra_gado set numero_monitoramento_tac = 'TAC-55' where "
        "id_ordem_compra_gado = 15227");
    // The number was written straight to the table, so the list has to read the order again before
    // the close can see it.
    w->ReleOrdem(QVariant(15227.0), false);
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(situacao(15227), "FE");
}
