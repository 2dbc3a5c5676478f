/*
 * Sends one HTTP exchange at a time through libcurl and checks what goes out and what comes back.
 * HttpClient::send refuses a malformed request, loads the client's certificate, sets up a fresh
 * handle and runs it; during the transfer libcurl calls onHeader, onBody and onSslContext, which
 * fill the response or stop it through small structs on send's stack. Transport trouble leaves as
 * HttpFailure, while an answer with an error status is returned like any other. Process-wide
 * defaults fill what a request leaves unset. Redirects and compressed bodies are left to the
 * caller, who has resolveRedirect and decompressBody for them.
 */
#include "platform/net/Http.h"

#include <QCoreApplication>
#include <curl/curl.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace korva::net {

namespace {

// Process-wide state, atomic so that one thread can change a default while others send. The
// time-out is in milliseconds, and 16 * 1024 * 1024 is 16777216 bytes.
std::atomic<long> g_exchanges{0};
std::atomic<int> g_readTimeout{60000};
std::atomic<qint64> g_maxResponse{16 * 1024 * 1024};
// The environment variable is read on the first call only; after that the stored path counts, and
// the returned reference is what setCaFile assigns through.
QString& caFileSetting() {
    static QString path = qEnvironmentVariable("KORVA_CA_FILE");
    return path;
}

// libcurl wants its global set-up done before the first handle; call_once makes concurrent callers
// wait for that one run, so send can call this each time.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct MimeDeleter {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// Where the body goes, and how much of it may come.
struct Coleta {
    HttpResponse* response;
    qint64 limit;  // 0: none
    // Tells a stop made by onBody from another write error, since libcurl reports both with the
    // same code.
    bool exceeded = false;
};

// libcurl calls this for each piece of the body, and a return other than the size given ends the
// transfer. The test runs before the append, so the body never grows past a limit that is set:
// with a limit of 100 and 90 bytes held, a piece of 10 is taken and one of 11 is refused.
size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* c = static_cast<Coleta*>(user);
    if (c->limit > 0 && c->response->body.size() + qint64(size * n) > c->limit) {
        c->exceeded = true;
        return 0;  // stops the transfer
    }
    c->response->body.append(data, qsizetype(size * n));
    return size * n;
}

// The client's TLS material, read with libcrypto before the request and handed to the TLS
// context when the connection is made.
struct MaterialTls {
    // All three are owned here and freed by the destructor, null or not, so lerMaterial can throw
    // half way without leaking them. A copy would free them twice, hence the deleted copies.
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509) * chain = nullptr;
    MaterialTls() = default;
    MaterialTls(const MaterialTls&) = delete;
    MaterialTls& operator=(const MaterialTls&) = delete;
    ~MaterialTls() {
        X509_free(cert);
        EVP_PKEY_free(key);
        sk_X509_pop_free(chain, X509_free);
    }
};

// OpenSSL keeps its errors in a queue per thread; it is emptied first so that a later TLS call on
// this thread does not find the errors of this failure.
[[noreturn]] void falhaMaterial(const QString& message) {
    ERR_clear_error();
    throw HttpFailure(FalhaTransporte::Tls, message);
}

QByteArray lerArquivoMaterial(const QString& path, const char* what) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        falhaMaterial(QCoreApplication::translate("Http", "Arquivo %1 não encontrado: %2")
                          .arg(QString::fromUtf8(what), QFileInfo(path).fileName()));
    return f.readAll();
}

// Data wins over a file; an empty result means neither is set.
QByteArray material(const QByteArray& data, const QString& file, const char* what) {
    if (!data.isEmpty()) return data;
    if (!file.trimmed().isEmpty()) return lerArquivoMaterial(file.trimmed(), what);
    return {};
}

// The BIO reads from the array's own memory without copying it, so the array must outlive this
// object.
struct BioMem {
    BIO* bio;
    explicit BioMem(const QByteArray& b) : bio(BIO_new_mem_buf(b.constData(), int(b.size()))) {}
    ~BioMem() { BIO_free(bio); }
};

