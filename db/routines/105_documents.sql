-- What the settlement statement and the slaughter romaneio ask of the database: the GTA
-- numbers of an order, the rancher's Funrural rate and the Fundesa per head
-- (korva_pec.pkg_parametros), the producer invoices of an order as one text, and the due dates
-- of a lot's settlement.

-- korva_pec.pkg_registro_abate.gta_lote_abate: the GTA numbers of the order's receptions.
CREATE OR REPLACE FUNCTION korva_pec.pkg_registro_abate__gta_lote_abate(p_id_ordem_compra_gado numeric,
                                                                        p_id_lote_abate numeric,
                                                                        p_tipo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT g.numero_gta, ', ' ORDER BY g.numero_gta)
      FROM korva_pec.gta g
      JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = g.id_recebimento_gado
     WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_registro_abate__gta_lote_abate TO korva_erp;

-- The order's Funrural rate in percent: 0 for a Funrural-free order, else the rate of its
-- non-cancelled settlement, else the order's own.
CREATE OR REPLACE FUNCTION korva_pec.pkg_parametros__aliquta_funrural_pecuarista(p_id_ordem_compra_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(o.funrural_livre, 0) = 1 THEN 0
                ELSE coalesce((SELECT a.aliquota_funrural FROM korva_pec.acerto a
                                WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado
                                  AND a.cancelado = 0 AND a.aliquota_funrural IS NOT NULL
                                ORDER BY a.id_acerto DESC LIMIT 1),
                              o.aliquota_funrural, 0) END
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_parametros__aliquta_funrural_pecuarista TO korva_erp;

-- The Fundesa value per head of the order's company (the same for every species here).
CREATE OR REPLACE FUNCTION korva_pec.pkg_parametros__valor_fundesa_cabeca(p_id_ordem_compra_gado numeric,
                                                                          p_id_especie_gado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(p.valor_fundesa_cabeca, 0)
      FROM korva_pec.ordem_compra_gado o
      JOIN korva_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_parametros__valor_fundesa_cabeca TO korva_erp;

-- korva_pec.pkg_nota_fiscal_produtor.concatena_nota_produtor: "number/series" of every producer
-- invoice of the order, in the order they were recorded.
CREATE OR REPLACE FUNCTION korva_pec.pkg_nota_fiscal_produtor__concatena_nota_produtor(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(n.numero || coalesce('/' || n.serie, ''), ', ' ORDER BY n.id_nota_fiscal_produtor)
      FROM korva_pec.nota_fiscal_produtor n
     WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_nota_fiscal_produtor__concatena_nota_produtor TO korva_erp;

-- korva_pec.pkg_lote_abate.vencimento_acerto: the due dates of the installments of the lot's
-- non-cancelled settlements ("dd/mm/yyyy", comma-joined), else of its order's payment forms.
CREATE OR REPLACE FUNCTION korva_pec.pkg_lote_abate__vencimento_acerto(p_id_lote_abate numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT string_agg(DISTINCT to_char(f.data, 'DD/MM/YYYY'), ', ')
           FROM korva_pec.acerto_lote al
           JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto AND a.cancelado = 0
           JOIN korva_pec.acerto_forma_pagamento f ON f.id_acerto = a.id_acerto
          WHERE al.id_lote_abate = p_id_lote_abate),
        (SELECT string_agg(DISTINCT to_char(f.data, 'DD/MM/YYYY'), ', ')
           FROM korva_pec.lote_abate l
           JOIN korva_pec.forma_pagamento_ordem_compra f ON f.id_ordem_compra_gado = l.id_ordem_compra_gado
          WHERE l.id_lote_abate = p_id_lote_abate))
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__vencimento_acerto TO korva_erp;
