// The situation changes of an order against the real server: the transition table, the close
// with its checks and follow-ups, the cancel with its justification, the approval with the
// re-login, its history and the webhook on a loopback receiver, and "Modificar".
#include "orders/Situacao.h"
#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"
#include "orders/transitions/TF_OrdemCompraJustificativaPreco.h"
#include "orders/forecast/TF_OrdemCompraFecharPrevisaoEscala.h"
#include "orders/forecast/TF_OrdemCompraReprogramar.h"
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"
#include "orders/items/TF_OrdemCompraDetalheItens.h"
#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"
#include "orders/transitions/Transicao.h"
#include "platform/net/Http.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/CxGrid.h"
#include "services/OrdemCompraAnimais.h"
#include "tests/orders/transicoes_support.h"
#include "tests/platform/net/TestPeer.h"

#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

using namespace korva;
using namespace korva::orders;
using korva::test::Janelas;
using korva::test::Login;
using transicao::Comando;

TEST(Transicao, TableOfSituationsAndCommands) {
    struct Caso {
        Comando c;
        const char* situacao;
        const char* procedimento;
        const char* pergunta;
    } casos[] = {
        {Comando::Fechar, "PE", "FECHAR", "Deseja fechar a ordem selecionada?"},
        {Comando::Fechar, "FE", "DESFAZER_FECHAR", "Deseja desfazer o fechamento?"},
        {Comando::Fechar, "AP", "FECHAR", "Deseja fechar a ordem selecionada?"},
        {Comando::Cancelar, "PE", "CANCELAR", "Deseja cancelar a ordem selecionada?"},
        {Comando::Cancelar, "AP", "CANCELAR", "Deseja cancelar a ordem selecionada?"},
        {Comando::Cancelar, "CA", "DESFAZER_CANCELAR", "Deseja desfazer o cancelamento?"},
        {Comando::Calcular, "RE", "CALCULAR", "Deseja calcular a ordem selecionada?"},
        {Comando::Calcular, "AC", "DESFAZER_CALCULAR", "Deseja desfazer o calculo de acerto?"},
        {Comando::Aprovar, "FE", "APROVAR", "Deseja aprovar a ordem selecionada?"},
        {Comando::Aprovar, "AP ", "DESFAZER_APROVAR", "Deseja desfazer aprovação?"},
    };
    for (const Caso& c : casos) {
        const auto p = transicao::PassoDe(c.c, QString::fromLatin1(c.situacao));
        EXPECT_EQ(p.procedimento, QString::fromLatin1(c.procedimento)) << c.situacao;
        EXPECT_EQ(p.pergunta, QString::fromUtf8(c.pergunta)) << c.situacao;
        EXPECT_EQ(p.desfaz, p.procedimento.startsWith(u"DESFAZER")) << c.situacao;
    }
    EXPECT_EQ(transicao::BlocoProcedimento("CALCULAR"),
              "CALL korva_pec.pkg_ordem_compra_gado__calcular(CAST(:ID_ORDEM_COMPRA_GADO AS "
              "numeric), CAST(:CODIGO_EMPRESA AS numeric))");
}

TEST(Transicao, PaymentSumAndParameterGuard) {
    using db::Decimal;
    EXPECT_EQ(transicao::MsgSomaPagamento(Decimal::parse("99.5000")),
              "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de "
              "pagamento seja igual a 100%! \rPercentual informado na Ordem de Compra: 99,5%!");
    EXPECT_TRUE(transicao::MsgSomaPagamento(std::nullopt).endsWith(": 0%!"));
    EXPECT_TRUE(transicao::MsgSomaPagamento(*Decimal::parse("33.33") + *Decimal::parse("33.33") +
                                            *Decimal::parse("33.34"))
                    .isEmpty());
    EXPECT_TRUE(transicao::MsgSomaPagamento(Decimal::parse("100.0001")).isEmpty())
        << "above 100 is the close's own refusal";
    EXPECT_FALSE(transicao::ParametrizacaoCoerente(1, 2, 0));
    EXPECT_TRUE(transicao::ParametrizacaoCoerente(1, 2, 1));
    EXPECT_TRUE(transicao::ParametrizacaoCoerente(0, 2, 0));
    using S = transicao::Seguimento;
    EXPECT_EQ(transicao::SeguimentoDoFechamento(true, 2, 1), S::Justificar);
    EXPECT_EQ(transicao::SeguimentoDoFechamento(false, 2, 1), S::AprovarAutomatico);
    EXPECT_EQ(transicao::SeguimentoDoFechamento(false, 1, 1), S::Fechar);
}

