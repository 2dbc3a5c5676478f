#pragma once
// The supplier-bank lookups of the bank pages and the bar-code layout choice of the Safra and
// Sofisa slip pages.
#include "modalities/rules/CodigoPagamentoInss.h"
#include "modalities/rules/Resposta.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::modalidades::regras {

// An account credit's supplier bank that is not in the register, on the pages that refuse it.
inline constexpr TextoTraduzivel kMsgBancoFornecedorNaoLocalizado{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade",
                      "Banco do Fornecedor não Localizado! Por favor, verifique!")};

// The three lookups of the registered banks: the slip pages', the account-credit pages', and
// the Bradesco PagFor DOC sub-page's (SpeedButton3), which runs the credit sub-page's exit.
enum class FormaPesquisaBanco { Boleto, Conta, Doc };

// The statement of each lookup, by name with the dialog's upper-cased pattern (WordSearch):
// the names are compared in capitals, as the pattern is, so a bank registered in mixed case is
// found by any case typed. The dialog returns column 2, the code.
PesquisaCodigo PesquisaBancoFornecedor(FormaPesquisaBanco forma);

}  // namespace korva::modalidades::regras
