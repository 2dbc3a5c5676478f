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
