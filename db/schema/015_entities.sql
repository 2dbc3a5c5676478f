-- Master data the purchase orders stand on: places, currencies, banks, companies and production
-- lines, entities (ranchers, assessors, carriers, employees), rural properties, cattle species
-- and the classifications of the slaughter floor.

-- ---------------------------------------------------------------------------------------------
-- Places
CREATE TABLE korva_mat.estado (
    uf          varchar(2)    NOT NULL PRIMARY KEY,
    nome        varchar(60)   NOT NULL,
    codigo_ibge numeric(2),
    id_pais     numeric(5)    NOT NULL DEFAULT 1058
);
GRANT SELECT ON korva_mat.estado TO korva_erp;

CREATE TABLE korva_fin.cidade (
    codigo                numeric(10)   NOT NULL PRIMARY KEY,
    descricao             varchar(100)  NOT NULL,
    uf                    varchar(2)    NOT NULL REFERENCES korva_mat.estado,
    codigo_municipio_ibge numeric(7)
);
GRANT SELECT, INSERT ON korva_fin.cidade TO korva_erp;
CREATE INDEX ix_cidade_uf ON korva_fin.cidade (uf, descricao);

-- Postal codes: eight digits, no punctuation.
CREATE TABLE korva_fin.cep (
    cep           varchar(8)    NOT NULL PRIMARY KEY CHECK (cep ~ '^[0-9]{8}$'),
    endereco      varchar(150),
    bairro        varchar(100),
    complemento   varchar(100),
    codigo_cidade numeric(10)   NOT NULL REFERENCES korva_fin.cidade
);
GRANT SELECT, INSERT ON korva_fin.cep TO korva_erp;
CREATE INDEX ix_cep_cidade ON korva_fin.cep (codigo_cidade);

