// The webhook sender and the purchase-order document against a receiver on loopback: what is
// sent, what is logged on the sender's own session, and how each kind of answer ends.
#include "frame/routines/U_KORVA.h"
#include "platform/net/Http.h"
#include "services/Conexao.h"
#include "services/OrdemCompraAnimais.h"
#include "tests/services/ServicesFixture.h"

using namespace korva;
using namespace korva::services;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

const char* kSenha = "segredo-webhook-123";

QString foraDoPadrao() {
    return QStringLiteral(
        "Atenção Json fora do padrão esperado pelo Tolvaren ERP! Campos esperados: status e "
        "message, por favor verifique!");
}

class Webhook : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        net::HttpSettings::setCaFile(QString::fromStdString(TestPeer::caFile()));
        propriedade = value(
            "SELECT min(id_propriedade_rural) FROM korva_pec.propriedade_rural "
            "WHERE id_entidade = 103");
        test::exec(dono, R"(
UPDATE korva_pec.especie_gado SET codigo_material_recebimento = 5000 + id_especie_gado;
UPDATE korva_mat.integracao_recurso SET stored_procedure = 'webhooks/ordem-compra-animais'
 WHERE id_integracao_api = 1;
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,
    id_entidade_proprietario, id_propriedade_rural, data_emissao, data_embarque, data_abate,
    tipo_abate, rastreado, id_destino_abate, peso_morto, pesar_balanca, funrural_livre)
VALUES (900001, 1, 103, )" + propriedade +
                             R"(, '2026-12-01 08:30:00', NULL, '2026-12-20',
    'P', NULL, 1, NULL, 1, 0);
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra,
    id_ordem_compra_gado, codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo)
VALUES (990001, 900001, 1, '2026-12-20', 40, 3), (990002, 900001, 4, '2027-01-19', 60, 2);
INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado,
    id_especie_gado, id_raca, quantidade, peso_medio, valor_arroba)
VALUES (990011, 900001, 1, 1, 20, 540.5, 312.75), (990012, 900001, 2, 2, 15, 420, 300),
       (990013, 900001, 4, NULL, 3, 610.25, 305.1);)");
    }
    void TearDown() override {
        // No password of the receiver in any log row.
        EXPECT_EQ(value(std::string("SELECT count(*) FROM korva_mat.integracao_log WHERE "
                                    "coalesce(json_envio,'') || coalesce(json_retorno,'') || "
                                    "coalesce(mensagem_retorno,'') LIKE '%") +
                        kSenha + "%'"),
                  "0");
        net::HttpSettings::setDefaultReadTimeoutMs(60000);
        ServicesTest::TearDown();
    }
    void configura(const std::string& url) {
        test::exec(dono, "UPDATE korva_mat.integracao_api SET url = '" + url +
                             "/api/', usuario = ' hook ', senha = ' " + kSenha +
                             " ' WHERE id_integracao_api = 1");
    }
    std::string golden() const {
        return R"({"documento":"OrdemCompraAnimais","operacao":"insert","id_integracao":900001,)"
               R"("dados":{"codigo_empresa":1,"documento":"900001","cnpj":"02822512000169",)"
               R"("id_propriedade_rural":)" +
               propriedade +
               R"(,"data_emissao":"2026-12-01 08:30:00","data_embarque":null,)"
               R"("data_abate":"2026-12-20 00:00:00","tipo_abate":"P","rastreado":0,)"
               R"("id_procedencia":1,"peso_morto":0,"pesar_balancao":1,"funrural_livre":0,)"
               R"("id_monitoramento":"","forma_pagamento":[{"codigo_forma_pagamento":1,)"
               R"("codigo_especie_titulo":3,"data_pagamento":"2026-12-20 00:00:00","porcentagem":40},)"
               R"({"codigo_forma_pagamento":4,"codigo_especie_titulo":2,)"
               R"("data_pagamento":"2027-01-19 00:00:00","porcentagem":60}],)"
               R"("itens":[{"id_raca":1,"codigo_produto":5001,"quantidade":20,"media_peso":540.5,)"
               R"("valor_unitario":312.75,"valor_total":3380827.5},)"
               R"({"id_raca":2,"codigo_produto":5002,"quantidade":15,"media_peso":420,)"
               R"("valor_unitario":300,"valor_total":1890000},)"
               R"({"id_raca":0,"codigo_produto":5004,"quantidade":3,"media_peso":610.25,)"
               R"("valor_unitario":305.1,"valor_total":558561.83}]}})";
    }
    std::vector<std::string> log() {
        return rows(
            "SELECT identificador, chave, situacao, resolve_integracao, "
            "coalesce(id_resolve_integracao::text, '-'), coalesce(mensagem_retorno, '') "
            "FROM korva_mat.integracao_log ORDER BY id_integracao_log");
    }
    std::string ultimaMensagem() {
        return value(
            "SELECT coalesce(ultima_mensagem, '-') FROM korva_mat.integracao_recurso "
            "WHERE id_integracao_api = 1");
    }
    QString post(const char* op = "I", const char* id = "900001") {
        TOrdemCompraAnimais m(&host());
        return m.Post_OrdemCompraAnimais(id, op, "N");
    }
    std::string propriedade;
};

}  // namespace

