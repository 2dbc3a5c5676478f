#pragma once
// The client of a PIX service provider (PSP): one endpoint call becomes one HTTPS exchange,
// with the bearer token, redirects followed by hand, compressed answers unpacked, refusals
// turned into the central bank's problem record, and a layered log that never carries a
// secret. A subclass gives the provider's address and the way a token is obtained.
//
// The PSP is attached to one component (TPixCDLoc), which holds the environment, time-out,
// proxy and log settings and writes the log.
#include "platform/net/Http.h"
#include "slips/pix/PixTipos.h"
#include "slips/pix/SegredoMascarado.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <set>

namespace korva::slips::pix {

class TPixCDLoc;
class TPixEndPointLoc;
class TPixEndPointCob;
class TPixEndPointCobV;

using TPSPScopes = std::set<TPSPScope>;

// Lines "name=value"; a line without a name takes no part in the URL.
class TPixQueryParams {
  public:
    QStringList linhas;
    void Clear() { linhas.clear(); }
    bool isEmpty() const { return linhas.isEmpty(); }
    void SetValue(const QString& nome, const QString& valor);
    QString AsURL() const;
    void SetAsURL(const QString& texto);
};

// The request being built and the answer of the last exchange.
struct TPixHttp {
    std::vector<net::HttpHeader> headers;
    QByteArray body;
    QString contentType;
    QString user, password;
    net::HttpResponse resposta;
    int resultCode = 0;
    QString resultString;
    QString sockLastError;  // the transport failure of the last exchange, if any
    void Clear();
};

class TPixCDPSP {
  public:
    using TPixQuandoAcessarEndPoint =
        std::function<void(const QString& endPoint, QString& url, QString& method)>;
    using TPixQuandoReceberRespostaEndPoint =
        std::function<void(const QString& endPoint, const QString& url, const QString& method,
                           int& resultCode, QByteArray& resposta)>;
    using TPixQuandoTransmitirHttp = std::function<void(
        QString& url, QString& method, std::vector<net::HttpHeader>& headers, QByteArray body)>;
    using TPixQuandoReceberRespostaHttp = std::function<void(
        const QString& url, const QString& method, const std::vector<net::HttpHeader>& headers,
        int& resultCode, QByteArray& resposta)>;
    using TPixOnAntesAutenticar = std::function<void(QString& token, QDateTime& validade)>;
    using TPixOnDepoisAutenticar =
        std::function<void(const QString& token, const QDateTime& validade)>;

    TPixCDPSP();
    virtual ~TPixCDPSP();
    TPixCDPSP(const TPixCDPSP&) = delete;
    TPixCDPSP& operator=(const TPixCDPSP&) = delete;

    virtual QString ClassName() const { return QStringLiteral("TPixCDPSP"); }
    QString Name;

    // Properties.
    TPixCDLoc* PixCD() const { return m_pixCD; }
    void setPixCD(TPixCDLoc* componente);
    const QString& ChavePIX() const { return m_chavePIX; }
    void setChavePIX(const QString& chave);
    TPIXTipoChave TipoChave() const { return m_tipoChave; }
    TPSPScopes Scopes{TPSPScope::scCobWrite, TPSPScope::scCobRead, TPSPScope::scPixWrite,
                      TPSPScope::scPixRead};
    bool Autenticado() const { return m_autenticado; }
    QDateTime ValidadeToken() const { return m_validadeToken; }  // null: no expiry known
    bool IsBacen() const { return true; }
    TPixEndPointLoc& epLoc() { return *m_epLoc; }
    TPixEndPointCob& epCob() { return *m_epCob; }
    TPixEndPointCobV& epCobV() { return *m_epCobV; }
    TPixHttp& Http() { return m_http; }
    // The longest answer body taken (unpacked too); a longer one fails the exchange.
    qint64 TamanhoMaximoResposta = 2 * 1024 * 1024;
    // A PEM file of authorities the provider's certificate is checked against (empty: the
    // process-wide setting, else the system's store).
    QString ArquivoCA;

    TPixQuandoTransmitirHttp QuandoTransmitirHttp;
    TPixQuandoReceberRespostaHttp QuandoReceberRespostaHttp;
    TPixOnAntesAutenticar OnAntesAutenticar;
    TPixOnDepoisAutenticar OnDepoisAutenticar;

    static QString TextoDoEscopo(TPSPScope s);

    virtual void Clear();
    virtual void Autenticar();
    virtual void VerificarAutenticacao();
    virtual void VerificarValidadeToken();
    virtual void RenovarToken();

    // The pipeline the endpoints drive.
    virtual void PrepararHTTP();
    virtual void AjustarCorpo(const QString& method, const QString& endPoint, QByteArray& body);
    QStringList& ParametrosCaminho() { return m_parametrosCaminho; }
    TPixQueryParams& ParametrosConsulta() { return m_parametrosConsulta; }
    virtual bool AcessarEndPoint(const QString& method, const QString& endPoint,
                                 QByteArray& resposta, int& resultCode);
    virtual void TratarRetornoComErro(int resultCode, const QByteArray& resposta,
                                      TPIXProblema& problema);
    // The log through the component, when its level reaches `nivel`; secrets masked.
    void RegistrarLog(const QString& linha, int nivel = 1);
    int NivelLog() const;
    // Logs "<class>: <message>" at level 1, then throws.
    [[noreturn]] void DispararExcecao(const EPixException& e);
    // Every secret this PSP holds replaced by a mask, and the places that carry secrets.
    QString Mascarar(const QString& texto) const;

