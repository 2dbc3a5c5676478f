-- Demo: what the payable titles are related to. The paid advance of Francisco das Chagas
-- Oliveira settled part of the first installment of invoice 1001; a receivable gave back part of
-- the advance of Luiz Fernando Carvalho Neto; the imported parts of company 2 were converted into
-- a title in reais; two electronic-payment cancellations; an enrolment register; sales orders;
-- accounts of Fazendas Reunidas Boa Vista paid to another holder.

-- The advances' distribution lines, on the cash purchase commitment.
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) VALUES
  (911001, 880101, 101, 12000.00), (911002, 880102, 101, 50000.00);

INSERT INTO korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
    sequencial_titulo_adiantamento, data_baixa, valor_pago) VALUES
  (1, 880110, 880102, current_date - 2, 8000.00);

INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor, valor_recebido) VALUES (5001, 2000.00, 2000.00);
INSERT INTO korva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor, sequencial_titulo_receber) VALUES (9101, 5001);

-- Electronic payments: file 4471 sent 880114 and was rejected; file 4480 sent 880117.
INSERT INTO korva_fin.pagamento_eletronico (id_pagamento_eletronico, numero_pagamento, data_pagamento) VALUES
  (1, 4471, current_date - 2), (2, 4480, current_date - 6);
INSERT INTO korva_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,
    id_pagamento_eletronico, retorno, data_baixa, usuario, data) VALUES
  (1, 880114, 1, 'R', '1899-12-30', 'ana_souza', current_date - 1 + time '09:15'),
  (2, 880117, 2, 'O', current_date - 11, 'ana_souza', current_date - 4 + time '14:40');

-- The imported parts (US$ 8,000.00) converted into a title in reais.
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, origem, valor, data_emissao, data_vencimento_original, data_vencimento, data_baixa,
    sequencial_especie_titulo, codigo_indice, usuario_criacao, situacao_aprovacao, multa, mora_diaria, desconto,
    data_desconto, tipo_desconto, observacao, sequencial_nota_entrada, id_contrato, valor_pago, data_criacao) VALUES
  (880118, 2, 2, 111, 'CONV-77', 'O', 41600.00, current_date - 8, current_date + 22, current_date + 22, NULL, 2, 1,
   'korva_owner', 'N', 0, 0, 0, NULL, 'P', 'Conversão das peças importadas', NULL, NULL, 0, current_date - 8);
INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data) VALUES (301, 2, current_date - 8);
INSERT INTO korva_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES
  (301, 880116, 880118, 8000.00);

-- Enrolments of the plant's school.
INSERT INTO korva_acad.curso (id_curso, descricao, codigo_empresa) VALUES (1, 'Técnico em Agropecuária', 1);
INSERT INTO korva_acad.serie (id_serie, id_curso, descricao) VALUES (1, 1, '1º ano');
INSERT INTO korva_acad.pessoa (id_pessoa, codigo, nome) VALUES (1, 2001, 'Ana Clara Ribeiro'), (2, 2002, 'Pedro Henrique Lopes');
INSERT INTO korva_acad.matricula (id_matricula, id_serie, ano, id_pessoa, situacao) VALUES
  (1, 1, 2026, 1, 'Ativa'), (2, 1, 2026, 2, 'Trancada');

INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, numero_referencia_frigorifico, numero_referencia_cliente) VALUES
  (7001, 'Exportação de cortes congelados', 'FR-7001', 'CL-553'), (7002, 'Couro salgado', 'FR-7002', NULL)
ON CONFLICT DO NOTHING;

-- Fazendas Reunidas Boa Vista pays its own account and that of Agropecuária Três Irmãos.
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
    digito_agencia, conta, digito_conta, tipo_conta, tipo, nome, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
    ativa, id_entidade_favorecido) VALUES
  (709, 105, 1, '2579', '6', '91003', '2', 1, 'COMPRA', 'AGROPECUÁRIA TRÊS IRMÃOS LTDA', NULL, 'J', 1, 108),
  (710, 105, 756, '4049', '1', '12004', '9', 1, 'COMPRA', 'FAZENDAS REUNIDAS BOA VISTA S.A.', NULL, 'J', 1, 105);