TEST_F(Webhook, DocumentWithTwoTermsAndThreeItemsEqualsTheGoldenTextOverHttps) {
    TestPeer peer(true);
    configura(peer.url());
    EXPECT_EQ(post(), "OK");
    ASSERT_EQ(peer.count(), 1u);
    const auto r = peer.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/webhooks/ordem-compra-animais");
    EXPECT_EQ(r.body, golden());
    EXPECT_EQ(r.header("Content-Type"), "application/json");
    EXPECT_EQ(r.header("Content-Encoding"), "UTF-8");
    EXPECT_EQ(r.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_EQ(r.header("Accept"),
              "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    // The credentials, trimmed, with the first request.
    EXPECT_EQ(r.header("Authorization"),
              "Basic " + QByteArray("hook:segredo-webhook-123").toBase64().toStdString());
    EXPECT_EQ(log(), std::vector<std::string>{"INCLUSÃO|900001|Integração Concluida|0|-|"
                                              "{\"status\":\"OK\",\"message\":\"Recebido\"}"});
    EXPECT_EQ(ultimaMensagem(), "Integração OK");
}

TEST_F(Webhook, UndoPostsTheSameDocumentAsDeleteAndEmptyPartsAreLeftOut) {
    TestPeer peer;
    configura(peer.url());
    test::exec(
        dono,
        "DELETE FROM korva_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 900001;"
        "UPDATE korva_pec.ordem_compra_gado SET peso_morto = 1 WHERE id_ordem_compra_gado = 900001;"
        "INSERT INTO korva_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento,"
        " id_ordem_compra_gado, id_monitoramento) VALUES (1, 900001, '4471')");
    EXPECT_EQ(post("D"), "OK");
    const auto doc = nlohmann::ordered_json::parse(peer.requests().front().body);
    EXPECT_EQ(peer.requests().front().method, "POST");
    EXPECT_EQ(doc["operacao"], "delete");
    EXPECT_FALSE(doc["dados"].contains("itens"));
    EXPECT_EQ(doc["dados"]["forma_pagamento"].size(), 2u);
    EXPECT_EQ(doc["dados"]["peso_morto"], 1);
    EXPECT_EQ(doc["dados"]["id_monitoramento"], "4471");
    EXPECT_EQ(log().front().rfind("EXCLUSÃO|900001|", 0), 0u);

    // A second monitoring row is the database's error, returned as the result.
    test::exec(dono,
               "INSERT INTO korva_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento,"
               " id_ordem_compra_gado, id_monitoramento) VALUES (2, 900001, '4472')");
    EXPECT_TRUE(post().contains("more than one row")) << post().toStdString();
}

TEST_F(Webhook, RefusalRaisesWithItsMessageAndTheLogSurvivesTheRollback) {
    TestPeer peer;
    configura(peer.url());
    peer.setDefault(Answer(200, R"({"status":"ERRO","mensagem":"Pedido bloqueado no destino"})"));
    db::Database& d = host();
    d.StartTransaction();
    // A write of the caller's transaction (the approval's routine writes the order so).
    d.exec(
        "UPDATE korva_pec.ordem_compra_gado SET observacao = 'Aprovada' WHERE "
        "id_ordem_compra_gado = 900001");
    QString erro;
    try {
        IntegraOrdemCompraAnimais("900001", "I", &d);
    } catch (const db::Error& e) {
        erro = e.message();
    }
    d.Rollback();
    EXPECT_EQ(erro, "Erro ao comunicar com o WebHooks \rPedido bloqueado no destino");
    EXPECT_EQ(value("SELECT coalesce(observacao, '-') FROM korva_pec.ordem_compra_gado WHERE "
                    "id_ordem_compra_gado = 900001"),
              "-");
    // Logged once, as pending: never first as a concluded integration.
    EXPECT_EQ(log(),
              std::vector<std::string>{
                  "INCLUSÃO|900001|Integração Pendente (Cliente)|1|-|Pedido bloqueado no destino"});
    EXPECT_EQ(ultimaMensagem(), "Integração com pendências");
}

TEST_F(Webhook, RefusedConnectionIsLoggedAndTheNextSuccessSettlesIt) {
    configura("http://127.0.0.1:" + std::to_string(TestPeer::closedPort()));
    const QString r = post();
    EXPECT_TRUE(r.startsWith("Conexão recusada por 127.0.0.1:")) << r.toStdString();
    auto l = log();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].substr(0, l[0].find("|{")),
              "INCLUSÃO|900001|Conexão Recusada (Servidor não está online)|1|-");
    EXPECT_EQ(ultimaMensagem(), "Não Houve Integração");

    TestPeer peer;
    configura(peer.url());
    EXPECT_EQ(post(), "OK");
    l = log();
    ASSERT_EQ(l.size(), 2u);
    const std::string novo = value("SELECT max(id_integracao_log) FROM korva_mat.integracao_log");
    EXPECT_EQ(l[0].substr(0, l[0].find("|{")),
              "INCLUSÃO|900001|Conexão Recusada (Servidor não está online)|0|" + novo);
    EXPECT_EQ(l[1].rfind("INCLUSÃO|900001|Integração Concluida|0|-|", 0), 0u);
    EXPECT_EQ(ultimaMensagem(), "Não Houve Integração");  // a settling exchange leaves it
}

