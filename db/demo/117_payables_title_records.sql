-- Occurrences and attachments of the demo titles.

-- Occurrence types: what each asks as complement, which update the title, one restricted.
UPDATE korva_fin.ocorrencia_pagar SET complemento = 1 WHERE codigo_ocorrencia IN (1, 2);
INSERT INTO korva_fin.ocorrencia_pagar (codigo_ocorrencia, descricao, complemento, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo, restrita) VALUES
  (3, 'Prorrogação de vencimento', 1, 'D', NULL, 'V', 1, 0),
  (4, 'Confirmação do número do título', 1, 'C', 'U', NULL, 0, 0),
  (5, 'Número no banco conferido', 1, 'C', 'R', NULL, 0, 0),
  (6, 'Instrução de protesto', 0, NULL, NULL, NULL, 1, 0),
  (7, 'Baixa por acordo', 1, 'V', NULL, NULL, 1, 0),
  (8, 'Suspensão judicial', 0, NULL, NULL, NULL, 1, 1);
INSERT INTO korva_fin.ocorrencia_pagar_usuario (codigo_ocorrencia, usuario) VALUES (8, 'korva_owner');

-- Who may delete occurrences.
UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'korva_owner';

-- The history of two titles.
INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, codigo_ocorrencia, complemento, usuario, data, observacao, data_criacao) VALUES
  (nextval('korva_fin.sq_historico_ocorrencia'), 880113, 2, 'Fornecedor pediu o pagamento em conta', 'korva_owner', current_date - 2, 'Conta informada por telefone, confirmar por escrito antes do pagamento.', (current_date - 2) + time '09:12'),
  (nextval('korva_fin.sq_historico_ocorrencia'), 880113, 3, to_char(current_date + 19, 'DDMMYYYY'), 'korva_owner', current_date - 1, NULL, (current_date - 1) + time '14:40'),
  (nextval('korva_fin.sq_historico_ocorrencia'), 880110, 4, '1001-1', 'korva_owner', current_date - 10, NULL, (current_date - 10) + time '10:05');

-- Files: a title's and its entry invoice's.
INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES
  (nextval('korva_fin.sq_titulo_pagar_anexos'), 880113, 'Orçamento da manutenção dos currais', 'orcamento.currais.txt',
   convert_to(E'Orçamento 5521\nTroca de 14 mourões e porteira do brete\nTotal: R$ 3.200,00\n', 'UTF8')),
  (nextval('korva_fin.sq_titulo_pagar_anexos'), 880110, 'Boleto da primeira parcela', 'boleto-1001-1.txt',
   convert_to(E'Boleto da parcela 1001-1\nValor: R$ 48.000,00\n', 'UTF8'));
INSERT INTO korva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) VALUES
  (nextval('korva_mat.sq_nota_entrada_anexos'), 9001, 'DANFE da nota 1001', 'danfe-1001.txt',
   convert_to(E'Nota fiscal de entrada 1001, série 1\n', 'UTF8'));

-- Settlement types of the demo payments.
INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  ('PG', 'Pagamento bancário', 1, 'B'),
  ('CP', 'Compensação com adiantamento', 1, 'A'),
  ('CH', 'Pagamento em cheque', 1, 'C'),
  ('DN', 'Pagamento em dinheiro', 1, 'D');

-- The demo plant prints receipts in layout F.
UPDATE korva.config_korva SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_F';
