// The provider client against a loopback provider that demands a client certificate: the
// TLS material in its forms, the token request, the headers of each environment, the token's
// life, redirects, compressed answers, time-outs, problem records and the signing request.
#include "tests/slips/pix/PixFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

using namespace korva::slips::pix;
using namespace korva::test;

namespace {

struct Pix : PixFixture {
    TPixCDLoc pixCD;
    TPixCDPSPItau psp;
    void SetUp() override {
        PixFixture::SetUp();
        configurar(pixCD, psp);
    }
    void TearDown() override {
        pixCD.setPSP(nullptr);
        PixFixture::TearDown();
    }
    std::string loc(const std::string& resto = "") const {
        return std::string(kProd) + "/loc" + resto;
    }
    QString erroDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const EPixException& e) {
            return e.message();
        }
        return {};
    }
};

}  // namespace

TEST_F(Pix, TheProviderRefusesAClientWithoutItsCertificate) {
    struct Caso {
        const char* nome;
        std::string cert, key;
    };
    const auto& pki = TestPki::instance();
    for (const Caso& c : {Caso{"sem certificado", "", ""},
                          Caso{"de outra autoridade", pki.foreignCertPem, pki.foreignKeyPem}}) {
        TPixCDLoc comp;
        TPixCDPSPItau p;
        configurar(comp, p);
        p.setArquivoCertificado(QString::fromStdString(c.cert));
        p.setArquivoChavePrivada(QString::fromStdString(c.key));
        const QString erro = erroDe([&] { p.epLoc().ConsultarLocation(QStringLiteral("5")); });
        EXPECT_EQ(erro, QStringLiteral(
                            "Erro HTTP: 0, Metodo: POST, URL: https://127.0.0.1:%1/as/token.oauth2")
                            .arg(peer.port()))
            << c.nome;
        EXPECT_FALSE(p.Autenticado()) << c.nome;
        comp.setPSP(nullptr);
    }
    EXPECT_EQ(peer.count(), 0u);
}

TEST_F(Pix, ClientMaterialAsPemDerOrPkcs12FileOrData) {
    const auto& pki = TestPki::instance();
    const auto ler = [](const std::string& f) {
        QFile x(QString::fromStdString(f));
        x.open(QIODevice::ReadOnly);
        return x.readAll();
    };
    struct Caso {
        const char* nome;
        std::function<void(TPixCDPSPItau&)> material;
    };
    const Caso casos[] = {
        {"PEM em arquivos",
         [&](TPixCDPSPItau& p) {
             p.setArquivoCertificado(QString::fromStdString(pki.certPem));
             p.setArquivoChavePrivada(QString::fromStdString(pki.keyPem));
         }},
        {"DER em arquivos",
         [&](TPixCDPSPItau& p) {
             p.setArquivoCertificado(QString::fromStdString(pki.certDer));
             p.setArquivoChavePrivada(QString::fromStdString(pki.keyDer));
         }},
        {"PEM em dados",
         [&](TPixCDPSPItau& p) {
             p.setCertificado(ler(pki.certPem));
             p.setChavePrivada(ler(pki.keyPem));
         }},
        {"PKCS#12 em arquivo",
         [&](TPixCDPSPItau& p) {
             p.setArquivoCertificado({});
             p.setArquivoChavePrivada({});
             p.setArquivoPFX(QString::fromStdString(pki.pfx));
             p.setSenhaPFX(TestPki::kSenhaPfx);
         }},
        {"PKCS#12 em dados",
         [&](TPixCDPSPItau& p) {
             p.setPFX(ler(pki.pfx));
             p.setSenhaPFX(TestPki::kSenhaPfx);
         }},
    };
    peer.script(loc("/5"), Answer{200, locAnswer(5)});
    for (const Caso& c : casos) {
        TPixCDLoc comp;
        TPixCDPSPItau p;
        configurar(comp, p);
        p.setArquivoCertificado({});
        p.setArquivoChavePrivada({});
        c.material(p);
        EXPECT_TRUE(p.epLoc().ConsultarLocation(QStringLiteral("5"))) << c.nome;
        EXPECT_EQ(p.epLoc().LocCompleta().id, 5) << c.nome;
        comp.setPSP(nullptr);
    }
    // A wrong PFX password: a clear error that names no password.
    TPixCDLoc comp;
    TPixCDPSPItau p;
    configurar(comp, p);
    p.setArquivoPFX(QString::fromStdString(pki.pfx));
    p.setSenhaPFX("errada-123");
    EXPECT_FALSE(erroDe([&] { p.Autenticar(); }).isEmpty());
    EXPECT_NE(p.Http().resultString.indexOf(QStringLiteral("senha errada")), -1);
    EXPECT_EQ(p.Http().resultString.indexOf(QStringLiteral("errada-123")), -1);
    comp.setPSP(nullptr);
}

