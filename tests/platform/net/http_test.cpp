// The HTTP client against real peers on loopback: what goes out, what comes back, and each
// transport failure with its own kind.
#include "platform/net/Http.h"
#include "tests/platform/net/TestPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace korva::net;
using korva::test::Answer;
using korva::test::TestPeer;

namespace {

HttpRequest post(const std::string& url, const QByteArray& body) {
    HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = QString::fromStdString(url);
    r.body = body;
    r.sendBody = true;
    return r;
}

FalhaTransporte kindOf(const HttpRequest& r, QString* message = nullptr) {
    try {
        HttpClient::send(r);
    } catch (const HttpFailure& f) {
        if (message) *message = f.message();
        return f.kind();
    }
    ADD_FAILURE() << "no failure";
    return FalhaTransporte::Outra;
}

}  // namespace

TEST(Http, SendsMethodHeadersBodyAndPreemptiveBasicCredentials) {
    TestPeer peer;
    peer.script("/recurso", Answer{201, "criado", "text/plain", 0, {{"X-Id", "7"}}});
    HttpRequest r = post(peer.url() + "/recurso", "{\"a\":\"ção\"}");
    r.headers = {{"Content-Type", "application/json"}, {"X-Token", "abc"}};
    r.basicAuth = true;
    r.user = "usuario";
    r.password = "s3nh@";
    const HttpResponse resp = HttpClient::send(r);
    EXPECT_EQ(resp.status, 201);
    EXPECT_EQ(resp.body, "criado");
    EXPECT_EQ(resp.header("x-id"), "7");
    EXPECT_TRUE(resp.statusLine.startsWith("HTTP/1.1 201"));
    ASSERT_EQ(peer.count(), 1u);  // the credentials went with the first request
    const auto rec = peer.requests().front();
    EXPECT_EQ(rec.method, "POST");
    EXPECT_EQ(rec.path, "/recurso");
    EXPECT_EQ(rec.body, "{\"a\":\"ção\"}");
    EXPECT_EQ(rec.header("X-Token"), "abc");
    EXPECT_EQ(rec.header("Authorization"), "Basic dXN1YXJpbzpzM25oQA==");
}

TEST(Http, MethodsAndErrorStatusesAreAnswersNotFailures) {
    TestPeer peer;
    peer.setDefault(Answer{404, "", "text/plain"});
    for (const char* m : {"GET", "PUT", "DELETE"}) {
        HttpRequest r = post(peer.url() + "/x", "corpo");
        r.method = QString::fromLatin1(m);
        r.sendBody = std::string(m) != "GET";
        EXPECT_EQ(HttpClient::send(r).status, 404) << m;
        EXPECT_EQ(peer.requests().back().method, m);
        EXPECT_EQ(peer.requests().back().body, r.sendBody ? "corpo" : "");
    }
}

TEST(Http, HttpsIsVerifiedAgainstTheConfiguredCertificate) {
    TestPeer peer(true);
    HttpRequest r = post(peer.url() + "/seguro", "x");
    HttpSettings::setCaFile(QString::fromStdString(TestPeer::caFile()));
    EXPECT_EQ(HttpClient::send(r).status, 200);
    // The system's store does not know the test certificate.
    HttpSettings::setCaFile({});
    QString msg;
    EXPECT_EQ(kindOf(r, &msg), FalhaTransporte::Tls);
    EXPECT_TRUE(msg.contains("127.0.0.1")) << msg.toStdString();
}

TEST(Http, TransportFailuresHaveTheirOwnKinds) {
    // Nobody listens: refused.
    HttpRequest closed =
        post("http://127.0.0.1:" + std::to_string(TestPeer::closedPort()) + "/", "");
    closed.basicAuth = true;
    closed.user = "quem";
    closed.password = "segredo-da-falha";
    QString msg;
    EXPECT_EQ(kindOf(closed, &msg), FalhaTransporte::ConexaoRecusada);
    EXPECT_FALSE(msg.contains("segredo-da-falha"));
    EXPECT_FALSE(msg.contains("quem"));

    // A slow peer: the read time-out gives up.
    TestPeer peer;
    peer.setDefault(Answer{200, "tarde", "text/plain", 1500});
    HttpRequest slow = post(peer.url() + "/lento", "");
    slow.readTimeoutMs = 200;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(kindOf(slow), FalhaTransporte::TempoEsgotado);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1400));

    HttpRequest unknown = post("http://host-que-nao-existe.invalid/", "");
    EXPECT_EQ(kindOf(unknown), FalhaTransporte::EnderecoDesconhecido);
}

