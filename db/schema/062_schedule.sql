-- The slaughter schedule of a day: whether a company closes its schedules once weighing has
-- started, and a lot that holds pens, weighings or price lines cannot be deleted from it (the
-- plant's records of that lot would go with it).

ALTER TABLE korva_pec.parametros
    ADD COLUMN fechamento_escala_abate numeric(1) DEFAULT 0;

ALTER TABLE korva_pec.lote_abate_curral
    DROP CONSTRAINT lote_abate_curral_id_lote_abate_fkey,
    ADD CONSTRAINT lote_abate_curral_id_lote_abate_fkey
        FOREIGN KEY (id_lote_abate) REFERENCES korva_pec.lote_abate;
ALTER TABLE korva_pec.lote_abate_preco
    DROP CONSTRAINT lote_abate_preco_id_lote_abate_fkey,
    ADD CONSTRAINT lote_abate_preco_id_lote_abate_fkey
        FOREIGN KEY (id_lote_abate) REFERENCES korva_pec.lote_abate;
-- carcaca_pesagem already refers to the lot without a cascade.
