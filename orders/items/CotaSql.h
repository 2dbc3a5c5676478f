#pragma once
// The two statements of the quota check, shared by the item save and the release of a lot to
// invoicing.
#include <QString>

namespace korva::orders::sql {

// Q_ValorCota: PRECO_AVISTA, PRECO_APRAZO of the quotas of a day (:DATA_EMISSAO, a timestamp),
// company (:CODIGO_EMPRESA), species (:ID_ESPECIE_GADO) and state (:UF), the highest key first.
extern const QString ValorCota;
// Q_LiberacaoCota: the order's price releases of a species, payment kind and day
// (:codigo_empresa, :id_ordem_compra_gado, :id_especie_gado, :forma_pagamento, :data_abate)
// together with those of a lot price line (:id_lote_abate_preco, null for none), as CHAVE,
// VALOR_ARROBA_LIBERADO, FORMA_PAGAMENTO, the highest key first.
extern const QString LiberacaoCota;

}  // namespace korva::orders::sql
