-- Server routines of the purchase orders: situation descriptions and transitions, the values the
-- order list computes per row, the slaughter forecast, modifications, price negotiation rows and
-- the daily purchase limit.

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_ordem_compra_gado

CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__descricao_situacao(p_situacao text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE btrim(p_situacao)
               WHEN 'PE' THEN 'Pendente'
               WHEN 'FE' THEN 'Fechada'
               WHEN 'RE' THEN 'Recebida'
               WHEN 'AC' THEN 'Calculada'
               WHEN 'AP' THEN 'Aprovada'
               WHEN 'CA' THEN 'Cancelada'
           END::varchar
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__descricao_situacao TO korva_erp;

-- The order row, locked for the transition; refuses an unknown order.
CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado numeric)
RETURNS korva_pec.ordem_compra_gado
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado;
BEGIN
    SELECT * INTO v_ordem
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    RETURN v_ordem;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__le_ordem TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__fechar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'PE' THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Pendentes podem ser fechadas. Situação atual: %.',
            korva_pec.pkg_ordem_compra_gado__descricao_situacao(v_ordem.situacao);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                    WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Atenção! É necessário informar os Itens da Ordem de Compra antes de fechá-la!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado o
       SET situacao = 'FE',
           data_fechamento = date_trunc('day', localtimestamp(0)),
           usuario_fechamento = session_user,
           valor_total = (SELECT coalesce(round(sum(i.peso_medio * i.valor_arroba * i.quantidade), 2), 0)
                            FROM korva_pec.item_ordem_compra_gado i
                           WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado)
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__fechar TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desfazer_fechar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'FE' THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Fechadas podem ter o fechamento desfeito. Situação atual: %.',
            korva_pec.pkg_ordem_compra_gado__descricao_situacao(v_ordem.situacao);
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.transporte_animal t
                WHERE t.id_ordem_compra_gado = p_id_ordem_compra_gado AND t.data_encerramento IS NOT NULL) THEN
        RAISE EXCEPTION 'ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte finalizado para a mesma.';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'PE', data_fechamento = NULL, usuario_fechamento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desfazer_fechar TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__cancelar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao = 'CA' THEN
        RAISE EXCEPTION 'Atenção! Esta Ordem de Compra já está Cancelada!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado)
       OR EXISTS (SELECT 1 FROM korva_pec.nota_fiscal_produtor n WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'CA', situacao_antes_cancelamento = v_ordem.situacao
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__cancelar TO korva_erp;

-- Back to the situation the order had when it was cancelled (pending when unknown).
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desfazer_cancelar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'CA' THEN
        RAISE EXCEPTION 'Atenção! Esta Ordem de Compra não está Cancelada!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = coalesce(nullif(v_ordem.situacao_antes_cancelamento, 'CA'), 'PE'),
           situacao_antes_cancelamento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desfazer_cancelar TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__calcular(p_id_ordem_compra_gado numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF p_codigo_empresa IS NOT NULL AND v_ordem.codigo_empresa <> p_codigo_empresa THEN
        RAISE EXCEPTION 'Atenção! A Ordem de Compra % não pertence à empresa %!', p_id_ordem_compra_gado, p_codigo_empresa;
    END IF;
    IF v_ordem.situacao <> 'RE' THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Recebidas podem ser calculadas. Situação atual: %.',
            korva_pec.pkg_ordem_compra_gado__descricao_situacao(v_ordem.situacao);
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET situacao = 'AC' WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__calcular TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desfazer_calcular(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'AC' THEN
        RAISE EXCEPTION 'Atenção! Esta Ordem de Compra não está Calculada!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.acerto a
                WHERE a.id_ordem_compra_gado = p_id_ordem_compra_gado AND a.encerrado = 1 AND a.cancelado = 0) THEN
        RAISE EXCEPTION 'Atenção! Esta Ordem de Compra possui Acerto encerrado, não é possível desfazer o cálculo!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desfazer_calcular TO korva_erp;

-- A row of the approval history (AP approved, CA approval undone), in the session's name. Only
-- the transition routines write it; the ERP group may read it.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__grava_historico(p_id_ordem_compra_gado numeric, p_tipo text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    INSERT INTO korva_pec.historico_aprovacao_compra
           (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo, usuario, data)
    VALUES (nextval('korva_pec.sq_historico_aprovacao_compra'), p_id_ordem_compra_gado, p_tipo,
            session_user, localtimestamp(0));
END;
$$;

-- Refuses a user whose employee record does not let him change the negotiated value and terms
-- (what opening and approving a modification of an approved order take).
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__confere_direito_modificar()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_rh.funcionario f
                    WHERE upper(btrim(f.username)) = upper(btrim(session_user))
                      AND f.alterar_valor_negociado = 1) THEN
        RAISE EXCEPTION 'Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no cadastro de funcionário.'
            USING ERRCODE = 'insufficient_privilege';
    END IF;
END;
$$;

-- Only a closed order, and only by a user with approval permission for its company.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__aprovar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'FE' THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Fechadas podem ser aprovadas. Situação atual: %.',
            korva_pec.pkg_ordem_compra_gado__descricao_situacao(v_ordem.situacao);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.permissao_aprovacao p
                    WHERE p.codigo_empresa = v_ordem.codigo_empresa AND btrim(p.usuario) = session_user) THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'AP', data_aprovacao = localtimestamp(0), usuario_aprovacao = session_user
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    CALL korva_pec.pkg_ordem_compra_gado__grava_historico(p_id_ordem_compra_gado, 'AP');
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__aprovar TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desfazer_aprovar(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'AP' THEN
        RAISE EXCEPTION 'Atenção! Esta Ordem de Compra não está Aprovada!';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.permissao_aprovacao p
                    WHERE p.codigo_empresa = v_ordem.codigo_empresa AND btrim(p.usuario) = session_user) THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Operação não permitida. A ordem de compra já possui recebimento!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET situacao = 'FE', data_aprovacao = NULL, usuario_aprovacao = NULL,
           data_fechamento = date_trunc('day', localtimestamp(0)), usuario_fechamento = session_user
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    CALL korva_pec.pkg_ordem_compra_gado__grava_historico(p_id_ordem_compra_gado, 'CA');
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desfazer_aprovar TO korva_erp;

-- The approval the close gives by itself when the company validates quotas by workflow
-- (VALIDAR_COTA_OC 2 with APROVACAO_PRECO_ACIMA_WF 1) and no price stands above the table: the
-- closed order becomes approved, with its history row and no approver.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__aprovar_automatico(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF v_ordem.situacao <> 'FE' THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Fechadas podem ser aprovadas. Situação atual: %.',
            korva_pec.pkg_ordem_compra_gado__descricao_situacao(v_ordem.situacao);
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.parametro_ordem_compra_gado c
                    WHERE c.codigo_empresa = v_ordem.codigo_empresa
                      AND coalesce(c.validar_cota_oc, 0) = 2 AND coalesce(c.aprovacao_preco_acima_wf, 0) = 1)
       OR EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                   WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado AND i.situacao = 'AM')
       OR EXISTS (SELECT 1 FROM korva_pec.preco_originacao_item_oc n
                    JOIN korva_pec.preco_originacao_item p ON p.id_preco_originacao_item = n.id_preco_originacao_item
                   WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado
                     AND n.valor_negociado > n.valor_tabela + coalesce(p.valor_margem_negociacao, 0)) THEN
        RAISE EXCEPTION 'Usuário sem permissão para esta operação!' USING ERRCODE = 'insufficient_privilege';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    CALL korva_pec.pkg_ordem_compra_gado__grava_historico(p_id_ordem_compra_gado, 'AP');
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__aprovar_automatico TO korva_erp;