TEST(Http, MultipartSendsFieldsAndReadableFilesOnly) {
    TestPeer peer;
    QTemporaryDir dir;
    const QString path = dir.filePath("car.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();
    HttpRequest r = post(peer.url() + "/files", {});
    r.multipart = {{"descricao", "Mapa", {}, {}},
                   {"file", {}, path, {}},
                   {"outro", {}, dir.filePath("nao-existe.pdf"), {}}};
    EXPECT_EQ(HttpClient::send(r).status, 200);
    const auto rec = peer.requests().front();
    EXPECT_NE(rec.header("Content-Type").find("multipart/form-data"), std::string::npos);
    EXPECT_NE(rec.body.find("|Mapa]"), std::string::npos) << rec.body;
    EXPECT_NE(rec.body.find("[file|car.pdf|application/pdf|%PDF-1.4]"), std::string::npos);
    EXPECT_EQ(rec.body.find("nao-existe"), std::string::npos);
}

TEST(Http, QueryValuesAreEncoded) {
    EXPECT_EQ(urlEncode("12.345/0001-90&UF=SP ção"), "12.345%2F0001-90%26UF%3DSP%20%C3%A7%C3%A3o");
    TestPeer peer;
    HttpRequest r;
    r.url = QString::fromStdString(peer.url()) + "/q?cnpj=" + urlEncode("1&x=2");
    HttpClient::send(r);
    EXPECT_EQ(peer.requests().front().query, "cnpj=1&x=2");
}

// A header made of a value from an answer (a token with CR LF) must not add lines of its own to
// the request: every control character but the tab, in a name or a value, refuses the request
// before anything is sent, and the message names the header, never its value.
TEST(Http, ControlCharactersInHeadersRefuseTheRequest) {
    TestPeer peer;
    struct Caso {
        const char* nome;
        QString cabecalho, valor, mensagem;
    };
    const QString controle =
        "O cabeçalho HTTP Authorization contém um caractere de controle (CR, LF ou outro). A "
        "requisição não foi enviada.";
    const QString nome =
        "Um nome de cabeçalho HTTP da requisição é inválido. A requisição não foi enviada.";
    const Caso casos[] = {
        {"CR LF", "Authorization", "Bearer abc\r\nX-Admin: 1", controle},
        {"LF só", "Authorization", "Bearer abc\nX-Admin: 1", controle},
        {"CR só", "Authorization", "Bearer abc\r", controle},
        {"NUL", "Authorization", QString("Bearer a") + QChar(0) + "b", controle},
        {"ESC", "Authorization", "Bearer \x1b[0m", controle},
        {"DEL", "Authorization", "Bearer \x7f", controle},
        {"C1 (NEL)", "Authorization", QString("Bearer ") + QChar(0x85), controle},
        {"nome com CR LF", "X-A\r\nX-B", "1", nome},
        {"nome com espaço", "X Token", "1", nome},
        {"nome com dois-pontos", "X-Token:", "1", nome},
        {"nome vazio", "", "1", nome},
    };
    for (const Caso& c : casos) {
        HttpRequest r = post(peer.url() + "/x", "{}");
        r.headers = {{"Content-Type", "application/json"}, {c.cabecalho, c.valor}};
        QString msg;
        EXPECT_EQ(kindOf(r, &msg), FalhaTransporte::Outra) << c.nome;
        EXPECT_EQ(msg, c.mensagem) << c.nome;
        EXPECT_FALSE(msg.contains("abc") || msg.contains("Bearer")) << c.nome;
    }
    HttpRequest metodo = post(peer.url() + "/x", "{}");
    metodo.method = "POST /y HTTP/1.1\r\nX-Admin: 1\r\n\r\nGET";
    QString msg;
    EXPECT_EQ(kindOf(metodo, &msg), FalhaTransporte::Outra);
    EXPECT_EQ(msg, "O método HTTP da requisição é inválido. A requisição não foi enviada.");
    HttpRequest parte = post(peer.url() + "/x", {});
    parte.multipart = {{"campo\r\nContent-Type: text/html", "v", {}, {}}};
    EXPECT_EQ(kindOf(parte), FalhaTransporte::Outra);
    EXPECT_EQ(peer.count(), 0u) << "nothing reached the peer";

    // A tab and text beyond ASCII are a value's own.
    HttpRequest bom = post(peer.url() + "/x", "{}");
    bom.headers = {{"X-Obs", "a\tb"}, {"X-Nome", "João"}};
    EXPECT_EQ(HttpClient::send(bom).status, 200);
    ASSERT_EQ(peer.count(), 1u);
    EXPECT_EQ(peer.requests().back().header("X-Obs"), "a\tb");
}

namespace {

// A peer on loopback that answers every connection with the same bytes, as they are: the
// scripted peer's library will not write a header line a real peer may still send.
class PeerBruto {
  public:
    explicit PeerBruto(std::string resposta) : m_resposta(std::move(resposta)) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_fd, 4) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            throw std::runtime_error("raw peer: no port");
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] {
            for (;;) {
                const int c = ::accept(m_fd, nullptr, nullptr);
                if (c < 0) return;  // the listening socket was shut down
                std::string pedido;
                char buf[4096];
                while (pedido.find("\r\n\r\n") == std::string::npos) {
                    const ssize_t lidos = ::read(c, buf, sizeof buf);
                    if (lidos <= 0) break;
                    pedido.append(buf, size_t(lidos));
                }
                for (size_t feito = 0; feito < m_resposta.size();) {
                    const ssize_t escritos =
                        ::write(c, m_resposta.data() + feito, m_resposta.size() - feito);
                    if (escritos <= 0) break;
                    feito += size_t(escritos);
                }
                ::shutdown(c, SHUT_RDWR);
                ::close(c);
            }
        });
    }
    ~PeerBruto() {
        ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        ::close(m_fd);
    }
    int port() const { return m_port; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/token"; }

  private:
    std::string m_resposta;
    int m_fd = -1, m_port = 0;
    std::thread m_thread;
};

