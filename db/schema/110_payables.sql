-- Accounts payable: the payable title row whole, its approval trail, the day rates of the
-- currencies, the payments and reversals that settle a title, the invoice settlements, the
-- supplier advances, the entry invoices' due-date rows, contracts and exchange contracts, and
-- the settings the title windows read.

-- ---------------------------------------------------------------------------------------------
-- Settings
ALTER TABLE korva.config_korva
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1)  DEFAULT 0,
    ADD COLUMN IF NOT EXISTS utiliza_academico        numeric(1)  DEFAULT 0,
    ADD COLUMN IF NOT EXISTS calculo_faturamento      varchar(20);

ALTER TABLE korva_fin.parametros
    ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1)  DEFAULT 0,
    ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric(5)  DEFAULT 0,
    ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(10) REFERENCES korva_fis.empresa,
    ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira      numeric(2),
    ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento        numeric(10);

ALTER TABLE korva_rh.funcionario
    ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar     numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) DEFAULT 0;

-- Accounting parameters by name (p$dias_emissao_titulo_avulso: days back an issue date may lie).
CREATE TABLE IF NOT EXISTS korva_fis.parametro_contabil (
    nome    varchar(60)    NOT NULL PRIMARY KEY,
    valor_n numeric(15,4),
    valor_c varchar(200)
);
GRANT SELECT ON korva_fis.parametro_contabil TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Currencies: the rate of a currency index on a day (the latest rate on or before it counts).
CREATE TABLE korva_fin.valor_indice_dia (
    codigo_indice numeric(10)    NOT NULL REFERENCES korva_fin.indice,
    data          date           NOT NULL,
    valor         numeric(15,6)  NOT NULL,
    PRIMARY KEY (codigo_indice, data)
);
GRANT SELECT ON korva_fin.valor_indice_dia TO korva_erp;
ALTER TABLE korva_fin.indice
    ADD COLUMN IF NOT EXISTS cifra   varchar(10),
    ADD COLUMN IF NOT EXISTS mascara varchar(30);

