// The taxpayer-registry check against an NF-e manager on loopback: the request, the cache,
// the reading of one or several registrations and every road to -1 and 9.
#include "platform/net/Http.h"
#include "services/TF_CEP.h"
#include "services/TF_SEFAZ.h"
#include "tests/services/ServicesFixture.h"

#include <QTimer>

#include "platform/ui/Language.h"

using namespace korva;
using namespace korva::services;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

const char* kSenha = "segredo-nfe-987";

std::string bloco(const std::string& cSit, const std::string& ie, const std::string& nome,
                  const std::string& extra = "") {
    return "<infCad><IE>" + ie + "</IE><CNPJ>02822512000169</CNPJ><UF>MT</UF><cSit>" + cSit +
           "</cSit><xNome>" + nome +
           "</xNome><xFant>Santa Luzia</xFant><xRegApur>NORMAL</xRegApur>"
           "<CNAE>0151201</CNAE><ender><xLgr>Avenida Brasil</xLgr><nro>1026</nro><xCpl>Sala "
           "2</xCpl>"
           "<xBairro>Centro</xBairro><cMun>5102504</cMun><xMun>" +
           (extra.empty() ? "Cáceres" : extra) + "</xMun><CEP>78200-000</CEP></ender></infCad>";
}

std::string resposta(const std::string& cStat, const std::string& blocos) {
    return "<retConsCad><infCons><cStat>" + cStat + "</cStat><xMotivo>Consulta cadastro com " +
           (cStat == "111" ? "uma ocorrência" : "mais de uma ocorrência") + "</xMotivo>" + blocos +
           "</infCons></retConsCad>";
}

class Sefaz : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        test::exec(usuario, "CALL korva.pkg_korva__set_empresa(1)");
        test::exec(dono, "UPDATE korva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '" +
                             std::to_string(peer.port()) +
                             "', edoc_grupo = 'GRP 1', edoc_usuario = 'nfe', "
                             "edoc_senha = '" +
                             kSenha + "' WHERE codigo_empresa = 1");
        janela = new TF_SEFAZ();
    }
    void TearDown() override {
        delete janela;
        ServicesTest::TearDown();
    }
    int consulta(const std::string& answer, const char* cnpj = "02822512000169",
                 const char* uf = "MT") {
        peer.setDefault(Answer(200, answer, "text/xml"));
        return janela->ConsultaCNPJ(1, cnpj, uf);
    }
    TestPeer peer;
    TF_SEFAZ* janela = nullptr;
};

}  // namespace

TEST_F(Sefaz, OneActiveRegistrationGivesZeroAndTheManagerRequestIsComplete) {
    EXPECT_EQ(consulta(resposta(
                  "111", bloco("1", "816986259", "Agropecu&#225;ria Santa Luzia &amp; Filhos"))),
              0);
    ASSERT_EQ(peer.count(), 1u);
    const auto r = peer.requests().front();
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/ManagerAPIWeb/nfe/conscad");
    EXPECT_EQ(r.query, "CNPJConsCad=02822512000169|UF=MT|cnpj=05786222000103|grupo=GRP 1");
    EXPECT_EQ(r.header("encode"), "true");
    EXPECT_EQ(r.header("cnpj"), "05786222000103");
    EXPECT_EQ(r.header("grupo"), "GRP 1");
    EXPECT_EQ(r.header("Authorization"),
              "Basic " + QByteArray("nfe:").append(kSenha).toBase64().toStdString());
    const TXMLCadastro& c = janela->XMLCadastro;
    EXPECT_EQ(c.SituacaoRetorno, "111");
    EXPECT_EQ(c.Nome, "Agropecuária Santa Luzia & Filhos");
    EXPECT_EQ(c.Endereco, "Avenida Brasil, Sala 2");
    EXPECT_EQ(c.CEP, "78200-000");
    EXPECT_EQ(c.IE, "816986259");
    EXPECT_EQ(janela->L_cep->Caption(), "78200-000");
    EXPECT_EQ(janela->R_endereco1->Caption(), "Avenida Brasil, Sala 2 1026 Centro Cáceres-MT");
    EXPECT_EQ(janela->LProgresso->Caption(), "Retorno: 111 - Consulta cadastro com uma ocorrência");
    // The answer went to the cache, with the database's time.
    EXPECT_EQ(
        value(
            "SELECT count(*) FROM korva.cache_cadastro WHERE cnpj = '02822512000169' AND uf = 'MT' "
            "AND data > localtimestamp - interval '1 minute'"),
        "1");
    EXPECT_FALSE(janela->isVisible());
}

