#include "slips/pix/PixCobrancas.h"

#include "slips/pix/JsonPix.h"
#include "slips/pix/Validadores.h"

#include <QCoreApplication>

namespace korva::slips::pix {

namespace {

Json devedorJson(const TPIXDevedor& d) {
    Json j;
    if (!d.cpf.isEmpty()) j["cpf"] = json::Utf8(d.cpf);
    if (!d.cnpj.isEmpty()) j["cnpj"] = json::Utf8(d.cnpj);
    j["nome"] = json::Utf8(d.nome);
    return j;
}

// The payer as the provider takes it: a CPF or CNPJ whose check digits are right and a name
// of at most 200 characters. Anything else is refused before the request, naming the field.
void verificarDevedor(const TPIXDevedor& d) {
    if (d.IsEmpty()) return;
    if (!d.cpf.isEmpty() && !ValidarCPF(d.cpf))
        throw EPixException(
            QCoreApplication::translate("PixCobrancas", "CPF do devedor inválido (%1)")
                .arg(d.cpf.left(20)));
    if (!d.cnpj.isEmpty() && !ValidarCNPJ(d.cnpj))
        throw EPixException(
            QCoreApplication::translate("PixCobrancas", "CNPJ do devedor inválido (%1)")
                .arg(d.cnpj.left(20)));
    if (d.cpf.isEmpty() && d.cnpj.isEmpty())
        throw EPixException(QCoreApplication::translate(
            "PixCobrancas", "Devedor sem CPF ou CNPJ: o PSP exige um dos dois com o nome"));
    if (d.nome.trimmed().isEmpty() || d.nome.size() > 200)
        throw EPixException(QCoreApplication::translate("PixCobrancas",
                                                        "Nome do devedor com %1 caracteres: de "
                                                        "1 a 200")
                                .arg(d.nome.trimmed().isEmpty() ? 0 : d.nome.size()));
}

std::string valor(double v) {
    return texto::FormatarValor(v).toStdString();
}

Json modalidadeJson(const TPIXModalidadeValor& m) {
    return {{"modalidade", m.modalidade}, {"valorPerc", valor(m.valorPerc)}};
}

// An answer belongs to the charge asked for or created: another txid is another charge, and a
// copy-and-paste code that does not parse would print an unpayable QR code.
void verificarResposta(const TPIXCobCompleta& c, const QString& txId, const QString& onde) {
    if (c.txid != txId)
        throw EPixException(
            QCoreApplication::translate("PixCobrancas",
                                        "Resposta do PSP em %1 é de outra cobrança: txid "
                                        "\"%2\" em vez de \"%3\".")
                .arg(onde, c.txid.left(40), txId));
    // A payment the charge lists is its own: another txid would report another charge paid.
    for (const TPIXPix& p : c.pix)
        if (!p.txid.isEmpty() && p.txid != txId)
            throw EPixException(
                QCoreApplication::translate("PixCobrancas",
                                            "Resposta do PSP em %1 lista um pagamento de outra "
                                            "cobrança: txid \"%2\" em vez de \"%3\".")
                    .arg(onde, p.txid.left(40), txId));
    if (!c.pixCopiaECola.trimmed().isEmpty()) {
        const QString p = ProblemaBRCode(c.pixCopiaECola.trimmed());
        if (!p.isEmpty())
            throw EPixException(
                QCoreApplication::translate(
                    "PixCobrancas", "Resposta do PSP inválida em %1: pixCopiaECola recusado (%2).")
                    .arg(onde, p));
    }
}

}  // namespace

Json TPIXCobSolicitada::ParaJson() const {
    Json j;
    j["calendario"] = {{"expiracao", expiracao}};
    if (!devedor.IsEmpty()) j["devedor"] = devedorJson(devedor);
    j["valor"] = {{"original", valor(original)},
                  {"modalidadeAlteracao", modalidadeAlteracao ? 1 : 0}};
    j["chave"] = json::Utf8(chave);
    j["solicitacaoPagador"] = json::Utf8(solicitacaoPagador);
    return j;
}

Json TPIXCobVSolicitada::ParaJson() const {
    Json j;
    j["calendario"] = {{"dataDeVencimento", json::DataIso(dataDeVencimento)},
                       {"validadeAposVencimento", validadeAposVencimento}};
    if (!devedor.IsEmpty()) j["devedor"] = devedorJson(devedor);
    Json v;
    v["original"] = valor(original);
    // Modality 0 is "none": the API knows no such value, so the member is left out.
    if (multa.modalidade > 0) v["multa"] = modalidadeJson(multa);
    if (juros.modalidade > 0) v["juros"] = modalidadeJson(juros);
    if (desconto.modalidade > 0) {
        Json d{{"modalidade", desconto.modalidade}};
        if (!desconto.descontoDataFixa.empty()) {
            Json fixos = Json::array();
            for (const auto& f : desconto.descontoDataFixa)
                fixos.push_back(
                    {{"data", json::DataIso(f.data)}, {"valorPerc", valor(f.valorPerc)}});
            d["descontoDataFixa"] = fixos;
        } else {
            d["valorPerc"] = valor(desconto.valorPerc);
        }
        v["desconto"] = d;
    }
    j["valor"] = v;
    j["chave"] = json::Utf8(chave);
    return j;
}

Json TPIXCobVRevisada::ParaJson() const {
    Json j = Json::object();
    if (status != TPIXStatusCobranca::stcNENHUM)
        j["status"] = json::Utf8(statusCobrancaTexto(status));
    return j;
}

void TPIXCobCompleta::LerJson(const Json& j, const QString& onde) {
    Clear();
    json = j;
    txid = json::Texto(j, "txid", onde);
    chave = json::Texto(j, "chave", onde);
    pixCopiaECola = json::Texto(j, "pixCopiaECola", onde);
    location = json::Texto(j, "location", onde);
    const QString st = json::Texto(j, "status", onde);
    status = statusCobrancaDeTexto(st);
    if (!st.isEmpty() && status == TPIXStatusCobranca::stcNENHUM)
        throw EPixException(
            QCoreApplication::translate(
                "PixCobrancas", "Resposta do PSP inválida em %1: status desconhecido \"%2\".")
                .arg(onde, st.left(60)));
    if (const Json* l = json::Objeto(j, "loc", onde)) {
        loc.id = json::Inteiro(*l, "id", onde);
        loc.location = json::Texto(*l, "location", onde);
        const QString tipo = json::Texto(*l, "tipoCob", onde);
        loc.tipoCob = tipo == QLatin1String("cob")    ? TPIXTipoCobranca::tcoCob
                      : tipo == QLatin1String("cobv") ? TPIXTipoCobranca::tcoCobV
                                                      : TPIXTipoCobranca::tcoNenhuma;
        loc.criacao = json::DataHora(*l, "criacao", onde);
    }
    if (const Json* v = json::Objeto(j, "valor", onde))
        original = json::Valor(*v, "original", onde);
    if (const auto it = j.find("pix"); it != j.end() && !it->is_null()) {
        if (!it->is_array())
            throw EPixException(
                QCoreApplication::translate(
                    "PixCobrancas",
                    "Resposta do PSP inválida em %1: o campo pix tem tipo inesperado.")
                    .arg(onde));
        for (const Json& p : *it) {
            if (!p.is_object()) continue;
            pix.push_back({json::Texto(p, "endToEndId", onde), json::Texto(p, "txid", onde),
                           json::Valor(p, "valor", onde), json::DataHora(p, "horario", onde)});
        }
    }
}

void TPixEndPointCob::Clear() {
    TPixEndPoint::Clear();
    m_completa.Clear();
}

bool TPixEndPointCob::CriarCobranca(const QString& txId) {
    RegistrarLog(QStringLiteral("CriarCobranca( ") + txId + QStringLiteral(" )"));
    VerificarTxIdCobranca(txId);
    VerificarValorPix(CobSolicitada.original, QStringLiteral("Valor da cobrança"));
    verificarDevedor(CobSolicitada.devedor);
    Clear();
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << txId;
    DefinirCorpo(QStringLiteral("PUT"), QByteArray::fromStdString(CobSolicitada.ParaJson().dump()));
    QByteArray resposta;
    if (!Chamar(QStringLiteral("PUT"), 201, resposta)) return false;
    m_completa.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    verificarResposta(m_completa, txId, EndPoint());
    return true;
}

bool TPixEndPointCob::ConsultarCobranca(const QString& txId) {
    RegistrarLog(QStringLiteral("ConsultarCobranca( ") + txId + QStringLiteral(" )"));
    Clear();
    if (txId.trimmed().isEmpty()) return false;
    VerificarTxIdCobranca(txId);
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << txId;
    QByteArray resposta;
    if (!Chamar(QStringLiteral("GET"), 200, resposta)) return false;
    m_completa.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    verificarResposta(m_completa, txId, EndPoint());
    return true;
}

void TPixEndPointCobV::Clear() {
    TPixEndPoint::Clear();
    m_gerada.Clear();
}

bool TPixEndPointCobV::CriarCobranca(const QString& txId) {
    RegistrarLog(QStringLiteral("CriarCobranca( ") + txId + QStringLiteral(" )"));
    VerificarTxIdCobranca(txId);
    VerificarValorPix(CobVSolicitada.original, QStringLiteral("Valor da cobrança"));
    verificarDevedor(CobVSolicitada.devedor);
    Clear();
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << txId;
    DefinirCorpo(QStringLiteral("PUT"),
                 QByteArray::fromStdString(CobVSolicitada.ParaJson().dump()));
    QByteArray resposta;
    if (!Chamar(QStringLiteral("PUT"), 201, resposta)) return false;
    m_gerada.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    verificarResposta(m_gerada, txId, EndPoint());
    return true;
}

bool TPixEndPointCobV::RevisarCobranca(const QString& txId) {
    RegistrarLog(QStringLiteral("RevisarCobranca( ") + txId + QStringLiteral(" )"));
    VerificarTxIdCobranca(txId);
    Clear();
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << txId;
    DefinirCorpo(QStringLiteral("PATCH"),
                 QByteArray::fromStdString(CobVRevisada.ParaJson().dump()));
    QByteArray resposta;
    if (!Chamar(QStringLiteral("PATCH"), 200, resposta)) return false;
    m_gerada.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    verificarResposta(m_gerada, txId, EndPoint());
    return true;
}

bool TPixEndPointCobV::ConsultarCobranca(const QString& txId) {
    RegistrarLog(QStringLiteral("ConsultarCobranca( ") + txId + QStringLiteral(" )"));
    VerificarTxIdCobranca(txId);
    Clear();
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << txId;
    QByteArray resposta;
    if (!Chamar(QStringLiteral("GET"), 200, resposta)) return false;
    m_gerada.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    verificarResposta(m_gerada, txId, EndPoint());
    return true;
}

}  // namespace korva::slips::pix
