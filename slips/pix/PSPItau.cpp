#include "slips/pix/PSPItau.h"

#include "slips/pix/Validadores.h"

#include "slips/pix/JsonPix.h"
#include "slips/pix/PixCDLoc.h"

#include <QCoreApplication>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <QFile>
#include <QUuid>
#include <memory>

namespace korva::slips::pix {

// ---- settings

EnderecosPSPItau& EnderecosPSPItau::Atual() {
    static EnderecosPSPItau e{
        qEnvironmentVariable("KORVA_PIX_HOST_API"), qEnvironmentVariable("KORVA_PIX_HOST_TOKEN"),
        qEnvironmentVariable("KORVA_PIX_HOST_PORTAL"), qEnvironmentVariable("KORVA_PIX_CA_FILE")};
    return e;
}

// ---- TPSPCertificate

void TPSPCertificate::setClientID(const QString& v) {
    if (m_clientID.set(v)) setAutenticado(false);
}
void TPSPCertificate::setClientSecret(const QString& v) {
    if (m_clientSecret.set(v)) setAutenticado(false);
}
void TPSPCertificate::setArquivoCertificado(const QString& v) {
    m_arqCertificado = v.trimmed();
    if (!m_arqCertificado.isEmpty()) m_certificado.clear();
}
void TPSPCertificate::setArquivoChavePrivada(const QString& v) {
    m_arqChave = v.trimmed();
    if (!m_arqChave.isEmpty()) net::wipe(m_chave);
}
void TPSPCertificate::setArquivoPFX(const QString& v) {
    m_arqPFX = v.trimmed();
    if (!m_arqPFX.isEmpty()) net::wipe(m_pfx);
}
void TPSPCertificate::setCertificado(const QByteArray& v) {
    m_certificado = v;
    if (!v.isEmpty()) m_arqCertificado.clear();
}
void TPSPCertificate::setChavePrivada(const QByteArray& v) {
    net::wipe(m_chave);
    m_chave = v;
    if (!v.isEmpty()) m_arqChave.clear();
}
void TPSPCertificate::setPFX(const QByteArray& v) {
    net::wipe(m_pfx);
    m_pfx = v;
    if (!v.isEmpty()) m_arqPFX.clear();
}

bool TPSPCertificate::UsarPFX(const QString&, const QString&) {
    return !m_pfx.isEmpty() || !m_arqPFX.isEmpty();
}
bool TPSPCertificate::UsarCertificado(const QString&, const QString&) {
    return !m_certificado.isEmpty() || !m_arqCertificado.isEmpty();
}
bool TPSPCertificate::UsarChavePrivada(const QString&, const QString&) {
    return !m_chave.isEmpty() || !m_arqChave.isEmpty();
}

void TPSPCertificate::ConfigurarTls(net::HttpRequest& req, const QString& method,
                                    const QString& url) {
    net::ClientTls& t = req.clientTls;
    if (UsarPFX(method, url)) {
        if (!m_pfx.isEmpty())
            t.pkcs12 = m_pfx;
        else
            t.pkcs12File = m_arqPFX;
        if (!m_senhaPFX.isEmpty()) t.password = m_senhaPFX.getBytes();
        return;
    }
    if (UsarCertificado(method, url)) {
        // PEM or DER data alike: the HTTP client reads both.
        if (!m_certificado.isEmpty())
            t.certificate = m_certificado;
        else
            t.certificateFile = m_arqCertificado;
        if (UsarChavePrivada(method, url)) {
            if (!m_chave.isEmpty())
                t.privateKey = m_chave;
            else
                t.privateKeyFile = m_arqChave;
            if (!m_senhaPFX.isEmpty()) t.password = m_senhaPFX.getBytes();
        }
    }
}

QStringList TPSPCertificate::SegredosAtuais() const {
    QStringList s = TPixCDPSP::SegredosAtuais();
    s << m_senhaPFX.get();
    return s;
}

// ---- TPixCDPSPItau

namespace {
EPixHttpException ErroHttp(int code, const QString& url) {
    return EPixHttpException(
        QCoreApplication::translate("PSPItau", "Erro HTTP: %1, Metodo: %2, URL: %3")
            .arg(code)
            .arg(QStringLiteral("POST"), url));
}
}  // namespace

TPixCDPSPItau::TPixCDPSPItau() = default;

QString TPixCDPSPItau::Host(const QString EnderecosPSPItau::*campo) const {
    const QString& proprio = Enderecos.*campo;
    return proprio.trimmed().isEmpty() ? EnderecosPSPItau::Atual().*campo : proprio;
}

void TPixCDPSPItau::ConfigurarTls(net::HttpRequest& req, const QString& method,
                                  const QString& url) {
    TPSPCertificate::ConfigurarTls(req, method, url);
    if (req.caFile.isEmpty()) req.caFile = Host(&EnderecosPSPItau::arquivoCA);
}

bool TPixCDPSPItau::Producao() const {
    return PixCD() && PixCD()->Ambiente == TPixCDAmbienteLoc::ambProducao;
}

QString TPixCDPSPItau::Endereco(const QString& host, const QString& caminho) const {
    QString h = host.trimmed();
    while (h.endsWith(u'/')) h.chop(1);
    if (h.isEmpty())
        throw EPixException(QCoreApplication::translate(
                                "PSPItau", "Endereço do PSP não configurado para o ambiente %1.")
                                .arg(Producao()
                                         ? QCoreApplication::translate("PSPItau", "de produção")
                                         : QCoreApplication::translate("PSPItau", "de testes")));
    return QStringLiteral("https://") + h + caminho;
}

QString TPixCDPSPItau::URLPix() const {
    return Producao()
               ? Endereco(Host(&EnderecosPSPItau::hostAPI), QStringLiteral("/pix_recebimentos/v2"))
               : Endereco(Host(&EnderecosPSPItau::hostPortal),
                          QStringLiteral("/sandboxapi/pix_recebimentos_ext_v2/v2"));
}
QString TPixCDPSPItau::URLToken() const {
    return Producao()
               ? Endereco(Host(&EnderecosPSPItau::hostToken), QStringLiteral("/as/token.oauth2"))
               : Endereco(Host(&EnderecosPSPItau::hostPortal), QStringLiteral("/api/jwt"));
}
QString TPixCDPSPItau::URLSolicitacao() const {
    return Producao()
               ? Endereco(Host(&EnderecosPSPItau::hostToken),
                          QStringLiteral("/seguranca/v1/certificado/solicitacao"))
               : Endereco(Host(&EnderecosPSPItau::hostPortal),
                          QStringLiteral("/sandboxapi/seguranca/v1/certificado/solicitacao"));
}
QString TPixCDPSPItau::URLRenovacao() const {
    return Producao() ? Endereco(Host(&EnderecosPSPItau::hostToken),
                                 QStringLiteral("/seguranca/v1/certificado/renovacao"))
                      : Endereco(Host(&EnderecosPSPItau::hostPortal),
                                 QStringLiteral("/sandboxapi/seguranca/v1/certificado/renovacao"));
}

QString TPixCDPSPItau::ObterURLAmbiente(TPixCDAmbienteLoc) {
    return URLPix();
}

bool TPixCDPSPItau::UsarCertificado(const QString& method, const QString& url) {
    return TPSPCertificate::UsarCertificado(method, url) && Producao() &&
           !url.contains(QLatin1String("/solicitacao"));
}
bool TPixCDPSPItau::UsarChavePrivada(const QString& method, const QString& url) {
    return TPSPCertificate::UsarChavePrivada(method, url) && Producao() &&
           !url.contains(QLatin1String("/solicitacao"));
}

void TPixCDPSPItau::ConfigurarHeaders(const QString& method, const QString& url) {
    TPSPCertificate::ConfigurarHeaders(method, url);
    const QString id = xCorrelationID.trimmed().isEmpty()
                           ? QUuid::createUuid().toString(QUuid::WithBraces).toUpper()
                           : xCorrelationID.trimmed();
    AdicionarHeader(QStringLiteral("x-correlationID"), id);
    const QString t = Token();
    if (PixCD() && PixCD()->Ambiente == TPixCDAmbienteLoc::ambTeste && !t.isEmpty() &&
        !m_outraOrigem)
        AdicionarHeader(QStringLiteral("x-sandbox-token"), t);
}

void TPixCDPSPItau::AjustarParametrosConsulta(const QString&, const QString&) {
    if (!SandboxStatusCode.isEmpty())
        ParametrosConsulta().SetValue(QStringLiteral("status_code"), SandboxStatusCode);
}

void TPixCDPSPItau::Autenticar() {
    LimparHTTP();
    const QString url = URLToken();
    TPixQueryParams form;
    form.SetValue(QStringLiteral("grant_type"), QStringLiteral("client_credentials"));
    form.SetValue(QStringLiteral("client_id"), ClientID());
    {
        QString segredo = ClientSecret();
        form.SetValue(QStringLiteral("client_secret"), segredo);
        segredo.fill(u' ');
    }
    QByteArray corpo = form.AsURL().toUtf8();
    for (QString& l : form.linhas) l.fill(u' ');
    Http().body = corpo;
    net::wipe(corpo);
    Http().contentType = QStringLiteral("application/x-www-form-urlencoded");
    QByteArray resposta;
    int code = 0;
    TransmitirHttp(QStringLiteral("POST"), url, resposta, code);
    net::wipe(Http().body);
    if (code != 200) DispararExcecao(ErroHttp(code, url));
    Json j;
    try {
        j = json::Ler(resposta, QStringLiteral("/token"));
    } catch (const EPixException& e) {
        DispararExcecao(EPixHttpException(e.message()));
    }
    const QString recebido = json::Texto(j, "access_token", QStringLiteral("/token"));
    const QString token = recebido.trimmed();
    const qint64 expira = json::Inteiro(j, "expires_in", QStringLiteral("/token"));
    const QString refresh = json::Texto(j, "refresh_token", QStringLiteral("/token"));
    net::wipe(resposta);
    if (token.isEmpty()) DispararExcecao(EPixHttpException(QStringLiteral("Erro de Autenticação")));
    // The token goes into every request's header: a control character would add a header, so
    // one anywhere (a trailing line break included) refuses the answer.
    if (!TokenAceitavel(recebido) || !TokenAceitavel(refresh))
        DispararExcecao(EPixHttpException(QCoreApplication::translate(
            "PSPItau", "Erro de Autenticação: o token do PSP tem caracteres de controle.")));
    if (j.contains("expires_in") && expira <= 0)
        DispararExcecao(EPixHttpException(QCoreApplication::translate(
            "PSPItau", "Erro de Autenticação: validade do token (expires_in) não positiva.")));
    DefinirToken(token, refresh, QDateTime::currentDateTime().addSecs(expira));
    setAutenticado(true);
}

// ---- certificate signing request

namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

[[noreturn]] void falhaOpenSSL(const QString& msg) {
    ERR_clear_error();
    throw EPixException(msg);
}

Key lerChavePem(const QByteArray& bytes, const QByteArray& senha) {
    BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
    QByteArray pass = senha + '\0';
    EVP_PKEY* k = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, pass.data());
    net::wipe(pass);
    BIO_free(bio);
    if (!k) {
        bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
        k = d2i_PrivateKey_bio(bio, nullptr);
        BIO_free(bio);
    }
    return Key(k);
}

