#include "modalities/rules/PaginaBanco.h"

namespace korva::modalidades::regras {

std::optional<PaginaBanco> PaginaDoBanco(qlonglong codigoBanco, const QString& leiautePagfor) {
    switch (codigoBanco) {
        case 1:
            return PaginaBanco::BancoBrasil;
        case 33:
            return PaginaBanco::Santander;
        case 41:
            return PaginaBanco::Banrisul;
        case 237:
            return leiautePagfor == kLeiauteCnab240 ? PaginaBanco::BradescoCnab240
                                                    : PaginaBanco::BradescoPagFor;
        case 341:
            return PaginaBanco::Itau;
        case 356:
            return PaginaBanco::Real;
        case 399:
            return PaginaBanco::Hsbc;
        case 409:
            return PaginaBanco::Unibanco;
        case 422:
            return PaginaBanco::Safra;
        case 637:
            return PaginaBanco::Sofisa;
        case 745:
            return PaginaBanco::Citibank;
        case 748:
            return PaginaBanco::Sicredi;
        case 756:
            return PaginaBanco::Sicoob;
        default:
            return std::nullopt;
    }
}

QString NomeTabBanco(PaginaBanco pagina) {
    switch (pagina) {
        case PaginaBanco::BancoBrasil:
            return QStringLiteral("TabBrasil");
        case PaginaBanco::Santander:
            return QStringLiteral("TabSantander");
        case PaginaBanco::Banrisul:
            return QStringLiteral("tabBanrisul");
        case PaginaBanco::BradescoPagFor:
            return QStringLiteral("TabBradesco");
        case PaginaBanco::BradescoCnab240:
            return QStringLiteral("TabBradescoCNAB240");
        case PaginaBanco::Itau:
            return QStringLiteral("TabItau");
        case PaginaBanco::Real:
            return QStringLiteral("TabReal");
        case PaginaBanco::Hsbc:
            return QStringLiteral("TabHSBC");
        case PaginaBanco::Unibanco:
            return QStringLiteral("TabUnibanco");
        case PaginaBanco::Safra:
            return QStringLiteral("tabSafra");
        case PaginaBanco::Sofisa:
            return QStringLiteral("tabSofisa");
        case PaginaBanco::Citibank:
            return QStringLiteral("TabCitibank");
        case PaginaBanco::Sicredi:
            return QStringLiteral("TabSicredi");
        case PaginaBanco::Sicoob:
            return QStringLiteral("TbSSicoob");
    }
    return {};
}

}  // namespace korva::modalidades::regras
