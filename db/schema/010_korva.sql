-- Schema korva: system configuration, users and their rights, the session scratch tables
-- (host parameters, key lists), audit log and error messages; plus the integration registry of
-- korva_mat and the accounting-inconsistency list of korva_fis, which the frame reads.

-- One text per database session: backend pid plus the backend's start time (microseconds of
-- the epoch), so that a pid reused by a later connection never sees the rows of an earlier one.
-- Derived on every call from what the server knows of the backend, never from a setting a
-- session could change, and read with the owner's rights, so no session can take another's key.
CREATE FUNCTION korva.sessao_atual() RETURNS varchar
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
    SELECT pg_backend_pid()::text || '.' ||
           coalesce((SELECT (extract(epoch FROM a.backend_start) * 1000000)::bigint::text
                       FROM pg_stat_get_activity(pg_backend_pid()) a), 'x');
$$;
GRANT EXECUTE ON ROUTINE korva.sessao_atual TO korva_erp;

-- Whether a session id of korva.sessao_atual() still names a live connection. When the start
-- time of another role's backend cannot be read, the pid alone decides (rows are kept).
CREATE FUNCTION korva.sessao_ativa(p_sessao varchar) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog AS $$
    SELECT EXISTS (SELECT 1
                     FROM pg_stat_get_activity(NULL) a
                    WHERE a.pid::text = split_part(p_sessao, '.', 1)
                      AND (a.backend_start IS NULL
                           OR position('.' IN p_sessao) = 0
                           OR a.pid::text || '.' ||
                              (extract(epoch FROM a.backend_start) * 1000000)::bigint::text = p_sessao));
$$;

