-- What the slaughter lots of an order carry beyond the plant's own tables: the live-weight
-- negotiation and the dead animals of a lot, the dead heads of a pen, the occurrences of a
-- slaughter record with their weight discounts, the reasons for a changed unit value, the
-- typifications that go to rendering, the destinations of dead animals and the rancher's
-- bonus programme.

ALTER TABLE korva_pec.lote_abate
    ADD COLUMN peso_fazenda          numeric(15,3),  -- farm weight agreed (kg)
    ADD COLUMN rendimento_negociado  numeric(15,4),  -- carcass yield agreed (percent)
    ADD COLUMN qtde_mortos_viagem    numeric(10),
    ADD COLUMN qtde_mortos_sequestro numeric(10);

-- A pen of a reception waits without a lot until the slaughter schedule allocates it.
ALTER TABLE korva_pec.lote_abate_curral
    ALTER COLUMN id_lote_abate DROP NOT NULL,
    ADD COLUMN quantidade_morto numeric(10) DEFAULT 0;  -- heads of the pen found dead

-- Occurrences of a slaughter record (a bruise, a condemned part) and the kilograms they take off
CREATE SEQUENCE korva_pec.sq_registro_abate_ocorrencia;
CREATE TABLE korva_pec.registro_abate_ocorrencia (
    id_registro_abate_ocorrencia numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_registro_abate_ocorrencia') PRIMARY KEY,
    id_registro_abate            numeric(10)    NOT NULL REFERENCES korva_pec.registro_abate ON DELETE CASCADE,
    descricao                    varchar(200),
    desconto_quilos              numeric(15,3)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_pec.registro_abate_ocorrencia TO korva_erp;
CREATE INDEX ix_registro_abate_ocorrencia ON korva_pec.registro_abate_ocorrencia (id_registro_abate);

-- Why the unit value of a lot price line was changed
CREATE TABLE korva_pec.motivo_reclassificacao (
    id_motivo_reclassificacao numeric(10)   NOT NULL PRIMARY KEY,
    descricao                 varchar(100)  NOT NULL
);
GRANT SELECT ON korva_pec.motivo_reclassificacao TO korva_erp;
ALTER TABLE korva_pec.lote_abate_preco
    ADD COLUMN id_motivo_reclassificacao numeric(10) REFERENCES korva_pec.motivo_reclassificacao;

-- Typifications whose carcasses go to rendering
ALTER TABLE korva_pec.tipificacao_gado
    ADD COLUMN graxaria numeric(1) NOT NULL DEFAULT 0;

-- The typifications that mark a carcass as dead in transit and dead in quarantine
ALTER TABLE korva_pec.parametros
    ADD COLUMN tipificacao_mortos    numeric(10) REFERENCES korva_pec.tipificacao_gado,
    ADD COLUMN tipificacao_sequestro numeric(10) REFERENCES korva_pec.tipificacao_gado;

-- The rancher's bonus programme (percentages) and the lots it applies to
CREATE SEQUENCE korva_pec.sq_bonus_pecuarista;
CREATE TABLE korva_pec.bonus_pecuarista (
    id_bonus_pecuarista numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_bonus_pecuarista') PRIMARY KEY,
    id_entidade         numeric(10)    NOT NULL REFERENCES korva_ven.entidade,
    bonus_fidelidade    numeric(15,4),
    bonus_ue            numeric(15,4),
    bonus_peso          numeric(15,4),
    bonus_acabamento    numeric(15,4),
    bonus_idade         numeric(15,4)
);
GRANT SELECT ON korva_pec.bonus_pecuarista TO korva_erp;
CREATE TABLE korva_pec.bonus_pecuarista_lote (
    id_bonus_pecuarista numeric(10)  NOT NULL REFERENCES korva_pec.bonus_pecuarista ON DELETE CASCADE,
    id_lote_abate       numeric(10)  NOT NULL REFERENCES korva_pec.lote_abate ON DELETE CASCADE,
    PRIMARY KEY (id_bonus_pecuarista, id_lote_abate)
);
GRANT SELECT ON korva_pec.bonus_pecuarista_lote TO korva_erp;
CREATE INDEX ix_bonus_pecuarista_lote_lote ON korva_pec.bonus_pecuarista_lote (id_lote_abate);

-- Taxes withheld on an entry invoice (IRRF: type 5, CSLL: type 11 of tax kind 1), which the
-- settlement of a lot takes off the net value
CREATE SEQUENCE korva_mat.sq_tributacao_entrada;
CREATE TABLE korva_mat.tributacao_entrada (
    id_tributacao_entrada   numeric(10)    NOT NULL DEFAULT nextval('korva_mat.sq_tributacao_entrada') PRIMARY KEY,
    sequencial_nota_entrada numeric(10)    NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
    codigo_tipo_tributacao  numeric(3)     NOT NULL,
    codigo_tipo_imposto     numeric(3)     NOT NULL,
    imposto_creditado       numeric(15,2)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_mat.tributacao_entrada TO korva_erp;
CREATE INDEX ix_tributacao_entrada_nota ON korva_mat.tributacao_entrada (sequencial_nota_entrada);
