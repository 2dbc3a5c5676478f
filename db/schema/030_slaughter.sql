-- Reception and slaughter of the cattle of an order: receptions, producer and entry invoices,
-- slaughter lots with their pens and price lines, truck and carcass weighings, settlements.

-- ---------------------------------------------------------------------------------------------
-- Receptions
CREATE SEQUENCE korva_pec.sq_recebimento_gado;
CREATE TABLE korva_pec.recebimento_gado (
    id_recebimento_gado       numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_recebimento_gado') PRIMARY KEY,
    id_ordem_compra_gado      numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data                      timestamp(0)    NOT NULL DEFAULT localtimestamp(0),
    id_propriedade_rural      numeric(10)     REFERENCES korva_pec.propriedade_rural,
    id_entidade_proprietario  numeric(10)     REFERENCES korva_ven.entidade,
    pecuarista_principal      numeric(1)      DEFAULT 1, -- 0: cattle of another supplier
    procedencia               varchar(100),
    sequencial_transportadora numeric(10)     REFERENCES korva_ven.transportadora,
    placa                     varchar(10),
    conferente                varchar(60),
    observacao                varchar(4000),
    quantidade                numeric(10),
    valor_frete               numeric(15,2),
    documentos_aceitos        numeric(1)      DEFAULT 0 -- signature documents checked and accepted
);
GRANT SELECT, UPDATE ON korva_pec.recebimento_gado TO korva_erp;
CREATE INDEX ix_recebimento_gado_ordem ON korva_pec.recebimento_gado (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_item_recebimento_gado;
CREATE TABLE korva_pec.item_recebimento_gado (
    id_item_recebimento_gado numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_item_recebimento_gado') PRIMARY KEY,
    id_recebimento_gado      numeric(10)  NOT NULL REFERENCES korva_pec.recebimento_gado ON DELETE CASCADE,
    id_especie_gado          numeric(10)  NOT NULL REFERENCES korva_pec.especie_gado,
    quantidade               numeric(10)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_pec.item_recebimento_gado TO korva_erp;
CREATE INDEX ix_item_recebimento_gado ON korva_pec.item_recebimento_gado (id_recebimento_gado);

-- Producer invoices of the order's cattle
CREATE SEQUENCE korva_pec.sq_nota_fiscal_produtor;
CREATE TABLE korva_pec.nota_fiscal_produtor (
    id_nota_fiscal_produtor numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_nota_fiscal_produtor') PRIMARY KEY,
    id_ordem_compra_gado    numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    id_entidade             numeric(10)     REFERENCES korva_ven.entidade,
    id_propriedade_rural    numeric(10)     REFERENCES korva_pec.propriedade_rural,
    numero                  varchar(20),
    serie                   varchar(5),
    data_emissao            timestamp(0),
    quantidade              numeric(10),
    valor_total_bruto       numeric(15,2)
);
GRANT SELECT, UPDATE ON korva_pec.nota_fiscal_produtor TO korva_erp;
CREATE INDEX ix_nota_fiscal_produtor_ordem ON korva_pec.nota_fiscal_produtor (id_ordem_compra_gado);

-- Entry invoices (the supplier code is the supplier's entity id)
CREATE SEQUENCE korva_mat.sq_nota_entrada;
CREATE TABLE korva_mat.nota_entrada (
    sequencial_nota_entrada  numeric(10)     NOT NULL DEFAULT nextval('korva_mat.sq_nota_entrada') PRIMARY KEY,
    codigo_empresa           numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    codigo_fornecedor        numeric(10)     NOT NULL REFERENCES korva_mat.fornecedor,
    nota_entrada             numeric(10)     NOT NULL,
    serie                    varchar(5),
    data_emissao             timestamp(0),
    data_entrada             timestamp(0),
    codigo_natureza_operacao numeric(10,4),
    valor_total              numeric(15,2),
    valor_icms               numeric(15,2),
    id_ordem_compra_gado     numeric(10)     REFERENCES korva_pec.ordem_compra_gado
);
GRANT SELECT ON korva_mat.nota_entrada TO korva_erp;
CREATE INDEX ix_nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);
CREATE INDEX ix_nota_entrada_ordem ON korva_mat.nota_entrada (id_ordem_compra_gado);

-- ---------------------------------------------------------------------------------------------
-- Slaughter lots. SITUACAO A (or null) active, C cancelled for invoicing; the weighing is closed
-- when DATA_ENCERRAMENTO and USUARIO_ENCERRAMENTO are set; DATA_FECHAMENTO closes the schedule.
CREATE SEQUENCE korva_pec.sq_lote_abate;
GRANT USAGE ON SEQUENCE korva_pec.sq_lote_abate TO korva_erp;
CREATE TABLE korva_pec.lote_abate (
    id_lote_abate            numeric(10)     NOT NULL PRIMARY KEY,
    id_ordem_compra_gado     numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    codigo_empresa           numeric(10)     REFERENCES korva_fis.empresa,
    id_linha_producao        numeric(10)     REFERENCES korva_pcp.linha_producao,
    numero_lote              numeric(10),
    sequencia                numeric(5),
    data                     timestamp(0),
    data_inicio              timestamp(0),
    data_fim                 timestamp(0),
    quantidade               numeric(10),
    id_entidade_proprietario numeric(10)     REFERENCES korva_ven.entidade,
    id_propriedade_rural     numeric(10)     REFERENCES korva_pec.propriedade_rural,
    origem                   varchar(1),
    situacao                 varchar(1)      CHECK (situacao IN ('A', 'C')),
    data_fechamento          timestamp(0),
    usuario_fechamento       varchar(30),
    data_encerramento        timestamp(0),
    usuario_encerramento     varchar(30),
    data_liberacao_fat       timestamp(0),
    usuario_liberacao_fat    varchar(30),
    data_liberacao_fat_wf    timestamp(0),
    observacoes_acerto       varchar(4000),
    habilitado_ue            numeric(1)      DEFAULT 0
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.lote_abate TO korva_erp;
CREATE INDEX ix_lote_abate_ordem ON korva_pec.lote_abate (id_ordem_compra_gado, sequencia);
CREATE INDEX ix_lote_abate_data ON korva_pec.lote_abate (id_linha_producao, data);

CREATE SEQUENCE korva_pec.sq_lote_abate_curral;
CREATE TABLE korva_pec.lote_abate_curral (
    id_lote_abate_curral     numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_lote_abate_curral') PRIMARY KEY,
    id_lote_abate            numeric(10)  NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    id_item_recebimento_gado numeric(10)  REFERENCES korva_pec.item_recebimento_gado,
    curral                   varchar(20),
    quantidade               numeric(10)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_pec.lote_abate_curral TO korva_erp;
CREATE INDEX ix_lote_abate_curral_lote ON korva_pec.lote_abate_curral (id_lote_abate);

CREATE SEQUENCE korva_pec.sq_registro_abate;
CREATE TABLE korva_pec.registro_abate (
    id_registro_abate numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_registro_abate') PRIMARY KEY,
    id_lote_abate     numeric(10)   NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    data              timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    sequencia_abate   numeric(10),
    id_especie_gado   numeric(10)   REFERENCES korva_pec.especie_gado,
    usuario           varchar(30)   DEFAULT current_user
);
GRANT SELECT, UPDATE ON korva_pec.registro_abate TO korva_erp;
CREATE INDEX ix_registro_abate_lote ON korva_pec.registro_abate (id_lote_abate);

-- Price lines of a lot (TIPO_PESO M carcass, V live weight)
CREATE SEQUENCE korva_pec.sq_lote_abate_preco;
GRANT USAGE ON SEQUENCE korva_pec.sq_lote_abate_preco TO korva_erp;
CREATE TABLE korva_pec.lote_abate_preco (
    id_lote_abate_preco            numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_lote_abate_preco') PRIMARY KEY,
    id_lote_abate                  numeric(10)     NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    tipo_peso                      varchar(1)      NOT NULL DEFAULT 'M' CHECK (tipo_peso IN ('M', 'V')),
    id_classificacao_pesagem       numeric(10)     REFERENCES korva_pec.classificacao_pesagem,
    id_tipificacao_gado            numeric(10)     REFERENCES korva_pec.tipificacao_gado,
    id_qualidade_carcaca           numeric(10)     REFERENCES korva_pec.qualidade_carcaca,
    id_idade                       numeric(10)     REFERENCES korva_pec.idade,
    id_especie_gado_nota           numeric(10)     REFERENCES korva_pec.especie_gado,
    especie_pauta                  numeric(10)     REFERENCES korva_pec.especie_gado,
    quantidade                     numeric(10)     NOT NULL DEFAULT 0,
    quantidade_acerto              numeric(10),
    peso                           numeric(15,3)   NOT NULL DEFAULT 0,
    desconto_peso                  numeric(15,3)   DEFAULT 0,
    desconto                       numeric(15,4),
    percentual_aproveitamento      numeric(15,4)   DEFAULT 100,
    peso_liquido                   numeric(15,3)   DEFAULT 0,
    valor_unitario                 numeric(15,4)   DEFAULT 0,
    valor_unitario_original        numeric(15,4)   DEFAULT 0,
    valor_desconto_funrural        numeric(15,2)   DEFAULT 0,
    rastreado                      numeric(1)      DEFAULT 0,
    tipo_bonus                     varchar(1),
    valor_bonus                    numeric(15,4),
    tipo_valor                     varchar(1),
    valor_bonus_desconto           numeric(15,4),
    tp_acrescimo_habilitacao       varchar(1),
    acrescimo_habilitacao          numeric(15,4),
    id_lote_abate_preco_condenacao numeric(10)     REFERENCES korva_pec.lote_abate_preco,
    justificativa_alteracao_valor  varchar(4000),
    situacao_aprovacao             varchar(1)
);
GRANT SELECT, INSERT, UPDATE ON korva_pec.lote_abate_preco TO korva_erp;
CREATE INDEX ix_lote_abate_preco_lote ON korva_pec.lote_abate_preco (id_lote_abate, tipo_peso);

CREATE SEQUENCE korva_pec.sq_lote_abate_preco_liberado;
CREATE TABLE korva_pec.lote_abate_preco_liberado (
    id_lote_abate_preco_liberado numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_lote_abate_preco_liberado') PRIMARY KEY,
    id_lote_abate_preco          numeric(10)     NOT NULL REFERENCES korva_pec.lote_abate_preco ON DELETE CASCADE,
    preco_liberado               numeric(15,4)   NOT NULL,
    usuario                      varchar(30)     DEFAULT current_user,
    data                         timestamp(0)    DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_pec.lote_abate_preco_liberado TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Weighings: trucks at the scale, carcasses on the slaughter floor (two halves per head)
CREATE SEQUENCE korva_pec.sq_pesagem_gado;
CREATE TABLE korva_pec.pesagem_gado (
    id_pesagem_gado      numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_pesagem_gado') PRIMARY KEY,
    id_ordem_compra_gado numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data                 timestamp(0)    NOT NULL DEFAULT localtimestamp(0),
    placa                varchar(10),
    peso_bruto           numeric(15,3),
    tara                 numeric(15,3),
    peso_liquido         numeric(15,3),
    quantidade           numeric(10)
);
GRANT SELECT ON korva_pec.pesagem_gado TO korva_erp;
CREATE INDEX ix_pesagem_gado_ordem ON korva_pec.pesagem_gado (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_carcaca_pesagem;
GRANT USAGE ON SEQUENCE korva_pec.sq_carcaca_pesagem TO korva_erp;
CREATE TABLE korva_pec.carcaca_pesagem (
    id_carcaca_pesagem       numeric(10)     NOT NULL PRIMARY KEY,
    id_lote_abate            numeric(10)     NOT NULL REFERENCES korva_pec.lote_abate,
    id_especie_gado          numeric(10)     REFERENCES korva_pec.especie_gado,
    id_classificacao_pesagem numeric(10)     REFERENCES korva_pec.classificacao_pesagem,
    id_qualidade_carcaca     numeric(10)     REFERENCES korva_pec.qualidade_carcaca,
    id_tipificacao_gado      numeric(10)     REFERENCES korva_pec.tipificacao_gado,
    id_idade                 numeric(10)     REFERENCES korva_pec.idade,
    carcaca1                 numeric(10),
    carcaca2                 numeric(10),
    peso1                    numeric(15,3),
    peso2                    numeric(15,3),
    pesagem_unica            varchar(1),
    sequencia_abate          numeric(10),
    origem                   varchar(1)      DEFAULT 'B', -- B scale, M manual
    modificado               numeric(1)      DEFAULT 0,
    liberado_entrada         numeric(1)      DEFAULT 0,
    data_pesagem             timestamp(0)    DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.carcaca_pesagem TO korva_erp;
CREATE INDEX ix_carcaca_pesagem_lote ON korva_pec.carcaca_pesagem (id_lote_abate, id_carcaca_pesagem);

-- ---------------------------------------------------------------------------------------------
-- Settlements of an order's lots
CREATE SEQUENCE korva_pec.sq_acerto;
CREATE TABLE korva_pec.acerto (
    id_acerto            numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_acerto') PRIMARY KEY,
    id_ordem_compra_gado numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    codigo_empresa       numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    data                 timestamp(0)    NOT NULL DEFAULT localtimestamp(0),
    situacao_acerto      varchar(1)      DEFAULT 'A' CHECK (situacao_acerto IN ('A', 'E', 'C')),
    encerrado            numeric(1)      NOT NULL DEFAULT 0,
    cancelado            numeric(1)      NOT NULL DEFAULT 0,
    situacao_pagamento   varchar(1),
    aliquota_funrural    numeric(15,4),
    valor_bruto          numeric(15,2),
    valor_funrural       numeric(15,2),
    valor_despesas       numeric(15,2),
    valor_adiantamento   numeric(15,2),
    valor_liquido        numeric(15,2),
    observacoes          varchar(4000),
    usuario              varchar(30)     DEFAULT current_user
);
GRANT SELECT ON korva_pec.acerto TO korva_erp;
CREATE INDEX ix_acerto_ordem ON korva_pec.acerto (id_ordem_compra_gado);

CREATE TABLE korva_pec.acerto_lote (
    id_acerto     numeric(10)  NOT NULL REFERENCES korva_pec.acerto ON DELETE CASCADE,
    id_lote_abate numeric(10)  NOT NULL REFERENCES korva_pec.lote_abate,
    PRIMARY KEY (id_acerto, id_lote_abate)
);
GRANT SELECT ON korva_pec.acerto_lote TO korva_erp;
CREATE INDEX ix_acerto_lote_lote ON korva_pec.acerto_lote (id_lote_abate);

-- TIPO_NOTA P producer invoice, C complementary
CREATE SEQUENCE korva_pec.sq_acerto_nota_fiscal;
CREATE TABLE korva_pec.acerto_nota_fiscal (
    id_acerto_nota_fiscal   numeric(10)  NOT NULL DEFAULT nextval('korva_pec.sq_acerto_nota_fiscal') PRIMARY KEY,
    id_acerto               numeric(10)  NOT NULL REFERENCES korva_pec.acerto ON DELETE CASCADE,
    sequencial_nota_entrada numeric(10)  NOT NULL REFERENCES korva_mat.nota_entrada,
    tipo_nota               varchar(1)   NOT NULL DEFAULT 'P'
);
GRANT SELECT ON korva_pec.acerto_nota_fiscal TO korva_erp;
CREATE INDEX ix_acerto_nota_fiscal_acerto ON korva_pec.acerto_nota_fiscal (id_acerto);
CREATE INDEX ix_acerto_nota_fiscal_nota ON korva_pec.acerto_nota_fiscal (sequencial_nota_entrada);

-- ---------------------------------------------------------------------------------------------
