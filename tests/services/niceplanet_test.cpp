// The monitoring-service client against a scripted service on loopback: login, lookups,
// the monitoring request, the registrations and their log rows (never with the password).
#include "services/NicePlanetAPI.h"
#include "tests/services/ServicesFixture.h"

#include <QTemporaryDir>

using namespace korva;
using namespace korva::services;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

const char* kSenha = "segredo-monitor-456";
const char* kToken = R"({"X-Token":"tok-1"})";

class NicePlanet : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        test::exec(
            dono,
            "UPDATE korva_mat.integracao_api SET url = '" + peer.url() +
                "/api', usuario = 'monitor@vale', senha = '" + kSenha +
                "', dominio = 'vale' WHERE nome = 'SMGEO';"
                "INSERT INTO korva_mat.integracao_recurso (id_integracao_api, nome_recurso, "
                "stored_procedure) "
                "SELECT 2, r, '/' || r FROM unnest(ARRAY['pecuarista_novo', 'pecuarista_editar', "
                "'propriedade_nova', 'nfe_nova', 'nfe_editar', 'pecuarista_files_novo', "
                "'vinculo_editar']) r;");
        propriedade = value(
            "SELECT min(id_propriedade_rural) FROM korva_pec.propriedade_rural WHERE id_entidade = "
            "103");
        test::exec(dono,
                   "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, "
                   "id_entidade_proprietario, id_propriedade_rural) VALUES (900002, 1, 103, " +
                       propriedade + ")");
        peer.script("/api/login", Answer(200, kToken));
    }
    void TearDown() override {
        EXPECT_EQ(value(std::string("SELECT count(*) FROM korva_mat.integracao_log WHERE "
                                    "coalesce(json_envio,'') || coalesce(json_retorno,'') || "
                                    "coalesce(mensagem_retorno,'') LIKE '%") +
                        kSenha +
                        "%' OR "
                        "json_envio LIKE '%senha%'"),
                  "0");
        ServicesTest::TearDown();
    }
    std::vector<std::string> log(const std::string& filtro = "true") {
        return rows(
            "SELECT chave, identificador, situacao, coalesce(mensagem_retorno, '') FROM "
            "korva_mat.integracao_log WHERE " +
            filtro + " ORDER BY id_integracao_log");
    }
    void integra(const char* codigoFazenda, const char* idPecuarista) {
        test::exec(
            dono,
            std::string("UPDATE korva_pec.propriedade_rural SET codigo_fazenda_integracao = ") +
                (codigoFazenda ? std::string("'") + codigoFazenda + "'" : "NULL") +
                ", id_integracao_vinculo = 'V9' WHERE id_propriedade_rural = " + propriedade +
                "; UPDATE korva_pec.pecuarista SET id_integracao = " +
                (idPecuarista ? std::string("'") + idPecuarista + "'" : "NULL") +
                " WHERE id_entidade = 103");
    }
    TMonitoramento monitoramento(const QString& car, const QString& id = {}) {
        tNicePlanetAPI api(&host());
        return api.obterMonitoramento(car, "VC-ROO", "900002", id, true, "1",
                                      "Urgente: lote grande", QString::fromStdString(propriedade));
    }
    TestPeer peer;
    std::string propriedade;
};

}  // namespace