namespace {

struct Transicoes : test::TransicoesFixture {
    QStringList erros;
    ui::ExceptionHandler anterior;
    void SetUp() override {
        TransicoesFixture::SetUp();
        anterior = ui::setApplicationExceptionHandler(
            [this](const std::exception*, const QString& m) { erros << m; });
    }
    void TearDown() override {
        ui::setApplicationExceptionHandler(anterior);
        TransicoesFixture::TearDown();
    }
    // Payment forms of the order replaced by these percentages.
    void formas(qint64 id, std::initializer_list<const char*> percentuais) {
        std::string s =
            "delete from korva_pec.forma_pagamento_ordem_compra where "
            "id_ordem_compra_gado = " +
            std::to_string(id) + ";";
        int n = 0;
        for (const char* p : percentuais)
            s += "insert into korva_pec.forma_pagamento_ordem_compra "
                 "(id_forma_pagamen_ordem_compra, "
                 "id_ordem_compra_gado, codigo_forma_pagamento, data, porcentagem, "
                 "sequencial_especie_titulo) values (" +
                 std::to_string(980000 + id % 1000 * 10 + n++) + ", " + std::to_string(id) +
                 ", 1, current_date + 10, " + p + ", 3);";
        sql(s);
    }
    void webhook(const std::string& url) {
        sql("update korva_mat.integracao_api set url = '" + url +
            "/api/', usuario = 'hook', senha = 'segredo' where id_integracao_api = 1");
        InstalaEnvioOrdemCompraAnimais([](const QString& id, const QString& op) {
            services::IntegraOrdemCompraAnimais(id, op);
        });
    }
};

}  // namespace

