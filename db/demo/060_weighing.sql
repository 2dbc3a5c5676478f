-- Weighings of the demo plant: the first company grades both halves of a carcass, and every
-- weighing of lot 60004 has its slaughter record, in slaughter order, as the floor wrote it.

UPDATE korva_pec.parametros SET utiliza_desclassificacao_banda = 1 WHERE codigo_empresa = 1;

UPDATE korva_pec.carcaca_pesagem
   SET id_tipificacao_gado_b = id_tipificacao_gado, id_qualidade_carcaca_b = id_qualidade_carcaca
 WHERE id_lote_abate = 60004;

INSERT INTO korva_pec.registro_abate (id_lote_abate, data, sequencia_abate, id_especie_gado, id_carcaca_pesagem,
                                      id_especie, id_qualidade, id_qualidade_b, id_tipificacao, id_tipificacao_b)
SELECT c.id_lote_abate, c.data_pesagem, row_number() OVER (ORDER BY c.id_carcaca_pesagem) + 1, c.id_especie_gado,
       c.id_carcaca_pesagem, c.id_especie_gado, c.id_qualidade_carcaca, c.id_qualidade_carcaca_b,
       c.id_tipificacao_gado, c.id_tipificacao_gado_b
  FROM korva_pec.carcaca_pesagem c
 WHERE c.id_lote_abate = 60004;
