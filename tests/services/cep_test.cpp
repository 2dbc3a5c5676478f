// The postal-code lookup against a SOAP peer on loopback: the call, the authentication value
// from the configured pieces, the local tables and every road to -1 and 9.
#include "services/TF_CEP.h"
#include "tests/services/ServicesFixture.h"

#include "platform/ui/Menus.h"

#include <QCryptographicHash>
#include <QTest>
#include <QTimer>

using namespace korva;
using namespace korva::services;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/ISDMCep";

std::string item(const std::string& cep, const std::string& munic, const std::string& cidade,
                 const std::string& endereco = "Avenida Paulista") {
    return "<item xsi:type=\"NS2:CepStruct\"><cod_munic>" + munic + "</cod_munic><cep>" + cep +
           "</cep><endereco>" + endereco + "</endereco><uf>MT</uf><nome_munic>" + cidade +
           "</nome_munic><bairro>Centro &amp; Norte</bairro></item>";
}

std::string envelope(const std::string& itens, const std::string& op = "ConsultaCep") {
    return "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
           "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/"
           "envelope/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:NS2=\"urn:ActionWebService\">"
           "<SOAP-ENV:Body><NS1:" +
           op +
           "Response xmlns:NS1=\"urn:U_SDM-ISDMCep\"><return xsi:type=\"NS2:CepStructArray\">" +
           itens + "</return></NS1:" + op + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class Cep : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        test::exec(usuario, "CALL korva.pkg_korva__set_empresa(1)");
        ConfiguracaoCep::define({QString::fromStdString(peer.url()) + "/", "Q9", "4", "Z7Y6X5W"});
        cidade =
            value("SELECT descricao FROM korva_fin.cidade WHERE uf = 'MT' ORDER BY codigo LIMIT 1");
        idCidade =
            value("SELECT codigo FROM korva_fin.cidade WHERE uf = 'MT' ORDER BY codigo LIMIT 1");
        janela = new TF_CEP();
    }
    void TearDown() override {
        delete janela;
        ServicesTest::TearDown();
    }
    int consulta(const std::string& resposta, const char* cep = "78200-123") {
        peer.setDefault(Answer(200, resposta, "text/xml"));
        return janela->Consulta(cep);
    }
    TestPeer peer;
    TF_CEP* janela = nullptr;
    std::string cidade, idCidade;
};

}  // namespace

