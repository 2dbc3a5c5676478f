#pragma once
// The statements of the title's relation tabs: the advance balance and the settlements that
// used the advance, the advance titles that paid the title, the electronic-payment
// cancellations, the currency conversion the title belongs to, and the titles of an entry
// invoice. Each is bound to the title key (:CHAVE) or to the invoice key.
#include <QString>

namespace korva::payables::sql {

// Q_Total: the advance value, what compensated it, what reimbursed it, and the balance.
QString SaldoAdiantamento();
// Q_TipoBaixa: the titles settled with this advance, with the total paid.
QString BaixasComAdiantamento();
// Q_TitulosAdiantamento: the advance titles that paid this title, with the total paid.
QString TitulosAdiantamento();
// Q_HistoricoCancelamentoPagFor: cancellations of the title in electronic-payment files.
QString HistoricoCancelamentoPagFor();
// Q_ConversaoOrigem / Q_ConversaoDestino: the titles the title's conversion closed and opened.
QString ConversaoOrigem();
QString ConversaoDestino();
// What the show reads of the title at once: PEDIDO_CHEQUE, QTDE_APROVACAO_FINANCEIRA (of the
// company, :EMPRESA), and whether it has electronic-payment cancellations (PAGFOR), a conversion
// (CONVERSAO) and advance titles that paid it (ADIANTAMENTOS); then what the control rule and the
// sales-order panel read: ALTERA_TITULO_PAGAR of the session company's parameters,
// ALTERA_DISTRIBUICAO of the connected user's employee row and whether there is one
// (FUNCIONARIO), the days an issue date may be typed back (DIAS_EMISSAO_TITULO_AVULSO) and the
// compensations with a receivable (COMPENSACOES_RECEBER, CompensacoesComReceber).
QString EstadoRelacoes();
// The positions of EstadoRelacoes's columns.
enum ColunaRelacoes {
    rlPedidoCheque,
    rlQtdeAprovacao,
    rlPagFor,
    rlConversao,
    rlAdiantamentos,
    rlAlteraTituloPagar,
    rlAlteraDistribuicao,
    rlFuncionario,
    rlDiasEmissao,
    rlCompensacoesReceber,
    rlColunas
};
// Q_VencimentosNotaEntrada (:SEQUENCIAL_NOTA_ENTRADA): the titles that pay an entry invoice.
QString VencimentosNotaEntrada();
// How many payment transactions of the title (:CHAVE) were settled by compensation ("CD") with a
// receivable of its supplier registered as customer, in a currency of the index table.
QString CompensacoesComReceber();

}  // namespace korva::payables::sql
