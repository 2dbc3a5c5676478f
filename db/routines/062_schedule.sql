-- The slaughter schedule of a day (korva_pec.pkg_lote_abate): the lock that serialises the
-- changes of one company's day, the next sequence, adding a lot at the end of the day and
-- moving a lot one place earlier or later. The lots of a day are those whose date falls on it
-- and whose order belongs to the company and the production line (line 0: every line).

-- Whoever changes a day's schedule holds this lock until the end of the transaction, so two
-- users adding a lot to the same day get one sequence each.
CREATE PROCEDURE korva_pec.pkg_lote_abate__trava_escala(p_data timestamp, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('korva_pec.escala_abate/' || p_codigo_empresa::text),
                                  to_char(p_data, 'YYYYMMDD')::integer);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__trava_escala TO korva_erp;

-- The lots of a day's schedule, in schedule order.
CREATE FUNCTION korva_pec.pkg_lote_abate__lotes_escala(p_data timestamp, p_codigo_empresa numeric,
                                                       p_id_linha_producao numeric) RETURNS numeric[]
LANGUAGE sql STABLE AS $$
    SELECT coalesce(array_agg(l.id_lote_abate ORDER BY l.sequencia NULLS LAST, l.numero_lote, l.id_lote_abate),
                    '{}')
      FROM korva_pec.lote_abate l
      JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.data >= date_trunc('day', p_data) AND l.data < date_trunc('day', p_data) + interval '1 day'
       AND o.codigo_empresa = p_codigo_empresa
       AND (coalesce(p_id_linha_producao, 0) = 0 OR o.id_linha_producao = p_id_linha_producao)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__lotes_escala TO korva_erp;

-- The sequence a lot added now would get: one after the highest of the day, 1 on an empty day.
CREATE FUNCTION korva_pec.pkg_lote_abate__proxima_sequencia(p_data timestamp, p_codigo_empresa numeric,
                                                            p_id_linha_producao numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(max(l.sequencia), 0) + 1
      FROM korva_pec.lote_abate l
     WHERE l.id_lote_abate = ANY (korva_pec.pkg_lote_abate__lotes_escala(p_data, p_codigo_empresa,
                                                                          p_id_linha_producao))
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__proxima_sequencia TO korva_erp;

-- Adds the lot of an order at the end of the day's schedule, under the day's lock; the
-- sequence it got is the result.
CREATE FUNCTION korva_pec.pkg_lote_abate__insere_lote_escala(p_id_lote_abate numeric, p_id_ordem_compra_gado numeric,
                                                             p_data timestamp, p_codigo_empresa numeric,
                                                             p_id_linha_producao numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_sequencia numeric;
BEGIN
    CALL korva_pec.pkg_lote_abate__trava_escala(p_data, p_codigo_empresa);
    v_sequencia := korva_pec.pkg_lote_abate__proxima_sequencia(p_data, p_codigo_empresa, p_id_linha_producao);
    INSERT INTO korva_pec.lote_abate (id_lote_abate, sequencia, data, id_ordem_compra_gado, codigo_empresa,
                                      id_linha_producao)
    SELECT p_id_lote_abate, v_sequencia, p_data, o.id_ordem_compra_gado, o.codigo_empresa, o.id_linha_producao
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    RETURN v_sequencia;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__insere_lote_escala TO korva_erp;

-- Moves a lot `p_passo` places (-1 earlier, +1 later) in its day's schedule: it changes
-- places with its neighbour and the day's lots are numbered 1, 2, ... in the new order. The
-- lot keeps its id; lots of other lines and days are not touched.
CREATE PROCEDURE korva_pec.pkg_lote_abate__move_abate(p_id_lote_abate numeric, p_data timestamp,
                                                      p_codigo_empresa numeric, p_id_linha_producao numeric,
                                                      p_passo integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_lotes numeric[];
    v_pos integer;
    v_vizinho numeric;
BEGIN
    CALL korva_pec.pkg_lote_abate__trava_escala(p_data, p_codigo_empresa);
    v_lotes := korva_pec.pkg_lote_abate__lotes_escala(p_data, p_codigo_empresa, p_id_linha_producao);
    v_pos := array_position(v_lotes, p_id_lote_abate);
    IF v_pos IS NULL THEN
        RAISE EXCEPTION 'Atenção! O Lote % não pertence à Escala do Abate de % desta Linha de Produção.',
            p_id_lote_abate, to_char(p_data, 'DD/MM/YYYY');
    END IF;
    IF v_pos + p_passo < 1 THEN
        RAISE EXCEPTION 'Atenção! O Lote já é o primeiro da Escala do Abate.';
    END IF;
    IF v_pos + p_passo > cardinality(v_lotes) THEN
        RAISE EXCEPTION 'Atenção! O Lote já é o último da Escala do Abate.';
    END IF;
    v_vizinho := v_lotes[v_pos + p_passo];
    v_lotes[v_pos + p_passo] := p_id_lote_abate;
    v_lotes[v_pos] := v_vizinho;
    UPDATE korva_pec.lote_abate l
       SET sequencia = s.ordem
      FROM unnest(v_lotes) WITH ORDINALITY AS s (id_lote_abate, ordem)
     WHERE l.id_lote_abate = s.id_lote_abate
       AND l.sequencia IS DISTINCT FROM s.ordem;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__move_abate TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_lote_abate__adianta_abate(p_id_lote_abate numeric, p_data timestamp,
                                                         p_codigo_empresa numeric, p_id_linha_producao numeric)
LANGUAGE sql AS $$
    CALL korva_pec.pkg_lote_abate__move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, -1)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__adianta_abate TO korva_erp;

CREATE PROCEDURE korva_pec.pkg_lote_abate__retarda_abate(p_id_lote_abate numeric, p_data timestamp,
                                                         p_codigo_empresa numeric, p_id_linha_producao numeric)
LANGUAGE sql AS $$
    CALL korva_pec.pkg_lote_abate__move_abate(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, 1)
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__retarda_abate TO korva_erp;