TEST_F(Sefaz, RegistryAnswersGiveTheirResults) {
    const std::string dois =
        bloco("2", "111111111", "Primeira") + bloco("1", "222222222", "Segunda");
    struct Case {
        const char* name;
        std::string answer;
        int expected;
        const char* nome;  // the block the window shows
    } cases[] = {
        {"111 inactive", resposta("111", bloco("2", "1", "Inativa")), 1, "Inativa"},
        {"112 second active", resposta("112", dois), 0, "Segunda"},
        {"112 all inactive", resposta("112", bloco("2", "1", "Uma") + bloco("3", "2", "Outra")), 1,
         "Outra"},
        // Several registrations announced and none sent: nothing tells the situation.
        {"112 without blocks", resposta("112", ""), -1, ""},
        {"other status", resposta("259", ""), -1, ""},
        {"exception", "EspdManNFeException|Certificado; vencido|EXCEPTION", -1, ""},
        {"truncated", "<retConsCad><infCons><cStat>11", -1, ""},
        {"empty", "", -1, ""},
        {"entities", "<!DOCTYPE a [<!ENTITY x \"111\">]><cStat>&x;</cStat>", -1, ""},
    };
    for (const Case& c : cases) {
        test::exec(dono, "DELETE FROM korva.cache_cadastro");
        EXPECT_EQ(consulta(c.answer), c.expected) << c.name;
        EXPECT_EQ(janela->XMLCadastro.Nome, c.nome) << c.name;
    }
    test::exec(dono, "DELETE FROM korva.cache_cadastro");
    consulta("EspdManNFeException|Certificado; vencido|EXCEPTION");
    EXPECT_EQ(janela->XMLCadastro.MotivoRetorno, "Certificado vencido");
}

TEST_F(Sefaz, TheCustomersRegistrationPicksTheBlockAmongSeveral) {
    test::exec(
        dono,
        "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual) "
        "VALUES (77, 'Santa Luzia', '02822512000169', '111.111.111')");
    const std::string dois =
        bloco("2", "111111111", "Primeira") + bloco("1", "222222222", "Segunda");
    EXPECT_EQ(consulta(resposta("112", dois)), 1);
    EXPECT_EQ(janela->XMLCadastro.Nome, "Primeira");
    // The postal code of a block is not reduced to digits.
    EXPECT_EQ(janela->XMLCadastro.CEP, "78200--000");
}

