/*
 * Decides whether an order may move to new dates through a chain of checks in which the first
 * failure returns its message, so one refusal is given at a time. It reads neither screen nor
 * database, which lets a caller test the typed dates alone first.
 */
#include "orders/forecast/Reprogramacao.h"

#include <QCoreApplication>

namespace korva::orders {

QString ValidaReprogramacao(const DadosReprogramacao& d, const std::function<QDate()>& hoje) {
    const QDate dia = hoje();
    // An invalid QDate sorts before valid ones, so without this test first a missing date would be
    // refused as a past one.
    if (!d.dataAbate.isValid())
        return QCoreApplication::translate("Reprogramacao",
                                           "É obrigatório informar a Nova Data de Abate!");
    if (d.dataAbate < dia)
        return QCoreApplication::translate("Reprogramacao",
                                           "A Nova Data de Abate não pode ser menor que HOJE!");
    if (!d.dataEmbarque.isValid())
        return QCoreApplication::translate("Reprogramacao",
                                           "É obrigatório informar a Data Embarque!");
    if (d.dataEmbarque < dia)
        return QCoreApplication::translate("Reprogramacao",
                                           "A Data Embarque não pode ser menor que HOJE!");
    if (d.abateIniciado)
        return QCoreApplication::translate(
            "Reprogramacao", "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!");
    // All three must hold: an "A" with either flag at 0 does not block the move.
    if (d.aceiteNegociacaoFutura == 1 && d.negociacaoMercadoFuturo == 1 &&
        d.situacaoNegociacaoMFuturo.trimmed() == u"A")
        return QCoreApplication::translate(
            "Reprogramacao",
            "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!");
    return {};
}

}  // namespace korva::orders