TEST_F(NicePlanet, LoginSendsTheCredentialsAndLogsTheRequestWithoutThePassword) {
    tNicePlanetAPI api(&host());
    TAutenticacao a = api.autenticacao("900002", "OC");
    EXPECT_EQ(a.status, "Autenticado");
    EXPECT_EQ(a.token, "tok-1");
    EXPECT_EQ(a.jsonEnviado, R"({"email":"monitor@vale","dominio":"vale"})");
    const auto r = peer.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/api/login");
    EXPECT_EQ(r.body, std::string(R"({"email":"monitor@vale","senha":")") + kSenha +
                          R"(","dominio":"vale"})");
    EXPECT_EQ(log(), std::vector<std::string>{"OC 900002|OC - 900002|Executada|"});

    peer.script("/api/login", Answer(200, R"({"message":"Usuário ou senha inválidos"})"));
    a = api.autenticacao("7", "PEC");
    EXPECT_EQ(a.token, "");
    EXPECT_EQ(a.status, "");
    EXPECT_EQ(a.smessage, "Usuário ou senha inválidos");
    EXPECT_EQ(log().back(), "PEC 7|PEC - 7|Falha na Execução|Usuário ou senha inválidos");

    test::exec(dono, "UPDATE korva_mat.integracao_api SET url = 'http://127.0.0.1:" +
                         std::to_string(TestPeer::closedPort()) + "' WHERE nome = 'SMGEO'");
    tNicePlanetAPI fora(&host());
    a = fora.autenticacao("8", "OC");
    EXPECT_TRUE(a.smessage.startsWith("Conexão recusada por 127.0.0.1:"))
        << a.smessage.toStdString();
    EXPECT_EQ(nlohmann::json::parse(a.jsonRetorno.toStdString())["status"], "error");
}

TEST_F(NicePlanet, RancherAndPropertyLookupsAtTheService) {
    tNicePlanetAPI api(&host());
    EXPECT_EQ(api.listarPecuarista("", "900002").status, "CPF não Informado");
    EXPECT_EQ(peer.count(), 0u);

    peer.script("/api/pecuarista/listar", Answer(200, "false"));
    TPecuarista p = api.listarPecuarista("028.225.120-00", "900002");
    EXPECT_EQ(p.idPecuarista, "");
    EXPECT_EQ(log().back(),
              "OC 900002|Ordem Compra Gado - 900002|Falha na Execução|Pecuarista não localizado!");
    peer.script("/api/pecuarista/listar", Answer(200, R"({"message":"Domínio inválido"})"));
    EXPECT_EQ(api.listarPecuarista("1", "900002").status,
              "Listar Pecuarista - Domínio inválido - CPF: 1");
    peer.script("/api/pecuarista/listar", Answer(200, R"([{"id":41,"status":"Ativo"}])"));
    p = api.listarPecuarista("1", "900002");
    EXPECT_EQ(p.idPecuarista, "41");
    EXPECT_EQ(p.status, "Ativo");
    EXPECT_EQ(peer.requests().back().header("X-Token"), "tok-1");
    EXPECT_EQ(peer.requests().back().body, R"({"cpf":"1"})");

    // The service knows the property but not its rancher: the property's links give it.
    const std::string car = "MT-5102504-ABCD";
    test::exec(dono, "UPDATE korva_pec.propriedade_rural SET numero_car = '" + car +
                         "' WHERE id_propriedade_rural = " + propriedade);
    peer.script("/api/propriedade/listar", Answer(200, R"([{"id":55,"status":"Ativa"}])"));
    peer.script("/api/pecuarista/listar", Answer(200, "[]"));
    peer.script(
        "/api/vinculos/55",
        Answer(200, R"([{"propriedade":54,"pecuarista":1},{"propriedade":55,"pecuarista":77}])"));
    TPropriedade prop = api.listarPropriedade(QString::fromStdString(car), "900002", "tok-2");
    EXPECT_EQ(prop.idPropriedade, "55");
    EXPECT_EQ(prop.pecuarista.idPecuarista, "77");
    const auto reqs = peer.requests();
    EXPECT_EQ(reqs[reqs.size() - 4].header("X-Token"), "tok-2");
    EXPECT_EQ(reqs.back().header("X-Token"), "tok-2");
    EXPECT_EQ(reqs[reqs.size() - 2].body, R"({"cpf":"02.822.512/0001-69"})");
    EXPECT_EQ(reqs.back().path, "/api/vinculos/55");

    peer.script("/api/propriedade/listar", Answer(200, "FALSE"));
    try {
        api.listarPropriedade("X1", "900002", "tok-2");
        ADD_FAILURE();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.message(), "Propriedade não encontrada para o car X1! Por forvor verifique");
    }
    // A resource that is not configured while an SMGEO row exists.
    test::exec(dono, "DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'pecuarista'");
    EXPECT_THROW(
        {
            try {
                api.listarPecuarista("1", "900002");
            } catch (const db::Error& e) {
                EXPECT_EQ(
                    e.message(),
                    "Recurso pecuarista não parametrizado na TolvarenAPI! Por farvor verifique");
                throw;
            }
        },
        db::Error);
}