-- ---------------------------------------------------------------------------------------------
-- Currencies and indices, banks, holidays
CREATE TABLE korva_fin.indice (
    codigo_indice  numeric(10)   NOT NULL PRIMARY KEY,
    descricao      varchar(60)   NOT NULL,
    sigla          varchar(10),
    simbolo        varchar(5),
    moeda          numeric(1)    NOT NULL DEFAULT 1,
    casas_decimais numeric(2)    NOT NULL DEFAULT 2,
    ativo          numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_fin.indice TO korva_erp;

CREATE TABLE korva_fin.banco (
    codigo_banco numeric(5)    NOT NULL PRIMARY KEY,
    nome         varchar(100)  NOT NULL,
    ispb         varchar(8),
    ativo        numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.banco TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Companies
CREATE TABLE korva_fis.empresa (
    codigo_empresa                numeric(10)   NOT NULL PRIMARY KEY,
    razao_social                  varchar(100)  NOT NULL,
    nome_fantasia                 varchar(60),
    tipo_pessoa                   varchar(1)    NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
    cgc                           varchar(14),
    inscricao_estadual            varchar(20),
    endereco                      varchar(100),
    numero                        varchar(10),
    bairro                        varchar(60),
    cep                           varchar(8),
    cidade                        varchar(60),
    uf                            varchar(2)    REFERENCES korva_mat.estado,
    id_pais                       numeric(5)    NOT NULL DEFAULT 1058,
    fone                          varchar(20),
    fax                           varchar(20),
    e_mail                        varchar(100),
    codigo_indice                 numeric(10)   REFERENCES korva_fin.indice,
    logotipo                      bytea,
    -- mail settings of the purchasing department
    smtp                          varchar(100),
    porta                         numeric(5),
    pop3                          numeric(5),
    porta_internet                numeric(5),
    possui_conexao_segura_ssl     numeric(1)    DEFAULT 0,
    e_mail_comprador              varchar(100),
    utiliza_autenticacao_servidor numeric(1)    DEFAULT 0,
    gravar_senha_autenticacao     numeric(1)    DEFAULT 0,
    senha_autenticacao            varchar(255),
    utiliza_integ_api_tolvaren    numeric(1)    DEFAULT 0,
    ativa                         numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_fis.empresa TO korva_erp;
-- The buyer's remembered mail password (protected) is the only thing the module writes here.
GRANT UPDATE (gravar_senha_autenticacao, senha_autenticacao) ON korva_fis.empresa TO korva_erp;

ALTER TABLE korva.usuario_empresa
    ADD FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa ON DELETE CASCADE;
ALTER TABLE korva.usuario
    ADD FOREIGN KEY (codigo_empresa_padrao) REFERENCES korva_fis.empresa;

CREATE SEQUENCE korva_fin.sq_feriado;
CREATE TABLE korva_fin.feriado (
    id_feriado     numeric(10)   NOT NULL DEFAULT nextval('korva_fin.sq_feriado') PRIMARY KEY,
    codigo_empresa numeric(10)   REFERENCES korva_fis.empresa ON DELETE CASCADE, -- null: every company
    data           timestamp(0)  NOT NULL,
    descricao      varchar(100)  NOT NULL
);
GRANT SELECT ON korva_fin.feriado TO korva_erp;
CREATE UNIQUE INDEX ux_feriado ON korva_fin.feriado (coalesce(codigo_empresa, 0), data);

-- Production lines: process type "M" = raw material (cattle slaughter).
CREATE TABLE korva_pcp.linha_producao (
    id_linha_producao        numeric(10)   NOT NULL PRIMARY KEY,
    codigo_empresa           numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    descricao                varchar(100)  NOT NULL,
    tipo_processo            varchar(1)    NOT NULL DEFAULT 'M',
    ativa                    numeric(1)    NOT NULL DEFAULT 1,
    pesagem_item_recebimento numeric(1)    DEFAULT 0
);
GRANT SELECT ON korva_pcp.linha_producao TO korva_erp;
CREATE INDEX ix_linha_producao_empresa ON korva_pcp.linha_producao (codigo_empresa);

-- ---------------------------------------------------------------------------------------------
-- Entities and their roles
CREATE TABLE korva_ven.tipo_entidade (
    id_tipo_entidade     numeric(10)  NOT NULL PRIMARY KEY,
    codigo_tipo_entidade numeric(10)  NOT NULL UNIQUE,
    descricao            varchar(60)  NOT NULL
);
GRANT SELECT ON korva_ven.tipo_entidade TO korva_erp;

CREATE SEQUENCE korva_ven.sq_entidade;
CREATE TABLE korva_ven.entidade (
    id_entidade            numeric(10)   NOT NULL DEFAULT nextval('korva_ven.sq_entidade') PRIMARY KEY,
    codigo_entidade        numeric(10)   NOT NULL UNIQUE,
    nome                   varchar(100)  NOT NULL,
    nome_fantasia          varchar(100),
    tipo_entidade          varchar(1)    NOT NULL DEFAULT 'F' CHECK (tipo_entidade IN ('F', 'J')),
    cpf_cnpj               varchar(14),
    rg_inscricao           varchar(20),
    endereco               varchar(100),
    numero                 varchar(10),
    bairro                 varchar(60),
    cep                    varchar(8),
    codigo_cidade          numeric(10)   REFERENCES korva_fin.cidade,
    uf                     varchar(2)    REFERENCES korva_mat.estado,
    fone                   varchar(20),
    fax                    varchar(20),
    celular                varchar(20),
    e_mail                 varchar(100),
    ativa                  numeric(1)    NOT NULL DEFAULT 1,
    ignorar_consulta_sefaz numeric(1)    NOT NULL DEFAULT 0,
    data_cadastro          timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_ven.entidade TO korva_erp;
CREATE INDEX ix_entidade_nome ON korva_ven.entidade (nome);
CREATE INDEX ix_entidade_cpf_cnpj ON korva_ven.entidade (cpf_cnpj);

CREATE SEQUENCE korva_ven.sq_relacionamento_entidade;
CREATE TABLE korva_ven.relacionamento_entidade (
    id_relacionamento_entidade numeric(10)  NOT NULL DEFAULT nextval('korva_ven.sq_relacionamento_entidade') PRIMARY KEY,
    id_entidade                numeric(10)  NOT NULL REFERENCES korva_ven.entidade ON DELETE CASCADE,
    id_tipo_entidade           numeric(10)  NOT NULL REFERENCES korva_ven.tipo_entidade,
    UNIQUE (id_entidade, id_tipo_entidade)
);
GRANT SELECT ON korva_ven.relacionamento_entidade TO korva_erp;
CREATE INDEX ix_relacionamento_entidade_tipo ON korva_ven.relacionamento_entidade (id_tipo_entidade, id_entidade);

-- Sales-area parameters per company: the taxpayer-registry switches (1 = check).
CREATE TABLE korva_ven.parametros (
    codigo_empresa                 numeric(10)  NOT NULL PRIMARY KEY REFERENCES korva_fis.empresa,
    consultar_sefaz_cadastro       numeric(1)   DEFAULT 0,
    consultar_sefaz_pedido         numeric(1)   DEFAULT 0,
    consultar_sefaz_romaneio       numeric(1)   DEFAULT 0,
    consultar_sefaz_expedicao      numeric(1)   DEFAULT 0,
    consultar_sefaz_fat_saida      numeric(1)   DEFAULT 0,
    consultar_sefaz_oc_originacao  numeric(1)   DEFAULT 0,
    consultar_sefaz_fat_originacao numeric(1)   DEFAULT 0
);
GRANT SELECT ON korva_ven.parametros TO korva_erp;

CREATE SEQUENCE korva_ven.sq_transportadora;
CREATE TABLE korva_ven.transportadora (
    sequencial_transportadora numeric(10)   NOT NULL DEFAULT nextval('korva_ven.sq_transportadora') PRIMARY KEY,
    razao_social              varchar(100)  NOT NULL,
    nome_fantasia             varchar(60),
    cgc                       varchar(14),
    inscricao_estadual        varchar(20),
    id_entidade               numeric(10)   REFERENCES korva_ven.entidade,
    cidade                    varchar(60),
    uf                        varchar(2)    REFERENCES korva_mat.estado,
    fone                      varchar(20),
    ativa                     numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_ven.transportadora TO korva_erp;

-- Clients and suppliers: a supplier's code is its entity's id (the order list compares them).
CREATE TABLE korva_fin.cliente (
    codigo_cliente     numeric(10)   NOT NULL PRIMARY KEY,
    id_entidade        numeric(10)   REFERENCES korva_ven.entidade,
    razao_social       varchar(100)  NOT NULL,
    tipo_pessoa        varchar(1)    NOT NULL DEFAULT 'J' CHECK (tipo_pessoa IN ('F', 'J')),
    cgc                varchar(14),
    inscricao_estadual varchar(20),
    uf                 varchar(2)    REFERENCES korva_mat.estado,
    ativo              numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_fin.cliente TO korva_erp;
CREATE INDEX ix_cliente_cgc ON korva_fin.cliente (cgc);

CREATE TABLE korva_mat.fornecedor (
    codigo_fornecedor  numeric(10)   NOT NULL PRIMARY KEY,
    id_entidade        numeric(10)   NOT NULL UNIQUE REFERENCES korva_ven.entidade,
    razao_social       varchar(100)  NOT NULL,
    tipo_pessoa        varchar(1)    NOT NULL DEFAULT 'F' CHECK (tipo_pessoa IN ('F', 'J')),
    cgc                varchar(14),
    inscricao_estadual varchar(20),
    codigo_banco       numeric(5)    REFERENCES korva_fin.banco,
    agencia            varchar(10),
    digito_agencia     varchar(2),
    conta_corrente     varchar(20),
    digito_conta       varchar(2),
    ativo              numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_mat.fornecedor TO korva_erp;

-- Entities with the supplier code, as the lookups list them.
CREATE VIEW korva_ven.v_entidade AS
    SELECT e.id_entidade, e.codigo_entidade, e.nome, e.nome_fantasia, e.tipo_entidade, e.cpf_cnpj,
           e.rg_inscricao, e.endereco, e.numero, e.bairro, e.cep, e.codigo_cidade, e.uf, e.fone,
           e.e_mail, e.ativa, f.codigo_fornecedor
      FROM korva_ven.entidade e
      LEFT JOIN korva_mat.fornecedor f ON f.id_entidade = e.id_entidade;
GRANT SELECT ON korva_ven.v_entidade TO korva_erp;

-- Warehouses; TERCEIROS = 2 marks stock held for a third party (ID_ENTIDADE_RELACIONADA).
CREATE TABLE korva_mat.almoxarifado (
    codigo_almoxarifado     numeric(10)   NOT NULL PRIMARY KEY,
    codigo_empresa          numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    descricao               varchar(100)  NOT NULL,
    terceiros               numeric(1)    NOT NULL DEFAULT 0,
    id_entidade_relacionada numeric(10)   REFERENCES korva_ven.entidade,
    ativo                   numeric(1)    NOT NULL DEFAULT 1
);
CREATE INDEX ix_almoxarifado_entidade ON korva_mat.almoxarifado (id_entidade_relacionada);

CREATE TABLE korva_mat.endereco_almoxarifado (
    id_endereco_almoxarifado numeric(10)   NOT NULL PRIMARY KEY,
    codigo_almoxarifado      numeric(10)   NOT NULL REFERENCES korva_mat.almoxarifado ON DELETE CASCADE,
    descricao                varchar(100)  NOT NULL
);
GRANT SELECT ON korva_mat.endereco_almoxarifado TO korva_erp;
CREATE INDEX ix_endereco_almoxarifado ON korva_mat.endereco_almoxarifado (codigo_almoxarifado);

CREATE VIEW korva_mat.v_almoxarifado AS
    SELECT codigo_almoxarifado, codigo_empresa, descricao, terceiros, id_entidade_relacionada, ativo
      FROM korva_mat.almoxarifado;
GRANT SELECT ON korva_mat.v_almoxarifado TO korva_erp;

-- Employees; USERNAME is the database role of the employee's ERP login.
CREATE TABLE korva_rh.funcionario (
    codigo_funcionario             numeric(10)   NOT NULL PRIMARY KEY,
    id_entidade                    numeric(10)   REFERENCES korva_ven.entidade,
    codigo_empresa                 numeric(10)   REFERENCES korva_fis.empresa,
    nome                           varchar(100)  NOT NULL,
    username                       varchar(30),
    e_mail                         varchar(100),
    data_admissao                  timestamp(0),
    data_demissao                  timestamp(0),
    codigo_objeto_custo            numeric(10),
    ativo                          numeric(1)    NOT NULL DEFAULT 1,
    permissao_ordem_compra_gado    numeric(1)    DEFAULT 1,
    permite_alterar_precos_lote    numeric(1)    DEFAULT 0,
    cancelar_ordem_compra_gado     numeric(1)    DEFAULT 0,
    altera_tab_desconto_gado       numeric(1)    DEFAULT 0,
    alterar_valor_negociado        numeric(1)    DEFAULT 0,
    altera_distribuicao            numeric(1)    DEFAULT 0,
    permite_excluir_ocorrencia     numeric(1)    DEFAULT 0
);
GRANT SELECT ON korva_rh.funcionario TO korva_erp;
CREATE INDEX ix_funcionario_username ON korva_rh.funcionario (username);
CREATE INDEX ix_funcionario_nome ON korva_rh.funcionario (nome);

-- ---------------------------------------------------------------------------------------------
-- Commitments (cost objects of payments)
CREATE TABLE korva_ger.grupo_empenho (
    codigo_grupo_empenho numeric(10)   NOT NULL PRIMARY KEY,
    descricao            varchar(100)  NOT NULL
);
GRANT SELECT ON korva_ger.grupo_empenho TO korva_erp;

CREATE TABLE korva_ger.empenho (
    codigo_empenho          numeric(10)   NOT NULL PRIMARY KEY,
    descricao               varchar(100)  NOT NULL,
    codigo_grupo_empenho    numeric(10)   REFERENCES korva_ger.grupo_empenho,
    tipo_empenho_financeiro numeric(1)    NOT NULL DEFAULT 1,
    ativo                   numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_ger.empenho TO korva_erp;

-- Species of payable titles, payment forms of the purchasing module
CREATE TABLE korva_fin.especie_titulo (
    sequencial_especie_titulo numeric(10)  NOT NULL PRIMARY KEY,
    codigo_especie            varchar(10)  NOT NULL UNIQUE,
    descricao                 varchar(60)  NOT NULL,
    ativo                     numeric(1)   NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_fin.especie_titulo TO korva_erp;

CREATE TABLE korva_mat.forma_pagamento (
    codigo_forma_pagamento numeric(10)   NOT NULL PRIMARY KEY,
    descricao              varchar(60)   NOT NULL,
    data                   timestamp(0),
    dias                   numeric(5)    NOT NULL DEFAULT 0,
    tipo                   varchar(2)    NOT NULL DEFAULT 'VI' CHECK (tipo IN ('VI', 'PR')),
    ativo                  numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_mat.forma_pagamento TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Cattle: species, breeds, ages, slaughter-floor classifications
CREATE TABLE korva_pec.especie_gado (
    id_especie_gado numeric(10)   NOT NULL PRIMARY KEY,
    descricao       varchar(60)   NOT NULL,
    sigla           varchar(10),
    sexo            varchar(1)    CHECK (sexo IN ('M', 'F')),
    ativo           numeric(1)    NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_pec.especie_gado TO korva_erp;

CREATE TABLE korva_pec.raca (
    id_raca     numeric(10)  NOT NULL PRIMARY KEY,
    codigo_raca varchar(10)  NOT NULL UNIQUE,
    descricao   varchar(60)  NOT NULL
);
GRANT SELECT ON korva_pec.raca TO korva_erp;

CREATE TABLE korva_pec.idade (
    id_idade     numeric(10)  NOT NULL PRIMARY KEY,
    codigo_idade varchar(10),
    descricao    varchar(60)  NOT NULL
);
GRANT SELECT ON korva_pec.idade TO korva_erp;

CREATE TABLE korva_pec.classificacao_pesagem (
    id_classificacao_pesagem numeric(10)     NOT NULL PRIMARY KEY,
    descricao                varchar(60)     NOT NULL,
    codigo_empresa           numeric(10)     REFERENCES korva_fis.empresa,
    id_especie_gado          numeric(10)     REFERENCES korva_pec.especie_gado,
    peso_inicial             numeric(15,3),
    peso_final               numeric(15,3),
    tipo_desconto            varchar(1)      DEFAULT 'P',
    percentual_desconto      numeric(15,4)   DEFAULT 0,
    renegociar               numeric(1)      DEFAULT 0,
    ativo                    numeric(1)      NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_pec.classificacao_pesagem TO korva_erp;
CREATE INDEX ix_classificacao_pesagem_especie ON korva_pec.classificacao_pesagem (id_especie_gado, peso_inicial);

CREATE TABLE korva_pec.qualidade_carcaca (
    id_qualidade_carcaca numeric(10)  NOT NULL PRIMARY KEY,
    descricao            varchar(60)  NOT NULL,
    sigla                varchar(10)
);
GRANT SELECT ON korva_pec.qualidade_carcaca TO korva_erp;

CREATE TABLE korva_pec.tipificacao_gado (
    id_tipificacao_gado numeric(10)     NOT NULL PRIMARY KEY,
    descricao           varchar(60)     NOT NULL,
    sigla               varchar(10),
    desconto            numeric(15,4)   DEFAULT 0
);
GRANT SELECT ON korva_pec.tipificacao_gado TO korva_erp;

-- Official tax value (pauta) of a species per state
CREATE SEQUENCE korva_pec.sq_pauta_compra_gado;
CREATE TABLE korva_pec.pauta_compra_gado (
    id_pauta_compra_gado numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_pauta_compra_gado') PRIMARY KEY,
    uf                   varchar(2)      NOT NULL REFERENCES korva_mat.estado,
    id_especie_gado      numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    valor                numeric(15,4)   NOT NULL,
    UNIQUE (uf, id_especie_gado)
);
GRANT SELECT ON korva_pec.pauta_compra_gado TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Ranchers, assessors and commission types
CREATE TABLE korva_pec.pecuarista (
    id_entidade              numeric(10)     NOT NULL PRIMARY KEY REFERENCES korva_ven.entidade,
    tipo_pessoa              varchar(1)      NOT NULL DEFAULT 'F' CHECK (tipo_pessoa IN ('F', 'J')),
    previdencia_contribuicao varchar(1)      CHECK (previdencia_contribuicao IN ('I', 'S')),
    destaca_funrural         numeric(1)      DEFAULT 1,
    incidencia_funrural      varchar(1)      DEFAULT 'R' CHECK (incidencia_funrural IN ('R', 'F')),
    aliquota_funrural        numeric(15,4),
    possui_cnpj              numeric(1)      DEFAULT 0,
    cnpj                     varchar(14),
    habilitado_ue            numeric(1)      DEFAULT 0,
    ativo                    numeric(1)      NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_pec.pecuarista TO korva_erp;

CREATE TABLE korva_pec.tipo_comissao (
    id_tipo_comissao            numeric(10)  NOT NULL PRIMARY KEY,
    descricao                   varchar(60)  NOT NULL,
    metodo_calculo              varchar(1)   NOT NULL DEFAULT 'P', -- P percentage, F typed value
    tipo_valor_percentual       varchar(1),                       -- E by species
    alterar_aliquota_negociacao numeric(1)   DEFAULT 0
);
GRANT SELECT ON korva_pec.tipo_comissao TO korva_erp;

CREATE TABLE korva_pec.tipo_comissao_especie (
    id_tipo_comissao  numeric(10)     NOT NULL REFERENCES korva_pec.tipo_comissao ON DELETE CASCADE,
    id_especie_gado   numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    aliquota_comissao numeric(15,4)   NOT NULL DEFAULT 0,
    PRIMARY KEY (id_tipo_comissao, id_especie_gado)
);
GRANT SELECT ON korva_pec.tipo_comissao_especie TO korva_erp;

CREATE TABLE korva_pec.assessor_pecuario (
    id_entidade      numeric(10)  NOT NULL PRIMARY KEY REFERENCES korva_ven.entidade,
    id_tipo_comissao numeric(10)  REFERENCES korva_pec.tipo_comissao
);
GRANT SELECT ON korva_pec.assessor_pecuario TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Rural properties
CREATE SEQUENCE korva_pec.sq_propriedade_rural;
CREATE TABLE korva_pec.propriedade_rural (
    id_propriedade_rural numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_propriedade_rural') PRIMARY KEY,
    id_entidade          numeric(10)     NOT NULL REFERENCES korva_ven.entidade,
    descricao            varchar(100)    NOT NULL,
    cep                  varchar(8),
    endereco             varchar(100),
    numero               varchar(10),
    bairro               varchar(60),
    telefone             varchar(20),
    inscricao_produtor   varchar(20),
    cnpj_propriedade     varchar(14),
    numero_car           varchar(60),
    latitude             numeric(10,6),
    longitude            numeric(10,6),
    distancia_asfalto    numeric(15,2)   DEFAULT 0,
    distancia_terra      numeric(15,2)   DEFAULT 0,
    habilitado_ue        numeric(1)      DEFAULT 0,
    roteiro              varchar(4000),
    ativa                numeric(1)      NOT NULL DEFAULT 1
);
GRANT SELECT ON korva_pec.propriedade_rural TO korva_erp;
CREATE INDEX ix_propriedade_rural_entidade ON korva_pec.propriedade_rural (id_entidade);

-- Road distance from a property to a company's plant (T dirt road, A asphalt).
CREATE TABLE korva_pec.propriedade_rural_distancia (
    id_propriedade_rural numeric(10)     NOT NULL REFERENCES korva_pec.propriedade_rural ON DELETE CASCADE,
    codigo_empresa       numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    distancia_terra      numeric(15,2)   NOT NULL DEFAULT 0,
    distancia_asfalto    numeric(15,2)   NOT NULL DEFAULT 0,
    PRIMARY KEY (id_propriedade_rural, codigo_empresa)
);
GRANT SELECT ON korva_pec.propriedade_rural_distancia TO korva_erp;

-- Block history: TIPO B blocked, D released; a block counts until approved (SITUACAO_APROVACAO A).
CREATE SEQUENCE korva_pec.sq_historico_bloqueio_propriedade;
CREATE TABLE korva_pec.historico_bloqueio_propriedade (
    id_historico_bloqueio_propriedade numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_historico_bloqueio_propriedade') PRIMARY KEY,
    id_propriedade_rural              numeric(10)    NOT NULL REFERENCES korva_pec.propriedade_rural ON DELETE CASCADE,
    data                              timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    tipo                              varchar(1)     NOT NULL CHECK (tipo IN ('B', 'D')),
    motivo                            varchar(1000),
    situacao_aprovacao                varchar(1)     CHECK (situacao_aprovacao IN ('P', 'A', 'R')),
    usuario                           varchar(30)    NOT NULL DEFAULT current_user,
    usuario_aprovacao                 varchar(30),
    data_aprovacao                    timestamp(0)
);
GRANT SELECT ON korva_pec.historico_bloqueio_propriedade TO korva_erp;
CREATE INDEX ix_historico_bloqueio_propriedade ON korva_pec.historico_bloqueio_propriedade (id_propriedade_rural, data DESC);

-- Slaughter origins ("procedência"); TIPO_DESTINO P for purchases.
CREATE TABLE korva_pec.destino_abate (
    id_destino_abate             numeric(10)   NOT NULL PRIMARY KEY,
    sigla                        varchar(10)   NOT NULL,
    descricao                    varchar(100)  NOT NULL,
    tipo_destino                 varchar(1)    NOT NULL DEFAULT 'P',
    rastreado                    numeric(1)    DEFAULT 0,
    exige_conferencia_assinatura numeric(1)    DEFAULT 0,
    ativo                        numeric(1)    DEFAULT 1,
    UNIQUE (sigla, tipo_destino)
);
GRANT SELECT ON korva_pec.destino_abate TO korva_erp;

-- ---------------------------------------------------------------------------------------------
