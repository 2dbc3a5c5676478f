-- The price situation of an order's items (ITEM_ORDEM_COMPRA_GADO.SITUACAO) is the database's
-- to derive, not the client's to say. An item's save gets it from its own row: the quota of
-- its species, state and date with the order's price releases, or the origination price table
-- (its table row, or the order's negotiated rows), by the company's purchase parameters. The
-- release of a lot to invoicing gives every item of the order "L" or "A" by the quota and
-- price-release check of the lot's stored price lines, and a price line saved above its
-- calculated value without a release gives them "A": both through the routines below, which
-- make the check again. A statement outside them may leave the situation as it is (the save
-- then stores the derived one) or write exactly the derived one; any other value is refused.

-- The state of an order's rural property (its postal code's city), whose quotas apply.
CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__uf(p_id_propriedade_rural numeric) RETURNS varchar
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT cid.uf
      FROM korva_pec.propriedade_rural pr
      JOIN korva_fin.cep cep ON cep.cep = pr.cep
      JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
     WHERE pr.id_propriedade_rural = p_id_propriedade_rural
$$;

-- The day an order's quotas and releases are looked up by: its issue date when the company
-- asks so (COTA_ABATE_DATA_DIGITACAO), else its slaughter date.
CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__dia_cota(
    p_ordem korva_pec.ordem_compra_gado, p_parametro korva_pec.parametro_ordem_compra_gado)
RETURNS timestamp LANGUAGE sql IMMUTABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT date_trunc('day', CASE WHEN coalesce(p_parametro.cota_abate_data_digitacao, 0) <> 0
                                  THEN p_ordem.data_emissao ELSE p_ordem.data_abate END)
$$;

