-- Cattle purchase orders: purchase parameters, price tables, contracts, the order with its items,
-- payment forms, advances, approvals, modifications and monitoring requests.

-- ---------------------------------------------------------------------------------------------
-- Purchase parameters per company
CREATE TABLE korva_pec.parametros (
    codigo_empresa                  numeric(10)     NOT NULL PRIMARY KEY REFERENCES korva_fis.empresa,
    filtra_ordem_fechada            numeric(1)      DEFAULT 0,
    aprovacao_ordem_compra          numeric(1)      DEFAULT 0,
    bloq_negociacao_oc_aprovada     numeric(1)      DEFAULT 0,
    imprime_despesas_acessorias_oc  numeric(1)      DEFAULT 0,
    ativa_alcada_compra             numeric(1)      DEFAULT 0,
    ativa_validacao_pagamento_oc    numeric(1)      DEFAULT 0,
    utiliza_validade_oc             numeric(1)      DEFAULT 0,
    dias_limite_abate               numeric(5)      NOT NULL DEFAULT 30,
    utiliza_aliquota_desconto       numeric(1)      DEFAULT 0,
    descricao_funrural              varchar(60),
    funrural_pessoa_fisica          numeric(15,4)   DEFAULT 0,
    funrural_pessoa_juridica        numeric(15,4)   DEFAULT 0,
    digita_funrural_ordem_compra    numeric(1)      DEFAULT 0,
    imprime_inss                    numeric(1)      DEFAULT 0,
    empenho_adiantamento_icms       numeric(10)     REFERENCES korva_ger.empenho,
    empenho_transferencia           numeric(10)     REFERENCES korva_ger.empenho,
    utiliza_motivo_reclassificacao  numeric(1)      DEFAULT 0,
    utiliza_desclassificacao_banda  numeric(1)      DEFAULT 0,
    cota_abate_data_digitacao       numeric(1)      DEFAULT 0,
    funcao                          varchar(30),
    impr_frete_comiss_despesa_gta   numeric(1)      DEFAULT 0,
    pesagem_item_recebimento        numeric(1)      DEFAULT 0,
    utiliza_workflow_preco_acerto   numeric(1)      DEFAULT 0,
    forma_controle_workflow_acerto  varchar(1),
    validar_especie_negociada_oc    numeric(1)      DEFAULT 0,
    descricao_campo_fundepec        varchar(60),
    descricao_campo_fundeinfra      varchar(60),
    informar_animais_mortos         numeric(1)      DEFAULT 0,
    imprimir_etiqueta_couro_p1      numeric(1)      DEFAULT 0
);
GRANT SELECT ON korva_pec.parametros TO korva_erp;

-- Purchase-order parameters per company
CREATE TABLE korva_pec.parametro_ordem_compra_gado (
    codigo_empresa                 numeric(10)    NOT NULL PRIMARY KEY REFERENCES korva_fis.empresa,
    categoria_entrada_ct           numeric(10),
    unidade_compra                 varchar(2)     NOT NULL DEFAULT 'A', -- A arroba, K kilogram
    visualiza_compra_transferencia numeric(1)     DEFAULT 0,
    utiliza_liberacao_preco        numeric(1)     DEFAULT 0,
    programa_bonus                 numeric(1)     DEFAULT 0,
    valida_cadast_ambiental_rural  numeric(1)     DEFAULT 0,
    informar_comprador_oc          numeric(1)     DEFAULT 0,
    controle_desconto              numeric(1)     DEFAULT 0,
    conta_bancaria_favorecido      numeric(1)     DEFAULT 0,
    utiliza_fechamento_previsao    numeric(1)     DEFAULT 0,
    utiliza_integracao_niceplanet  numeric(1)     DEFAULT 0,
    niceplanet_codigo_unidade      varchar(30),
    niceplanet_id_api              numeric(10)    REFERENCES korva_mat.integracao_api,
    visualiza_negociacao_peso_vivo numeric(1)     DEFAULT 0,
    validar_cota_oc                numeric(1)     DEFAULT 0,
    validar_cota_metodo            varchar(1),
    cota_abate_data_digitacao      numeric(1)     DEFAULT 0,
    aprovacao_preco_acima_wf       numeric(1)     DEFAULT 0,
    segmentar_acerto_vivo_destino  numeric(1)     DEFAULT 0,
    aceite_negociacao_futura       numeric(1)     DEFAULT 0,
    negociacao_peso_vivo_lote      numeric(1)     DEFAULT 0,
    informar_guia_recolhimento     numeric(1)     DEFAULT 0,
    obrigat_numero_monitoramento   numeric(1)     DEFAULT 0,
    informar_preco_tabela_oc       numeric(1)     DEFAULT 0,
    utiliza_contrato_mp            numeric(1)     DEFAULT 0,
    acerto_por_idade_animal        numeric(1)     DEFAULT 0,
    termo_de_aceite                text
);
GRANT SELECT ON korva_pec.parametro_ordem_compra_gado TO korva_erp;

