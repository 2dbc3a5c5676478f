-- Accounts payable of the demo plant: titles of every origin and approval state, the species
-- each user may issue, a month of dollar and euro rates, payments with a reversal, an entry
-- invoice paid by two titles through its due dates, a contract and a supplier advance.

UPDATE korva.config_korva SET aprovacao_pagamento = 1, utiliza_academico = 0, utiliza_replicacao_dados = 0,
       recibo_titulo_pagar = 1;
UPDATE korva_fin.indice SET cifra = simbolo, mascara = '##,###,##0.00';
UPDATE korva_fin.parametros SET altera_titulo_pagar = 0, dias_vencimento_futuro_pagar = 180,
       codigo_empresa_local_tit_pagar = codigo_empresa, qtde_aprovacao_financeira = 2;
INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 5)
ON CONFLICT DO NOTHING;
UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1, permite_excluir_distrib_fin = 1
 WHERE username IN ('korva_owner', 'korva_user', 'ana_souza');

-- Species: duplicates, advances and slips for every user; bank titles ("TIT") only for Ana.
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES
  (5, 'TIT', 'Título Bancário', 1)
ON CONFLICT DO NOTHING;
UPDATE korva_fin.especie_titulo SET necessita_aprovacao = 1 WHERE codigo_especie IN ('DUP', 'BOL');
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (5, 'ana_souza')
ON CONFLICT DO NOTHING;

-- A month of rates for the dollar and the euro.
INSERT INTO korva_fin.valor_indice_dia (codigo_indice, data, valor)
SELECT 2, d, round(5.10 + 0.01 * (d - (current_date - 30)), 4) FROM generate_series(current_date - 30, current_date, interval '1 day') g(dd)
 CROSS JOIN LATERAL (SELECT CAST(g.dd AS date) AS d) x;
INSERT INTO korva_fin.valor_indice_dia (codigo_indice, data, valor)
SELECT 3, CAST(g.dd AS date), 5.95 FROM generate_series(current_date - 30, current_date, interval '1 day') g(dd);

-- The company bank accounts payments go out of.
INSERT INTO korva_fin.agencia (codigo_agencia, codigo_banco, numero_agencia) VALUES (1, 1, '2579'), (2, 756, '4049');
INSERT INTO korva_fin.conta_corrente (codigo_conta_corrente, codigo_agencia, numero_conta) VALUES (1, 1, '40012-3'), (2, 2, '88120-7');

-- The two advance titles the advances already point at, filled in whole.
UPDATE korva_fin.titulo_pagar t
   SET codigo_empresa_local = 1, data_vencimento_original = t.data_vencimento, sequencial_especie_titulo = 1,
       codigo_indice = 1, numero_titulo_banco = '.', usuario_criacao = 'korva_owner', modalidade_pagamento = '00',
       compra_gado_aprovada = 1, situacao_aprovacao = CASE WHEN t.data_baixa IS NULL THEN 'N' ELSE 'A' END,
       data_criacao = t.data_emissao + time '10:00', valor_pago = CASE WHEN t.data_baixa IS NULL THEN 0 ELSE t.valor END,
       codigo_tipo_baixa = CASE WHEN t.data_baixa IS NULL THEN NULL ELSE 'PG' END
 WHERE t.sequencial_titulo_pagar IN (880101, 880102);

-- Titles of every origin and approval state.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, origem, valor, data_emissao, data_vencimento_original, data_vencimento, data_baixa,
    sequencial_especie_titulo, codigo_indice, usuario_criacao, situacao_aprovacao, multa, mora_diaria, desconto,
    data_desconto, tipo_desconto, observacao, sequencial_nota_entrada, id_contrato, valor_pago, data_criacao) VALUES
  (880110, 1, 1, 109, '1001-1', 'M', 48000.00, current_date - 13, current_date + 2, current_date + 2, NULL, 2, 1, 'korva_owner', 'V', 0, 0, 0, NULL, 'P', 'Nota de entrada 1001, primeira parcela', 9001, NULL, 0, current_date - 13),
  (880111, 1, 1, 109, '1001-2', 'M', 48000.00, current_date - 13, current_date + 32, current_date + 32, NULL, 2, 1, 'korva_owner', 'N', 0, 0, 0, NULL, 'P', 'Nota de entrada 1001, segunda parcela', 9001, NULL, 0, current_date - 13),
  (880112, 1, 1, 103, 'CT-2024/07', 'T', 15000.00, current_date - 20, current_date + 10, current_date + 10, NULL, 2, 1, 'korva_owner', 'A', 0, 0, 0, NULL, 'P', 'Arrendamento de pasto', NULL, 1, 0, current_date - 20),
  (880113, 1, 1, 105, '5521', 'D', 3200.00, current_date - 3, current_date + 12, current_date + 12, NULL, 4, 1, 'korva_owner', 'N', 64.00, 1.20, 5, current_date + 5, 'P', 'Manutenção dos currais', NULL, NULL, 0, current_date - 3),
  (880114, 1, 1, 105, '5480', 'D', 1850.00, current_date - 25, current_date - 5, current_date - 5, NULL, 4, 1, 'korva_owner', 'A', 37.00, 0.90, 0, NULL, 'P', 'Vacinas', NULL, NULL, 0, current_date - 25),
  (880115, 1, 1, 104, 'PREV-08', 'P', 25000.00, current_date - 2, current_date + 20, current_date + 20, NULL, 2, 1, 'korva_owner', 'N', 0, 0, 0, NULL, 'P', 'Previsão de compra de sal mineral', NULL, NULL, 0, current_date - 2),
  (880116, 2, 2, 111, 'IMP-77', 'D', 8000.00, current_date - 10, current_date + 15, current_date + 15, NULL, 2, 2, 'korva_owner', 'R', 0, 0, 0, NULL, 'P', 'Peças importadas', NULL, NULL, 0, current_date - 10),
  (880117, 1, 1, 108, '3390', 'D', 5400.00, current_date - 28, current_date - 12, current_date - 12, current_date - 10, 2, 1, 'korva_owner', 'A', 0, 0, 0, NULL, 'P', 'Frete de gado', NULL, NULL, 5400.00, current_date - 28);

