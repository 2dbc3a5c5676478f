-- Advances of an order: the ICMS still to be advanced (korva_pec.pkg_adiantamento_compra_gado)
-- and whether a ledger account has children (korva_fis.pkg_conta_contabil).

-- The order's ICMS less what its stored "ICMS COMPRA" advances already pay; never below zero.
CREATE FUNCTION korva_pec.pkg_adiantamento_compra_gado__valor_adiantamento_icms(p_id_ordem_compra_gado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT round(greatest(coalesce(o.valor_icms, 0)
                    - coalesce((SELECT sum(a.valor)
                                  FROM korva_pec.adiantamento_compra_gado a
                                 WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado
                                   AND a.tipo = 'ICMS COMPRA'), 0), 0), 2)
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_adiantamento_compra_gado__valor_adiantamento_icms TO korva_erp;

-- 1 when some ledger account hangs below the account, else 0.
CREATE FUNCTION korva_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fis.conta_contabil c
                              WHERE c.codigo_conta_contabil_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END
$$;
GRANT EXECUTE ON ROUTINE korva_fis.pkg_conta_contabil__possui_filhos TO korva_erp;
