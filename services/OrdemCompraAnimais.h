#pragma once
// The webhook document "OrdemCompraAnimais" of one cattle purchase order, sent through the
// webhook sender after an approval ("I") and after its undoing ("D").
#include "platform/db/Database.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace korva::services {

class TOrdemCompraAnimais {
  public:
    // The queries run on `host` (the module's "Data_Base" when none is given).
    explicit TOrdemCompraAnimais(db::Database* host = nullptr);

    // "OK" when the receiver accepted the document or the webhook is not configured;
    // otherwise the error text. A failure to open the sender's own session is raised.
    QString Post_OrdemCompraAnimais(const QString& idOrdemCompraAnimais, const QString& operacao,
                                    const QString& jsonRetorno);

    // The document for the order, as it is sent (for the sender and for tests).
    nlohmann::ordered_json Documento(const QString& idOrdemCompraAnimais, const QString& operacao);

    static const char* const SqlDadosOrdemCompraAnimais;
    static const char* const SqlFormaPagamentoOrdemCompraAnimais;
    static const char* const SqlItemOrdemCompraAnimal;

  private:
    db::Database& m_host;
};

// What the approval of an order calls: when the resource "OrdemCompraAnimais" of the API
// "TolvarenWebhooks" is configured, posts the document and raises
// "Erro ao comunicar com o WebHooks \r" + the reason for any result other than "OK".
void IntegraOrdemCompraAnimais(const QString& idOrdemCompra, const QString& operacao,
                               db::Database* host = nullptr);

}  // namespace korva::services
