-- Weighing lists of the demo plant. Bulls are weighed whole (one weight a head); two
-- typifications condemn a carcass with a discount; the lots of the received orders carry their
-- observations and destination. Lot 60200 of order 15212 (company 2) shows every block of the lists: two
-- species, condemned carcasses, bulls weighed whole, two animals of the sanitary slaughter,
-- weight discounts, slaughter sequences and price rows per classification.

UPDATE korva_pec.especie_gado SET pesagem = CASE WHEN id_especie_gado = 5 THEN 'U' ELSE 'D' END;

INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto, condenacao) VALUES
  (57, 'TF', 'TF', 20, 1), (58, 'CONSERVA', 'CS', 35, 1);

UPDATE korva_pec.lote_abate l
   SET observacoes = 'Gado recebido em boas condições; conferência de brincos sem divergência.',
       id_destino_abate = o.id_destino_abate
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = l.id_ordem_compra_gado AND l.id_lote_abate IN (60001, 60002, 60004, 60006, 60008);

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao, numero_lote,
    sequencia, data, data_inicio, data_fim, quantidade, origem, situacao, observacoes, id_destino_abate)
VALUES (60200, 15212, 2, 3, 1062, 2, current_date - 8, (current_date - 8) + time '12:10',
        (current_date - 8) + time '14:40', 15, 'E', 'A',
        'Dois animais abatidos sob inspeção sanitária; duas carcaças condenadas pelo SIF, com desconto na tipificação, e três touros pesados inteiros.',
        1);
INSERT INTO korva_pec.lote_abate_curral (id_lote_abate, id_item_recebimento_gado, curral, quantidade)
VALUES (60200, 12, 'C21', 15);

-- Ten steers in halves (two condemned), then three bulls weighed whole.
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, percentual_desconto_peso,
    origem, data_pesagem)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60200, 1, CASE WHEN g = 4 THEN 11 ELSE 12 END,
       CASE WHEN g = 6 THEN 1 ELSE 24 END, CASE g WHEN 3 THEN 57 WHEN 8 THEN 58 ELSE 54 END, 3,
       2 * g - 1, 2 * g, 132 + (g * 37 % 23) + 0.5 * (g % 2), 131 + (g * 41 % 19) - 0.5 * (g % 3),
       CASE WHEN g IN (3, 8) THEN 2.5 ELSE 0 END, 'B', (current_date - 8) + time '12:10' + g * interval '2 minutes'
  FROM generate_series(1, 10) g;
INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem,
    id_qualidade_carcaca, id_tipificacao_gado, id_idade, carcaca1, carcaca2, peso1, peso2, origem, data_pesagem)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), 60200, 5, 51, 24, 51, 5, 20 + g, NULL, 298 + 7 * g, NULL, 'B',
       (current_date - 8) + time '12:40' + g * interval '2 minutes'
  FROM generate_series(1, 3) g;

INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate, id_especie_gado, id_carcaca_pesagem)
SELECT c.id_lote_abate, c.data_pesagem, row_number() OVER (ORDER BY c.id_carcaca_pesagem), c.id_especie_gado,
       c.id_carcaca_pesagem
  FROM korva_pec.carcaca_pesagem c
 WHERE c.id_lote_abate = 60200;

INSERT INTO korva_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca,
    peso_medio) VALUES (60200, 1, 54, 24, 238.5), (60200, 1, 54, 2, 241);

INSERT INTO korva_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, quantidade, peso, valor_unitario, valor_unitario_original)
SELECT 60200, 'M', c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca, count(*),
       sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)),
       CASE c.id_classificacao_pesagem WHEN 11 THEN 301.5 WHEN 51 THEN 288 ELSE 315.5 END,
       CASE c.id_classificacao_pesagem WHEN 11 THEN 301.5 WHEN 51 THEN 288 ELSE 315.5 END
  FROM korva_pec.carcaca_pesagem c
 WHERE c.id_lote_abate = 60200
 GROUP BY c.id_classificacao_pesagem, c.id_tipificacao_gado, c.id_qualidade_carcaca;
