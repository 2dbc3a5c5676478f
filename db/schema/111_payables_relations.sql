-- Accounts payable, what a title is related to: the advance titles that settled other titles,
-- the electronic-payment files and their cancellations, the currency conversions between
-- titles, the receivables that reimbursed a supplier advance, the travel advances, and the
-- people and situations of the enrolments of academic titles.

-- A title settled (wholly or partly) with an advance title: which advance paid how much.
CREATE TABLE korva_fin.pagamento_tit_com_adiantamento (
    id_pagamento_tit_com_adiantamento numeric(12)    NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar           numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_titulo_adiantamento    numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    data_baixa                        timestamp(0)   NOT NULL,
    valor_pago                        numeric(15,2)  NOT NULL
);
GRANT SELECT ON korva_fin.pagamento_tit_com_adiantamento TO korva_erp;
CREATE INDEX ix_pag_tit_com_adto_titulo ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX ix_pag_tit_com_adto_adto ON korva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);

-- Electronic-payment files and the cancellations of titles sent in them (RETORNO: E sent,
-- O accepted, R rejected, F finished).
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_eletronico (
    id_pagamento_eletronico numeric(10)   NOT NULL PRIMARY KEY,
    numero_pagamento        numeric(10)   NOT NULL,
    data_pagamento          timestamp(0)
);
GRANT SELECT ON korva_fin.pagamento_eletronico TO korva_erp;
CREATE TABLE korva_fin.historico_cancelamento_pagfor (
    id_historico_cancelamento_pagfor numeric(12)   NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar          numeric(10)   NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    id_pagamento_eletronico          numeric(10)   REFERENCES korva_fin.pagamento_eletronico,
    id_titulo_pagar_modalidade       numeric(10),
    retorno                          varchar(1),
    data_baixa                       timestamp(0),
    usuario                          varchar(30)   NOT NULL,
    data                             timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_fin.historico_cancelamento_pagfor TO korva_erp;
CREATE INDEX ix_historico_canc_pagfor ON korva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

-- A conversion of titles between currencies: the titles it closed (origin) and those it
-- opened (destination), with the amount of each item.
CREATE TABLE korva_fin.conversao_titulo_pagar (
    sequencial_conversao numeric(10)   NOT NULL PRIMARY KEY,
    codigo_empresa       numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    data                 timestamp(0)  NOT NULL
);
GRANT SELECT ON korva_fin.conversao_titulo_pagar TO korva_erp;
CREATE TABLE korva_fin.item_conversao_pagar (
    sequencial_conversao      numeric(10)    NOT NULL REFERENCES korva_fin.conversao_titulo_pagar,
    sequencial_titulo_origem  numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    sequencial_titulo_destino numeric(10)    NOT NULL REFERENCES korva_fin.titulo_pagar,
    valor                     numeric(15,2)  NOT NULL,
    PRIMARY KEY (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino)
);
GRANT SELECT ON korva_fin.item_conversao_pagar TO korva_erp;
CREATE INDEX ix_item_conversao_origem ON korva_fin.item_conversao_pagar (sequencial_titulo_origem);
CREATE INDEX ix_item_conversao_destino ON korva_fin.item_conversao_pagar (sequencial_titulo_destino);

-- Receivables, as far as the reimbursement of a supplier advance reads them.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber (
    sequencial_titulo_receber numeric(10)    NOT NULL PRIMARY KEY,
    valor                     numeric(15,2)  NOT NULL,
    valor_recebido            numeric(15,2)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_fin.titulo_receber TO korva_erp;
CREATE TABLE korva_fin.adiantamento_resarcimento (
    id_adiantamento_fornecedor numeric(10)  NOT NULL REFERENCES korva_fin.adiantamento_fornecedor,
    sequencial_titulo_receber  numeric(10)  NOT NULL REFERENCES korva_fin.titulo_receber,
    PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);
GRANT SELECT ON korva_fin.adiantamento_resarcimento TO korva_erp;
-- A supplier advance paid for a trip: its balance is kept by the trip, not by the title.
CREATE TABLE IF NOT EXISTS korva_ven.adiantamento_viagem (
    id_adiantamento_viagem     numeric(10)  NOT NULL PRIMARY KEY,
    id_adiantamento_fornecedor numeric(10)  NOT NULL REFERENCES korva_fin.adiantamento_fornecedor
);
GRANT SELECT ON korva_ven.adiantamento_viagem TO korva_erp;

-- The enrolled people of academic titles.
CREATE TABLE korva_acad.pessoa (
    id_pessoa numeric(10)   NOT NULL PRIMARY KEY,
    codigo    numeric(10)   NOT NULL,
    nome      varchar(100)  NOT NULL
);
GRANT SELECT ON korva_acad.pessoa TO korva_erp;
ALTER TABLE korva_acad.matricula
    ADD COLUMN id_pessoa numeric(10) REFERENCES korva_acad.pessoa,
    ADD COLUMN situacao  varchar(20);
ALTER TABLE korva_acad.serie ADD COLUMN IF NOT EXISTS descricao varchar(60);

-- A bank account recorded on an entity names its holder's entity: a title may be paid to that
-- holder (the favoured party) instead of its supplier.
ALTER TABLE korva_fin.conta_corrente_entidade ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(10) REFERENCES korva_ven.entidade;
