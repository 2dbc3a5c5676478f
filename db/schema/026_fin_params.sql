-- Financial parameters of a company as far as the cattle purchase reads them: the shortest term,
-- in days, a payable may have, for the company and per commitment (accounting account).
-- Created only when the financial module has not created them.

CREATE TABLE IF NOT EXISTS korva_fin.parametros (
    id_parametro           numeric(10)   NOT NULL PRIMARY KEY,
    codigo_empresa         numeric(10)   NOT NULL UNIQUE REFERENCES korva_fis.empresa
);
GRANT SELECT ON korva_fin.parametros TO korva_erp;
ALTER TABLE korva_fin.parametros ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);

CREATE TABLE IF NOT EXISTS korva_fin.parametros_empenho (
    id_parametro           numeric(10)   NOT NULL REFERENCES korva_fin.parametros ON DELETE CASCADE,
    codigo_empenho         numeric(10)   NOT NULL REFERENCES korva_ger.empenho,
    PRIMARY KEY (id_parametro, codigo_empenho)
);
GRANT SELECT ON korva_fin.parametros_empenho TO korva_erp;
ALTER TABLE korva_fin.parametros_empenho ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);