// OpenSSL asks here for the password of an encrypted key. The buffer is not terminated: the
// returned length tells how much was written, at most `size`. Having a callback also keeps OpenSSL
// from its default of prompting at the terminal.
int passwordCallback(char* buf, int size, int, void* user) {
    const auto* pass = static_cast<const QByteArray*>(user);
    const int n = std::min(size, int(pass->size()));
    std::memcpy(buf, pass->constData(), size_t(n));
    return n;
}

bool isPem(const QByteArray& b) {
    return b.contains("-----BEGIN");
}

X509* lerCertificado(const QByteArray& bytes) {
    BioMem m(bytes);
    return isPem(bytes) ? PEM_read_bio_X509(m.bio, nullptr, nullptr, nullptr)
                        : d2i_X509_bio(m.bio, nullptr);
}

// Null when no form fits or the password is wrong. PEM covers encrypted and plain keys in one
// call; DER is tried first as encrypted PKCS#8 and then as a plain key. Each try needs a new
// BioMem because the failed one has already consumed bytes of its BIO.
EVP_PKEY* lerChave(const QByteArray& bytes, const QByteArray& password) {
    auto* pass = const_cast<QByteArray*>(&password);
    if (isPem(bytes)) {
        BioMem m(bytes);
        return PEM_read_bio_PrivateKey(m.bio, nullptr, passwordCallback, pass);
    }
    {
        BioMem m(bytes);
        if (EVP_PKEY* k = d2i_PKCS8PrivateKey_bio(m.bio, nullptr, passwordCallback, pass)) return k;
    }
    BioMem m(bytes);
    return d2i_PrivateKey_bio(m.bio, nullptr);
}

// Fills `out` or throws; a PKCS#12 bundle wins, and the separate certificate and key are then not
// looked at. All of it happens before the connection, so a wrong password is reported as such and
// not as a failed handshake.
void lerMaterial(const ClientTls& tls, MaterialTls& out) {
    const QByteArray p12 = material(tls.pkcs12, tls.pkcs12File, "do certificado PFX");
    if (!p12.isEmpty()) {
        BioMem m(p12);
        PKCS12* bundle = d2i_PKCS12_bio(m.bio, nullptr);
        if (!bundle)
            falhaMaterial(
                QCoreApplication::translate("Http", "O certificado PFX do cliente é ilegível."));
        const QByteArray pass = tls.password + '\0';
        const int ok = PKCS12_parse(bundle, pass.constData(), &out.key, &out.cert, &out.chain);
        OPENSSL_cleanse(const_cast<char*>(pass.constData()), size_t(pass.size()));
        PKCS12_free(bundle);
        if (!ok || !out.cert || !out.key)
            falhaMaterial(QCoreApplication::translate(
                "Http",
                "O certificado PFX do cliente não abre (senha errada ou arquivo danificado)."));
        return;
    }
    const QByteArray cert = material(tls.certificate, tls.certificateFile, "do certificado");
    QByteArray key = material(tls.privateKey, tls.privateKeyFile, "da chave privada");
    if (cert.isEmpty() && key.isEmpty()) return;
    if (cert.isEmpty())
        falhaMaterial(QCoreApplication::translate(
            "Http", "A chave privada do cliente veio sem o seu certificado."));
    out.cert = lerCertificado(cert);
    if (!out.cert)
        falhaMaterial(QCoreApplication::translate("Http", "O certificado do cliente é ilegível."));
    if (key.isEmpty() && isPem(cert)) key = cert;  // one PEM file with both
    if (key.isEmpty())
        falhaMaterial(QCoreApplication::translate(
            "Http", "O certificado do cliente veio sem a sua chave privada."));
    out.key = lerChave(key, tls.password);
    if (!out.key)
        falhaMaterial(QCoreApplication::translate(
            "Http", "A chave privada do cliente não abre (senha errada ou arquivo danificado)."));
    if (X509_check_private_key(out.cert, out.key) != 1)
        falhaMaterial(QCoreApplication::translate(
            "Http", "A chave privada não corresponde ao certificado do cliente."));
}

