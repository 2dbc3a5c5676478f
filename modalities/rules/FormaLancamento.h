#pragma once
// Choosing the payment form on a bank page. The fixed-list pages (Bradesco PagFor, HSBC, Real,
// Unibanco, Citibank, Itaú, Santander, Bradesco CNAB 240) map the position of the chosen entry
// to MODALIDADE_PAGAMENTO with the defaults and emptied columns that go with it; the lookup
// pages (Sicoob, Sofisa, Banrisul, Safra, Sicredi) get the code from the choice and copy its
// description. The FGTS boxes default the contributor type. Every handler but those of the
// Bradesco PagFor and HSBC pages asks for the layout pass. Each fixed-list page's rule is in its
// bank's file of modalities/bancos/ (the record's `regraForma`).
#include "modalities/rules/PaginaBanco.h"
#include "modalities/rules/Resposta.h"
#include "platform/db/Database.h"
#include "platform/db/TextoTraduzivel.h"

namespace korva::modalidades::regras {

inline constexpr int kNenhumaEntrada = -1;

inline constexpr TextoTraduzivel kMsgSantanderConta{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
        "efetuar o pagamento!!")};
inline constexpr TextoTraduzivel kTituloSantanderConta{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP("RegrasModalidade", ".:: Somente Transferência Bancária ::.")};
inline constexpr TextoTraduzivel kMsgObservacaoNaoPermitida{
    "RegrasModalidade",
    QT_TRANSLATE_NOOP(
        "RegrasModalidade",
        "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
        "permite o envio.\r\nPor Favor verificar.")};

// The change of a fixed-list page's choice to `posicao` (kNenhumaEntrada: none chosen), by the
// rule of the registered bank whose record has that page. The database serves the supplier's PIX key (Itaú and Bradesco CNAB 240 PIX transfer) and the
// supplier bank the record would have (Santander). Throws std::logic_error for a page without
// a fixed list, and the database's error when a read fails.
RespostaRegra MudaFormaLancamento(PaginaBanco pagina, const EntradaRegra& entrada, int posicao,
                                  db::Database& db);

// The change of a lookup page's choice (Sicoob, Sofisa, Banrisul, Safra, Sicredi): the chosen
// form's description as the field shows it.
RespostaRegra MudaFormaLancamentoLista(const EntradaRegra& entrada, const QString& descricao);

// The change of a "Pagamento de FGTS" box (Banco do Brasil, Real, Sicoob, Sofisa, Banrisul,
// Sicredi), after PAGAMENTO_FGTS took the new value.
RespostaRegra MudaPagamentoFgts(const EntradaRegra& entrada);

// Whether a Santander entry lets the title's electronic-payment observation go with it.
bool SantanderPermiteObservacao(int posicao);

}  // namespace korva::modalidades::regras
