-- Cost distribution of payable titles: the distribution an entry invoice gives its title, the
-- application of a stored distribution table, and the ledger account of a commitment.
--
-- Both writers replace the title's whole distribution: the lines are the title's value split by
-- the invoice's lines (or the table's shares), each rounded to cents, the last line taking what
-- the rounding left, so the lines always add up to the title's value. They lock the title row
-- first, so two users regenerating the same title wait for each other instead of doubling it.

-- The account a commitment names for a company (its own or the one it is a branch of): the
-- CONTA of that account when the commitment is linked to the cost object for the company (or no
-- cost object is given); null otherwise.
CREATE FUNCTION korva_fin.procura_conta_empenho(p_codigo_empenho numeric, p_codigo_empresa numeric,
                                                p_codigo_objeto_custo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
    SELECT c.conta
      FROM korva_fis.conta_contabil c
     WHERE c.conta = p_codigo_empenho
       AND (c.codigo_empresa = p_codigo_empresa
            OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                     WHERE f.codigo_empresa_filial = p_codigo_empresa))
       AND (p_codigo_objeto_custo IS NULL
            OR EXISTS (SELECT 1 FROM korva_ger.empenho_conta ec
                        WHERE ec.codigo_empenho = p_codigo_empenho
                          AND ec.codigo_empresa = p_codigo_empresa
                          AND ec.codigo_objeto_custo = p_codigo_objeto_custo))
     ORDER BY (c.codigo_empresa = p_codigo_empresa) DESC, c.codigo_conta_contabil
     LIMIT 1
$$;
GRANT EXECUTE ON ROUTINE korva_fin.procura_conta_empenho TO korva_erp;

-- Writes the title's lines from `partes` (commitment, cost object, weight), in the given order:
-- each line is value × weight / total weight at cents, the last takes the rest.
CREATE PROCEDURE korva_fin.grava_rateio_titulo(p_sequencial_titulo_pagar numeric, p_valor numeric,
                                               p_empenhos numeric[], p_objetos numeric[],
                                               p_pesos numeric[])
LANGUAGE plpgsql AS $$
DECLARE
    v_total numeric := 0;
    v_resto numeric := p_valor;
    v_parte numeric;
    n integer := coalesce(array_length(p_pesos, 1), 0);
BEGIN
    FOR i IN 1 .. n LOOP
        v_total := v_total + p_pesos[i];
    END LOOP;
    DELETE FROM korva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF n = 0 OR v_total = 0 THEN
        RETURN;
    END IF;
    FOR i IN 1 .. n LOOP
        IF i < n THEN
            v_parte := round(p_valor * p_pesos[i] / v_total, 2);
        ELSE
            v_parte := v_resto;
        END IF;
        v_resto := v_resto - v_parte;
        INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                                  codigo_objeto_custo, valor, origem)
        VALUES (nextval('korva_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, p_empenhos[i], p_objetos[i],
                v_parte, 'A');
    END LOOP;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_fin.grava_rateio_titulo TO korva_erp;

-- The entry invoice's distribution carried to one of its titles, at the title's value.
CREATE PROCEDURE korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_sequencial_nota_entrada numeric,
                                                                          p_sequencial_titulo_pagar numeric,
                                                                          p_data_vencimento timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
    v_empenhos numeric[];
    v_objetos numeric[];
    v_pesos numeric[];
BEGIN
    SELECT t.valor INTO v_valor FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND t.sequencial_nota_entrada = p_sequencial_nota_entrada
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título % não pertence à nota de entrada %!', p_sequencial_titulo_pagar,
            p_sequencial_nota_entrada;
    END IF;
    SELECT array_agg(c.codigo_empenho ORDER BY c.id_nota_entrada_custo),
           array_agg(c.codigo_objeto_custo ORDER BY c.id_nota_entrada_custo),
           array_agg(c.valor ORDER BY c.id_nota_entrada_custo)
      INTO v_empenhos, v_objetos, v_pesos
      FROM korva_mat.nota_entrada_custo c
     WHERE c.sequencial_nota_entrada = p_sequencial_nota_entrada;
    -- An invoice without a distribution of its own leaves the title's lines as they are.
    IF v_pesos IS NULL THEN
        RETURN;
    END IF;
    CALL korva_fin.grava_rateio_titulo(p_sequencial_titulo_pagar, v_valor, v_empenhos, v_objetos, v_pesos);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar TO korva_erp;

-- A stored distribution table applied to a title: its shares must add up to 100%.
CREATE PROCEDURE korva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar(p_id_tabela_rateio numeric,
                                                                             p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
    v_soma numeric;
    v_empenhos numeric[];
    v_objetos numeric[];
    v_pesos numeric[];
BEGIN
    SELECT t.valor INTO v_valor FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título % não encontrado!', p_sequencial_titulo_pagar;
    END IF;
    SELECT sum(i.percentual), array_agg(i.codigo_empenho ORDER BY i.id_tabela_rateio_item),
           array_agg(i.codigo_objeto_custo ORDER BY i.id_tabela_rateio_item),
           array_agg(i.percentual ORDER BY i.id_tabela_rateio_item)
      INTO v_soma, v_empenhos, v_objetos, v_pesos
      FROM korva_ger.tabela_rateio_item i
     WHERE i.id_tabela_rateio = p_id_tabela_rateio;
    IF v_pesos IS NULL THEN
        RAISE EXCEPTION 'Tabela de Rateio % não encontrada ou sem itens!', p_id_tabela_rateio;
    END IF;
    IF v_soma <> 100 THEN
        RAISE EXCEPTION 'Os percentuais da Tabela de Rateio % somam % e não 100!', p_id_tabela_rateio, v_soma;
    END IF;
    CALL korva_fin.grava_rateio_titulo(p_sequencial_titulo_pagar, v_valor, v_empenhos, v_objetos, v_pesos);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_ger.pkg_tabela_rateio_item__incluir_custo_titulo_pagar TO korva_erp;
