-- Order 15265 of the first company: 30 steers bought for carcass weight, slaughtered in two lots
-- four days ago. Lot 1 is closed and priced, waiting for the release to invoicing; lot 2 was
-- released and settled: its settlement (situation C) has its entry invoice with the withheld
-- IRRF and CSLL and two installments. The payment form 99 takes the due date typed.

INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
  (99, 'Data Informada', 0, 'PR');

INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
    data_compra, data_emissao, data_embarque, data_abate, usuario, codigo_funcionario, id_entidade_proprietario,
    id_propriedade_rural, pesar_balanca, peso_morto, funrural_livre, observacao, usuario_fechamento,
    data_fechamento, data_aprovacao, usuario_aprovacao, quantidade_caminhao, codigo_indice, tipo_frete,
    sequencial_transportadora, tipo_abate, id_destino_abate, cabeca, id_preco_originacao,
    liberado_para_acerto) VALUES
  (15265, 1, 1, 'RE', (current_date - 14) + time '09:40', current_date - 14, current_date - 5, current_date - 4,
   'korva_owner', 3, 103, 504, 1, 1, 0, 'Dois lotes: o segundo já acertado.', 'korva_owner', current_date - 13,
   (current_date - 12) + time '11:00', 'korva_owner', 2, 1, 'C', 1, 'P', 1, 30, 2, 0);
INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, id_raca,
    quantidade, peso_medio, valor_arroba, situacao, forma_pagamento, data_criacao, usuario_criacao) VALUES
  (40265, 15265, 1, 1, 30, 19.5000, 305.0000, 'PO', 'PR', (current_date - 14) + time '09:45', 'korva_owner');
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
    codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo, forma_pagamento) VALUES
  (70265, 15265, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 26), 100, 2, 'PR');

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote,
    sequencia, data, data_inicio, data_fim, quantidade, id_entidade_proprietario, id_propriedade_rural, origem, situacao,
    data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES
  (60065, 15265, 1, 1, 1265, 1, current_date - 4, (current_date - 4) + time '06:30', (current_date - 4) + time '09:00',
   20, 103, 504, 'E', 'A', (current_date - 5) + time '17:00', 'korva_owner', (current_date - 4) + time '15:00',
   'korva_owner', 0),
  (60066, 15265, 1, 1, 1266, 2, current_date - 4, (current_date - 4) + time '09:10', (current_date - 4) + time '10:20',
   10, 103, 504, 'E', 'A', (current_date - 5) + time '17:00', 'korva_owner', (current_date - 4) + time '15:05',
   'korva_owner', 0);

-- The reception of the 30 head and its two pens, one per lot.
INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data, id_propriedade_rural,
    id_entidade_proprietario, quantidade)
SELECT nextval('korva_pec.sq_recebimento_gado'), 15265, (current_date - 5) + time '14:00', 504, 103, 30;
INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
SELECT nextval('korva_pec.sq_item_recebimento_gado'), currval('korva_pec.sq_recebimento_gado'), 1, 30;
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade) VALUES
  (60065, currval('korva_pec.sq_item_recebimento_gado'), 'C21', 20),
  (60066, currval('korva_pec.sq_item_recebimento_gado'), 'C22', 10);

INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES
  (60065, (current_date - 4) + time '06:30', 1), (60066, (current_date - 4) + time '09:10', 21);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem,
    liberado_entrada, data_pesagem)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), CASE WHEN g <= 20 THEN 60065 ELSE 60066 END, 1, 12,
       CASE WHEN g % 13 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3, 2 * g - 1, 2 * g,
       139 + (g * 41 % 23) + 0.5 * (g % 2), 140 + (g * 29 % 27) - 0.5 * (g % 3), g, 'B', 1,
       (current_date - 4) + time '06:40' + g * interval '3 minutes'
  FROM generate_series(1, 30) g;
CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(60065);
CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(60066);
-- The buyer confirmed the discounts (none) on every line.
UPDATE korva_pec.lote_abate_preco SET desconto = 0 WHERE id_lote_abate IN (60065, 60066);
UPDATE korva_pec.lote_abate SET data_liberacao_fat = (current_date - 3) + time '08:15',
       usuario_liberacao_fat = 'korva_owner'
 WHERE id_lote_abate = 60066;

-- Producer invoices of the two lots.
INSERT INTO korva_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_entidade, id_propriedade_rural, numero, serie,
    data_emissao, quantidade, valor_total_bruto, id_lote_abate) VALUES
  (15265, 103, 504, '4587', '1', current_date - 5, 20, 85400.00, 60065),
  (15265, 103, 504, '4588', '1', current_date - 5, 10, 42700.00, 60066);

-- The entry invoice of lot 2 and what was withheld on it.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
    data_emissao, data_entrada, codigo_natureza_operacao, valor_total, valor_icms, id_ordem_compra_gado, situacao) VALUES
  (9065, 1, 103, 1065, '1', current_date - 3, current_date - 3, 1.101, 42958.40, 0, 15265, 'A');
INSERT INTO korva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_tributacao, codigo_tipo_imposto,
    imposto_creditado) VALUES (9065, 1, 5, 644.38), (9065, 1, 11, 429.58);

INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa, data, situacao_acerto, encerrado,
    cancelado, aliquota_funrural, valor_bruto, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido,
    id_propriedade_rural, sequencial_nota_entrada, icms_origem, data_icms, cidade_icms, especie_icms, serie_icms,
    documento_icms) VALUES
  (565, 15265, 1, (current_date - 3) + time '10:00', 'C', 1, 0, 1.5000, 42958.40, 644.38, 0, 0, 41240.06, 504, 9065,
   0, current_date - 3, 'VILHENA', 'BOVINOS', '1', 'NFP 4588 série 1 - 10 cabeças');
INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (565, 60066);
INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (565, 9065, 'P');
INSERT INTO korva_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
    sequencial_especie_titulo, data, percentagem, valor, codigo_empenho, situacao_pagamento) VALUES
  (nextval('korva_pec.sq_acerto_forma_pagamento'), 565, 1, 3, current_date - 2, 40, 16496.02, 101, 'C'),
  (nextval('korva_pec.sq_acerto_forma_pagamento'), 565, 4, 2, current_date + 27, 60, 24744.04, 102, 'C');
