/*
 * Keeps one sender function for the whole process and passes an order's id and operation to it
 * once the resource check has let the call through.
 */
#include "orders/transitions/Webhook.h"

#include "frame/routines/U_KORVA.h"
#include "platform/db/Errors.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {
EnviaOrdemCompraAnimais& envio() {
    // Built on the first call, so a sender can be installed during static initialisation whatever
    // the order of other globals.
    static EnviaOrdemCompraAnimais e;
    return e;
}
}  // namespace

void InstalaEnvioOrdemCompraAnimais(EnviaOrdemCompraAnimais e) {
    envio() = std::move(e);
}

bool EnvioOrdemCompraAnimaisInstalado() {
    return bool(envio());
}

void EnviaWebhookOrdemCompraAnimais(const QString& idOrdemCompra, const QString& operacao) {
    if (!frame::RecursoApiHabilitado(QStringLiteral("TolvarenWebhooks"),
                                     QStringLiteral("OrdemCompraAnimais")))
        return;
    // Tested after the resource check, so an installation without the resource needs no sender.
    if (!envio())
        throw db::Error(
            QCoreApplication::translate("Webhook", "Erro ao comunicar com o WebHooks \r") +
            QCoreApplication::translate("Webhook",
                                        "O envio de WebHooks não está disponível neste módulo."));
    envio()(idOrdemCompra, operacao);
}

}  // namespace korva::orders
