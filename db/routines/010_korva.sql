-- Server routines of the frame: session company, user rights, national-language settings,
-- error messages, accounting inconsistencies, document formats and business days.

-- ---------------------------------------------------------------------------------------------
-- korva.pkg_korva: the session's company and the connected user's rights.

-- The session's company: the value set by pkg_korva__set_empresa, else the user's default company.
CREATE FUNCTION korva.pkg_korva__get_empresa() RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_empresa text := current_setting('korva.empresa', true);
BEGIN
    IF v_empresa IS NOT NULL AND v_empresa <> '' THEN
        RETURN v_empresa::numeric;
    END IF;
    RETURN (SELECT u.codigo_empresa_padrao FROM korva.usuario u WHERE u.login = current_user);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__get_empresa TO korva_erp;

CREATE PROCEDURE korva.pkg_korva__set_empresa(p_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    IF p_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada!';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_fis.empresa e WHERE e.codigo_empresa = p_empresa) THEN
        RAISE EXCEPTION 'Empresa % não cadastrada!', p_empresa;
    END IF;
    PERFORM set_config('korva.empresa', p_empresa::text, false);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__set_empresa TO korva_erp;

-- The program whose rights apply (the screen number of its "/*PRG# n*/" tags); 0 clears it.
CREATE PROCEDURE korva.pkg_korva__set_programa(p_programa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('korva.programa', coalesce(nullif(p_programa, 0)::text, ''), false);
END;
$$;
-- The host names the program of its session; which rights a program has stays the
-- administrator's (korva.usuario_programa is read only).
GRANT EXECUTE ON ROUTINE korva.pkg_korva__set_programa TO korva_erp;

-- One forbidden-operation flag of the connected user: 1 forbidden, 0 or null allowed.
-- An inactive user may do nothing; a program row overrides the user's general flags.
CREATE FUNCTION korva.pkg_korva__flag_usuario(p_operacao text) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario  korva.usuario%ROWTYPE;
    v_programa korva.usuario_programa%ROWTYPE;
    v_texto    text := nullif(current_setting('korva.programa', true), '');
BEGIN
    SELECT * INTO v_usuario FROM korva.usuario u WHERE u.login = current_user;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF v_usuario.ativo = 0 THEN
        RETURN 1;
    END IF;
    IF v_texto IS NOT NULL THEN
        SELECT * INTO v_programa
          FROM korva.usuario_programa p
         WHERE p.login = current_user AND p.programa = v_texto::numeric;
        IF FOUND THEN
            CASE p_operacao
                WHEN 'I' THEN IF v_programa.no_insert IS NOT NULL THEN RETURN v_programa.no_insert; END IF;
                WHEN 'U' THEN IF v_programa.no_update IS NOT NULL THEN RETURN v_programa.no_update; END IF;
                ELSE IF v_programa.no_delete IS NOT NULL THEN RETURN v_programa.no_delete; END IF;
            END CASE;
        END IF;
    END IF;
    RETURN CASE p_operacao WHEN 'I' THEN v_usuario.no_insert
                           WHEN 'U' THEN v_usuario.no_update
                           ELSE v_usuario.no_delete END;
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__flag_usuario TO korva_erp;

CREATE FUNCTION korva.pkg_korva__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.pkg_korva__flag_usuario('I') $$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__get_no_insert TO korva_erp;

CREATE FUNCTION korva.pkg_korva__get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.pkg_korva__flag_usuario('U') $$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__get_no_update TO korva_erp;

CREATE FUNCTION korva.pkg_korva__get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT korva.pkg_korva__flag_usuario('D') $$;
GRANT EXECUTE ON ROUTINE korva.pkg_korva__get_no_delete TO korva_erp;

-- Numeric id of the connected user (the role's id; korva.all_users gives the same number).
CREATE FUNCTION korva.codigo_usuario() RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT r.oid::bigint::numeric FROM pg_roles r WHERE r.rolname = current_user
$$;
GRANT EXECUTE ON ROUTINE korva.codigo_usuario TO korva_erp;

-- 1 when the connected user may work with the company, else 0.
CREATE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM korva.usuario u
                               JOIN korva.usuario_empresa ue ON ue.login = u.login
                              WHERE u.login = current_user
                                AND u.ativo = 1
                                AND ue.codigo_empresa = p_codigo_empresa)
                THEN 1 ELSE 0 END::numeric
$$;
GRANT EXECUTE ON ROUTINE korva.permissao_empresa TO korva_erp;

-- National-language settings of a session: day-month-year dates with times.
CREATE PROCEDURE korva.set_nls_parameters()
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('orafce.nls_date_format', 'DD/MM/YYYY HH24:MI:SS', false);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.set_nls_parameters TO korva_erp;

-- Audit row that never fails its caller.
CREATE PROCEDURE korva.grava_log_korva(p_form text, p_action text, p_observacao text)
LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO korva.log_korva (usuario, data, form, action, observacao)
    VALUES (current_user, localtimestamp(0), left(p_form, 100), left(p_action, 30), p_observacao);
EXCEPTION WHEN OTHERS THEN
    NULL;
END;
$$;

-- Removes the rows that ended sessions left in the session tables.
CREATE FUNCTION korva.limpa_sessoes_encerradas() RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = korva, pg_catalog AS $$
DECLARE
    v_total integer := 0;
    v_linhas integer;
BEGIN
    DELETE FROM korva.korva_session_dados d WHERE NOT korva.sessao_ativa(d.sessao);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    v_total := v_total + v_linhas;
    DELETE FROM korva.clausula_in_dados d WHERE NOT korva.sessao_ativa(d.sessao);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    v_total := v_total + v_linhas;
    DELETE FROM korva_fis.inconsistencia_contabilizacao_dados d WHERE NOT korva.sessao_ativa(d.sessao);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    v_total := v_total + v_linhas;
    DELETE FROM korva_fis.inconsistencia_contabil_pendente d WHERE NOT korva.sessao_ativa(d.sessao);
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    RETURN v_total + v_linhas;
END;
$$;

-- ---------------------------------------------------------------------------------------------
-- korva.pkg_erro: the user's wording of a technical error text. The severity prefix and the
-- technical lines that follow the message (DETAIL, HINT, CONTEXT, ...) are dropped; a known
-- pattern gives its message, any other text is returned as it is.
CREATE FUNCTION korva.pkg_erro__mensagem_erro(p_texto text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_texto   text;
    v_grupos  text[];
    v_msg     text;
    r         record;
BEGIN
    IF p_texto IS NULL THEN
        RETURN NULL;
    END IF;
    v_texto := regexp_replace(p_texto, '^\s*(ERROR|ERRO|FATAL|PANIC)\s*:\s*', '');
    v_texto := regexp_replace(v_texto,
                              '\s*\n\s*(DETAIL|DETALHE|HINT|DICA|CONTEXT|CONTEXTO|QUERY|CONSULTA|LINE \d+|LINHA \d+)\s*:.*$',
                              '', 's');
    v_texto := btrim(v_texto, E' \t\r\n');
    FOR r IN SELECT m.padrao, m.mensagem
               FROM korva.mensagem_erro m
              WHERE m.ativo = 1
              ORDER BY m.prioridade, m.id_mensagem_erro LOOP
        IF v_texto ~* r.padrao THEN
            v_grupos := regexp_match(v_texto, r.padrao, 'i');
            v_msg := r.mensagem;
            FOR i IN 1 .. least(coalesce(array_length(v_grupos, 1), 0), 9) LOOP
                v_msg := replace(v_msg, '\' || i, coalesce(v_grupos[i], ''));
            END LOOP;
            RETURN v_msg;
        END IF;
    END LOOP;
    RETURN v_texto;
END;
$$;
GRANT EXECUTE ON ROUTINE korva.pkg_erro__mensagem_erro TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_fis.pkg_inconsistencia_contabil: inconsistencies found by the on-line posting.
CREATE PROCEDURE korva_fis.pkg_inconsistencia_contabil__adiciona(
    p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text, p_documento text,
    p_descricao_erro text)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = korva, pg_catalog AS $$
BEGIN
    INSERT INTO korva_fis.inconsistencia_contabil_pendente
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    VALUES (p_codigo_empresa, p_data, left(p_chave, 100), left(p_especie, 30), left(p_documento, 60),
            left(p_descricao_erro, 4000));
END;
$$;
-- The on-line posting records the inconsistencies of the ERP session it runs in.
GRANT EXECUTE ON ROUTINE korva_fis.pkg_inconsistencia_contabil__adiciona TO korva_erp;

-- Copies the session's pending inconsistencies into korva_fis.inconsistencia_contabilizacao.
CREATE PROCEDURE korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = korva, pg_catalog AS $$
BEGIN
    INSERT INTO korva_fis.inconsistencia_contabilizacao_dados
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
      FROM korva_fis.inconsistencia_contabil_pendente p
     WHERE p.sessao = korva.sessao_atual();
    DELETE FROM korva_fis.inconsistencia_contabil_pendente p WHERE p.sessao = korva.sessao_atual();
END;
$$;
GRANT EXECUTE ON ROUTINE korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia TO korva_erp;

CREATE PROCEDURE korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE plpgsql SECURITY DEFINER SET search_path = korva, pg_catalog AS $$
BEGIN
    DELETE FROM korva_fis.inconsistencia_contabil_pendente p WHERE p.sessao = korva.sessao_atual();
END;
$$;
GRANT EXECUTE ON ROUTINE korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Documents. A CNPJ has 14 characters: 12 letters or digits, then two check digits.
CREATE FUNCTION korva.formata_cnpj(p_cnpj text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v text := upper(regexp_replace(coalesce(p_cnpj, ''), '[^0-9A-Za-z]', '', 'g'));
BEGIN
    IF p_cnpj IS NULL THEN
        RETURN NULL;
    END IF;
    IF v !~ '^[0-9A-Z]{12}[0-9]{2}$' THEN
        RETURN p_cnpj;
    END IF;
    RETURN substr(v, 1, 2) || '.' || substr(v, 3, 3) || '.' || substr(v, 6, 3) || '/' ||
           substr(v, 9, 4) || '-' || substr(v, 13, 2);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.formata_cnpj TO korva_erp;

-- CPF "999.999.999-99" (up to 11 digits, zero-padded on the left).
CREATE FUNCTION korva.formata_cpf(p_cpf text) RETURNS varchar
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v text := regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g');
BEGIN
    IF p_cpf IS NULL THEN
        RETURN NULL;
    END IF;
    IF v = '' OR length(v) > 11 OR v <> regexp_replace(p_cpf, '[.\-\s]', '', 'g') THEN
        RETURN p_cpf;
    END IF;
    v := lpad(v, 11, '0');
    RETURN substr(v, 1, 3) || '.' || substr(v, 4, 3) || '.' || substr(v, 7, 3) || '-' || substr(v, 10, 2);
END;
$$;
GRANT EXECUTE ON ROUTINE korva.formata_cpf TO korva_erp;

-- A person's document as the lists show it: CPF up to 11 digits, otherwise CNPJ.
CREATE FUNCTION korva.formata_cpf_cnpj(p_documento text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_documento IS NULL THEN NULL
                WHEN length(regexp_replace(p_documento, '[^0-9A-Za-z]', '', 'g')) <= 11
                     THEN korva.formata_cpf(p_documento)
                ELSE korva.formata_cnpj(p_documento) END
$$;
GRANT EXECUTE ON ROUTINE korva.formata_cpf_cnpj TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Business days: Monday to Friday, less the holidays of korva_fin.feriado (rows without a
-- company hold for every company).
CREATE FUNCTION korva.e_dia_util(p_codigo_empresa numeric, p_data date) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT extract(isodow FROM p_data) < 6
       AND NOT EXISTS (SELECT 1
                         FROM korva_fin.feriado f
                        WHERE f.data >= p_data AND f.data < p_data + 1
                          AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa))
$$;
GRANT EXECUTE ON ROUTINE korva.e_dia_util TO korva_erp;

-- The business day used for a date: the date itself when it is one, else the next one.
CREATE FUNCTION korva_fin.pkg_financeiro__dia_util(p_codigo_empresa numeric, p_data timestamp)
RETURNS timestamp
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_dia date := p_data::date;
BEGIN
    IF p_data IS NULL THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. 370 LOOP
        EXIT WHEN korva.e_dia_util(p_codigo_empresa, v_dia);
        v_dia := v_dia + 1;
    END LOOP;
    RETURN v_dia::timestamp;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_financeiro__dia_util TO korva_erp;

-- Number of business days from p_inicio to p_fim, both included (0 when the end comes first).
CREATE FUNCTION korva.dias_uteis(p_codigo_empresa numeric, p_inicio timestamp, p_fim timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT count(*)::numeric
      FROM generate_series(p_inicio::date, p_fim::date, interval '1 day') d
     WHERE korva.e_dia_util(p_codigo_empresa, d::date)
$$;
GRANT EXECUTE ON ROUTINE korva.dias_uteis TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- korva_fin.pkg_titulo_pagar: 1 when the user was released to give the title that due date.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__liberacaovencimentopagar(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo text,
    p_usuario_liberado text, p_data_vencimento timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1
                               FROM korva_fin.liberacao_vencimento_pagar l
                              WHERE l.codigo_empresa = p_codigo_empresa
                                AND l.codigo_fornecedor = p_codigo_fornecedor
                                AND (l.numero_titulo IS NULL OR l.numero_titulo = p_numero_titulo)
                                AND upper(l.usuario_liberado) = upper(p_usuario_liberado)
                                AND l.data_vencimento::date = p_data_vencimento::date)
                THEN 1 ELSE 0 END::numeric
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__liberacaovencimentopagar TO korva_erp;

-- ---------------------------------------------------------------------------------------------
