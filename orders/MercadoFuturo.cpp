#include "orders/MercadoFuturo.h"

namespace korva::orders {

namespace {
const char* const kAceita = "#9EBD79";
const char* const kRecusada = "#BD7176";
const char* const kPendente = "#FFF493";
}  // namespace

QString CorMercadoFuturoHtml(const QString& situacao) {
    if (situacao == u"A") return QString::fromLatin1(kAceita);
    if (situacao == u"R") return QString::fromLatin1(kRecusada);
    return QString::fromLatin1(kPendente);
}

QString CorMercadoFuturoSql(const QString& coluna) {
    return QStringLiteral(
               "CASE coalesce(%1, 'P') WHEN 'A' THEN '%2' WHEN 'R' THEN '%3' ELSE '%4' END")
        .arg(coluna, QLatin1String(kAceita), QLatin1String(kRecusada), QLatin1String(kPendente));
}

EstadoMercadoFuturo HabilitaNegociacaoMercadoFuturo(bool negociado, bool editando,
                                                    const QString& situacao) {
    EstadoMercadoFuturo e;
    QString resultante = situacao;
    if (!negociado) {
        if (editando) {
            e.grava = CamposMercadoFuturo{std::nullopt, std::nullopt, true};
            resultante.clear();
        }
    } else {
        e.visivel = true;
        // A negotiation starts pending; one already answered keeps its answer.
        if (editando && situacao.trimmed().isEmpty()) {
            e.grava = CamposMercadoFuturo{QStringLiteral("P"), QStringLiteral("Pendente"), true};
            resultante = QStringLiteral("P");
        }
    }
    e.cor = CorMercadoFuturo(resultante);
    return e;
}

}  // namespace korva::orders
