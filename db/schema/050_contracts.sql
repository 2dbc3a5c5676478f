-- Contracts of an order: the regional price indicators of the raw-material contracts and their
-- quotations, the hedge contracts with the prices locked on the futures market and the weight
-- each order applied of them, the quotations frozen when an order is released for settlement,
-- and the sales contracts an order is linked to.

-- ---------------------------------------------------------------------------------------------
-- Price indicators and their daily quotations (values per arroba)
CREATE SEQUENCE korva_pec.sq_regiao_compra_materia_prima;
CREATE TABLE korva_pec.regiao_compra_materia_prima (
    id_regiao_compra_materia_prima numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_regiao_compra_materia_prima') PRIMARY KEY,
    descricao                      varchar(100) NOT NULL
);
GRANT SELECT ON korva_pec.regiao_compra_materia_prima TO korva_erp;

CREATE SEQUENCE korva_pec.sq_indice_preco_mp;
CREATE TABLE korva_pec.indice_preco_mp (
    id_indice_mp numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_indice_preco_mp') PRIMARY KEY,
    descricao    varchar(100) NOT NULL,
    ativo        numeric(1)   NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_pec.indice_preco_mp TO korva_erp;

CREATE SEQUENCE korva_pec.sq_indice_preco_mp_movimento;
CREATE TABLE korva_pec.indice_preco_mp_movimento (
    id_indice_preco_mp_movimento   numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_indice_preco_mp_movimento') PRIMARY KEY,
    id_indice_mp                   numeric(10)   NOT NULL REFERENCES korva_pec.indice_preco_mp,
    data_indicador                 timestamp(0)  NOT NULL,
    uf                             varchar(2)    REFERENCES korva_mat.estado,
    id_regiao_compra_materia_prima numeric(10)   REFERENCES korva_pec.regiao_compra_materia_prima,
    valor_macho                    numeric(15,4) NOT NULL,
    valor_femea                    numeric(15,4)
);
GRANT SELECT ON korva_pec.indice_preco_mp_movimento TO korva_erp;
CREATE INDEX ix_indice_preco_mp_movimento ON korva_pec.indice_preco_mp_movimento (id_indice_mp, data_indicador);

-- The indicators a raw-material contract is priced by.
CREATE TABLE korva_pec.contrato_mp_indice_preco_mp (
    id_contrato_mp numeric(10) NOT NULL REFERENCES korva_pec.contrato_mp ON DELETE CASCADE,
    id_indice_mp   numeric(10) NOT NULL REFERENCES korva_pec.indice_preco_mp,
    PRIMARY KEY (id_contrato_mp, id_indice_mp)
);
GRANT SELECT ON korva_pec.contrato_mp_indice_preco_mp TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Hedge contracts of a supplier (situation L = released for use), their negotiations (the
-- arroba price locked on a date, for a number of futures contracts of so many arrobas each) and
-- the weight each order applied of a negotiation.
CREATE SEQUENCE korva_pec.sq_contrato_hedge;
CREATE TABLE korva_pec.contrato_hedge (
    id_contrato_hedge numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_contrato_hedge') PRIMARY KEY,
    codigo_empresa    numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    codigo_hedge      varchar(30)  NOT NULL,
    codigo_fornecedor numeric(10)  NOT NULL REFERENCES korva_mat.fornecedor,
    situacao_hedge    varchar(1)   NOT NULL DEFAULT 'P' CHECK (situacao_hedge IN ('P', 'L', 'E', 'C')),
    observacao        varchar(400)
);
GRANT SELECT ON korva_pec.contrato_hedge TO korva_erp;
CREATE INDEX ix_contrato_hedge_fornecedor ON korva_pec.contrato_hedge (codigo_fornecedor);

CREATE SEQUENCE korva_pec.sq_contrato_hedge_negociado;
CREATE TABLE korva_pec.contrato_hedge_negociado (
    id_contrato_hedge_negociado numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_contrato_hedge_negociado') PRIMARY KEY,
    id_contrato_hedge           numeric(10)   NOT NULL REFERENCES korva_pec.contrato_hedge ON DELETE CASCADE,
    observacao                  varchar(400),
    data_trava                  timestamp(0)  NOT NULL,
    valor_arroba                numeric(15,4) NOT NULL,
    valor_arroba_liberado       numeric(15,4) NOT NULL,
    peso_arroba_por_contrato    numeric(15,4) NOT NULL CHECK (peso_arroba_por_contrato >= 0),
    quantidade_contratos        numeric(10)   NOT NULL CHECK (quantidade_contratos >= 0)
);
GRANT SELECT ON korva_pec.contrato_hedge_negociado TO korva_erp;
CREATE INDEX ix_contrato_hedge_negociado ON korva_pec.contrato_hedge_negociado (id_contrato_hedge);

CREATE SEQUENCE korva_pec.sq_contrato_hedge_negociado_oc;
GRANT USAGE ON SEQUENCE korva_pec.sq_contrato_hedge_negociado_oc TO korva_erp;
CREATE TABLE korva_pec.contrato_hedge_negociado_oc (
    id_contrato_hedge_negociado_oc numeric(10)   NOT NULL PRIMARY KEY,
    id_contrato_hedge_negociado    numeric(10)   NOT NULL REFERENCES korva_pec.contrato_hedge_negociado,
    id_ordem_compra_gado           numeric(10)   NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    peso_utilizado                 numeric(15,4) NOT NULL CHECK (peso_utilizado > 0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.contrato_hedge_negociado_oc TO korva_erp;
CREATE INDEX ix_contrato_hedge_negociado_oc_ordem ON korva_pec.contrato_hedge_negociado_oc (id_ordem_compra_gado);
CREATE INDEX ix_contrato_hedge_negociado_oc_hedge ON korva_pec.contrato_hedge_negociado_oc (id_contrato_hedge_negociado);

-- ---------------------------------------------------------------------------------------------
-- The quotations an order was settled by, frozen when it was released for settlement.
CREATE SEQUENCE korva_pec.sq_ordem_compra_gado_indicador;
GRANT USAGE ON SEQUENCE korva_pec.sq_ordem_compra_gado_indicador TO korva_erp;
CREATE TABLE korva_pec.ordem_compra_gado_indicador (
    id_ordem_compra_gado_indicador numeric(10)   NOT NULL PRIMARY KEY,
    id_indice_preco_mp_movimento   numeric(10)   NOT NULL REFERENCES korva_pec.indice_preco_mp_movimento,
    data_indicador                 timestamp(0),
    id_regiao_compra_materia_prima numeric(10),
    uf                             varchar(2),
    valor_macho                    numeric(15,4),
    valor_femea                    numeric(15,4),
    id_ordem_compra_gado           numeric(10)   NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE
);
GRANT SELECT, INSERT, DELETE ON korva_pec.ordem_compra_gado_indicador TO korva_erp;
CREATE INDEX ix_ordem_compra_gado_indicador ON korva_pec.ordem_compra_gado_indicador (id_ordem_compra_gado);

-- ---------------------------------------------------------------------------------------------
-- Sales contracts of production, and the orders that buy for them.
CREATE TABLE IF NOT EXISTS korva_fin.representante (
    codigo_representante numeric(10)  NOT NULL PRIMARY KEY,
    razao_social         varchar(100) NOT NULL,
    ativo                numeric(1)   NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_fin.representante TO korva_erp;

-- The number format of a currency's amounts (",0.00" when none).
ALTER TABLE korva_fin.indice ADD COLUMN IF NOT EXISTS mascara varchar(30);

CREATE SEQUENCE IF NOT EXISTS korva_pcp.sq_contrato;
CREATE TABLE IF NOT EXISTS korva_pcp.contrato (
    id_contrato          numeric(10)   NOT NULL DEFAULT nextval('korva_pcp.sq_contrato') PRIMARY KEY,
    codigo_empresa       numeric(10)   REFERENCES korva_fis.empresa,
    descricao            varchar(200)  NOT NULL,
    data_contrato        timestamp(0),
    valor                numeric(15,2),
    situacao_contrato    numeric(1),   -- 1 Ag. Liberação, 2 Em Produção, 3 Suspenso, 4 Concluído
    tipo                 varchar(1),   -- I internal consumption, E export
    codigo_moeda         numeric(10)   REFERENCES korva_fin.indice,
    codigo_cliente       numeric(10)   REFERENCES korva_fin.cliente,
    codigo_representante numeric(10)   REFERENCES korva_fin.representante
);
GRANT SELECT ON korva_pcp.contrato TO korva_erp;

CREATE SEQUENCE korva_pec.sq_ordem_compra_gado_contrato;
GRANT USAGE ON SEQUENCE korva_pec.sq_ordem_compra_gado_contrato TO korva_erp;
CREATE TABLE korva_pec.ordem_compra_gado_contrato (
    id_ordem_compra_gado_contrato numeric(10) NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_contrato                   numeric(10) NOT NULL REFERENCES korva_pcp.contrato
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.ordem_compra_gado_contrato TO korva_erp;
CREATE INDEX ix_ordem_compra_gado_contrato ON korva_pec.ordem_compra_gado_contrato (id_ordem_compra_gado);
