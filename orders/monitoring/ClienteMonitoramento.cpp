#include "orders/monitoring/ClienteMonitoramento.h"

#include "platform/db/Errors.h"

#include <QCoreApplication>

namespace korva::orders::monitoramento {

namespace {
CriaCliente& instalado() {
    static CriaCliente c;
    return c;
}
}  // namespace

void InstalaCliente(CriaCliente cria) {
    instalado() = std::move(cria);
}

Obter NovoCliente() {
    if (!instalado())
        throw db::Error(QCoreApplication::translate(
            "ClienteMonitoramento", "Serviço de monitoramento não disponível neste módulo!"));
    return instalado()();
}

}  // namespace korva::orders::monitoramento