    // Redirects followed in the last exchange (for tests and the log).
    int RedirecionamentosSeguidos() const { return m_redirecionamentos; }

  protected:
    virtual QString ObterURLAmbiente(TPixCDAmbienteLoc ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const QString& method, const QString& url);
    virtual void ConfigurarAutenticacao(const QString& method, const QString& endPoint);
    virtual void AjustarParametrosCaminho(const QString& method, const QString& endPoint);
    virtual void AjustarParametrosConsulta(const QString& method, const QString& endPoint);
    virtual void LimparHTTP();
    virtual QString CalcularURLEndPoint(const QString& method, const QString& endPoint);
    virtual QString CalcularCaminhoEndPoint(const QString& method, const QString& endPoint);
    virtual bool TransmitirHttp(const QString& method, const QString& url, QByteArray& resposta,
                                int& resultCode);
    virtual void PreencherProblemaHttp(TPIXProblema& problema);
    // The TLS material and the secrets a subclass holds.
    virtual void ConfigurarTls(net::HttpRequest&, const QString& /*method*/,
                               const QString& /*url*/) {}
    virtual QStringList SegredosAtuais() const;

    void VerificarComponente() const;
    void AdicionarHeader(const QString& nome, const QString& valor, bool primeiro = false);
    QString Token() const { return m_token.get(); }
    void DefinirToken(const QString& token, const QString& refresh, const QDateTime& validade);
    void setAutenticado(bool a) { m_autenticado = a; }
    QString Trace(const QString& nome, const QStringList& args) const;

    TPixHttp m_http;
    int m_redirecionamentos = 0;
    bool m_outraOrigem = false;  // the redirect being followed leaves the provider's origin
    // Held masked in memory; meaning and handling in the certificate subclass.
    SegredoMascarado m_clientID, m_clientSecret;

  private:
    bool TransmitirHttpUmaVez(QString& method, QString& url);
    bool AutenticarManualmente();
    void ChamarEventoQuandoAcessarEndPoint(const QString& endPoint, QString& url, QString& method);
    void ChamarEventoQuandoReceberRespostaEndPoint(const QString& endPoint, const QString& url,
                                                   QByteArray& resposta, int& resultCode,
                                                   const QString& method);
    void ChamarEventoQuandoTransmitirHttp(QString& url, QString& method);
    void ChamarEventoQuandoReceberRespostaHttp(const QString& url, const QString& method,
                                               QByteArray& resposta, int& resultCode);
    // Applies what an answer event changed, logging each change.
    void AplicarResposta(int& resultCode, QByteArray& resposta, int code, const QByteArray& r,
                         const QString& rotuloModificada);

    friend class TPixCDLoc;
    TPixCDLoc* m_pixCD = nullptr;
    // The class name while attached: a destructor no longer reaches the derived class.
    QString m_classeLigada;
    QString m_chavePIX;
    TPIXTipoChave m_tipoChave = TPIXTipoChave::tchNenhuma;
    bool m_autenticado = false;
    SegredoMascarado m_token, m_refreshToken;
    QDateTime m_validadeToken;
    QStringList m_parametrosCaminho;
    TPixQueryParams m_parametrosConsulta;
    std::unique_ptr<TPixEndPointLoc> m_epLoc;
    std::unique_ptr<TPixEndPointCob> m_epCob;
    std::unique_ptr<TPixEndPointCobV> m_epCobV;

  protected:
    TPixQuandoAcessarEndPoint QuandoAcessarEndPoint;
    TPixQuandoReceberRespostaEndPoint QuandoReceberRespostaEndPoint;
};

// The base of every endpoint: its PSP, its path and the problem record of its last call.
class TPixEndPoint {
  public:
    explicit TPixEndPoint(TPixCDPSP* psp, const QString& endPoint);
    virtual ~TPixEndPoint() = default;
    TPixCDPSP& PSP() const { return *m_psp; }
    const TPIXProblema& Problema() const { return m_problema; }
    const QString& EndPoint() const { return m_endPoint; }
    virtual void Clear() { m_problema.Clear(); }

  protected:
    void RegistrarLog(const QString& linha, int nivel = 2) { m_psp->RegistrarLog(linha, nivel); }
    int NivelLog() const { return m_psp->NivelLog(); }
    // Prepares the exchange and calls the endpoint; false with Problema filled unless the
    // answer has the expected status.
    bool Chamar(const QString& method, int esperado, QByteArray& resposta);
    void DefinirCorpo(const QString& method, QByteArray body);
    TPIXProblema m_problema;

  private:
    TPixCDPSP* m_psp;
    QString m_endPoint;
};

}  // namespace korva::slips::pix
