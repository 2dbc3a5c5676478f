#include "modalities/rules/PaginaBanco.h"

#include "modalities/bancos/Bancos.h"

namespace korva::modalidades::regras {

QString NomeTabBanco(PaginaBanco pagina) {
    for (const RegistroBanco* b : Bancos()) {
        if (b->pagina != pagina) continue;
        const QString leiaute = b->cnab240.value_or(false) ? kLeiauteCnab240 : QString();
        if (const DescritorBanco* d = DescritorDoBanco(b->codigo, leiaute)) return d->pagina;
    }
    return {};
}

}  // namespace korva::modalidades::regras
