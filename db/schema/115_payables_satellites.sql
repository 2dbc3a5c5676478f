-- The records around a payable title: its payment modalities in full (which bank pays, how,
-- how much and to whom), the electronic-payment items that point at one of them, and the
-- INSS payment parameters a tax modality names.

-- ---------------------------------------------------------------------------------------------
-- The paying bank's payment-file layout ("CNAB 240" and others).
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(20);

CREATE TABLE IF NOT EXISTS korva_rh.parametro_pagamento_inss (
    id_parametro_pagamento_inss numeric(10)   NOT NULL PRIMARY KEY,
    codigo                      varchar(10)   NOT NULL,
    descricao                   varchar(400)  NOT NULL
);
GRANT SELECT ON korva_rh.parametro_pagamento_inss TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- A payment-modality record. Codes the bank files carry as text stay text (MODALIDADE_PAGAMENTO
-- "01", TIPO_CONTA "01"); money is numeric(15,2).
ALTER TABLE korva_fin.titulo_pagar_modalidade
    ADD COLUMN moeda                          numeric(10),
    ADD COLUMN codigo_indice                  numeric(10)   DEFAULT 1,
    ADD COLUMN modalidade_pagamento           varchar(2),
    ADD COLUMN codigo_banco_modalidade        numeric(5),
    ADD COLUMN codigo_banco                   numeric(5),
    ADD COLUMN codigo_empresa_local           numeric(10),
    ADD COLUMN codigo_filial                  numeric(10),
    ADD COLUMN indicativo_forma_pagamento     varchar(2),
    ADD COLUMN comp_tipo_servico              varchar(3),
    ADD COLUMN finalidade_doc                 varchar(5),
    ADD COLUMN finalidade_ted                 varchar(5),
    ADD COLUMN codigo_compensacao             varchar(3),
    ADD COLUMN tipo_documento                 varchar(3),
    ADD COLUMN instrucao                      varchar(40),
    ADD COLUMN carteira                       varchar(3),
    ADD COLUMN hora_consulta_saldo            varchar(5),
    ADD COLUMN razao_social_favorecido        varchar(100),
    ADD COLUMN tipo_pessoa_favorecido         varchar(1),
    ADD COLUMN cnpj_cpf_favorecido            varchar(18),
    ADD COLUMN razao_social_pagador           varchar(100),
    ADD COLUMN tipo_pessoa_pagador            varchar(1),
    ADD COLUMN cnpj_cpf_pagador               varchar(18),
    ADD COLUMN razao_social_sacador           varchar(100),
    ADD COLUMN tipo_pessoa_sacador            varchar(1),
    ADD COLUMN cnpj_cpf_sacador               varchar(18),
    ADD COLUMN codigo_banco_fornecedor        numeric(5),
    ADD COLUMN codigo_agencia_fornecedor      varchar(10),
    ADD COLUMN digito_agencia_fornecedor      varchar(2),
    ADD COLUMN conta_corrente_fornecedor      varchar(20),
    ADD COLUMN digito_conta_fornecedor        varchar(2),
    ADD COLUMN tipo_conta                     varchar(2),
    ADD COLUMN codigo_barra_boleto            varchar(48),
    ADD COLUMN linha_digitavel_boleto         varchar(48),
    ADD COLUMN id_tipo_codbar                 numeric(5),
    ADD COLUMN digito_codigo_barra            varchar(1),
    ADD COLUMN valor_documento                numeric(15,2),
    ADD COLUMN fator_vencimento               varchar(4),
    ADD COLUMN campo_livre                    varchar(25),
    ADD COLUMN nosso_numero                   varchar(20),
    ADD COLUMN data_vencimento_boleto         timestamp(0),
    ADD COLUMN data_pagamento_boleto          timestamp(0),
    ADD COLUMN codigo_rastreamento            varchar(30),
    ADD COLUMN reconhecimento_divida          varchar(1),
    ADD COLUMN codigo_motivo_alegacao         varchar(3),
    ADD COLUMN id_parametro_pagamento_inss    numeric(10)   REFERENCES korva_rh.parametro_pagamento_inss,
    ADD COLUMN tipo_contribuinte              varchar(2),
    ADD COLUMN id_contribuinte                varchar(18),
    ADD COLUMN nome_contribuinte              varchar(100),
    ADD COLUMN codigo_receita_tributo         varchar(6),
    ADD COLUMN numero_referencia_tributo      varchar(20),
    ADD COLUMN codigo_divida_ativa            varchar(20),
    ADD COLUMN inscricao_estadual             varchar(20),
    ADD COLUMN numero_parcela_notificacao     varchar(20),
    ADD COLUMN exercicio                      varchar(4),
    ADD COLUMN renavam                        varchar(11),
    ADD COLUMN novo_renavam                   varchar(11),
    ADD COLUMN unidade_federativa             varchar(2),
    ADD COLUMN codigo_municipio               varchar(7),
    ADD COLUMN placa                          varchar(8),
    ADD COLUMN valor_receita_bruta_acumulada  numeric(15,2) DEFAULT 0,
    ADD COLUMN pagamento_fgts                 numeric(1)    DEFAULT 0,
    ADD COLUMN id_fgts                        varchar(16),
    ADD COLUMN numero_lacre_conect_social     varchar(9),
    ADD COLUMN digito_lacre_conect_social     varchar(2),
    ADD COLUMN valor_honorario                numeric(15,2),
    ADD COLUMN valor_outras_entidades         numeric(15,2) DEFAULT 0,
    ADD COLUMN tipo_chave                     varchar(2),
    ADD COLUMN chave_pix                      varchar(100),
    ADD COLUMN pix_qrcode                     varchar(500);

