-- Cost distribution of payable titles: cost objects and their users, the kind of a commitment
-- group, ledger accounts that take cost objects, accounting histories, the distribution lines
-- themselves, an entry invoice's own distribution and the stored distribution tables.

-- ---------------------------------------------------------------------------------------------
-- Settings
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne timestamp(0);

-- 1: a title of the species must be distributed to its whole value.
ALTER TABLE korva_fin.especie_titulo
    ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;

-- ---------------------------------------------------------------------------------------------
-- Cost objects (cost centres of the plant); a user may use those linked to his staff row
-- (korva_ger.objeto_custo_funcionario).
CREATE TABLE IF NOT EXISTS korva_ger.objeto_custo (
    codigo_objeto_custo numeric(10)   NOT NULL PRIMARY KEY,
    descricao           varchar(100)  NOT NULL,
    ativo               numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_ger.objeto_custo TO korva_erp;

-- D expenses, I non-operating; other kinds (raw material 'M') cannot take a title's costs.
ALTER TABLE korva_ger.grupo_empenho ADD COLUMN IF NOT EXISTS tipo varchar(1);

-- 1: the account takes cost objects.
ALTER TABLE korva_fis.conta_contabil ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1) DEFAULT 0;

-- Accounting histories a distribution line may name.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_historico;
CREATE TABLE IF NOT EXISTS korva_fis.historico (
    id_historico     numeric(10)   NOT NULL PRIMARY KEY DEFAULT nextval('korva_fis.sq_historico'),
    codigo_historico numeric(10)   NOT NULL UNIQUE,
    descricao        varchar(100)  NOT NULL
);
GRANT SELECT ON korva_fis.historico TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- The distribution lines of a title. ORIGEM 'A' marks a line written by the entry invoice or a
-- distribution table: its commitment and cost object are kept fixed in the line editor.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_custo_titulo_pagar START 100;
GRANT USAGE ON SEQUENCE korva_fin.sq_custo_titulo_pagar TO korva_erp;
ALTER TABLE korva_fin.custo_titulo_pagar
    ADD COLUMN IF NOT EXISTS origem       varchar(1),
    ADD COLUMN IF NOT EXISTS observacao   varchar(500),
    ADD COLUMN IF NOT EXISTS id_historico numeric(10) REFERENCES korva_fis.historico;

-- An entry invoice's origin (M: typed in the materials module) and its own distribution.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS origem varchar(1) DEFAULT 'M';
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_custo;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_custo (
    id_nota_entrada_custo   numeric(12)    NOT NULL PRIMARY KEY DEFAULT nextval('korva_mat.sq_nota_entrada_custo'),
    sequencial_nota_entrada numeric(10)    NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
    codigo_empenho          numeric(10)    NOT NULL REFERENCES korva_ger.empenho,
    codigo_objeto_custo     numeric(10)    REFERENCES korva_ger.objeto_custo,
    valor                   numeric(15,2)  NOT NULL
);
GRANT SELECT ON korva_mat.nota_entrada_custo TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_nota_entrada_custo ON korva_mat.nota_entrada_custo (sequencial_nota_entrada);

-- Stored distribution tables: shares of a title's value by commitment and cost object.
CREATE TABLE IF NOT EXISTS korva_ger.tabela_rateio (
    id_tabela_rateio numeric(10)   NOT NULL PRIMARY KEY,
    descricao        varchar(100)  NOT NULL
);
GRANT SELECT ON korva_ger.tabela_rateio TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_ger.tabela_rateio_item (
    id_tabela_rateio_item numeric(10)   NOT NULL PRIMARY KEY,
    id_tabela_rateio      numeric(10)   NOT NULL REFERENCES korva_ger.tabela_rateio ON DELETE CASCADE,
    codigo_empenho        numeric(10)   NOT NULL REFERENCES korva_ger.empenho,
    codigo_objeto_custo   numeric(10)   REFERENCES korva_ger.objeto_custo,
    percentual            numeric(7,4)  NOT NULL CHECK (percentual > 0 AND percentual <= 100)
);
GRANT SELECT ON korva_ger.tabela_rateio_item TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_tabela_rateio_item ON korva_ger.tabela_rateio_item (id_tabela_rateio);

-- The duplicate rule of a title number (company, species, supplier) is looked up by this.
CREATE INDEX IF NOT EXISTS ix_titulo_pagar_numero
    ON korva_fin.titulo_pagar (numero_titulo, codigo_empresa, codigo_fornecedor);
