#pragma once
// The postal-code SOAP service "ISDMCep": its two operations, its record and the binding.
// The service's address and the three agreed pieces of the authentication value are settings
// of the installation (environment KORVA_CEP_URL, KORVA_CEP_HASH_PREFIXO, KORVA_CEP_HASH_PECA,
// KORVA_CEP_HASH_SUFIXO), never part of the source or of any log.
#include "platform/net/Soap.h"

#include <QString>
#include <memory>
#include <vector>

namespace korva::services {

struct CepStruct {
    QString cod_munic, cep, endereco, uf, nome_munic, bairro;
};
using CepStructArray = std::vector<CepStruct>;

struct ConfiguracaoCep {
    QString url;  // the service's host address, e.g. "https://cep.exemplo.com.br"
    QString prefixo, peca, sufixo;
    static ConfiguracaoCep atual();
    static void define(const ConfiguracaoCep& c);  // replaces the environment's (tests)
};

class ISDMCep {
  public:
    static inline const QString Namespace = QStringLiteral("urn:U_SDM-ISDMCep");
    static inline const QString CaminhoSoap = QStringLiteral("/WS/ConsultaCepWS.dll/soap/ISDMCep");
    static inline const QString CaminhoWsdl = QStringLiteral("/WS/ConsultaCepWS.dll/wsdl/ISDMCep");

    explicit ISDMCep(QString endpoint) : m_endpoint(std::move(endpoint)) {}
    const QString& endpoint() const { return m_endpoint; }

    CepStructArray ConsultaCep(const QString& pHashAut, const QString& cep, const QString& pInfo);
    CepStructArray ConsultaEndereco(const QString& pHashAut, const QString& endereco,
                                    const QString& bairro, const QString& nome_munic,
                                    const QString& uf, int limit, const QString& pInfo);

  private:
    CepStructArray chama(const QString& operacao, const std::vector<net::SoapParam>& params);
    QString m_endpoint;
};

// The binding: with an empty address the configured service at the SOAP endpoint path; the
// WSDL road names the WSDL document, whose service and port are fixed ("ISDMCepservice",
// "ISDMCepPort") and whose endpoint is the same.
std::unique_ptr<ISDMCep> CriaServicoCep(bool useWSDL = false, const QString& endereco = {});

// Reads the members of every CepStruct of an answer's return array.
CepStructArray LeCepStructArray(const net::XmlElement& resposta);

}  // namespace korva::services