TEST_F(Transicoes, CloseAtExactlyHundredAndUndoFromTheList) {
    formas(15227, {"33.33", "33.33", "33.34"});
    abre();
    posiciona(15227);
    EXPECT_TRUE(w->SpeedButton1->Enabled());
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); })) << erros.join("|").toStdString();
    EXPECT_EQ(situacao(15227), "FE") << ui::Dialogs::texts().join(" | ").toStdString();
    EXPECT_EQ(valor("select usuario_fechamento from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              "ana_souza");
    EXPECT_EQ(f("Situação").AsString(), "FE") << "the row is read back";
    EXPECT_EQ(w->MainTable->State(), db::DatasetState::Browse);
    EXPECT_EQ(w->SpeedButton1->property("Glyph").toString(), "ImageRetorna");
    EXPECT_EQ(valor("select count(*) from korva_ger.workflow_anexo where chave = 15227"), "1")
        << "the company approves orders: the annex is stored";
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(ui::Dialogs::log()[ui::Dialogs::log().size() - 1].text,
              "Deseja desfazer o fechamento?");
    EXPECT_EQ(situacao(15227), "PE");
    EXPECT_EQ(
        valor("select coalesce(data_fechamento::text, 'null') || coalesce(usuario_fechamento, "
              "'null') from korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
        "nullnull");
    // Closed again on the session, its statements prepared: the checks' reads, the check with
    // the transaction's BEGIN, the procedure, the follow-up's reads with the annex's, the
    // annex, and the COMMIT with the row read back.
    bool fechou = false;
    EXPECT_LE(
        korva::test::roundTrips(conn, [&] { fechou = clica([&] { w->SpeedButton1Click(); }); }), 6);
    EXPECT_TRUE(fechou) << erros.join("|").toStdString();
    EXPECT_EQ(situacao(15227), "FE");
    EXPECT_EQ(f("Situação").AsString(), "FE") << "the row is read back";
    EXPECT_EQ(valor("select count(*) from korva_ger.workflow_anexo where chave = 15227"), "1");
}

TEST_F(Transicoes, PaymentsAt995AreRefusedBeforeTheQuestion) {
    formas(15227, {"50", "49.5"});
    abre();
    posiciona(15227);
    clica([&] { w->SpeedButton1Click(); });
    ASSERT_EQ(ui::Dialogs::log().size(), 1) << ui::Dialogs::texts().join(" | ").toStdString();
    EXPECT_TRUE(ultima().startsWith("Somente é permitido fazer o fechamento"));
    EXPECT_TRUE(ultima().endsWith("Percentual informado na Ordem de Compra: 99,5%!"));
    EXPECT_EQ(situacao(15227), "PE");
}

TEST_F(Transicoes, AnItemAboveTheMarginAsksForTheJustification) {
    sql("update korva_pec.item_ordem_compra_gado set situacao = 'AM' where id_ordem_compra_gado = "
        "15227");
    abre();
    posiciona(15227);
    Janelas janelas;
    janelas.depois([](QWidget* j) {
        auto* d = qobject_cast<TF_OrdemCompraJustificativaPreco*>(j);
        ASSERT_TRUE(d);
        d->MemoJustificativa->SetText("   ");
        d->B_SairClick();
    });
    clica([&] { w->SpeedButton1Click(); });
    EXPECT_TRUE(janelas.consumidas()) << "the justification was asked";
    EXPECT_EQ(ultima(), "Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços");
    EXPECT_EQ(situacao(15227), "PE") << "an empty justification reopens the order";
    EXPECT_EQ(
        valor("select coalesce(data_fechamento::text, 'null') || coalesce(usuario_fechamento, "
              "'null') from korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
        "nullnull");
    EXPECT_EQ(f("Situação").AsString(), "PE");

    janelas.depois([](QWidget* j) {
        auto* d = qobject_cast<TF_OrdemCompraJustificativaPreco*>(j);
        ASSERT_TRUE(d);
        d->MemoJustificativa->SetText("Lote de novilhas precoces");
        d->B_SairClick();
    });
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(valor("select situacao || '/' || justificativa_acima_tabela from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "FE/Lote de novilhas precoces");
}

TEST_F(Transicoes, AutomaticApprovalWritesOneHistoryRowAndNoWebhook) {
    sql("update korva_pec.parametro_ordem_compra_gado set validar_cota_oc = 2, "
        "aprovacao_preco_acima_wf = 1 where codigo_empresa = 1");
    test::TestPeer peer;
    webhook(peer.url());
    abre();
    posiciona(15227);
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); })) << erros.join("|").toStdString();
    EXPECT_EQ(situacao(15227), "AP");
    EXPECT_EQ(historico(15227, "AP"), 1);
    EXPECT_EQ(peer.count(), 0u) << "the automatic approval sends no webhook";
    EXPECT_EQ(f("Situação").AsString(), "AP");

    // The same parameters without approval in use: closed, then the warning, and FE stays.
    sql("update korva_pec.ordem_compra_gado set situacao = 'PE' where id_ordem_compra_gado = 15227;"
        "update korva_pec.parametros set aprovacao_ordem_compra = 0 where codigo_empresa = 1");
    w->ReleOrdem(QVariant(15227.0), false);
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); }));
    EXPECT_EQ(ultima(), transicao::kMsgParametrizacao);
    EXPECT_EQ(situacao(15227), "FE");
    EXPECT_EQ(historico(15227, "AP"), 1);
}

TEST_F(Transicoes, ApprovalWithTheReloginAndItsUndo) {
    test::TestPeer peer;
    peer.setDefault(test::Answer(200, R"({"status":"OK","message":"recebido"})"));
    webhook(peer.url());
    abre();
    posiciona(15223);
    Janelas janelas;
    janelas.depois(Login("ana_souza", "nelore"));
    ASSERT_TRUE(clica([&] { w->SpeedButton4Click(); })) << erros.join("|").toStdString();
    EXPECT_EQ(situacao(15223), "AP") << ui::Dialogs::texts().join(" | ").toStdString();
    EXPECT_EQ(historico(15223, "AP"), 1);
    EXPECT_EQ(peer.count(), 1u);
    EXPECT_NE(peer.requests().front().body.find("\"operacao\":\"insert\""), std::string::npos);
    EXPECT_EQ(f("Situação").AsString(), "AP");

    janelas.depois(Login("ana_souza", "nelore"));
    ASSERT_TRUE(clica([&] { w->SpeedButton4Click(); }));
    EXPECT_EQ(situacao(15223), "FE");
    EXPECT_EQ(historico(15223, "CA"), 1);
    EXPECT_EQ(valor("select data_fechamento::date = current_date from korva_pec.ordem_compra_gado "
                    "where id_ordem_compra_gado = 15223"),
              "t");
    ASSERT_EQ(peer.count(), 2u);
    EXPECT_NE(peer.requests().back().body.find("\"operacao\":\"delete\""), std::string::npos);
}

