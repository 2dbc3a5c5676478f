-- The database's own guard of what the windows refuse. An ERP user logs in with his own
-- password, so whatever the ERP group may write he may write with any client. The columns that
-- record a situation, an approval, a settlement, a release or who did it are therefore changed
-- only by the routines that check the right: those routines are SECURITY DEFINER (they run as
-- the owner of the schemas, with a pinned search_path) and the triggers below refuse a change
-- of those columns made by anyone else. Audit and history rows take their user and moment from
-- the session, whatever the statement says.

-- True while the statement runs with the owner's rights: inside one of the checking routines,
-- or a session of the owner itself (loading db/, a test's fixtures) or of a superuser.
CREATE FUNCTION korva.escrita_da_rotina() RETURNS boolean
LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp AS $$
    SELECT current_user = (SELECT n.nspowner::regrole::name FROM pg_namespace n WHERE n.nspname = 'korva')
        OR (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = current_user)
$$;

-- The user and moment of an audit or history row, from the session. A session of the owner
-- (loading the demo plant, a test's fixtures) keeps what it wrote.
CREATE FUNCTION korva.tg_autor_da_sessao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF session_user <> (SELECT n.nspowner::regrole::name FROM pg_namespace n WHERE n.nspname = 'korva')
       AND NOT (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user) THEN
        NEW.usuario := session_user;
        NEW.data := date_trunc('second', clock_timestamp())::timestamp;
    END IF;
    RETURN NEW;
END;
$$;

CREATE TRIGGER log_korva_autor BEFORE INSERT OR UPDATE OF usuario, data ON korva.log_korva
    FOR EACH ROW EXECUTE FUNCTION korva.tg_autor_da_sessao();
CREATE TRIGGER historico_aprovacao_compra_autor
    BEFORE INSERT OR UPDATE OF usuario, data ON korva_pec.historico_aprovacao_compra
    FOR EACH ROW EXECUTE FUNCTION korva.tg_autor_da_sessao();
CREATE TRIGGER integracao_log_autor
    BEFORE INSERT OR UPDATE OF usuario, data ON korva_mat.integracao_log
    FOR EACH ROW EXECUTE FUNCTION korva.tg_autor_da_sessao();
CREATE TRIGGER carcaca_pesagem_log_autor
    BEFORE INSERT OR UPDATE OF usuario, data ON korva_pec.carcaca_pesagem_log
    FOR EACH ROW EXECUTE FUNCTION korva.tg_autor_da_sessao();

-- The refusal of a guarded column written outside its routine: the message the routines give a
-- user without the right, as a want of privilege.
CREATE FUNCTION korva.recusa_sem_permissao(p_tabela text, p_coluna text) RETURNS void
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    RAISE EXCEPTION 'Usuário sem permissão para esta operação!'
        USING ERRCODE = 'insufficient_privilege',
              DETAIL = format('%s.%s is written only by the routine that checks the right, or by the role that holds it', p_tabela, p_coluna);
END;
$$;

-- Each trigger below refuses a row whose guarded columns changed, or a new row that sets one
-- beyond its initial value, unless the statement runs inside a checking routine.

-- The order's situation, its closing, approval and cancellation marks and the modification it
-- names: the transition routines of db/routines/020_orders.sql. The order's own save writes
-- them as they are stored, which passes. Its settlement release marks: the release routine and
-- its undo (db/routines/050_contracts.sql); the order's save does not write them.
CREATE FUNCTION korva_pec.tg_ordem_compra_gado_situacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF korva.escrita_da_rotina() THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF NEW.situacao IS DISTINCT FROM 'PE' OR NEW.situacao_antes_cancelamento IS NOT NULL
           OR NEW.usuario_fechamento IS NOT NULL OR NEW.data_fechamento IS NOT NULL
           OR NEW.usuario_aprovacao IS NOT NULL OR NEW.data_aprovacao IS NOT NULL
           OR NEW.id_modifica_oc IS NOT NULL THEN
            PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
        END IF;
        IF coalesce(NEW.liberado_para_acerto, 0) <> 0 OR NEW.usuario_liberacao_acerto IS NOT NULL
           OR NEW.data_liberacao_acerto IS NOT NULL THEN
            PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'liberado_para_acerto');
        END IF;
    ELSIF (NEW.situacao, NEW.situacao_antes_cancelamento, NEW.usuario_fechamento, NEW.data_fechamento,
           NEW.usuario_aprovacao, NEW.data_aprovacao, NEW.id_modifica_oc)
          IS DISTINCT FROM
          (OLD.situacao, OLD.situacao_antes_cancelamento, OLD.usuario_fechamento, OLD.data_fechamento,
           OLD.usuario_aprovacao, OLD.data_aprovacao, OLD.id_modifica_oc) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
    ELSIF (NEW.liberado_para_acerto, NEW.usuario_liberacao_acerto, NEW.data_liberacao_acerto)
          IS DISTINCT FROM
          (OLD.liberado_para_acerto, OLD.usuario_liberacao_acerto, OLD.data_liberacao_acerto) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'liberado_para_acerto');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER ordem_compra_gado_situacao
    BEFORE INSERT OR UPDATE ON korva_pec.ordem_compra_gado
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_ordem_compra_gado_situacao();

