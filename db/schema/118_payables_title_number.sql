-- One payable title per number, company, species and supplier: the database refuses a second
-- one, so two users making installments of the same title at once cannot both store a number.
-- The titles of purchase-order advances are left out: each advance of an order gets a title
-- numbered by the order, so one order may hold several.
--
-- Titles stored before the index may already repeat a number. The migration keeps them: it
-- reports each group as a warning, leaves the first title of the group under the index and the
-- later ones outside it (by key), so no title is deleted and no new one may repeat the number.
-- The view lists the groups that repeat, for whoever settles them.
CREATE OR REPLACE VIEW korva_fin.v_titulo_pagar_numero_repetido AS
SELECT numero_titulo, codigo_empresa, sequencial_especie_titulo, codigo_fornecedor,
       array_agg(sequencial_titulo_pagar ORDER BY sequencial_titulo_pagar) AS chaves
  FROM korva_fin.titulo_pagar
 WHERE origem IS DISTINCT FROM 'A'
 GROUP BY numero_titulo, codigo_empresa, sequencial_especie_titulo, codigo_fornecedor
HAVING count(*) > 1;

CREATE OR REPLACE PROCEDURE korva_fin.cria_indice_numero_titulo()
LANGUAGE plpgsql AS $$
DECLARE
    r record;
    fora numeric[] := '{}';
BEGIN
    FOR r IN SELECT * FROM korva_fin.v_titulo_pagar_numero_repetido LOOP
        RAISE WARNING 'Títulos a pagar repetidos (número %, empresa %, espécie %, fornecedor %): %',
            r.numero_titulo, r.codigo_empresa, r.sequencial_especie_titulo, r.codigo_fornecedor,
            r.chaves;
        fora := fora || r.chaves[2:];
    END LOOP;
    DROP INDEX IF EXISTS korva_fin.uk_titulo_pagar_numero;
    EXECUTE format(
        'CREATE UNIQUE INDEX uk_titulo_pagar_numero ON korva_fin.titulo_pagar '
        '(numero_titulo, codigo_empresa, sequencial_especie_titulo, codigo_fornecedor) '
        'WHERE origem IS DISTINCT FROM %L%s', 'A',
        CASE WHEN cardinality(fora) > 0
             THEN format(' AND sequencial_titulo_pagar <> ALL (%L::numeric[])', fora)
             ELSE '' END);
END $$;

CALL korva_fin.cria_indice_numero_titulo();
