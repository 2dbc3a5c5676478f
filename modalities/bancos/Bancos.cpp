#include "modalities/bancos/Bancos.h"

namespace korva::modalidades {

const std::vector<const RegistroBanco*>& Bancos() {
    static const std::vector<const RegistroBanco*> registro = {
        &bancos::Banco001(),       &bancos::Banco033(),        &bancos::Banco041(),
        &bancos::Banco237PagFor(), &bancos::Banco237Cnab240(), &bancos::Banco341(),
        &bancos::Banco356(),       &bancos::Banco399(),        &bancos::Banco409(),
        &bancos::Banco422(),       &bancos::Banco637(),        &bancos::Banco745(),
        &bancos::Banco748(),       &bancos::Banco756(),
    };
    return registro;
}

const RegistroBanco* BancoDaModalidade(qlonglong codigo, const QString& leiautePagfor) {
    for (const RegistroBanco* b : Bancos())
        if (b->escolhidoPor(codigo, leiautePagfor)) return b;
    return nullptr;
}

}  // namespace korva::modalidades
