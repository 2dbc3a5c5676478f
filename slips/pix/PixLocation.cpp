#include "slips/pix/PixLocation.h"

#include "slips/pix/JsonPix.h"
#include "slips/pix/PixCDLoc.h"
#include "slips/pix/Validadores.h"

#include <QCoreApplication>

namespace korva::slips::pix {

namespace {
const char* const kTipos[] = {"", "cob", "cobv"};
}

QString TPIXLocationCobSolicitada::AsJSON() const {
    if (tipoCob == TPIXTipoCobranca::tcoNenhuma) return QStringLiteral("{}");
    return QString::fromStdString(Json{{"tipoCob", kTipos[int(tipoCob)]}}.dump());
}

void TPIXLocationCompleta::LerJson(const Json& j, const QString& onde) {
    Clear();
    id = json::Inteiro(j, "id", onde);
    location = json::Texto(j, "location", onde);
    const QString tipo = json::Texto(j, "tipoCob", onde);
    tipoCob = tipo == QLatin1String("cob")    ? TPIXTipoCobranca::tcoCob
              : tipo == QLatin1String("cobv") ? TPIXTipoCobranca::tcoCobV
                                              : TPIXTipoCobranca::tcoNenhuma;
    criacao = json::DataHora(j, "criacao", onde);
    txId = json::Texto(j, "txid", onde);
    if (id <= 0 || location.isEmpty())
        throw EPixException(
            QCoreApplication::translate("PixLocation",
                                        "Resposta do PSP inválida em %1: a Location veio sem "
                                        "id ou sem endereço.")
                .arg(onde));
    // The txid of the charge that uses the Location goes back to the slip: a text that is no
    // charge's txid is not kept.
    if (!txId.isEmpty() && !TxIdCobrancaValido(txId))
        throw EPixException(
            QCoreApplication::translate("PixLocation",
                                        "Resposta do PSP inválida em %1: txid \"%2\" da Location "
                                        "não é o de uma cobrança.")
                .arg(onde, txId.left(40)));
}

TPixEndPointLoc::TPixEndPointLoc(TPixCDPSP* psp) : TPixEndPoint(psp, QStringLiteral("/loc")) {}

void TPixEndPointLoc::Clear() {
    TPixEndPoint::Clear();
    m_solicitada.Clear();
    m_completa.Clear();
    m_copiaECola.clear();
}

bool TPixEndPointLoc::CriarLocation(const QString& txId) {
    RegistrarLog(QStringLiteral("CriarLocation( ") + txId + QStringLiteral(" )"));
    QString body = m_solicitada.AsJSON().trimmed();
    if (QString(body).remove(u'{').remove(u'}').trimmed().isEmpty())
        body = QStringLiteral(R"({"tipoCob" : "cob"})");
    PSP().PrepararHTTP();
    DefinirCorpo(QStringLiteral("POST"), body.toUtf8());
    Clear();
    QByteArray resposta;
    if (!Chamar(QStringLiteral("POST"), 201, resposta)) return false;
    m_completa.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    CalcularCopiaECola();
    return true;
}

void TPixEndPointLoc::CalcularCopiaECola() {
    TPixCDLoc* c = PSP().PixCD();
    if (!m_copiaECola.trimmed().isEmpty() || !c || m_completa.location.isEmpty() ||
        c->Recebedor.Nome().isEmpty() || c->Recebedor.Cidade().isEmpty())
        return;
    try {
        m_copiaECola = c->GerarQRCodeDinamico(m_completa.location);
    } catch (const std::exception&) {
        m_copiaECola.clear();
    }
}

bool TPixEndPointLoc::ConsultarLocation(const QString& idLocation) {
    if (idLocation.isEmpty()) return false;
    RegistrarLog(QStringLiteral("ConsultarLocation( ") + idLocation + QStringLiteral(" )"));
    Clear();
    PSP().PrepararHTTP();
    PSP().ParametrosCaminho() << idLocation;
    QByteArray resposta;
    if (!Chamar(QStringLiteral("GET"), 200, resposta)) return false;
    m_completa.LerJson(json::Ler(resposta, EndPoint()), EndPoint());
    if (QString::number(m_completa.id) != idLocation.trimmed())
        throw EPixException(
            QCoreApplication::translate("PixLocation",
                                        "Resposta do PSP em %1 é de outra Location: id %2 em "
                                        "vez de %3.")
                .arg(EndPoint())
                .arg(m_completa.id)
                .arg(idLocation.left(20)));
    return true;
}

}  // namespace korva::slips::pix
