-- Cost distribution of the demo plant: cost objects and who may use them, expense commitments
-- with their ledger accounts, accounting histories, two distribution tables, the entry invoice
-- 1001's own distribution (its titles' distribution belongs to the invoice from last year on),
-- and the slips' species, which must be distributed whole.

INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (10, 'Compras de Gado', 1), (20, 'Currais e Pátio', 1), (30, 'Sanidade Animal', 1),
  (40, 'Administração', 1), (50, 'Obra do Novo Curral (encerrada)', 0)
ON CONFLICT DO NOTHING;
-- Marcos, Juliana and Ana work on the yards and the animal health; only Juliana on the office.
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES
  (20, 1), (20, 2), (20, 5), (30, 1), (30, 5), (40, 2), (50, 1)
ON CONFLICT DO NOTHING;

UPDATE korva_ger.grupo_empenho SET tipo = 'M' WHERE codigo_grupo_empenho = 1;
INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (2, 'Despesas Operacionais', 'D'), (3, 'Despesas Não Operacionais', 'I')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, tipo_empenho_financeiro, ativo) VALUES
  (201, 'Manutenção de Instalações', 2, 1, 1), (202, 'Medicamentos Veterinários', 2, 1, 1),
  (203, 'Fretes e Carretos', 2, 1, 1), (204, 'Material de Escritório', 2, 1, 0),
  (301, 'Multas e Juros', 3, 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES
  (201, 1, 10), (201, 1, 20), (201, 2, 20), (202, 1, 30), (203, 1, 10), (203, 1, 20),
  (204, 1, 40), (301, 1, 40), (301, 1, 20)
ON CONFLICT DO NOTHING;

-- The unified chart's expense accounts of company 1 (its branch, company 2, uses them too):
-- maintenance takes the yards or the purchases, medicines only the animal health, freight no
-- cost object at all.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_pai,
    possui_centro_custo) VALUES
  (3000, 1, 200, 'Despesas Operacionais', NULL, 0),
  (3201, 1, 201, 'Manutenção de Instalações', 3000, 1),
  (3202, 1, 202, 'Medicamentos Veterinários', 3000, 1),
  (3203, 1, 203, 'Fretes e Carretos', 3000, 0),
  (3301, 1, 301, 'Multas e Juros', NULL, 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (3201, 10), (3201, 20), (3202, 30), (3301, 20), (3301, 40)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.historico (id_historico, codigo_historico, descricao) VALUES
  (1, 101, 'Pagamento de despesa operacional'), (2, 102, 'Provisão de manutenção'),
  (3, 103, 'Despesa com sanidade do rebanho')
ON CONFLICT DO NOTHING;
SELECT setval('korva_fis.sq_historico', 10);
INSERT INTO korva_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
ON CONFLICT DO NOTHING;

INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES
  (1, 'Manutenção: currais 60% e compras 40%'), (2, 'Sanidade animal'), (3, 'Tabela incompleta')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
    percentual) VALUES
  (1, 1, 201, 20, 60), (2, 1, 201, 10, 40), (3, 2, 202, 30, 100), (4, 3, 201, 20, 50)
ON CONFLICT DO NOTHING;

-- Entry invoice 1001: the cattle and their freight. From a year ago on, the distribution of an
-- invoice's titles is the invoice's.
UPDATE korva_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 9001;
INSERT INTO korva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor) VALUES
  (9001, 102, 10, 84000.00), (9001, 105, 10, 12000.00);
UPDATE korva.config_korva SET data_sistema_custo_ne = current_date - 365;

-- Slips are distributed to their whole value; the two slips of the demo already are.
UPDATE korva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'BOL';
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo,
    valor, observacao, id_historico) VALUES
  (1, 880113, 201, 20, 2000.00, 'Cercas e porteiras', 1),
  (2, 880113, 201, 10, 1200.00, 'Balança de gado', 2),
  (3, 880114, 202, 30, 1850.00, 'Vacina contra aftosa', 3)
ON CONFLICT DO NOTHING;

-- New lines are numbered after every line of the demo.
SELECT setval('korva_fin.sq_custo_titulo_pagar',
              CAST(greatest(1000000, (SELECT max(id_custo_titulo_pagar) FROM korva_fin.custo_titulo_pagar)) AS bigint));
