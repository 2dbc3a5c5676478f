#include "modalities/rules/PaginaBanco.h"

#include "modalities/bancos/Bancos.h"

namespace korva::modalidades::regras {

std::optional<PaginaBanco> PaginaDoBanco(qlonglong codigoBanco, const QString& leiautePagfor) {
    if (const RegistroBanco* b = BancoDaModalidade(codigoBanco, leiautePagfor)) return b->pagina;
    return std::nullopt;
}

QString NomeTabBanco(PaginaBanco pagina) {
    for (const RegistroBanco* b : Bancos()) {
        if (b->pagina != pagina) continue;
        const QString leiaute = b->cnab240.value_or(false) ? kLeiauteCnab240 : QString();
        if (const DescritorBanco* d = DescritorDoBanco(b->codigo, leiaute)) return d->pagina;
    }
    return {};
}

}  // namespace korva::modalidades::regras
