-- What the printed documents of an order read beyond the order and lot tables: the e-mail
-- queue with its templates and attachments, the settlement layout of a company, the slaughter
-- record's age, sex, carcass typification and cold chamber, quality occurrences, the scale
-- weight of a lot, fetus weighings, the rancher's e-mail addresses, the contributions per head
-- (Fundesa) and per pauta (Fundepec, Fundeinfra), freight, commission and GTA entries, and the
-- fixed names the slaughter romaneio prints.
-- Written so that a column or table another file already added is left as it is.

-- ---------------------------------------------------------------------------------------------
-- The e-mail queue: a process outside the module sends the rows with ENVIADO = 0.
ALTER TABLE korva.notificacao
    ADD COLUMN IF NOT EXISTS id_processo_notificacao numeric(10),
    ADD COLUMN IF NOT EXISTS remetente               varchar(200),
    ADD COLUMN IF NOT EXISTS enviado                 numeric(1) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tabela                  varchar(100),
    ADD COLUMN IF NOT EXISTS chave                   numeric(15);

CREATE TABLE IF NOT EXISTS korva.auto_texto (
    id_auto_texto numeric(10)    NOT NULL PRIMARY KEY,
    nome          varchar(200),
    assunto       varchar(500),
    mensagem      text
);
GRANT SELECT ON korva.auto_texto TO korva_erp;
CREATE TABLE IF NOT EXISTS korva.processo_notificacao (
    id_processo_notificacao numeric(10)   NOT NULL PRIMARY KEY,
    descricao               varchar(200)  NOT NULL,
    remetente_default       varchar(200),
    id_auto_texto           numeric(10)   REFERENCES korva.auto_texto
);
GRANT SELECT ON korva.processo_notificacao TO korva_erp;
CREATE SEQUENCE IF NOT EXISTS korva.sq_notificacao_anexo;
GRANT USAGE ON SEQUENCE korva.sq_notificacao_anexo TO korva_erp;
CREATE TABLE IF NOT EXISTS korva.notificacao_anexo (
    id_notificacao_anexo numeric(15)   NOT NULL PRIMARY KEY,
    id_notificacao       numeric(15)   NOT NULL REFERENCES korva.notificacao ON DELETE CASCADE,
    anexo                bytea         NOT NULL,
    nome_arquivo         varchar(200)  NOT NULL CHECK (nome_arquivo NOT LIKE '%/%' AND nome_arquivo NOT LIKE '%\%')
);
GRANT SELECT, INSERT ON korva.notificacao_anexo TO korva_erp;
CREATE INDEX IF NOT EXISTS ix_notificacao_anexo ON korva.notificacao_anexo (id_notificacao);

-- ---------------------------------------------------------------------------------------------
-- Company parameters of the statements and the slaughter romaneio.
ALTER TABLE korva_pec.parametros
    ADD COLUMN IF NOT EXISTS layout_acerto                varchar(10),
    ADD COLUMN IF NOT EXISTS agrupar_itens_valor_unitario numeric(1) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS unidade_medida_nota_entrada  varchar(10),
    ADD COLUMN IF NOT EXISTS aliquota_fundepec            numeric(15,4) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS aliquota_fundeinfra          numeric(15,4) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca         numeric(15,4) DEFAULT 0;

-- What a settlement keeps of the contributions it withheld.
ALTER TABLE korva_pec.acerto
    ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca   numeric(15,4) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS aliquota_fundepec      numeric(15,4) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS aliquota_fundeinfra    numeric(15,4) DEFAULT 0,
    ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica numeric(1)    DEFAULT 0;

-- Pauta values of a settlement's invoice items.
CREATE TABLE IF NOT EXISTS korva_pec.item_especie_nota (
    id_item_especie_nota        numeric(10)    NOT NULL PRIMARY KEY,
    sequencial_nota_entrada     numeric(10)    NOT NULL REFERENCES korva_mat.nota_entrada,
    id_especie_gado             numeric(10)    REFERENCES korva_pec.especie_gado,
    quantidade                  numeric(15,3)  NOT NULL DEFAULT 0,
    valor_unit_pauta_fundepec   numeric(15,4)  DEFAULT 0,
    valor_unit_pauta_fundeinfra numeric(15,4)  DEFAULT 0
);
GRANT SELECT ON korva_pec.item_especie_nota TO korva_erp;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS desconto_tfsa numeric(15,2) DEFAULT 0;

