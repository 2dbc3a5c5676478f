-- Tomorrow's slaughter schedule of the first company's line 1: three orders' lots in sequence
-- (order 15234 already had the first). The second company closes its schedules once weighing
-- has started.

INSERT INTO korva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, id_linha_producao,
                                  numero_lote, sequencia, data, origem, situacao)
SELECT nextval('korva_pec.sq_lote_abate'), o.id_ordem_compra_gado, o.codigo_empresa, o.id_linha_producao,
       v.numero_lote, v.sequencia, date_trunc('day', o.data_abate), 'E', 'A'
  FROM (VALUES (15233, 1152, 2), (15235, 1153, 3)) v (id_ordem_compra_gado, numero_lote, sequencia)
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = v.id_ordem_compra_gado;

UPDATE korva_pec.parametros SET fechamento_escala_abate = 1 WHERE codigo_empresa = 2;
