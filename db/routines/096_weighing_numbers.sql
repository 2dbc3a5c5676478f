-- The half-carcass numbers of a lot are unique: no two weighings of one lot carry the same
-- number, in either column, and a weighing does not carry one number twice. The check runs at
-- commit, so a run that renumbers the lot's weighings one by one passes through states that
-- clash for a moment; the advisory lock of the lot makes two transactions that both write
-- numbers into one lot check one after the other, the second seeing what the first committed.
--
-- That look-up sees what the first committed only under READ COMMITTED, where every statement
-- takes a new snapshot. A transaction of REPEATABLE READ or SERIALIZABLE keeps the snapshot it
-- took before it waited for the lock, so the numbers also go into a table of their own whose
-- unique key (lot, number) the server checks against every committed row, whatever the
-- snapshot: the second of two such transactions is refused there, with the same message.
CREATE TABLE korva_pec.carcaca_pesagem_numero (
    id_lote_abate      numeric(10) NOT NULL,
    numero             numeric(10) NOT NULL,
    id_carcaca_pesagem numeric(10) NOT NULL REFERENCES korva_pec.carcaca_pesagem ON DELETE CASCADE,
    CONSTRAINT uk_carcaca_pesagem_numero PRIMARY KEY (id_lote_abate, numero)
);
CREATE INDEX ix_carcaca_pesagem_numero_pesagem ON korva_pec.carcaca_pesagem_numero (id_carcaca_pesagem);
-- No grant: only the check below (which runs with the owner's rights) writes it.

CREATE FUNCTION korva_pec.carcaca_pesagem_numeros_trg() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    v_lote   numeric;
    v_c1     numeric;
    v_c2     numeric;
    v_numero numeric;
BEGIN
    SELECT c.id_lote_abate, c.carcaca1, c.carcaca2 INTO v_lote, v_c1, v_c2
      FROM korva_pec.carcaca_pesagem c
     WHERE c.id_carcaca_pesagem = NEW.id_carcaca_pesagem;
    IF NOT FOUND THEN
        RETURN NULL;  -- deleted later in the transaction (its numbers went with it)
    END IF;
    IF v_c1 IS NULL AND v_c2 IS NULL THEN
        DELETE FROM korva_pec.carcaca_pesagem_numero n WHERE n.id_carcaca_pesagem = NEW.id_carcaca_pesagem;
        RETURN NULL;  -- nothing numbered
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
    -- The numbers this weighing no longer carries, and those that another weighing of this
    -- transaction's view gave up (a renumbering run), leave the unique table first.
    DELETE FROM korva_pec.carcaca_pesagem_numero n
     WHERE n.id_carcaca_pesagem = NEW.id_carcaca_pesagem
       AND (n.id_lote_abate <> v_lote OR n.numero NOT IN (coalesce(v_c1, -1), coalesce(v_c2, -1)));
    DELETE FROM korva_pec.carcaca_pesagem_numero n
     WHERE n.id_lote_abate = v_lote AND n.numero IN (v_c1, v_c2)
       AND n.id_carcaca_pesagem <> NEW.id_carcaca_pesagem
       AND NOT EXISTS (SELECT 1 FROM korva_pec.carcaca_pesagem c
                        WHERE c.id_carcaca_pesagem = n.id_carcaca_pesagem AND c.id_lote_abate = v_lote
                          AND n.numero IN (c.carcaca1, c.carcaca2));
    FOREACH v_numero IN ARRAY ARRAY[v_c1, v_c2] LOOP
        CONTINUE WHEN v_numero IS NULL OR EXISTS (
            SELECT 1 FROM korva_pec.carcaca_pesagem_numero n
             WHERE n.id_lote_abate = v_lote AND n.numero = v_numero
               AND n.id_carcaca_pesagem = NEW.id_carcaca_pesagem);
        BEGIN
            INSERT INTO korva_pec.carcaca_pesagem_numero (id_lote_abate, numero, id_carcaca_pesagem)
            VALUES (v_lote, v_numero, NEW.id_carcaca_pesagem);
        EXCEPTION WHEN unique_violation OR serialization_failure THEN
            -- Another transaction committed the number after this one took its snapshot.
            RAISE EXCEPTION 'Atenção! A meia carcaça % já existe no Lote %. Verifique!', v_numero, v_lote
                  USING ERRCODE = 'unique_violation';
        END;
    END LOOP;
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
