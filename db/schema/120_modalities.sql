-- Peripheral parameters of a company's workstation: the serial bar-code reader of the payment
-- modality window. One row per company and workstation (the name in upper case).
CREATE TABLE IF NOT EXISTS korva_pcp.parametro_balanca (
    codigo_empresa         numeric(5)    NOT NULL,
    estacao                varchar(60)   NOT NULL,
    porta_leitor           varchar(60),
    bits_segundos_leitor   numeric(6),
    bits_dados_leitor      numeric(1),
    bits_parada_leitor     numeric(2,1),
    paridade_leitor        varchar(10),
    controle_fluxo_leitor  varchar(10),
    PRIMARY KEY (codigo_empresa, estacao)
);
GRANT SELECT ON korva_pcp.parametro_balanca TO korva_erp;
