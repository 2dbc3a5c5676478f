-- Slaughter lots of the demo plant: reasons for a changed price, the typifications of dead
-- animals, a rancher in the bonus programme, one live-weight order with its farm weight and
-- yield, the price lines of every weighed lot rebuilt from its weighings, and one lot released
-- to invoicing.

INSERT INTO korva_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao) VALUES
  (1, 'Erro de classificação na balança'), (2, 'Negociação com o pecuarista'),
  (3, 'Ajuste de tipificação'), (4, 'Condenação parcial da carcaça');

INSERT INTO korva_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto, graxaria) VALUES
  (55, 'Morto em Viagem', 'MV', 0, 1), (56, 'Morto em Sequestro', 'MS', 0, 1);
-- The first company knows where dead animals go; the second does not, and cannot record them.
UPDATE korva_pec.parametros SET tipificacao_mortos = 55, tipificacao_sequestro = 56 WHERE codigo_empresa = 1;

-- Live-weight order 15209: farm weight 5,600 kg, 54.5 % agreed; one bruise took 40 kg off, and
-- one half of a carcass never reached the scale.
UPDATE korva_pec.ordem_compra_gado SET peso_morto = 0, peso_origem = 5600, rendimento_negociado = 54.5,
       peso_liquido_balancao = 5560
 WHERE id_ordem_compra_gado = 15209;
UPDATE korva_pec.lote_abate SET peso_fazenda = 5600, rendimento_negociado = 54.5 WHERE id_lote_abate = 60007;
INSERT INTO korva_pec.registro_abate_ocorrencia (id_registro_abate, descricao, desconto_quilos)
SELECT r.id_registro_abate, 'Contusão no traseiro', 40 FROM korva_pec.registro_abate r WHERE r.id_lote_abate = 60007;
UPDATE korva_pec.carcaca_pesagem SET peso2 = NULL, carcaca2 = NULL
 WHERE id_carcaca_pesagem = (SELECT max(id_carcaca_pesagem) FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 60007);
UPDATE korva_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1
 WHERE codigo_empresa = 1;

-- Two heads of lot 60004 died: one on the road, one in quarantine.
UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 55
 WHERE id_carcaca_pesagem = (SELECT min(id_carcaca_pesagem) FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 60004);
UPDATE korva_pec.carcaca_pesagem SET id_tipificacao_gado = 56
 WHERE id_carcaca_pesagem = (SELECT min(id_carcaca_pesagem) + 1 FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = 60004);
UPDATE korva_pec.lote_abate SET qtde_mortos_viagem = 1, qtde_mortos_sequestro = 1 WHERE id_lote_abate = 60004;

-- The rancher of order 15204 takes part in the bonus programme.
INSERT INTO korva_pec.bonus_pecuarista (id_entidade, bonus_fidelidade, bonus_ue, bonus_peso, bonus_acabamento, bonus_idade)
SELECT o.id_entidade_proprietario, 1.0, 0.5, 0.3, 0.2, 0.1
  FROM korva_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 15204;
INSERT INTO korva_pec.bonus_pecuarista_lote (id_bonus_pecuarista, id_lote_abate)
SELECT currval('korva_pec.sq_bonus_pecuarista'), 60004;
UPDATE korva_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE id_ordem_compra_gado = 15204;

-- Price lines of every weighed lot.
DO $$
DECLARE
    v_lote numeric;
BEGIN
    FOR v_lote IN SELECT DISTINCT id_lote_abate FROM korva_pec.carcaca_pesagem ORDER BY 1 LOOP
        CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(v_lote);
    END LOOP;
END;
$$;

-- A buyer raised one price of lot 60004 after a reclassification, with its reason.
UPDATE korva_pec.lote_abate_preco
   SET valor_unitario = valor_unitario + 4, id_motivo_reclassificacao = 1,
       justificativa_alteracao_valor = 'Carcaça reclassificada após conferência'
 WHERE id_lote_abate_preco = (SELECT min(id_lote_abate_preco) FROM korva_pec.lote_abate_preco
                               WHERE id_lote_abate = 60004 AND tipo_peso = 'M');

-- Lot 60008 (weighing closed) is released to invoicing.
UPDATE korva_pec.lote_abate SET data_liberacao_fat = (current_date - 8) + time '10:30',
       usuario_liberacao_fat = 'korva_owner'
 WHERE id_lote_abate = 60008;

-- The first company runs the rancher bonus programme, so the lot totals show its bonuses.
UPDATE korva_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1;

-- The weighing of lot 60004 was closed at the slaughter, so its prices may be changed after a
-- re-login.
UPDATE korva_pec.lote_abate SET data_encerramento = (current_date - 12) + time '18:10',
       usuario_encerramento = 'korva_owner'
 WHERE id_lote_abate = 60004;
