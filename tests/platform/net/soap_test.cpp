// The SOAP envelope as written, and answers read back, malformed ones included.
#include "platform/net/Soap.h"
#include "tests/platform/net/TestPeer.h"

#include <gtest/gtest.h>

using namespace korva::net;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {
const char* kResposta = R"(<?xml version="1.0" encoding="utf-8"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/">
<SOAP-ENV:Body><NS1:ConsultaCepResponse xmlns:NS1="urn:U_SDM-ISDMCep">
<return><item><cep>01310100</cep><endereco>Avenida Paulista &amp; Cia</endereco></item>
<item><cep>01310200</cep></item></return>
</NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>)";
}

TEST(Soap, EnvelopeCarriesTheOperationAndTypedParametersInOrder) {
    const QByteArray env = soapEnvelope(
        "urn:U_SDM-ISDMCep", "ConsultaEndereco",
        {{"pHashAut", "ABC"}, {"endereco", "Rua <A> & B"}, {"limit", "30", "xsd:int"}});
    const QString t = QString::fromUtf8(env);
    EXPECT_TRUE(t.contains("http://schemas.xmlsoap.org/soap/envelope/"));
    EXPECT_TRUE(t.contains("encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\""));
    EXPECT_TRUE(t.contains("xmlns:NS1=\"urn:U_SDM-ISDMCep\""));
    EXPECT_TRUE(t.contains("<NS1:ConsultaEndereco>"));
    EXPECT_TRUE(t.contains("<endereco xsi:type=\"xsd:string\">Rua &lt;A&gt; &amp; B</endereco>"));
    EXPECT_TRUE(t.contains("<limit xsi:type=\"xsd:int\">30</limit>"));
    EXPECT_LT(t.indexOf("pHashAut"), t.indexOf("endereco"));
}

TEST(Soap, BodyElementIsReadIntoATree) {
    const XmlElement e = soapBody(kResposta);
    EXPECT_EQ(e.name, "ConsultaCepResponse");
    const XmlElement* ret = e.child("return");
    ASSERT_NE(ret, nullptr);
    ASSERT_EQ(ret->children.size(), 2u);
    EXPECT_EQ(ret->children[0].childText("endereco"), "Avenida Paulista & Cia");
    EXPECT_EQ(ret->children[1].childText("endereco"), "");
}

TEST(Soap, MalformedAnswersGiveClearErrors) {
    struct Case {
        const char* name;
        std::string xml;
        const char* expected;
    } cases[] = {
        {"empty", "", "Resposta SOAP vazia."},
        {"truncated", std::string(kResposta).substr(0, 180), "Resposta SOAP inválida"},
        {"not xml", "{\"status\":\"OK\"}", "Resposta SOAP"},
        {"no envelope", "<a><b/></a>", "Resposta SOAP sem envelope."},
        {"entities",
         "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]>"
         "<x>&b;</x>",
         "declaração de entidades recusada"},
        {"empty body",
         "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body/></e:Envelope>",
         "Resposta SOAP sem corpo."},
    };
    for (const Case& c : cases) {
        try {
            soapBody(QByteArray::fromStdString(c.xml));
            ADD_FAILURE() << c.name;
        } catch (const SoapError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected)))
                << c.name << ": " << e.message().toStdString();
        }
    }
}

TEST(Soap, CallPostsWithTheActionAndRaisesTheFault) {
    TestPeer peer;
    peer.script("/ok", Answer{200, kResposta, "text/xml"});
    peer.script("/falha",
                Answer{500,
                       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/"
                       "soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault><faultcode>"
                       "SOAP-ENV:Server</faultcode><faultstring>Hash inválido</faultstring>"
                       "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
                       "text/xml"});
    const QByteArray env = soapEnvelope("urn:U_SDM-ISDMCep", "ConsultaCep", {{"cep", "01310100"}});
    EXPECT_EQ(
        soapCall(QString::fromStdString(peer.url() + "/ok"), "urn:U_SDM-ISDMCep#ConsultaCep", env)
            .name,
        "ConsultaCepResponse");
    const auto rec = peer.requests().front();
    EXPECT_EQ(rec.header("SOAPAction"), "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
    EXPECT_NE(rec.header("Content-Type").find("text/xml"), std::string::npos);
    EXPECT_EQ(rec.body, env.toStdString());
    try {
        soapCall(QString::fromStdString(peer.url() + "/falha"), "x", env);
        ADD_FAILURE();
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.code(), "SOAP-ENV:Server");
        EXPECT_EQ(f.text(), "Hash inválido");
    }
}

