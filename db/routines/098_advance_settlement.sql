-- The settlement lock of an order's advances, checked where it cannot be raced: under the order
-- row's lock, inside the transaction that writes the advance (its save, the link of its title).

-- 1 when the order has a live settlement that deducts advances (VALOR_ADIANTAMENTO > 0, not
-- cancelled), else 0, read after the order row is locked. The lock (FOR UPDATE) waits for any
-- transaction that is creating a settlement of the order (the settlement's reference to the
-- order holds a key-share lock on it until that transaction ends), so a settlement committed
-- meanwhile is seen here; and until the caller's transaction ends no settlement of the order can
-- be created or revived (see the trigger below).
CREATE FUNCTION korva_pec.pkg_adiantamento_compra_gado__acerto_com_adiantamento(p_id_ordem_compra_gado numeric)
RETURNS numeric LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM korva_pec.ordem_compra_gado o
      WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
        FOR UPDATE;
    RETURN CASE WHEN EXISTS (SELECT 1 FROM korva_pec.acerto a
                              WHERE a.id_ordem_compra_gado = p_id_ordem_compra_gado
                                AND a.valor_adiantamento > 0
                                AND a.cancelado = 0)
                THEN 1 ELSE 0 END;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_adiantamento_compra_gado__acerto_com_adiantamento TO korva_erp;

-- A settlement changed to deduct advances or taken back from cancellation holds the order row
-- as its creation does, so it waits for an advance being saved, and the advance's check waits
-- for it.
CREATE FUNCTION korva_pec.acerto_trava_ordem() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM korva_pec.ordem_compra_gado o
      WHERE o.id_ordem_compra_gado = NEW.id_ordem_compra_gado
        FOR KEY SHARE;
    RETURN NEW;
END;
$$;
CREATE TRIGGER tg_acerto_trava_ordem
    BEFORE UPDATE OF valor_adiantamento, cancelado ON korva_pec.acerto
    FOR EACH ROW
    WHEN (NEW.valor_adiantamento > 0 AND NEW.cancelado = 0
          AND (OLD.cancelado <> 0 OR coalesce(OLD.valor_adiantamento, 0) <= 0))
    EXECUTE FUNCTION korva_pec.acerto_trava_ordem();
