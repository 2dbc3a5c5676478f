-- Carcass weighings: the replication mode of a transaction (korva.pkg_rpl), the log its
-- triggers write, and the steps that follow a reclassification or close a lot's weighing
-- (korva_pec.pkg_carcaca_pesagem, korva_pec.pkg_lote_abate).

-- ---------------------------------------------------------------------------------------------
-- korva.pkg_rpl: the replication mode is a setting local to the transaction, so it can never
-- outlive the block that switched it on, not even when that block fails.
CREATE PROCEDURE korva.pkg_rpl__enable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.replicacao', '1', true);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_rpl__enable_replication_mode TO korva_erp;

CREATE PROCEDURE korva.pkg_rpl__disable_replication_mode()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.replicacao', '0', true);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_rpl__disable_replication_mode TO korva_erp;

CREATE FUNCTION korva.pkg_rpl__replication_mode() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN current_setting('korva.replicacao', true) = '1' THEN 1 ELSE 0 END::numeric
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_rpl__replication_mode TO korva_erp;

-- Every change of what a weighing says about a head goes to the log the other plants read.
CREATE FUNCTION korva_pec.carcaca_pesagem_log_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_linha record := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
BEGIN
    INSERT INTO korva_pec.carcaca_pesagem_log (tabela, operacao, id_carcaca_pesagem, id_lote_abate, replicacao)
    VALUES (TG_TABLE_NAME, left(TG_OP, 1), v_linha.id_carcaca_pesagem, v_linha.id_lote_abate,
            korva.pkg_rpl__replication_mode());
    RETURN NULL;
END;
$$;

CREATE TRIGGER carcaca_pesagem_log
    AFTER UPDATE OF id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, id_especie_gado,
                    id_tipificacao_gado_b, id_qualidade_carcaca_b, peso1, peso2
       OR DELETE ON korva_pec.carcaca_pesagem
    FOR EACH ROW EXECUTE FUNCTION korva_pec.carcaca_pesagem_log_trg();

CREATE TRIGGER registro_abate_log
    AFTER UPDATE OF id_especie, id_qualidade, id_qualidade_b, id_tipificacao, id_tipificacao_b
    ON korva_pec.registro_abate
    FOR EACH ROW EXECUTE FUNCTION korva_pec.carcaca_pesagem_log_trg();

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_carcaca_pesagem.atualiza_bonus_tipificacao: the price lines of the lot follow
-- the typifications (and with them the discounts and bonuses) its weighings now carry.
CREATE PROCEDURE korva_pec.pkg_carcaca_pesagem__atualiza_bonus_tipificacao(p_id_lote_abate numeric,
                                                                            p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                     JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                    WHERE l.id_lote_abate = p_id_lote_abate AND o.codigo_empresa = p_codigo_empresa) THEN
        RAISE EXCEPTION 'Lote Abate % não encontrado na empresa %!', p_id_lote_abate, p_codigo_empresa;
    END IF;
    CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(p_id_lote_abate);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_carcaca_pesagem__atualiza_bonus_tipificacao TO korva_erp;

-- korva_pec.pkg_lote_abate.liberar_pesagem: the lot's weighings are released to the entry of
-- the producer invoices; only this routine writes the release (db/routines/097_state_guards.sql).
CREATE PROCEDURE korva_pec.pkg_lote_abate__liberar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    UPDATE korva_pec.carcaca_pesagem c
       SET liberado_entrada = 1
     WHERE c.id_lote_abate = p_id_lote_abate
       AND coalesce(c.liberado_entrada, 0) <> 1
       AND EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                     JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                    WHERE l.id_lote_abate = c.id_lote_abate AND o.codigo_empresa = p_codigo_empresa);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__liberar_pesagem TO korva_erp;

-- korva_pec.pkg_lote_abate.encerrar_pesagem: the lot's weighing is closed now, by the
-- session's user; only this routine writes the close (db/routines/097_state_guards.sql). A lot
-- with no weighing has nothing to close. The user's close of an open lot
-- (`p_so_aberto`) refuses a lot already closed, checked under the lot's row lock, so two windows
-- that both saw it open cannot both close it; a confirmed reclassification closes it anew.
CREATE PROCEDURE korva_pec.pkg_lote_abate__encerrar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric,
                                                            p_so_aberto boolean DEFAULT false)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_encerrado boolean;
BEGIN
    SELECT l.data_encerramento IS NOT NULL AND l.usuario_encerramento IS NOT NULL INTO v_encerrado
      FROM korva_pec.lote_abate l
      JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = p_id_lote_abate AND o.codigo_empresa = p_codigo_empresa
       FOR UPDATE OF l;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Lote Abate % não encontrado na empresa %!', p_id_lote_abate, p_codigo_empresa;
    END IF;
    IF v_encerrado AND p_so_aberto THEN
        RAISE EXCEPTION 'Este Lote já foi encerrado.';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = p_id_lote_abate) THEN
        RAISE EXCEPTION 'Atenção! O Lote não possui pesagens para encerrar.';
    END IF;
    UPDATE korva_pec.lote_abate
       SET data_encerramento = localtimestamp(0), usuario_encerramento = session_user
     WHERE id_lote_abate = p_id_lote_abate;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__encerrar_pesagem TO korva_erp;
