#pragma once
// The monitoring client of the outside services for one click (header only: whoever installs
// it links the outside services). The database is the module's when none is given.
#include "orders/monitoring/ClienteMonitoramento.h"

#include <memory>

namespace korva::orders::monitoramento {

inline Obter ClienteNicePlanet(db::Database* banco = nullptr) {
    auto api = std::make_shared<services::tNicePlanetAPI>(banco);
    return [api](const Pedido& p) {
        return api->obterMonitoramento(p.car, p.unidade_origem, p.id_ordem_compra_gado,
                                       p.idSolicitacao, p.exibirMensagem, p.prioridade,
                                       p.observacao, p.id_propriedade_rural);
    };
}

}  // namespace korva::orders::monitoramento