TEST_F(Cep, KnownCityGetsOnlyThePostalCodeAndTheCallCarriesTheHash) {
    EXPECT_EQ(
        consulta(envelope(item("78200123", "5102504", cidade) + item("78200999", "1", "Outra"))),
        0);
    ASSERT_EQ(peer.count(), 1u);
    const auto r = peer.requests().front();
    EXPECT_EQ(r.path, kCaminho);
    EXPECT_EQ(r.header("SOAPAction"), "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
    const std::string ident = value("SELECT upper(current_database()) || '05786222000103'");
    const std::string hash =
        QCryptographicHash::hash(QByteArray::fromStdString("Q9" + ident + "4" + "Z7Y6X5W"),
                                 QCryptographicHash::Md5)
            .toHex()
            .toUpper()
            .toStdString();
    EXPECT_NE(r.body.find("<pHashAut xsi:type=\"xsd:string\">" + hash + "</pHashAut>"),
              std::string::npos)
        << r.body;
    EXPECT_NE(r.body.find("<cep xsi:type=\"xsd:string\">78200123</cep>"), std::string::npos);
    EXPECT_NE(r.body.find("<pInfo xsi:type=\"xsd:string\">SR:"), std::string::npos);
    EXPECT_NE(r.body.find(" UC:korva_user</pInfo>"), std::string::npos);
    EXPECT_EQ(r.body.find("Z7Y6X5W"), std::string::npos);  // the pieces never travel

    const TDadosCEP& d = janela->Dados;
    EXPECT_EQ(d.CEP, "78200-123");
    EXPECT_EQ(d.Bairro, "Centro & Norte");
    EXPECT_EQ(std::to_string(qint64(d.IDCidade)), idCidade);
    EXPECT_EQ(
        rows("SELECT cep, endereco, codigo_cidade, bairro FROM korva_fin.cep WHERE cep = "
             "'78200123'"),
        std::vector<std::string>{"78200123|Avenida Paulista|" + idCidade + "|Centro & Norte"});
    const std::string cidades = value("SELECT count(*) FROM korva_fin.cidade");
    // Again: nothing more is inserted.
    EXPECT_EQ(consulta(envelope(item("78200123", "5102504", cidade))), 0);
    EXPECT_EQ(value("SELECT count(*) FROM korva_fin.cep WHERE cep = '78200123'"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM korva_fin.cidade"), cidades);
}

TEST_F(Cep, AnUnknownCityIsAddedWithTheNextKey) {
    EXPECT_EQ(consulta(envelope(item("78200123", "5199999", cidade + "x"))), 0);
    EXPECT_GE(janela->Dados.IDCidade, 9000001);
    EXPECT_EQ(
        rows("SELECT descricao, uf, codigo_municipio_ibge FROM korva_fin.cidade WHERE codigo = " +
             std::to_string(qint64(janela->Dados.IDCidade))),
        std::vector<std::string>{cidade + "x|MT|5199999"});
}

TEST_F(Cep, MalformedCodesAnswersAndFailuresGiveTheirResults) {
    for (const char* c : {"78200123", "7820-0123", "78200-12", ""})
        EXPECT_EQ(janela->Consulta(c), -1) << c;
    EXPECT_EQ(peer.count(), 0u);
    struct Case {
        const char* name;
        Answer answer;
        int expected;
    } cases[] = {
        {"empty array", Answer(200, envelope(""), "text/xml"), -1},
        {"fault",
         Answer(500,
                "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                "<SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>Server</faultcode><faultstring>Hash "
                "inválido</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                "text/xml"),
         9},
        {"truncated", Answer(200, envelope(item("78200123", "1", "A")).substr(0, 300), "text/xml"),
         9},
        {"empty body", Answer(200, "", "text/xml"), 9},
        {"entities",
         Answer(200, "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY b \"c\">]>" + envelope(""),
                "text/xml"),
         9},
        {"not a number", Answer(200, envelope(item("78200123", "51A", "Nova Cidade")), "text/xml"),
         9},
        {"403", Answer(403, "", "text/plain"), 9},
    };
    for (const Case& c : cases) {
        peer.setDefault(c.answer);
        EXPECT_EQ(janela->Consulta("78200-123"), c.expected) << c.name;
    }
    EXPECT_EQ(value("SELECT count(*) FROM korva_fin.cep WHERE cep = '78200123'"), "0");
    ConfiguracaoCep::define(
        {"http://127.0.0.1:" + QString::number(TestPeer::closedPort()), "Q9", "4", "Z7Y6X5W"});
    EXPECT_EQ(janela->Consulta("78200-123"), 9);
}

TEST_F(Cep, SearchSendsTheFieldsAsTypedAndListsTheAnswer) {
    peer.setDefault(Answer(
        200,
        envelope(item("78200123", "1", "Cáceres") + item("78200456", "1", "Cáceres", "Rua B"),
                 "ConsultaEndereco"),
        "text/xml"));
    janela->edtEnd->SetText("PAULISTA");
    janela->B_LocalizaClick();
    const auto r = peer.requests().front();
    EXPECT_EQ(r.header("SOAPAction"), "\"urn:U_SDM-ISDMCep#ConsultaEndereco\"");
    EXPECT_NE(r.body.find("<endereco xsi:type=\"xsd:string\">PAULISTA</endereco>"),
              std::string::npos)
        << r.body;
    EXPECT_NE(r.body.find("<bairro xsi:type=\"xsd:string\"></bairro>"), std::string::npos);
    EXPECT_NE(r.body.find("<limit xsi:type=\"xsd:int\">30</limit>"), std::string::npos);
    ASSERT_EQ(janela->cxGrid1DBTableView1->rowCount(), 2);
    EXPECT_EQ(janela->cxGrid1DBTableView1->item(1, 0)->text(), "78200-456");
    EXPECT_EQ(janela->cxGrid1DBTableView1->item(1, 1)->text(), "Rua B");
    EXPECT_EQ(janela->Caption(), "Pesquisa CEP");
}

TEST_F(Cep, SearchWindowLooksTheChosenRowUpOrGivesMinusTwo) {
    peer.setDefault(
        Answer(200, envelope(item("78200123", "5102504", cidade), "ConsultaEndereco"), "text/xml"));
    QTimer::singleShot(0, janela, [this] {
        janela->edtUf->SetText("MT");
        janela->B_Localiza->Click();
        peer.setDefault(Answer(200, envelope(item("78200123", "5102504", cidade)), "text/xml"));
        janela->B_OK->Click();
    });
    EXPECT_EQ(janela->Pesquisa(), 0);
    EXPECT_EQ(janela->Dados.CEP, "78200-123");
    EXPECT_EQ(peer.requests().back().header("SOAPAction"), "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
    QTimer::singleShot(0, janela, [this] { janela->B_Cancela->Click(); });
    EXPECT_EQ(janela->Pesquisa(), -2);
}

TEST_F(Cep, EnterInTheGridChoosesItsRowThroughThePopUp) {
    ASSERT_EQ(janela->cxGrid1DBTableView1->contextMenuPolicy(), Qt::CustomContextMenu);
    QStringList itens;
    for (ui::MenuItem* i : janela->PopupMenu1->Items())
        itens << i->Caption() + u'=' + i->ShortCut().toString();
    EXPECT_EQ(itens, (QStringList{"&Localizar=F3", "OK=Return", "Cancela=Esc"}));
    peer.setDefault(
        Answer(200,
               envelope(item("78200123", "5102504", cidade) + item("78200456", "5102504", cidade),
                        "ConsultaEndereco"),
               "text/xml"));
    QTimer::singleShot(0, janela, [this] {
        janela->B_Localiza->Click();
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        janela->cxGrid1DBTableView1->setFocus();
        janela->cxGrid1DBTableView1->selectRow(1);
        peer.setDefault(Answer(200, envelope(item("78200456", "5102504", cidade)), "text/xml"));
        QTest::keyClick(janela->cxGrid1DBTableView1, Qt::Key_Return);
        if (janela->isVisible()) janela->B_Cancela->Click();
    });
    EXPECT_EQ(janela->Pesquisa(), 0);
    EXPECT_EQ(janela->Dados.CEP, "78200-456");
}
