-- A payable title is worth more than nothing: the database refuses a title of zero or a
-- negative value, as the title window and the installment run do. (A value below the cent does
-- not reach the table: the column keeps two decimals, and the window refuses more.)
--
-- Titles stored before the check may already break it. The migration keeps them: it reports
-- each such title as a warning and leaves it outside the check (by key), so no title is changed
-- or deleted and no new one may break it; it says how many stored titles the check met. The
-- view lists the titles that break it, for whoever settles them.
CREATE OR REPLACE VIEW korva_fin.v_titulo_pagar_valor_invalido AS
SELECT sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_fornecedor, valor
  FROM korva_fin.titulo_pagar
 WHERE valor IS NULL OR valor <= 0;

CREATE OR REPLACE PROCEDURE korva_fin.cria_check_valor_titulo()
LANGUAGE plpgsql AS $$
DECLARE
    r record;
    fora numeric[] := '{}';
    total bigint;
BEGIN
    SELECT count(*) INTO total FROM korva_fin.titulo_pagar;
    FOR r IN SELECT * FROM korva_fin.v_titulo_pagar_valor_invalido
              ORDER BY sequencial_titulo_pagar LOOP
        RAISE WARNING 'Título a pagar % (número %, empresa %, fornecedor %) com valor %: fora da verificação do valor',
            r.sequencial_titulo_pagar, r.numero_titulo, r.codigo_empresa, r.codigo_fornecedor,
            coalesce(CAST(r.valor AS text), 'nulo');
        fora := fora || r.sequencial_titulo_pagar;
    END LOOP;
    RAISE NOTICE 'Verificação do valor dos títulos a pagar: % títulos gravados, % fora dela',
        total, cardinality(fora);
    ALTER TABLE korva_fin.titulo_pagar DROP CONSTRAINT IF EXISTS ck_titulo_pagar_valor;
    EXECUTE format(
        'ALTER TABLE korva_fin.titulo_pagar ADD CONSTRAINT ck_titulo_pagar_valor CHECK (valor > 0%s)',
        CASE WHEN cardinality(fora) > 0
             THEN format(' OR sequencial_titulo_pagar = ANY (%L::numeric[])', fora)
             ELSE '' END);
END $$;

CALL korva_fin.cria_check_valor_titulo();