-- Opens a modification of an approved order: keeps its items and payment terms as they were and
-- names the modification in the order (ID_MODIFICA_OC). An open modification is reused. An
-- approved order goes back to closed, with its "CA" history row. The window's checks are made
-- again here, under the order's lock: no live settlement, no reception, the user's right.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__gera_log_modificao_oc(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem     korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
    v_modifica  numeric;
BEGIN
    IF v_ordem.situacao NOT IN ('AP', 'FE') THEN
        RAISE EXCEPTION 'Atenção! Somente Ordens de Compra Aprovadas podem ser modificadas!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.acerto a
                WHERE a.id_ordem_compra_gado = p_id_ordem_compra_gado AND a.cancelado = 0) THEN
        RAISE EXCEPTION 'Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para modificar!';
    END IF;
    CALL korva_pec.pkg_ordem_compra_gado__confere_direito_modificar();
    SELECT m.id_modifica_oc INTO v_modifica
      FROM korva_pec.modifica_oc m
     WHERE m.id_ordem_compra_gado = p_id_ordem_compra_gado AND m.situacao = 'A'
     ORDER BY m.id_modifica_oc DESC
     LIMIT 1;
    IF v_modifica IS NULL THEN
        INSERT INTO korva_pec.modifica_oc (id_ordem_compra_gado, valor_total_anterior, usuario, data)
        VALUES (p_id_ordem_compra_gado, v_ordem.valor_total, session_user, localtimestamp(0))
        RETURNING id_modifica_oc INTO v_modifica;
        INSERT INTO korva_pec.modifica_oc_item
               (id_modifica_oc, id_ordem_compra_gado, id_item_ordem_compra_gado, id_especie_gado,
                quantidade, peso_medio, valor_arroba)
        SELECT v_modifica, i.id_ordem_compra_gado, i.id_item_ordem_compra_gado, i.id_especie_gado,
               i.quantidade, i.peso_medio, i.valor_arroba
          FROM korva_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado;
        INSERT INTO korva_pec.modifica_oc_prazo
               (id_modifica_oc, id_ordem_compra_gado, id_forma_pagamen_ordem_compra, codigo_forma_pagamento,
                data, porcentagem)
        SELECT v_modifica, f.id_ordem_compra_gado, f.id_forma_pagamen_ordem_compra, f.codigo_forma_pagamento,
               f.data, f.porcentagem
          FROM korva_pec.forma_pagamento_ordem_compra f
         WHERE f.id_ordem_compra_gado = p_id_ordem_compra_gado;
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET id_modifica_oc = v_modifica
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    IF v_ordem.situacao = 'AP' THEN
        UPDATE korva_pec.ordem_compra_gado
           SET situacao = 'FE', data_fechamento = date_trunc('day', localtimestamp(0)),
               usuario_fechamento = session_user
         WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
        CALL korva_pec.pkg_ordem_compra_gado__grava_historico(p_id_ordem_compra_gado, 'CA');
    END IF;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__gera_log_modificao_oc TO korva_erp;