// libcurl calls this inside curl_easy_perform, before the handshake. The context takes its own
// references to the certificate, the key and each chain certificate, so MaterialTls still frees
// its own. An error code ends the transfer, and falha reports it as a TLS failure.
CURLcode onSslContext(CURL*, void* sslctx, void* user) {
    auto* ctx = static_cast<SSL_CTX*>(sslctx);
    const auto* m = static_cast<const MaterialTls*>(user);
    if (SSL_CTX_use_certificate(ctx, m->cert) != 1 || SSL_CTX_use_PrivateKey(ctx, m->key) != 1)
        return CURLE_SSL_CERTPROBLEM;
    for (int i = 0; m->chain && i < sk_X509_num(m->chain); ++i)
        if (SSL_CTX_add1_chain_cert(ctx, sk_X509_value(m->chain, i)) != 1)
            return CURLE_SSL_CERTPROBLEM;
    return CURLE_OK;
}

// The header lines of an answer as they arrive, and why the answer was refused ("" when not).
struct LeituraCabecalhos {
    HttpResponse* response;
    QString recusa;
};

bool caractereDeToken(QChar c);
bool ehToken(const QString& texto);

// A header line of an answer holds no control character but the tab (a bare CR, a NUL, an
// escape) and does not continue on the next line: either would let the peer put text of its
// choosing beside a value the module takes from the answer (a token, an id) and sends again.
// Such an answer is refused whole; the reason names the header, never its value.
size_t onHeader(char* data, size_t size, size_t n, void* user) {
    auto* leitura = static_cast<LeituraCabecalhos*>(user);
    HttpResponse* r = leitura->response;
    QByteArray bruta(data, qsizetype(size * n));
    // The line's own ending is taken off first; a CR or LF left after that stands inside the line
    // and is refused below.
    if (bruta.endsWith('\n')) bruta.chop(1);
    if (bruta.endsWith('\r')) bruta.chop(1);
    const qsizetype doisPontos = bruta.indexOf(':');
    const QString nome = doisPontos > 0 ? QString::fromLatin1(bruta.left(doisPontos)) : QString();
    // The reason is kept for send, which looks at it before the result code: a return of 0 reaches
    // it only as a general write error.
    const auto recusa = [&](const QString& motivo) {
        leitura->recusa = motivo;
        return size_t(0);  // ends the transfer
    };
    // The checks work on the raw bytes, before trimmed(), which would remove the leading blank
    // that gives a continuation away. The blank line that closes the headers is empty here and
    // passes through.
    if (!bruta.isEmpty() && (bruta.front() == ' ' || bruta.front() == '\t'))
        return recusa(QCoreApplication::translate(
            "Http", "um cabeçalho HTTP continua na linha seguinte, o que não se aceita."));
    if (std::any_of(bruta.begin(), bruta.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return (b < 0x20 && b != '\t') || b == 0x7F;
        }))
        return recusa(ehToken(nome)
                          ? QCoreApplication::translate(
                                "Http",
                                "o cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou "
                                "outro).")
                                .arg(nome)
                          : QCoreApplication::translate(
                                "Http",
                                "um cabeçalho HTTP contém um caractere de controle (CR, LF ou "
                                "outro)."));
    const QString line = QString::fromLatin1(bruta).trimmed();
    if (line.startsWith(QLatin1String("HTTP/"))) {
        // A new answer (after a 100 Continue, say): start over.
        r->statusLine = line;
        r->headers.clear();
    } else if (const qsizetype colon = line.indexOf(u':'); colon > 0) {
        r->headers.push_back({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * n;
}

// The host and port of a URL, for messages (never its user part or query).
QString destino(const QString& url) {
    const QUrl u(url);
    if (!u.isValid() || u.host().isEmpty()) return QStringLiteral("(endereço inválido)");
    const int porta = u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    return u.host() + u':' + QString::number(porta);
}

// Turns libcurl's code into the FalhaTransporte kind a caller can act on. `detail` is the error
// buffer of the handle, more exact than the general text for the code, which stands in when the
// buffer is empty.
[[noreturn]] void falha(CURLcode code, const QString& url, int timeoutMs, const char* detail) {
    const QString onde = destino(url);
    const QString info = detail && *detail ? QString::fromUtf8(detail).trimmed()
                                           : QString::fromUtf8(curl_easy_strerror(code));
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            throw HttpFailure(
                FalhaTransporte::ConexaoRecusada,
                QCoreApplication::translate("Http", "Conexão recusada por %1.").arg(onde));
        case CURLE_OPERATION_TIMEDOUT:
            throw HttpFailure(
                FalhaTransporte::TempoEsgotado,
                QStringLiteral("Tempo esgotado (%1 ms) esperando %2.").arg(timeoutMs).arg(onde));
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw HttpFailure(
                FalhaTransporte::EnderecoDesconhecido,
                QCoreApplication::translate("Http", "Endereço %1 não encontrado.").arg(onde));
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            throw HttpFailure(
                FalhaTransporte::Tls,
                QCoreApplication::translate("Http", "Falha de TLS com %1: %2").arg(onde, info));
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            // A server that refuses the client's certificate says so with a TLS alert after
            // the handshake, which reaches the client as a failed read.
            if (info.contains(QLatin1String("SSL"), Qt::CaseInsensitive) ||
                info.contains(QLatin1String("alert"), Qt::CaseInsensitive))
                throw HttpFailure(
                    FalhaTransporte::Tls,
                    QCoreApplication::translate("Http", "Falha de TLS com %1: %2").arg(onde, info));
            [[fallthrough]];
        default:
            throw HttpFailure(FalhaTransporte::Outra,
                              QCoreApplication::translate("Http", "Falha de comunicação com %1: %2")
                                  .arg(onde, info));
    }
}

// A request's method and header names are tokens; a header value holds no control character
// but the tab. A value taken from an answer (a token, an id) that carries CR LF would otherwise
// end its header line and add lines of its own choosing to the request.
bool caractereDeToken(QChar c) {
    static const QLatin1String kSimbolos("!#$%&'*+-.^_`|~");
    return c.unicode() < 0x80 && (c.isLetterOrNumber() || kSimbolos.contains(c));
}

bool ehToken(const QString& texto) {
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), caractereDeToken);
}

