-- What a payable title keeps beside its row: the dated occurrences of configured types, the
-- attached files, and what the payment receipts read.

-- ---------------------------------------------------------------------------------------------
-- Occurrence types: whether the user types a complement, and who may use a type. A type with
-- RESTRITA 1 is open only to the users listed for it in OCORRENCIA_PAGAR_USUARIO.
ALTER TABLE korva_fin.ocorrencia_pagar
    ADD COLUMN IF NOT EXISTS complemento numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS restrita    numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_pagar_usuario (
    codigo_ocorrencia numeric(10)  NOT NULL REFERENCES korva_fin.ocorrencia_pagar ON DELETE CASCADE,
    usuario           varchar(30)  NOT NULL,
    PRIMARY KEY (codigo_ocorrencia, usuario)
);
GRANT SELECT ON korva_fin.ocorrencia_pagar_usuario TO korva_erp;

-- The history of a title's occurrences. DATA_CRIACAO orders it (and the deletion of the types
-- that update the title); rows written by the fixed-days due-date rule carry the entry
-- invoice and ORIGEM "A".
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_historico_ocorrencia;
GRANT USAGE ON SEQUENCE korva_fin.sq_historico_ocorrencia TO korva_erp;
ALTER TABLE korva_fin.historico_ocorrencia
    ADD COLUMN IF NOT EXISTS observacao              varchar(1024),
    ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0) NOT NULL DEFAULT localtimestamp(0),
    ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
    ADD COLUMN IF NOT EXISTS origem                  varchar(1);
CREATE INDEX IF NOT EXISTS ix_historico_ocorrencia_criacao
    ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar, data_criacao, id_historico_ocorrencia);

-- An occurrence created by a logistics occurrence; it is removed only from there.
CREATE TABLE IF NOT EXISTS korva_fin.ocorrencia_logistica (
    id_ocorrencia_logistica numeric(10)  NOT NULL PRIMARY KEY,
    id_historico_ocorrencia numeric(12)  NOT NULL UNIQUE REFERENCES korva_fin.historico_ocorrencia
);
GRANT SELECT ON korva_fin.ocorrencia_logistica TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Files attached to a title and to an entry invoice, stored whole.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_anexos;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar_anexos TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_anexos (
    id_titulo_pagar_anexos  numeric(12)   NOT NULL PRIMARY KEY,
    sequencial_titulo_pagar numeric(10)   NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
    descricao               varchar(250)  NOT NULL,
    nome_arquivo            varchar(250)  NOT NULL,
    arquivo                 bytea
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar_anexos TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_titulo_pagar_anexos ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_anexos (
    id_nota_entrada_anexos  numeric(12)   NOT NULL PRIMARY KEY,
    sequencial_nota_entrada numeric(10)   NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
    descricao               varchar(250)  NOT NULL,
    nome_arquivo            varchar(250)  NOT NULL,
    arquivo                 bytea
);
GRANT SELECT ON korva_mat.nota_entrada_anexos TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_nota_entrada_anexos ON korva_mat.nota_entrada_anexos (sequencial_nota_entrada);

-- ---------------------------------------------------------------------------------------------
-- Settlement types of payments: PAGAR 1 marks those that pay a payable title, TIPO says how
-- ("B" bank, "C" cheque, "D" cash, others not a payment of money).
CREATE TABLE IF NOT EXISTS korva_fin.tipo_baixa (
    codigo_tipo_baixa varchar(5)   NOT NULL PRIMARY KEY,
    descricao         varchar(60)  NOT NULL,
    pagar             numeric(1)   NOT NULL DEFAULT 1,
    tipo              varchar(1)
);

-- The receipt layout of the payables list ("LAYOUT_B" ... "LAYOUT_F"; anything else: A).
ALTER TABLE korva.config_korva ALTER COLUMN imprime_recibo_pagar TYPE varchar(10);