-- The one-row table also under korva (some statements name korva.dual).
CREATE VIEW korva.dual AS SELECT 'X'::varchar(1) AS dummy;
GRANT SELECT ON korva.dual TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Host session parameters. The host writes its rows in its own session before it hands the
-- connection over; each session sees and deletes only its own rows.
CREATE TABLE korva.korva_session_dados (
    sessao  varchar(40)   NOT NULL DEFAULT korva.sessao_atual(),
    name    varchar(200)  NOT NULL,
    n_value numeric,
    c_value varchar(4000),
    data    timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX ix_korva_session_dados ON korva.korva_session_dados (sessao, name);

CREATE VIEW korva.korva_session WITH (security_barrier) AS
    SELECT name, n_value, c_value
      FROM korva.korva_session_dados
     WHERE sessao = korva.sessao_atual()
      WITH LOCAL CHECK OPTION;
-- The ERP role reaches the session tables only through their views: its own rows, never another
-- session's.
GRANT SELECT, INSERT, DELETE ON korva.korva_session TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- System configuration: a single row, one column per setting.
CREATE TABLE korva.config_korva (
    id_config_korva               numeric(1)    NOT NULL DEFAULT 1 PRIMARY KEY CHECK (id_config_korva = 1),
    ativa_log_auditoria           numeric(1)    DEFAULT 1,
    utiliza_rastreabilidade       numeric(1)    DEFAULT 0,
    utiliza_ordem_recebimento     numeric(1)    DEFAULT 0,
    gera_faturamento_ordem_compra numeric(1)    DEFAULT 0,
    moeda_nacional                numeric(10),
    moeda_estrangeira1            numeric(10),
    moeda_estrangeira2            numeric(10),
    mascara_cnpj                  varchar(30)   DEFAULT '99.999.999/9999-99',
    mascara_cpf                   varchar(30)   DEFAULT '999.999.999-99',
    plano_contas_unificado        numeric(1)    DEFAULT 0,
    empenho_a_vista               numeric(10),
    empenho_a_prazo               numeric(10),
    grupo_empenho                 numeric(10),
    layout_romaneio_ordem_compra  varchar(20),
    layout_pesagem_carcaca        varchar(20),
    codigo_pais_empresa           numeric(5)    DEFAULT 1058,
    recibo_titulo_pagar           numeric(1)    DEFAULT 0,
    imprime_recibo_pagar          varchar(1),
    aprovacao_pagamento           numeric(1)    DEFAULT 0,
    conta_moeda_internacional     numeric(10),
    validar_cnpj_cpf              numeric(1)    DEFAULT 1
);
GRANT SELECT ON korva.config_korva TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Audit log.
CREATE SEQUENCE korva.sq_log_korva;
GRANT USAGE ON SEQUENCE korva.sq_log_korva TO korva_erp;
CREATE TABLE korva.log_korva (
    id_log_korva numeric(15)   NOT NULL DEFAULT nextval('korva.sq_log_korva') PRIMARY KEY,
    usuario      varchar(30)   NOT NULL DEFAULT current_user,
    data         timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    form         varchar(100),
    action       varchar(30),
    observacao   text
);
-- Insert-only: the module writes the audit trail and never reads, changes or deletes it.
GRANT INSERT ON korva.log_korva TO korva_erp;
CREATE INDEX ix_log_korva_data ON korva.log_korva (data);
CREATE INDEX ix_log_korva_usuario ON korva.log_korva (usuario, data);

-- ---------------------------------------------------------------------------------------------
-- Key lists for IN clauses, private to the database session.
CREATE TABLE korva.clausula_in_dados (
    sessao   varchar(40)   NOT NULL DEFAULT korva.sessao_atual(),
    chave    integer       NOT NULL,
    numero   numeric,
    data     timestamp(0),
    caracter varchar(4000)
);
CREATE INDEX ix_clausula_in_dados ON korva.clausula_in_dados (sessao, chave);

CREATE VIEW korva.clausula_in WITH (security_barrier) AS
    SELECT chave, numero, data, caracter
      FROM korva.clausula_in_dados
     WHERE sessao = korva.sessao_atual()
      WITH LOCAL CHECK OPTION;
GRANT SELECT, INSERT, DELETE ON korva.clausula_in TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- ERP users: one row per database role (login = the role name, as current_user gives it).
CREATE TABLE korva.usuario (
    login                 varchar(30)   NOT NULL PRIMARY KEY,
    nome                  varchar(100)  NOT NULL,
    e_mail                varchar(100),
    codigo_empresa_padrao numeric(10),
    ativo                 numeric(1)    NOT NULL DEFAULT 1,
    no_insert             numeric(1)    DEFAULT 0,
    no_update             numeric(1)    DEFAULT 0,
    no_delete             numeric(1)    DEFAULT 0,
    data_cadastro         timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    CHECK (no_insert IN (0, 1) AND no_update IN (0, 1) AND no_delete IN (0, 1))
);
-- Users and their rights are read by the module, kept by the administrator only.
GRANT SELECT ON korva.usuario TO korva_erp;

-- Rights of a user in one program (screen number of the "/*PRG# n*/" tags); a row here overrides
-- the user's general flags while the session's current program (setting korva.programa) is n.
CREATE TABLE korva.usuario_programa (
    login     varchar(30)  NOT NULL REFERENCES korva.usuario (login) ON DELETE CASCADE,
    programa  numeric(10)  NOT NULL,
    no_insert numeric(1),
    no_update numeric(1),
    no_delete numeric(1),
    PRIMARY KEY (login, programa)
);
GRANT SELECT ON korva.usuario_programa TO korva_erp;

-- Companies a user may work with (korva.permissao_empresa).
CREATE TABLE korva.usuario_empresa (
    login          varchar(30)  NOT NULL REFERENCES korva.usuario (login) ON DELETE CASCADE,
    codigo_empresa numeric(10)  NOT NULL,
    PRIMARY KEY (login, codigo_empresa)
);
GRANT SELECT ON korva.usuario_empresa TO korva_erp;

-- The user list of the original server: user_id is the role's numeric id, as korva.codigo_usuario() gives it.
CREATE VIEW korva.all_users AS
    SELECT r.rolname::varchar(63) AS username, r.oid::bigint::numeric AS user_id, u.data_cadastro AS created
      FROM pg_roles r
      LEFT JOIN korva.usuario u ON u.login = r.rolname
     WHERE r.rolcanlogin;
GRANT SELECT ON korva.all_users TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- User messages for technical error texts (korva.pkg_erro__mensagem_erro). padrao is a POSIX
-- regular expression matched against the raw text; mensagem may use \1..\9 for its groups.
CREATE TABLE korva.mensagem_erro (
    id_mensagem_erro numeric(10)    NOT NULL PRIMARY KEY,
    padrao           varchar(500)   NOT NULL,
    mensagem         varchar(1000)  NOT NULL,
    prioridade       numeric(5)     NOT NULL DEFAULT 100,
    ativo            numeric(1)     NOT NULL DEFAULT 1
);
GRANT SELECT ON korva.mensagem_erro TO korva_erp;

-- Notifications queued for sending (e-mail of statements with their attachment).
CREATE SEQUENCE korva.sq_notificacao;
GRANT USAGE ON SEQUENCE korva.sq_notificacao TO korva_erp;
CREATE TABLE korva.notificacao (
    id_notificacao   numeric(15)    NOT NULL DEFAULT nextval('korva.sq_notificacao') PRIMARY KEY,
    codigo_empresa   numeric(10),
    tipo             varchar(30),
    destinatario     varchar(1000)  NOT NULL,
    copia            varchar(1000),
    assunto          varchar(500),
    mensagem         text,
    nome_anexo       varchar(200),
    anexo            bytea,
    situacao         varchar(1)     NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'E', 'F')),
    tentativas       numeric(5)     NOT NULL DEFAULT 0,
    erro             varchar(4000),
    usuario_criacao  varchar(30)    NOT NULL DEFAULT current_user,
    data_criacao     timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    data_envio       timestamp(0)
);
GRANT SELECT, INSERT ON korva.notificacao TO korva_erp;
CREATE INDEX ix_notificacao_situacao ON korva.notificacao (situacao, data_criacao);

