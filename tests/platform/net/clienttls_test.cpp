// The HTTP client's own TLS material against a peer that demands a client certificate, its
// proxy, the limit on an answer's size, redirect targets and the unpacking of bodies.
#include "platform/net/Http.h"
#include "tests/platform/net/TestPeer.h"
#include "tests/platform/net/TestPki.h"

#include <QFile>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace korva::net;
using korva::test::Answer;
using korva::test::TestPeer;
using korva::test::TestPki;

namespace {

QByteArray ler(const std::string& f) {
    QFile x(QString::fromStdString(f));
    x.open(QIODevice::ReadOnly);
    return x.readAll();
}

HttpRequest pedido(const TestPeer& peer) {
    HttpRequest r;
    r.url = QString::fromStdString(peer.url() + "/seguro");
    r.caFile = QString::fromStdString(TestPeer::caFile());
    return r;
}

QByteArray deflar(const QByteArray& dados, int windowBits) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(dados.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray zip(const QByteArray& dados) {
    const QByteArray corpo = deflar(dados, -15);
    QByteArray h("PK\x03\x04", 4);
    const auto le = [&](quint32 v, int n) {
        for (int i = 0; i < n; ++i) h.append(char((v >> (8 * i)) & 0xff));
    };
    le(20, 2), le(0, 2), le(8, 2), le(0, 2), le(0, 2);
    le(crc32(0, reinterpret_cast<const Bytef*>(dados.constData()), uInt(dados.size())), 4);
    le(quint32(corpo.size()), 4), le(quint32(dados.size()), 4), le(5, 2), le(0, 2);
    return h + "r.txt" + corpo;
}

}  // namespace

TEST(ClientTls, TheCertificateInEachFormOpensTheDoor) {
    const auto& pki = TestPki::instance();
    TestPeer peer(true, pki.caFile);
    struct Caso {
        const char* nome;
        ClientTls tls;
    };
    const Caso casos[] = {
        {"PEM em arquivos",
         {{},
          {},
          {},
          QString::fromStdString(pki.certPem),
          {},
          QString::fromStdString(pki.keyPem),
          {}}},
        {"DER em arquivos",
         {{},
          {},
          {},
          QString::fromStdString(pki.certDer),
          {},
          QString::fromStdString(pki.keyDer),
          {}}},
        {"PEM em dados", {{}, {}, ler(pki.certPem), {}, ler(pki.keyPem), {}, {}}},
        {"DER em dados", {{}, {}, ler(pki.certDer), {}, ler(pki.keyDer), {}, {}}},
        {"um PEM só com os dois", {{}, {}, ler(pki.certPem) + ler(pki.keyPem), {}, {}, {}, {}}},
        {"PKCS#12 em arquivo",
         {{}, QString::fromStdString(pki.pfx), {}, {}, {}, {}, TestPki::kSenhaPfx}},
        {"PKCS#12 em dados", {ler(pki.pfx), {}, {}, {}, {}, {}, TestPki::kSenhaPfx}},
    };
    for (const Caso& c : casos) {
        HttpRequest r = pedido(peer);
        r.clientTls = c.tls;
        EXPECT_EQ(HttpClient::send(r).status, 200) << c.nome;
    }
    EXPECT_EQ(peer.count(), std::size(casos));
}

TEST(ClientTls, RefusalsAreTlsFailuresThatNameNoSecret) {
    const auto& pki = TestPki::instance();
    TestPeer peer(true, pki.caFile);
    struct Caso {
        const char* nome;
        ClientTls tls;
        const char* mensagem;  // part of the message; "" = any
    };
    const Caso casos[] = {
        {"sem certificado", {}, ""},
        {"de outra autoridade",
         {{},
          {},
          {},
          QString::fromStdString(pki.foreignCertPem),
          {},
          QString::fromStdString(pki.foreignKeyPem),
          {}},
         ""},
        {"senha errada do PFX",
         {{}, QString::fromStdString(pki.pfx), {}, {}, {}, {}, "Errada-991"},
         "senha errada"},
        {"chave de outro certificado",
         {{},
          {},
          {},
          QString::fromStdString(pki.certPem),
          {},
          QString::fromStdString(pki.foreignKeyPem),
          {}},
         "não corresponde"},
        {"certificado sem chave",
         {{}, {}, {}, QString::fromStdString(pki.certDer), {}, {}, {}},
         "sem a sua chave"},
        {"arquivo que não existe",
         {{}, QStringLiteral("/nao/existe/cliente.pfx"), {}, {}, {}, {}, "x"},
         "cliente.pfx"},
        {"lixo no lugar do certificado",
         {{}, {}, "isto não é um certificado", {}, "nem chave", {}, {}},
         "ilegível"},
    };
    for (const Caso& c : casos) {
        HttpRequest r = pedido(peer);
        r.clientTls = c.tls;
        try {
            HttpClient::send(r);
            ADD_FAILURE() << c.nome;
        } catch (const HttpFailure& f) {
            // A peer that refuses in the handshake may close before its alert is read.
            if (*c.mensagem)
                EXPECT_EQ(f.kind(), FalhaTransporte::Tls)
                    << c.nome << ": " << f.message().toStdString();
            else
                EXPECT_TRUE(f.kind() == FalhaTransporte::Tls || f.kind() == FalhaTransporte::Outra)
                    << c.nome;
            EXPECT_TRUE(f.message().contains(QString::fromUtf8(c.mensagem)))
                << c.nome << ": " << f.message().toStdString();
            EXPECT_FALSE(f.message().contains(QStringLiteral("Errada-991"))) << c.nome;
        }
    }
    EXPECT_EQ(peer.count(), 0u);
}

TEST(ClientTls, ThroughAProxyWithItsCredentials) {
    TestPeer proxy;  // takes the request in absolute form, as a proxy does
    HttpRequest r;
    r.url = QStringLiteral("http://servico.exemplo.invalid/recurso?a=1");
    r.proxy = {QStringLiteral("127.0.0.1"), QString::number(proxy.port()),
               QStringLiteral("usuario"), QStringLiteral("s3nh@")};
    EXPECT_EQ(HttpClient::send(r).status, 200);
    ASSERT_EQ(proxy.count(), 1u);
    EXPECT_EQ(proxy.requests()[0].path, "http://servico.exemplo.invalid/recurso");
    EXPECT_EQ(proxy.requests()[0].header("Proxy-Authorization"), "Basic dXN1YXJpbzpzM25oQA==");
}

TEST(ClientTls, AnAnswerPastTheLimitFails) {
    TestPeer peer;
    peer.setDefault(Answer{200, std::string(5000, 'x'), "application/octet-stream"});
    HttpRequest r;
    r.url = QString::fromStdString(peer.url() + "/grande");
    r.maxResponseBytes = 4096;
    try {
        HttpClient::send(r);
        ADD_FAILURE();
    } catch (const HttpFailure& f) {
        EXPECT_TRUE(f.message().contains(QStringLiteral("passou do limite de 4096 bytes")));
    }
    r.maxResponseBytes = 5000;
    EXPECT_EQ(HttpClient::send(r).body.size(), 5000);
}

TEST(Redirect, TargetsByRfc3986AndNoDowngrade) {
    struct Caso {
        const char* de;
        const char* location;
        const char* url;
        bool recusado, mesmaOrigem;
    };
    const Caso casos[] = {
        {"https://h.test/a/b", "/x", "https://h.test/x", false, true},
        {"https://h.test/a/b", "x", "https://h.test/a/x", false, true},
        {"https://h.test/a/b?q=1", "../y?z=2", "https://h.test/y?z=2", false, true},
        {"https://h.test/a/b", "//outro.test/c", "https://outro.test/c", false, false},
        {"https://h.test/a/b", "https://h.test:8443/c", "https://h.test:8443/c", false, false},
        {"https://h.test/a/b", "HTTPS://H.TEST/c", "https://h.test/c", false, true},
        {"https://h.test/a", "http://h.test/c", "http://h.test/c", true, false},
        {"https://h.test/a", "ftp://h.test/c", "ftp://h.test/c", true, false},
        {"http://h.test/a", "https://h.test/c", "https://h.test/c", false, false},
        {"https://h.test/a", "", "", true, false},
    };
    for (const Caso& c : casos) {
        const RedirectTarget t =
            resolveRedirect(QString::fromLatin1(c.de), QString::fromLatin1(c.location));
        EXPECT_EQ(t.refused, c.recusado) << c.location;
        EXPECT_EQ(t.sameOrigin, c.mesmaOrigem) << c.location;
        if (!t.refused) {
            EXPECT_EQ(t.url, QString::fromLatin1(c.url)) << c.location;
        }
    }
}

TEST(Decompress, GzipZlibAndZipAreUnpackedWithinTheLimit) {
    const QByteArray texto = QByteArray(R"({"status":"ATIVA","txid":"ABC"})").repeated(50);
    EXPECT_EQ(decompressBody(deflar(texto, 31)), texto);
    EXPECT_EQ(decompressBody(deflar(texto, 15)), texto);
    EXPECT_EQ(decompressBody(zip(texto)), texto);
    EXPECT_EQ(decompressBody("{\"simples\":1}"), "{\"simples\":1}");  // no signature: as it is
    EXPECT_THROW(decompressBody(deflar(texto, 31).left(20)), HttpFailure);  // cut short
    EXPECT_THROW(decompressBody(deflar(texto, 31), 100), HttpFailure);      // past the limit
    const QByteArray bomba = deflar(QByteArray(50 * 1024 * 1024, '\0'), 31);
    EXPECT_THROW(decompressBody(bomba, 1024 * 1024), HttpFailure);
}

// A request that sets no limit has the settings' one: an answer past it fails.
TEST(ClientTls, EveryAnswerHasALimit) {
    EXPECT_EQ(HttpSettings::defaultMaxResponseBytes(), 16 * 1024 * 1024);
    TestPeer peer;
    peer.setDefault(Answer{200, std::string(3000, 'x'), "application/octet-stream"});
    HttpRequest r;
    r.url = QString::fromStdString(peer.url() + "/grande");
    HttpSettings::setDefaultMaxResponseBytes(2048);
    try {
        HttpClient::send(r);
        ADD_FAILURE() << "an answer past the default limit was taken";
    } catch (const HttpFailure& f) {
        EXPECT_TRUE(f.message().contains(QStringLiteral("passou do limite de 2048 bytes")))
            << f.message().toStdString();
    }
    HttpSettings::setDefaultMaxResponseBytes(16 * 1024 * 1024);
    EXPECT_EQ(HttpClient::send(r).body.size(), 3000);
}
