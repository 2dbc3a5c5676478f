-- Contracts of the demo plant: two regional price indicators quoted on every business day of the
-- last half year, the raw-material contract of Agropecuária Santa Luzia priced by both, its hedge
-- contract with two negotiations locked on the futures market, and order 15290 bought under the
-- contract: slaughtered and weighed three days ago, 200 @ of the first negotiation applied, and
-- linked to an export sales contract.

INSERT INTO korva_pec.regiao_compra_materia_prima (id_regiao_compra_materia_prima, descricao) VALUES
  (1, 'Sudeste de Mato Grosso'), (2, 'Norte de Mato Grosso');
DO $$ BEGIN PERFORM setval('korva_pec.sq_regiao_compra_materia_prima', 10); END $$;

INSERT INTO korva_pec.indice_preco_mp (id_indice_mp, descricao) VALUES
  (1, 'Indicador Boi Gordo MT'), (2, 'Indicador Boi Gordo SP'), (3, 'Indicador Vaca Gorda MT');
DO $$ BEGIN PERFORM setval('korva_pec.sq_indice_preco_mp', 10); END $$;

-- One quotation per indicator (and region) on each business day of the last 180 days, today
-- included; the values wander a few reais around a slowly rising trend.
INSERT INTO korva_pec.indice_preco_mp_movimento (id_indice_mp, data_indicador, uf, id_regiao_compra_materia_prima,
    valor_macho, valor_femea)
SELECT i.id_indice_mp, d::date, i.uf, i.regiao,
       round(i.base + (d::date - (current_date - 180)) * 0.06 + ((extract(doy FROM d)::int * i.passo) % 9) * 0.55 - 2.2, 2),
       round(i.base - 18 + (d::date - (current_date - 180)) * 0.05 + ((extract(doy FROM d)::int * i.passo) % 7) * 0.5 - 1.5, 2)
  FROM generate_series(current_date - 180, current_date, interval '1 day') d
 CROSS JOIN (VALUES (1, 'MT', 1, 298.00, 37), (1, 'MT', 2, 295.50, 41), (2, 'SP', NULL, 312.00, 29),
                    (3, 'MT', 1, 281.00, 23)) i (id_indice_mp, uf, regiao, base, passo)
 WHERE korva.e_dia_util(1, d::date);

INSERT INTO korva_pec.contrato_mp_indice_preco_mp (id_contrato_mp, id_indice_mp) VALUES (1, 1), (1, 2);

-- The hedge contract of Agropecuária Santa Luzia (supplier 103): two negotiations, one already
-- partly applied to order 15290.
INSERT INTO korva_pec.contrato_hedge (id_contrato_hedge, codigo_empresa, codigo_hedge, codigo_fornecedor, situacao_hedge,
    observacao) VALUES
  (1, 1, 'HDG-2026-014', 103, 'L', 'Trava B3 - boi gordo, vencimento próximo'),
  (2, 1, 'HDG-2026-015', 103, 'P', 'Aguardando liberação da mesa');
DO $$ BEGIN PERFORM setval('korva_pec.sq_contrato_hedge', 10); END $$;
INSERT INTO korva_pec.contrato_hedge_negociado (id_contrato_hedge_negociado, id_contrato_hedge, observacao, data_trava,
    valor_arroba, valor_arroba_liberado, peso_arroba_por_contrato, quantidade_contratos) VALUES
  (1, 1, 'Primeira trava - 1 contrato', current_date - 45, 305.0000, 307.5000, 330, 1),
  (2, 1, 'Segunda trava - 2 contratos', current_date - 20, 311.0000, 313.0000, 330, 2),
  (3, 2, 'Trava pendente', current_date - 10, 315.0000, 315.0000, 330, 1);
DO $$ BEGIN PERFORM setval('korva_pec.sq_contrato_hedge_negociado', 10); END $$;