-- A modification's approval: korva_pec.pkg_ordem_compra_gado__gera_aprov_modificacao_oc (the
-- group may not write the table at all; this holds for whoever else is given the right).
CREATE FUNCTION korva_pec.tg_modifica_oc_aprovacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT korva.escrita_da_rotina()
       AND (CASE WHEN TG_OP = 'INSERT'
                THEN NEW.situacao IS DISTINCT FROM 'A' OR NEW.usuario_aprovacao IS NOT NULL
                     OR NEW.data_aprovacao IS NOT NULL
                ELSE (NEW.situacao, NEW.usuario_aprovacao, NEW.data_aprovacao)
                     IS DISTINCT FROM (OLD.situacao, OLD.usuario_aprovacao, OLD.data_aprovacao) END) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER modifica_oc_aprovacao
    BEFORE INSERT OR UPDATE ON korva_pec.modifica_oc
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_modifica_oc_aprovacao();

-- A lot's release to invoicing: korva_pec.pkg_lote_abate__liberar_faturamento and its undo.
CREATE FUNCTION korva_pec.tg_lote_abate_liberacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT korva.escrita_da_rotina()
       AND (CASE WHEN TG_OP = 'INSERT'
                THEN NEW.data_liberacao_fat IS NOT NULL OR NEW.usuario_liberacao_fat IS NOT NULL
                     OR NEW.data_liberacao_fat_wf IS NOT NULL
                ELSE (NEW.data_liberacao_fat, NEW.usuario_liberacao_fat, NEW.data_liberacao_fat_wf)
                     IS DISTINCT FROM
                     (OLD.data_liberacao_fat, OLD.usuario_liberacao_fat, OLD.data_liberacao_fat_wf) END) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'data_liberacao_fat');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER lote_abate_liberacao
    BEFORE INSERT OR UPDATE ON korva_pec.lote_abate
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_lote_abate_liberacao();

-- A lot's invoicing situation (cancelled or active): korva_pec.pkg_lote_abate__altera_situacao;
-- the close of its weighing and who closed it: korva_pec.pkg_lote_abate__encerrar_pesagem. A
-- new lot is active and open.
CREATE FUNCTION korva_pec.tg_lote_abate_situacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF korva.escrita_da_rotina() THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF coalesce(NEW.situacao, 'A') <> 'A' THEN
            PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
        ELSIF NEW.data_encerramento IS NOT NULL OR NEW.usuario_encerramento IS NOT NULL THEN
            PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'data_encerramento');
        END IF;
    ELSIF NEW.situacao IS DISTINCT FROM OLD.situacao THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao');
    ELSIF (NEW.data_encerramento, NEW.usuario_encerramento)
          IS DISTINCT FROM (OLD.data_encerramento, OLD.usuario_encerramento) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'data_encerramento');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER lote_abate_situacao
    BEFORE INSERT OR UPDATE ON korva_pec.lote_abate
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_lote_abate_situacao();

-- A weighing's release to the entry of the producer invoices, which the close of the lot's
-- weighing gives: korva_pec.pkg_lote_abate__liberar_pesagem. A new weighing is not released.
CREATE FUNCTION korva_pec.tg_carcaca_pesagem_liberacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT korva.escrita_da_rotina()
       AND (CASE WHEN TG_OP = 'INSERT' THEN coalesce(NEW.liberado_entrada, 0) <> 0
                 ELSE NEW.liberado_entrada IS DISTINCT FROM OLD.liberado_entrada END) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'liberado_entrada');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER carcaca_pesagem_liberacao
    BEFORE INSERT OR UPDATE ON korva_pec.carcaca_pesagem
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_carcaca_pesagem_liberacao();

-- A lot price line's approval (a changed unit value approved or refused) is given by the
-- plant's approval workflow, never by the module: neither the ERP group nor the module's login
-- may write it. The role korva_aprovacao_preco (NOLOGIN, made by scripts/db) holds that write;
-- the plant grants it to the logins of whoever approves prices outside the module.
CREATE FUNCTION korva_pec.tg_lote_abate_preco_aprovacao() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF NOT korva.escrita_da_rotina() AND NOT pg_has_role(current_user, 'korva_aprovacao_preco', 'USAGE')
       AND (CASE WHEN TG_OP = 'INSERT' THEN NEW.situacao_aprovacao IS NOT NULL
                 ELSE NEW.situacao_aprovacao IS DISTINCT FROM OLD.situacao_aprovacao END) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao_aprovacao');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER lote_abate_preco_aprovacao
    BEFORE INSERT OR UPDATE ON korva_pec.lote_abate_preco
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_lote_abate_preco_aprovacao();

GRANT USAGE ON SCHEMA korva, korva_pec TO korva_aprovacao_preco;
GRANT SELECT, UPDATE (situacao_aprovacao) ON korva_pec.lote_abate_preco TO korva_aprovacao_preco;

