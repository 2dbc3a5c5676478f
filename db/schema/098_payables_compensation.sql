-- Settlements of payable titles by compensation with a receivable of the same party: the title's
-- payment transactions, the receivable settlements and their settlement transactions, and the
-- settlement types they were made with. The title window reads them to tell whether a title was
-- compensated against a customer's invoice (and so has a sales order to show).

-- Settlement types, shared by payables and receivables (TIPO "CD": compensation of debts).
CREATE TABLE IF NOT EXISTS korva_fin.tipo_baixa (
    codigo_tipo_baixa varchar(5)   NOT NULL PRIMARY KEY,
    descricao         varchar(60)  NOT NULL
);
GRANT SELECT ON korva_fin.tipo_baixa TO korva_erp;
ALTER TABLE korva_fin.tipo_baixa
    ADD COLUMN IF NOT EXISTS tipo  varchar(2),
    ADD COLUMN IF NOT EXISTS pagar numeric(1) DEFAULT 1;

-- A payment transaction of a payable title.
CREATE TABLE korva_fin.transacao_titulo_pagar (
    id_transacao_titulo_pagar numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar   numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    data                      timestamp(0)   NOT NULL,
    valor                     numeric(15,2)  NOT NULL
);
GRANT SELECT ON korva_fin.transacao_titulo_pagar TO korva_erp;
CREATE INDEX ix_transacao_titulo_pagar ON korva_fin.transacao_titulo_pagar (sequencial_titulo_pagar);

-- A settlement of a customer's receivable, in the receivable's currency.
CREATE TABLE korva_fin.recebimento_fatura (
    id_recebimento_fatura numeric(12)    NOT NULL PRIMARY KEY,
    codigo_cliente        numeric(10)    NOT NULL REFERENCES korva_fin.cliente,
    codigo_indice         numeric(10)    NOT NULL DEFAULT 1 REFERENCES korva_fin.indice,
    data                  timestamp(0)   NOT NULL,
    valor                 numeric(15,2)  NOT NULL
);
GRANT SELECT ON korva_fin.recebimento_fatura TO korva_erp;

-- The settlement transactions of a receivable settlement, and the types each was made with.
CREATE TABLE korva_fin.transacao_liquidacao (
    id_transacao_liquidacao numeric(12)    NOT NULL PRIMARY KEY,
    id_recebimento_fatura   numeric(12)    NOT NULL REFERENCES korva_fin.recebimento_fatura,
    data                    timestamp(0)   NOT NULL,
    valor                   numeric(15,2)  NOT NULL
);
GRANT SELECT ON korva_fin.transacao_liquidacao TO korva_erp;
CREATE TABLE korva_fin.transacao_tipo_baixa (
    id_transacao_liquidacao numeric(12)    NOT NULL REFERENCES korva_fin.transacao_liquidacao,
    codigo_tipo_baixa       varchar(5)     NOT NULL REFERENCES korva_fin.tipo_baixa,
    valor                   numeric(15,2)  NOT NULL,
    PRIMARY KEY (id_transacao_liquidacao, codigo_tipo_baixa)
);
GRANT SELECT ON korva_fin.transacao_tipo_baixa TO korva_erp;

-- Which payment transaction of a payable was met by which settlement of a receivable.
CREATE TABLE korva_fin.transacao_receber_pagar (
    id_transacao_titulo_pagar numeric(12)  NOT NULL REFERENCES korva_fin.transacao_titulo_pagar,
    id_recebimento_fatura     numeric(12)  NOT NULL REFERENCES korva_fin.recebimento_fatura,
    id_transacao_liquidacao   numeric(12)  NOT NULL REFERENCES korva_fin.transacao_liquidacao,
    PRIMARY KEY (id_transacao_titulo_pagar, id_transacao_liquidacao)
);
GRANT SELECT ON korva_fin.transacao_receber_pagar TO korva_erp;
CREATE INDEX ix_transacao_receber_pagar_liquidacao ON korva_fin.transacao_receber_pagar (id_transacao_liquidacao);
