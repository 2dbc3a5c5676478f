#include "platform/net/Http.h"

#include <curl/curl.h>

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace korva::net {

namespace {

std::atomic<long> g_exchanges{0};
std::atomic<int> g_readTimeout{60000};
QString& caFileSetting() {
    static QString path = qEnvironmentVariable("KORVA_CA_FILE");
    return path;
}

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

size_t onBody(char* data, size_t size, size_t n, void* user) {
    static_cast<HttpResponse*>(user)->body.append(data, qsizetype(size * n));
    return size * n;
}

size_t onHeader(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<HttpResponse*>(user);
    const QString line = QString::fromLatin1(data, qsizetype(size * n)).trimmed();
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

[[noreturn]] void falha(CURLcode code, const QString& url, int timeoutMs, const char* detail) {
    const QString onde = destino(url);
    const QString info = detail && *detail ? QString::fromUtf8(detail).trimmed()
                                           : QString::fromUtf8(curl_easy_strerror(code));
    switch (code) {
        case CURLE_COULDNT_CONNECT:
            throw HttpFailure(FalhaTransporte::ConexaoRecusada,
                              QStringLiteral("Conexão recusada por %1.").arg(onde));
        case CURLE_OPERATION_TIMEDOUT:
            throw HttpFailure(
                FalhaTransporte::TempoEsgotado,
                QStringLiteral("Tempo esgotado (%1 ms) esperando %2.").arg(timeoutMs).arg(onde));
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            throw HttpFailure(FalhaTransporte::EnderecoDesconhecido,
                              QStringLiteral("Endereço %1 não encontrado.").arg(onde));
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
            throw HttpFailure(FalhaTransporte::Tls,
                              QStringLiteral("Falha de TLS com %1: %2").arg(onde, info));
        default:
            throw HttpFailure(FalhaTransporte::Outra,
                              QStringLiteral("Falha de comunicação com %1: %2").arg(onde, info));
    }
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
QString HttpSettings::caFile() {
    return caFileSetting();
}
void HttpSettings::setCaFile(const QString& path) {
    caFileSetting() = path;
}

long HttpClient::exchanges() {
    return g_exchanges.load();
}

HttpResponse HttpClient::send(const HttpRequest& request) {
    globalInit();
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy)
        throw HttpFailure(FalhaTransporte::Outra, QStringLiteral("Cliente HTTP indisponível."));
    CURL* c = easy.get();
    HttpResponse response;
    char detail[CURL_ERROR_SIZE] = {0};

    const QByteArray url = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = HttpSettings::caFile().toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());

    const int connectMs = request.connectTimeoutMs > 0 ? request.connectTimeoutMs
                                                       : HttpSettings::defaultConnectTimeoutMs();
    const int readMs =
        request.readTimeoutMs > 0 ? request.readTimeoutMs : HttpSettings::defaultReadTimeoutMs();
    // The read time-out bounds the whole exchange; connecting may take no longer either.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::min(connectMs, readMs)));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(readMs));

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
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else {
        if (request.sendBody) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        }
        if (method == "POST" && !request.sendBody) {
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, 0L);
        }
        if (method != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response);

    ++g_exchanges;
    const CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) falha(rc, request.url, readMs, detail);
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    return response;
}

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