-- Approves the open modification of an order and closes it (the order no longer names it).
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF coalesce(v_ordem.id_modifica_oc, 0) = 0 THEN
        RETURN;
    END IF;
    CALL korva_pec.pkg_ordem_compra_gado__confere_direito_modificar();
    UPDATE korva_pec.modifica_oc
       SET situacao = 'F', usuario_aprovacao = session_user, data_aprovacao = localtimestamp(0)
     WHERE id_modifica_oc = v_ordem.id_modifica_oc AND situacao = 'A';
    UPDATE korva_pec.ordem_compra_gado SET id_modifica_oc = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc TO korva_erp;

-- Links an order to a free reception record (TIPO_REGISTRO R), or undoes the link.
-- Both lock the order row first, so a release to invoicing or a second link of the same
-- reception waits for them; the unique index on ID_ORDEM_RECEBIMENTO is the last guard.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento(
    p_id_ordem_compra_gado numeric, p_id_ordem_recebimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_tipo varchar;
BEGIN
    IF p_id_ordem_recebimento IS NULL THEN
        RAISE EXCEPTION 'Informe a Ordem de Recebimento!';
    END IF;
    SELECT o.tipo_registro INTO v_tipo
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    IF v_tipo <> 'C' THEN
        RAISE EXCEPTION 'A Ordem % é um registro de recebimento e não pode ser vinculada!', p_id_ordem_compra_gado;
    END IF;
    PERFORM 1 FROM korva_pec.ordem_compra_gado r
      WHERE r.id_ordem_compra_gado = p_id_ordem_recebimento AND r.tipo_registro = 'R'
        FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Recebimento % não encontrada!', p_id_ordem_recebimento;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                WHERE o.id_ordem_recebimento = p_id_ordem_recebimento
                  AND o.id_ordem_compra_gado <> p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'A Ordem de Recebimento % já está vinculada a outra Ordem de Compra!', p_id_ordem_recebimento;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado AND l.data_liberacao_fat IS NOT NULL) THEN
        RAISE EXCEPTION 'Operação não permitida! Ordem de Compra Liberada para Faturamento!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET id_ordem_recebimento = p_id_ordem_recebimento
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM korva_pec.ordem_compra_gado o
      WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
        FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado AND l.data_liberacao_fat IS NOT NULL) THEN
        RAISE EXCEPTION 'Operação não permitida! Ordem de Compra Liberada para Faturamento!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET id_ordem_recebimento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento TO korva_erp;