// Other_Control adds what lies beyond the first 32 codes: 0x7F and 0x80 to 0x9F.
bool temControle(const QString& texto) {
    return std::any_of(texto.begin(), texto.end(), [](QChar c) {
        return c != u'\t' && (c.unicode() < 0x20 || c.category() == QChar::Other_Control);
    });
}

[[noreturn]] void recusaRequisicao(const QString& motivo) {
    throw HttpFailure(
        FalhaTransporte::Outra,
        motivo + QCoreApplication::translate("Http", " A requisição não foi enviada."));
}

// Every line the request will carry, checked before anything is sent. The texts name the
// header, never its value (which may be a credential).
void confereRequisicao(const HttpRequest& request) {
    if (!ehToken(request.method))
        recusaRequisicao(
            QCoreApplication::translate("Http", "O método HTTP da requisição é inválido."));
    for (const HttpHeader& h : request.headers) {
        if (!ehToken(h.name))
            recusaRequisicao(QCoreApplication::translate(
                "Http", "Um nome de cabeçalho HTTP da requisição é inválido."));
        if (temControle(h.value))
            recusaRequisicao(QCoreApplication::translate(
                                 "Http",
                                 "O cabeçalho HTTP %1 contém um caractere de controle (CR, LF ou "
                                 "outro).")
                                 .arg(h.name));
    }
    // The name, type and file name end up in the header lines of the part. p.value is not checked,
    // being body data in which line breaks are allowed.
    for (const MultipartPart& p : request.multipart)
        if (temControle(p.name) || temControle(p.contentType) || temControle(p.filePath))
            recusaRequisicao(QCoreApplication::translate(
                "Http",
                "Uma parte do formulário da requisição contém um caractere de "
                "controle (CR, LF ou outro)."));
    if (temControle(request.url))
        recusaRequisicao(QCoreApplication::translate(
            "Http", "O endereço da requisição contém um caractere de controle."));
}

}  // namespace

QString HttpResponse::header(const QString& name) const {
    for (const HttpHeader& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0) return h.value;
    return {};
}