TEST_F(Pix, TokenRequestIsAClientCredentialsForm) {
    ASSERT_NO_THROW(psp.Autenticar());
    ASSERT_EQ(peer.count(), 1u);
    const Recorded r = peer.requests().front();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/as/token.oauth2");
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(r.body,
              "grant_type=client_credentials&client_id=cliente-7f3e&client_secret="
              "Segredo%2BCliente%2F9f3b%262");
    EXPECT_EQ(r.header("Authorization"), "");
    EXPECT_EQ(r.header("Accept-Encoding"), "gzip, compress, deflate");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F-]{36}\\}$"))
                    .match(QString::fromStdString(r.header("x-correlationID")))
                    .hasMatch());
    EXPECT_TRUE(psp.Autenticado());
    EXPECT_GT(psp.ValidadeToken(), QDateTime::currentDateTime().addSecs(250));
}

TEST_F(Pix, HeadersOfEachEnvironment) {
    // A PFX is presented in every environment; the sandbox never gets the separate files.
    psp.setPFX({});
    psp.setArquivoPFX(QString::fromStdString(TestPki::instance().pfx));
    psp.setSenhaPFX(TestPki::kSenhaPfx);
    struct Caso {
        TPixCDAmbienteLoc amb;
        const char* base;
        const char* tokenPath;
        bool sandboxToken;
    };
    for (const Caso& c : {Caso{TPixCDAmbienteLoc::ambTeste, kSandbox, "/api/jwt", true},
                          Caso{TPixCDAmbienteLoc::ambPreProducao, kSandbox, "/api/jwt", false},
                          Caso{TPixCDAmbienteLoc::ambProducao, kProd, "/as/token.oauth2", false}}) {
        peer.clear();
        pixCD.Ambiente = c.amb;
        peer.script(std::string(c.base) + "/loc/5", Answer{200, locAnswer(5)});
        peer.script(std::string(c.base) + "/loc/6", Answer{200, locAnswer(6)});
        TPixCDPSPItau p;
        pixCD.setPSP(&p);
        p.setClientID(QString::fromLatin1(kClientId));
        p.setClientSecret(QString::fromLatin1(kClientSecret));
        p.setArquivoPFX(QString::fromStdString(TestPki::instance().pfx));
        p.setSenhaPFX(TestPki::kSenhaPfx);
        ASSERT_TRUE(p.epLoc().ConsultarLocation(QStringLiteral("5")));
        ASSERT_TRUE(p.epLoc().ConsultarLocation(QStringLiteral("6")));
        const auto rs = peer.requests();
        ASSERT_EQ(rs.size(), 3u);
        EXPECT_EQ(rs[0].path, c.tokenPath);
        for (int i : {1, 2}) {
            EXPECT_EQ(rs[i].header("Authorization"), std::string("Bearer ") + kToken);
            EXPECT_EQ(rs[i].header("x-sandbox-token"), c.sandboxToken ? kToken : "");
        }
        EXPECT_NE(rs[1].header("x-correlationID"), rs[2].header("x-correlationID"));
        p.xCorrelationID = QStringLiteral("  fixo-42 ");
        p.SandboxStatusCode = QStringLiteral("201");
        ASSERT_TRUE(p.epLoc().ConsultarLocation(QStringLiteral("5")));
        EXPECT_EQ(peer.requests().back().header("x-correlationID"), "fixo-42");
        EXPECT_EQ(peer.requests().back().query, "status_code=201");
        pixCD.setPSP(&psp);
    }
}