-- The price situation an item's save gives it, from the item's order, species, payment kind
-- and unit value; p_situacao is what it had (a new item's is "O"), kept where the company
-- checks no price. Where the window refuses the save (no quota under the hard method, a value
-- above what it allows, a species missing from the price table or from the negotiated prices)
-- the answer is the situation that holds the item back: "A" under quotas, "AM" under the table.
CREATE FUNCTION korva_pec.pkg_item_ordem_compra_gado__situacao_preco(
    p_id_ordem_compra_gado numeric, p_id_especie_gado numeric, p_forma_pagamento varchar,
    p_valor numeric, p_situacao varchar)
RETURNS varchar LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem   korva_pec.ordem_compra_gado;
    v_par     korva_pec.parametro_ordem_compra_gado;
    v_dia     timestamp;
    v_avista  numeric;
    v_aprazo  numeric;
    v_tem_cota boolean;
    v_liberado numeric;
    v_forma_liberada varchar;
    v_base    numeric;
    v_margem  numeric;
    v_valor   numeric := coalesce(p_valor, 0);
BEGIN
    SELECT * INTO v_ordem FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    SELECT * INTO v_par FROM korva_pec.parametro_ordem_compra_gado WHERE codigo_empresa = v_ordem.codigo_empresa;
    IF v_par.validar_cota_oc = 1 THEN
        v_dia := korva_pec.pkg_ordem_compra_gado__dia_cota(v_ordem, v_par);
        SELECT coalesce(i.preco_avista, 0), coalesce(i.preco_aprazo, 0) INTO v_avista, v_aprazo
          FROM korva_pec.cota_compra_gado c
          JOIN korva_pec.item_cota_compra_gado i ON i.id_cota_compra_gado = c.id_cota_compra_gado
         WHERE c.data >= v_dia AND c.data < v_dia + interval '1 day'
           AND c.codigo_empresa = v_ordem.codigo_empresa
           AND i.id_especie_gado = p_id_especie_gado
           AND i.uf = korva_pec.pkg_ordem_compra_gado__uf(v_ordem.id_propriedade_rural)
         ORDER BY c.id_cota_compra_gado DESC
         LIMIT 1;
        v_tem_cota := FOUND;
        IF NOT v_tem_cota THEN
            RETURN 'A';
        END IF;
        SELECT coalesce(l.valor_arroba_liberado, 0), l.forma_pagamento INTO v_liberado, v_forma_liberada
          FROM korva_pec.liberacao_cota l
         WHERE l.codigo_empresa = v_ordem.codigo_empresa
           AND l.id_ordem_compra_gado = p_id_ordem_compra_gado
           AND l.id_especie_gado = p_id_especie_gado
           AND l.forma_pagamento = p_forma_pagamento
           AND l.data_vencimento >= v_dia AND l.data_vencimento < v_dia + interval '1 day'
         ORDER BY l.id_liberacao_cota DESC
         LIMIT 1;
        IF p_forma_pagamento = 'VI'
           AND v_valor > (CASE WHEN FOUND AND v_forma_liberada = 'VI' THEN v_liberado ELSE v_avista END) THEN
            RETURN 'A';
        END IF;
        IF p_forma_pagamento = 'PR'
           AND v_valor > (CASE WHEN FOUND AND v_forma_liberada <> 'VI' THEN v_liberado ELSE v_aprazo END) THEN
            RETURN 'A';
        END IF;
        RETURN CASE WHEN v_valor > CASE WHEN p_forma_pagamento = 'VI' THEN v_avista ELSE v_aprazo END
                    THEN 'L' ELSE 'O' END;
    END IF;
    IF v_par.validar_cota_oc = 2 AND v_par.informar_preco_tabela_oc = 0 THEN
        SELECT coalesce(t.valor_base, 0), coalesce(t.valor_margem_negociacao, 0) INTO v_base, v_margem
          FROM korva_pec.preco_originacao_item t
         WHERE t.id_preco_originacao = v_ordem.id_preco_originacao AND t.id_especie_gado = p_id_especie_gado
         LIMIT 1;
    ELSIF v_par.validar_cota_oc = 2 AND v_par.informar_preco_tabela_oc = 1 THEN
        SELECT coalesce(n.valor_tabela, 0), coalesce(t.valor_margem_negociacao, 0) INTO v_base, v_margem
          FROM korva_pec.preco_originacao_item_oc n
          JOIN korva_pec.preco_originacao_item t ON t.id_preco_originacao_item = n.id_preco_originacao_item
         WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado AND t.id_especie_gado = p_id_especie_gado
         ORDER BY n.id_preco_originacao_item_oc
         LIMIT 1;
    ELSE
        RETURN p_situacao;
    END IF;
    IF NOT FOUND THEN
        RETURN 'AM';
    END IF;
    RETURN CASE WHEN v_base >= v_valor THEN 'PO' WHEN v_base + v_margem >= v_valor THEN 'DM' ELSE 'AM' END;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__uf, korva_pec.pkg_ordem_compra_gado__dia_cota,
    korva_pec.pkg_item_ordem_compra_gado__situacao_preco TO korva_erp;

-- An item's save: the situation stored is the derived one. The trigger fires for a statement
-- that writes the situation or what it is derived from; one that writes neither (the reference
-- price after a property change, a commission rate) keeps it.
CREATE FUNCTION korva_pec.tg_item_ordem_compra_gado_situacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_antes    varchar := CASE WHEN TG_OP = 'INSERT' THEN 'O' ELSE coalesce(OLD.situacao, 'O') END;
    v_derivada varchar;
BEGIN
    IF korva.escrita_da_rotina() THEN
        RETURN NEW;
    END IF;
    v_derivada := korva_pec.pkg_item_ordem_compra_gado__situacao_preco(
        NEW.id_ordem_compra_gado, NEW.id_especie_gado, NEW.forma_pagamento, NEW.valor_arroba, v_antes);
    IF coalesce(NEW.situacao, 'O') NOT IN (v_antes, v_derivada) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
    END IF;
    NEW.situacao := v_derivada;
    RETURN NEW;
END;
$$;
CREATE TRIGGER item_ordem_compra_gado_situacao
    BEFORE INSERT OR UPDATE OF situacao, id_ordem_compra_gado, id_especie_gado, forma_pagamento, valor_arroba
    ON korva_pec.item_ordem_compra_gado
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_item_ordem_compra_gado_situacao();

-- The base value of an order's raw-material contract price (male base with the Funrural
-- increment and the term adjustment), the negotiated value of a lot price line (under a contract
-- that base with the line's bonus and EU increment, else the item's value it took) and the
-- calculated unit value (the negotiated one less the typification discount plus the bonus): the
-- lots' price grid reads them so, and the checks below.
CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__valor_base_contrato(o korva_pec.ordem_compra_gado)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT coalesce(o.valor_base_macho + o.valor_base_macho * o.percentual_acrescimo_funrural / 100
                    + CASE WHEN o.tipo_ajuste_macho_prazo = 'V' THEN o.ajuste_macho_prazo
                           ELSE o.valor_base_macho * o.ajuste_macho_prazo / 100 END, 0)