TEST_F(Webhook, SlowReceiverGivesUpAtTheTimeOut) {
    TestPeer peer;
    configura(peer.url());
    peer.setDefault(Answer(200, R"({"status":"OK","message":"tarde"})", "application/json", 1500));
    net::HttpSettings::setDefaultReadTimeoutMs(250);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_TRUE(post().startsWith("Tempo esgotado")) << post().toStdString();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1400));
    EXPECT_EQ(log().front().rfind("INCLUSÃO|900001|Integração Pendente (Cliente)|1|-|{", 0), 0u);
}

TEST_F(Webhook, MalformedAnswersGetTheMessageOrAClearError) {
    TestPeer peer;
    configura(peer.url());
    struct Case {
        const char* name;
        Answer answer;
        QString expected;  // the result (prefix)
        const char* situacao;
    } cases[] = {
        {"not json", Answer(200, "<html>status message</html>", "text/html"),
         "Resposta do WebHooks não é um objeto JSON", "Integração Pendente (Cliente)"},
        {"no status", Answer(200, R"({"message":"sem situação"})"), foraDoPadrao(),
         "Integração Pendente (Cliente)"},
        {"empty body", Answer(200, ""), foraDoPadrao(), "Integração Pendente (Cliente)"},
        {"truncated", Answer(200, R"({"status":"OK","message":"cor)"),
         "Resposta do WebHooks não é um objeto JSON", "Integração Pendente (Cliente)"},
        {"403 empty", Answer(403, "  ", "text/plain"),
         R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)"},
        {"500 text", Answer(500, "Falha interna do receptor", "text/plain"),
         "Falha interna do receptor", "Integração Pendente (Servidor)"},
        {"status word only", Answer(200, R"({"status":"OK"})"), foraDoPadrao(),
         "Integração Pendente (Cliente)"},
        // Nested 200,000 levels deep: unreadable, and not kept whole in the log.
        {"200,000 levels",
         Answer(200, R"({"status":"OK","message":)" + std::string(200000, '[') +
                         std::string(200000, ']') + "}"),
         "Resposta do WebHooks não é um objeto JSON", "Integração Pendente (Cliente)"},
    };
    for (const Case& c : cases) {
        peer.setDefault(c.answer);
        test::exec(dono, "DELETE FROM korva_mat.integracao_log");
        const QString r = post();
        EXPECT_TRUE(r.startsWith(c.expected)) << c.name << ": " << r.toStdString();
        const auto l = log();
        ASSERT_EQ(l.size(), 1u) << c.name;
        EXPECT_NE(l[0].find(c.situacao), std::string::npos) << c.name << ": " << l[0];
        EXPECT_LT(std::stoul(value("SELECT max(length(coalesce(json_retorno, ''))) FROM "
                                   "korva_mat.integracao_log")),
                  1000u)
            << c.name;
    }
}

