-- Slaughter lots: the module's rounding and net weight in SQL, the texts and sums the lot grid
-- shows (korva_pec.pkg_lote_abate, korva_pec.pkg_especie_gado), the purchase unit of a company,
-- and the rebuild of a lot's price lines from its weighings and its live-weight negotiation.

-- ---------------------------------------------------------------------------------------------
-- Rounding to `p_casas` decimals with ties to the even digit (the module's Redonda), so the
-- server and the client agree on every stored weight and value.
CREATE FUNCTION korva_pec.redonda_par(p_valor numeric, p_casas integer) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT round(CASE WHEN abs(x - trunc(x)) = 0.5
                      THEN trunc(x) + CASE WHEN mod(trunc(x), 2) = 0 THEN 0 ELSE sign(x) END
                      ELSE round(x) END / power(10::numeric, p_casas), p_casas)
      FROM (SELECT p_valor * power(10::numeric, p_casas) AS x) s
$$;
GRANT EXECUTE ON ROUTINE korva_pec.redonda_par TO korva_erp;

-- Net weight of a lot price line:
--   (PESO - PESO * DESCONTO / 100) * PERCENTUAL_APROVEITAMENTO / 100 - DESCONTO_PESO
-- with a null discount 0, a null yield 100 and a null weight discount 0, at three decimals.
CREATE FUNCTION korva_pec.peso_liquido_lote(p_peso numeric, p_desconto numeric,
                                            p_percentual_aproveitamento numeric,
                                            p_desconto_peso numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT korva_pec.redonda_par((p_peso - p_peso * coalesce(p_desconto, 0) / 100)
                                 * coalesce(p_percentual_aproveitamento, 100) / 100, 3)
           - coalesce(p_desconto_peso, 0)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.peso_liquido_lote TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_lote_abate: what the lot grid shows of a lot

-- The pens of a lot, in pen order.
CREATE FUNCTION korva_pec.pkg_lote_abate__currais(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT c.curral, ', ' ORDER BY c.curral)
      FROM korva_pec.lote_abate_curral c
     WHERE c.id_lote_abate = p_id_lote_abate
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__currais TO korva_erp;

CREATE FUNCTION korva_pec.pkg_lote_abate__nome_pecuarista_lote(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT e.nome
      FROM korva_pec.lote_abate l
      JOIN korva_ven.entidade e ON e.id_entidade = l.id_entidade_proprietario
     WHERE l.id_lote_abate = p_id_lote_abate
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__nome_pecuarista_lote TO korva_erp;

CREATE FUNCTION korva_pec.pkg_lote_abate__nome_pecuarista(p_id_ordem_compra_gado numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT e.nome
      FROM korva_pec.ordem_compra_gado o
      JOIN korva_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__nome_pecuarista TO korva_erp;

CREATE FUNCTION korva_pec.pkg_lote_abate__propriedade_rural_lote(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT p.descricao
      FROM korva_pec.lote_abate l
      JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = l.id_propriedade_rural
     WHERE l.id_lote_abate = p_id_lote_abate
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__propriedade_rural_lote TO korva_erp;

CREATE FUNCTION korva_pec.pkg_lote_abate__propriedade_rural(p_id_ordem_compra_gado numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT p.descricao
      FROM korva_pec.ordem_compra_gado o
      JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = o.id_propriedade_rural
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__propriedade_rural TO korva_erp;

-- Heads of the lot sent to rendering: carcasses whose typification goes there.
CREATE FUNCTION korva_pec.pkg_lote_abate__quantidade_graxaria(p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT count(*)::numeric
      FROM korva_pec.carcaca_pesagem c
      JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
     WHERE c.id_lote_abate = p_id_lote_abate
       AND t.graxaria = 1
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__quantidade_graxaria TO korva_erp;

-- Slaughtered kilograms of a lot; a half not weighed counts as 0.
CREATE FUNCTION korva_pec.pkg_lote_abate__peso_abate(p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0)
      FROM korva_pec.carcaca_pesagem c
     WHERE c.id_lote_abate = p_id_lote_abate
$$;

-- Slaughtered kilograms of all lots of an order.
CREATE FUNCTION korva_pec.pkg_lote_abate__peso_abate_ordem(p_id_ordem_compra_gado numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0)
      FROM korva_pec.lote_abate l
      JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
     WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__peso_abate_ordem TO korva_erp;

-- Kilograms the occurrences of the lot's slaughter records take off; null when none.
CREATE FUNCTION korva_pec.pkg_lote_abate__desconto_quilos(p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT sum(o.desconto_quilos)
      FROM korva_pec.registro_abate r
      JOIN korva_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
     WHERE r.id_lote_abate = p_id_lote_abate
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__desconto_quilos TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_especie_gado.especie_gado: the species of a lot (those weighed, else those
-- bought), or of an order's items (one item when given), joined by ", ".
CREATE FUNCTION korva_pec.pkg_especie_gado__especie_gado(p_id_ordem_compra_gado numeric,
                                                         p_id_item numeric,
                                                         p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
        (SELECT string_agg(e.descricao, ', ' ORDER BY e.descricao)
           FROM korva_pec.especie_gado e
          WHERE p_id_lote_abate IS NOT NULL
            AND e.id_especie_gado IN (SELECT c.id_especie_gado FROM korva_pec.carcaca_pesagem c
                                       WHERE c.id_lote_abate = p_id_lote_abate)),
        (SELECT string_agg(e.descricao, ', ' ORDER BY e.descricao)
           FROM korva_pec.especie_gado e
          WHERE e.id_especie_gado IN (SELECT i.id_especie_gado FROM korva_pec.item_ordem_compra_gado i
                                       WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado
                                         AND (p_id_item IS NULL OR i.id_item_ordem_compra_gado = p_id_item))))
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_especie_gado__especie_gado TO korva_erp;

-- korva_pec.pkg_param_ordem_compra_gado.unidade_compra: "A" (arroba) unless the company says else.
CREATE FUNCTION korva_pec.pkg_param_ordem_compra_gado__unidade_compra(p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT p.unidade_compra FROM korva_pec.parametro_ordem_compra_gado p
                      WHERE p.codigo_empresa = p_codigo_empresa), 'A')
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_param_ordem_compra_gado__unidade_compra TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_ordem_compra_gado.gerar_lote_abate_preco_lote: rebuilds the price lines of a
-- lot from its carcass weighings and, for a live-weight order, from its farm weight and yield.
--   "M" lines: one per classification, typification, quality, age and species weighed, with the
--     heads and the kilograms of both halves (a half not weighed counts as 0).
--   "V" lines: one per species weighed, with the farm weight and the slaughter discount shared
--     by heads, the negotiated yield as the line's yield.
-- Lines already there keep what the user set (unit value, discount, note species, settlement
-- heads); their weights and heads follow the weighings. Lines with nothing left go to 0 heads.
-- A lot released to invoicing is refused.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(p_id_lote_abate numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_lote   korva_pec.lote_abate;
    v_ordem  korva_pec.ordem_compra_gado;
    v_cabecas numeric;
    v_desconto_quilos numeric;
    g record;
    v_id numeric;
    v_valor numeric;
    v_vistas numeric[] := '{}';
BEGIN
    SELECT * INTO v_lote FROM korva_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote Abate % não encontrado!', p_id_lote_abate;
    END IF;
    IF coalesce(v_lote.data_liberacao_fat, v_lote.data_liberacao_fat_wf) IS NOT NULL THEN
        RAISE EXCEPTION 'Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o Faturamento. Por favor, verifique.';
    END IF;
    SELECT * INTO v_ordem FROM korva_pec.ordem_compra_gado
     WHERE id_ordem_compra_gado = v_lote.id_ordem_compra_gado;

    FOR g IN
        SELECT c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca, c.id_idade,
               c.id_especie_gado, count(*)::numeric AS quantidade,
               sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS peso
          FROM korva_pec.carcaca_pesagem c
         WHERE c.id_lote_abate = p_id_lote_abate
         GROUP BY 1, 2, 3, 4, 5
         ORDER BY 1, 2, 3, 4, 5
    LOOP
        SELECT l.id_lote_abate_preco INTO v_id
          FROM korva_pec.lote_abate_preco l
         WHERE l.id_lote_abate = p_id_lote_abate AND l.tipo_peso = 'M'
           AND l.id_lote_abate_preco_condenacao IS NULL
           AND l.id_classificacao_pesagem IS NOT DISTINCT FROM g.id_classificacao_pesagem
           AND l.id_tipificacao_gado IS NOT DISTINCT FROM g.id_tipificacao_gado
           AND l.id_qualidade_carcaca IS NOT DISTINCT FROM g.id_qualidade_carcaca
           AND l.id_idade IS NOT DISTINCT FROM g.id_idade
           AND l.id_especie_gado_nota IS NOT DISTINCT FROM g.id_especie_gado
           AND NOT (l.id_lote_abate_preco = ANY (v_vistas))
         ORDER BY l.id_lote_abate_preco
         LIMIT 1;
        IF v_id IS NOT NULL THEN
            UPDATE korva_pec.lote_abate_preco l
               SET quantidade = g.quantidade, peso = g.peso,
                   quantidade_acerto = CASE WHEN l.quantidade_acerto = l.quantidade THEN g.quantidade
                                            ELSE l.quantidade_acerto END,
                   peso_liquido = korva_pec.peso_liquido_lote(g.peso, l.desconto,
                                                              l.percentual_aproveitamento, l.desconto_peso)
             WHERE l.id_lote_abate_preco = v_id;
        ELSE
            SELECT i.valor_arroba INTO v_valor
              FROM korva_pec.item_ordem_compra_gado i
             WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
               AND i.id_especie_gado = g.id_especie_gado
             ORDER BY i.id_item_ordem_compra_gado
             LIMIT 1;
            v_valor := coalesce(v_valor, 0);
            INSERT INTO korva_pec.lote_abate_preco
                   (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
                    id_qualidade_carcaca, id_idade, id_especie_gado_nota, especie_pauta, quantidade,
                    quantidade_acerto, peso, desconto_peso, percentual_aproveitamento, peso_liquido,
                    valor_unitario_original, valor_unitario)
            SELECT p_id_lote_abate, 'M', g.id_classificacao_pesagem, g.id_tipificacao_gado,
                   g.id_qualidade_carcaca, g.id_idade, g.id_especie_gado, g.id_especie_gado, g.quantidade,
                   g.quantidade, g.peso, 0, 100, korva_pec.peso_liquido_lote(g.peso, NULL, 100, 0),
                   v_valor,
                   v_valor - korva_pec.redonda_par(v_valor * coalesce(t.desconto, 0) / 100, 2)
              FROM (SELECT 1) x
              LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = g.id_tipificacao_gado
            RETURNING id_lote_abate_preco INTO v_id;
        END IF;
        v_vistas := v_vistas || v_id;
    END LOOP;

    IF coalesce(v_ordem.peso_morto, 1) = 0 THEN
        SELECT count(*)::numeric INTO v_cabecas
          FROM korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = p_id_lote_abate;
        v_desconto_quilos := coalesce(korva_pec.pkg_lote_abate__desconto_quilos(p_id_lote_abate), 0);
        FOR g IN
            SELECT c.id_especie_gado, min(c.id_classificacao_pesagem) AS id_classificacao_pesagem,
                   count(*)::numeric AS quantidade
              FROM korva_pec.carcaca_pesagem c
             WHERE c.id_lote_abate = p_id_lote_abate
               AND coalesce(v_lote.peso_fazenda, 0) > 0
             GROUP BY c.id_especie_gado
             ORDER BY c.id_especie_gado
        LOOP
            SELECT l.id_lote_abate_preco INTO v_id
              FROM korva_pec.lote_abate_preco l
             WHERE l.id_lote_abate = p_id_lote_abate AND l.tipo_peso = 'V'
               AND l.id_lote_abate_preco_condenacao IS NULL
               AND l.id_especie_gado_nota IS NOT DISTINCT FROM g.id_especie_gado
               AND NOT (l.id_lote_abate_preco = ANY (v_vistas))
             ORDER BY l.id_lote_abate_preco
             LIMIT 1;
            IF v_id IS NULL THEN
                SELECT i.valor_arroba INTO v_valor
                  FROM korva_pec.item_ordem_compra_gado i
                 WHERE i.id_ordem_compra_gado = v_lote.id_ordem_compra_gado
                   AND i.id_especie_gado = g.id_especie_gado
                 ORDER BY i.id_item_ordem_compra_gado
                 LIMIT 1;
                INSERT INTO korva_pec.lote_abate_preco
                       (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_especie_gado_nota,
                        especie_pauta, valor_unitario_original, valor_unitario)
                VALUES (p_id_lote_abate, 'V', g.id_classificacao_pesagem, g.id_especie_gado,
                        g.id_especie_gado, coalesce(v_valor, 0), coalesce(v_valor, 0))
                RETURNING id_lote_abate_preco INTO v_id;
            END IF;
            UPDATE korva_pec.lote_abate_preco l
               SET quantidade = g.quantidade,
                   quantidade_acerto = CASE WHEN l.quantidade_acerto IS NULL OR l.quantidade_acerto = l.quantidade
                                            THEN g.quantidade ELSE l.quantidade_acerto END,
                   peso = s.peso, desconto_peso = s.desconto_peso,
                   percentual_aproveitamento = coalesce(v_lote.rendimento_negociado, 100),
                   peso_liquido = korva_pec.peso_liquido_lote(s.peso, l.desconto,
                                                              coalesce(v_lote.rendimento_negociado, 100),
                                                              s.desconto_peso)
              FROM (SELECT korva_pec.redonda_par(v_lote.peso_fazenda * g.quantidade / v_cabecas, 3) AS peso,
                           korva_pec.redonda_par(v_desconto_quilos * g.quantidade / v_cabecas, 3) AS desconto_peso) s
             WHERE l.id_lote_abate_preco = v_id;
            v_vistas := v_vistas || v_id;
        END LOOP;
    END IF;

    -- What the weighings no longer have goes to 0 heads (the grid shows lines with heads only).
    UPDATE korva_pec.lote_abate_preco l
       SET quantidade = 0, quantidade_acerto = 0, peso = 0, peso_liquido = 0
     WHERE l.id_lote_abate = p_id_lote_abate
       AND l.id_lote_abate_preco_condenacao IS NULL
       AND NOT (l.id_lote_abate_preco = ANY (v_vistas))
       AND l.quantidade <> 0;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote TO korva_erp;

-- ---------------------------------------------------------------------------------------------

-- ---------------------------------------------------------------------------------------------
-- What the price grid shows beside a line: the currency symbol of an index
-- (korva_fin.pkg_indice.cifra_moeda) and the discount of a weighing classification that is an
-- amount rather than a percent, in the order's currency
-- (korva_pec.pkg_classificacao_pesagem.valor_desconto_por_indice). The plant keeps no rates
-- between currencies, so the amount is the one stored with the classification.
CREATE FUNCTION korva_fin.pkg_indice__cifra_moeda(p_codigo_indice numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(i.simbolo, i.sigla) FROM korva_fin.indice i WHERE i.codigo_indice = p_codigo_indice
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_indice__cifra_moeda TO korva_erp;

CREATE FUNCTION korva_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(
    p_id_classificacao_pesagem numeric, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT c.percentual_desconto FROM korva_pec.classificacao_pesagem c
     WHERE c.id_classificacao_pesagem = p_id_classificacao_pesagem
       AND EXISTS (SELECT 1 FROM korva_fin.indice i WHERE i.codigo_indice = p_codigo_indice)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_classificacao_pesagem__valor_desconto_por_indice TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_lote_abate.altera_situacao: a lot cancelled for invoicing ("C") or returned to
-- it ("A"), from the situation the window saw (`p_situacao_vista`, an empty one read as "A"):
-- a lot another session changed since is left as it is. Returns the lots changed (0 or 1). Only
-- this routine writes the situation (db/routines/097_state_guards.sql).
CREATE FUNCTION korva_pec.pkg_lote_abate__altera_situacao(p_id_lote_abate numeric, p_situacao varchar,
                                                          p_situacao_vista varchar) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_linhas integer;
BEGIN
    IF p_situacao IS NULL OR p_situacao NOT IN ('A', 'C') THEN
        RAISE EXCEPTION 'Atenção! Situação de lote inválida: %.', coalesce(p_situacao, '')
            USING ERRCODE = 'check_violation';
    END IF;
    UPDATE korva_pec.lote_abate
       SET situacao = p_situacao
     WHERE id_lote_abate = p_id_lote_abate
       AND coalesce(situacao, 'A') = coalesce(nullif(p_situacao_vista, ''), 'A');
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_linhas;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__altera_situacao TO korva_erp;