// An answer nested 60,000 deep (about 180 KB) is unreadable, not a crash; one within the
// limit still reads.
TEST(Soap, DeeplyNestedAnswersAreUnreadableNotACrash) {
    auto aninhada = [](int n) {
        std::string xml =
            "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><r>";
        for (int i = 0; i < n; ++i) xml += "<a>";
        for (int i = 0; i < n; ++i) xml += "</a>";
        return xml + "</r></e:Body></e:Envelope>";
    };
    for (int n : {60000, 300}) {
        try {
            soapBody(QByteArray::fromStdString(aninhada(n)));
            ADD_FAILURE() << n << " levels read";
        } catch (const SoapError& e) {
            EXPECT_EQ(e.message(),
                      "Resposta SOAP inválida: elementos aninhados além de 256 níveis.")
                << n;
        }
    }
    const XmlElement ok = soapBody(QByteArray::fromStdString(aninhada(250)));
    const XmlElement* e = &ok;
    int niveis = 0;
    while (!e->children.empty()) e = &e->children.front(), ++niveis;
    EXPECT_EQ(niveis, 250);
}

// SOAP encoding's multi-references: the return and its items stand apart in the body, named
// by href="#n"; the tree reads as if they stood in place.
TEST(Soap, MultiReferencesAreResolved) {
    const char* xml = R"(<?xml version="1.0"?>
<SOAP-ENV:Envelope xmlns:SOAP-ENV="http://schemas.xmlsoap.org/soap/envelope/"
 xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">
<SOAP-ENV:Body SOAP-ENV:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">
<NS1:ConsultaCepResponse xmlns:NS1="urn:U_SDM-ISDMCep"><return href="#1"/></NS1:ConsultaCepResponse>
<SOAP-ENC:Array id="1" SOAP-ENC:arrayType="NS2:TCepStruct[2]"><item href="#2"/><item href="#3"/></SOAP-ENC:Array>
<NS2:TCepStruct id="2" xmlns:NS2="urn:U_SDM"><cep>01310100</cep><uf>SP</uf></NS2:TCepStruct>
<NS2:TCepStruct id="3" xmlns:NS2="urn:U_SDM"><cep>01310200</cep><uf href="#4"/></NS2:TCepStruct>
<uf id="4">RJ</uf>
</SOAP-ENV:Body></SOAP-ENV:Envelope>)";
    const XmlElement e = soapBody(xml);
    const XmlElement* ret = e.child("return");
    ASSERT_NE(ret, nullptr);
    ASSERT_EQ(ret->children.size(), 2u);
    EXPECT_EQ(ret->children[0].name, "item");
    EXPECT_EQ(ret->children[0].childText("cep"), "01310100");
    EXPECT_EQ(ret->children[1].childText("cep"), "01310200");
    EXPECT_EQ(ret->children[1].childText("uf"), "RJ");

    struct {
        const char* nome;
        const char* corpo;
        const char* mensagem;
    } ruins[] = {
        {"no such id", R"(<r><return href="#9"/></r>)",
         "Resposta SOAP inválida: referência #9 sem elemento."},
        {"cycle", R"(<r><return href="#1"/></r><a id="1"><b href="#1"/><c href="#1"/></a>)",
         "Resposta SOAP inválida: elementos aninhados além de 256 níveis."},
        {"ten to the seventh", nullptr, "Resposta SOAP inválida: mais de 200000 elementos."},
    };
    // Seven levels of ten references each: a small answer that would unfold into 10^7.
    std::string explode = R"(<r><return href="#1"/></r>)";
    for (int nivel = 1; nivel <= 7; ++nivel) {
        explode += "<n id=\"" + std::to_string(nivel) + "\">";
        for (int i = 0; i < 10; ++i)
            explode += nivel < 7 ? "<m href=\"#" + std::to_string(nivel + 1) + "\"/>" : "<m>x</m>";
        explode += "</n>";
    }
    for (const auto& r : ruins) {
        const std::string x =
            std::string(
                "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                "<e:Body>") +
            (r.corpo ? std::string(r.corpo) : explode) + "</e:Body></e:Envelope>";
        try {
            soapBody(QByteArray::fromStdString(x));
            ADD_FAILURE() << r.nome;
        } catch (const SoapError& e) {
            EXPECT_EQ(e.message(), r.mensagem) << r.nome;
        }
    }
}
