-- Tax rates of the order totals, carcass discount tables, purchase quotas and price releases of
-- the demo plant, and the order totals that follow from them.

-- ICMS on cattle per state, the Funrural of the properties (legal-entity ranchers pay more)
UPDATE korva_mat.estado e
   SET aliquota_icms_gado = r.aliquota
  FROM (VALUES ('MT', 7.0000), ('MS', 12.0000), ('GO', 12.0000), ('TO', 12.0000), ('SP', 12.0000)) r (uf, aliquota)
 WHERE e.uf = r.uf;
UPDATE korva_pec.propriedade_rural pr
   SET aliquota_funrural = CASE WHEN p.tipo_pessoa = 'J' THEN 2.0500 ELSE 1.5000 END
  FROM korva_pec.pecuarista p
 WHERE p.id_entidade = pr.id_entidade;
UPDATE korva_pec.propriedade_rural SET aliquota_funrural = 1.5000 WHERE aliquota_funrural IS NULL;
-- GO and MS tax only part of the official value of cows and heifers
UPDATE korva_pec.pauta_compra_gado
   SET desconto_icms = 41.6700
 WHERE uf IN ('GO', 'MS') AND id_especie_gado IN (2, 3);

-- ---------------------------------------------------------------------------------------------
-- Carcass discounts: per classification, typification and quality; light carcasses, whole
-- males and bruises cost more. Both companies keep a table; company 2 works with it.
INSERT INTO korva_pec.tabela_desconto (codigo_empresa, id_classificacao_pesagem, id_tipificacao_gado,
    id_qualidade_carcaca, percentual_desconto)
SELECT e.codigo_empresa, c.id_classificacao_pesagem, t.id_tipificacao_gado, q.id_qualidade_carcaca,
       least(100, coalesce(c.percentual_desconto, 0) + t.extra + q.extra + e.extra)
  FROM (VALUES (1, 0.0000), (2, 0.5000)) e (codigo_empresa, extra)
 CROSS JOIN korva_pec.classificacao_pesagem c
 CROSS JOIN (VALUES (54, 0.0000), (51, 1.5000), (52, 0.0000), (53, 0.5000)) t (id_tipificacao_gado, extra)
 CROSS JOIN (VALUES (24, 0.0000), (1, 2.0000), (2, 5.0000)) q (id_qualidade_carcaca, extra)
 ORDER BY 1, 2, 3, 4;

-- Company 2's orders carry the rows of their items' species; a few were renegotiated.
DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT o.codigo_empresa, o.id_ordem_compra_gado, i.id_especie_gado
               FROM korva_pec.ordem_compra_gado o
               JOIN korva_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
              WHERE o.codigo_empresa = 2
              ORDER BY o.id_ordem_compra_gado, i.id_especie_gado LOOP
        PERFORM korva_pec.pkg_tabela_desconto__copia(r.codigo_empresa, r.id_ordem_compra_gado, r.id_especie_gado, 0, 0, 0);
    END LOOP;
END $$;
UPDATE korva_pec.ordem_compra_tabela_desconto d
   SET percentual_desconto = greatest(0, d.percentual_desconto - 0.5000),
       data_alteracao = o.data_emissao + interval '2 hours', usuario_alteracao = 'korva_owner'
  FROM korva_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado = d.id_ordem_compra_gado
   AND o.situacao IN ('AP', 'AC')
   AND d.percentual_desconto >= 2;

-- ---------------------------------------------------------------------------------------------
-- Daily purchase quotas of company 2 per species and state on the days around today, with a
-- price released above the quota for two of its pending orders.
INSERT INTO korva_pec.cota_compra_gado (codigo_empresa, data)
SELECT 2, d::date FROM generate_series(current_date - 10, current_date + 30, interval '1 day') d;
INSERT INTO korva_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, preco_avista, preco_aprazo)
SELECT c.id_cota_compra_gado, s.id, u.uf, s.avista, s.avista + 8
  FROM korva_pec.cota_compra_gado c
 CROSS JOIN (VALUES ('MT'), ('MS'), ('GO')) u (uf)
 CROSS JOIN (VALUES (1, 315.0000), (2, 290.0000), (3, 298.0000), (4, 320.0000), (5, 272.0000)) s (id, avista)
 WHERE c.codigo_empresa = 2;
INSERT INTO korva_pec.liberacao_cota (codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento,
    data_vencimento, valor_arroba_liberado, usuario, data)
SELECT o.codigo_empresa, o.id_ordem_compra_gado, i.id_especie_gado, i.forma_pagamento, o.data_abate,
       i.valor_arroba + 2, 'korva_owner', o.data_emissao + interval '1 hour'
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = o.id_ordem_compra_gado
 WHERE o.codigo_empresa = 2 AND o.situacao = 'PE' AND o.data_abate IS NOT NULL
 ORDER BY o.id_ordem_compra_gado, i.id_especie_gado
 LIMIT 2;

-- ---------------------------------------------------------------------------------------------
-- ICMS and Funrural of the orders from their items, grouped by the rates of the property's state
-- and the official value's discount, each group rounded to cents.
UPDATE korva_pec.ordem_compra_gado o
   SET valor_icms = t.icms, valor_funrural = t.funrural, aliquota_icms = 0, reducao_icms = 0, aliquota_funrural = 0
  FROM (SELECT g.id_ordem_compra_gado, sum(coalesce(g.icms, 0)) AS icms, sum(coalesce(g.funrural, 0)) AS funrural
          FROM (SELECT i.id_ordem_compra_gado,
                       round(sum(i.quantidade * coalesce(p.valor, i.valor_pauta, 0)) * e.aliquota_icms_gado / 100
                             * CASE WHEN p.desconto_icms = 0 THEN 1 ELSE p.desconto_icms / 100 END, 2) AS icms,
                       round(sum(i.quantidade * coalesce(p.valor, i.valor_pauta, 0)) * pr.aliquota_funrural / 100, 2)
                           AS funrural
                  FROM korva_pec.item_ordem_compra_gado i
                  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = i.id_ordem_compra_gado
                  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
                  LEFT JOIN korva_fin.cep c ON c.cep = pr.cep
                  LEFT JOIN korva_fin.cidade ci ON ci.codigo = c.codigo_cidade
                  LEFT JOIN korva_mat.estado e ON e.uf = ci.uf
                  LEFT JOIN korva_pec.pauta_compra_gado p ON p.id_especie_gado = i.id_especie_gado AND p.uf = e.uf
                 GROUP BY i.id_ordem_compra_gado, e.aliquota_icms_gado, pr.aliquota_funrural, p.desconto_icms) g
         GROUP BY g.id_ordem_compra_gado) t
 WHERE t.id_ordem_compra_gado = o.id_ordem_compra_gado;

-- ---------------------------------------------------------------------------------------------
-- Financial parameters: payables of company 1 fall due a week out at the earliest when bought on
-- term; cash purchases and company 2 have no minimum.
INSERT INTO korva_fin.parametros (id_parametro, codigo_empresa, dias_minimo_vencimento) VALUES
  (1, 1, 0), (2, 2, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES
  (1, 102, 7)
ON CONFLICT DO NOTHING;
