-- What the order detail window reads besides the order row: the ranchers' signature cards, the
-- signature documents of a reception, and the ICMS collection guides of an order with the
-- electronic invoices they were paid for.

-- Signature cards of a rancher (ID_PECUARISTA = the rancher's entity); the newest by DATA_INCLUSAO
-- counts. A card with DATA_VIGENCIA is an expired one.
CREATE SEQUENCE korva_pec.sq_pecuarista_assinatura;
CREATE TABLE korva_pec.pecuarista_assinatura (
    id_pecuarista_assinatura  numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_pecuarista_assinatura') PRIMARY KEY,
    id_pecuarista             numeric(10)   NOT NULL REFERENCES korva_pec.pecuarista,
    data_inclusao             timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    data_vigencia             timestamp(0),
    cartao_assinatura_nome    varchar(200),
    cartao_assinatura_arquivo bytea,
    usuario                   varchar(30)   NOT NULL DEFAULT current_user
);
GRANT SELECT ON korva_pec.pecuarista_assinatura TO korva_erp;
CREATE INDEX ix_pecuarista_assinatura ON korva_pec.pecuarista_assinatura (id_pecuarista, data_inclusao DESC);

-- The conference of the signature documents of a reception (DOCUMENTACAO_ACEITA 1 accepted,
-- 0 or null refused or not checked).
CREATE SEQUENCE korva_pec.sq_recebimento_gado_assinatura;
CREATE TABLE korva_pec.recebimento_gado_assinatura (
    id_recebimento_gado_assinatura numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_recebimento_gado_assinatura') PRIMARY KEY,
    documentacao_aceita            numeric(1),
    data                           timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    usuario                        varchar(30)   NOT NULL DEFAULT current_user,
    observacao                     varchar(4000)
);
GRANT SELECT ON korva_pec.recebimento_gado_assinatura TO korva_erp;
ALTER TABLE korva_pec.recebimento_gado
    ADD COLUMN id_recebimento_gado_assinatura numeric(10) REFERENCES korva_pec.recebimento_gado_assinatura;

-- Electronic invoices (only what the guides grid shows of them).
CREATE SCHEMA IF NOT EXISTS korva_nfe;
GRANT USAGE ON SCHEMA korva_nfe TO korva_erp;
CREATE TABLE korva_nfe.nota_fiscal (
    id_nota_fiscal  numeric(10)    NOT NULL PRIMARY KEY,
    codigo_empresa  numeric(10)    NOT NULL REFERENCES korva_fis.empresa,
    numero          numeric(10)    NOT NULL,
    serie           varchar(5),
    chave_acesso    varchar(44),
    data_emissao    timestamp(0),
    valor_total     numeric(15,2)
);
GRANT SELECT ON korva_nfe.nota_fiscal TO korva_erp;

-- ICMS collection guides paid for the entry invoices of an order.
CREATE SEQUENCE korva_pec.sq_ordem_compra_guia_rec_icms;
CREATE TABLE korva_pec.ordem_compra_guia_rec_icms (
    id_ordem_compra_guia_rec_icms numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_ordem_compra_guia_rec_icms') PRIMARY KEY,
    id_ordem_compra_gado          numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    sequencial_nota_entrada       numeric(10)     NOT NULL REFERENCES korva_mat.nota_entrada,
    id_nota_fiscal                numeric(10)     REFERENCES korva_nfe.nota_fiscal,
    numero_guia                   varchar(30),
    valor_pagamento               numeric(15,2),
    frete                         numeric(15,2),
    icms_pauta                    numeric(15,2),
    taxa                          numeric(15,2),
    aproveitamento                numeric(15,2)
);
GRANT SELECT ON korva_pec.ordem_compra_guia_rec_icms TO korva_erp;
CREATE INDEX ix_ordem_compra_guia_rec_icms ON korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
