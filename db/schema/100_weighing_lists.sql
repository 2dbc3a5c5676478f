-- What the weighing lists of a slaughter lot read beyond the weighing tables: the lot's
-- observations and slaughter destination, the species weighed once per animal, the
-- typifications that condemn a carcass, the weight discount of a carcass and the animals of
-- a lot's sanitary slaughter.

ALTER TABLE korva_pec.lote_abate
    ADD COLUMN observacoes      varchar(4000),
    ADD COLUMN id_destino_abate numeric(10) REFERENCES korva_pec.destino_abate;

-- PESAGEM U: the species is weighed once per animal (one weight, no halves).
ALTER TABLE korva_pec.especie_gado
    ADD COLUMN pesagem varchar(1) CHECK (pesagem IN ('U', 'D'));

-- CONDENACAO 1: the carcass is condemned (with the typification's DESCONTO, when not 0).
ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN condenacao numeric(1) NOT NULL DEFAULT 0;

-- The weight the plant takes off a carcass, in percent.
ALTER TABLE korva_pec.carcaca_pesagem
    ADD COLUMN percentual_desconto_peso numeric(15,4) NOT NULL DEFAULT 0;

-- One row per animal slaughtered under sanitary control: not weighed on the floor, it counts
-- as one whole animal of PESO_MEDIO kilograms in the lot's totals.
CREATE SEQUENCE korva_pec.sq_abate_sanitario;
CREATE TABLE korva_pec.abate_sanitario (
    id_abate_sanitario   numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_abate_sanitario') PRIMARY KEY,
    id_lote_abate        numeric(10)     NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    id_especie_gado      numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    id_tipificacao_gado  numeric(10)     REFERENCES korva_pec.tipificacao_gado,
    id_qualidade_carcaca numeric(10)     REFERENCES korva_pec.qualidade_carcaca,
    peso_medio           numeric(15,3)   NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_pec.abate_sanitario TO korva_erp;
CREATE INDEX ix_abate_sanitario_lote ON korva_pec.abate_sanitario (id_lote_abate);