-- ---------------------------------------------------------------------------------------------
-- The payable title, whole. Dates of due and discount are days; amounts NUMERIC.
ALTER TABLE korva_fin.titulo_pagar
    ADD COLUMN codigo_empenho                numeric(10),
    ADD COLUMN data_vencimento_original      timestamp(0),
    ADD COLUMN multa                         numeric(15,2)  DEFAULT 0,
    ADD COLUMN mora_diaria                   numeric(15,2)  DEFAULT 0,
    ADD COLUMN desconto                      numeric(15,2)  DEFAULT 0,
    ADD COLUMN data_desconto                 timestamp(0),
    ADD COLUMN sequencial_especie_titulo     numeric(10)    REFERENCES korva_fin.especie_titulo,
    ADD COLUMN abatimento                    numeric(15,2)  DEFAULT 0,
    ADD COLUMN despesas                      numeric(15,2)  DEFAULT 0,
    ADD COLUMN codigo_indice                 numeric(10)    DEFAULT 1 REFERENCES korva_fin.indice,
    ADD COLUMN numero_titulo_banco           varchar(30)    DEFAULT '.',
    ADD COLUMN codigo_objeto_custo           numeric(10),
    ADD COLUMN codigo_banco                  numeric(5)     REFERENCES korva_fin.banco,
    ADD COLUMN desconto_diario               numeric(15,2)  DEFAULT 0,
    ADD COLUMN juros_multa                   numeric(9,4)   DEFAULT 0,
    ADD COLUMN juros_mora                    numeric(9,4)   DEFAULT 0,
    ADD COLUMN codigo_usuario                numeric(12),
    ADD COLUMN id_contrato                   numeric(10),
    ADD COLUMN valor_juros                   numeric(15,2)  DEFAULT 0,
    ADD COLUMN observacao                    varchar(1024),
    ADD COLUMN usuario_criacao               varchar(30),
    ADD COLUMN codigo_empresa_local          numeric(10)    REFERENCES korva_fis.empresa,
    ADD COLUMN modalidade_pagamento          varchar(2)     DEFAULT '00',
    ADD COLUMN campo_livre                   varchar(25),
    ADD COLUMN codigo_agencia_fornecedor     varchar(10),
    ADD COLUMN digito_agencia_fornecedor     varchar(2),
    ADD COLUMN codigo_banco_fornecedor       numeric(5),
    ADD COLUMN conta_corrente_fornecedor     varchar(20),
    ADD COLUMN digito_conta_fornecedor       varchar(2),
    ADD COLUMN tipo_documento                varchar(2),
    ADD COLUMN finalidade_doc                varchar(2),
    ADD COLUMN tipo_conta                    varchar(2),
    ADD COLUMN instrucao                     varchar(40),
    ADD COLUMN carteira                      varchar(3),
    ADD COLUMN fator_vencimento              varchar(4),
    ADD COLUMN digito_codigo_barra           varchar(1),
    ADD COLUMN nosso_numero                  varchar(20),
    ADD COLUMN razao_social_favorecido       varchar(100),
    ADD COLUMN tipo_pessoa_favorecido        varchar(1),
    ADD COLUMN cnpj_cpf_favorecido           varchar(14),
    ADD COLUMN valor_documento               numeric(15,2)  DEFAULT 0,
    ADD COLUMN valor_carteira                numeric(15,2)  DEFAULT 0,
    ADD COLUMN documento                     varchar(30),
    ADD COLUMN taxa_boleto                   numeric(15,2)  DEFAULT 0,
    ADD COLUMN tipo_desconto                 varchar(1)     DEFAULT 'P' CHECK (tipo_desconto IN ('P', 'V')),
    ADD COLUMN sequencial_nota_entrada       numeric(10),
    ADD COLUMN data_fechamento_cambio        timestamp(0),
    ADD COLUMN valor_fechamento_cambio       numeric(15,6)  DEFAULT 0,
    ADD COLUMN compra_gado_aprovada          numeric(1),
    ADD COLUMN id_boletim_ocorrencia_dev     numeric(10),
    ADD COLUMN id_boletim_ocorrencia_gnre    numeric(10),
    ADD COLUMN sequencial_tributacao_entrada numeric(10),
    ADD COLUMN codigo_favorecido             numeric(10),
    ADD COLUMN id_cte_viagem                 numeric(10),
    ADD COLUMN id_adiantamento_fornecedor    numeric(10),
    ADD COLUMN sequencial_romaneio           numeric(10),
    ADD COLUMN observacao_pagfor             varchar(40),
    ADD COLUMN id_conta_corrente_entidade    numeric(10),
    ADD COLUMN id_contrato_cambio            numeric(10),
    ADD COLUMN id_ordem_venda                numeric(10),
    -- read by the list, written elsewhere
    ADD COLUMN valor_pago                    numeric(15,2)  DEFAULT 0,
    ADD COLUMN usuario_baixa                 varchar(30),
    ADD COLUMN codigo_tipo_baixa             varchar(5),
    ADD COLUMN justificativa                 varchar(200),
    ADD COLUMN situacao_aprovacao            varchar(1)     DEFAULT 'N' CHECK (situacao_aprovacao IN ('N', 'V', 'A', 'R')),
    ADD COLUMN usuario_aprovacao_pagto       varchar(30),
    ADD COLUMN data_aprovacao_pagto          timestamp(0),
    ADD COLUMN codigo_cliente                numeric(10),
    ADD COLUMN codigo_representante          numeric(10),
    ADD COLUMN pedido_cheque                 numeric(1)     DEFAULT 0,
    ADD COLUMN finalidade_cheque             varchar(60),
    ADD COLUMN finalidade_titulo             varchar(60),
    ADD COLUMN numero_recno_dataflex         numeric(10)    DEFAULT 0,
    ADD COLUMN ano_nosso_numero              numeric(4),
    ADD COLUMN status_pagfor                 varchar(1),
    ADD COLUMN data_baixa_pagfor             timestamp(0),
    ADD COLUMN usuario_redirecionamento      varchar(30),
    ADD COLUMN data_redirecionamento         timestamp(0),
    ADD COLUMN data_integracao               timestamp(0),
    ADD COLUMN data_envio                    timestamp(0),
    ADD COLUMN data_criacao                  timestamp(0)   DEFAULT localtimestamp(0),
    ADD COLUMN excluir_fluxo_caixa           numeric(1)     DEFAULT 0,
    ADD COLUMN id_integracao_contabil        numeric(10),
    ADD COLUMN titulo_icms_frete             numeric(1)     DEFAULT 0,
    ADD COLUMN pagamento_antecipado_liberado numeric(1)     DEFAULT 0;