-- Discounts a price line may carry over those of its classification, typification and quality.
ALTER TABLE korva_pec.lote_abate_preco
    ADD COLUMN IF NOT EXISTS perc_desconto_fpeso          numeric(15,4),
    ADD COLUMN IF NOT EXISTS perc_desconto_destino        numeric(15,4),
    ADD COLUMN IF NOT EXISTS perc_desconto_qualidade_dest numeric(15,4),
    ADD COLUMN IF NOT EXISTS id_linha_abate               numeric(10);
CREATE TABLE IF NOT EXISTS korva_pec.especie_gado_desconto (
    codigo_empresa       numeric(10)    NOT NULL,
    id_especie_gado      numeric(10)    NOT NULL,
    id_tipificacao_gado  numeric(10)    NOT NULL,
    id_qualidade_carcaca numeric(10)    NOT NULL,
    desconto             numeric(15,4)  NOT NULL DEFAULT 0,
    PRIMARY KEY (codigo_empresa, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca)
);
GRANT SELECT ON korva_pec.especie_gado_desconto TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_pec.linha_abate (
    id_linha_abate numeric(10)   NOT NULL PRIMARY KEY,
    descricao      varchar(100)  NOT NULL
);
GRANT SELECT ON korva_pec.linha_abate TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- The slaughter record as the romaneio of a lot prints it.
CREATE TABLE IF NOT EXISTS korva_pec.tipificacao_carcaca (
    id_tipificacao_carcaca numeric(10)   NOT NULL PRIMARY KEY,
    descricao              varchar(100)  NOT NULL
);
GRANT SELECT ON korva_pec.tipificacao_carcaca TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_mat.camara (
    id_camara     numeric(10)   NOT NULL PRIMARY KEY,
    codigo_camara varchar(20)   NOT NULL,
    descricao     varchar(100)
);
GRANT SELECT ON korva_mat.camara TO korva_erp;
ALTER TABLE korva_mat.endereco_almoxarifado ADD COLUMN IF NOT EXISTS id_camara numeric(10);
ALTER TABLE korva_pec.registro_abate
    ADD COLUMN IF NOT EXISTS sexo                     varchar(1),
    ADD COLUMN IF NOT EXISTS id_idade                 numeric(10),
    ADD COLUMN IF NOT EXISTS id_tipificacao_carcaca   numeric(10),
    ADD COLUMN IF NOT EXISTS id_endereco_almoxarifado numeric(10);