int HttpSettings::defaultConnectTimeoutMs() {
    return 10000;
}
int HttpSettings::defaultReadTimeoutMs() {
    return g_readTimeout.load();
}
void HttpSettings::setDefaultReadTimeoutMs(int ms) {
    g_readTimeout = ms;
}
qint64 HttpSettings::defaultMaxResponseBytes() {
    return g_maxResponse.load();
}
// Zero or less lifts the bound for requests that set none of their own, because onBody checks only
// a limit above 0.
void HttpSettings::setDefaultMaxResponseBytes(qint64 bytes) {
    g_maxResponse = bytes;
}
QString HttpSettings::caFile() {
    return caFileSetting();
}
void HttpSettings::setCaFile(const QString& path) {
    caFileSetting() = path;
}

// Counts transfers started, failed ones included; a request refused before curl_easy_perform is
// not counted.
long HttpClient::exchanges() {
    return g_exchanges.load();
}

// Blocks until the whole answer is in or the exchange has failed. Each call has a new handle, so
// no option or cookie passes from one request to the next. libcurl copies string options but keeps
// pointers to the header list, the body, the error buffer and the callback structs, so these must
// live until curl_easy_perform returns.
HttpResponse HttpClient::send(const HttpRequest& request) {
    confereRequisicao(request);
    globalInit();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        throw HttpFailure(FalhaTransporte::Outra,
                          QCoreApplication::translate("Http", "Cliente HTTP indisponível."));
    CURL* c = easy.get();
    HttpResponse response;
    char detail[CURL_ERROR_SIZE] = {0};

    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Keeps libcurl to these two; it would otherwise open other schemes it was built with, such as
    // file.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect comes back as the answer, with its status and Location, so that the caller
    // decides whether to go on.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca =
        (request.caFile.isEmpty() ? HttpSettings::caFile() : request.caFile).toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());

    // A value of 0 or less takes the default. A request with a read time-out of 3000 and no
    // connect time-out gets min(10000, 3000), that is 3000 for connecting and 3000 for the whole.
    const int connectMs = request.connectTimeoutMs > 0 ? request.connectTimeoutMs
                                                       : HttpSettings::defaultConnectTimeoutMs();
    const int readMs =
        request.readTimeoutMs > 0 ? request.readTimeoutMs : HttpSettings::defaultReadTimeoutMs();
    // The read time-out bounds the whole exchange; connecting may take no longer either.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(connectMs, readMs)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(readMs));

    MaterialTls tls;
    if (!request.clientTls.empty()) {
        lerMaterial(request.clientTls, tls);
        if (tls.cert) {
            curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, onSslContext);
            curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &tls);
        }
    }
    // Host and port become one text, such as "proxy:3128" for host "proxy" and port "3128"; the
    // port is optional. With no host the option stays unset, and libcurl then still follows its
    // proxy environment variables.
    const QByteArray proxy =
        request.proxy.host.trimmed().isEmpty()
            ? QByteArray()
            : (request.proxy.host.trimmed() + (request.proxy.port.trimmed().isEmpty()
                                                   ? QString()
                                                   : u':' + request.proxy.port.trimmed()))
                  .toUtf8();
    const QByteArray proxyUser = request.proxy.user.toUtf8(),
                     proxyPass = request.proxy.password.toUtf8();
    if (!proxy.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!proxyUser.isEmpty()) {
            curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPass.constData());
        }
    }

    std::unique_ptr<curl_slist, ListDeleter> headers;
    auto addHeader = [&](const QString& line) {
        const QByteArray bytes = line.toUtf8();
        headers.reset(curl_slist_append(headers.release(), bytes.constData()));
    };
    for (const HttpHeader& h : request.headers) addHeader(h.name + QStringLiteral(": ") + h.value);
    addHeader(QStringLiteral("Expect:"));  // no 100-continue round trip
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    const QByteArray user = request.user.toUtf8(), password = request.password.toUtf8();
    if (request.basicAuth) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    // confereRequisicao let only ASCII through, so toLatin1 loses nothing. Upper case makes "get"
    // match the branches below.
    const QByteArray method = request.method.toUpper().toLatin1();
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (!request.multipart.empty()) {
        mime.reset(curl_mime_init(c));
        for (const MultipartPart& p : request.multipart) {
            if (!p.filePath.isEmpty()) {
                const QFileInfo fi(p.filePath);
                if (!fi.isFile() || !fi.isReadable()) continue;  // a file that cannot be added
            }
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, p.name.toUtf8().constData());
            if (p.filePath.isEmpty()) {
                curl_mime_data(part, p.value.constData(), size_t(p.value.size()));
            } else {
                curl_mime_filedata(part, QFile::encodeName(p.filePath).constData());
                const QString type =
                    p.contentType.isEmpty() ? mimeTypeForFile(p.filePath) : p.contentType;
                curl_mime_type(part, type.toLatin1().constData());
            }
        }
        curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
        if (method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
    } else if (method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        // Sending HEAD as a custom word would leave libcurl waiting for a body that never comes.
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        if (request.sendBody) {
            // libcurl keeps the pointer and does not copy the body; the explicit size lets it hold
            // NUL bytes.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        }
        // A handle with no post fields would send a GET, so an empty POST gets an empty text and a
        // length of 0. A PUT or DELETE without a body needs neither: it goes as a GET under its
        // own name.
        if (method == "POST" && !request.sendBody) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, 0L);
        }
        if (method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    // Every answer is bounded: a peer cannot make the module hold whatever it sends.
    const qint64 limite = request.maxResponseBytes > 0 ? request.maxResponseBytes
                                                       : HttpSettings::defaultMaxResponseBytes();
    Coleta coleta{&response, limite};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &coleta);
    LeituraCabecalhos cabecalhos{&response, {}};
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &cabecalhos);

    ++g_exchanges;
    const CURLcode rc = curl_easy_perform(c);
    // The two stops made by the callbacks are looked at before `rc`, which holds only a write
    // error for them and would be reported as a general failure.
    if (!cabecalhos.recusa.isEmpty())
        throw HttpFailure(FalhaTransporte::Outra,
                          QCoreApplication::translate("Http", "A resposta de %1 foi recusada: %2")
                              .arg(destino(request.url), cabecalhos.recusa));
    if (coleta.exceeded)
        throw HttpFailure(
            FalhaTransporte::Outra,
            QCoreApplication::translate("Http", "A resposta de %1 passou do limite de %2 bytes.")
                .arg(destino(request.url))
                .arg(limite));
    if (rc != CURLE_OK) falha(rc, request.url, readMs, detail);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    return response;
}

