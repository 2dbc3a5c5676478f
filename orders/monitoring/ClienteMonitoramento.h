#pragma once
// The monitoring-service client as the order windows use it: one client per click, asked once
// and freed when the click is over. The outside-services module installs the client when the
// module starts; without one, a click is refused before anything is stored.
#include "services/NicePlanetAPI.h"

#include <QString>
#include <functional>

namespace korva::orders::monitoramento {

// The arguments of obterMonitoramento; an empty idSolicitacao places a new request.
struct Pedido {
    QString car, unidade_origem, id_ordem_compra_gado, idSolicitacao;
    bool exibirMensagem = true;
    QString prioridade, observacao, id_propriedade_rural;
};

using Obter = std::function<services::TMonitoramento(const Pedido&)>;
// Makes the client of one click; what it holds is freed with the returned function.
using CriaCliente = std::function<Obter()>;

void InstalaCliente(CriaCliente cria);
// A new client; raises the system's error when the module has none.
Obter NovoCliente();

}  // namespace korva::orders::monitoramento