TEST_F(NicePlanet, LocalLookupsPreferTheOrdersOwnerAndRefuseNonNumericIds) {
    tNicePlanetAPI api(&host());
    EXPECT_EQ(api.listarPecuaristaOffline("900002", propriedade.c_str()).status,
              "Pecuarista não encontrado para este domínio!");
    integra("F1", "P1");
    const TPropriedade p = api.listarPropriedadeOffline("900002", propriedade.c_str(), {}, {});
    EXPECT_EQ(p.idPropriedade, "F1");
    EXPECT_EQ(p.idVinculo, "V9");
    EXPECT_EQ(p.pecuarista.idPecuarista, "P1");
    EXPECT_THROW(api.listarPecuaristaOffline("9x", "1"), db::Error);
    EXPECT_EQ(peer.count(), 0u);
}

TEST_F(NicePlanet, NewMonitoringRequestIsPlacedAndLogged) {
    integra("F1", "P1");
    peer.script("/api/solicitacao",
                Answer(200, R"({"insert_id":"321","status":"Solicitação registrada",)"
                            R"("status_solicitacao":0,"data_solicitacao":"2023-05-10 14:30:00"})"));
    const TMonitoramento m = monitoramento("MT-1");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(m.status_servico, "Solicitação registrada");
    EXPECT_EQ(m.data_solicitacao, QDateTime(QDate(2023, 5, 10), QTime(14, 30)));
    EXPECT_EQ(m.smessage, "");
    const auto r = peer.requests().back();
    EXPECT_EQ(r.path, "/api/solicitacao");
    EXPECT_EQ(r.body,
              R"({"pecuarista":"P1","propriedade":"F1","unidade_origem":"VC-ROO","prioridade":"1",)"
              R"("observacoes":"Urgente: lote grande"})");
    EXPECT_EQ(log("chave LIKE 'idSolicitacao%'"),
              std::vector<std::string>{"idSolicitacao: 321|Ordem Compra Gado - 900002|Executada|"
                                       "Operação realizada com sucesso!"});
    EXPECT_EQ(ui::Dialogs::texts().back(), "Operação realizada com sucesso!");

    // The service already holds a request: its data comes back as a success.
    peer.script("/api/solicitacao",
                Answer(200, R"({"error":true,"status":"Já existe",)"
                            R"("dados":[{"idSolicitacao":"300","status_solicitacao":"1"}]})"));
    const TMonitoramento existente = monitoramento("MT-1");
    EXPECT_EQ(existente.idSolicitacao, "300");
    EXPECT_EQ(existente.status_solicitacao_descricao, "Em Análise");
}

TEST_F(NicePlanet, NewRequestFailuresEndInTheHandler) {
    struct Case {
        const char* name;
        const char* codigoFazenda;
        const char* idPecuarista;
        Answer answer;
        QString car, expected;
    } cases[] = {
        {"empty car", "F1", "P1", Answer(), "",
         "Monitoramento Propriedade Rural - CAR não Informado"},
        {"no property code", nullptr, "P1", Answer(), "MT-1",
         "Propriedade Rural não encontrado para este domínio!"},
        {"no rancher id", "F1", nullptr, Answer(), "MT-1",
         "Vínculo não localizado para a propriedade CAR MT-1"},
        {"service refuses", "F1", "P1",
         Answer(200, R"({"error":true,"message":"Unidade inválida"})"), "MT-1", "Unidade inválida"},
        {"unreachable", "F1", "P1", Answer(503, "", "text/plain"), "MT-1",
         "HTTP/1.1 503 Service Unavailable"},
        {"not json", "F1", "P1", Answer(200, "<html>", "text/html"), "MT-1",
         "Solicitação de monitoramento: resposta do serviço fora do formato esperado."},
    };
    for (const Case& c : cases) {
        integra(c.codigoFazenda, c.idPecuarista);
        peer.script("/api/solicitacao", c.answer);
        peer.clear();
        const TMonitoramento m = monitoramento(c.car);
        EXPECT_EQ(m.smessage, c.expected) << c.name;
        EXPECT_EQ(m.status_servico, c.expected) << c.name;
        EXPECT_EQ(m.idSolicitacao, "") << c.name;
        EXPECT_EQ(m.status_solicitacao, "3") << c.name;
        EXPECT_EQ(m.status_monitoramento, "0") << c.name;
        EXPECT_EQ(ui::Dialogs::texts().back(), c.expected) << c.name;
        if (c.car.isEmpty()) {
            EXPECT_EQ(peer.count(), 0u);
        }
    }
    // A refused login: the request fails with the service's message.
    peer.script("/api/login", Answer(200, R"({"message":"Senha expirada"})"));
    EXPECT_EQ(monitoramento("MT-1").smessage, "Senha expirada");
}

