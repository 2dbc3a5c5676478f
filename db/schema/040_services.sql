-- Outside services: the settings and log columns of the integration tables, the NF-e
-- settings of the registry check, the registry cache, the city key sequence and the
-- integration ids of ranchers and properties at the monitoring service.

-- ---------------------------------------------------------------------------------------------
-- Integration settings: the login domain and the principal row that owns the resources of an
-- interface; per resource the path under the interface's address and the last outcome.
ALTER TABLE korva_mat.integracao_api
    ADD COLUMN IF NOT EXISTS dominio                     varchar(200),
    ADD COLUMN IF NOT EXISTS id_integracao_api_principal numeric(10) REFERENCES korva_mat.integracao_api;

ALTER TABLE korva_mat.integracao_recurso
    ADD COLUMN IF NOT EXISTS stored_procedure    varchar(1000),
    ADD COLUMN IF NOT EXISTS ponteiro_integracao varchar(30),
    ADD COLUMN IF NOT EXISTS ultima_mensagem     varchar(4000),
    ADD COLUMN IF NOT EXISTS frequencia          numeric(10),
    ADD COLUMN IF NOT EXISTS id_job              numeric(10),
    ADD COLUMN IF NOT EXISTS resolve_automatico  numeric(1) DEFAULT 0;
-- A resource's last outcome; its settings stay read only.
GRANT UPDATE (ponteiro_integracao, ultima_mensagem) ON korva_mat.integracao_recurso TO korva_erp;

-- One row per exchange. A pending failure (resolve_integracao 1) is settled by the next
-- exchange of the same resource, operation and key, whose id goes to id_resolve_integracao.
ALTER TABLE korva_mat.integracao_log
    ADD COLUMN IF NOT EXISTS timestamp_log               timestamp(3),
    ADD COLUMN IF NOT EXISTS identificador               varchar(200),
    ADD COLUMN IF NOT EXISTS chave                       varchar(200),
    ADD COLUMN IF NOT EXISTS situacao                    varchar(100),
    ADD COLUMN IF NOT EXISTS mensagem_retorno            text,
    ADD COLUMN IF NOT EXISTS resolve_integracao          numeric(1),
    ADD COLUMN IF NOT EXISTS id_resolve_integracao       numeric(15),
    ADD COLUMN IF NOT EXISTS id_tolvarenapi_contingencia numeric(15);
-- The next exchange settles an earlier failure: only these two flags of a log row change.
GRANT UPDATE (resolve_integracao, id_resolve_integracao) ON korva_mat.integracao_log TO korva_erp;
CREATE INDEX ix_integracao_log_pendente ON korva_mat.integracao_log
    (id_integracao_recurso, identificador, chave) WHERE resolve_integracao = 1;

-- ---------------------------------------------------------------------------------------------
-- NF-e settings of a company: the manager server (host, port, group, user, password), the road
-- (mensageiro: M manager with credentials, N vendor component, other manager without
-- credentials) and the certificate of the vendor component.
CREATE SCHEMA IF NOT EXISTS korva_nfe;
CREATE TABLE korva_nfe.parametros (
    codigo_empresa      numeric(10)   NOT NULL PRIMARY KEY REFERENCES korva_fis.empresa,
    edoc_host           varchar(200),
    edoc_porta          varchar(10),
    edoc_grupo          varchar(60),
    edoc_usuario        varchar(100),
    edoc_senha          varchar(200),
    mensageiro          varchar(1),
    caminho_certificado varchar(500),
    senha_certificado   varchar(200)
);
GRANT USAGE ON SCHEMA korva_nfe TO korva_erp;
-- Service settings, read only.
GRANT SELECT ON korva_nfe.parametros TO korva_erp;

-- Registry answers of the last days by CNPJ and state; DATA is the time of storing.
CREATE TABLE korva.cache_cadastro (
    cnpj varchar(20)   NOT NULL,
    uf   varchar(2)    NOT NULL,
    xml  varchar(4000) NOT NULL,
    data timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT, DELETE ON korva.cache_cadastro TO korva_erp;
CREATE INDEX ix_cache_cadastro ON korva.cache_cadastro (cnpj, uf, data);

-- ---------------------------------------------------------------------------------------------
-- Cities and postal codes the postal-code lookup adds.
CREATE SEQUENCE korva_fin.sq_cidade START 9000001;
GRANT USAGE ON SEQUENCE korva_fin.sq_cidade TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Ids of ranchers, properties and their links at the monitoring service.
ALTER TABLE korva_pec.pecuarista ADD COLUMN IF NOT EXISTS id_integracao varchar(60);
ALTER TABLE korva_pec.propriedade_rural
    ADD COLUMN IF NOT EXISTS codigo_fazenda_integracao varchar(60),
    ADD COLUMN IF NOT EXISTS id_integracao_vinculo     varchar(60);

-- The product code under which a species is received (the webhook's "codigo_produto").
ALTER TABLE korva_pec.especie_gado ADD COLUMN IF NOT EXISTS codigo_material_recebimento numeric(10);