-- An electronic-payment item pays one modality record; RETORNO 'O' paid, 'R' rejected.
ALTER TABLE korva_fin.item_pagamento_eletronico
    ADD COLUMN id_titulo_pagar_modalidade numeric(10) REFERENCES korva_fin.titulo_pagar_modalidade ON DELETE CASCADE;
CREATE INDEX ix_item_pagamento_eletronico_mod ON korva_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX ix_pagamento_titulo_modalidade ON korva_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- ---------------------------------------------------------------------------------------------
-- The bank register: the bank's web page, its default company account, the print positions of
-- its cheque form and the procedure that prints its slips.
ALTER TABLE korva_fin.conta_corrente ADD COLUMN IF NOT EXISTS nome varchar(60);
ALTER TABLE korva_fin.banco
    ADD COLUMN home_page                 varchar(100),
    ADD COLUMN quantidade_linhas         numeric(4)   DEFAULT 0,
    ADD COLUMN largura                   numeric(4)   DEFAULT 0,
    ADD COLUMN impressao_oitavos         numeric(4)   DEFAULT 0,
    ADD COLUMN quantidade_cheques        numeric(2)   DEFAULT 1,
    ADD COLUMN linha_valor               numeric(4)   DEFAULT 0,
    ADD COLUMN linha_extenso1            numeric(4)   DEFAULT 0,
    ADD COLUMN linha_extenso2            numeric(4)   DEFAULT 0,
    ADD COLUMN linha_nominal             numeric(4)   DEFAULT 0,
    ADD COLUMN linha_data                numeric(4)   DEFAULT 0,
    ADD COLUMN linha_ano                 numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_valor              numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso1           numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso2           numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_nominal            numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_data               numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_ano                numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_valor_cheque2      numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso1_cheque2   numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso2_cheque2   numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_nominal_cheque2    numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_data_cheque2       numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_ano_cheque2        numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_valor_cheque3      numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso1_cheque3   numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_extenso2_cheque3   numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_nominal_cheque3    numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_data_cheque3       numeric(4)   DEFAULT 0,
    ADD COLUMN coluna_ano_cheque3        numeric(4)   DEFAULT 0,
    ADD COLUMN sequencial_conta_corrente numeric(10)  REFERENCES korva_fin.conta_corrente,
    ADD COLUMN taxa                      numeric(15,2),
    ADD COLUMN endereco                  varchar(100),
    ADD COLUMN cidade                    varchar(60),
    ADD COLUMN cep                       varchar(8),
    ADD COLUMN sequencial_conta_garantida numeric(10),
    ADD COLUMN incide_fluxo              numeric(1),
    ADD COLUMN sequencial_conta_cobranca numeric(10),
    ADD COLUMN procedure_imprime_boleto  varchar(100);

-- The slip field map of a bank: which characters of a bar code (TIPO 0) or typed line (TIPO 1)
-- go into which column of the modality record.
CREATE SEQUENCE korva_fin.sq_config_boleto;
GRANT USAGE ON SEQUENCE korva_fin.sq_config_boleto TO korva_erp;
CREATE TABLE korva_fin.config_boleto (
    sequencial_config_boleto numeric(10)  NOT NULL PRIMARY KEY DEFAULT nextval('korva_fin.sq_config_boleto'),
    ordem                    numeric(5)   NOT NULL DEFAULT 0,
    codigo_banco             numeric(5)   NOT NULL REFERENCES korva_fin.banco ON UPDATE CASCADE ON DELETE CASCADE,
    nome_campo               varchar(30)  NOT NULL,
    posicao                  numeric(3)   NOT NULL,
    tamanho                  numeric(3)   NOT NULL,
    descricao                varchar(60),
    tipo                     numeric(1)   NOT NULL DEFAULT 0 CHECK (tipo IN (0, 1))
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.config_boleto TO korva_erp;
CREATE INDEX ix_config_boleto_banco ON korva_fin.config_boleto (codigo_banco, tipo, ordem);
CREATE VIEW korva_fin.v_config_boleto AS
    SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho,
           c.descricao, c.tipo
      FROM korva_fin.config_boleto c;
GRANT SELECT ON korva_fin.v_config_boleto TO korva_erp;
