// The situation changes of an order against the real server: the transition table, the close
// with its checks and follow-ups, the cancel with its justification, the approval with the
// re-login, its history and the webhook on a loopback receiver, and "Modificar".
#include "orders/Situacao.h"
#include "orders/detail/TF_JustificativaOrdemCompraGado.h"
#include "orders/detail/TF_OrdemCompraJustificativaPreco.h"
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