CREATE INDEX ix_titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX ix_titulo_pagar_vencimento ON korva_fin.titulo_pagar (data_vencimento);
CREATE INDEX ix_titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor);

-- Approval steps of a title: V checked, A approved, R refused.
CREATE SEQUENCE korva_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE korva_fin.titulo_pagar_aprovacao (
    id_titulo_pagar_aprovacao numeric(10)   NOT NULL DEFAULT nextval('korva_fin.sq_titulo_pagar_aprovacao') PRIMARY KEY,
    sequencial_titulo_pagar   numeric(10)   NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    tipo                      varchar(1)    NOT NULL CHECK (tipo IN ('V', 'A', 'R', 'N')),
    usuario                   varchar(30)   NOT NULL,
    data                      timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_fin.titulo_pagar_aprovacao TO korva_erp;
CREATE INDEX ix_titulo_pagar_aprovacao ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

-- Payment modalities of a title, as far as the list reads them (the modality records are
-- edited by their own window).
CREATE SEQUENCE korva_fin.sq_titulo_pagar_modalidade;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar_modalidade TO korva_erp;
CREATE TABLE korva_fin.titulo_pagar_modalidade (
    id_titulo_pagar_modalidade numeric(10)   NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar    numeric(10)   NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    descricao_modalidade       varchar(60)   NOT NULL,
    valor                      numeric(15,2) NOT NULL DEFAULT 0
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar_modalidade TO korva_erp;
CREATE INDEX ix_titulo_pagar_modalidade ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- A title sent in an electronic-payment file; RETORNO stays null until the bank answers.
CREATE TABLE korva_fin.item_pagamento_eletronico (
    id_item_pagamento_eletronico numeric(10)  NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar      numeric(10)  NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    retorno                      varchar(1)
);
GRANT SELECT ON korva_fin.item_pagamento_eletronico TO korva_erp;
CREATE INDEX ix_item_pagamento_eletronico ON korva_fin.item_pagamento_eletronico (sequencial_titulo_pagar);

-- ---------------------------------------------------------------------------------------------
-- Bank accounts of the companies and their movements.
CREATE TABLE korva_fin.agencia (
    codigo_agencia numeric(10)  NOT NULL PRIMARY KEY,
    codigo_banco   numeric(5)   NOT NULL REFERENCES korva_fin.banco,
    numero_agencia varchar(10)  NOT NULL
);
GRANT SELECT ON korva_fin.agencia TO korva_erp;
CREATE TABLE korva_fin.conta_corrente (
    codigo_conta_corrente numeric(10)  NOT NULL PRIMARY KEY,
    codigo_agencia        numeric(10)  NOT NULL REFERENCES korva_fin.agencia,
    numero_conta          varchar(20)  NOT NULL
);
GRANT SELECT ON korva_fin.conta_corrente TO korva_erp;
CREATE SEQUENCE korva_fin.sq_movimento_bancario;
CREATE TABLE korva_fin.movimento_bancario (
    sequencial_movimento_bancario numeric(12)   NOT NULL PRIMARY KEY,
    codigo_conta_corrente         numeric(10)   REFERENCES korva_fin.conta_corrente,
    codigo_especie                varchar(10),
    documento                     varchar(30),
    situacao                      varchar(1),   -- C reconciled
    data                          timestamp(0)  NOT NULL,
    usuario                       varchar(30)   NOT NULL
);
GRANT SELECT ON korva_fin.movimento_bancario TO korva_erp;

-- A bank payment of a title. A reversed payment leaves this table for ESTORNO_PAGAMENTO_TITULO.
CREATE SEQUENCE korva_fin.sq_pagamento_titulo;
CREATE TABLE korva_fin.pagamento_titulo (
    sequencial_pagamento_titulo   numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar       numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_movimento_bancario numeric(12)    REFERENCES korva_fin.movimento_bancario,
    id_titulo_pagar_modalidade    numeric(10),
    data                          timestamp(0)   NOT NULL,
    codigo_tipo_baixa             varchar(5),
    usuario                       varchar(30)    NOT NULL,
    data_criacao                  timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    acrescimo1                    numeric(15,2)  NOT NULL DEFAULT 0,
    acrescimo2                    numeric(15,2)  NOT NULL DEFAULT 0,
    desconto1                     numeric(15,2)  NOT NULL DEFAULT 0,
    desconto2                     numeric(15,2)  NOT NULL DEFAULT 0,
    valor_bruto                   numeric(15,2)  NOT NULL,
    valor_liquido                 numeric(15,2)  NOT NULL,
    moeda_pagamento               numeric(10)    NOT NULL DEFAULT 1 REFERENCES korva_fin.indice,
    valor_cotacao                 numeric(15,6)  NOT NULL DEFAULT 1,
    observacao                    varchar(200)
);
GRANT SELECT ON korva_fin.pagamento_titulo TO korva_erp;
CREATE INDEX ix_pagamento_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);

-- A reversal: the movement it generated, and the payments it took back.
CREATE SEQUENCE korva_fin.sq_estorno_pagamento;
CREATE TABLE korva_fin.estorno_pagamento (
    id_estorno_pagamento          numeric(12)   NOT NULL PRIMARY KEY,
    sequencial_movimento_bancario numeric(12)   REFERENCES korva_fin.movimento_bancario,
    data                          timestamp(0)  NOT NULL,
    usuario                       varchar(30)   NOT NULL,
    data_criacao                  timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_fin.estorno_pagamento TO korva_erp;
CREATE TABLE korva_fin.estorno_pagamento_titulo (
    id_estorno_pagamento          numeric(12)    NOT NULL REFERENCES korva_fin.estorno_pagamento,
    sequencial_titulo_pagar       numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_movimento_bancario numeric(12)    REFERENCES korva_fin.movimento_bancario,
    codigo_tipo_baixa             varchar(5),
    acrescimo1                    numeric(15,2)  NOT NULL DEFAULT 0,
    acrescimo2                    numeric(15,2)  NOT NULL DEFAULT 0,
    desconto1                     numeric(15,2)  NOT NULL DEFAULT 0,
    desconto2                     numeric(15,2)  NOT NULL DEFAULT 0,
    valor_bruto                   numeric(15,2)  NOT NULL,
    valor_liquido                 numeric(15,2)  NOT NULL,
    moeda_pagamento               numeric(10)    NOT NULL DEFAULT 1 REFERENCES korva_fin.indice,
    valor_cotacao                 numeric(15,6)  NOT NULL DEFAULT 1,
    observacao                    varchar(200),
    data_criacao                  timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    PRIMARY KEY (id_estorno_pagamento, sequencial_titulo_pagar)
);
GRANT SELECT ON korva_fin.estorno_pagamento_titulo TO korva_erp;
CREATE INDEX ix_estorno_pagamento_titulo ON korva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Settlements of a title against an invoice (ORIGEM_LANCAMENTO LTR: from receivables), and
-- those awaiting approval in the workflow.
CREATE TABLE korva_fin.pagamento_fatura (
    id_pagamento_fatura     numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    data                    timestamp(0)   NOT NULL,
    codigo_tipo_baixa       varchar(5),
    usuario                 varchar(30)    NOT NULL,
    data_criacao            timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    acrescimo1              numeric(15,2)  NOT NULL DEFAULT 0,
    acrescimo2              numeric(15,2)  NOT NULL DEFAULT 0,
    desconto1               numeric(15,2)  NOT NULL DEFAULT 0,
    desconto2               numeric(15,2)  NOT NULL DEFAULT 0,
    valor_bruto             numeric(15,2)  NOT NULL,
    valor_liquido           numeric(15,2)  NOT NULL,
    observacao              varchar(200),
    origem_lancamento       varchar(3)
);
GRANT SELECT ON korva_fin.pagamento_fatura TO korva_erp;
CREATE INDEX ix_pagamento_fatura ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE TABLE korva_ger.pagamento_fatura_wf (
    id_pagamento_fatura_wf  numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    situacao                varchar(1)     NOT NULL DEFAULT 'P',
    data                    timestamp(0)   NOT NULL,
    codigo_tipo_baixa       varchar(5),
    usuario                 varchar(30)    NOT NULL,
    data_criacao            timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    acrescimo1              numeric(15,2)  NOT NULL DEFAULT 0,
    acrescimo2              numeric(15,2)  NOT NULL DEFAULT 0,
    desconto1               numeric(15,2)  NOT NULL DEFAULT 0,
    desconto2               numeric(15,2)  NOT NULL DEFAULT 0,
    valor_bruto             numeric(15,2)  NOT NULL,
    valor_liquido           numeric(15,2)  NOT NULL,
    observacao              varchar(200)
);
GRANT SELECT ON korva_ger.pagamento_fatura_wf TO korva_erp;
CREATE INDEX ix_pagamento_fatura_wf ON korva_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- Cancellations of settlements (TIPO P: of a payable).
CREATE TABLE korva_fin.historico_cancelamento_liquida (
    id_historico_cancelamento numeric(12)    NOT NULL PRIMARY KEY,
    tipo                      varchar(1)     NOT NULL,
    id_documento              numeric(10)    NOT NULL,
    usuario                   varchar(30)    NOT NULL,
    data                      timestamp(0),
    valor                     numeric(15,2),
    data_criacao              timestamp(0)   NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_fin.historico_cancelamento_liquida TO korva_erp;
CREATE INDEX ix_historico_cancelamento_liquida ON korva_fin.historico_cancelamento_liquida (tipo, id_documento);

-- ---------------------------------------------------------------------------------------------
-- Supplier advances: the financial side of an advance, keyed by its title.
CREATE TABLE korva_fin.adiantamento_fornecedor (
    id_adiantamento_fornecedor numeric(10)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar    numeric(10)    UNIQUE,
    codigo_fornecedor          numeric(10),
    valor_adiantamento         numeric(15,2)  NOT NULL DEFAULT 0
);
-- Read with an advance's title; an order's advance deleted with its unpaid title takes it along.
GRANT SELECT, DELETE ON korva_fin.adiantamento_fornecedor TO korva_erp;

-- Due-date rows of an entry invoice: which titles pay it, with how much.
CREATE TABLE korva_mat.vencimentos_nota (
    sequencial_nota_entrada numeric(10)    NOT NULL REFERENCES korva_mat.nota_entrada,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    valor_pago              numeric(15,2)  NOT NULL DEFAULT 0,
    PRIMARY KEY (sequencial_nota_entrada, sequencial_titulo_pagar)
);
GRANT SELECT, DELETE ON korva_mat.vencimentos_nota TO korva_erp;
CREATE INDEX ix_vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);

-- Contracts that titles of origin T pay, and exchange contracts of foreign-currency titles.
CREATE TABLE korva_fin.tipo_contrato (
    id_tipo_contrato      numeric(10)  NOT NULL PRIMARY KEY,
    descricao             varchar(60)  NOT NULL,
    tipo                  varchar(2)   NOT NULL,
    codigo_fornecedor_tit numeric(10)
);
GRANT SELECT ON korva_fin.tipo_contrato TO korva_erp;
CREATE TABLE korva_fin.contrato (
    id_contrato       numeric(10)    NOT NULL PRIMARY KEY,
    id_tipo_contrato  numeric(10)    NOT NULL REFERENCES korva_fin.tipo_contrato,
    codigo_empresa    numeric(10)    REFERENCES korva_fis.empresa,
    codigo_fornecedor numeric(10),
    data_emissao      timestamp(0),
    data_vencimento   timestamp(0),
    valor             numeric(15,2)
);
GRANT SELECT ON korva_fin.contrato TO korva_erp;
CREATE TABLE korva_fin.contrato_cambio (
    id_contrato_cambio      numeric(10)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    valor_cambio            numeric(15,6)  NOT NULL
);
GRANT SELECT ON korva_fin.contrato_cambio TO korva_erp;
CREATE INDEX ix_contrato_cambio_titulo ON korva_fin.contrato_cambio (sequencial_titulo_pagar);

-- Occurrences of a title, as far as the rebate of the save reads them.
CREATE TABLE korva_fin.ocorrencia_pagar (
    codigo_ocorrencia numeric(10)  NOT NULL PRIMARY KEY,
    descricao         varchar(60)  NOT NULL,
    tipo_complemento  varchar(1),
    campo_modificacao varchar(1),
    tipo_modificacao  varchar(1),
    atualiza_titulo   numeric(1)   DEFAULT 0
);
GRANT SELECT ON korva_fin.ocorrencia_pagar TO korva_erp;
CREATE TABLE korva_fin.historico_ocorrencia (
    id_historico_ocorrencia numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    codigo_ocorrencia       numeric(10)    NOT NULL REFERENCES korva_fin.ocorrencia_pagar,
    complemento             varchar(60),
    usuario                 varchar(30),
    data                    timestamp(0)   DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.historico_ocorrencia TO korva_erp;
CREATE INDEX ix_historico_ocorrencia ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Species that go through approval.
ALTER TABLE korva_fin.especie_titulo ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) DEFAULT 0;

-- Enrolments of academic titles: an enrolment belongs to a company through its course.
CREATE SCHEMA IF NOT EXISTS korva_acad;
GRANT USAGE ON SCHEMA korva_acad TO korva_erp;
CREATE TABLE korva_acad.curso (
    id_curso       numeric(10)  NOT NULL PRIMARY KEY,
    descricao      varchar(60)  NOT NULL,
    codigo_empresa numeric(10)  NOT NULL REFERENCES korva_fis.empresa
);
GRANT SELECT ON korva_acad.curso TO korva_erp;
CREATE TABLE korva_acad.serie (
    id_serie numeric(10)  NOT NULL PRIMARY KEY,
    id_curso numeric(10)  NOT NULL REFERENCES korva_acad.curso
);
GRANT SELECT ON korva_acad.serie TO korva_erp;
CREATE TABLE korva_acad.matricula (
    id_matricula numeric(10)  NOT NULL PRIMARY KEY,
    id_serie     numeric(10)  NOT NULL REFERENCES korva_acad.serie,
    ano          numeric(4)
);
GRANT SELECT ON korva_acad.matricula TO korva_erp;

-- Sale orders behind an entry invoice (through the invoices of the sale).
CREATE TABLE IF NOT EXISTS korva_ven.ordem_venda (
    id_ordem_venda                numeric(10)  NOT NULL PRIMARY KEY,
    descricao                     varchar(100) NOT NULL,
    numero_referencia_frigorifico varchar(30),
    numero_referencia_cliente     varchar(30)
);
GRANT SELECT ON korva_ven.ordem_venda TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_ven.invoice (
    id_invoice     numeric(10)  NOT NULL PRIMARY KEY,
    id_ordem_venda numeric(10)  NOT NULL REFERENCES korva_ven.ordem_venda
);
GRANT SELECT ON korva_ven.invoice TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_invoice (
    sequencial_nota_entrada numeric(10)  NOT NULL REFERENCES korva_mat.nota_entrada,
    id_invoice              numeric(10)  NOT NULL REFERENCES korva_ven.invoice,
    PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);
GRANT SELECT ON korva_mat.nota_entrada_invoice TO korva_erp;

-- Cost distribution lines of a title, as far as the title's checks read them (the lines are
-- edited by the distribution window).
CREATE TABLE IF NOT EXISTS korva_fin.custo_titulo_pagar (
    id_custo_titulo_pagar   numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    codigo_empenho          numeric(10)    REFERENCES korva_ger.empenho,
    codigo_objeto_custo     numeric(10),
    valor                   numeric(15,2)  NOT NULL DEFAULT 0
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.custo_titulo_pagar TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_custo_titulo_pagar ON korva_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- The collection place a user's entry-invoice titles take, per company.
CREATE TABLE IF NOT EXISTS korva_fin.parametro_local_cobranca (
    codigo_empresa       numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    usuario              varchar(30)  NOT NULL,
    codigo_empresa_local numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    PRIMARY KEY (codigo_empresa, usuario)
);
GRANT SELECT ON korva_fin.parametro_local_cobranca TO korva_erp;

-- A supplier blocked for payments.
ALTER TABLE korva_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0;
-- An advance's payee data goes back to the supplier's record: those columns only.
GRANT UPDATE (codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
    digito_conta_corrente, tipo_conta, forma_lancamento, tipo_chave, chave_pix)
    ON korva_mat.fornecedor TO korva_erp;