TEST_F(NicePlanet, ReReadingARequestReadsItsStateAndResult) {
    peer.script(
        "/api/solicitacao/321",
        Answer(200, R"([{"status":"Respondida","status_solicitacao":"2",)"
                    R"("parecer":"Sem restrições","data_conclusao":"2023-05-10 14:30:00"}])"));
    peer.script(
        "/api/monitoramento/321",
        Answer(
            200,
            R"([{"situacao":"1","id":"M77","biomas":"Cerrado","latitude":-15.25,)"
            R"("longitude":"-56.1","status":"Concluído","PDF":"https:\\/\\/mon.exemplo\\/r.pdf",)"
            R"("data_monitoramento":"2023-05-11T08:00:00","parecer":"Liberado para compra"}])"));
    const TMonitoramento m = monitoramento("MT-1", "321");
    EXPECT_EQ(m.smessage, "");
    EXPECT_EQ(m.idSolicitacao, "321");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2023, 5, 10), QTime(14, 30)));
    EXPECT_EQ(m.status_monitoramento, "1");
    EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
    EXPECT_EQ(m.monitoramento, "M77");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.latitude, "-15,25");  // the workstation's form
    EXPECT_EQ(m.anotacoes, "");       // absent: empty
    EXPECT_EQ(m.pdf, "https://mon.exemplo/r.pdf");
    EXPECT_FALSE(m.data_monitoramento.isValid());  // "T" between date and time: no date
    EXPECT_EQ(m.parecer, "Liberado para compra");
    EXPECT_EQ(log("chave LIKE 'idSolicitacao%'").size(), 2u);

    // An empty result: the "3" state's opinion, or "not found".
    peer.script("/api/monitoramento/321", Answer(200, "[]"));
    peer.script("/api/solicitacao/321",
                Answer(200, R"([{"status_solicitacao":"3","parecer":"CAR cancelado"}])"));
    EXPECT_EQ(monitoramento("MT-1", "321").smessage, "CAR cancelado");
    peer.script("/api/solicitacao/321", Answer(200, R"([{"status_solicitacao":"1"}])"));
    TMonitoramento vazio = monitoramento("MT-1", "321");
    EXPECT_EQ(vazio.smessage, "Monitoramento não localizado!");
    EXPECT_EQ(vazio.idSolicitacao, "321");  // the caller's request stays
    peer.script("/api/monitoramento/321", Answer(200, R"([{"situacao":"5"}])"));
    peer.script("/api/solicitacao/321", Answer(200, R"([{"status":"x"}])"));
    vazio = monitoramento("MT-1", "321");
    EXPECT_EQ(vazio.status_monitoramento_descricao, "");
    EXPECT_EQ(vazio.status_solicitacao, "0");
    EXPECT_EQ(vazio.status_solicitacao_descricao, "Em Aberto");
    // Not JSON where a list is read.
    peer.script("/api/solicitacao/321", Answer(200, R"({"message":"Solicitação inexistente"})"));
    EXPECT_EQ(monitoramento("MT-1", "321").smessage, "Solicitação inexistente");
    // No "solicitacao" resource while SMGEO exists.
    integra("F1", "P1");
    test::exec(dono, "DELETE FROM korva_mat.integracao_recurso WHERE nome_recurso = 'solicitacao'");
    EXPECT_EQ(monitoramento("MT-1").smessage,
              "Recurso solicitacao não parametrizado na TolvarenAPI! Por farvor verifique");
}

