#pragma once
// The details of a credit by DOC or TED: the guided entry of the Bradesco PagFor DOC sub-page
// (kind, purpose, account type), the DDA document type, the HSBC purpose default, and the PIX
// clearing house of the Banrisul page, whose click handler the Safra clearing house shares.
#include "modalities/rules/Resposta.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::modalidades::regras {

inline constexpr TextoTraduzivel kMsgSomentePix{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"")};
inline constexpr TextoTraduzivel kTituloOpcaoNaoDisponivel{
    "RegrasModalidade", QT_TRANSLATE_NOOP("RegrasModalidade", ".:: Opção Não Disponível ::.")};

// The DOC/TED kind clicked (MerlokRadioGroup2Click): the full purpose list shows unless the
// kind is "D" (same holder), when the two-item list shows instead.
RespostaRegra CliqueTipoDocTed(const EntradaRegra& entrada);
void AplicaCliqueTipoDocTed(Regra& regra);

// Leaving the DOC sub-page's balance-inquiry hour (MerlokDBDateTimeEdit4Exit).
RespostaRegra SaiHoraConsultaSaldoDoc(const EntradaRegra& entrada);
// Leaving the DOC/TED kind (MerlokRadioGroup2Exit).
RespostaRegra SaiTipoDocTed(const EntradaRegra& entrada);
// Leaving the full purpose list (MerlokRadioGroup3Exit).
RespostaRegra SaiFinalidadeDoc(const EntradaRegra& entrada);
// Leaving the DDA account type (cxDBRadioGroup10Exit).
RespostaRegra SaiTipoContaDda(const EntradaRegra& entrada);
// Leaving the HSBC account type or CNPJ/CPF (MerlokDBRadioGroup6Exit, DBEdit5Exit).
RespostaRegra SaiTipoContaOuCnpjHsbc(const EntradaRegra& entrada);
// A click of the Banrisul or the Safra clearing house (rgpBanrisulCamaraCompensacaoClick): it
// always examines the Banrisul choice (CODIGO_COMPENSACAO read as that choice's item).
RespostaRegra CliqueCamaraCompensacaoBanrisul(const EntradaRegra& entrada);

}  // namespace korva::modalidades::regras