-- Moves an order to a new slaughter and shipping date (its lots follow the slaughter date).
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__atualiza_ordem_compra_reproc(
    p_id_ordem_compra_gado numeric, p_data_abate timestamp, p_data_embarque timestamp,
    p_ativa_alcada_compra numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    IF p_data_abate IS NULL OR p_data_embarque IS NULL THEN
        RAISE EXCEPTION 'É obrigatório informar a Nova Data de Abate e a Data Embarque!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                 JOIN korva_pec.registro_abate r ON r.id_lote_abate = l.id_lote_abate
                WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Operação não permitida! O Abate da Ordem de Compra já foi iniciado!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET data_abate = date_trunc('day', p_data_abate), data_embarque = date_trunc('day', p_data_embarque)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    UPDATE korva_pec.lote_abate
       SET data = date_trunc('day', p_data_abate)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado AND data_inicio IS NULL;
    IF coalesce(p_ativa_alcada_compra, 0) = 1 THEN
        CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(v_ordem.codigo_empresa, p_id_ordem_compra_gado);
    END IF;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__atualiza_ordem_compra_reproc TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Values of the order list

-- Road distance from a property to the company's plant: p_tipo T dirt road, A asphalt.
CREATE FUNCTION korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(
    p_id_propriedade_rural numeric, p_codigo_empresa numeric, p_tipo text)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
             (SELECT CASE upper(p_tipo) WHEN 'T' THEN d.distancia_terra WHEN 'A' THEN d.distancia_asfalto END
                FROM korva_pec.propriedade_rural_distancia d
               WHERE d.id_propriedade_rural = p_id_propriedade_rural AND d.codigo_empresa = p_codigo_empresa),
             (SELECT CASE upper(p_tipo) WHEN 'T' THEN p.distancia_terra WHEN 'A' THEN p.distancia_asfalto END
                FROM korva_pec.propriedade_rural p
               WHERE p.id_propriedade_rural = p_id_propriedade_rural),
             0)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural TO korva_erp;

-- Monitoring status of the order's newest request: "Não Solicitado" without one.
CREATE FUNCTION korva_pec.pkg_ordem_compra_monitoramento__status_monitoramento(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce(
             (SELECT CASE
                         WHEN m.situacao_solicitacao = 2 THEN
                             CASE m.situacao_monitoramento
                                 WHEN 1 THEN 'Liberado'
                                 WHEN 2 THEN 'Alerta'
                                 WHEN 3 THEN 'Bloqueado'
                                 ELSE 'Em Aberto'
                             END
                         WHEN m.situacao_solicitacao = 3 THEN 'Dados Insuficientes'
                         ELSE 'Em Análise'
                     END
                FROM korva_pec.ordem_compra_monitoramento m
               WHERE m.id_ordem_compra_gado = p_id_ordem_compra_gado
               ORDER BY m.id_ordem_compra_monitoramento DESC
               LIMIT 1),
             'Não Solicitado')::varchar
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_monitoramento__status_monitoramento TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_escala_ordem_compra: the slaughter forecast of a line and day, P open, F closed.
CREATE FUNCTION korva_pec.pkg_escala_ordem_compra__situacao_previsao_empresa(
    p_id_linha_producao numeric, p_data_abate timestamp)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT p.situacao
                       FROM korva_pec.previsao_escala_abate p
                      WHERE p.id_linha_producao = p_id_linha_producao
                        AND p.data_abate = date_trunc('day', p_data_abate)), 'P')::varchar
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_escala_ordem_compra__situacao_previsao_empresa TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_escala_ordem_compra__fechar_previsao_escala(
    p_id_linha_producao numeric, p_data_abate timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    v_dia timestamp := date_trunc('day', p_data_abate);
BEGIN
    IF p_data_abate IS NULL THEN
        RAISE EXCEPTION 'É Necessário informar a Data do Abate!';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                    WHERE o.id_linha_producao = p_id_linha_producao
                      AND o.data_abate >= v_dia AND o.data_abate < v_dia + interval '1 day'
                      AND o.tipo_registro = 'C') THEN
        RAISE EXCEPTION 'Não possui ordem de compra para esta data informada!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                WHERE o.id_linha_producao = p_id_linha_producao
                  AND o.data_abate >= v_dia AND o.data_abate < v_dia + interval '1 day'
                  AND o.tipo_registro = 'C'
                  AND o.situacao NOT IN ('AP', 'FE', 'RE', 'CA')) THEN
        RAISE EXCEPTION 'É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! ';
    END IF;
    INSERT INTO korva_pec.previsao_escala_abate (id_linha_producao, data_abate, situacao)
    VALUES (p_id_linha_producao, v_dia, 'F')
    ON CONFLICT (id_linha_producao, data_abate)
    DO UPDATE SET situacao = 'F', usuario = current_user, data = localtimestamp(0);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_escala_ordem_compra__fechar_previsao_escala TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_escala_ordem_compra__reabrir_previsao_escala(
    p_id_linha_producao numeric, p_data_abate timestamp)