TEST_F(NicePlanet, DateTextsAndDescriptions) {
    EXPECT_EQ(converterDataHora("2023-05-10 14:30:00"), "10/05/2023 14:30:00");
    EXPECT_EQ(converterDataHora("  "), "");
    EXPECT_EQ(converterDataHora("2023-05-10T14:30:00"), "10/05/2023T14:30:00");
    EXPECT_EQ(removerAposUltimaChave(R"({"a":{"b":1}} lixo)"), R"({"a":{"b":1}})");
    EXPECT_EQ(removerAposUltimaChave("sem chave"), "");
    EXPECT_EQ(DescricaoStatusMonitoramento("3"), "Bloqueado");
    EXPECT_EQ(DescricaoStatusSolicitacao("9"), "");
}

TEST_F(NicePlanet, RegistrationsReadTheServicesIdAndLogTheCall) {
    tNicePlanetAPI api(&host());
    QString retorno;
    TPecuarista p = api.inserirPecuarista("10", "", retorno);
    EXPECT_EQ(p.status, "JSON de Envio está vazio.");
    EXPECT_EQ(retorno, R"({"Erro":"JSON de Envio está vazio."})");
    EXPECT_EQ(peer.count(), 0u);

    peer.script("/api/pecuarista_novo", Answer(200, R"({"insert_id":901})"));
    p = api.inserirPecuarista("10", R"({"nome":"João"})", retorno);
    EXPECT_EQ(p.idPecuarista, "901");
    EXPECT_EQ(retorno, R"({"insert_id":901})");
    EXPECT_EQ(log().back(), "PEC 10|Pecuarista - 10|Executada|Operação realizada com sucesso!");
    EXPECT_EQ(peer.requests().back().body, R"({"nome":"João"})");

    peer.script("/api/pecuarista_novo",
                Answer(200, R"({"error":true,"dados":[{"id":"880","status":"Existente"}]})"));
    p = api.inserirPecuarista("10", "{}", retorno);
    EXPECT_EQ(p.idPecuarista, "880");
    EXPECT_EQ(p.status, "Existente");
    peer.script("/api/pecuarista_novo",
                Answer(200, R"({"error":true,"message":"CPF \"inválido\""})"));
    p = api.inserirPecuarista("10", "{}", retorno);
    EXPECT_EQ(p.idPecuarista, "");
    EXPECT_EQ(p.status, "CPF \"inválido\"");
    EXPECT_EQ(log().back(), "PEC 10|Pecuarista - 10|Falha|CPF \"inválido\"");

    // An empty key logs in, sends nothing and logs a success.
    peer.clear();
    p = api.inserirPecuarista("", "{}", retorno);
    EXPECT_EQ(peer.count(), 1u);
    EXPECT_EQ(log().back(), "PEC |Pecuarista - |Executada|Operação realizada com sucesso!");

    peer.script("/api/propriedade_nova",
                Answer(200, R"({"error":false,"dados":[{"idPropriedade":"F8","status":"Nova"}]})"));
    EXPECT_EQ(api.inserirPropriedade("3", "{}", retorno).idPropriedade, "F8");
    peer.script("/api/nfe_nova", Answer(200, R"({"insert_id":"12"} fim do texto)"));
    EXPECT_EQ(api.inserirNFe("4", "{}", retorno).idNFe, "12");
    EXPECT_EQ(retorno, R"({"insert_id":"12"})");
    peer.script("/api/nfe_editar", Answer(200, R"({"error":false})"));
    EXPECT_EQ(api.alterarNFe("4", "{}", retorno).idNFe, "4");
    EXPECT_EQ(peer.requests().back().method, "PUT");
    peer.script("/api/vinculo_editar",
                Answer(200, R"({"error":true,"message":"Vínculo bloqueado"})"));
    const TVinculo v = api.alterarVinculo("6", "{}", retorno);
    EXPECT_EQ(v.idVinculo, "");
    EXPECT_EQ(v.status, "Vínculo bloqueado");
    // A resource that is not configured.
    EXPECT_EQ(api.inserirGTA("5", "{}", retorno).status,
              "Recurso gta_nova não parametrizado na TolvarenAPI! Por farvor verifique");
}