-- A payable title's payment approval and settlement are written by the plant's finance side,
-- never by the module: neither the ERP group nor the module's login may change them. The role
-- korva_financeiro (NOLOGIN, made by scripts/db) holds that write; the plant grants it to the
-- logins of whoever approves or settles outside the module.
CREATE FUNCTION korva_fin.tg_titulo_pagar_aprovacao_baixa() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF korva.escrita_da_rotina() OR pg_has_role(current_user, 'korva_financeiro', 'USAGE') THEN
        RETURN NEW;
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF NEW.data_baixa IS NOT NULL OR NEW.usuario_baixa IS NOT NULL OR NEW.codigo_tipo_baixa IS NOT NULL
           OR coalesce(NEW.valor_pago, 0) <> 0 OR coalesce(NEW.situacao_aprovacao, 'N') <> 'N'
           OR NEW.usuario_aprovacao_pagto IS NOT NULL OR NEW.data_aprovacao_pagto IS NOT NULL THEN
            PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao_aprovacao');
        END IF;
    ELSIF (NEW.data_baixa, NEW.usuario_baixa, NEW.codigo_tipo_baixa, NEW.valor_pago,
           NEW.situacao_aprovacao, NEW.usuario_aprovacao_pagto, NEW.data_aprovacao_pagto)
          IS DISTINCT FROM
          (OLD.data_baixa, OLD.usuario_baixa, OLD.codigo_tipo_baixa, OLD.valor_pago,
           OLD.situacao_aprovacao, OLD.usuario_aprovacao_pagto, OLD.data_aprovacao_pagto) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'situacao_aprovacao');
    END IF;
    RETURN NEW;
END;
$$;
CREATE TRIGGER titulo_pagar_aprovacao_baixa
    BEFORE INSERT OR UPDATE ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva_fin.tg_titulo_pagar_aprovacao_baixa();

GRANT USAGE ON SCHEMA korva, korva_fin TO korva_financeiro;
GRANT SELECT, UPDATE (data_baixa, usuario_baixa, codigo_tipo_baixa, valor_pago, situacao_aprovacao,
                      usuario_aprovacao_pagto, data_aprovacao_pagto)
    ON korva_fin.titulo_pagar TO korva_financeiro;
GRANT EXECUTE ON ROUTINE korva.escrita_da_rotina, korva.recusa_sem_permissao
    TO korva_erp, korva_financeiro, korva_aprovacao_preco;

-- The quotations an order keeps once released for settlement (ORDEM_COMPRA_GADO_INDICADOR) are
-- frozen: while the order is released, no row of it is added or removed but by the undo of the
-- release (db/routines/050_contracts.sql), and no row changes. The contract page freezes them
-- before the release, each a copy of its quotation as the index holds it.
CREATE FUNCTION korva_pec.tg_ordem_compra_gado_indicador_congelado() RETURNS trigger
LANGUAGE plpgsql SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_linha korva_pec.ordem_compra_gado_indicador := CASE WHEN TG_OP = 'DELETE' THEN OLD ELSE NEW END;
BEGIN
    IF korva.escrita_da_rotina() THEN
        RETURN v_linha;
    END IF;
    IF TG_OP = 'UPDATE'
       OR korva_pec.pkg_ordem_compra_gado__liberado_para_acerto(v_linha.id_ordem_compra_gado)
       OR (TG_OP = 'INSERT' AND NOT korva_pec.pkg_indice_preco_mp_movimento__confere(
               NEW.id_indice_preco_mp_movimento, NEW.data_indicador, NEW.id_regiao_compra_materia_prima,
               NEW.uf, NEW.valor_macho, NEW.valor_femea)) THEN
        PERFORM korva.recusa_sem_permissao(TG_TABLE_NAME, 'valor_macho');
    END IF;
    RETURN v_linha;
END;
$$;

-- Whether an order is released for settlement; read with the owner's rights, whoever asks.
CREATE FUNCTION korva_pec.pkg_ordem_compra_gado__liberado_para_acerto(p_id_ordem_compra_gado numeric)
RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT coalesce((SELECT o.liberado_para_acerto = 1 FROM korva_pec.ordem_compra_gado o
                      WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado), false)
$$;

-- Whether a frozen quotation is its quotation as the index holds it.
CREATE FUNCTION korva_pec.pkg_indice_preco_mp_movimento__confere(
    p_id numeric, p_data timestamp, p_regiao numeric, p_uf varchar, p_macho numeric, p_femea numeric)
RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT EXISTS (SELECT 1 FROM korva_pec.indice_preco_mp_movimento m
                    WHERE m.id_indice_preco_mp_movimento = p_id
                      AND (m.data_indicador, m.id_regiao_compra_materia_prima, m.uf, m.valor_macho, m.valor_femea)
                          IS NOT DISTINCT FROM (p_data, p_regiao, p_uf, p_macho, p_femea))
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__liberado_para_acerto,
    korva_pec.pkg_indice_preco_mp_movimento__confere TO korva_erp;

CREATE TRIGGER ordem_compra_gado_indicador_congelado
    BEFORE INSERT OR UPDATE OR DELETE ON korva_pec.ordem_compra_gado_indicador
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_ordem_compra_gado_indicador_congelado();