bool ClientTls::empty() const {
    return pkcs12.isEmpty() && pkcs12File.trimmed().isEmpty() && certificate.isEmpty() &&
           certificateFile.trimmed().isEmpty() && privateKey.isEmpty() &&
           privateKeyFile.trimmed().isEmpty();
}

// Works out where a Location leads, relative to the URL it came from: "c" received from the path
// /a/b leads to /a/c. An unreadable or empty one is refused with no url; one refused by the rules
// below still has its url filled, so a caller must look at `refused` first.
RedirectTarget resolveRedirect(const QString& from, const QString& location) {
    RedirectTarget r;
    const QUrl base(from);
    const QUrl ref(location.trimmed());
    if (!base.isValid() || !ref.isValid() || location.trimmed().isEmpty()) {
        r.refused = true;
        return r;
    }
    const QUrl target = base.resolved(ref);
    const QString scheme = target.scheme().toLower(), from_scheme = base.scheme().toLower();
    // An absent port compares as the scheme's default, so https with no port and https with 443
    // are the same origin.
    const auto porta = [](const QUrl& u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
    };
    // Going from https to http is refused; from http to https is allowed, but is not the same
    // origin, as the schemes differ.
    r.refused = target.host().isEmpty() ||
                (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
                (from_scheme == QLatin1String("https") && scheme != QLatin1String("https"));
    r.sameOrigin = !r.refused && scheme == from_scheme &&
                   target.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
                   porta(target) == porta(base);
    r.url = target.toString(QUrl::FullyEncoded);
    return r;
}

namespace {

// Inflates one deflate stream (windowBits as zlib takes them) into out, within maxBytes.
void inflar(const char* data, qsizetype size, int windowBits, qint64 maxBytes, QByteArray& out) {
    // A windowBits of 15 expects the zlib wrapper, 31 the gzip one and -15 bare deflate data.
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        throw HttpFailure(FalhaTransporte::Outra,
                          QCoreApplication::translate("Http", "Descompressão indisponível."));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z.avail_in = uInt(size);
    char buf[16384];
    int rc = Z_OK;
    // Output is taken in pieces of 16384 bytes and the limit is checked after each, so a small
    // input that expands hugely stops at most one piece past it. Damaged input gives another code
    // and leaves the loop; only Z_STREAM_END counts as a complete result.
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, qsizetype(sizeof buf - z.avail_out));
        if (maxBytes > 0 && out.size() > maxBytes) {
            inflateEnd(&z);
            throw HttpFailure(
                FalhaTransporte::Outra,
                QCoreApplication::translate("Http",
                                            "A resposta descomprimida passou do limite de %1 "
                                            "bytes.")
                    .arg(maxBytes));
        }
        // Input used up while the buffer still has room means that nothing more can come. With the
        // buffer full, output may still be pending, so the loop runs again.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // truncated stream
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw HttpFailure(
            FalhaTransporte::Outra,
            QCoreApplication::translate("Http", "A resposta comprimida está danificada."));
}

// Reads a little-endian number from the last byte down: 0x34 0x12 gives 0x12, then 0x1234. The
// caller must make sure the bytes exist; decompressBody does so with its test for at least 30.
quint32 le(const QByteArray& b, qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | quint8(b[at + i]);
    return v;
}

}  // namespace

