#pragma once
// What a provider demands to let the system in (TPSPCertificate: the OAuth2 client id and
// secret and the TLS client material, kept masked or as files), and the provider of bank 341
// (TPixCDPSPItau: its addresses, the client-credentials token, its headers, and the client
// certificate requested or renewed with a certificate signing request made here).
#include "slips/pix/PixCDPSP.h"

#include <functional>

namespace korva::slips::pix {

// The provider's three hosts ("host" or "host:port"), settings without defaults: the
// production API host, the token host and the developer-portal (sandbox) host. Read at start
// from KORVA_PIX_HOST_API, KORVA_PIX_HOST_TOKEN and KORVA_PIX_HOST_PORTAL; KORVA_PIX_CA_FILE
// names the PEM file of authorities the provider's certificate is checked against.
struct EnderecosPSPItau {
    QString hostAPI, hostToken, hostPortal, arquivoCA;
    static EnderecosPSPItau& Atual();
};

class TPSPCertificate : public TPixCDPSP {
  public:
    TPSPCertificate() = default;
    QString ClassName() const override { return QStringLiteral("TPSPCertificate"); }

    QString ClientID() const { return m_clientID.get(); }
    void setClientID(const QString& v);
    QString ClientSecret() const { return m_clientSecret.get(); }
    void setClientSecret(const QString& v);
    void setSenhaPFX(const QByteArray& v) { m_senhaPFX.setBytes(v); }
    bool TemSenhaPFX() const { return !m_senhaPFX.isEmpty(); }

    // Each of the three is a file or data, never both: setting one clears the other.
    const QString& ArquivoCertificado() const { return m_arqCertificado; }
    void setArquivoCertificado(const QString& v);
    const QString& ArquivoChavePrivada() const { return m_arqChave; }
    void setArquivoChavePrivada(const QString& v);
    const QString& ArquivoPFX() const { return m_arqPFX; }
    void setArquivoPFX(const QString& v);
    const QByteArray& Certificado() const { return m_certificado; }
    void setCertificado(const QByteArray& v);
    const QByteArray& ChavePrivada() const { return m_chave; }
    void setChavePrivada(const QByteArray& v);
    const QByteArray& PFX() const { return m_pfx; }
    void setPFX(const QByteArray& v);

    virtual bool UsarPFX(const QString& method, const QString& url);
    virtual bool UsarCertificado(const QString& method, const QString& url);
    virtual bool UsarChavePrivada(const QString& method, const QString& url);

  protected:
    void ConfigurarTls(net::HttpRequest& req, const QString& method, const QString& url) override;
    QStringList SegredosAtuais() const override;
    SegredoMascarado m_senhaPFX;

  private:
    QString m_arqCertificado, m_arqChave, m_arqPFX;
    QByteArray m_certificado, m_chave, m_pfx;
};

enum class TOpenSSLCredential { crePubKey, crePrivKey, crePFX, creCertX09 };

class TPixCDPSPItau : public TPSPCertificate {
  public:
    using TPixQuandoNecessitarCredencial =
        std::function<void(TOpenSSLCredential tipo, QByteArray& resposta)>;

    TPixCDPSPItau();
    QString ClassName() const override { return QStringLiteral("TPixCDPSPItau"); }

    QString SandboxStatusCode;
    QString xCorrelationID;
    TPixQuandoNecessitarCredencial QuandoNecessitarCredenciais;
    // This provider's own hosts; an empty one takes the process-wide setting.
    EnderecosPSPItau Enderecos;

    void Autenticar() override;
    QString SolicitarCertificado(const QString& tokenTemporario);
    QString RenovarCertificado();
    QString GerarCertificadoCSR();

    bool UsarCertificado(const QString& method, const QString& url) override;
    bool UsarChavePrivada(const QString& method, const QString& url) override;

    // The addresses, for callers and tests.
    QString URLToken() const;
    QString URLSolicitacao() const;
    QString URLRenovacao() const;
    QString URLPix() const;

  protected:
    QString ObterURLAmbiente(TPixCDAmbienteLoc ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void AjustarParametrosConsulta(const QString& method, const QString& endPoint) override;
    void ConfigurarTls(net::HttpRequest& req, const QString& method, const QString& url) override;

  private:
    QString Host(const QString EnderecosPSPItau::*campo) const;
    bool Producao() const;
    QString Endereco(const QString& host, const QString& caminho) const;
    QString EnviarCSR(const QString& url, const QString& csr);
};

}  // namespace korva::slips::pix
