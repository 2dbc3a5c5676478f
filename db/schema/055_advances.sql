-- Advances of an order and how they are paid: the supplier's payment preference, the entity
-- bank-account register, the settlement accounts of an order, the title species each user may
-- issue, the ledger accounts of the unified chart, the commitments of a user's cost objects and
-- the least of the payable titles that an advance links to.

-- ---------------------------------------------------------------------------------------------
-- The supplier's preferred payment data, under the names the payment windows use. SITUACAO
-- follows ATIVO ('A' active, 'I' inactive).
ALTER TABLE korva_mat.fornecedor
    ADD COLUMN codigo_agencia            varchar(10),
    ADD COLUMN conta_corrente_fornecedor varchar(20),
    ADD COLUMN digito_conta_corrente     varchar(2),
    ADD COLUMN tipo_conta                numeric(1)    CHECK (tipo_conta IN (1, 2, 3, 4)),
    ADD COLUMN forma_lancamento          varchar(1)    CHECK (forma_lancamento IN ('D', 'P', 'B')),
    ADD COLUMN tipo_chave                varchar(2)    CHECK (tipo_chave IN ('01', '02', '03', '04', '05')),
    ADD COLUMN chave_pix                 varchar(100),
    ADD COLUMN situacao                  varchar(1)
        GENERATED ALWAYS AS (CASE WHEN ativo = 1 THEN 'A' ELSE 'I' END) STORED;

-- ---------------------------------------------------------------------------------------------
-- Bank accounts and PIX keys of an entity (TIPO_CONTA 1 checking, 2 savings, 3 PIX); ATIVA null
-- counts as active.
CREATE SEQUENCE korva_fin.sq_conta_corrente_entidade;
GRANT USAGE ON SEQUENCE korva_fin.sq_conta_corrente_entidade TO korva_erp;
CREATE TABLE korva_fin.conta_corrente_entidade (
    id_conta_corrente_entidade numeric(10)   NOT NULL PRIMARY KEY,
    id_entidade                numeric(10)   NOT NULL REFERENCES korva_ven.entidade,
    codigo_banco               numeric(5)    REFERENCES korva_fin.banco,
    agencia                    varchar(10),
    digito_agencia             varchar(2),
    conta                      varchar(20),
    digito_conta               varchar(2),
    tipo_conta                 numeric(1)    CHECK (tipo_conta IN (1, 2, 3, 4)),
    tipo                       varchar(20),
    nome                       varchar(100),
    cnpj_cpf_favorecido        varchar(14),
    tipo_pessoa_favorecido     varchar(1)    CHECK (tipo_pessoa_favorecido IN ('F', 'J')),
    tipo_chave                 varchar(2)    CHECK (tipo_chave IN ('01', '02', '03', '04', '05')),
    chave_pix                  varchar(100),
    ativa                      numeric(1)    DEFAULT 1
);
GRANT SELECT, INSERT, UPDATE ON korva_fin.conta_corrente_entidade TO korva_erp;
CREATE INDEX ix_conta_corrente_entidade ON korva_fin.conta_corrente_entidade (id_entidade, codigo_banco, agencia, conta);
CREATE INDEX ix_conta_corrente_entidade_pix ON korva_fin.conta_corrente_entidade (id_entidade, chave_pix);

-- The accounts an order's settlement pays into; an account is linked to an order once.
CREATE SEQUENCE korva_pec.sq_acerto_conta_bancaria;
GRANT USAGE ON SEQUENCE korva_pec.sq_acerto_conta_bancaria TO korva_erp;
CREATE TABLE korva_pec.acerto_conta_bancaria (
    id_acerto_conta_bancaria   numeric(10)  NOT NULL PRIMARY KEY,
    id_ordem_compra_gado       numeric(10)  NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_conta_corrente_entidade numeric(10)  NOT NULL REFERENCES korva_fin.conta_corrente_entidade,
    UNIQUE (id_ordem_compra_gado, id_conta_corrente_entidade)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.acerto_conta_bancaria TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Title species a user (database role) may issue.
CREATE TABLE IF NOT EXISTS korva_fin.especie_titulo_usuario (
    id_especie_titulo numeric(10)  NOT NULL REFERENCES korva_fin.especie_titulo,
    usuario           varchar(30)  NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);
GRANT SELECT ON korva_fin.especie_titulo_usuario TO korva_erp;

-- Payable titles: what the advances need of them (the key, the settlement date of a paid title).
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar (
    sequencial_titulo_pagar numeric(10)    NOT NULL PRIMARY KEY,
    codigo_empresa          numeric(10)    REFERENCES korva_fis.empresa,
    codigo_fornecedor       numeric(10),
    numero_titulo           varchar(30),
    origem                  varchar(1),
    valor                   numeric(15,2)  NOT NULL DEFAULT 0,
    data_emissao            timestamp(0),
    data_vencimento         timestamp(0),
    data_baixa              timestamp(0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Ledger accounts of the unified chart (a commitment code names one by CONTA), the branches of a
-- company, and the cost objects of commitments and employees.
CREATE TABLE IF NOT EXISTS korva_fis.conta_contabil (
    codigo_conta_contabil     numeric(10)   NOT NULL PRIMARY KEY,
    codigo_empresa            numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    conta                     numeric(10)   NOT NULL,
    descricao                 varchar(100)  NOT NULL,
    codigo_conta_contabil_pai numeric(10)   REFERENCES korva_fis.conta_contabil
);
GRANT SELECT ON korva_fis.conta_contabil TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_conta_contabil_conta ON korva_fis.conta_contabil (conta, codigo_empresa);
CREATE INDEX IF NOT EXISTS ix_conta_contabil_pai ON korva_fis.conta_contabil (codigo_conta_contabil_pai);

CREATE TABLE IF NOT EXISTS korva_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil numeric(10)  NOT NULL REFERENCES korva_fis.conta_contabil,
    codigo_objeto_custo   numeric(10)  NOT NULL,
    PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
GRANT SELECT ON korva_fis.conta_contabil_objeto_custo TO korva_erp;

CREATE TABLE IF NOT EXISTS korva_fis.filial (
    codigo_empresa        numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    codigo_empresa_filial numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
GRANT SELECT ON korva_fis.filial TO korva_erp;

CREATE TABLE IF NOT EXISTS korva_ger.empenho_conta (
    codigo_empenho      numeric(10)  NOT NULL REFERENCES korva_ger.empenho,
    codigo_empresa      numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    codigo_objeto_custo numeric(10)  NOT NULL,
    PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
GRANT SELECT ON korva_ger.empenho_conta TO korva_erp;

CREATE TABLE IF NOT EXISTS korva_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric(10)  NOT NULL,
    codigo_funcionario  numeric(10)  NOT NULL REFERENCES korva_rh.funcionario,
    PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
GRANT SELECT ON korva_ger.objeto_custo_funcionario TO korva_erp;