Key lerChavePfx(const QByteArray& bytes, const QByteArray& senha) {
    BIO* bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
    PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
    BIO_free(bio);
    if (!p12) return nullptr;
    EVP_PKEY* k = nullptr;
    X509* c = nullptr;
    QByteArray pass = senha + '\0';
    PKCS12_parse(p12, pass.constData(), &k, &c, nullptr);
    net::wipe(pass);
    X509_free(c);
    PKCS12_free(p12);
    return Key(k);
}

}  // namespace

QString TPixCDPSPItau::GerarCertificadoCSR() {
    if (!PixCD())
        DispararExcecao(
            EPixException(QCoreApplication::translate("PSPItau", "Componente PSP não atribuido")));
    QByteArray senha = m_senhaPFX.getBytes();
    Key chave;
    if (!ArquivoChavePrivada().isEmpty() && QFile::exists(ArquivoChavePrivada())) {
        QFile f(ArquivoChavePrivada());
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray b = f.readAll();
            chave = lerChavePem(b, senha);
            net::wipe(b);
        }
    } else if (!ChavePrivada().isEmpty()) {
        chave = lerChavePem(ChavePrivada(), senha);
    } else if (QuandoNecessitarCredenciais) {
        QByteArray r;
        QuandoNecessitarCredenciais(TOpenSSLCredential::crePrivKey, r);
        if (!r.trimmed().isEmpty()) {
            chave = lerChavePem(r, senha);
            if (!chave) chave = lerChavePfx(r, senha);
        }
        net::wipe(r);
    }
    net::wipe(senha);

    const TPixRecebedor& rec = PixCD()->Recebedor;
    const std::pair<QString, QString> exigidos[] = {
        {ClientID(), QStringLiteral("ClientID")},
        {rec.Nome(), QStringLiteral("PixCD.Recebedor.Nome")},
        {rec.Cidade(), QStringLiteral("PixCD.Recebedor.Cidade")},
        {rec.UF(), QStringLiteral("PixCD.Recebedor.UF")},
        {PixCD()->DadosAutomacao.NomeAplicacao,
         QStringLiteral("PixCD.DadosAutomacao.NomeAplicacao")}};
    for (const auto& [valor, nome] : exigidos)
        if (valor.trimmed().isEmpty())
            DispararExcecao(EPSPException(
                QCoreApplication::translate("PSPItau", "Propriedade %1 não atribuida").arg(nome)));
    if (!chave)
        DispararExcecao(EPSPException(
            QCoreApplication::translate("PSPItau", "Chave privada do certificado não carregada")));

    X509_REQ* req = X509_REQ_new();
    X509_REQ_set_version(req, 0);
    X509_NAME* nome = X509_REQ_get_subject_name(req);
    const std::pair<const char*, QString> campos[] = {
        {"CN", ClientID()},  {"O", rec.Nome()}, {"OU", PixCD()->DadosAutomacao.NomeAplicacao},
        {"L", rec.Cidade()}, {"ST", rec.UF()},  {"C", QStringLiteral("BR")}};
    for (const auto& [campo, valor] : campos) {
        const QByteArray v = valor.trimmed().toUtf8();
        X509_NAME_add_entry_by_txt(nome, campo, MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(v.constData()), -1, -1,
                                   0);
    }
    X509_REQ_set_pubkey(req, chave.get());
    if (X509_REQ_sign(req, chave.get(), EVP_sha512()) <= 0) {
        X509_REQ_free(req);
        falhaOpenSSL(
            QCoreApplication::translate("PSPItau", "Falha ao assinar a requisição de certificado"));
    }
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509_REQ(out, req);
    char* dados = nullptr;
    const long n = BIO_get_mem_data(out, &dados);
    const QString pem = QString::fromLatin1(dados, n);
    BIO_free(out);
    X509_REQ_free(req);
    return pem;
}