-- Order 15290: 30 steers of the contract's property, slaughtered three days ago, the lot closed.
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
    data_compra, data_emissao, data_embarque, data_abate, usuario, codigo_funcionario, id_entidade_proprietario,
    id_propriedade_rural, pesar_balanca, peso_morto, funrural_livre, observacao, usuario_fechamento,
    data_fechamento, data_aprovacao, usuario_aprovacao, quantidade_caminhao, codigo_indice, tipo_frete,
    sequencial_transportadora, tipo_abate, id_destino_abate, cabeca, id_preco_originacao, id_contrato_mp,
    liberado_para_acerto) VALUES
  (15290, 1, 1, 'RE', (current_date - 12) + time '10:05', current_date - 12, current_date - 4, current_date - 3,
   'korva_owner', 3, 103, 504, 1, 1, 0, 'Compra sob contrato a termo - preço pelos indicadores e hedge.',
   'korva_owner', current_date - 11, (current_date - 10) + time '15:20', 'korva_owner', 2, 1, 'C', 1, 'P', 1, 30,
   2, 1, 0);
INSERT INTO korva_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, id_raca,
    quantidade, peso_medio, valor_arroba, situacao, forma_pagamento, data_criacao, usuario_criacao) VALUES
  (40290, 15290, 1, 1, 30, 19.5000, 310.0000, 'PO', 'PR', (current_date - 12) + time '10:10', 'korva_owner');
INSERT INTO korva_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
    codigo_forma_pagamento, data, porcentagem, sequencial_especie_titulo, forma_pagamento) VALUES
  (70290, 15290, 4, korva_fin.pkg_financeiro__dia_util(1, current_date + 27), 100, 2, 'PR');
INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote,
    sequencia, data, data_inicio, data_fim, quantidade, id_entidade_proprietario, id_propriedade_rural, origem, situacao,
    data_fechamento, usuario_fechamento, data_encerramento, usuario_encerramento, habilitado_ue) VALUES
  (60090, 15290, 1, 1, 1290, 1, current_date - 3, (current_date - 3) + time '06:30', (current_date - 3) + time '10:10',
   30, 103, 504, 'E', 'A', (current_date - 4) + time '17:00', 'korva_owner', (current_date - 3) + time '15:00',
   'korva_owner', 0);
INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate) VALUES (60090, (current_date - 3) + time '06:30', 1);
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, sequencia_abate, origem,
    liberado_entrada, data_pesagem)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60090, 1, 12, CASE WHEN g % 17 = 0 THEN 1 ELSE 24 END, 54, 2 + g % 3,
       2 * g - 1, 2 * g, 142 + (g * 37 % 29) + 0.5 * (g % 2), 142 + (g * 53 % 31) - 0.5 * (g % 3), g, 'B', 1,
       (current_date - 3) + time '08:00' + g * interval '2 minutes'
  FROM generate_series(1, 30) g;
CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(60090);

INSERT INTO korva_pec.contrato_hedge_negociado_oc (id_contrato_hedge_negociado_oc, id_contrato_hedge_negociado,
    id_ordem_compra_gado, peso_utilizado) VALUES (1, 1, 15290, 200);
DO $$ BEGIN PERFORM setval('korva_pec.sq_contrato_hedge_negociado_oc', 10); END $$;

-- The export contract the order buys for.
INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES
  (1, 'Prime Beef Trading Ltda') ON CONFLICT DO NOTHING;
INSERT INTO korva_pcp.contrato (id_contrato, codigo_empresa, descricao, data_contrato, valor, situacao_contrato, tipo,
    codigo_moeda, codigo_cliente, codigo_representante) VALUES
  (501, 1, 'Exportação - dianteiro bovino, 4 contêineres', current_date - 40, 1280000.00, 2, 'E', 1, 103, 1);
INSERT INTO korva_pec.ordem_compra_gado_contrato (id_ordem_compra_gado_contrato, id_ordem_compra_gado, id_contrato)
VALUES (1, 15290, 501);
DO $$ BEGIN PERFORM setval('korva_pec.sq_ordem_compra_gado_contrato', 10); END $$;