-- ---------------------------------------------------------------------------------------------
-- Outside interfaces, their resources and the log of the calls.
CREATE SEQUENCE korva_mat.sq_integracao_api;
CREATE TABLE korva_mat.integracao_api (
    id_integracao_api numeric(10)    NOT NULL DEFAULT nextval('korva_mat.sq_integracao_api') PRIMARY KEY,
    nome              varchar(100)   NOT NULL,
    url               varchar(1000),
    usuario           varchar(200),
    senha             varchar(500),
    token             varchar(4000),
    ativo             numeric(1)     NOT NULL DEFAULT 1
);
-- Service settings (addresses, users, passwords) are read only.
GRANT SELECT ON korva_mat.integracao_api TO korva_erp;

CREATE SEQUENCE korva_mat.sq_integracao_recurso;
CREATE TABLE korva_mat.integracao_recurso (
    id_integracao_recurso numeric(10)   NOT NULL DEFAULT nextval('korva_mat.sq_integracao_recurso') PRIMARY KEY,
    id_integracao_api     numeric(10)   NOT NULL REFERENCES korva_mat.integracao_api ON DELETE CASCADE,
    nome_recurso          varchar(100)  NOT NULL,
    endpoint              varchar(1000),
    metodo                varchar(10),
    registra_log          numeric(1)    NOT NULL DEFAULT 1,
    UNIQUE (id_integracao_api, nome_recurso)
);
GRANT SELECT ON korva_mat.integracao_recurso TO korva_erp;

