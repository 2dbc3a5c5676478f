#pragma once
// Statements of the monitoring requests of an order. Values go in as :NAME.
#include <QStringList>

namespace korva::orders::sql::monitoramento {

// Q_OrdemCompraMonitoramento (:id_ordem_compra_gado): the order's requests and the order-less
// requests of the properties of key 25, newest first, with their descriptions and markers.
QString Solicitacoes();
// Its update object: every stored column, keyed by the old ID_ORDEM_COMPRA_MONITORAMENTO.
QStringList Insere();
QStringList Altera();
QStringList Exclui();
// Q_Monitoramento (:ID_MONITORAMENTO): the stored rows of a monitoring result.
QString Monitoramentos();
// Q_Propriedade of the priority dialog: the properties of key 26, the order's own first
// (:ID_PRINCIPAL).
QString Propriedades();
// The highest monitoring id of a request of the order (:ID, :ID_SOLICITACAO).
QString UltimoMonitoramento();
// The CAR number of a property (:ID).
QString NumeroCar();

}  // namespace korva::orders::sql::monitoramento