TEST_F(Pix, TheTokenLivesUntilItsValidityOrA401) {
    peer.queue(loc("/5"), Answer{401, R"({"title":"Não autorizado","status":401})"});
    peer.queue(loc("/5"), Answer{200, locAnswer(5)});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_FALSE(psp.Autenticado());
    EXPECT_EQ(psp.epLoc().Problema().status, 401);
    EXPECT_TRUE(psp.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_TRUE(psp.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_EQ(tokens(), 2);  // one more after the 401, none for the held token

    // A token handed in with a validity already past is renewed before the next call; one
    // with no validity counts as no token.
    struct Caso {
        QDateTime validade;
        int tokensEsperados;
    };
    for (const Caso& c :
         {Caso{QDateTime::currentDateTime().addSecs(-1), 1},
          Caso{QDateTime::currentDateTime().addSecs(600), 0}, Caso{QDateTime(), 1}}) {
        peer.clear();
        TPixCDPSPItau p;
        pixCD.setPSP(&p);
        p.setClientID(QString::fromLatin1(kClientId));
        p.setClientSecret(QString::fromLatin1(kClientSecret));
        p.setArquivoCertificado(QString::fromStdString(TestPki::instance().certPem));
        p.setArquivoChavePrivada(QString::fromStdString(TestPki::instance().keyPem));
        p.OnAntesAutenticar = [&](QString& t, QDateTime& v) {
            t = QStringLiteral("guardado-1234");
            v = c.validade;
        };
        EXPECT_TRUE(p.epLoc().ConsultarLocation(QStringLiteral("5")));
        EXPECT_EQ(tokens(), c.tokensEsperados);
        pixCD.setPSP(&psp);
    }
    // A token answer without "expires_in" is good for this moment only.
    peer.script("/as/token.oauth2", Answer{200, R"({"access_token":"curto-12345"})"});
    TPixCDPSPItau p;
    pixCD.setPSP(&p);
    p.setClientID(QString::fromLatin1(kClientId));
    p.setArquivoCertificado(QString::fromStdString(TestPki::instance().certPem));
    p.setArquivoChavePrivada(QString::fromStdString(TestPki::instance().keyPem));
    p.Autenticar();
    EXPECT_LE(p.ValidadeToken(), QDateTime::currentDateTime());
    pixCD.setPSP(&psp);
}

TEST_F(Pix, RedirectsAreFollowedByHand) {
    TestPeer outro(true);  // another origin
    TestPeer claro;        // plain http
    struct Caso {
        const char* nome;
        std::function<void()> roteiro;
        std::function<bool()> chamada;
        std::function<void()> confere;
    };
    const std::string destino = "/novo/lugar";
    const Caso casos[] = {
        {"303 depois de um POST segue com GET",
         [&] {
             peer.script(loc(), Answer{303, "", "text/plain", 0, {{"Location", destino}}});
             peer.script(destino, Answer{201, locAnswer(8)});
         },
         [&] { return psp.epLoc().CriarLocation(); },
         [&] {
             const auto rs = semToken();
             ASSERT_EQ(rs.size(), 2u);
             EXPECT_EQ(rs[0].method, "POST");
             EXPECT_EQ(rs[1].method, "GET");
             EXPECT_EQ(rs[1].path, destino);
             EXPECT_EQ(rs[1].body, "");
         }},
        {"307 repete método e corpo",
         [&] {
             peer.script(loc(), Answer{307, "", "text/plain", 0, {{"Location", destino}}});
             peer.script(destino, Answer{201, locAnswer(8)});
         },
         [&] { return psp.epLoc().CriarLocation(); },
         [&] {
             const auto rs = semToken();
             ASSERT_EQ(rs.size(), 2u);
             EXPECT_EQ(rs[1].method, "POST");
             EXPECT_EQ(rs[1].body, R"({"tipoCob" : "cob"})");
         }},
        {"relativo pela RFC 3986",
         [&] {
             peer.script(loc("/7"), Answer{302, "", "text/plain", 0, {{"Location", "/x"}}});
             peer.script("/x", Answer{200, locAnswer(7)});
         },
         [&] { return psp.epLoc().ConsultarLocation(QStringLiteral("7")); },
         [&] { EXPECT_EQ(semToken().back().path, "/x"); }},
        {"mais de 11 param no último",
         [&] {
             peer.script(loc("/9"), Answer{302, "", "text/plain", 0, {{"Location", "9"}}});
         },
         [&] { return psp.epLoc().ConsultarLocation(QStringLiteral("9")); },
         [&] {
             EXPECT_EQ(semToken().size(), 12u);
             EXPECT_EQ(psp.epLoc().Problema().status, 302);
         }},
        {"outra origem não recebe o token",
         [&] {
             peer.script(loc("/3"),
                         Answer{302, "", "text/plain", 0, {{"Location", outro.url() + "/fora"}}});
             outro.script("/fora", Answer{200, locAnswer(3)});
         },
         [&] { return psp.epLoc().ConsultarLocation(QStringLiteral("3")); },
         [&] {
             ASSERT_EQ(outro.count(), 1u);
             EXPECT_EQ(outro.requests()[0].header("Authorization"), "");
             EXPECT_EQ(outro.requests()[0].header("x-sandbox-token"), "");
             EXPECT_EQ(semToken()[0].header("Authorization"), std::string("Bearer ") + kToken);
         }},
    };
    for (const Caso& c : casos) {
        peer.clear();
        c.roteiro();
        const bool ok = c.chamada();
        EXPECT_EQ(ok, std::string(c.nome) != "mais de 11 param no último") << c.nome;
        c.confere();
    }
    // From https to http is refused: nothing reaches the plain peer.
    peer.script(loc("/4"), Answer{302, "", "text/plain", 0, {{"Location", claro.url() + "/x"}}});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("4")));
    EXPECT_EQ(claro.count(), 0u);
    EXPECT_TRUE(
        psp.epLoc().Problema().title.startsWith(QStringLiteral("Redirecionamento recusado")));
    peer.script(loc("/4"), Answer{302, "", "text/plain", 0, {{"Location", "ftp://127.0.0.1/x"}}});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("4")));
}

