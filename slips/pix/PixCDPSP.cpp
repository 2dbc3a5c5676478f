#include "slips/pix/PixCDPSP.h"

#include "platform/net/JsonResposta.h"
#include "slips/pix/PixCDLoc.h"
#include "slips/pix/PixCobrancas.h"
#include "slips/pix/PixLocation.h"
#include "slips/pix/Validadores.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace korva::slips::pix {

namespace {

const QString kMascara = QStringLiteral("********");

QString semControles(QString t) {
    for (QChar& c : t)
        if ((c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t') ||
            (c.unicode() >= 0x7F && c.unicode() < 0xA0) || c == QChar::ReplacementCharacter)
            c = u' ';
    return t;
}

// An answer body as text for a problem record or the log: UTF-8 when it is valid UTF-8, else
// each byte as Windows-1252; control characters (but line breaks and tabs) become blanks, so
// no undecoded byte reaches a message.
QString comoTexto(const QByteArray& b) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = utf8.decode(b);
    if (utf8.hasError()) {
        t.clear();
        for (char ch : b) {
            const auto u = static_cast<unsigned char>(ch);
            t += (u >= 0x80 && u < 0xA0) ? QChar(u'?') : QChar(char16_t(u));
        }
    }
    return semControles(t);
}

QString linhasHeaders(const std::vector<net::HttpHeader>& hs) {
    QStringList l;
    for (const auto& h : hs) l << h.name + QStringLiteral(": ") + h.value;
    return l.join(QStringLiteral("\r\n"));
}

bool ehRedirecionamento(int code) {
    return code == 301 || code == 302 || code == 303 || code == 307;
}

}  // namespace

// ---- TPixQueryParams

void TPixQueryParams::SetValue(const QString& nome, const QString& valor) {
    for (QString& l : linhas)
        if (l.section(u'=', 0, 0) == nome && l.contains(u'=')) {
            l = nome + u'=' + valor;
            return;
        }
    linhas << nome + u'=' + valor;
}

QString TPixQueryParams::AsURL() const {
    QStringList partes;
    for (const QString& l : linhas) {
        const qsizetype eq = l.indexOf(u'=');
        if (eq <= 0) continue;
        partes << net::urlEncode(l.left(eq)) + u'=' + net::urlEncode(l.mid(eq + 1));
    }
    return partes.join(u'&');
}

void TPixQueryParams::SetAsURL(const QString& t) {
    linhas.clear();
    QString s = t.trimmed();
    if (s.startsWith(u'?')) s.remove(0, 1);
    if (s.isEmpty()) return;
    // Split first, then decode: an encoded "&" inside a value stays in its value.
    for (const QString& parte : s.split(u'&')) {
        const qsizetype eq = parte.indexOf(u'=');
        const auto dec = [](const QString& x) {
            return QUrl::fromPercentEncoding(QString(x).replace(u'+', u' ').toUtf8());
        };
        linhas << (eq < 0 ? dec(parte) : dec(parte.left(eq)) + u'=' + dec(parte.mid(eq + 1)));
    }
}

// ---- TPixHttp

void TPixHttp::Clear() {
    headers.clear();
    body.clear();
    contentType.clear();
    user.clear();
    password.clear();
    resposta = net::HttpResponse();
    resultCode = 0;
    resultString.clear();
    sockLastError.clear();
}

// ---- TPixCDPSP

TPixCDPSP::TPixCDPSP()
    : m_epLoc(std::make_unique<TPixEndPointLoc>(this)),
      m_epCob(std::make_unique<TPixEndPointCob>(this)),
      m_epCobV(std::make_unique<TPixEndPointCobV>(this)) {}

// An attached PSP that goes away leaves its component without one, and says so.
TPixCDPSP::~TPixCDPSP() {
    TPixCDLoc* componente = m_pixCD;
    m_pixCD = nullptr;
    if (!componente || componente->m_psp != this) return;
    componente->m_psp = nullptr;
    componente->RegistrarLog(QStringLiteral("Removendo PSP: ") + m_classeLigada +
                             QStringLiteral(", Nome: ") + Name);
}

