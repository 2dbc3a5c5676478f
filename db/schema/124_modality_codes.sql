-- Bar-code types: the layouts of the slips a bank issues. A modality row names its type
-- (titulo_pagar_modalidade.id_tipo_codbar) and the type picks the field map that splits the
-- code. CODIGO_BARRA_PADRAO 1 marks the type a slip of that bank gets when its bank is entered.
CREATE SEQUENCE korva_fin.sq_tipo_codbar;
CREATE TABLE korva_fin.tipo_codbar (
    id_tipo_codbar      numeric(5)   NOT NULL PRIMARY KEY DEFAULT nextval('korva_fin.sq_tipo_codbar'),
    codigo_banco        numeric(5)   NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
    descricao           varchar(60)  NOT NULL,
    codigo_barra_padrao numeric(1)   NOT NULL DEFAULT 0 CHECK (codigo_barra_padrao IN (0, 1))
);
GRANT SELECT ON korva_fin.tipo_codbar TO korva_erp;
CREATE INDEX ix_tipo_codbar_banco ON korva_fin.tipo_codbar (codigo_banco, codigo_barra_padrao);

-- A map row may belong to one type of its bank; the bank register writes its rows without a
-- type, and such a row belongs to every type of its bank.
ALTER TABLE korva_fin.config_boleto
    ADD COLUMN id_tipo_codbar numeric(5) REFERENCES korva_fin.tipo_codbar ON DELETE CASCADE;

-- The map as the modality window reads it: one row per map row and bar-code type.
CREATE OR REPLACE VIEW korva_fin.v_config_boleto AS
    SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho,
           c.descricao, c.tipo, t.id_tipo_codbar
      FROM korva_fin.config_boleto c
      JOIN korva_fin.tipo_codbar t
        ON t.codigo_banco = c.codigo_banco
       AND (c.id_tipo_codbar IS NULL OR c.id_tipo_codbar = t.id_tipo_codbar);

-- The four blocks of a utility or tax bill's typed line (11 digits and their check digit each).
ALTER TABLE korva_fin.titulo_pagar_modalidade
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco1 varchar(12),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco2 varchar(12),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco3 varchar(12),
    ADD COLUMN IF NOT EXISTS linha_digitavel_bloco4 varchar(12);
