-- The schedule's insert of a lot, answering the sequence it got and the new row's version, so
-- the window's next write of that row compares what was written.
CREATE FUNCTION korva_pec.pkg_lote_abate__insere_lote_escala_versao(p_id_lote_abate numeric,
                                                                    p_id_ordem_compra_gado numeric,
                                                                    p_data timestamp,
                                                                    p_codigo_empresa numeric,
                                                                    p_id_linha_producao numeric)
RETURNS TABLE (sequencia numeric, versao_registro bigint)
LANGUAGE plpgsql AS $$
BEGIN
    sequencia := korva_pec.pkg_lote_abate__insere_lote_escala(p_id_lote_abate, p_id_ordem_compra_gado, p_data,
                                                              p_codigo_empresa, p_id_linha_producao);
    SELECT CAST(CAST(l.xmin AS text) AS bigint) INTO versao_registro
      FROM korva_pec.lote_abate l
     WHERE l.id_lote_abate = p_id_lote_abate;
    RETURN NEXT;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__insere_lote_escala_versao TO korva_erp;