void TPixCDPSP::setPixCD(TPixCDLoc* componente) {
    if (componente == m_pixCD) return;
    if (m_pixCD) {
        TPixCDLoc* antigo = m_pixCD;
        m_pixCD = nullptr;
        if (antigo->m_psp == this) antigo->setPSP(nullptr);
    }
    m_pixCD = componente;
    if (componente) m_classeLigada = ClassName();
    if (componente && componente->m_psp != this) componente->setPSP(this);
}

void TPixCDPSP::setChavePIX(const QString& chave) {
    if (chave == m_chavePIX) return;
    const QString c = chave.trimmed();
    const TPIXTipoChave tipo = DetectarTipoChave(c);
    if (tipo == TPIXTipoChave::tchNenhuma)
        throw EPixException(
            QCoreApplication::translate("PixCDPSP", "Chave Inválida: %1").arg(chave));
    m_chavePIX = c;
    m_tipoChave = tipo;
}

QString TPixCDPSP::TextoDoEscopo(TPSPScope s) {
    static const char* const t[] = {"cob.write",
                                    "cob.read",
                                    "cobv.write",
                                    "cobv.read",
                                    "lotecobv.write",
                                    "lotecobv.read",
                                    "pix.write",
                                    "pix.read",
                                    "webhook.write",
                                    "webhook.read",
                                    "payloadlocation.write",
                                    "payloadlocation.read"};
    return QString::fromLatin1(t[int(s)]);
}

int TPixCDPSP::NivelLog() const {
    return m_pixCD ? m_pixCD->NivelLog : 1;
}

void TPixCDPSP::RegistrarLog(const QString& linha, int nivel) {
    if (!m_pixCD || NivelLog() < nivel) return;
    m_pixCD->RegistrarLog(Mascarar(linha), nivel >= 4 ? 4 : 1);
}

void TPixCDPSP::DispararExcecao(const EPixException& e) {
    RegistrarLog(e.className() + QStringLiteral(": ") + e.message(), 1);
    if (dynamic_cast<const EPSPException*>(&e)) throw EPSPException(Mascarar(e.message()));
    if (dynamic_cast<const EPixHttpException*>(&e)) throw EPixHttpException(Mascarar(e.message()));
    throw EPixException(Mascarar(e.message()));
}

QStringList TPixCDPSP::SegredosAtuais() const {
    return {m_token.get(), m_refreshToken.get(), m_clientSecret.get()};
}

