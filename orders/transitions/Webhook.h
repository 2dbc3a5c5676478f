#pragma once
// The webhook of an approved (operation "I") or un-approved ("D") order, which the outside
// services send. That module installs the sender when the module starts. Without a sender, an
// approval whose webhook resource is configured fails with the webhook's error rather than
// passing unsent.
#include <QString>
#include <functional>

namespace korva::orders {

// Sends the document of the order; raises the webhook's error when the receiver refuses it.
using EnviaOrdemCompraAnimais =
    std::function<void(const QString& idOrdemCompra, const QString& operacao)>;

void InstalaEnvioOrdemCompraAnimais(EnviaOrdemCompraAnimais envio);
// True when a sender is installed.
bool EnvioOrdemCompraAnimaisInstalado();
// Sends only when the resource "OrdemCompraAnimais" of "TolvarenWebhooks" is configured.
void EnviaWebhookOrdemCompraAnimais(const QString& idOrdemCompra, const QString& operacao);

}  // namespace korva::orders