LANGUAGE plpgsql AS $$
DECLARE
    v_dia timestamp := date_trunc('day', p_data_abate);
BEGIN
    IF p_data_abate IS NULL THEN
        RAISE EXCEPTION 'É Necessário informar a Data do Abate!';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                 JOIN korva_pec.lote_abate l ON l.id_ordem_compra_gado = o.id_ordem_compra_gado
                WHERE o.id_linha_producao = p_id_linha_producao
                  AND o.data_abate >= v_dia AND o.data_abate < v_dia + interval '1 day'
                  AND l.data_fechamento IS NOT NULL) THEN
        RAISE EXCEPTION 'Não é permitido reabrir a previsão de abate, pois a escala já está fechada! ';
    END IF;
    UPDATE korva_pec.previsao_escala_abate
       SET situacao = 'P', usuario = current_user, data = localtimestamp(0)
     WHERE id_linha_producao = p_id_linha_producao AND data_abate = v_dia;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_escala_ordem_compra__reabrir_previsao_escala TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_lote_abate_preco.g_gerar_registros: 1 while an order detail window is open in
-- the session.
CREATE PROCEDURE korva_pec.pkg_lote_abate_preco__set_gerar_registros(p_valor numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.g_gerar_registros', coalesce(p_valor, 0)::text, false);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate_preco__set_gerar_registros TO korva_erp;

CREATE FUNCTION korva_pec.pkg_lote_abate_preco__get_gerar_registros() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(nullif(current_setting('korva.g_gerar_registros', true), ''), '0')::numeric
$$;
-- The flag the module's session sets is read in that session.
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate_preco__get_gerar_registros TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_preco_originacao: one negotiation row per species of the order's price table;
-- rows of species no longer in the table are removed, existing ones keep their negotiated value.
CREATE PROCEDURE korva_pec.pkg_preco_originacao__carregar_precos_negociacao(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_ordem korva_pec.ordem_compra_gado := korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
BEGIN
    DELETE FROM korva_pec.preco_originacao_item_oc n
     WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado
       AND NOT EXISTS (SELECT 1 FROM korva_pec.preco_originacao_item i
                        WHERE i.id_preco_originacao_item = n.id_preco_originacao_item
                          AND i.id_preco_originacao = v_ordem.id_preco_originacao);
    IF v_ordem.id_preco_originacao IS NULL THEN
        RETURN;
    END IF;
    INSERT INTO korva_pec.preco_originacao_item_oc
           (id_preco_originacao_item, id_ordem_compra_gado, valor_tabela, valor_negociado)
    SELECT i.id_preco_originacao_item, p_id_ordem_compra_gado, i.valor_base, i.valor_base
      FROM korva_pec.preco_originacao_item i
     WHERE i.id_preco_originacao = v_ordem.id_preco_originacao
    ON CONFLICT (id_ordem_compra_gado, id_preco_originacao_item)
    DO UPDATE SET valor_tabela = excluded.valor_tabela;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_preco_originacao__carregar_precos_negociacao TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_alcada_compra_diaria: per company and day, the installments of the live orders
-- are the purchased value and the available cash is what remains of the planned cash.
CREATE PROCEDURE korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(
    p_codigo_empresa numeric, p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    UPDATE korva_pec.alcada_compra_diaria a
       SET valor_comprado = s.valor,
           caixa_disponivel = a.caixa_previsto - s.valor - a.valor_faturado
      FROM (SELECT d.data,
                   (SELECT coalesce(sum(f.valor_parcela), 0)
                      FROM korva_pec.forma_pagamento_ordem_compra f
                      JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = f.id_ordem_compra_gado
                     WHERE o.codigo_empresa = p_codigo_empresa
                       AND o.situacao <> 'CA'
                       AND f.data >= d.data AND f.data < d.data + interval '1 day') AS valor
              FROM (SELECT DISTINCT date_trunc('day', f.data) AS data
                      FROM korva_pec.forma_pagamento_ordem_compra f
                     WHERE f.id_ordem_compra_gado = p_id_ordem_compra_gado
                       AND f.data IS NOT NULL
                    UNION
                    SELECT date_trunc('day', m.data)
                      FROM korva_pec.modifica_oc_prazo m
                     WHERE m.id_ordem_compra_gado = p_id_ordem_compra_gado
                       AND m.data IS NOT NULL) d) s
     WHERE a.codigo_empresa = p_codigo_empresa
       AND a.data = s.data;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc TO korva_erp;

-- ---------------------------------------------------------------------------------------------
