-- Reception links: a reception record (TIPO_REGISTRO R) belongs to one order at most, also
-- when two sessions link it at the same time.
CREATE UNIQUE INDEX ux_ordem_compra_gado_recebimento
    ON korva_pec.ordem_compra_gado (id_ordem_recebimento)
 WHERE id_ordem_recebimento IS NOT NULL;