// The format is known from the first bytes, not from a header of the answer, and a body that
// matches none comes back unchanged. maxBytes limits what inflar produces, 0 meaning no limit.
QByteArray decompressBody(const QByteArray& body, qint64 maxBytes) {
    QByteArray out;
    const auto b = [&](qsizetype i) { return quint8(body[i]); };
    if (body.size() >= 2 && b(0) == 0x1f && b(1) == 0x8b) {
        inflar(body.constData(), body.size(), 15 + 16, maxBytes, out);
    } else if (body.size() >= 2 && (b(0) & 0x0f) == 8 && ((b(0) << 8) | b(1)) % 31 == 0) {
        // The low four bits of the first byte must be 8, for deflate, and the first two bytes,
        // read as a big-endian number, a multiple of 31: 0x78 0x9C is 30876, or 31 * 996.
        inflar(body.constData(), body.size(), 15, maxBytes, out);
    } else if (body.size() >= 30 && body.startsWith(QByteArray("PK\x03\x04", 4))) {
        const quint32 method = le(body, 8, 2);
        // Only the first entry of a ZIP is read. Its data starts after the 30 fixed bytes, the
        // name and the extra field: a name of 8 and no extra give 38. The lengths come from the
        // body itself, hence the check against its size.
        const qsizetype start = 30 + qsizetype(le(body, 26, 2)) + qsizetype(le(body, 28, 2));
        if (start > body.size())
            throw HttpFailure(
                FalhaTransporte::Outra,
                QCoreApplication::translate("Http", "A resposta comprimida está danificada."));
        if (method == 0) {
            out = body.mid(start, qsizetype(le(body, 18, 4)));
        } else if (method == 8) {
            // Entries hold deflate data without a wrapper; the stream marks its own end, so the
            // rest of the archive after it is left unread.
            inflar(body.constData() + start, body.size() - start, -15, maxBytes, out);
        } else {
            throw HttpFailure(
                FalhaTransporte::Outra,
                QCoreApplication::translate("Http",
                                            "A resposta vem num formato de compressão "
                                            "desconhecido."));
        }
    } else {
        return body;
    }
    return out;
}

void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

// For a single value, not a whole address: separators are encoded as well, and a space becomes
// %20, so "a b&c" gives a%20b%26c.
QString urlEncode(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString mimeTypeForFile(const QString& fileName) {
    static const std::pair<const char*, const char*> tipos[] = {
        {"pdf", "application/pdf"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"txt", "text/plain"},
        {"xml", "application/xml"},
        {"json", "application/json"},
        {"zip", "application/zip"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"xls", "application/vnd.ms-excel"},
        {"xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"csv", "text/csv"},
        {"kml", "application/vnd.google-earth.kml+xml"}};
    const QString ext = QFileInfo(fileName).suffix().toLower();
    for (const auto& [e, t] : tipos)
        if (ext == QLatin1String(e)) return QString::fromLatin1(t);
    return QStringLiteral("application/octet-stream");
}

}  // namespace korva::net
