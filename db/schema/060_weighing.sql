-- Carcass weighings beyond the scale's own columns: the second half graded on its own, the
-- slaughter record of each weighing with what the reclassification writes back, the active
-- flag of a typification, and the log of weighing changes that other plants replicate.

-- Side B of a carcass, for companies that grade both halves.
ALTER TABLE korva_pec.carcaca_pesagem
    ADD COLUMN id_tipificacao_gado_b  numeric(10) REFERENCES korva_pec.tipificacao_gado,
    ADD COLUMN id_qualidade_carcaca_b numeric(10) REFERENCES korva_pec.qualidade_carcaca;

ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN ativo numeric(1) NOT NULL DEFAULT 1;

-- The slaughter record of a weighing: what the floor registered for the head.
ALTER TABLE korva_pec.registro_abate
    ADD COLUMN id_carcaca_pesagem numeric(10) REFERENCES korva_pec.carcaca_pesagem ON DELETE CASCADE,
    ADD COLUMN id_especie         numeric(10) REFERENCES korva_pec.especie_gado,
    ADD COLUMN id_qualidade       numeric(10) REFERENCES korva_pec.qualidade_carcaca,
    ADD COLUMN id_qualidade_b     numeric(10) REFERENCES korva_pec.qualidade_carcaca,
    ADD COLUMN id_tipificacao     numeric(10) REFERENCES korva_pec.tipificacao_gado,
    ADD COLUMN id_tipificacao_b   numeric(10) REFERENCES korva_pec.tipificacao_gado;
CREATE INDEX ix_registro_abate_carcaca ON korva_pec.registro_abate (id_carcaca_pesagem);

-- Every change of a weighing or of its slaughter record, for the replication to the other
-- plants. REPLICACAO = 1 when the change was written in replication mode (a reclassification
-- the buyer confirmed), 0 for any other write.
CREATE SEQUENCE korva_pec.sq_carcaca_pesagem_log;
-- The log trigger of the weighings runs with the rights of the user who changed a weighing.
GRANT USAGE ON SEQUENCE korva_pec.sq_carcaca_pesagem_log TO korva_erp;
CREATE TABLE korva_pec.carcaca_pesagem_log (
    id_carcaca_pesagem_log numeric(12)   NOT NULL DEFAULT nextval('korva_pec.sq_carcaca_pesagem_log') PRIMARY KEY,
    tabela                 varchar(30)   NOT NULL,
    operacao               varchar(1)    NOT NULL CHECK (operacao IN ('U', 'D')),
    id_carcaca_pesagem     numeric(10),
    id_lote_abate          numeric(10),
    replicacao             numeric(1)    NOT NULL DEFAULT 0,
    usuario                varchar(63)   NOT NULL DEFAULT current_user,
    data                   timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT ON korva_pec.carcaca_pesagem_log TO korva_erp;
CREATE INDEX ix_carcaca_pesagem_log_pesagem ON korva_pec.carcaca_pesagem_log (id_carcaca_pesagem);
