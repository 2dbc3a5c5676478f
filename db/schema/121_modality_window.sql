-- The payment-modality window: which banks take electronic payment remittances, the per-bank
-- lists of payment forms, DOC and TED purposes and service-type complements the bank pages
-- offer, and the widths the record needs for the codes of every bank page.

-- A bank takes electronic payment remittances when this is set and its layout is not empty.
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico numeric(1);

-- Safra's own payment forms ("DOC", "CHQ") and Citibank's three-digit ones ("071") need three
-- characters; the Citibank branch keeps its leading zeros ("001"); a tax period of the tax
-- pages holds "DDMMAAAA"; a tracked slip's debt acknowledgement and allegation reason take
-- their full codes.
ALTER TABLE korva_fin.titulo_pagar_modalidade
    ALTER COLUMN modalidade_pagamento   TYPE varchar(3),
    ALTER COLUMN codigo_filial          TYPE varchar(3) USING lpad(codigo_filial::text, 3, '0'),
    ALTER COLUMN exercicio              TYPE varchar(8),
    ALTER COLUMN reconhecimento_divida  TYPE varchar(2),
    ALTER COLUMN codigo_motivo_alegacao TYPE varchar(4);

-- The lists of a paying bank, kept by the plant. TIPO groups the payment forms of a bank page
-- (credit, slip, bills, taxes, PIX); ENVIAR_OBSERVACAO 1 sends the title's observation in the
-- remittance.
CREATE TABLE IF NOT EXISTS korva_fin.modalidade_pagamento_banco (
    codigo_banco          numeric(5)   NOT NULL REFERENCES korva_fin.banco,
    modalidade_pagamento  varchar(3)   NOT NULL,
    descricao_modalidade  varchar(60)  NOT NULL,
    tipo                  varchar(20),
    enviar_observacao     numeric(1)   NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_banco, modalidade_pagamento)
);
CREATE TABLE IF NOT EXISTS korva_fin.finalidade_doc_banco (
    codigo_banco              numeric(5)   NOT NULL REFERENCES korva_fin.banco,
    finalidade_doc            varchar(5)   NOT NULL,
    descricao_finalidade_doc  varchar(80)  NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_doc)
);
CREATE TABLE IF NOT EXISTS korva_fin.comp_tipo_servico_banco (
    codigo_banco                 numeric(5)   NOT NULL REFERENCES korva_fin.banco,
    comp_tipo_servico            varchar(3)   NOT NULL,
    descricao_comp_tipo_servico  varchar(80)  NOT NULL,
    PRIMARY KEY (codigo_banco, comp_tipo_servico)
);
CREATE TABLE IF NOT EXISTS korva_fin.finalidade_ted_banco (
    codigo_banco              numeric(5)   NOT NULL REFERENCES korva_fin.banco,
    finalidade_ted            varchar(5)   NOT NULL,
    descricao_finalidade_ted  varchar(80)  NOT NULL,
    PRIMARY KEY (codigo_banco, finalidade_ted)
);

-- The four lookups of the window read these views by CODIGO_BANCO (the first keeps the
-- column name the window's statement uses).
CREATE OR REPLACE VIEW korva_fin.v_descricao_modalidade_pagto AS
    SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo,
           enviar_observacao AS eviar_observacao
      FROM korva_fin.modalidade_pagamento_banco;
GRANT SELECT ON korva_fin.v_descricao_modalidade_pagto TO korva_erp;
CREATE OR REPLACE VIEW korva_fin.v_finalidade_doc_pagto AS
    SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco FROM korva_fin.finalidade_doc_banco;
GRANT SELECT ON korva_fin.v_finalidade_doc_pagto TO korva_erp;
CREATE OR REPLACE VIEW korva_fin.v_comp_tipo_servico_pagto AS
    SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco FROM korva_fin.comp_tipo_servico_banco;
GRANT SELECT ON korva_fin.v_comp_tipo_servico_pagto TO korva_erp;
CREATE OR REPLACE VIEW korva_fin.v_finalidade_ted_pagto AS
    SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco FROM korva_fin.finalidade_ted_banco;
GRANT SELECT ON korva_fin.v_finalidade_ted_pagto TO korva_erp;
