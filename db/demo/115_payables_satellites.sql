-- Payment modalities of the demo titles: the banks that pay them and their file layouts, an
-- INSS payment parameter, and the pasture lease paid by credit to the lessor's account.

INSERT INTO korva_fin.banco (codigo_banco, nome, ispb) VALUES
  (399, 'HSBC Bank Brasil S.A.', '01701201'), (409, 'Unibanco S.A.', '33700394')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco IN (237, 341, 756);
UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 500' WHERE codigo_banco = 399;

INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES
  (1, '2100', 'Empresas em geral - CNPJ')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    codigo_indice, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, tipo_conta,
    razao_social_favorecido, tipo_pessoa_favorecido, valor_receita_bruta_acumulada, pagamento_fgts,
    valor_outras_entidades)
SELECT nextval('korva_fin.sq_titulo_pagar_modalidade'), 880112, 15000.00, 1, '01', 'Crédito Conta Corrente', 237, '01',
       f.razao_social, f.tipo_pessoa, 0, 0, 0
  FROM korva_fin.titulo_pagar t JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = 880112;

-- The bank register: the default accounts, the cheque form of Banco do Brasil and the slip
-- field maps of Bradesco (bar code and typed line) and Sicoob (bar code).
UPDATE korva_fin.conta_corrente SET nome = 'Movimento Banco do Brasil' WHERE codigo_conta_corrente = 1;
UPDATE korva_fin.conta_corrente SET nome = 'Movimento Sicoob' WHERE codigo_conta_corrente = 2;
UPDATE korva_fin.banco SET sequencial_conta_corrente = 1, home_page = 'www.bb.com.br', quantidade_linhas = 24,
       largura = 80, linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 8, linha_data = 11,
       coluna_data = 40, linha_ano = 11, coluna_ano = 70
 WHERE codigo_banco = 1;
UPDATE korva_fin.banco SET sequencial_conta_corrente = 2, home_page = 'www.sicoob.com.br' WHERE codigo_banco = 756;
UPDATE korva_fin.banco SET home_page = 'www.bradesco.com.br', procedure_imprime_boleto = 'korva_fin.imprime_boleto_237'
 WHERE codigo_banco = 237;
INSERT INTO korva_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo) VALUES
  (0, 237, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (1, 237, 'FATOR_VENCIMENTO', 6, 4, 'FATOR DE VENCIMENTO', 0),
  (2, 237, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0),
  (3, 237, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
  (4, 237, 'CARTEIRA', 24, 2, 'CARTEIRA', 0),
  (5, 237, 'NOSSO_NUMERO', 26, 11, 'NOSSO NÚMERO', 0),
  (6, 237, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO GERAL', 1),
  (7, 756, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (8, 756, 'FATOR_VENCIMENTO', 6, 4, 'FATOR DE VENCIMENTO', 0),
  (9, 756, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0);