TEST_F(Transicoes, AWebhookErrorRollsTheApprovalBack) {
    test::TestPeer peer;
    peer.setDefault(test::Answer(200, R"({"status":"ERRO","message":"Pedido bloqueado"})"));
    webhook(peer.url());
    abre();
    posiciona(15223);
    Janelas janelas;
    janelas.depois(Login("ana_souza", "nelore"));
    EXPECT_FALSE(clica([&] { w->SpeedButton4Click(); }));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().startsWith("Erro ao comunicar com o WebHooks"))
        << erros.front().toStdString();
    EXPECT_EQ(situacao(15223), "FE") << "the approval was not stored";
    EXPECT_EQ(historico(15223, "AP"), 0) << "nor its history";
    EXPECT_EQ(f("Situação").AsString(), "FE") << "the row shows what is stored";
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(Transicoes, AnotherUsersPasswordDoesNotApprove) {
    abre();
    posiciona(15223);
    Janelas janelas;
    janelas.depois(Login("carlos_mendes", "angus"));
    clica([&] { w->SpeedButton4Click(); });
    EXPECT_EQ(ultima(), "Usuário e Senha não conferem!");
    EXPECT_EQ(situacao(15223), "FE");
    EXPECT_EQ(historico(15223, "AP"), 0);
}

TEST_F(Transicoes, CancelOnlyAfterASavedJustification) {
    abre();
    posiciona(15227);
    Janelas janelas;
    // Typed, then left without "&Gravar".
    janelas.depois([](QWidget* j) {
        auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(j);
        ASSERT_TRUE(d);
        d->DBMemo1->setFocus();
        QTest::keyClicks(d->DBMemo1, "Desistiu");
        d->Close();
    });
    clica([&] { w->SpeedButton2Click(); });
    EXPECT_TRUE(janelas.consumidas());
    EXPECT_EQ(situacao(15227), "PE") << "no saved justification, no cancel";
    EXPECT_EQ(valor("select coalesce(justificativa_cancelamento, 'null') from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "null");
    // Saved empty.
    janelas.depois([](QWidget* j) {
        auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(j);
        ASSERT_TRUE(d);
        d->B_SairClick();
    });
    clica([&] { w->SpeedButton2Click(); });
    EXPECT_EQ(situacao(15227), "PE") << "an empty justification does not cancel";
    // Saved with a text.
    janelas.depois([](QWidget* j) {
        auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(j);
        ASSERT_TRUE(d);
        d->DBMemo1->setFocus();
        QTest::keyClicks(d->DBMemo1, "Pecuarista vendeu a outro frigorifico");
        d->B_SairClick();
    });
    ASSERT_TRUE(clica([&] { w->SpeedButton2Click(); })) << erros.join("|").toStdString();
    EXPECT_EQ(situacao(15227), "CA");
    EXPECT_EQ(valor("select justificativa_cancelamento from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = 15227"),
              "Pecuarista vendeu a outro frigorifico");
    // Undone from the list: the justification goes.
    ASSERT_TRUE(clica([&] { w->SpeedButton2Click(); }));
    EXPECT_EQ(situacao(15227), "PE");
    EXPECT_EQ(valor("select coalesce(justificativa_cancelamento, 'null') from "
                    "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227"),
              "null");
}

TEST_F(Transicoes, CancelOfAnOrderWithAReceptionIsRefused) {
    const std::string id = valor(
        "select min(id_ordem_compra_gado) from korva_pec.recebimento_gado r "
        "join korva_pec.ordem_compra_gado o using (id_ordem_compra_gado) "
        "where o.situacao = 'RE' and o.codigo_empresa = 1");
    ASSERT_FALSE(id.empty());
    abre();
    posiciona(std::stoll(id));
    clica([&] { w->SpeedButton2Click(); });
    EXPECT_TRUE(ultima().startsWith("Atenção! Existe Recebimento Gado"));
    EXPECT_EQ(situacao(std::stoll(id)), "RE");
}

namespace {

// The detail window opened on the list's row by "&Altera", with `passos` run while it shows.
void comDetalhe(TF_OrdemCompra& lista, const std::function<void(TF_OrdemCompraDetalhe&)>& passos) {
    bool rodou = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(QApplication::activeModalWidget());
        ASSERT_TRUE(d);
        rodou = true;
        passos(*d);
        if (d->Showing()) d->B_SairClick();
    });
    lista.B_NovoClick(TF_OrdemCompra::Operacao::Altera);
    EXPECT_TRUE(rodou);
}

}  // namespace

