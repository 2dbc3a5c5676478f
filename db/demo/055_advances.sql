-- Advances of the demo plant: the suppliers' payment preferences, registered bank accounts and
-- PIX keys of the ranchers, settlement accounts, the title species of each user, ledger accounts,
-- commitments of the buyers' cost objects, and advances of every kind, two of them with titles.

-- The suppliers' payment data as the payment windows name it: deposits, two PIX keys, a boleto.
UPDATE korva_mat.fornecedor
   SET codigo_agencia = agencia, conta_corrente_fornecedor = conta_corrente, digito_conta_corrente = digito_conta,
       tipo_conta = 1, forma_lancamento = 'D';
UPDATE korva_mat.fornecedor SET tipo_conta = 3, forma_lancamento = 'P', tipo_chave = '03', chave_pix = cgc
 WHERE codigo_fornecedor = 102;
UPDATE korva_mat.fornecedor SET tipo_conta = 3, forma_lancamento = 'P', tipo_chave = '02', chave_pix = 'luiz.neto@exemplo.com.br'
 WHERE codigo_fornecedor = 107;
UPDATE korva_mat.fornecedor SET tipo_conta = 4, forma_lancamento = 'B' WHERE codigo_fornecedor = 105;

-- Registered accounts: João Batista Ferreira has two at Banco do Brasil (his own and his
-- partner's), a PIX phone key and an old Bradesco account no longer in use.
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
    digito_agencia, conta, digito_conta, tipo_conta, tipo, nome, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
    tipo_chave, chave_pix, ativa) VALUES
  (701, 101, 1, '2579', '6', '86965', '8', 1, 'COMPRA', 'JOÃO BATISTA FERREIRA', '62096654203', 'F', NULL, NULL, 1),
  (702, 101, 1, '3318', '7', '44120', '1', 1, 'FRETE', 'ANTÔNIO FERREIRA NETO', '71560348190', 'F', NULL, NULL, 1),
  (703, 101, NULL, NULL, NULL, NULL, NULL, 3, 'ICMS COMPRA', 'JOÃO BATISTA FERREIRA', '62096654203', 'F', '01', '+5566984704333', 1),
  (704, 101, 237, '1120', '3', '55871', '0', 1, 'COMPRA', 'JOÃO BATISTA FERREIRA', '62096654203', 'F', NULL, NULL, 0),
  (705, 112, 756, '4049', '1', '37381', '6', 1, 'COMPRA', 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', NULL, NULL, 1),
  (706, 112, 104, '0931', '0', '20017', '4', 2, 'TAXA', 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', NULL, NULL, 1),
  (707, 107, NULL, NULL, NULL, NULL, NULL, 3, 'COMPRA', 'LUIZ FERNANDO CARVALHO NETO', '74292474150', 'F', '02', 'luiz.neto@exemplo.com.br', 1),
  (708, 104, 748, '1241', '7', '70109', '6', 1, 'COMPRA', 'ANTÔNIO CARLOS MENDONÇA', '39370450580', 'F', NULL, NULL, 1);

-- Settlement accounts of two orders.
INSERT INTO korva_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade) VALUES
  (1, 15240, 701), (2, 15227, 705);

-- Title species each user may issue.
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario)
SELECT e.sequencial_especie_titulo, u.usuario
  FROM korva_fin.especie_titulo e
 CROSS JOIN (VALUES ('korva_owner'), ('korva_user'), ('ana_souza'), ('carlos_mendes')) u (usuario)
 WHERE e.sequencial_especie_titulo IN (1, 2, 4)
ON CONFLICT DO NOTHING;

-- Ledger accounts of the unified chart: "Adiantamentos" with a leaf per commitment; company 1's
-- accounts also serve its branch, company 2.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai) VALUES
  (1000, 1, 100, 'Adiantamentos a Fornecedores', NULL),
  (1001, 1, 101, 'Compra de Gado à Vista', 1000), (1002, 1, 102, 'Compra de Gado a Prazo', 1000),
  (1004, 1, 104, 'ICMS sobre Adiantamento de Gado', 1000), (1005, 1, 105, 'Frete de Gado', 1000),
  (2000, 2, 100, 'Adiantamentos a Fornecedores', NULL),
  (2001, 2, 101, 'Compra de Gado à Vista', 2000), (2003, 2, 103, 'Transferência de Gado', 2000)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2) ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (10, 1), (10, 2), (10, 5), (10, 6) ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
SELECT e.codigo_empenho, c.codigo_empresa, 10
  FROM korva_ger.empenho e CROSS JOIN (VALUES (1), (2)) c (codigo_empresa)
ON CONFLICT DO NOTHING;

-- Payable titles of two advances: one open, one paid.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, origem,
    valor, data_emissao, data_vencimento, data_baixa) VALUES
  (880101, 1, 107, '15241', 'A', 12000.00, current_date - 2, current_date + 1, NULL),
  (880102, 1, 112, '15226', 'A', 50000.00, current_date - 6, current_date - 4, current_date - 4);

-- Advances of every kind on orders still open to them.
INSERT INTO korva_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, tipo,
    valor, favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido, codigo_banco, agencia, digito_agencia,
    conta_corrente, digito_conta_corrente, tipo_conta, tipo_chave, chave_pix, deduz_acerto_final,
    sequencial_especie_titulo, codigo_empenho, codigo_empresa_local, sequencial_titulo_pagar) VALUES
  (851, 15240, current_date - 3, 'COMPRA', 60000.00, 'JOÃO BATISTA FERREIRA', '62096654203', 'F', 1, '2579', '6', '86965', '8', 1, NULL, NULL, 1, 1, 101, 1, NULL),
  (852, 15240, current_date - 2, 'ICMS COMPRA', 9135.00, 'JOÃO BATISTA FERREIRA', '62096654203', 'F', NULL, NULL, NULL, NULL, NULL, 3, '01', '+5566984704333', 1, 1, 104, 1, NULL),
  (853, 15240, current_date - 1, 'FRETE', 2850.00, 'TRANSPORTADORA RIO VERMELHO LTDA', '12345678000195', 'J', NULL, NULL, NULL, NULL, NULL, 4, NULL, NULL, 0, 4, 105, 1, NULL),
  (854, 15227, current_date, 'TAXA', 380.50, 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', 104, '0931', '0', '20017', '4', 2, NULL, NULL, 0, 1, NULL, 1, NULL),
  (855, 15227, current_date, 'GTA', 145.20, 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', 756, '4049', '1', '37381', '6', 3, '05', NULL, 1, 1, NULL, 1, NULL),
  (856, 15241, current_date + 1, 'OUTROS', 12000.00, 'LUIZ FERNANDO CARVALHO NETO', '74292474150', 'F', NULL, NULL, NULL, NULL, NULL, 3, '02', 'luiz.neto@exemplo.com.br', 1, 1, 101, 1, 880101),
  (857, 15226, current_date - 4, 'COMPRA', 50000.00, 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', 756, '4049', '1', '37381', '6', 1, NULL, NULL, 1, 1, 101, 1, 880102),
  (858, 15226, current_date - 4, 'ICMS FRETE', 410.00, 'FRANCISCO DAS CHAGAS OLIVEIRA', '46736532620', 'F', NULL, NULL, NULL, NULL, NULL, 3, '03', '46736532620', 0, 1, 104, 1, NULL);

DO $$ BEGIN
    PERFORM setval('korva_fin.sq_conta_corrente_entidade', 800);
    PERFORM setval('korva_pec.sq_acerto_conta_bancaria', 10);
    PERFORM setval('korva_fin.sq_titulo_pagar', 880200);
END $$;
