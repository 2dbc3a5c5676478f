#pragma once
// A blocking HTTP(S) client: one request, one answer. TLS is verified against the system's
// store (or the CA file of the settings); every request has a connect and a read time-out.
// Transport failures come back as HttpFailure with their own kind; an answer with any status
// is an answer, and the caller decides what a status means.
//
// Credentials travel in the request only: no text this client makes (errors included) ever
// holds the user's password, a header value or the body.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace korva::net {

// What the calls to outside web services say they accept and who asks, as their servers have
// always seen it.
inline const QString kAccept =
    QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
inline const QString kUserAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");

enum class FalhaTransporte {
    ConexaoRecusada,       // nobody listens at the address
    TempoEsgotado,         // connect or read time-out
    Tls,                   // handshake or certificate check failed
    EnderecoDesconhecido,  // the host name does not resolve
    Outra
};

class HttpFailure : public std::runtime_error {
  public:
    HttpFailure(FalhaTransporte kind, const QString& message)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message) {}
    FalhaTransporte kind() const { return m_kind; }
    const QString& message() const { return m_message; }

  private:
    FalhaTransporte m_kind;
    QString m_message;
};

struct HttpHeader {
    QString name;
    QString value;
};

// One part of a multipart/form-data body: a field, or a file read from disk.
struct MultipartPart {
    QString name;
    QByteArray value;     // a field's value
    QString filePath;     // a file part: the file on disk
    QString contentType;  // a file part's type ("" = from the file name)
};

// The client's own TLS material: a PKCS#12 bundle, or a certificate and its private key, each
// given as data (PEM or DER) or as a file; data wins over a file. The password opens the
// PKCS#12 bundle or an encrypted key; it is never part of a message.
struct ClientTls {
    QByteArray pkcs12;
    QString pkcs12File;
    QByteArray certificate;
    QString certificateFile;
    QByteArray privateKey;
    QString privateKeyFile;
    QByteArray password;
    bool empty() const;
};

// An HTTP proxy ("host" and "port" apart, as settings keep them); empty host: none.
struct HttpProxy {
    QString host;
    QString port;
    QString user;
    QString password;
};

struct HttpRequest {
    QString method = QStringLiteral("GET");
    QString url;
    std::vector<HttpHeader> headers;
    QByteArray body;
    bool sendBody = false;  // GET sends none; POST/PUT/DELETE send `body` when set
    // Basic credentials, sent with the first request (not after a challenge).
    bool basicAuth = false;
    QString user;
    QString password;
    int connectTimeoutMs = 0;              // 0: HttpSettings' default
    int readTimeoutMs = 0;                 // 0: HttpSettings' default; bounds the whole exchange
    std::vector<MultipartPart> multipart;  // when not empty, the body is multipart/form-data
    ClientTls clientTls;                   // presented when the server asks for it
    HttpProxy proxy;
    QString caFile;  // when set, replaces HttpSettings' CA file for this request
    // A longer answer body is a failure (HttpFailure); 0: HttpSettings' default.
    qint64 maxResponseBytes = 0;
};

struct HttpResponse {
    int status = 0;
    QString statusLine;  // "HTTP/1.1 404 Not Found"
    std::vector<HttpHeader> headers;
    QByteArray body;
    QString header(const QString& name) const;  // first one, without case; empty when absent
};

// Process-wide settings. The CA file (PEM) replaces the system's store; tests point it at
// the certificate they made. KORVA_CA_FILE sets it at start.
struct HttpSettings {
    static int defaultConnectTimeoutMs();  // 10 s
    static int defaultReadTimeoutMs();     // 60 s
    static void setDefaultReadTimeoutMs(int ms);
    static qint64 defaultMaxResponseBytes();  // 16 MB
    static void setDefaultMaxResponseBytes(qint64 bytes);
    static QString caFile();
    static void setCaFile(const QString& path);
};

class HttpClient {
  public:
    // Sends the request and waits for the whole answer. Throws HttpFailure. A method or header
    // name that is no token, or a header value (or multipart name, type or file, or the URL)
    // with CR, LF or another control character but the tab, is refused before anything is
    // sent, whatever road the value came by.
    static HttpResponse send(const HttpRequest& request);
    // How many exchanges were made in this process (for benchmarks).
    static long exchanges();
};

// Percent-encoding of one query value (UTF-8; letters, digits and "-._~" kept).
QString urlEncode(const QString& value);

// A MIME type from a file name's extension ("application/octet-stream" when unknown).
QString mimeTypeForFile(const QString& fileName);

// Where a redirect leads (RFC 3986 reference resolution against the address that answered).
// An https address never leads to http, and only http and https are followed.
struct RedirectTarget {
    QString url;
    bool refused = false;     // downgrade, another scheme or an unusable address
    bool sameOrigin = false;  // scheme, host and port unchanged
};
RedirectTarget resolveRedirect(const QString& from, const QString& location);

// The body of a compressed answer: gzip and zlib streams and the first member of a ZIP file
// are unpacked; anything else comes back as it is. maxBytes (0: no limit) bounds the unpacked
// size; past it, or on a broken stream, HttpFailure.
QByteArray decompressBody(const QByteArray& body, qint64 maxBytes = 0);

// Overwrites a buffer that held a secret before it is released.
void wipe(QByteArray& bytes);

}  // namespace korva::net