TEST_F(Transicoes, CloseApproveAndCancelFromTheDetailWindow) {
    abre();
    posiciona(15227);
    comDetalhe(*w, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(d.SpeedButton25->Enabled());
        ASSERT_TRUE(clica([&] { d.SpeedButton25Click(); })) << erros.join("|").toStdString();
        EXPECT_EQ(situacao(15227), "FE") << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(w->MainTable->State(), db::DatasetState::Edit) << "the window keeps editing";
        EXPECT_EQ(d.SpeedButton25->Hint(), "Desfazer fechamento");
        Janelas janelas;
        janelas.depois(Login("ana_souza", "nelore"));
        ASSERT_TRUE(clica([&] { d.SpeedButton38Click(); })) << erros.join("|").toStdString();
        EXPECT_EQ(situacao(15227), "AP");
        EXPECT_EQ(historico(15227, "AP"), 1);
        janelas.depois([](QWidget* j) {
            auto* c = qobject_cast<TF_JustificativaOrdemCompraGado*>(j);
            ASSERT_TRUE(c);
            c->DBMemo1->setFocus();
            QTest::keyClicks(c->DBMemo1, "Ordem duplicada");
            c->B_SairClick();
        });
        ASSERT_TRUE(clica([&] { d.SpeedButton28Click(); })) << erros.join("|").toStdString();
        EXPECT_EQ(situacao(15227), "CA");
    });
    EXPECT_EQ(situacao(15227), "CA");
}

TEST_F(Transicoes, ModifyAnApprovedOrder) {
    const qint64 id = 15216;
    ASSERT_EQ(situacao(id), "AP");
    abre();
    posiciona(id);
    comDetalhe(*w, [&](TF_OrdemCompraDetalhe& d) {
        Janelas janelas;
        janelas.depois(Login("ana_souza", "nelore"));
        ASSERT_TRUE(clica([&] { d.btnModificarClick(); })) << erros.join("|").toStdString();
        EXPECT_EQ(situacao(id), "FE") << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_GT(std::stoll(valor("select coalesce(id_modifica_oc, 0) from "
                                   "korva_pec.ordem_compra_gado where id_ordem_compra_gado = " +
                                   std::to_string(id))),
                  0);
        EXPECT_EQ(historico(id, "CA"), 1);
        EXPECT_TRUE(d.v_modifica);
        EXPECT_GT(f("ID_MODIFICA_OC").AsInteger(), 0);
    });
    // Closing the window approved the modification, once.
    EXPECT_EQ(valor("select count(*) || '/' || min(situacao) from korva_pec.modifica_oc where "
                    "id_ordem_compra_gado = " +
                    std::to_string(id)),
              "1/F");
    EXPECT_EQ(valor("select coalesce(id_modifica_oc, 0) from korva_pec.ordem_compra_gado where "
                    "id_ordem_compra_gado = " +
                    std::to_string(id)),
              "0");
}

