#include "services/WS_CEP.h"

#include <QCoreApplication>
#include <mutex>
#include <optional>

namespace korva::services {

namespace {
std::mutex g_mutex;
std::optional<ConfiguracaoCep> g_config;
}  // namespace

ConfiguracaoCep ConfiguracaoCep::atual() {
    std::lock_guard l(g_mutex);
    if (g_config) return *g_config;
    return {qEnvironmentVariable("KORVA_CEP_URL"), qEnvironmentVariable("KORVA_CEP_HASH_PREFIXO"),
            qEnvironmentVariable("KORVA_CEP_HASH_PECA"),
            qEnvironmentVariable("KORVA_CEP_HASH_SUFIXO")};
}

void ConfiguracaoCep::define(const ConfiguracaoCep& c) {
    std::lock_guard l(g_mutex);
    g_config = c;
}

CepStructArray LeCepStructArray(const net::XmlElement& resposta) {
    CepStructArray out;
    // RPC answers carry one return element holding the array's items.
    const net::XmlElement* arr = resposta.children.empty() ? nullptr : &resposta.children.front();
    if (!arr) return out;
    for (const net::XmlElement& item : arr->children) {
        CepStruct c;
        c.cod_munic = item.childText(QStringLiteral("cod_munic")).trimmed();
        c.cep = item.childText(QStringLiteral("cep")).trimmed();
        c.endereco = item.childText(QStringLiteral("endereco")).trimmed();
        c.uf = item.childText(QStringLiteral("uf")).trimmed();
        c.nome_munic = item.childText(QStringLiteral("nome_munic")).trimmed();
        c.bairro = item.childText(QStringLiteral("bairro")).trimmed();
        out.push_back(std::move(c));
    }
    return out;
}

CepStructArray ISDMCep::chama(const QString& operacao, const std::vector<net::SoapParam>& params) {
    if (m_endpoint.isEmpty() || m_endpoint.startsWith(u'/'))
        throw net::SoapError(
            QCoreApplication::translate("WS_CEP", "Endereço do serviço de CEP não configurado."));
    const QByteArray envelope = net::soapEnvelope(Namespace, operacao, params);
    return LeCepStructArray(net::soapCall(m_endpoint, Namespace + u'#' + operacao, envelope));
}

CepStructArray ISDMCep::ConsultaCep(const QString& pHashAut, const QString& cep,
                                    const QString& pInfo) {
    return chama(QStringLiteral("ConsultaCep"), {{QStringLiteral("pHashAut"), pHashAut},
                                                 {QStringLiteral("cep"), cep},
                                                 {QStringLiteral("pInfo"), pInfo}});
}

CepStructArray ISDMCep::ConsultaEndereco(const QString& pHashAut, const QString& endereco,
                                         const QString& bairro, const QString& nome_munic,
                                         const QString& uf, int limit, const QString& pInfo) {
    return chama(QStringLiteral("ConsultaEndereco"),
                 {{QStringLiteral("pHashAut"), pHashAut},
                  {QStringLiteral("endereco"), endereco},
                  {QStringLiteral("bairro"), bairro},
                  {QStringLiteral("nome_munic"), nome_munic},
                  {QStringLiteral("uf"), uf},
                  {QStringLiteral("limit"), QString::number(limit), QStringLiteral("xsd:int")},
                  {QStringLiteral("pInfo"), pInfo}});
}

std::unique_ptr<ISDMCep> CriaServicoCep(bool useWSDL, const QString& endereco) {
    QString base = endereco.isEmpty() ? ConfiguracaoCep::atual().url : endereco;
    while (base.endsWith(u'/')) base.chop(1);
    // The WSDL document describes the same SOAP endpoint; no document is fetched.
    Q_UNUSED(useWSDL);
    return std::make_unique<ISDMCep>(base + ISDMCep::CaminhoSoap);
}

}  // namespace korva::services