TEST_F(Pix, CompressedAnswersAreUnpacked) {
    // The peer compresses JSON itself when the client accepts gzip.
    peer.script(loc("/5"), Answer{200, locAnswer(5)});
    ASSERT_TRUE(psp.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_EQ(psp.Http().resposta.header(QStringLiteral("Content-Encoding")),
              QStringLiteral("gzip"));
    EXPECT_EQ(psp.epLoc().LocCompleta().location, QStringLiteral("pix.exemplo.test/qr/v2/5"));
    // Labelled gzip but plain: taken as it is.
    peer.script(
        loc("/6"),
        Answer{200, locAnswer(6), "application/octet-stream", 0, {{"Content-Encoding", "gzip"}}});
    ASSERT_TRUE(psp.epLoc().ConsultarLocation(QStringLiteral("6")));
    EXPECT_EQ(psp.epLoc().LocCompleta().id, 6);
    // Past the size bound once unpacked: refused, and the problem record carries none of the
    // packed bytes.
    psp.TamanhoMaximoResposta = 1000;
    peer.script(loc("/7"), Answer{200, locAnswer(7) + std::string(20000, ' ')});
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("7")));
    EXPECT_FALSE(psp.epLoc().Problema().title.isEmpty());
    EXPECT_EQ(psp.epLoc().Problema().detail, QString());
}