-- Approval trail.
INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (880102, 'V', 'korva_owner', current_date - 5 + time '11:00'), (880102, 'A', 'ana_souza', current_date - 5 + time '14:30'),
  (880110, 'V', 'korva_owner', current_date - 12 + time '09:10'),
  (880112, 'V', 'korva_owner', current_date - 19 + time '08:00'), (880112, 'A', 'ana_souza', current_date - 18 + time '16:20'),
  (880114, 'V', 'korva_owner', current_date - 24 + time '10:00'), (880114, 'A', 'ana_souza', current_date - 24 + time '15:00'),
  (880116, 'R', 'ana_souza', current_date - 9 + time '10:40'),
  (880117, 'V', 'korva_owner', current_date - 27 + time '09:00'), (880117, 'A', 'ana_souza', current_date - 27 + time '11:00');

-- Payments: the paid advance in two parts, the freight in one with a reversed first attempt.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, codigo_conta_corrente, codigo_especie, documento, situacao, data, usuario) VALUES
  (70001, 1, 'TED', '118822', 'C', current_date - 4, 'ana_souza'),
  (70002, 1, 'TED', '118823', NULL, current_date - 4, 'ana_souza'),
  (70003, 2, 'PIX', 'E0000000020241', NULL, current_date - 11, 'ana_souza'),
  (70004, 2, 'EST', 'E0000000020241', NULL, current_date - 11, 'ana_souza'),
  (70005, 2, 'PIX', 'E0000000020299', 'C', current_date - 10, 'ana_souza');
INSERT INTO korva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
    codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido, observacao) VALUES
  (60001, 880102, 70001, current_date - 4, 'PG', 'ana_souza', current_date - 4 + time '10:05', 30000.00, 30000.00, 'Primeira transferência'),
  (60002, 880102, 70002, current_date - 4, 'PG', 'ana_souza', current_date - 4 + time '10:07', 20000.00, 20000.00, 'Segunda transferência'),
  (60003, 880117, 70005, current_date - 10, 'PG', 'ana_souza', current_date - 10 + time '09:30', 5400.00, 5400.00, NULL);
INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_bancario, data, usuario, data_criacao) VALUES
  (1, 70004, current_date - 11, 'ana_souza', current_date - 11 + time '17:00');
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, sequencial_movimento_bancario,
    codigo_tipo_baixa, valor_bruto, valor_liquido, observacao, data_criacao) VALUES
  (1, 880117, 70003, 'PG', 5400.00, 5400.00, 'PIX devolvido: chave inválida', current_date - 11 + time '16:00');
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, valor_bruto,
    valor_liquido, observacao, origem_lancamento) VALUES
  (1, 880110, current_date - 2, 'CP', 'korva_owner', 8000.00, 8000.00, 'Compensação com adiantamento', 'PAG');
INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario,
    valor_bruto, valor_liquido) VALUES
  (1, 880110, current_date, 'CP', 'korva_owner', 2000.00, 2000.00);
INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, usuario, data, valor, data_criacao) VALUES
  (1, 'P', 880117, 'ana_souza', current_date - 11, 5400.00, current_date - 11 + time '17:00');

-- The entry invoice 1001 is paid by two titles through its due dates.
INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES
  (9001, 880110, 48000.00), (9001, 880111, 48000.00);

-- A pasture-lease contract and the supplier advance of the open advance title.
INSERT INTO korva_fin.tipo_contrato (id_tipo_contrato, descricao, tipo, codigo_fornecedor_tit) VALUES
  (1, 'Fornecimento', 'FO', NULL), (2, 'Despesa', 'DP', NULL), (3, 'Locação', 'LO', NULL);
INSERT INTO korva_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, data_emissao, data_vencimento, valor) VALUES
  (1, 1, 1, 103, current_date - 60, current_date + 300, 180000.00),
  (2, 2, 1, NULL, current_date - 30, current_date + 330, 24000.00),
  (3, 3, 1, 103, current_date - 30, current_date + 330, 12000.00);
INSERT INTO korva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, codigo_fornecedor, valor_adiantamento) VALUES
  (9101, 880101, 107, 12000.00);
UPDATE korva_fin.titulo_pagar SET id_adiantamento_fornecedor = 9101 WHERE sequencial_titulo_pagar = 880101;

-- Rebates by occurrence.
INSERT INTO korva_fin.ocorrencia_pagar (codigo_ocorrencia, descricao, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (1, 'Abatimento concedido', 'N', 'A', 'A', 1), (2, 'Observação', 'T', NULL, NULL, 0);
