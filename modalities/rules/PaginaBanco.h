#pragma once
// The bank pages of the modality window, as the rules keyed by page name them; the paying bank
// and remittance layout that pick each page are its bank's record (bancos/).
#include <QString>
#include <optional>

namespace korva::modalidades::regras {

enum class PaginaBanco {
    BancoBrasil,      // 1, TabBrasil
    Santander,        // 33, TabSantander
    Banrisul,         // 41, tabBanrisul
    BradescoPagFor,   // 237 with a remittance layout other than "CNAB 240", TabBradesco
    BradescoCnab240,  // 237 with the layout "CNAB 240", TabBradescoCNAB240
    Itau,             // 341, TabItau
    Real,             // 356, TabReal
    Hsbc,             // 399, TabHSBC
    Unibanco,         // 409, TabUnibanco
    Safra,            // 422, tabSafra
    Sofisa,           // 637, tabSofisa
    Citibank,         // 745, TabCitibank
    Sicredi,          // 748, TabSicredi
    Sicoob,           // 756, TbSSicoob
    // A page that no rule keyed by page names (a list page, its payment forms from the bank's
    // lookup lists, without an INSS code field): a bank added with such a page takes this one.
    SemRegras,
};

inline const QString kLeiauteCnab240 = QStringLiteral("CNAB 240");

// The page's object name in the layout files (TabBradescoCNAB240, TbSSicoob...).
QString NomeTabBanco(PaginaBanco pagina);

}  // namespace korva::modalidades::regras