TEST_F(Pix, ASlowProviderIsStoppedAtTheTimeOut) {
    psp.Autenticar();
    pixCD.TimeOut = 300;
    peer.script(loc("/5"), Answer{200, locAnswer(5), "application/json", 4000});
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("5")));
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(psp.epLoc().Problema().status, 0);
    EXPECT_TRUE(psp.epLoc().Problema().title.startsWith(QStringLiteral("Tempo esgotado")));
}

TEST_F(Pix, ARefusalBecomesTheProblemRecord) {
    peer.script(loc(),
                Answer{400, R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida",
        "title":"Cobrança inválida.","status":400,"detail":"A requisição não respeita o schema.",
        "correlationId":"c-1","violacoes":[{"razao":"valor ausente","propriedade":"valor.original"}]})"});
    EXPECT_FALSE(psp.epLoc().CriarLocation());
    const TPIXProblema& p = psp.epLoc().Problema();
    EXPECT_EQ(p.status, 400);
    EXPECT_EQ(p.title, QStringLiteral("Cobrança inválida."));
    EXPECT_EQ(p.detail, QStringLiteral("A requisição não respeita o schema."));
    ASSERT_EQ(p.violacoes.size(), 1u);
    EXPECT_EQ(p.violacoes[0].propriedade, QStringLiteral("valor.original"));
    // A 200 where 201 is expected is a refusal too.
    peer.script(loc(), Answer{200, locAnswer(5)});
    EXPECT_FALSE(psp.epLoc().CriarLocation());
    EXPECT_EQ(psp.epLoc().Problema().status, 200);
}

TEST_F(Pix, TheSigningRequestVerifiesWithOpenssl) {
    pixCD.DadosAutomacao.NomeAplicacao = QStringLiteral("Compra de Gado");
    const QString csr = psp.GerarCertificadoCSR();
    QFile f(dir.filePath(QStringLiteral("pedido.csr")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csr.toLatin1());
    f.close();
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-in"), f.fileName(),
                   QStringLiteral("-verify"), QStringLiteral("-noout"), QStringLiteral("-text"),
                   QStringLiteral("-nameopt"), QStringLiteral("RFC2253")});
    ASSERT_TRUE(openssl.waitForFinished(10000));
    const QString saida =
        QString::fromUtf8(openssl.readAllStandardOutput() + openssl.readAllStandardError());
    EXPECT_EQ(openssl.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("verify OK"))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("sha512WithRSAEncryption")));
    EXPECT_TRUE(saida.contains(QStringLiteral(
        "C=BR,ST=GO,L=Goiania,OU=Compra de Gado,O=Frigorifico Boa Vista,CN=cliente-7f3e")))
        << saida.toStdString();

    TPixCDLoc semUF;
    TPixCDPSPItau p;
    semUF.setPSP(&p);
    semUF.Recebedor.setNome(QStringLiteral("Frigorífico"));
    semUF.Recebedor.setCidade(QStringLiteral("Goiânia"));
    semUF.DadosAutomacao.NomeAplicacao = QStringLiteral("Compra");
    p.setClientID(QString::fromLatin1(kClientId));
    p.setArquivoChavePrivada(QString::fromStdString(TestPki::instance().keyPem));
    EXPECT_EQ(erroDe([&] { p.GerarCertificadoCSR(); }),
              QStringLiteral("Propriedade PixCD.Recebedor.UF não atribuida"));
    semUF.setPSP(nullptr);
}

