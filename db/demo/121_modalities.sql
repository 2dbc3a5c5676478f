-- Paying banks of the demo plant and what their pages offer: every bank with a page of the
-- modality window takes electronic payment remittances; Bradesco writes CNAB 240. A title
-- that names its own favoured party, and a PIX transfer already entered.

INSERT INTO korva_fin.banco (codigo_banco, nome, ispb) VALUES
  (41, 'Banco do Estado do Rio Grande do Sul S.A.', '92702067'), (356, 'Banco Real S.A.', '33066408'),
  (422, 'Banco Safra S.A.', '58160789'), (637, 'Banco Sofisa S.A.', '60889128'),
  (745, 'Banco Citibank S.A.', '33479023'), (87, 'Banco sem remessa S.A.', NULL)
ON CONFLICT DO NOTHING;
UPDATE korva_fin.banco SET remessa_pagamento_eletronico = 1,
       leiaute_pagfor = coalesce(leiaute_pagfor, 'CNAB 240 FEBRABAN')
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 748, 756);
UPDATE korva_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;

-- Payment forms of each paying bank.
INSERT INTO korva_fin.modalidade_pagamento_banco (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo)
SELECT b.codigo_banco, f.codigo, f.descricao, f.tipo
  FROM (VALUES (1), (33), (341), (356), (409), (237), (41), (637), (756), (748)) b(codigo_banco)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta Corrente', 'CREDITO'), ('03', 'DOC/TED', 'CREDITO'),
                    ('05', 'Crédito em Conta Poupança', 'CREDITO'), ('41', 'TED - Outra Titularidade', 'CREDITO'),
                    ('43', 'TED - Mesma Titularidade', 'CREDITO'),
                    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 'CONTAS'),
                    ('16', 'Tributo - DARF Normal', 'TRIBUTO'), ('17', 'Tributo - GPS (Guia da Previdência Social)', 'TRIBUTO'),
                    ('18', 'Tributo - DARF Simples', 'TRIBUTO'),
                    ('30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO'),
                    ('31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO'),
                    ('45', 'Pix Transferência', 'PIX'), ('47', 'Pix QR-CODE', 'PIX')) f(codigo, descricao, tipo)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.modalidade_pagamento_banco (codigo_banco, modalidade_pagamento, descricao_modalidade, tipo) VALUES
  (399, '01', 'Crédito em Conta Corrente', 'CREDITO'), (399, '02', 'Crédito Administrativo', 'CREDITO'),
  (399, '03', 'DOC - Documento de Ordem de Crédito', 'CREDITO'), (399, '05', 'Crédito em Conta Poupança', 'CREDITO'),
  (399, '30', 'Liquidação de Títulos em Carteira de Cobrança no HSBC', 'BOLETO'),
  (399, '31', 'Liquidação de Títulos em Carteira em outros Bancos', 'BOLETO'),
  (422, 'CC', 'Crédito em Conta', 'CREDITO'), (422, 'DOC', 'DOC', 'CREDITO'), (422, 'TED', 'TED', 'CREDITO'),
  (422, 'CHQ', 'Cheque Administrativo', 'CREDITO'), (422, 'CAB', 'Cobrança Safra', 'BOLETO'),
  (422, 'COB', 'Cobrança de outros bancos', 'BOLETO'),
  (745, '001', 'Crédito em Conta Corrente', 'CREDITO'), (745, '071', 'DOC', 'CREDITO'),
  (745, '073', 'TED', 'CREDITO'), (745, '081', 'Liquidação de Títulos', 'BOLETO'),
  (41, '20', 'Pagamento a Fornecedores com Boleto', 'BOLETO'), (41, '10', 'OP à Disposição', 'CREDITO')
ON CONFLICT DO NOTHING;
UPDATE korva_fin.modalidade_pagamento_banco SET enviar_observacao = 1
 WHERE codigo_banco = 33 AND modalidade_pagamento IN ('01', '03', '41');

-- DOC and TED purposes and service-type complements of the five newer bank pages.
INSERT INTO korva_fin.finalidade_doc_banco (codigo_banco, finalidade_doc, descricao_finalidade_doc)
SELECT b, f, d FROM (VALUES (41), (422), (637), (748), (756)) x(b)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta'), ('05', 'Pagamento de Mensalidade Escolar'),
                    ('07', 'Pagamento a Fornecedores'), ('99', 'Outros')) y(f, d)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.finalidade_ted_banco (codigo_banco, finalidade_ted, descricao_finalidade_ted)
SELECT b, f, d FROM (VALUES (41), (422), (637), (748), (756)) x(b)
 CROSS JOIN (VALUES ('00005', 'Pagamento de Fornecedores'), ('00010', 'Crédito em Conta'),
                    ('99999', 'Outros')) y(f, d)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.comp_tipo_servico_banco (codigo_banco, comp_tipo_servico, descricao_comp_tipo_servico)
SELECT b, f, d FROM (VALUES (41), (422), (637), (748), (756)) x(b)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta'), ('02', 'Pagamento de Aluguel'), ('07', 'Pagamento de Fornecedores')) y(f, d)
ON CONFLICT DO NOTHING;

-- The pasture lease names its own favoured party (the lessor's account); the other titles do
-- not. The second instalment of entry invoice 1001 is paid by a PIX transfer to the rancher's
-- e-mail key.
UPDATE korva_fin.titulo_pagar SET codigo_favorecido = 107 WHERE sequencial_titulo_pagar = 880112;

INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,
    codigo_indice, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, tipo_conta,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, tipo_chave, chave_pix,
    finalidade_doc, valor_receita_bruta_acumulada, pagamento_fgts, valor_outras_entidades)
SELECT nextval('korva_fin.sq_titulo_pagar_modalidade'), 880111, 20000.00, 1, '45', 'Pix Transferência', 237, '01',
       f.razao_social, f.tipo_pessoa, f.cgc, '02', 'FINANCEIRO.SEBASTIAO@EXEMPLO.COM.BR', '07', 0, 0, 0
  FROM korva_fin.titulo_pagar t JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = 880111;
