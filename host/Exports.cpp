// The C entry points of libkorva_pec.so. Nothing else of the library is visible to the host
// (korva_pec.map), and no exception crosses into it: each entry point shows its failure in
// the error window and returns KORVA_FALHA.
#include "host/korva_pec.h"

#include "host/Biblioteca.h"
#include "modalities/window/TF_Titulo_Pagar_Detalhe_Modalidade.h"
#include "orders/ConsultaCadastro.h"
#include "orders/list/OrdemCompra.h"
#include "platform/ui/Guard.h"
#include "orders/monitoring/ClienteNicePlanet.h"
#include "orders/transitions/Webhook.h"
#include "services/OrdemCompraAnimais.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace {

template <class F>
int protegido(const char* nome, F&& fn) noexcept {
    try {
        return int(fn());
    } catch (...) {
        try {
            korva::ui::handleCurrentException();
        } catch (...) {
            qWarning("korva: %s failed and its error could not be shown", nome);
        }
        return KORVA_FALHA;
    }
}

}  // namespace

extern "C" {

int DBSync(void*, PGconn* conexao, void*) {
    return protegido("DBSync", [&] {
        korva::host::DBSync(conexao);
        // The module's windows: the purchase-order list opened by Ex_F_OrdemCompra.
        korva::orders::RegistraOrdemCompra();
        korva::orders::InstalaConsultaCnpj(korva::host::ConsultaCnpjNosServicos);
        // The payment-modality window of the title tabs.
        korva::modalidades::InstalaJanelaModalidade();
        korva::orders::InstalaEnvioOrdemCompraAnimais(
            [](const QString& id, const QString& operacao) {
                korva::services::IntegraOrdemCompraAnimais(id, operacao);
            });
        korva::orders::monitoramento::InstalaCliente(
            [] { return korva::orders::monitoramento::ClienteNicePlanet(); });
        return korva::host::Ok;
    });
}

int Ex_F_OrdemCompra(void*, bool modal) {
    return protegido("Ex_F_OrdemCompra", [&] { return korva::host::Ex_F_OrdemCompra(modal); });
}

int LibExit(void) {
    return protegido("LibExit", [] {
        korva::host::LibExit();
        return korva::host::Ok;
    });
}

}  // extern "C"

// The library stays mapped once loaded (see korva_pec.map's link options): the host's Qt keeps
// references into it (metatypes, event filters) that unmapping would leave dangling. What the
// host did not release through LibExit is released when the process ends, while Qt still runs.
__attribute__((destructor)) static void korvaDescarrega() {
    if (qApp && korva::host::ModuloCarregado()) {
        try {
            korva::host::LibExit();
        } catch (...) {
        }
    }
}