QString TPixCDPSPItau::EnviarCSR(const QString& url, const QString& csr) {
    Http().body = csr.toLatin1();
    Http().contentType = QStringLiteral("text/plain");
    QByteArray resposta;
    int code = 0;
    TransmitirHttp(QStringLiteral("POST"), url, resposta, code);
    if (code != 200) DispararExcecao(ErroHttp(code, url));
    return QString::fromUtf8(resposta);
}

QString TPixCDPSPItau::SolicitarCertificado(const QString& tokenTemporario) {
    if (!PixCD())
        DispararExcecao(
            EPixException(QCoreApplication::translate("PSPItau", "Componente PSP não atribuido")));
    if (!Producao()) VerificarAutenticacao();
    const QString url = URLSolicitacao();
    const QString csr = GerarCertificadoCSR();
    LimparHTTP();
    const QString portador =
        tokenTemporario.trimmed().isEmpty() ? Token() : tokenTemporario.trimmed();
    if (!TokenAceitavel(portador))
        DispararExcecao(EPixHttpException(QCoreApplication::translate(
            "PSPItau", "Token temporário com caracteres de controle.")));
    if (!portador.isEmpty())
        AdicionarHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + portador,
                        true);
    return EnviarCSR(url, csr);
}

QString TPixCDPSPItau::RenovarCertificado() {
    if (!PixCD())
        DispararExcecao(
            EPixException(QCoreApplication::translate("PSPItau", "Componente PSP não atribuido")));
    if (!Producao()) VerificarAutenticacao();
    const QString url = URLRenovacao();
    const QString csr = GerarCertificadoCSR();
    LimparHTTP();
    PrepararHTTP();
    ConfigurarAutenticacao(QStringLiteral("POST"), QStringLiteral("/renovacao"));
    return EnviarCSR(url, csr);
}

}  // namespace korva::slips::pix