TEST_F(Webhook, ConfigurationNamesOperationsAndIdsAreChecked) {
    // Without an address the webhook is off: "OK", nothing sent, nothing logged.
    EXPECT_EQ(post(), "OK");
    EXPECT_TRUE(log().empty());
    IntegraOrdemCompraAnimais("900001", "I", &host());  // does not raise

    TestPeer peer;
    configura(peer.url());
    // A non-numeric id is refused before anything is sent.
    EXPECT_TRUE(post("I", "90x").startsWith("Identificador de integração inválido"));
    EXPECT_EQ(post("I", "123456"), "Ordem de Compra Animais não foi encontrada, Verifique.");
    EXPECT_EQ(peer.count(), 0u);

    TConexao c(&host());
    // The resource check takes any part of the name; the request only the whole name.
    EXPECT_TRUE(c.RecursoHabilitado("tolvarenweb", "ordemcompraanimais"));
    EXPECT_EQ(c.RetornaNomeServico("TOLVARENWEBHOOKS", "OrdemCompraAnimais"),
              "webhooks/ordem-compra-animais");
    EXPECT_EQ(c.RetornaNomeServico("TolvarenWebhooks", "Outro"), "Outro");
    int status = -1;
    EXPECT_EQ(c.RequestJson("Tolvaren", "I", "x", "1", nlohmann::ordered_json::object(), status,
                            "I", "N"),
              R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(status, -1);
    // "G" sends nothing and its empty answer is outside the standard.
    EXPECT_THROW(c.RequestJson("tolvarenwebhooks", "G", "webhooks/ordem-compra-animais", "1",
                               nlohmann::ordered_json::object(), status, "G", "N"),
                 db::Error);
    EXPECT_EQ(peer.count(), 0u);
    EXPECT_EQ(log().back(),
              "CONSULTA|1|Integração Pendente (Cliente)|1|-|" + foraDoPadrao().toStdString());
    // With a status "OK" and a "mensagem" member the whole reply comes back when asked.
    peer.setDefault(Answer(200, R"({"status":"OK","mensagem":"ok"})"));
    EXPECT_EQ(c.RequestJson("TolvarenWebhooks", "U", "webhooks/ordem-compra-animais", "7",
                            c.RetornaHeadJson("X", "update", "7"), status, "U", "S"),
              R"({"status":"OK","message":"ok"})");
    EXPECT_EQ(status, 200);
    EXPECT_EQ(peer.requests().back().method, "PUT");
    EXPECT_EQ(peer.requests().back().body,
              R"({"documento":"X","operacao":"update","id_integracao":7})");
    EXPECT_EQ(TConexao::RetornaOperacao("Dx"), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao("i"), "update");
}