CREATE TABLE IF NOT EXISTS korva_pec.tipo_ocorrencia_qualidade (
    id_tipo_ocorrencia_qualidade numeric(10)   NOT NULL PRIMARY KEY,
    descricao                    varchar(100)  NOT NULL
);
GRANT SELECT ON korva_pec.tipo_ocorrencia_qualidade TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_pec.ocorrencia_qualidade (
    id_ocorrencia_qualidade      numeric(10)    NOT NULL PRIMARY KEY,
    codigo                       varchar(20)    NOT NULL,
    descricao                    varchar(100),
    id_tipo_ocorrencia_qualidade numeric(10)    REFERENCES korva_pec.tipo_ocorrencia_qualidade,
    desconto_quilo               numeric(15,3)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_pec.ocorrencia_qualidade TO korva_erp;
ALTER TABLE korva_pec.registro_abate_ocorrencia
    ADD COLUMN IF NOT EXISTS id_ocorrencia_qualidade numeric(10);

-- The lot's share of the truck scale (kg).
ALTER TABLE korva_pec.lote_abate ADD COLUMN IF NOT EXISTS peso_balancao numeric(15,3);

-- Fetus weighings of a slaughter record; a reversed one keeps its DATA_ESTORNO.
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_pesagem_feto;
CREATE TABLE IF NOT EXISTS korva_pec.pesagem_feto (
    id_pesagem_feto   numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_pesagem_feto') PRIMARY KEY,
    id_registro_abate numeric(10)    NOT NULL REFERENCES korva_pec.registro_abate ON DELETE CASCADE,
    peso              numeric(15,3)  NOT NULL DEFAULT 0,
    tara              numeric(15,3)  NOT NULL DEFAULT 0,
    data_estorno      timestamp(0)
);
GRANT SELECT ON korva_pec.pesagem_feto TO korva_erp;

-- E-mail addresses of an entity by kind ("PE" personal).
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_entidade_email;
CREATE TABLE IF NOT EXISTS korva_ven.entidade_email (
    id_entidade_email numeric(10)   NOT NULL DEFAULT nextval('korva_ven.sq_entidade_email') PRIMARY KEY,
    id_entidade       numeric(10)   NOT NULL REFERENCES korva_ven.entidade,
    tipo              varchar(2)    NOT NULL,
    e_mail            varchar(200)  NOT NULL
);
GRANT SELECT ON korva_ven.entidade_email TO korva_erp;

-- GTA of a reception, and current-account entries of commission and freight.
CREATE TABLE IF NOT EXISTS korva_pec.gta (
    id_gta              numeric(10)    NOT NULL PRIMARY KEY,
    id_recebimento_gado numeric(10)    NOT NULL REFERENCES korva_pec.recebimento_gado,
    numero_gta          varchar(30),
    valor_gta           numeric(15,2)  DEFAULT 0
);
GRANT SELECT ON korva_pec.gta TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_fin.especie_comissao (
    codigo_especie_comissao numeric(10)  NOT NULL PRIMARY KEY,
    descricao               varchar(100),
    operacao                varchar(1)   NOT NULL CHECK (operacao IN ('C', 'D'))
);
GRANT SELECT ON korva_fin.especie_comissao TO korva_erp;
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_entidade (
    id_conta_corrente_entidade numeric(10)    NOT NULL PRIMARY KEY,
    id_entidade                numeric(10),
    id_tipo_entidade           numeric(10)    NOT NULL,
    tipo                       varchar(2)     NOT NULL,
    codigo_especie_comissao    numeric(10)    NOT NULL REFERENCES korva_fin.especie_comissao,
    id_acerto                  numeric(10),
    id_recebimento_gado        numeric(10),
    documento                  numeric(15),
    sequencial_nota_saida      numeric(10),
    valor                      numeric(15,2)  NOT NULL DEFAULT 0
);
GRANT SELECT ON korva_ven.conta_corrente_entidade TO korva_erp;

-- Fixed names of the slaughter romaneio: the establishment of a company code (E), the print
-- order of a species (S) and the sort key of a quality or typification (Q).
CREATE TABLE IF NOT EXISTS korva_pec.romaneio_abate_referencia (
    tipo      varchar(1)   NOT NULL CHECK (tipo IN ('E', 'S', 'Q')),
    chave     varchar(30)  NOT NULL,
    descricao varchar(60),
    ordem     numeric(5),
    PRIMARY KEY (tipo, chave)
);
GRANT SELECT ON korva_pec.romaneio_abate_referencia TO korva_erp;
INSERT INTO korva_pec.romaneio_abate_referencia (tipo, chave, descricao, ordem) VALUES
  ('E', '50', 'CENTRAL', NULL), ('E', '54', 'PLANTA 4', NULL), ('E', '55', 'PLANTA 5', NULL),
  ('E', '56', 'PLANTA 35', NULL),
  ('S', 'NOVILLOS', NULL, 1), ('S', 'TOROS', NULL, 2), ('S', 'VAQUILLAS', NULL, 3), ('S', 'VACAS', NULL, 4),
  ('Q', 'NORMAL', NULL, 0), ('Q', 'REGULAR', NULL, 1), ('Q', 'FRACO', NULL, 2), ('Q', 'TF', NULL, 3),
  ('Q', 'CONSERVA', NULL, 4)
ON CONFLICT DO NOTHING;

-- ---------------------------------------------------------------------------------------------
-- The scale's view of a weighing: the lot's gross scale weight, the kilograms its occurrences
-- took off, and the net.
CREATE OR REPLACE VIEW korva_pec.v_carcaca_pesagem_balancao AS
SELECT c.id_carcaca_pesagem, c.id_lote_abate,
       coalesce(d.desconto, 0) AS desconto_quilos_lote,
       coalesce(l.peso_balancao, 0) AS balancao_lote_bruto,
       coalesce(l.peso_balancao, 0) - coalesce(d.desconto, 0) AS balancao_lote_liquido
  FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  LEFT JOIN (SELECT r.id_lote_abate, sum(o.desconto_quilos) AS desconto
               FROM korva_pec.registro_abate r
               JOIN korva_pec.registro_abate_ocorrencia o ON o.id_registro_abate = r.id_registro_abate
              GROUP BY r.id_lote_abate) d ON d.id_lote_abate = c.id_lote_abate;
GRANT SELECT ON korva_pec.v_carcaca_pesagem_balancao TO korva_erp;