-- Users who may approve the orders of a company (USUARIO = database role).
CREATE TABLE korva_pec.permissao_aprovacao (
    codigo_empresa numeric(10)  NOT NULL REFERENCES korva_fis.empresa,
    usuario        varchar(30)  NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
-- Who may approve is read by the module, never granted through it.
GRANT SELECT ON korva_pec.permissao_aprovacao TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Origination price tables
CREATE SEQUENCE korva_pec.sq_preco_originacao;
CREATE TABLE korva_pec.preco_originacao (
    id_preco_originacao      numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_preco_originacao') PRIMARY KEY,
    codigo_empresa           numeric(10)    NOT NULL REFERENCES korva_fis.empresa,
    descricao                varchar(100)   NOT NULL,
    situacao                 varchar(1)     NOT NULL DEFAULT 'A',
    encerrada                numeric(1)     DEFAULT 0,
    vigencia_inicial         timestamp(0)   NOT NULL,
    vigencia_final           timestamp(0)   NOT NULL,
    utiliza_preco_dias_prazo numeric(1)     DEFAULT 0,
    CHECK (vigencia_final >= vigencia_inicial)
);
GRANT SELECT ON korva_pec.preco_originacao TO korva_erp;
CREATE INDEX ix_preco_originacao_vigencia ON korva_pec.preco_originacao (codigo_empresa, vigencia_inicial);

CREATE SEQUENCE korva_pec.sq_preco_originacao_item;
CREATE TABLE korva_pec.preco_originacao_item (
    id_preco_originacao_item numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_preco_originacao_item') PRIMARY KEY,
    id_preco_originacao      numeric(10)     NOT NULL REFERENCES korva_pec.preco_originacao ON DELETE CASCADE,
    id_especie_gado          numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    valor_base               numeric(15,4)   NOT NULL,
    valor_margem_negociacao  numeric(15,4)   NOT NULL DEFAULT 0,
    unidade_compra           varchar(2),
    UNIQUE (id_preco_originacao, id_especie_gado)
);
GRANT SELECT ON korva_pec.preco_originacao_item TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Raw-material contracts
CREATE SEQUENCE korva_pec.sq_contrato_mp;
CREATE TABLE korva_pec.contrato_mp (
    id_contrato_mp                numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_contrato_mp') PRIMARY KEY,
    codigo_empresa                numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    id_pecuarista                 numeric(10)     NOT NULL REFERENCES korva_pec.pecuarista,
    descricao                     varchar(100),
    situacao_aprovacao            varchar(1)      NOT NULL DEFAULT 'P' CHECK (situacao_aprovacao IN ('P', 'A', 'R')),
    data_vigencia_inicial         timestamp(0)    NOT NULL,
    data_vigencia_final           timestamp(0)    NOT NULL,
    dias_media_indicadores        numeric(5),
    ajuste_preco_macho_aprazo     numeric(15,4),
    tp_ajuste_preco_macho_aprazo  varchar(1),
    acrescimo_percentual_funrural numeric(15,4),
    peso_arroba_por_contrato      numeric(15,4),
    quantidade_contratos          numeric(10),
    CHECK (data_vigencia_final >= data_vigencia_inicial)
);
GRANT SELECT ON korva_pec.contrato_mp TO korva_erp;
CREATE INDEX ix_contrato_mp_empresa ON korva_pec.contrato_mp (codigo_empresa, data_vigencia_inicial);

CREATE TABLE korva_pec.contrato_mp_propriedades (
    id_contrato_mp       numeric(10)  NOT NULL REFERENCES korva_pec.contrato_mp ON DELETE CASCADE,
    id_propriedade_rural numeric(10)  NOT NULL REFERENCES korva_pec.propriedade_rural,
    PRIMARY KEY (id_contrato_mp, id_propriedade_rural)
);
GRANT SELECT ON korva_pec.contrato_mp_propriedades TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- The purchase order. TIPO_REGISTRO C = cattle purchase order, R = reception record that an
-- order may be linked to (ID_ORDEM_RECEBIMENTO).
CREATE SEQUENCE korva_pec.sq_ordem_compra_gado;
GRANT USAGE ON SEQUENCE korva_pec.sq_ordem_compra_gado TO korva_erp;
CREATE TABLE korva_pec.ordem_compra_gado (
    id_ordem_compra_gado           numeric(10)     NOT NULL PRIMARY KEY,
    tipo_registro                  varchar(1)      NOT NULL DEFAULT 'C' CHECK (tipo_registro IN ('C', 'R')),
    codigo_empresa                 numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    id_linha_producao              numeric(10)     REFERENCES korva_pcp.linha_producao,
    situacao                       varchar(2)      NOT NULL DEFAULT 'PE'
                                                   CHECK (situacao IN ('PE', 'FE', 'RE', 'AC', 'AP', 'CA')),
    situacao_antes_cancelamento    varchar(2),     -- where undoing a cancellation returns to
    data_compra                    timestamp(0),
    data_emissao                   timestamp(0),
    data_embarque                  timestamp(0),
    data_abate                     timestamp(0),
    data_validade                  timestamp(0),
    usuario                        varchar(30),
    codigo_funcionario             numeric(10)     REFERENCES korva_rh.funcionario,
    id_entidade_acessor            numeric(10)     REFERENCES korva_ven.entidade,
    id_entidade_proprietario       numeric(10)     REFERENCES korva_ven.entidade,
    id_propriedade_rural           numeric(10)     REFERENCES korva_pec.propriedade_rural,
    valor_total                    numeric(15,2)   DEFAULT 0,
    pesar_balanca                  numeric(1)      DEFAULT 1,
    peso_morto                     numeric(1)      DEFAULT 1,
    funrural_livre                 numeric(1)      DEFAULT 0,
    observacao                     varchar(4000),
    observacao_recebimento         varchar(4000),
    aliquota_icms                  numeric(15,4)   DEFAULT 0,
    reducao_icms                   numeric(15,4)   DEFAULT 0,
    valor_icms                     numeric(15,2)   DEFAULT 0,
    aliquota_funrural              numeric(15,4)   DEFAULT 0,
    valor_funrural                 numeric(15,2)   DEFAULT 0,
    usuario_fechamento             varchar(30),
    data_fechamento                timestamp(0),
    data_aprovacao                 timestamp(0),
    usuario_aprovacao              varchar(30),
    porcentagem_comissao           numeric(15,4),
    valor_comissao                 numeric(15,2),
    quantidade_caminhao            numeric(5),
    km_frete                       numeric(15,2)   DEFAULT 0,
    valor_total_frete              numeric(15,2)   DEFAULT 0,
    total_pauta                    numeric(15,2)   DEFAULT 0,
    cabeca                         numeric(10)     DEFAULT 0,
    compra_transferencia           numeric(1)      DEFAULT 0,
    codigo_indice                  numeric(10)     NOT NULL DEFAULT 1 REFERENCES korva_fin.indice,
    tipo_frete                     varchar(1)      DEFAULT 'C' CHECK (tipo_frete IN ('C', 'P')),
    sequencial_transportadora      numeric(10)     REFERENCES korva_ven.transportadora,
    tipo_abate                     varchar(1)      DEFAULT 'P' CHECK (tipo_abate IN ('P', 'T')),
    participa_programa_bonus       numeric(1)      DEFAULT 0,
    justificativa_cancelamento     varchar(4000),
    desconsidera_despesa_acessoria numeric(1)      DEFAULT 0,
    rastreado                      numeric(1)      DEFAULT 0,
    id_destino_abate               numeric(10)     REFERENCES korva_pec.destino_abate,
    numero_monitoramento_tac       varchar(30),
    id_ordem_compra_integracao     varchar(50),
    peso_origem                    numeric(15,3),
    rendimento_negociado           numeric(15,4),
    rendimento_real                numeric(15,4),
    quebra_peso_viagem_cb          numeric(15,3),
    quebra_sobra_cb                numeric(15,3),
    prejuizo_lucro_lote            numeric(15,2),
    observacao_transporte          varchar(4000),
    aumento_diminuicao_custo       numeric(15,2),
    id_entidade_responsavel_abate  numeric(10)     REFERENCES korva_ven.entidade,
    prioridade_solicitacao         numeric(1)      DEFAULT 0,
    id_preco_originacao            numeric(10)     REFERENCES korva_pec.preco_originacao,
    justificativa_acima_tabela     varchar(4000),
    id_propriedade_rural_receb     numeric(10)     REFERENCES korva_pec.propriedade_rural,
    numero_monit_tac_receb         varchar(30),
    id_entidade_proprietario_receb numeric(10)     REFERENCES korva_ven.entidade,
    negociacao_mercado_futuro      numeric(1)      DEFAULT 0,
    situacao_negociacao_m_futuro   varchar(1)      CHECK (situacao_negociacao_m_futuro IN ('P', 'A', 'R')),
    resposta_negociacao_m_futuro   timestamp(0),
    justifica_recusa_negociacao    varchar(4000),
    pdf_aceite_negociacao_m_futuro bytea,
    imprimir_etiqueta_couro        numeric(1)      DEFAULT 0,
    dias_prazo_negociado           numeric(5),
    id_contrato_mp                 numeric(10)     REFERENCES korva_pec.contrato_mp,
    peso_aplicado_contrato         numeric(15,4),
    valor_base_macho               numeric(15,4)   DEFAULT 0,
    percentual_acrescimo_funrural  numeric(15,4),
    ajuste_macho_prazo             numeric(15,4),
    tipo_ajuste_macho_prazo        varchar(1),
    liberado_para_acerto           numeric(1)      DEFAULT 0,
    usuario_liberacao_acerto       varchar(30),
    data_liberacao_acerto          timestamp(0),
    id_ordem_recebimento           numeric(10)     REFERENCES korva_pec.ordem_compra_gado,
    id_modifica_oc                 numeric(10),
    peso_liquido_balancao          numeric(15,3),
    -- reception records (TIPO_REGISTRO R)
    procedencia                    varchar(100),
    tipo_procedencia               varchar(1),
    data_cadastro                  timestamp(0)    NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.ordem_compra_gado TO korva_erp;
CREATE INDEX ix_ordem_compra_gado_abate ON korva_pec.ordem_compra_gado (codigo_empresa, id_linha_producao, data_abate);
CREATE INDEX ix_ordem_compra_gado_data_abate ON korva_pec.ordem_compra_gado (data_abate);
CREATE INDEX ix_ordem_compra_gado_compra ON korva_pec.ordem_compra_gado (codigo_empresa, data_compra);
CREATE INDEX ix_ordem_compra_gado_proprietario ON korva_pec.ordem_compra_gado (id_entidade_proprietario);
CREATE INDEX ix_ordem_compra_gado_acessor ON korva_pec.ordem_compra_gado (id_entidade_acessor);
CREATE INDEX ix_ordem_compra_gado_propriedade ON korva_pec.ordem_compra_gado (id_propriedade_rural);
CREATE INDEX ix_ordem_compra_gado_recebimento ON korva_pec.ordem_compra_gado (id_ordem_recebimento);

-- ---------------------------------------------------------------------------------------------
-- Items: price situation O Ok, L Liberado, A Ag. Liberação, PO Preço Ok, DM Dentro da Margem,
-- AM Acima da Margem; payment kind VI cash, PR term.
CREATE SEQUENCE korva_pec.sq_item_ordem_compra_gado;
GRANT USAGE ON SEQUENCE korva_pec.sq_item_ordem_compra_gado TO korva_erp;
CREATE TABLE korva_pec.item_ordem_compra_gado (
    id_item_ordem_compra_gado numeric(10)     NOT NULL PRIMARY KEY,
    id_ordem_compra_gado      numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_especie_gado           numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    id_raca                   numeric(10)     REFERENCES korva_pec.raca,
    quantidade                numeric(10)     NOT NULL DEFAULT 0,
    peso_medio                numeric(15,4)   NOT NULL DEFAULT 0,
    valor_arroba              numeric(15,4)   NOT NULL DEFAULT 0,
    valor_pauta               numeric(15,4)   DEFAULT 0,
    forma_pagamento           varchar(2)      DEFAULT 'VI' CHECK (forma_pagamento IN ('VI', 'PR')),
    situacao                  varchar(2)      DEFAULT 'O'
                                              CHECK (situacao IN ('O', 'L', 'A', 'PO', 'DM', 'AM')),
    aliquota_comissao         numeric(15,4)   DEFAULT 0,
    observacao                varchar(4000),
    justificativa             varchar(4000),
    de_classificacao          numeric(10)     REFERENCES korva_pec.classificacao_pesagem,
    para_classificacao        numeric(10)     REFERENCES korva_pec.classificacao_pesagem,
    usuario_criacao           varchar(30)     DEFAULT current_user,
    data_criacao              timestamp(0)    DEFAULT localtimestamp(0)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.item_ordem_compra_gado TO korva_erp;
CREATE INDEX ix_item_ordem_compra_gado_ordem ON korva_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado);

-- Negotiated price per species of the order's price table
CREATE SEQUENCE korva_pec.sq_preco_originacao_item_oc;
GRANT USAGE ON SEQUENCE korva_pec.sq_preco_originacao_item_oc TO korva_erp;
CREATE TABLE korva_pec.preco_originacao_item_oc (
    id_preco_originacao_item_oc numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_preco_originacao_item_oc') PRIMARY KEY,
    id_preco_originacao_item    numeric(10)     NOT NULL REFERENCES korva_pec.preco_originacao_item,
    id_ordem_compra_gado        numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    valor_tabela                numeric(15,4),
    valor_negociado             numeric(15,4),
    UNIQUE (id_ordem_compra_gado, id_preco_originacao_item)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.preco_originacao_item_oc TO korva_erp;

-- ---------------------------------------------------------------------------------------------
-- Payment forms (installments) and the daily purchase limit
CREATE SEQUENCE korva_pec.sq_forma_pagamento_compra;
GRANT USAGE ON SEQUENCE korva_pec.sq_forma_pagamento_compra TO korva_erp;
CREATE TABLE korva_pec.forma_pagamento_ordem_compra (
    id_forma_pagamen_ordem_compra numeric(10)     NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    codigo_forma_pagamento        numeric(10)     REFERENCES korva_mat.forma_pagamento,
    data                          timestamp(0),
    porcentagem                   numeric(15,4)   NOT NULL DEFAULT 0,
    sequencial_especie_titulo     numeric(10)     REFERENCES korva_fin.especie_titulo,
    forma_pagamento               varchar(2)      CHECK (forma_pagamento IN ('VI', 'PR')),
    valor_parcela                 numeric(15,2),
    caixa_disponivel              numeric(15,2)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.forma_pagamento_ordem_compra TO korva_erp;
CREATE INDEX ix_forma_pagamento_ordem_compra ON korva_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, data);

CREATE SEQUENCE korva_pec.sq_alcada_compra_diaria;
CREATE TABLE korva_pec.alcada_compra_diaria (
    id_alcada_compra_diaria numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_alcada_compra_diaria') PRIMARY KEY,
    codigo_empresa          numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    data                    timestamp(0)    NOT NULL,
    caixa_previsto          numeric(15,2)   NOT NULL DEFAULT 0,
    valor_comprado          numeric(15,2)   NOT NULL DEFAULT 0,
    valor_faturado          numeric(15,2)   NOT NULL DEFAULT 0,
    realizado               numeric(15,2)   NOT NULL DEFAULT 0,
    caixa_disponivel        numeric(15,2)   NOT NULL DEFAULT 0,
    UNIQUE (codigo_empresa, data)
);
-- Read-only: the planned cash is the plant's; the spent and available amounts are recomputed by
-- korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc, which runs with the owner's rights.
GRANT SELECT ON korva_pec.alcada_compra_diaria TO korva_erp;

-- Purchase quotas per species and state, and prices released per order
CREATE SEQUENCE korva_pec.sq_cota_compra_gado;
CREATE TABLE korva_pec.cota_compra_gado (
    id_cota_compra_gado numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_cota_compra_gado') PRIMARY KEY,
    codigo_empresa      numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    data                timestamp(0)  NOT NULL
);
GRANT SELECT ON korva_pec.cota_compra_gado TO korva_erp;
CREATE INDEX ix_cota_compra_gado ON korva_pec.cota_compra_gado (codigo_empresa, data);

CREATE TABLE korva_pec.item_cota_compra_gado (
    id_cota_compra_gado numeric(10)     NOT NULL REFERENCES korva_pec.cota_compra_gado ON DELETE CASCADE,
    id_especie_gado     numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    uf                  varchar(2)      NOT NULL REFERENCES korva_mat.estado,
    preco_avista        numeric(15,4),
    preco_aprazo        numeric(15,4),
    PRIMARY KEY (id_cota_compra_gado, id_especie_gado, uf)
);
GRANT SELECT ON korva_pec.item_cota_compra_gado TO korva_erp;

CREATE SEQUENCE korva_pec.sq_liberacao_cota;
CREATE TABLE korva_pec.liberacao_cota (
    id_liberacao_cota     numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_liberacao_cota') PRIMARY KEY,
    codigo_empresa        numeric(10)     NOT NULL REFERENCES korva_fis.empresa,
    id_ordem_compra_gado  numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_especie_gado       numeric(10)     NOT NULL REFERENCES korva_pec.especie_gado,
    forma_pagamento       varchar(2),
    data_vencimento       timestamp(0),
    valor_arroba_liberado numeric(15,4),
    usuario               varchar(30)     DEFAULT current_user,
    data                  timestamp(0)    DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_pec.liberacao_cota TO korva_erp;
CREATE INDEX ix_liberacao_cota_ordem ON korva_pec.liberacao_cota (id_ordem_compra_gado, id_especie_gado);

-- ---------------------------------------------------------------------------------------------
-- Advances paid to the rancher (TIPO_CONTA 1 checking, 2 savings, 3 PIX, 4 bank slip)
CREATE SEQUENCE korva_pec.sq_adiantamento_compra_gado;
GRANT USAGE ON SEQUENCE korva_pec.sq_adiantamento_compra_gado TO korva_erp;
CREATE TABLE korva_pec.adiantamento_compra_gado (
    id_adiantamento_compra_gado numeric(10)     NOT NULL PRIMARY KEY,
    id_ordem_compra_gado        numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado,
    data_pagamento              timestamp(0),
    valor                       numeric(15,2)   NOT NULL DEFAULT 0,
    tipo                        varchar(20),
    favorecido                  varchar(100),
    cnpj_cpf_favorecido         varchar(14),
    tipo_pessoa_favorecido      varchar(1)      CHECK (tipo_pessoa_favorecido IN ('F', 'J')),
    codigo_banco                numeric(5)      REFERENCES korva_fin.banco,
    agencia                     varchar(10),
    digito_agencia              varchar(2),
    conta_corrente              varchar(20),
    digito_conta_corrente       varchar(2),
    tipo_conta                  numeric(1)      CHECK (tipo_conta IN (1, 2, 3, 4)),
    tipo_chave                  varchar(2)      CHECK (tipo_chave IN ('01', '02', '03', '04', '05')),
    chave_pix                   varchar(100),
    deduz_acerto_final          numeric(1)      DEFAULT 1,
    sequencial_especie_titulo   numeric(10)     REFERENCES korva_fin.especie_titulo,
    codigo_empenho              numeric(10)     REFERENCES korva_ger.empenho,
    codigo_empresa_local        numeric(10)     REFERENCES korva_fis.empresa,
    sequencial_titulo_pagar     numeric(10)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.adiantamento_compra_gado TO korva_erp;
CREATE INDEX ix_adiantamento_compra_gado_ordem ON korva_pec.adiantamento_compra_gado (id_ordem_compra_gado);

-- ---------------------------------------------------------------------------------------------
-- Approval history: AP approved, CA approval undone
CREATE SEQUENCE korva_pec.sq_historico_aprovacao_compra;
CREATE TABLE korva_pec.historico_aprovacao_compra (
    id_historico_aprovacao_compra numeric(10)   NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric(10)   NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    tipo                          varchar(2)    NOT NULL CHECK (tipo IN ('AP', 'CA')),
    usuario                       varchar(30)   NOT NULL DEFAULT current_user,
    data                          timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
-- Written by the approval routines only, in the session's name (korva.tg_autor_da_sessao).
GRANT SELECT ON korva_pec.historico_aprovacao_compra TO korva_erp;
CREATE INDEX ix_historico_aprovacao_compra ON korva_pec.historico_aprovacao_compra (id_ordem_compra_gado);

-- Modifications of approved orders: the header row and what it kept of the items and terms
CREATE SEQUENCE korva_pec.sq_modifica_oc;
CREATE TABLE korva_pec.modifica_oc (
    id_modifica_oc       numeric(10)    NOT NULL DEFAULT nextval('korva_pec.sq_modifica_oc') PRIMARY KEY,
    id_ordem_compra_gado numeric(10)    NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    usuario              varchar(30)    NOT NULL DEFAULT current_user,
    data                 timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    valor_total_anterior numeric(15,2),
    situacao             varchar(1)     NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'F')), -- A open, F approved
    usuario_aprovacao    varchar(30),
    data_aprovacao       timestamp(0)
);
-- Deleting an order deletes its change records first (the order's delete); the records are
-- opened and approved by the modification routines only.
GRANT SELECT, DELETE ON korva_pec.modifica_oc TO korva_erp;
CREATE INDEX ix_modifica_oc_ordem ON korva_pec.modifica_oc (id_ordem_compra_gado);

ALTER TABLE korva_pec.ordem_compra_gado
    ADD CONSTRAINT fk_ordem_compra_gado_modifica FOREIGN KEY (id_modifica_oc) REFERENCES korva_pec.modifica_oc
        ON DELETE SET NULL DEFERRABLE INITIALLY DEFERRED;

CREATE SEQUENCE korva_pec.sq_modifica_oc_item;
GRANT USAGE ON SEQUENCE korva_pec.sq_modifica_oc_item TO korva_erp;
CREATE TABLE korva_pec.modifica_oc_item (
    id_modifica_oc_item       numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_modifica_oc_item') PRIMARY KEY,
    id_modifica_oc            numeric(10)     NOT NULL REFERENCES korva_pec.modifica_oc ON DELETE CASCADE,
    id_ordem_compra_gado      numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_item_ordem_compra_gado numeric(10),
    id_especie_gado           numeric(10)     REFERENCES korva_pec.especie_gado,
    quantidade                numeric(10),
    peso_medio                numeric(15,4),
    valor_arroba              numeric(15,4)
);
GRANT SELECT, INSERT, DELETE ON korva_pec.modifica_oc_item TO korva_erp;
CREATE INDEX ix_modifica_oc_item ON korva_pec.modifica_oc_item (id_ordem_compra_gado);

CREATE SEQUENCE korva_pec.sq_modifica_oc_prazo;
GRANT USAGE ON SEQUENCE korva_pec.sq_modifica_oc_prazo TO korva_erp;
CREATE TABLE korva_pec.modifica_oc_prazo (
    id_modifica_oc_prazo          numeric(10)     NOT NULL DEFAULT nextval('korva_pec.sq_modifica_oc_prazo') PRIMARY KEY,
    id_modifica_oc                numeric(10)     NOT NULL REFERENCES korva_pec.modifica_oc ON DELETE CASCADE,
    id_ordem_compra_gado          numeric(10)     NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_forma_pagamen_ordem_compra numeric(10),
    codigo_forma_pagamento        numeric(10),
    data                          timestamp(0),
    porcentagem                   numeric(15,4)
);
GRANT SELECT, INSERT, DELETE ON korva_pec.modifica_oc_prazo TO korva_erp;
CREATE INDEX ix_modifica_oc_prazo ON korva_pec.modifica_oc_prazo (id_ordem_compra_gado);

-- ---------------------------------------------------------------------------------------------
-- Monitoring requests of the order's properties (SITUACAO_SOLICITACAO 0 open, 1 in analysis,
-- 2 answered, 3 insufficient data; SITUACAO_MONITORAMENTO 0 open, 1 released, 2 alert, 3 blocked)
CREATE SEQUENCE korva_pec.sq_ordem_compra_monitoramento;
GRANT USAGE ON SEQUENCE korva_pec.sq_ordem_compra_monitoramento TO korva_erp;
CREATE TABLE korva_pec.ordem_compra_monitoramento (
    id_ordem_compra_monitoramento numeric(10)     NOT NULL PRIMARY KEY,
    id_ordem_compra_gado          numeric(10)     REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    id_propriedade_rural          numeric(10)     REFERENCES korva_pec.propriedade_rural,
    usuario_solicitacao           varchar(30),
    id_solicitacao                varchar(60),
    data_solicitacao              timestamp(0),
    situacao_solicitacao          numeric(1),
    data_conclusao                timestamp(0),
    id_monitoramento              varchar(60),
    situacao_monitoramento        numeric(1),
    mensagem                      varchar(4000),
    bioma                         varchar(100),
    latitude                      varchar(30),
    longitude                     varchar(30),
    coordenadas_alteradas         varchar(30),
    parecer                       varchar(4000),
    tipo_monitoramento            varchar(100),
    data_monitoramento            timestamp(0),
    anotacoes                     varchar(4000),
    status                        varchar(100),
    id_smba                       varchar(60),
    latitude_decimal              varchar(30),
    longitude_decimal             varchar(30),
    comercializacao               varchar(30),
    data_cadastro_partida         timestamp(0),
    usuario_alteracao_pertida     varchar(100),
    blockchainhash                varchar(500),
    analise_cartografica_compl    varchar(4000),
    analise_cartografica_parecer  varchar(4000),
    link_pdf_resultado            varchar(1000)
);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.ordem_compra_monitoramento TO korva_erp;
CREATE INDEX ix_ordem_compra_monitoramento_ordem ON korva_pec.ordem_compra_monitoramento (id_ordem_compra_gado, id_ordem_compra_monitoramento);
CREATE INDEX ix_ordem_compra_monitoramento_prop ON korva_pec.ordem_compra_monitoramento (id_propriedade_rural);

-- Slaughter forecast of a production line and day: P open, F closed
CREATE TABLE korva_pec.previsao_escala_abate (
    id_linha_producao numeric(10)   NOT NULL REFERENCES korva_pcp.linha_producao,
    data_abate        timestamp(0)  NOT NULL,
    situacao          varchar(1)    NOT NULL DEFAULT 'F' CHECK (situacao IN ('P', 'F')),
    usuario           varchar(30)   NOT NULL DEFAULT current_user,
    data              timestamp(0)  NOT NULL DEFAULT localtimestamp(0),
    PRIMARY KEY (id_linha_producao, data_abate)
);
GRANT SELECT, INSERT, UPDATE ON korva_pec.previsao_escala_abate TO korva_erp;

-- Transport planning of an order
CREATE SEQUENCE korva_pec.sq_transporte_animal;
CREATE TABLE korva_pec.transporte_animal (
    id_transporte_animal      numeric(10)   NOT NULL DEFAULT nextval('korva_pec.sq_transporte_animal') PRIMARY KEY,
    id_ordem_compra_gado      numeric(10)   NOT NULL REFERENCES korva_pec.ordem_compra_gado ON DELETE CASCADE,
    sequencial_transportadora numeric(10)   REFERENCES korva_ven.transportadora,
    placa                     varchar(10),
    quantidade                numeric(10),
    data_prevista             timestamp(0),
    data_encerramento         timestamp(0),
    usuario_encerramento      varchar(30)
);
GRANT SELECT ON korva_pec.transporte_animal TO korva_erp;
CREATE INDEX ix_transporte_animal_ordem ON korva_pec.transporte_animal (id_ordem_compra_gado);

-- Workflow attachments (ID_TABELA_BASE 8 = purchase orders, CHAVE = order number)
CREATE SEQUENCE korva_ger.sq_workflow_anexo;
GRANT USAGE ON SEQUENCE korva_ger.sq_workflow_anexo TO korva_erp;
CREATE TABLE korva_ger.workflow_anexo (
    id_workflow_anexo numeric(10)    NOT NULL PRIMARY KEY,
    id_tabela_base    numeric(5)     NOT NULL,
    chave             numeric(15)    NOT NULL,
    data_criacao      timestamp(0)   NOT NULL DEFAULT localtimestamp(0),
    usuario_criacao   varchar(30)    NOT NULL DEFAULT current_user,
    nome_anexo        varchar(200)   NOT NULL,
    anexo             bytea
);
GRANT SELECT, INSERT, DELETE ON korva_ger.workflow_anexo TO korva_erp;
CREATE INDEX ix_workflow_anexo_chave ON korva_ger.workflow_anexo (id_tabela_base, chave);

-- Releases of payable due dates beyond the limit, per company, supplier, title and user
CREATE SEQUENCE korva_fin.sq_liberacao_vencimento_pagar;
CREATE TABLE korva_fin.liberacao_vencimento_pagar (
    id_liberacao_vencimento_pagar numeric(10)   NOT NULL DEFAULT nextval('korva_fin.sq_liberacao_vencimento_pagar') PRIMARY KEY,
    codigo_empresa                numeric(10)   NOT NULL REFERENCES korva_fis.empresa,
    codigo_fornecedor             numeric(10)   NOT NULL,
    numero_titulo                 varchar(30),
    usuario_liberado              varchar(30)   NOT NULL,
    data_vencimento               timestamp(0)  NOT NULL,
    usuario_liberacao             varchar(30)   NOT NULL DEFAULT current_user,
    data_liberacao                timestamp(0)  NOT NULL DEFAULT localtimestamp(0)
);
GRANT SELECT ON korva_fin.liberacao_vencimento_pagar TO korva_erp;
CREATE INDEX ix_liberacao_vencimento_pagar ON korva_fin.liberacao_vencimento_pagar (codigo_empresa, codigo_fornecedor);

-- ---------------------------------------------------------------------------------------------