// With the daily purchase limit the close and its undo in the detail window lock and free the
// items, the negotiated prices and the payment forms as the window's opening does.
TEST_F(Transicoes, TheDailyLimitLockFollowsTheCloseAndItsUndoInTheDetailWindow) {
    formas(15229, {"100"});
    abre();
    w->DBLookupComboBox1->SetKeyValue(3.0);  // company 2's line: the limit is on
    w->DBLookupComboBox1CloseUp();
    posiciona(15229);
    comDetalhe(*w, [&](TF_OrdemCompraDetalhe& d) {
        auto livres = [&] {
            return std::vector<bool>{d.Itens->SpeedButton6->isEnabled(),
                                     d.Itens->SpeedButton11->isEnabled(),
                                     d.Itens->SpeedButton13->isEnabled(),
                                     d.PrecosNegociados->cxButtonAlteraPrecoNegociado->isEnabled(),
                                     d.FormaPagamento->SpeedButton15->isEnabled(),
                                     d.FormaPagamento->SpeedButton16->isEnabled()};
        };
        auto negociado = [&] {
            return d.PrecosNegociados->cxGridDBTableView1
                ->FindColumn("cxGridDBTableView1ValorNegociado")
                ->ReadOnly();
        };
        EXPECT_EQ(livres(), std::vector<bool>(6, true)) << "pending";
        ASSERT_TRUE(clica([&] { d.SpeedButton25Click(); })) << erros.join("|").toStdString();
        ASSERT_EQ(situacao(15229), "FE") << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(livres(), std::vector<bool>(6, false)) << "closed";
        EXPECT_TRUE(negociado());
        EXPECT_FALSE(d.FormaPagamento->view_FormaPagamento->Editing());
        ASSERT_TRUE(clica([&] { d.SpeedButton25Click(); })) << erros.join("|").toStdString();
        ASSERT_EQ(situacao(15229), "PE");
        EXPECT_EQ(livres(), std::vector<bool>(6, true)) << "reopened";
        EXPECT_FALSE(negociado());
    });
}

// The commands' captions and hints that the transitions and the forecast set follow the
// language.
TEST_F(Transicoes, TransitionCaptionsInTheActiveLanguage) {
    abre();
    posiciona(15227);
    std::unique_ptr<TF_OrdemCompraReprogramar> r(
        ui::Form::make<TF_OrdemCompraReprogramar>(w, 15227.0));
    std::unique_ptr<TF_OrdemCompraFecharPrevisaoEscala> p(
        ui::Form::make<TF_OrdemCompraFecharPrevisaoEscala>(w));
    std::unique_ptr<TF_OrdemCompraJustificativaPreco> j(
        ui::Form::make<TF_OrdemCompraJustificativaPreco>(w));
    EXPECT_EQ(p->btnFechar->Caption(), "&Fechar Escala");
    struct Caso {
        int idioma;
        const char *reprogramar, *fechar, *confirmar, *cancelar, *dica;
    } casos[] = {
        {ui::langEnglish, "&Reschedule", "&Close Slaughter Forecast", "&Confirm", "C&ancel",
         "Undo closing"},
        {ui::langSpanish, "&Reprogramar", "&Cerrar Previsión Faena", "&Confirmar", "C&ancelar",
         "Deshacer cierre"},
        {ui::langPortuguese, "&Reprogramar", "&Fechar Previsão Abate", "&Confirmar", "C&ancelar",
         "Desfazer fechamento"},
    };
    comDetalhe(*w, [&](TF_OrdemCompraDetalhe& d) {
        ASSERT_TRUE(clica([&] { d.SpeedButton25Click(); })) << erros.join("|").toStdString();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.idioma);
            ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
            EXPECT_EQ(r->btnReprogramar->Caption(), QString::fromUtf8(c.reprogramar));
            EXPECT_EQ(p->btnFechar->Caption(), QString::fromUtf8(c.fechar));
            EXPECT_EQ(j->B_Sair->Caption(), QString::fromUtf8(c.confirmar));
            EXPECT_EQ(j->bCancelar->Caption(), QString::fromUtf8(c.cancelar));
            EXPECT_EQ(d.SpeedButton25->Hint(), QString::fromUtf8(c.dica));
        }
    });
}

