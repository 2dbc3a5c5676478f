-- Items of an order and what their rules read: one item per species, the tax rates of the
-- order's totals, and the carcass discount tables of a company with the copy each order keeps.

-- ---------------------------------------------------------------------------------------------
-- One item per species in an order: the item save refuses a second one, and so does the table.
ALTER TABLE korva_pec.item_ordem_compra_gado
    ADD CONSTRAINT uq_item_ordem_compra_gado_especie UNIQUE (id_ordem_compra_gado, id_especie_gado);

-- Rates of the order totals: the state's ICMS rate for cattle, the property's Funrural rate and
-- the ICMS discount of a species' official value in a state (percentage of the value taxed;
-- 0 = no discount).
ALTER TABLE korva_mat.estado ADD COLUMN IF NOT EXISTS aliquota_icms_gado numeric(15,4);
ALTER TABLE korva_pec.propriedade_rural ADD COLUMN IF NOT EXISTS aliquota_funrural numeric(15,4);
ALTER TABLE korva_pec.pauta_compra_gado ADD COLUMN IF NOT EXISTS desconto_icms numeric(15,4) DEFAULT 0;

-- ---------------------------------------------------------------------------------------------
-- Carcass discounts of a company: per weight classification, typification and quality.
CREATE SEQUENCE korva_pec.sq_tabela_desconto;
CREATE TABLE korva_pec.tabela_desconto (
    id_tabela_desconto       numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_tabela_desconto') PRIMARY KEY,
    codigo_empresa           numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    id_classificacao_pesagem numeric(10)     NOT NULL REFERENCES korva_pec.classificacao_pesagem,
    id_tipificacao_gado      numeric(10)     REFERENCES korva_pec.tipificacao_gado,
    id_qualidade_carcaca     numeric(10)     REFERENCES korva_pec.qualidade_carcaca,
    percentual_desconto      numeric(15,4)   NOT NULL DEFAULT 0 CHECK (percentual_desconto BETWEEN 0 AND 100),
    UNIQUE (codigo_empresa, id_classificacao_pesagem, id_tipificacao_gado, id_qualidade_carcaca)
);
GRANT SELECT ON korva_pec.tabela_desconto TO korva_erp;
CREATE INDEX ix_tabela_desconto_classificacao ON korva_pec.tabela_desconto (id_classificacao_pesagem);

-- The order's copy: its percentages can change without touching the company's table. A row is
-- copied once per order.
CREATE SEQUENCE korva_pec.sq_ordem_compra_tabela_descont;
GRANT USAGE ON SEQUENCE korva_pec.sq_ordem_compra_tabela_descont TO korva_erp;
CREATE TABLE korva_pec.ordem_compra_tabela_desconto (
    id_oc_tabela_desconto numeric(10)     NOT NULL PRIMARY KEY,
    id_tabela_desconto    numeric(10)     NOT NULL REFERENCES korva_pec.tabela_desconto,
    id_ordem_compra_gado  numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    percentual_desconto   numeric(15,4)   NOT NULL DEFAULT 0 CHECK (percentual_desconto BETWEEN 0 AND 100),
    data_criacao          timestamp(0)    DEFAULT localtimestamp(0),
    usuario_criacao       varchar(30)     DEFAULT current_user,
    data_alteracao        timestamp(0),
    usuario_alteracao     varchar(30),
    UNIQUE (id_ordem_compra_gado, id_tabela_desconto)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.ordem_compra_tabela_desconto TO korva_erp;

-- ---------------------------------------------------------------------------------------------
