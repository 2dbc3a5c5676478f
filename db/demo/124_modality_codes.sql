-- Bar-code types of the demo banks and the field maps of the Itaú and Santander slips. Bradesco
-- has two layouts: its standard map (written by the bank register, without a type) serves both.
-- It already cuts the portfolio (24, 2) and our number (26, 11) of the free field, so the
-- "Carteira 09" layout adds no rows of its own: cut twice, each column would take both pieces
-- and overflow.
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (1, 1, 'Banco do Brasil - Padrão FEBRABAN', 1),
  (2, 33, 'Santander - Padrão FEBRABAN', 1),
  (3, 237, 'Bradesco - Padrão FEBRABAN', 1),
  (4, 237, 'Bradesco - Carteira 09', 0),
  (5, 341, 'Itaú - Padrão FEBRABAN', 1),
  (6, 748, 'Sicredi - Padrão FEBRABAN', 1),
  (7, 756, 'Sicoob - Padrão FEBRABAN', 1),
  (8, 756, 'Sicoob - Correspondente', 0);
SELECT setval('korva_fin.sq_tipo_codbar', 8);

INSERT INTO korva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo, id_tipo_codbar) VALUES
  -- Itaú, bar code
  (1, 341, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO GERAL', 0, NULL),
  (2, 341, 'FATOR_VENCIMENTO', 6, 4, 'FATOR DE VENCIMENTO', 0, NULL),
  (3, 341, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0, NULL),
  (4, 341, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0, NULL),
  (5, 341, 'CARTEIRA', 20, 3, 'CARTEIRA', 0, NULL),
  (6, 341, 'NOSSO_NUMERO', 23, 8, 'NOSSO NÚMERO', 0, NULL),
  -- Itaú, typed line: the free field over the three blocks
  (1, 341, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1, NULL),
  (2, 341, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1, NULL),
  (3, 341, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1, NULL),
  (4, 341, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO GERAL', 1, NULL),
  (5, 341, 'FATOR_VENCIMENTO', 34, 4, 'FATOR DE VENCIMENTO', 1, NULL),
  (6, 341, 'VALOR_DOCUMENTO', 38, 10, 'VALOR', 1, NULL),
  -- Santander, bar code and typed line
  (1, 33, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO GERAL', 0, NULL),
  (2, 33, 'FATOR_VENCIMENTO', 6, 4, 'FATOR DE VENCIMENTO', 0, NULL),
  (3, 33, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0, NULL),
  (4, 33, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0, NULL),
  (1, 33, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1, NULL),
  (2, 33, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1, NULL),
  (3, 33, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1, NULL),
  (4, 33, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO GERAL', 1, NULL),
  (5, 33, 'FATOR_VENCIMENTO', 34, 4, 'FATOR DE VENCIMENTO', 1, NULL),
  (6, 33, 'VALOR_DOCUMENTO', 38, 10, 'VALOR', 1, NULL);

-- The reader of the demo workstation.
INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,
    bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)
VALUES (1, 'ESTACAO-DEMO', 'COM2', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT DO NOTHING;

-- The Bradesco and Sicoob maps began with the bank code, which the modality record does not
-- hold; the split then refused every code. They take the general check digit instead.
UPDATE korva_fin.config_boleto SET nome_campo = 'DIGITO_CODIGO_BARRA', posicao = 5, tamanho = 1,
       descricao = 'DÍGITO GERAL'
 WHERE codigo_banco IN (237, 756) AND nome_campo = 'CODIGO_BANCO' AND tipo = 0;
