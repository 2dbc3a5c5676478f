#pragma once
// The statements of the situation changes, apart from the windows. Every value goes in as a
// parameter; the order is :ID_ORDEM_COMPRA_GADO throughout.
#include <QString>

namespace korva::orders::sql::transicao {

QString SituacaoOrdem();            // SITUACAO, trimmed
QString ValidaFormaPagamento();     // the forms with SOMA_PORCENTAGEM over all of them
QString SomaPercentual();           // SOMA (null without forms)
QString ParcelasDoDia();            // DATA, VALOR_PARCELA, CAIXA_GRAVADO, CAIXA_DO_DIA, STATUS_CX
QString PlanejamentosEncerrados();  // QTD
QString ExisteRecebimentoOuNota();  // rows when one exists
QString ExisteRecebimento();
QString PrecoAcimaDaTabela();         // rows when a justification is needed
QString JustificativaCancelamento();  // JUSTIFICATIVA_CANCELAMENTO
QString LimpaJustificativaCancelamento();
QString GravaJustificativaPreco();  // :JUSTIFICATIVA
// The approval the close gives by itself; the routine checks the parameters again and writes
// the history row (the situation is the routines' to write, never a statement of ours).
QString AprovaAutomatico();
QString ReabreNegociacaoFutura();
QString ParametrosAprovacao();  // the three parameters of the guard, :CODIGO_EMPRESA

}  // namespace korva::orders::sql::transicao
