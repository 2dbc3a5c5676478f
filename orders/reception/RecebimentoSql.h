#pragma once
// Statements of the reception link and of the receiving rancher and property. Values go in as
// :NAME; ids put into lookup texts are numbers of the order row, never user text.
#include <QString>

namespace korva::orders::sql::recebimento {

// The origin of a reception record as the lookup and the order list show it: the rancher's
// name for a rancher origin ('C'), else the typed origin (:ID).
QString Procedencia();
// Whether the order is linked, and whether one of its lots is released to invoicing (:ID).
QString EstadoVinculo();
QString Vincular();     // (:P_ID_ORDEM_COMPRA_GADO, :P_ID_ORDEM_RECEBIMENTO)
QString Desvincular();  // (:P_ID_ORDEM_COMPRA_GADO)
// The entity type "Proprietario" (code 5).
QString TipoProprietario();
// The property's newest block-history row, by date and then key (:ID_PROPRIEDADE_RURAL).
QString UltimoBloqueio();

// Lookup lists (column aliases are the grid captions).
// Reception records that no order is linked to.
QString PesquisaOrdemRecebimento();
// The rancher's properties that are not blocked on their newest history date.
QString PesquisaPropriedadesRecebimento(qint64 idProprietario);

}  // namespace korva::orders::sql::recebimento