TEST_F(Sefaz, AFreshCacheRowIsUsedWithoutACallAndAStaleOrEmptyOneIsNot) {
    const std::string ativo = resposta("111", bloco("1", "9", "Do cache"));
    test::exec(dono,
               "INSERT INTO korva.cache_cadastro (cnpj, uf, xml, data) VALUES "
               "('02822512000169', 'MT', '" +
                   ativo + "', localtimestamp - interval '23 hours')");
    EXPECT_EQ(consulta(resposta("111", bloco("2", "9", "Do servidor"))), 0);
    EXPECT_EQ(peer.count(), 0u);
    EXPECT_EQ(janela->XMLCadastro.Nome, "Do cache");

    test::exec(dono, "UPDATE korva.cache_cadastro SET data = localtimestamp - interval '25 hours'");
    EXPECT_EQ(consulta(resposta("111", bloco("2", "9", "Do servidor"))), 1);
    EXPECT_EQ(peer.count(), 1u);
    test::exec(dono,
               "DELETE FROM korva.cache_cadastro; INSERT INTO korva.cache_cadastro (cnpj, uf, xml) "
               "VALUES ('02822512000169', 'MT', '<semstatus/>'), ('1', 'SP', 'x')");
    test::exec(dono, "UPDATE korva.cache_cadastro SET data = current_date - 2 WHERE cnpj = '1'");
    EXPECT_EQ(consulta(resposta("111", bloco("1", "9", "Novo"))), 0);
    EXPECT_EQ(peer.count(), 2u);
    // Storing dropped the old rows and this document's earlier one.
    EXPECT_EQ(rows("SELECT cnpj, substr(xml, 1, 11) FROM korva.cache_cadastro"),
              std::vector<std::string>{"02822512000169|<retConsCad"});
    // An answer over 4000 characters is never cached.
    test::exec(dono, "DELETE FROM korva.cache_cadastro");
    EXPECT_EQ(consulta(resposta("111", bloco("1", "9", std::string(4000, 'x')))), 0);
    EXPECT_EQ(value("SELECT count(*) FROM korva.cache_cadastro"), "0");
}