TEST_F(NicePlanet, FileUploadPostsTheFieldsAndAReadableFile) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("car.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    peer.script(
        "/api/pecuarista_files_novo",
        Answer(200, R"({"dados":{"insert_id":5,"url":"https:\\/\\/arq.exemplo\\/5.pdf"}})"));
    tNicePlanetAPI api(&host());
    QString retorno;
    const nlohmann::json corpo = {
        {"descricao", "CAR"}, {"pecuarista", 41}, {"file", arquivo.toStdString()}};
    TArquivo a = api.inserirArquivoPecuarista("41", QString::fromStdString(corpo.dump()), retorno);
    EXPECT_EQ(a.idArquivo, "5");
    EXPECT_EQ(a.url, "https://arq.exemplo/5.pdf");
    auto r = peer.requests().back();
    EXPECT_NE(r.body.find("|CAR]"), std::string::npos) << r.body;
    EXPECT_NE(r.body.find("|41]"), std::string::npos);
    EXPECT_NE(r.body.find("[file|car.pdf|application/pdf|%PDF]"), std::string::npos);

    // A file that cannot be read: the other members still go.
    const nlohmann::json semArquivo = {{"descricao", "CAR"},
                                       {"file", dir.filePath("nao.pdf").toStdString()}};
    a = api.inserirArquivoPecuarista("41", QString::fromStdString(semArquivo.dump()), retorno);
    r = peer.requests().back();
    EXPECT_NE(r.body.find("|CAR]"), std::string::npos);
    EXPECT_EQ(r.body.find("nao.pdf"), std::string::npos);
    EXPECT_EQ(api.inserirArquivoPecuarista("41", "não é json", retorno).status,
              "JSON de Envio está vazio.");
}

// Every row the login, a lookup and the re-read of a request write keeps the members that
// hold a secret, without their values: the session token the login answers, and any token,
// secret, password or key in the answers.
TEST_F(NicePlanet, SecretsAreMaskedInEveryLogRow) {
    tNicePlanetAPI api(&host());
    peer.script("/api/pecuarista/listar",
                Answer(200, R"([{"id":41,"status":"Ativo","api_key":"k-9"}])"));
    EXPECT_EQ(api.listarPecuarista("1", "900002").idPecuarista, "41");
    peer.script("/api/solicitacao/321",
                Answer(200, R"([{"status_solicitacao":"2","parecer":"ok",)"
                            R"("acesso":{"refresh_token":"tok-r","Client-Secret":"s-3"}}])"));
    peer.script("/api/monitoramento/321",
                Answer(200, R"([{"situacao":"1","id":"M77","senha_pdf":"p-4",)"
                            R"("chaves":[{"publicKey":"pk-5"}]}])"));
    EXPECT_EQ(monitoramento("MT-1", "321").monitoramento, "M77");
    ASSERT_GE(log().size(), 4u);
    for (const char* segredo : {"tok-1", "k-9", "tok-r", "s-3", "p-4", "pk-5", kSenha})
        EXPECT_EQ(value(std::string("SELECT count(*) FROM korva_mat.integracao_log WHERE "
                                    "strpos(coalesce(json_envio,'') || coalesce(json_retorno,'') "
                                    "|| coalesce(mensagem_retorno,''), '") +
                        segredo + "') > 0"),
                  "0")
            << segredo;
    EXPECT_EQ(value("SELECT string_agg(DISTINCT json_retorno, ' ') FROM korva_mat.integracao_log "
                    "WHERE json_retorno LIKE '%X-Token%'"),
              R"({"X-Token":"********"})")
        << "the member stays, its value goes";
    EXPECT_EQ(value("SELECT count(*) FROM korva_mat.integracao_log WHERE json_retorno LIKE "
                    "'%\"api_key\":\"********\"%'"),
              "1");
}

