/*
 * Holds the two quota queries as shared texts; both take a day as a range from midnight up to the
 * next midnight, so times within it do not matter.
 */
#include "orders/items/CotaSql.h"

namespace korva::orders::sql {

// The day's range is tested against the bare column, so stored times need no truncation.
const QString ValorCota = QStringLiteral(R"(SELECT i.preco_avista, i.preco_aprazo
  FROM korva_pec.cota_compra_gado c
  JOIN korva_pec.item_cota_compra_gado i ON i.id_cota_compra_gado = c.id_cota_compra_gado
 WHERE c.data >= date_trunc('day', :DATA_EMISSAO)
   AND c.data < date_trunc('day', :DATA_EMISSAO) + interval '1 day'
   AND c.codigo_empresa = :CODIGO_EMPRESA
   AND i.id_especie_gado = :ID_ESPECIE_GADO AND i.uf = :UF
 ORDER BY c.id_cota_compra_gado DESC)");

// A null :id_lote_abate_preco matches no row in the second half, as SQL equality with null is not
// true. Its rows carry a fixed 'V' as payment kind.
const QString LiberacaoCota = QStringLiteral(R"(SELECT * FROM (
 SELECT l.id_liberacao_cota AS chave, l.valor_arroba_liberado, l.forma_pagamento
   FROM korva_pec.liberacao_cota l
  WHERE l.codigo_empresa = :codigo_empresa
    AND l.id_ordem_compra_gado = :id_ordem_compra_gado
    AND l.id_especie_gado = :id_especie_gado
    AND l.forma_pagamento = :forma_pagamento
    AND l.data_vencimento >= date_trunc('day', :data_abate)
    AND l.data_vencimento < date_trunc('day', :data_abate) + interval '1 day'
 UNION ALL
 SELECT p.id_lote_abate_preco_liberado, p.preco_liberado, 'V'
   FROM korva_pec.lote_abate_preco_liberado p
  WHERE p.id_lote_abate_preco = :id_lote_abate_preco) x
 ORDER BY chave DESC)");

}  // namespace korva::orders::sql