TEST_F(Pix, CertificateRequestGoesWithTheTemporaryTokenAndNoClientCertificate) {
    TestPeer emissor(true);  // the token host takes no client certificate for the request
    EnderecosPSPItau::Atual().hostToken = QStringLiteral("127.0.0.1:%1").arg(emissor.port());
    TPixCDPSPItau p;
    pixCD.setPSP(&p);
    pixCD.DadosAutomacao.NomeAplicacao = QStringLiteral("Compra de Gado");
    p.setClientID(QString::fromLatin1(kClientId));
    p.setArquivoCertificado(QString::fromStdString(TestPki::instance().certPem));
    p.setArquivoChavePrivada(QString::fromStdString(TestPki::instance().keyPem));
    emissor.script("/seguranca/v1/certificado/solicitacao",
                   Answer{200, "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n",
                          "text/plain"});
    const QString cert = p.SolicitarCertificado(QStringLiteral("temporario-5566"));
    EXPECT_TRUE(cert.startsWith(QStringLiteral("-----BEGIN CERTIFICATE-----")));
    ASSERT_EQ(emissor.count(), 1u);
    const Recorded r = emissor.requests()[0];
    EXPECT_EQ(r.header("Authorization"), "Bearer temporario-5566");
    EXPECT_EQ(r.header("Content-Type"), "text/plain");
    EXPECT_TRUE(r.body.starts_with("-----BEGIN CERTIFICATE REQUEST-----"));
    emissor.script("/seguranca/v1/certificado/solicitacao", Answer{403, "negado", "text/plain"});
    EXPECT_EQ(erroDe([&] { p.SolicitarCertificado(QStringLiteral("x")); }),
              QStringLiteral("Erro HTTP: 403, Metodo: POST, URL: "
                             "https://127.0.0.1:%1/seguranca/v1/certificado/solicitacao")
                  .arg(emissor.port()));
    pixCD.setPSP(&psp);
}

TEST_F(Pix, TheLogCarriesNoSecret) {
    psp.setArquivoCertificado({});
    psp.setArquivoChavePrivada({});
    psp.setArquivoPFX(QString::fromStdString(TestPki::instance().pfx));
    psp.setSenhaPFX(TestPki::kSenhaPfx);
    peer.script(loc(), Answer{201, locAnswer(5)});
    // An answer that echoes the secret and the token back does not carry them into the log.
    peer.script(loc("/6"), Answer{400, std::string(R"({"title":"eco","detail":"client_secret=)") +
                                           kClientSecret + " token " + kToken + "\"}"});
    ASSERT_TRUE(psp.epLoc().CriarLocation());
    EXPECT_FALSE(psp.epLoc().ConsultarLocation(QStringLiteral("6")));
    const QString texto = log() + psp.epLoc().Problema().detail + psp.epLoc().Problema().title;
    EXPECT_TRUE(texto.contains(QStringLiteral("Authorization: Bearer ********")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Http.Sock.SSL.PFX: ")));
    for (const char* s : {kClientSecret, kToken, kRefresh, TestPki::kSenhaPfx, "Segredo%2BCliente"})
        EXPECT_FALSE(texto.contains(QString::fromLatin1(s))) << s;
}

// A token answer whose token carries CR LF cannot add a header to the next request: the request
// is refused before it is sent and nothing but the token request reaches the provider.
TEST_F(Pix, ATokenWithCrLfAddsNoHeaderToTheNextRequest) {
    peer.script("/as/token.oauth2",
                Answer{200, R"({"access_token":"tok-1\r\nX-Admin: 1","expires_in":300})"});
    peer.script(loc("/5"), Answer{200, locAnswer(5)});
    bool consultou = true;
    const QString erro =
        erroDe([&] { consultou = psp.epLoc().ConsultarLocation(QStringLiteral("5")); });
    EXPECT_FALSE(consultou && erro.isEmpty()) << "the refusal is reported";
    EXPECT_EQ(tokens(), 1);
    EXPECT_TRUE(semToken().empty()) << "the Location request was sent";
    for (const Recorded& r : peer.requests()) EXPECT_EQ(r.header("X-Admin"), "");
    // The token is refused where it arrives; the HTTP layer would refuse the header as well.
    EXPECT_TRUE(log().contains("caracteres de controle") ||
                log().contains("contém um caractere de controle"))
        << log().toStdString();
    EXPECT_FALSE(log().contains("tok-1")) << "the token never reaches the log";
}
