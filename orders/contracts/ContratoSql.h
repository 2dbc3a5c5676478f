#pragma once
// Statements of the contracts of an order: the contract in force, the indicator window and its
// quotations, the hedge applications, the hedges that may still be applied, the settlement
// release and the sales contracts. Every value goes in as a :NAME parameter.
#include <QString>

namespace korva::orders::contratos::sql {

// Q_ContratoMP (:CODIGO_EMPRESA, :ID_PROPRIEDADE_RURAL, :DATA_ABATE), with the start of each
// contract's indicator window of :DIAS_UTEIS business days.
QString ContratoVigente();
QString InicioJanela();   // (:CODIGO_EMPRESA, :DATA_ABATE, :DIAS_CONTRATO, :DIAS_UTEIS)
QString Indice();         // Q_Indice (:ID_CONTRATO_MP, :DATA_INICIAL, :DATA_FINAL)
QString ContratoHedge();  // Q_ContratoHedge (:ID_ORDEM_COMPRA_GADO)
QString InsereHedgeOc();  // updContratoHedge
QString ModificaHedgeOc();
QString ExcluiHedgeOc();
QString LoteAberto();           // a lot of the order whose weighing is not closed
QString FormaPagamentoAtual();  // the order's payment form (:ID_ORDEM_COMPRA_GADO)
QString SaldoHedge();           // capacity and balance of a negotiated hedge (:ID)
// The lookup of the hedges the rancher may still apply: the ids and the date are the order's
// own (numbers and an ISO date written by this module), no user text reaches the statement.
QString PesquisaHedges(qint64 idPecuarista, const QString& dataAbateIso);
QString ExcluiIndicadoresOrdem();  // frozen quotations of :ID_ORDEM_COMPRA_GADO
QString CongelaIndicadores();      // Q_Indice's rows into the order (:ID_ORDEM_COMPRA_GADO …)
QString LiberarAcerto();           // KORVA_PEC.PKG_ORDEM_COMPRA_GADO.LIBERAR_ACERTO
QString DesfazerLiberarAcerto();   // its undo
QString ContratoVenda();           // Q_ContratoVenda (:ID_ORDEM_COMPRA_GADO)
QString InsereContratoVenda();     // UpdContratoVenda
QString ModificaContratoVenda();
QString ExcluiContratoVenda();

}  // namespace korva::orders::contratos::sql
