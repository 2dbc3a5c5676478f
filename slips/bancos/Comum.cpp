#include "slips/bancos/Comum.h"

#include <QCoreApplication>

namespace korva::slips::bancos {

QString nomeCampo(const QString& campo) {
    return QCoreApplication::translate("CamposBanco", campo.toUtf8().constData());
}

QString numerico(const QString& valor, int tamanho, const QString& campo, const QString& banco) {
    const QString v = valor.trimmed();
    for (QChar c : v)
        if (c < u'0' || c > u'9')
            throw ErroBoleto(
                QCoreApplication::translate("Comum", "%1 inválido para o banco %2 (%3): só dígitos")
                    .arg(nomeCampo(campo), nomeCampo(banco), valor));
    if (v.size() > tamanho)
        throw ErroBoleto(
            QCoreApplication::translate("Comum",
                                        "%1 longo demais para o banco %2 (%3): no máximo %4 "
                                        "dígitos")
                .arg(nomeCampo(campo), nomeCampo(banco), valor)
                .arg(tamanho));
    return QString(tamanho - v.size(), u'0') + v;
}

QString obrigatorio(const QString& valor, int tamanho, const QString& campo, const QString& banco) {
    if (valor.trimmed().isEmpty())
        throw ErroBoleto(
            QCoreApplication::translate("Comum",
                                        "%1 em branco para o banco %2: o boleto não é gerado sem "
                                        "este campo")
                .arg(nomeCampo(campo), nomeCampo(banco)));
    return numerico(valor, tamanho, campo, banco);
}

QString aceiteExtenso(const TBolTitulo& t) {
    return t.AceiteDocumento == TAceiteDocumento::adSim ? QStringLiteral("SIM")
                                                        : QStringLiteral("NÃO");
}

QString dvMod11Zero(const QString& numero) {
    return DigitoModulo11(numero, 9, false);
}

}  // namespace korva::slips::bancos
