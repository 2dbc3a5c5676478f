-- The half-carcass numbers of a lot are unique: no two weighings of one lot carry the same
-- number, in either column, and a weighing does not carry one number twice. The check runs at
-- commit, so a run that renumbers the lot's weighings one by one passes through states that
-- clash for a moment; the advisory lock of the lot makes two transactions that both write
-- numbers into one lot check one after the other, the second seeing what the first committed.
CREATE FUNCTION korva_pec.carcaca_pesagem_numeros_trg() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_lote   numeric;
    v_c1     numeric;
    v_c2     numeric;
    v_numero numeric;
BEGIN
    SELECT c.id_lote_abate, c.carcaca1, c.carcaca2 INTO v_lote, v_c1, v_c2
      FROM korva_pec.carcaca_pesagem c
     WHERE c.id_carcaca_pesagem = NEW.id_carcaca_pesagem;
    IF NOT FOUND OR (v_c1 IS NULL AND v_c2 IS NULL) THEN
        RETURN NULL;  -- deleted later in the transaction, or nothing numbered
    END IF;
    PERFORM pg_advisory_xact_lock(hashtext('korva_pec.carcaca_pesagem/' || v_lote::text));
    IF v_c1 = v_c2 THEN
        v_numero := v_c1;
    ELSE
        SELECT n.numero INTO v_numero
          FROM (VALUES (v_c1), (v_c2)) AS n(numero)
         WHERE n.numero IS NOT NULL
           AND (EXISTS (SELECT 1 FROM korva_pec.carcaca_pesagem c
                         WHERE c.id_lote_abate = v_lote AND c.carcaca1 = n.numero
                           AND c.id_carcaca_pesagem <> NEW.id_carcaca_pesagem)
                OR EXISTS (SELECT 1 FROM korva_pec.carcaca_pesagem c
                            WHERE c.id_lote_abate = v_lote AND c.carcaca2 = n.numero
                              AND c.id_carcaca_pesagem <> NEW.id_carcaca_pesagem))
         ORDER BY n.numero
         LIMIT 1;
    END IF;
    IF v_numero IS NOT NULL THEN
        RAISE EXCEPTION 'Atenção! A meia carcaça % já existe no Lote %. Verifique!', v_numero, v_lote
              USING ERRCODE = 'unique_violation';
    END IF;
    RETURN NULL;
END;
$$;

-- Each check looks a number up in the lot by these, so committing a run costs the same for
-- every weighing whatever the size of the lot.
CREATE INDEX ix_carcaca_pesagem_numero1 ON korva_pec.carcaca_pesagem (id_lote_abate, carcaca1);
CREATE INDEX ix_carcaca_pesagem_numero2 ON korva_pec.carcaca_pesagem (id_lote_abate, carcaca2);

CREATE CONSTRAINT TRIGGER carcaca_pesagem_numeros
    AFTER INSERT OR UPDATE OF carcaca1, carcaca2, id_lote_abate ON korva_pec.carcaca_pesagem
    DEFERRABLE INITIALLY DEFERRED
    FOR EACH ROW EXECUTE FUNCTION korva_pec.carcaca_pesagem_numeros_trg();