$$;
CREATE FUNCTION korva_pec.pkg_lote_abate_preco__valor_negociado(
    l korva_pec.lote_abate_preco, p_id_contrato_mp numeric, p_valor_base numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(p_id_contrato_mp, 0) > 0
                THEN round(p_valor_base
                           + coalesce(CASE WHEN l.tipo_valor = 'V' THEN l.valor_bonus_desconto
                                           ELSE l.valor_bonus_desconto * p_valor_base / 100 END, 0)
                           + coalesce(CASE WHEN l.tp_acrescimo_habilitacao = 'V' THEN l.acrescimo_habilitacao
                                           ELSE l.acrescimo_habilitacao * p_valor_base / 100 END, 0), 2)
                ELSE l.valor_unitario_original END
$$;
CREATE FUNCTION korva_pec.pkg_lote_abate_preco__unitario_calculado(
    p_valor_negociado numeric, p_desconto numeric, p_tipo_bonus varchar, p_valor_bonus numeric)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
    SELECT p_valor_negociado
           - coalesce(round(p_valor_negociado * p_desconto / 100, 2), 0)
           + coalesce(round(CASE WHEN p_tipo_bonus = 'V' THEN p_valor_bonus
                                 ELSE p_valor_negociado * p_valor_bonus / 100 END, 2), 0)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__valor_base_contrato,
    korva_pec.pkg_lote_abate_preco__valor_negociado, korva_pec.pkg_lote_abate_preco__unitario_calculado
    TO korva_erp;

-- The price lines of a lot with what the quota check reads of each: the species of its
-- classification, its negotiated (original) value, its unit value and the calculated value (the
-- negotiated value, or the contract's base with the line's bonus and EU increment, less the
-- typification discount plus the bonus), as the lots' price grid computes them; `na_grade` marks
-- the lines the grid shows (with heads, and on a live-weight order's live tab).
CREATE FUNCTION korva_pec.pkg_lote_abate__linhas_preco(p_id_lote_abate numeric)
RETURNS TABLE (id_lote_abate_preco numeric, id_especie_gado numeric, valor_unitario_original numeric,
               valor_unitario numeric, unitario_calculado numeric, na_grade boolean)
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT x.id_lote_abate_preco, x.id_especie_gado, coalesce(x.valor_unitario_original, 0), x.valor_unitario,
           coalesce(korva_pec.pkg_lote_abate_preco__unitario_calculado(x.valor_negociado, x.desconto,
                                                                       x.tipo_bonus, x.valor_bonus), 0),
           x.na_grade
      FROM (SELECT l.id_lote_abate_preco, c.id_especie_gado, l.valor_unitario_original,
                   coalesce(l.valor_unitario, 0) AS valor_unitario, l.tipo_bonus, l.valor_bonus,
                   CASE WHEN l.tipo_peso = 'V' THEN 0 ELSE coalesce(t.desconto, 0) END AS desconto,
                   korva_pec.pkg_lote_abate_preco__valor_negociado(
                       l, o.id_contrato_mp, korva_pec.pkg_ordem_compra_gado__valor_base_contrato(o)) AS valor_negociado,
                   l.quantidade > 0 AND (l.tipo_peso = 'M' OR o.peso_morto = 0) AS na_grade
              FROM korva_pec.lote_abate_preco l
              JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
              JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
              LEFT JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = l.id_classificacao_pesagem
              LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = l.id_tipificacao_gado
             WHERE l.id_lote_abate = p_id_lote_abate) x
$$;

-- The situation every item of a lot's order takes from the quota and price-release check of the
-- lot's price lines at its release to invoicing: "A" when a line needs a release it has not (or
-- the order has no payment form, or a line's species no quota, or its negotiated value passes
-- the quota), "L" when every line passes; null when the company's parameters ask no check.
CREATE FUNCTION korva_pec.pkg_lote_abate__situacao_itens_cota(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE plpgsql STABLE SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem  korva_pec.ordem_compra_gado;
    v_par    korva_pec.parametro_ordem_compra_gado;
    v_dia    timestamp;
    v_uf     varchar;
    v_avista boolean;
    v_aprazo boolean;
    v_linha  record;
    v_cota   numeric;
    v_liberado numeric;
BEGIN
    SELECT o.* INTO v_ordem
      FROM korva_pec.lote_abate l JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = p_id_lote_abate;
    SELECT * INTO v_par FROM korva_pec.parametro_ordem_compra_gado WHERE codigo_empresa = v_ordem.codigo_empresa;
    IF NOT (coalesce(v_par.utiliza_liberacao_preco, 0) = 1 OR coalesce(v_par.utiliza_contrato_mp, 0) > 0
            OR (v_par.validar_cota_oc = 1 AND v_par.validar_cota_metodo = 'F')) THEN
        RETURN NULL;
    END IF;
    SELECT bool_or(f.forma_pagamento = 'VI'), bool_or(f.forma_pagamento = 'PR') INTO v_avista, v_aprazo
      FROM korva_pec.forma_pagamento_ordem_compra f
     WHERE f.id_ordem_compra_gado = v_ordem.id_ordem_compra_gado;
    IF NOT coalesce(v_avista, false) AND NOT coalesce(v_aprazo, false) THEN
        RETURN 'A';
    END IF;
    v_avista := coalesce(v_avista, false);
    v_dia := korva_pec.pkg_ordem_compra_gado__dia_cota(v_ordem, v_par);
    v_uf := korva_pec.pkg_ordem_compra_gado__uf(v_ordem.id_propriedade_rural);
    FOR v_linha IN SELECT * FROM korva_pec.pkg_lote_abate__linhas_preco(p_id_lote_abate) WHERE na_grade LOOP
        v_cota := 0;
        IF v_par.validar_cota_oc = 1 THEN
            SELECT coalesce(CASE WHEN v_avista THEN i.preco_avista ELSE i.preco_aprazo END, 0) INTO v_cota
              FROM korva_pec.cota_compra_gado c
              JOIN korva_pec.item_cota_compra_gado i ON i.id_cota_compra_gado = c.id_cota_compra_gado
             WHERE c.data >= v_dia AND c.data < v_dia + interval '1 day'
               AND c.codigo_empresa = v_ordem.codigo_empresa
               AND i.id_especie_gado = v_linha.id_especie_gado AND i.uf = v_uf
             ORDER BY c.id_cota_compra_gado DESC
             LIMIT 1;
            IF NOT FOUND OR v_linha.valor_unitario_original > v_cota THEN
                RETURN 'A';
            END IF;
        END IF;
        SELECT x.valor INTO v_liberado
          FROM (SELECT l.id_liberacao_cota AS chave, coalesce(l.valor_arroba_liberado, 0) AS valor
                  FROM korva_pec.liberacao_cota l
                 WHERE l.codigo_empresa = v_ordem.codigo_empresa
                   AND l.id_ordem_compra_gado = v_ordem.id_ordem_compra_gado
                   AND l.id_especie_gado = v_linha.id_especie_gado
                   AND l.forma_pagamento = CASE WHEN v_avista THEN 'VI' ELSE 'PR' END
                   AND l.data_vencimento >= v_dia AND l.data_vencimento < v_dia + interval '1 day'
                UNION ALL
                SELECT p.id_lote_abate_preco_liberado, p.preco_liberado
                  FROM korva_pec.lote_abate_preco_liberado p
                 WHERE p.id_lote_abate_preco = v_linha.id_lote_abate_preco) x
         ORDER BY x.chave DESC
         LIMIT 1;
        IF v_linha.unitario_calculado < v_linha.valor_unitario
           AND v_linha.valor_unitario > (CASE WHEN FOUND THEN v_liberado ELSE v_cota END) THEN
            RETURN 'A';
        END IF;
    END LOOP;
    RETURN 'L';
END;
$$;

-- The release to invoicing's writing of that situation: the check is made here again, on the
-- lines as stored, and what it gives is written on every item of the order.
CREATE PROCEDURE korva_pec.pkg_lote_abate__grava_situacao_itens(p_id_lote_abate numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_situacao varchar := korva_pec.pkg_lote_abate__situacao_itens_cota(p_id_lote_abate);
BEGIN
    IF v_situacao IS NOT NULL THEN
        UPDATE korva_pec.item_ordem_compra_gado i SET situacao = v_situacao
          FROM korva_pec.lote_abate l
         WHERE l.id_lote_abate = p_id_lote_abate AND i.id_ordem_compra_gado = l.id_ordem_compra_gado;
    END IF;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__grava_situacao_itens TO korva_erp;

-- A price line saved above its calculated value, without a release of its own, where the
-- company releases prices (quotas by release or by the "F" method, or raw-material contracts,
-- and not the price table): every item of the order waits for the release ("A"). Checked here
-- on the line as stored, after its save in the same transaction.
CREATE PROCEDURE korva_pec.pkg_lote_abate_preco__aguarda_liberacao(p_id_lote_abate_preco numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_lote  numeric;
    v_ordem numeric;
    v_par   korva_pec.parametro_ordem_compra_gado;
BEGIN
    SELECT l.id_lote_abate, a.id_ordem_compra_gado INTO v_lote, v_ordem
      FROM korva_pec.lote_abate_preco l JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
     WHERE l.id_lote_abate_preco = p_id_lote_abate_preco;
    SELECT p.* INTO v_par
      FROM korva_pec.ordem_compra_gado o JOIN korva_pec.parametro_ordem_compra_gado p ON p.codigo_empresa = o.codigo_empresa
     WHERE o.id_ordem_compra_gado = v_ordem;
    IF v_par.validar_cota_oc IS DISTINCT FROM 2
       AND ((v_par.validar_cota_oc = 1 AND (coalesce(v_par.utiliza_liberacao_preco, 0) = 1 OR v_par.validar_cota_metodo = 'F'))
            OR coalesce(v_par.utiliza_contrato_mp, 0) > 0)
       AND EXISTS (SELECT 1 FROM korva_pec.pkg_lote_abate__linhas_preco(v_lote) x
                    WHERE x.id_lote_abate_preco = p_id_lote_abate_preco AND x.valor_unitario > x.unitario_calculado)
       AND NOT EXISTS (SELECT 1 FROM korva_pec.lote_abate_preco_liberado p
                        WHERE p.id_lote_abate_preco = p_id_lote_abate_preco) THEN
        UPDATE korva_pec.item_ordem_compra_gado SET situacao = 'A' WHERE id_ordem_compra_gado = v_ordem;
    END IF;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate_preco__aguarda_liberacao TO korva_erp;