TEST_F(Sefaz, SettingsRoadsAndTransportFailures) {
    // An address with its own scheme; hostile query values stay values.
    test::exec(dono,
               "UPDATE korva_nfe.parametros SET edoc_host = 'http://127.0.0.1', mensageiro = 'X'");
    EXPECT_EQ(consulta(resposta("111", bloco("1", "9", "A")), "1&UF=SP", "MT"), 0);
    auto r = peer.requests().back();
    EXPECT_EQ(r.query, "CNPJConsCad=1&UF=SP|UF=MT|cnpj=05786222000103|grupo=GRP 1");
    EXPECT_EQ(r.header("Authorization"), "");  // no credentials outside the "M" road
    EXPECT_EQ(r.header("encode"), "");

    // An error status of the manager.
    test::exec(dono, "UPDATE korva_nfe.parametros SET mensageiro = 'M'");
    peer.setDefault(Answer(500, "erro interno", "text/plain"));
    EXPECT_EQ(janela->ConsultaCNPJ(1, "2", "MT"), -1);
    EXPECT_TRUE(janela->XMLCadastro.MotivoRetorno.startsWith("HTTP/1.1 500"));
    // Nobody listens.
    test::exec(dono, "UPDATE korva_nfe.parametros SET edoc_porta = '" +
                         std::to_string(TestPeer::closedPort()) + "'");
    EXPECT_EQ(janela->ConsultaCNPJ(1, "3", "MT"), -1);
    EXPECT_TRUE(janela->XMLCadastro.MotivoRetorno.startsWith("Conexão recusada"))
        << janela->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_FALSE(janela->XMLCadastro.MotivoRetorno.contains(kSenha));
    // The vendor component's road cannot run here: a communication failure.
    test::exec(dono, "UPDATE korva_nfe.parametros SET mensageiro = 'N'");
    EXPECT_EQ(janela->ConsultaCNPJ(1, "4", "MT"), 9);
    EXPECT_EQ(janela->XMLCadastro.MotivoRetorno,
              "Falha ao Consultar Cliente O componente NF-e do fornecedor não está disponível "
              "nesta instalação.");
    // No settings for the session's company.
    test::exec(dono, "DELETE FROM korva_nfe.parametros");
    EXPECT_EQ(janela->ConsultaCNPJ(1, "5", "MT"), -1);
    EXPECT_EQ(janela->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
}

TEST_F(Sefaz, CityComesFromItsCodeWhenTheAnswerHasNone) {
    const std::string b = bloco("1", "9", "Sem cidade", "-");
    EXPECT_EQ(consulta(resposta("111", b)), 0);
    EXPECT_EQ(janela->XMLCadastro.Cidade,
              QString::fromStdString(value(
                  "SELECT descricao FROM korva_fin.cidade WHERE codigo_municipio_ibge = 5102504")));
    EXPECT_FALSE(janela->XMLCadastro.Cidade.isEmpty());
}

TEST_F(Sefaz, InteractiveCheckShowsBothAddressesAndConfirmsTheChosenOne) {
    TestPeer cep;
    ConfiguracaoCep::define({QString::fromStdString(cep.url()), "P1", "2", "SUFIXO7"});
    cep.setDefault(Answer(
        200,
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
        "<SOAP-ENV:Body><NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return>"
        "<item><cod_munic>5102504</cod_munic><cep>78200000</cep><endereco>Rua do CEP</endereco>"
        "<uf>MT</uf><nome_munic>Cáceres</nome_munic><bairro>Cavalhada</bairro></item>"
        "</return></NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>",
        "text/xml"));
    peer.setDefault(Answer(200, resposta("111", bloco("1", "9", "Santa Luzia")), "text/xml"));
    // The user picks the state, proceeds, takes the postal-code service's address and confirms.
    QTimer::singleShot(0, janela, [this] {
        EXPECT_EQ(janela->edDocumento->Text(), "02822512000169");
        EXPECT_EQ(janela->LTipoDocumento->Caption(), "CNPJ");
        EXPECT_TRUE(janela->Panel1->isHidden());
        janela->cmbUF->SetText("MT");
        janela->cxButton1->Click();
        EXPECT_FALSE(janela->Panel1->isHidden());
        EXPECT_TRUE(janela->b_confirmar->isEnabled());
        EXPECT_EQ(janela->R_endereco2->Caption(), "Rua do CEP Cavalhada Cáceres-MT");
        janela->R_endereco2->SetChecked(true);
        janela->b_confirmar->Click();
    });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, "02822512000169"), 0);
    EXPECT_EQ(janela->XMLCadastro.Endereco, "Rua do CEP");
    EXPECT_EQ(janela->XMLCadastro.Numero, "");
    EXPECT_EQ(janela->XMLCadastro.Bairro, "Cavalhada");
    EXPECT_EQ(janela->XMLCadastro.CEP, "78200-000");

    // An undetermined answer asks for a new check; No closes the window with -1.
    peer.setDefault(Answer(200, resposta("999", ""), "text/xml"));
    ui::Dialogs::queueAnswer(ui::mrNo);
    QTimer::singleShot(0, janela, [this] { janela->cxButton1->Click(); });
    EXPECT_EQ(janela->ConsultaNovoCNPJ(1, "11222333000181"), -1);
    EXPECT_EQ(ui::Dialogs::texts().back(), "Deseja efetuar nova consulta?");
}

TEST_F(Sefaz, WindowsFollowTheModulesLanguage) {
    TF_CEP cep;
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(janela->Caption(), "Registry Check");
    EXPECT_EQ(janela->cxButton1->Caption(), "&Proceed");
    EXPECT_EQ(cep.B_Localiza->Caption(), "&Find");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(janela->Caption(), "Consulta Cadastro");
    janela->show();
    janela->grab().save("/tmp/i13_sefaz.png");
    janela->hide();
}

TEST_F(Sefaz, OneWindowServesEverySilentCheck) {
    auto* lista = new QWidget;
    TF_SEFAZ& a = TF_SEFAZ::Unico(lista);
    EXPECT_EQ(&TF_SEFAZ::Unico(lista), &a);
    EXPECT_EQ(consulta(resposta("111", bloco("1", "9", "A"))), 0);
    EXPECT_EQ(a.ConsultaCNPJ(1, "02822512000169", "MT"), 0);  // from the cache
    EXPECT_FALSE(a.isVisible());
    delete lista;  // the owner takes it along
    TF_SEFAZ& b = TF_SEFAZ::Unico(nullptr);
    EXPECT_EQ(b.Caption(), "Consulta Cadastro");
    delete &b;
}