std::string respostaCom(const std::string& linhas) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" + linhas +
           "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
}

}  // namespace

// A header line of an answer with a control character (a bare CR, a NUL, an escape) or one
// that continues on the next line refuses the answer whole: a token read from it could carry
// text of the peer's choosing into the next request. The message names the header, never its
// value; a tab and text beyond ASCII are a value's own.
TEST(Http, ControlCharactersInAnAnswersHeadersRefuseTheAnswer) {
    struct Caso {
        const char* nome;
        std::string linhas;
        QString motivo;
    };
    const QString controle =
        "o cabeçalho HTTP X-Token contém um caractere de controle (CR, LF ou outro).";
    const QString semNome = "um cabeçalho HTTP contém um caractere de controle (CR, LF ou outro).";
    const QString dobra = "um cabeçalho HTTP continua na linha seguinte, o que não se aceita.";
    const Caso casos[] = {
        {"CR só no meio", "X-Token: abc\rX-Admin: 1\r\n", controle},
        {"CR antes do LF duplo", "X-Token: abc\r\r\n", controle},
        {"NUL (the transfer library refuses it first)", std::string("X-Token: a\0b\r\n", 13), {}},
        {"ESC", "X-Token: \x1b[0m\r\n", controle},
        {"DEL", "X-Token: abc\x7f\r\n", controle},
        {"nome com controle", "X-\x01Token: abc\r\n", semNome},
        {"continuação com espaço", "X-Token: abc\r\n X-Admin: 1\r\n", dobra},
        {"continuação com tab", "X-Token: abc\r\n\tX-Admin: 1\r\n", dobra},
    };
    for (const Caso& c : casos) {
        PeerBruto peer(respostaCom(c.linhas));
        HttpRequest r;
        r.url = QString::fromStdString(peer.url());
        QString msg;
        EXPECT_EQ(kindOf(r, &msg), FalhaTransporte::Outra) << c.nome;
        const QString onde = "127.0.0.1:" + QString::number(peer.port());
        if (c.motivo.isEmpty())
            EXPECT_TRUE(msg.startsWith("Falha de comunicação com " + onde)) << msg.toStdString();
        else
            EXPECT_EQ(msg.toStdString(),
                      ("A resposta de " + onde + " foi recusada: " + c.motivo).toStdString())
                << c.nome;
        EXPECT_FALSE(msg.contains("abc") || msg.contains("X-Admin")) << c.nome;
    }

    PeerBruto bom(respostaCom("X-Token: a\tb\r\nX-Nome: Jo\xc3\xa3o \xc3\x83\r\n"));
    HttpRequest r;
    r.url = QString::fromStdString(bom.url());
    const HttpResponse resp = HttpClient::send(r);
    EXPECT_EQ(resp.status, 200);
    EXPECT_EQ(resp.header("X-Token"), "a\tb");
    EXPECT_EQ(resp.header("X-Nome").toLatin1(), QByteArray("Jo\xc3\xa3o \xc3\x83"));
    EXPECT_EQ(resp.body, "{}");
}
