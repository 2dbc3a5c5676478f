#include "orders/ConsultaCadastro.h"

namespace korva::orders {

namespace {
ConsultaCnpj& instalada() {
    static ConsultaCnpj c;
    return c;
}
}  // namespace

void InstalaConsultaCnpj(ConsultaCnpj consulta) {
    instalada() = std::move(consulta);
}

int ConsultaCNPJ(QWidget* owner, const QString& cnpj, const QString& uf, qint64 codigoEmpresa) {
    const ConsultaCnpj& c = instalada();
    return c ? c(owner, cnpj, uf, codigoEmpresa) : -1;
}

}  // namespace korva::orders