namespace {

// The statements the client runs on a connection, told apart by text: the list's own statement
// (the day's positions over every order of the period) and its one-row form. A statement is
// counted at each Bind; a prepared one is known by the name its Parse gave it.
class Rastro {
  public:
    explicit Rastro(PGconn* c) : m_conn(c) {
        char nome[] = "/tmp/korva_rastroXXXXXX";
        const int fd = mkstemp(nome);
        m_caminho = nome;
        m_escrita = fdopen(fd, "w");
        PQtrace(m_conn, m_escrita);
        PQsetTraceFlags(m_conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    ~Rastro() {
        PQuntrace(m_conn);
        std::fclose(m_escrita);
        std::remove(m_caminho.c_str());
    }
    struct Contagem {
        int lista = 0, umaLinha = 0, todas = 0;
    };
    // What was run since the previous call.
    Contagem conta() {
        std::fflush(m_escrita);
        std::ifstream in(m_caminho);
        in.seekg(m_lido);
        std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        m_lido += std::streamoff(texto.size());
        Contagem c;
        size_t at = 0;
        while ((at = texto.find("F\t", at)) != std::string::npos) {
            if (at > 0 && texto[at - 1] != '\n') {
                at += 2;
                continue;
            }
            const size_t fim = texto.find("\nF\t", at + 2);
            const std::string msg = texto.substr(at, fim == std::string::npos ? fim : fim - at);
            at = fim == std::string::npos ? texto.size() : fim + 1;
            const size_t tipo = msg.find('\t', 2) + 1;
            auto aspas = [&](int n) {  // the n-th quoted token
                size_t p = tipo;
                for (int i = 0; i <= n; ++i) {
                    p = msg.find('"', p);
                    const size_t q = msg.find('"', p + 1);
                    if (i == n) return msg.substr(p + 1, q - p - 1);
                    p = q + 1;
                }
                return std::string();
            };
            if (msg.compare(tipo, 5, "Parse") == 0) {
                const bool lista = msg.find("row_number() OVER") != std::string::npos;
                const bool uma = msg.find("0 AS campo_resource") != std::string::npos;
                m_tipos[aspas(0)] = lista ? 1 : uma ? 2 : 0;
            } else if (msg.compare(tipo, 4, "Bind") == 0) {
                ++c.todas;
                const int t = m_tipos[aspas(1)];
                c.lista += t == 1;
                c.umaLinha += t == 2;
            } else if (msg.compare(tipo, 5, "Query") == 0) {
                ++c.todas;
            }
        }
        return c;
    }

  private:
    PGconn* m_conn;
    std::string m_caminho;
    FILE* m_escrita = nullptr;
    std::streamoff m_lido = 0;
    std::map<std::string, int> m_tipos;  // statement name: 1 the list, 2 its one-row form
};

}  // namespace

// After each transition the list's row and its calendar item show the stored order, read by the
// one-row statement once; the list is not opened again and its statement not run.
TEST_F(Transicoes, EachTransitionRefreshesTheListRowAndItsCalendarItemAlone) {
    const qint64 id = 15227;
    formas(id, {"100"});
    Rastro rastro(conn);
    abre();
    posiciona(id);
    ASSERT_GE(rastro.conta().lista, 1) << "the counter sees the list's statement";
    int aberturas = 0;
    w->MainTable->AfterOpen.add([&](db::Dataset&) { ++aberturas; });
    const int linhas = w->MainTable->RecordCount();
    const qint64 posicao = f("CAMPO_RESOURCE").AsInteger();

    auto confere = [&](const char* passo, const std::string& esperada) {
        SCOPED_TRACE(passo);
        const Rastro::Contagem c = rastro.conta();
        EXPECT_EQ(situacao(id), esperada) << ui::Dialogs::texts().join(" | ").toStdString();
        EXPECT_EQ(c.lista, 0) << "the list's statement ran again";
        EXPECT_EQ(c.umaLinha, 1) << "the row is read back once";
        EXPECT_EQ(aberturas, 0);
        EXPECT_EQ(w->MainTable->RecordCount(), linhas);
        EXPECT_EQ(f("Número Ordem Compra").AsInteger(), id) << "the row stays current";
        EXPECT_EQ(f("Situação").AsString().toStdString(), esperada);
        EXPECT_EQ(f("CAMPO_RESOURCE").AsInteger(), posicao) << "its place in the day stays";
        const CalendarItem* item = w->DBPlanner2->item(id);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->fontColor, situacao::Cor(QString::fromStdString(esperada)));
        EXPECT_EQ(item->html, f("NUMERO_DESCRICAO_OC").AsString());
        EXPECT_EQ(item->position, posicao);
    };