CREATE SEQUENCE korva_mat.sq_integracao_log;
GRANT USAGE ON SEQUENCE korva_mat.sq_integracao_log TO korva_erp;
CREATE TABLE korva_mat.integracao_log (
    id_integracao_log     numeric(15)    NOT NULL DEFAULT nextval('korva_mat.sq_integracao_log') PRIMARY KEY,
    id_integracao_api     numeric(10)    REFERENCES korva_mat.integracao_api ON DELETE SET NULL,
    id_integracao_recurso numeric(10)    REFERENCES korva_mat.integracao_recurso ON DELETE SET NULL,
    nome_recurso          varchar(100),
    operacao              varchar(10),
    id_registro           varchar(100),
    url                   varchar(1000),
    json_envio            text,
    json_retorno          text,
    status_http           numeric(5),
    sucesso               numeric(1),
    mensagem              varchar(4000),
    usuario               varchar(30)    NOT NULL DEFAULT current_user,
    data                  timestamp(0)   NOT NULL DEFAULT localtimestamp(0)
);
-- A log: rows are added, never changed or deleted (the settling of an earlier failure writes
-- two flags only, granted by column where they are added).
GRANT SELECT, INSERT ON korva_mat.integracao_log TO korva_erp;
CREATE INDEX ix_integracao_log_data ON korva_mat.integracao_log (data);
CREATE INDEX ix_integracao_log_registro ON korva_mat.integracao_log (nome_recurso, id_registro);

-- ---------------------------------------------------------------------------------------------
-- Accounting inconsistencies of the on-line posting: the posting routines add them to a pending
-- list of the session; grava_inconsistencia copies the list into the table the error window shows.
CREATE TABLE korva_fis.inconsistencia_contabil_pendente (
    sessao         varchar(40)     NOT NULL DEFAULT korva.sessao_atual(),
    codigo_empresa numeric(10),
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX ix_inconsistencia_contabil_pendente ON korva_fis.inconsistencia_contabil_pendente (sessao);

CREATE TABLE korva_fis.inconsistencia_contabilizacao_dados (
    sessao         varchar(40)     NOT NULL DEFAULT korva.sessao_atual(),
    codigo_empresa numeric(10),
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(30),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX ix_inconsistencia_contabilizacao_dados ON korva_fis.inconsistencia_contabilizacao_dados (sessao);

CREATE VIEW korva_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE sessao = korva.sessao_atual()
      WITH LOCAL CHECK OPTION;
GRANT SELECT, DELETE ON korva_fis.inconsistencia_contabilizacao TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Initial rows: the configuration row and the user messages of the common server errors.
INSERT INTO korva.config_korva (id_config_korva) VALUES (1);

INSERT INTO korva.mensagem_erro (id_mensagem_erro, prioridade, padrao, mensagem) VALUES
  (1, 10, 'duplicate key value violates unique constraint "([^"]+)"',
       'Registro já cadastrado! Já existe um registro com estes dados.'),
  (2, 10, 'update or delete on table "[^"]+" violates foreign key constraint "[^"]+" on table "([^"]+)"',
       'Este registro não pode ser excluído ou alterado, pois possui registros relacionados (\1).'),
  (3, 10, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"',
       'O código informado não está cadastrado. Por favor, verifique!'),
  (4, 10, 'null value in column "([^"]+)"',
       'É necessário informar o campo \1!'),
  (5, 10, 'value too long for type character varying\((\d+)\)',
       'O texto informado ultrapassa o tamanho máximo de \1 caracteres!'),
  (6, 10, 'numeric field overflow',
       'O valor informado ultrapassa o tamanho permitido para o campo!'),
  (7, 10, 'violates check constraint "([^"]+)"',
       'O valor informado não é permitido. Por favor, verifique!'),
  (8, 20, 'deadlock detected|could not obtain lock|lock timeout|could not serialize access',
       'O registro está sendo alterado por outro usuário. Tente novamente!'),
  (9, 20, 'permission denied',
       'Usuário sem permissão para esta operação!'),
  (10, 30, 'date/time field value out of range|invalid input syntax for type (date|timestamp)',
       'Data informada inválida!'),
  (11, 30, 'invalid input syntax for type',
       'Valor informado inválido!'),
  (12, 30, 'division by zero',
       'Divisão por zero no cálculo!'),
  (13, 30, 'canceling statement due to statement timeout',
       'A operação excedeu o tempo limite. Tente novamente!'),
  (14, 40, 'server closed the connection|terminating connection|no connection to the server|connection to server .* failed',
       'A conexão com o banco de dados foi perdida. Feche o sistema e entre novamente!');
