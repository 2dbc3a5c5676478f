-- What the settlement windows and the release to invoicing read beyond the plant's tables: the
-- settlement's property, entry invoice and ICMS statement, its installments, the situation of
-- an entry invoice, the lot a producer invoice belongs to, and the schedule's own situation of
-- a lot.

ALTER TABLE korva_pec.acerto
    ADD COLUMN id_propriedade_rural    numeric(10)   REFERENCES korva_pec.propriedade_rural,
    ADD COLUMN sequencial_nota_entrada numeric(10)   REFERENCES korva_mat.nota_entrada,
    ADD COLUMN icms_origem             numeric(15,2),
    ADD COLUMN data_icms               timestamp(0),
    ADD COLUMN cidade_icms             varchar(60),
    ADD COLUMN especie_icms            varchar(30),
    ADD COLUMN serie_icms              varchar(10),
    ADD COLUMN documento_icms          varchar(4000);

-- A NOTA_ENTRADA SITUACAO: A active, C cancelled.
ALTER TABLE korva_mat.nota_entrada ADD COLUMN situacao varchar(1) DEFAULT 'A';

ALTER TABLE korva_pec.nota_fiscal_produtor
    ADD COLUMN id_lote_abate numeric(10) REFERENCES korva_pec.lote_abate;
CREATE INDEX ix_nota_fiscal_produtor_lote ON korva_pec.nota_fiscal_produtor (id_lote_abate);

-- Written by the slaughter schedule: C when the lot was closed there (the invoicing situation
-- is SITUACAO).
ALTER TABLE korva_pec.lote_abate ADD COLUMN situacao_lote varchar(1);

-- The installments in which a settlement's net value is paid; SITUACAO_PAGAMENTO C for those
-- the settlement windows keep.
CREATE SEQUENCE korva_pec.sq_acerto_forma_pagamento;
GRANT USAGE ON SEQUENCE korva_pec.sq_acerto_forma_pagamento TO korva_erp;
CREATE TABLE korva_pec.acerto_forma_pagamento (
    id_acerto_forma_pagamento numeric(10)    NOT NULL PRIMARY KEY,
    id_acerto                 numeric(10)    NOT NULL REFERENCES korva_pec.acerto ON DELETE CASCADE,
    codigo_forma_pagamento    numeric(10)    REFERENCES korva_mat.forma_pagamento,
    sequencial_especie_titulo numeric(10)    REFERENCES korva_fin.especie_titulo,
    data                      timestamp(0),
    percentagem               numeric(15,4),
    valor                     numeric(15,2),
    sequencial_titulo_pagar   numeric(10),
    codigo_empenho            numeric(10),
    situacao_pagamento        varchar(1)     NOT NULL DEFAULT 'C'
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.acerto_forma_pagamento TO korva_erp;
CREATE INDEX ix_acerto_forma_pagamento ON korva_pec.acerto_forma_pagamento (id_acerto);