QString TPixCDPSP::Mascarar(const QString& t) const {
    QString r = t;
    for (const QString& s : SegredosAtuais()) {
        if (s.size() < 4) continue;  // a mask over every "a" would hide the log, not a secret
        r.replace(s, kMascara);
        const QString enc = net::urlEncode(s);
        if (enc != s) r.replace(enc, kMascara);
    }
    static const QRegularExpression padroes[] = {
        QRegularExpression(QStringLiteral(R"re((Authorization:\s*Bearer\s*)[^\s,]+)re"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(R"re((x-sandbox-token:\s*)[^\s,]+)re"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral(
            R"re(("(?:access_token|refresh_token|id_token|client_secret)"\s*:\s*")[^"]*)re")),
        QRegularExpression(QStringLiteral(R"re(((?:^|[&?\s])client_secret=)[^&\s]*)re"))};
    for (const auto& re : padroes) r.replace(re, QStringLiteral("\\1") + kMascara);
    return r;
}

QString TPixCDPSP::Trace(const QString& nome, const QStringList& args) const {
    return nome + QStringLiteral("( ") + args.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

void TPixCDPSP::VerificarComponente() const {
    if (!m_pixCD)
        throw EPixException(
            QCoreApplication::translate("PixCDPSP", "Componente PSP não atribuido"));
}

void TPixCDPSP::AdicionarHeader(const QString& nome, const QString& valor, bool primeiro) {
    if (primeiro)
        m_http.headers.insert(m_http.headers.begin(), {nome, valor});
    else
        m_http.headers.push_back({nome, valor});
}

void TPixCDPSP::DefinirToken(const QString& token, const QString& refresh,
                             const QDateTime& validade) {
    m_token.set(token);
    m_refreshToken.set(refresh);
    m_validadeToken = validade;
}

void TPixCDPSP::Clear() {
    m_http.Clear();
    m_parametrosConsulta.Clear();
    m_epLoc->Clear();
    m_epCob->Clear();
    m_epCobV->Clear();
}

void TPixCDPSP::Autenticar() {
    m_autenticado = true;
}

bool TPixCDPSP::AutenticarManualmente() {
    if (!OnAntesAutenticar) return false;
    QString token;
    QDateTime validade;
    OnAntesAutenticar(token, validade);
    if (!TokenAceitavel(token))
        DispararExcecao(EPixHttpException(QCoreApplication::translate(
            "PixCDPSP", "Erro de Autenticação: o token informado tem caracteres de controle.")));
    const bool ok = !token.isEmpty() && validade.isValid();
    m_autenticado = ok;
    if (ok) {
        m_token.set(token);
        m_validadeToken = validade;
        RegistrarLog(QStringLiteral("Efetuada autenticação manual - Validade: ") +
                         validade.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                     2);
    }
    return ok;
}

void TPixCDPSP::VerificarAutenticacao() {
    if (!m_autenticado && !AutenticarManualmente()) {
        RegistrarLog(QStringLiteral("Autenticar"), 3);
        Autenticar();
        if (OnDepoisAutenticar) OnDepoisAutenticar(Token(), m_validadeToken);
    }
    VerificarValidadeToken();
}

void TPixCDPSP::VerificarValidadeToken() {
    if (m_validadeToken.isValid() && QDateTime::currentDateTime() > m_validadeToken) {
        RegistrarLog(QStringLiteral("RenovarToken"), 3);
        RenovarToken();
    }
}

void TPixCDPSP::RenovarToken() {
    Autenticar();
    if (OnDepoisAutenticar) OnDepoisAutenticar(Token(), m_validadeToken);
}

QString TPixCDPSP::ObterURLAmbiente(TPixCDAmbienteLoc) {
    throw EPixHttpException(
        QCoreApplication::translate("PixCDPSP", "Método %1 não implementado na Classe %2")
            .arg(QStringLiteral("ObterURLAmbiente"), ClassName()));
}

void TPixCDPSP::ConfigurarHTTP() {
    RegistrarLog(QStringLiteral("ConfigurarHTTP"), 3);
    ConfigurarProxy();
    ConfigurarTimeOut();
}

void TPixCDPSP::ConfigurarProxy() {
    RegistrarLog(QStringLiteral("ConfigurarProxy"), 4);
    VerificarComponente();
}

void TPixCDPSP::ConfigurarTimeOut() {
    RegistrarLog(QStringLiteral("ConfigurarTimeOut"), 4);
    VerificarComponente();
}

void TPixCDPSP::ConfigurarHeaders(const QString& method, const QString& url) {
    RegistrarLog(Trace(QStringLiteral("ConfigurarHeaders"), {method, url}), 3);
    AdicionarHeader(QStringLiteral("Accept-Encoding"), QStringLiteral("gzip, compress, deflate"));
}

void TPixCDPSP::ConfigurarAutenticacao(const QString& method, const QString& endPoint) {
    RegistrarLog(Trace(QStringLiteral("ConfigurarAutenticacao"), {method, endPoint}), 3);
    const QString t = Token();
    if (!t.isEmpty())
        AdicionarHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + t, true);
}

void TPixCDPSP::AjustarParametrosCaminho(const QString&, const QString&) {}
void TPixCDPSP::AjustarParametrosConsulta(const QString&, const QString&) {}
void TPixCDPSP::AjustarCorpo(const QString&, const QString&, QByteArray&) {}

void TPixCDPSP::LimparHTTP() {
    RegistrarLog(QStringLiteral("LimparHTTP"), 3);
    m_http.Clear();
    m_parametrosCaminho.clear();
    m_parametrosConsulta.Clear();
}

void TPixCDPSP::PrepararHTTP() {
    RegistrarLog(QStringLiteral("PrepararHTTP"), 3);
    VerificarComponente();
    VerificarAutenticacao();
    LimparHTTP();
}

QString TPixCDPSP::CalcularCaminhoEndPoint(const QString&, const QString& endPoint) {
    return endPoint.trimmed();
}

QString TPixCDPSP::CalcularURLEndPoint(const QString& method, const QString& endPoint) {
    RegistrarLog(Trace(QStringLiteral("CalcularURLEndPoint"), {method, endPoint}), 4);
    const QString caminho = CalcularCaminhoEndPoint(method, endPoint);
    QString url =
        ObterURLAmbiente(m_pixCD ? m_pixCD->Ambiente : TPixCDAmbienteLoc::ambTeste).trimmed();
    while (url.endsWith(u'/')) url.chop(1);
    if (!caminho.isEmpty()) url += caminho;
    AjustarParametrosCaminho(method, endPoint);
    AjustarParametrosConsulta(method, endPoint);
    for (const QString& p : m_parametrosCaminho) {
        QString valor = p.trimmed();
        while (valor.endsWith(u'/')) valor.chop(1);
        if (!url.endsWith(u'/')) url += u'/';
        url += net::urlEncode(valor);
    }
    const QString q = m_parametrosConsulta.AsURL();
    if (!q.isEmpty()) url += u'?' + q;
    RegistrarLog(QStringLiteral("  ") + url, 4);
    return url;
}

bool TPixCDPSP::AcessarEndPoint(const QString& method, const QString& endPoint,
                                QByteArray& resposta, int& resultCode) {
    resposta.clear();
    RegistrarLog(Trace(QStringLiteral("AcessarEndPoint"), {method, endPoint}), 2);
    ConfigurarAutenticacao(method, endPoint);
    QString url = CalcularURLEndPoint(method, endPoint);
    QString m = method;
    ChamarEventoQuandoAcessarEndPoint(endPoint, url, m);
    const bool ok = TransmitirHttp(m, url, resposta, resultCode);
    ChamarEventoQuandoReceberRespostaEndPoint(endPoint, url, resposta, resultCode, m);
    RegistrarLog(QStringLiteral("  ResultCode:") + QString::number(resultCode), 2);
    RegistrarLog(QStringLiteral("  RespostaHttp: ") + comoTexto(resposta), 3);
    return ok;
}

bool TPixCDPSP::TransmitirHttp(const QString& method, const QString& url, QByteArray& resposta,
                               int& resultCode) {
    VerificarComponente();
    RegistrarLog(Trace(QStringLiteral("TransmitirHttp"), {method, url}), 2);
    const std::vector<net::HttpHeader> headers = m_http.headers;
    const QByteArray body = m_http.body;
    const QString contentType = m_http.contentType;
    QString m = method, u = url;
    m_outraOrigem = false;
    bool ok = TransmitirHttpUmaVez(m, u);
    m_redirecionamentos = 0;
    while (ok && m_redirecionamentos <= 10 && ehRedirecionamento(m_http.resultCode)) {
        ++m_redirecionamentos;
        RegistrarLog(QStringLiteral("  Redirect: ") + QString::number(m_redirecionamentos), 3);
        const QString location =
            m_http.resposta.header(QStringLiteral("Location")).section(u';', 0, 0).trimmed();
        net::RedirectTarget alvo = net::resolveRedirect(u, location);
        if (!alvo.refused) alvo.sameOrigin = net::resolveRedirect(url, alvo.url).sameOrigin;
        if (alvo.refused) {
            // Never from https to http, never to another scheme: the exchange fails here.
            const QUrl destino(alvo.url);
            m_http.resultString =
                QStringLiteral("Redirecionamento recusado para ") +
                (alvo.url.isEmpty() ? location
                                    : destino.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            RegistrarLog(QStringLiteral("  ") + m_http.resultString, 2);
            ok = false;
            break;
        }
        const int code = m_http.resultCode;
        m_http.Clear();
        m_http.headers = headers;
        m_http.contentType = contentType;
        m_outraOrigem = !alvo.sameOrigin;
        if (m_outraOrigem) {
            // The bearer token is meant for the provider that issued it only.
            std::erase_if(m_http.headers, [](const net::HttpHeader& h) {
                return h.name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0 ||
                       h.name.compare(QLatin1String("x-sandbox-token"), Qt::CaseInsensitive) == 0;
            });
        }
        if (code == 303 || ((code == 301 || code == 302) &&
                            m.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0)) {
            m = QStringLiteral("GET");
            m_http.contentType.clear();
        } else {
            m_http.body = body;
        }
        u = alvo.url;
        ok = TransmitirHttpUmaVez(m, u);
    }
    m_outraOrigem = false;
    resultCode = m_http.resultCode;
    resposta = m_http.resposta.body;
    const QString enc = m_http.resposta.header(QStringLiteral("Content-Encoding"));
    if (ok && (enc.contains(QLatin1String("gzip")) || enc.contains(QLatin1String("compress")) ||
               enc.contains(QLatin1String("deflate")))) {
        RegistrarLog(QStringLiteral("    Decompress Content"), 3);
        try {
            resposta = net::decompressBody(resposta, TamanhoMaximoResposta);
            m_http.resposta.body = resposta;  // the problem record quotes the plain body
        } catch (const net::HttpFailure& f) {
            m_http.resultString = f.message();
            m_http.sockLastError = f.message();
            ok = false;
            // What came is still packed (or cut short): no text of it reaches the log or the
            // problem record.
            resposta.clear();
            m_http.resposta.body.clear();
        }
    }
    RegistrarLog(QStringLiteral("Resp.Body:\r\n") + comoTexto(resposta), 3);
    ChamarEventoQuandoReceberRespostaHttp(u, m, resposta, resultCode);
    return ok;
}

bool TPixCDPSP::TransmitirHttpUmaVez(QString& method, QString& url) {
    ConfigurarHTTP();
    ConfigurarHeaders(method, url);
    ChamarEventoQuandoTransmitirHttp(url, method);

    net::HttpRequest req;
    req.method = method.toUpper();
    req.url = url;
    req.headers = m_http.headers;
    if (!m_http.contentType.isEmpty())
        req.headers.push_back({QStringLiteral("Content-Type"), m_http.contentType});
    req.body = m_http.body;
    req.sendBody = req.method != QLatin1String("GET") && req.method != QLatin1String("HEAD");
    if (!m_http.user.isEmpty()) {
        req.basicAuth = true;
        req.user = m_http.user;
        req.password = m_http.password;
    }
    if (m_pixCD) {
        req.proxy = {m_pixCD->Proxy.Host, m_pixCD->Proxy.Port, m_pixCD->Proxy.User,
                     m_pixCD->Proxy.Pass};
        if (m_pixCD->TimeOut != 0) req.connectTimeoutMs = req.readTimeoutMs = m_pixCD->TimeOut;
    }
    req.caFile = ArquivoCA;
    req.maxResponseBytes = TamanhoMaximoResposta;
    ConfigurarTls(req, method, url);

    if (NivelLog() >= 3) {
        RegistrarLog(QStringLiteral("  Req.Headers:\r\n") + linhasHeaders(req.headers), 3);
        RegistrarLog(QStringLiteral("  Req.Body:\r\n") + comoTexto(req.body), 3);
    }
    if (NivelLog() >= 4) {
        QStringList tls;
        const net::ClientTls& t = req.clientTls;
        if (!t.pkcs12.isEmpty() || !t.pkcs12File.isEmpty())
            tls << QStringLiteral("Http.Sock.SSL.PFX: ") +
                       (t.pkcs12.isEmpty() ? t.pkcs12File : kMascara);
        if (!t.privateKey.isEmpty()) tls << QStringLiteral("Http.Sock.SSL.PrivateKey: ") + kMascara;
        if (!t.certificate.isEmpty())
            tls << QStringLiteral("Http.Sock.SSL.Certificate: ") +
                       comoTexto(t.certificate).left(64);
        if (!t.privateKeyFile.isEmpty())
            tls << QStringLiteral("Http.Sock.SSL.PrivateKeyFile: ") + t.privateKeyFile;
        if (!t.certificateFile.isEmpty())
            tls << QStringLiteral("Http.Sock.SSL.CertificateFile: ") + t.certificateFile;
        if (!tls.isEmpty())
            RegistrarLog(QStringLiteral("\r\n") + tls.join(QStringLiteral("\r\n")), 4);
    }

    bool ok = false;
    m_http.resposta = net::HttpResponse();
    m_http.sockLastError.clear();
    try {
        m_http.resposta = net::HttpClient::send(req);
        m_http.resultCode = m_http.resposta.status;
        // The reason phrase came as bytes: decoded as an answer body is, never shown raw.
        m_http.resultString = comoTexto(m_http.resposta.statusLine.section(u' ', 2).toLatin1());
        ok = true;
    } catch (const net::HttpFailure& f) {
        m_http.resultCode = 0;
        m_http.resultString = f.message();
        m_http.sockLastError = f.message();
    }
    net::wipe(req.clientTls.password);
    RegistrarLog(QStringLiteral("  ResultCode: ") + QString::number(m_http.resultCode) +
                     QStringLiteral(" - ") + m_http.resultString,
                 2);
    if (NivelLog() >= 4) {
        RegistrarLog(
            QStringLiteral("  Sock.LastError: ") +
                (m_http.sockLastError.isEmpty() ? QStringLiteral("0") : m_http.sockLastError),
            4);
        RegistrarLog(QStringLiteral("  Resp.Headers:\r\n") + linhasHeaders(m_http.resposta.headers),
                     4);
    }
    return ok;
}

void TPixCDPSP::TratarRetornoComErro(int resultCode, const QByteArray& resposta,
                                     TPIXProblema& problema) {
    RegistrarLog(Trace(QStringLiteral("TratarRetornoComErro"), {QString::number(resultCode)}), 3);
    if (resultCode == 401) m_autenticado = false;
    problema.Clear();
    if (!resposta.trimmed().isEmpty()) {
        const Json j = net::lerJsonResposta(
            std::string_view(resposta.constData(), std::size_t(resposta.size())));
        if (!j.is_discarded()) problema.LerJson(j);
        if (problema.detail.isEmpty()) PreencherProblemaHttp(problema);
        // The record may be shown or logged: an answer that echoes a secret does not carry it,
        // and no member carries a control character.
        for (QString* t :
             {&problema.type, &problema.title, &problema.detail, &problema.correlationId})
            *t = Mascarar(semControles(*t));
        for (TPIXViolacao& v : problema.violacoes)
            for (QString* t : {&v.razao, &v.propriedade, &v.valor}) *t = Mascarar(semControles(*t));
    } else {
        PreencherProblemaHttp(problema);
    }
}

void TPixCDPSP::PreencherProblemaHttp(TPIXProblema& problema) {
    if (problema.status == 0) problema.status = m_http.resultCode;
    if (problema.title.isEmpty()) problema.title = m_http.resultString;
    if (problema.detail.isEmpty()) problema.detail = Mascarar(comoTexto(m_http.resposta.body));
}

void TPixCDPSP::ChamarEventoQuandoAcessarEndPoint(const QString& endPoint, QString& url,
                                                  QString& method) {
    if (!QuandoAcessarEndPoint) return;
    RegistrarLog(
        Trace(QStringLiteral("ChamarEventoQuandoAcessarEndPoint"), {endPoint, url, method}), 3);
    QString u = url, m = method;
    const QByteArray corpo = m_http.body;
    QuandoAcessarEndPoint(endPoint, u, m);
    if (u != url)
        RegistrarLog(QStringLiteral("  URL modificada: ") + url + QStringLiteral(" -> ") + u, 3);
    if (m != method)
        RegistrarLog(QStringLiteral("  Method modificado: ") + method + QStringLiteral(" -> ") + m,
                     3);
    url = u;
    method = m;
    if (m_http.body != corpo) {
        if (NivelLog() >= 4)
            RegistrarLog(QStringLiteral("  Body Original:\r\n") + comoTexto(corpo), 4);
        else
            RegistrarLog(QStringLiteral("  Body Modificado"), 3);
    }
}

void TPixCDPSP::ChamarEventoQuandoTransmitirHttp(QString& url, QString& method) {
    if (!QuandoTransmitirHttp) return;
    RegistrarLog(Trace(QStringLiteral("ChamarEventoQuandoTransmitirHttp"), {url, method}), 3);
    QString u = url, m = method;
    QuandoTransmitirHttp(u, m, m_http.headers, m_http.body);
    if (u != url)
        RegistrarLog(QStringLiteral("  URL modificada: ") + url + QStringLiteral(" -> ") + u, 3);
    if (m != method)
        RegistrarLog(QStringLiteral("  Method modificado: ") + method + QStringLiteral(" -> ") + m,
                     3);
    url = u;
    method = m;
}

void TPixCDPSP::AplicarResposta(int& resultCode, QByteArray& resposta, int code,
                                const QByteArray& r, const QString& rotuloModificada) {
    if (code != resultCode)
        RegistrarLog(QStringLiteral("  ResultCode modificado: ") + QString::number(resultCode) +
                         QStringLiteral(" -> ") + QString::number(code),
                     3);
    if (r != resposta) {
        if (NivelLog() >= 4)
            RegistrarLog(QStringLiteral("  RespostaHttp Original:\r\n") + comoTexto(resposta), 4);
        else
            RegistrarLog(rotuloModificada, 3);
    }
    resultCode = code;
    resposta = r;
}

void TPixCDPSP::ChamarEventoQuandoReceberRespostaEndPoint(const QString& endPoint,
                                                          const QString& url, QByteArray& resposta,
                                                          int& resultCode, const QString& method) {
    if (!QuandoReceberRespostaEndPoint) return;
    RegistrarLog(Trace(QStringLiteral("ChamarEventoQuandoReceberRespostaEndPoint"),
                       {endPoint, url, method, QString::number(resultCode)}),
                 3);
    int code = resultCode;
    QByteArray r = resposta;
    QuandoReceberRespostaEndPoint(endPoint, url, method, code, r);
    AplicarResposta(resultCode, resposta, code, r, QStringLiteral("  RespostaHTTP Modificada:"));
}

void TPixCDPSP::ChamarEventoQuandoReceberRespostaHttp(const QString& url, const QString& method,
                                                      QByteArray& resposta, int& resultCode) {
    if (!QuandoReceberRespostaHttp) return;
    RegistrarLog(Trace(QStringLiteral("ChamarEventoQuandoReceberRespostaHttp"),
                       {url, method, QString::number(resultCode)}),
                 3);
    int code = resultCode;
    QByteArray r = resposta;
    QuandoReceberRespostaHttp(url, method, m_http.resposta.headers, code, r);
    AplicarResposta(resultCode, resposta, code, r, QStringLiteral("  RespostaHttp Modificada:"));
}

// ---- TPixEndPoint

TPixEndPoint::TPixEndPoint(TPixCDPSP* psp, const QString& endPoint)
    : m_psp(psp), m_endPoint(endPoint) {
    if (!psp)
        throw EPixException(
            QCoreApplication::translate("PixCDPSP", "Componente PSP não atribuido"));
}

void TPixEndPoint::DefinirCorpo(const QString& method, QByteArray body) {
    m_psp->AjustarCorpo(method, m_endPoint, body);
    m_psp->Http().body = body;
    m_psp->Http().contentType = QStringLiteral("application/json");
}

bool TPixEndPoint::Chamar(const QString& method, int esperado, QByteArray& resposta) {
    int code = 0;
    const bool ok = m_psp->AcessarEndPoint(method, m_endPoint, resposta, code);
    if (ok && code == esperado) return true;
    m_psp->TratarRetornoComErro(code, resposta, m_problema);
    return false;
}

}  // namespace korva::slips::pix
