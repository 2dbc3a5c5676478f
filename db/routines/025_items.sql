-- Server routines of the order items: the order's copy of the company's carcass discount table.
-- The callers run them inside the order's save transaction, after the items are written, so a
-- refused save leaves the copy as it was.

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_tabela_desconto

-- The company rows matching the filters (0 or null = any) that the order does not hold yet,
-- in the order of company, species, classification, typification and quality.
CREATE FUNCTION korva_pec.pkg_tabela_desconto__faltantes(
    p_codigo_empresa numeric, p_id_ordem_compra_gado numeric, p_id_especie_gado numeric,
    p_id_classificacao_pesagem numeric, p_id_tipificacao_gado numeric, p_id_qualidade_carcaca numeric)
RETURNS SETOF korva_pec.tabela_desconto
LANGUAGE sql STABLE AS $$
    SELECT t.*
      FROM korva_pec.tabela_desconto t
      JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
     WHERE t.codigo_empresa = p_codigo_empresa
       AND (coalesce(p_id_especie_gado, 0) <= 0 OR c.id_especie_gado = p_id_especie_gado)
       AND (coalesce(p_id_classificacao_pesagem, 0) <= 0 OR t.id_classificacao_pesagem = p_id_classificacao_pesagem)
       AND (coalesce(p_id_tipificacao_gado, 0) <= 0 OR t.id_tipificacao_gado = p_id_tipificacao_gado)
       AND (coalesce(p_id_qualidade_carcaca, 0) <= 0 OR t.id_qualidade_carcaca = p_id_qualidade_carcaca)
       AND NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_tabela_desconto o
                        WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
                          AND o.id_tabela_desconto = t.id_tabela_desconto)
     ORDER BY t.codigo_empresa, c.id_especie_gado, t.id_classificacao_pesagem, t.id_tipificacao_gado,
              t.id_qualidade_carcaca
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_tabela_desconto__faltantes TO korva_erp;

-- Copies those rows with the company's percentage; returns how many were copied.
CREATE FUNCTION korva_pec.pkg_tabela_desconto__copia(
    p_codigo_empresa numeric, p_id_ordem_compra_gado numeric, p_id_especie_gado numeric,
    p_id_classificacao_pesagem numeric, p_id_tipificacao_gado numeric, p_id_qualidade_carcaca numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_linhas integer;
BEGIN
    INSERT INTO korva_pec.ordem_compra_tabela_desconto
           (id_oc_tabela_desconto, id_tabela_desconto, id_ordem_compra_gado, percentual_desconto,
            data_criacao, usuario_criacao)
    SELECT nextval('korva_pec.sq_ordem_compra_tabela_descont'), f.id_tabela_desconto,
           p_id_ordem_compra_gado, f.percentual_desconto, localtimestamp(0), current_user
      FROM korva_pec.pkg_tabela_desconto__faltantes(p_codigo_empresa, p_id_ordem_compra_gado, p_id_especie_gado,
               p_id_classificacao_pesagem, p_id_tipificacao_gado, p_id_qualidade_carcaca) f
    ON CONFLICT (id_ordem_compra_gado, id_tabela_desconto) DO NOTHING;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_tabela_desconto__copia TO korva_erp;

-- The rows of a species go when no item of the order other than p_id_item_ordem_compra_gado
-- still has it; returns how many were removed.
CREATE FUNCTION korva_pec.pkg_tabela_desconto__exclui_especie(
    p_codigo_empresa numeric, p_id_especie_gado numeric, p_id_ordem_compra_gado numeric,
    p_id_item_ordem_compra_gado numeric)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_linhas integer;
BEGIN
    IF EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado
                  AND i.id_especie_gado = p_id_especie_gado
                  AND i.id_item_ordem_compra_gado <> coalesce(p_id_item_ordem_compra_gado, -1)) THEN
        RETURN 0;
    END IF;
    DELETE FROM korva_pec.ordem_compra_tabela_desconto o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
       AND o.id_tabela_desconto IN (SELECT t.id_tabela_desconto
                                      FROM korva_pec.tabela_desconto t
                                      JOIN korva_pec.classificacao_pesagem c
                                        ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
                                     WHERE t.codigo_empresa = p_codigo_empresa
                                       AND c.id_especie_gado = p_id_especie_gado);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_tabela_desconto__exclui_especie TO korva_erp;

-- ---------------------------------------------------------------------------------------------