// The links of a property read after a failed exchange, or answered with a message instead of
// a list, fail the property lookup with that text, logged as a failure.
TEST_F(NicePlanet, AFailedLinkLookupIsLoggedAsFailedAndRaisedWithItsText) {
    const std::string car = "MT-5102504-ABCD";
    test::exec(dono, "UPDATE korva_pec.propriedade_rural SET numero_car = '" + car +
                         "' WHERE id_propriedade_rural = " + propriedade);
    peer.script("/api/propriedade/listar", Answer(200, R"([{"id":55,"status":"Ativa"}])"));
    peer.script("/api/pecuarista/listar", Answer(200, "[]"));
    struct {
        Answer resposta;
        const char* mensagem;
    } casos[] = {
        {Answer(500, "falhou"), "HTTP/1.1 500"},
        {Answer(200, R"({"message":"Token expirado"})"), "Listar Vínculos - Token expirado"},
        {Answer(200, "<html>"), "Listar Vínculos - resposta do serviço fora do formato esperado"},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        peer.script("/api/vinculos/55", c.resposta);
        tNicePlanetAPI api(&host());
        try {
            api.listarPropriedade(QString::fromStdString(car), "900002", "tok-2");
            ADD_FAILURE() << "the lookup went through";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.mensagem)))
                << e.message().toStdString();
            const std::string ultimo = log().back();
            EXPECT_EQ(ultimo.rfind("OC 900002|Ordem Compra Gado - 900002|Falha na Execução|" +
                                       e.message().toStdString(),
                                   0),
                      0u)
                << ultimo;
        }
    }
}

// A login answer whose X-Token carries CR LF cannot add a header to the next request: the
// lookup is refused before it is sent, with the HTTP layer's reason, and only the login reached
// the service.
TEST_F(NicePlanet, AnXTokenWithCrLfAddsNoHeaderToTheNextRequest) {
    peer.script("/api/login", Answer(200, R"({"X-Token":"tok-1\r\nX-Admin: 1"})"));
    peer.script("/api/pecuarista/listar", Answer(200, R"([{"id":41,"status":"Ativo"}])"));
    tNicePlanetAPI api(&host());
    const TPecuarista p = api.listarPecuarista("1", "900002");
    EXPECT_EQ(p.idPecuarista, "");
    ASSERT_EQ(peer.count(), 1u);
    EXPECT_EQ(peer.requests().front().path, "/api/login");
    EXPECT_TRUE(p.status.contains("contém um caractere de controle")) << p.status.toStdString();
}

TEST_F(NicePlanet, AnswersNestedTooDeepOrWithNumbersOutOfRangeAreUnreadable) {
    const std::string fundo = std::string(200000, '[') + std::string(200000, ']');
    integra("F1", "P1");
    peer.script("/api/solicitacao", Answer(200, R"({"dados":)" + fundo + "}"));
    EXPECT_EQ(monitoramento("MT-1").smessage,
              "Solicitação de monitoramento: resposta do serviço fora do formato esperado.");
    tNicePlanetAPI api(&host());
    QString retorno;
    peer.script("/api/pecuarista_novo", Answer(200, R"({"insert_id":1,"dados":)" + fundo + "}"));
    EXPECT_EQ(api.inserirPecuarista("10", "{}", retorno).status,
              "Resposta do serviço de monitoramento fora do formato esperado.");
    // An id is read only when it is a 64-bit integer: beyond that it is refused, never cast.
    struct {
        const char* id;
        const char* lido;  // empty: refused
    } casos[] = {
        {"1e300", ""},
        {"-1e300", ""},
        {"9.3e18", ""},
        {"18446744073709551615", ""},
        {"9223372036854775808", ""},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9.2e18", "9200000000000000000"},
        {"901.0", "901"},
        {"901.5", ""},
    };
    for (const auto& c : casos) {
        peer.script("/api/pecuarista_novo",
                    Answer(200, std::string(R"({"insert_id":)") + c.id + "}"));
        const TPecuarista p = api.inserirPecuarista("10", "{}", retorno);
        EXPECT_EQ(p.idPecuarista, QString::fromLatin1(c.lido)) << c.id;
        if (!*c.lido) {
            EXPECT_EQ(p.status, "\"insert_id\" não é um número inteiro na resposta do serviço.")
                << c.id;
        }
    }
}
