-- Contracts of an order: the working-day window of the price indicators, the balance of a
-- negotiated hedge, and the release of an order for settlement.

-- ---------------------------------------------------------------------------------------------
-- First day of the indicator window of an order slaughtered on p_data_abate: the window ends
-- the day before slaughter, spans at least p_dias_contrato calendar days and holds at least
-- p_dias_uteis business days of the company. Business days are those korva.e_dia_util and
-- korva.dias_uteis count (Monday to Friday less the holidays of korva_fin.feriado of the company
-- or of every company); the holidays are read once for the whole window. The window never
-- reaches further back than 366 days: when those do not hold enough business days the result is
-- null.
CREATE FUNCTION korva_pec.pkg_contrato_mp__inicio_janela_indicadores(
    p_codigo_empresa numeric, p_data_abate timestamp, p_dias_contrato numeric, p_dias_uteis numeric)
RETURNS timestamp
LANGUAGE sql STABLE AS $$
    WITH janela AS (
        SELECT p_data_abate::date - 1 AS fim,
               p_data_abate::date - least(greatest(coalesce(p_dias_contrato, 0), 0), 366)::int AS inicio_contrato),
    feriados AS (
        SELECT DISTINCT f.data::date AS dia
          FROM korva_fin.feriado f, janela j
         WHERE f.data >= j.fim - 365 AND f.data < j.fim + 1
           AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa)),
    uteis AS (
        SELECT d::date AS dia, count(*) OVER (ORDER BY d DESC) AS acumulado
          FROM janela j, generate_series(j.fim - 365, j.fim, interval '1 day') d
         WHERE extract(isodow FROM d) < 6
           AND NOT EXISTS (SELECT 1 FROM feriados h WHERE h.dia = d::date))
    SELECT CASE WHEN coalesce(p_dias_uteis, 0) <= 0 THEN j.inicio_contrato::timestamp
                ELSE least(j.inicio_contrato, (SELECT max(u.dia) FROM uteis u WHERE u.acumulado >= p_dias_uteis))::timestamp
           END
      FROM janela j
     WHERE p_data_abate IS NOT NULL
       AND (coalesce(p_dias_uteis, 0) <= 0 OR EXISTS (SELECT 1 FROM uteis u WHERE u.acumulado >= p_dias_uteis))
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_contrato_mp__inicio_janela_indicadores TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- What is left of a negotiated hedge: its arrobas (per contract times contracts) less what every
-- order applied of it.
CREATE FUNCTION korva_pec.pkg_contrato_hedge__saldo(p_id_contrato_hedge_negociado numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT n.peso_arroba_por_contrato * n.quantidade_contratos
           - coalesce((SELECT sum(a.peso_utilizado)
                         FROM korva_pec.contrato_hedge_negociado_oc a
                        WHERE a.id_contrato_hedge_negociado = n.id_contrato_hedge_negociado), 0)
      FROM korva_pec.contrato_hedge_negociado n
     WHERE n.id_contrato_hedge_negociado = p_id_contrato_hedge_negociado
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_contrato_hedge__saldo TO korva_erp;

-- A negotiated hedge is never applied beyond its arrobas, whoever writes the application: the
-- negotiation row is locked while the applications are summed, so two orders applying the same
-- hedge at once wait for each other.
CREATE FUNCTION korva_pec.tg_contrato_hedge_negociado_oc_saldo() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_capacidade numeric;
    v_aplicado   numeric;
BEGIN
    SELECT n.peso_arroba_por_contrato * n.quantidade_contratos
      INTO v_capacidade
      FROM korva_pec.contrato_hedge_negociado n
     WHERE n.id_contrato_hedge_negociado = NEW.id_contrato_hedge_negociado
       FOR UPDATE;
    SELECT coalesce(sum(a.peso_utilizado), 0)
      INTO v_aplicado
      FROM korva_pec.contrato_hedge_negociado_oc a
     WHERE a.id_contrato_hedge_negociado = NEW.id_contrato_hedge_negociado;
    IF v_aplicado > v_capacidade THEN
        RAISE EXCEPTION 'Atenção! O peso aplicado excede o saldo do Contrato Hedge!'
            USING ERRCODE = 'check_violation';
    END IF;
    RETURN NULL;
END;
$$;
CREATE CONSTRAINT TRIGGER contrato_hedge_negociado_oc_saldo
    AFTER INSERT OR UPDATE ON korva_pec.contrato_hedge_negociado_oc
    FOR EACH ROW EXECUTE FUNCTION korva_pec.tg_contrato_hedge_negociado_oc_saldo();

-- ---------------------------------------------------------------------------------------------
-- korva_pec.pkg_ordem_compra_gado.liberar_acerto: the database's side of releasing an order for
-- settlement, called after the order's quotations were frozen. Refuses an order that does not
-- exist or has no frozen quotation; marks the order released, in the session's name and at the
-- server's moment. Only this routine and its undo write the release marks (see
-- db/routines/097_state_guards.sql).
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__liberar_acerto(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
    IF NOT EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado_indicador i
                    WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'Atenção! Ordem de Compra % sem indicadores para o acerto!', p_id_ordem_compra_gado;
    END IF;
    UPDATE korva_pec.ordem_compra_gado
       SET liberado_para_acerto = 1, usuario_liberacao_acerto = session_user,
           data_liberacao_acerto = localtimestamp(0)
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__liberar_acerto TO korva_erp;

-- The undo of the release: the order's frozen quotations go and the release marks are cleared.
CREATE PROCEDURE korva_pec.pkg_ordem_compra_gado__desfazer_liberar_acerto(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    PERFORM korva_pec.pkg_ordem_compra_gado__le_ordem(p_id_ordem_compra_gado);
    DELETE FROM korva_pec.ordem_compra_gado_indicador WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
    UPDATE korva_pec.ordem_compra_gado
       SET liberado_para_acerto = 0, usuario_liberacao_acerto = NULL, data_liberacao_acerto = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_ordem_compra_gado__desfazer_liberar_acerto TO korva_erp;