    Janelas janelas;
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); })) << erros.join("|").toStdString();
    confere("close", "FE");
    janelas.depois(Login("ana_souza", "nelore"));
    ASSERT_TRUE(clica([&] { w->SpeedButton4Click(); })) << erros.join("|").toStdString();
    confere("approve", "AP");
    janelas.depois(Login("ana_souza", "nelore"));
    ASSERT_TRUE(clica([&] { w->SpeedButton4Click(); })) << erros.join("|").toStdString();
    confere("undo approval", "FE");
    ASSERT_TRUE(clica([&] { w->SpeedButton1Click(); })) << erros.join("|").toStdString();
    confere("undo close", "PE");
    janelas.depois([](QWidget* j) {
        auto* c = qobject_cast<TF_JustificativaOrdemCompraGado*>(j);
        ASSERT_TRUE(c);
        c->DBMemo1->setFocus();
        QTest::keyClicks(c->DBMemo1, "Ordem duplicada");
        c->B_SairClick();
    });
    ASSERT_TRUE(clica([&] { w->SpeedButton2Click(); })) << erros.join("|").toStdString();
    confere("cancel", "CA");
    ASSERT_TRUE(clica([&] { w->SpeedButton2Click(); })) << erros.join("|").toStdString();
    {
        // The undo clears the stored justification and reads the row back for it once more.
        SCOPED_TRACE("undo cancel");
        const Rastro::Contagem c = rastro.conta();
        EXPECT_NE(situacao(id), "CA");
        EXPECT_EQ(c.lista, 0);
        EXPECT_EQ(c.umaLinha, 2);
        EXPECT_EQ(f("Situação").AsString().toStdString(), situacao(id));
        EXPECT_TRUE(f("JUSTIFICATIVA_CANCELAMENTO").IsNull());
        EXPECT_EQ(w->DBPlanner2->item(id)->fontColor,
                  situacao::Cor(QString::fromStdString(situacao(id))));
    }
    EXPECT_TRUE(janelas.consumidas());

    // What the one-row statement read is what the whole list reads.
    db::Query lista;
    lista.SetSQL(w->MainTable->SQL());
    for (int i = 0; i < lista.ParamCount(); ++i)
        lista.GetParams().Items(i).SetValue(
            w->MainTable->ParamByName(lista.GetParams().Items(i).Name()).Value());
    lista.Open();
    ASSERT_TRUE(lista.Locate("Número Ordem Compra", QVariant(double(id))));
    for (int i = 0; i < lista.FieldCount(); ++i) {
        const db::Field& de = lista.Fields(i);
        EXPECT_EQ(f(de.FieldName().toUtf8().constData()).AsString(), de.AsString())
            << de.FieldName().toStdString();
    }
}

// "&Modificar" in the detail window reads the list's row back by its one-row statement too.
TEST_F(Transicoes, ModifyRefreshesTheListRowAlone) {
    const qint64 id = 15216;
    ASSERT_EQ(situacao(id), "AP");
    Rastro rastro(conn);
    abre();
    posiciona(id);
    comDetalhe(*w, [&](TF_OrdemCompraDetalhe& d) {
        rastro.conta();
        Janelas janelas;
        janelas.depois(Login("ana_souza", "nelore"));
        ASSERT_TRUE(clica([&] { d.btnModificarClick(); })) << erros.join("|").toStdString();
        const Rastro::Contagem c = rastro.conta();
        EXPECT_EQ(situacao(id), "FE");
        EXPECT_EQ(c.lista, 0);
        EXPECT_EQ(c.umaLinha, 1);
        EXPECT_EQ(f("Situação").AsString(), "FE");
        EXPECT_GT(f("ID_MODIFICA_OC").AsInteger(), 0);
        EXPECT_EQ(w->DBPlanner2->item(id)->fontColor, situacao::Cor(situacao::Fechada));
    });
}
