-- The payable titles list computes the values of every title in its own pass over the titles
-- and their payments: the net-value rule is one expression of the title's columns, which the
-- server inlines into the list's statement (no routine called per row). It gives what
-- pkg_titulo_pagar__valor_atualizado gives for one title.

-- The net value of a title on a day, from its columns: 0 once settled; the value less the
-- rebate, with fine and daily interest after the original due date (a Saturday or Sunday due
-- date seen on the Monday is not late), the fixed interest, less the discount up to its limit
-- day or the daily discount before the original due date, plus the slip fee; cents.
CREATE FUNCTION korva_fin.valor_atualizado_colunas(
    p_valor numeric, p_abatimento numeric, p_vencimento_original timestamp, p_multa numeric,
    p_mora_diaria numeric, p_desconto_diario numeric, p_valor_juros numeric,
    p_data_desconto timestamp, p_desconto numeric, p_tipo_desconto varchar, p_taxa_boleto numeric,
    p_data_baixa timestamp, p_hoje date) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_data_baixa IS NOT NULL THEN 0 ELSE round(coalesce(p_taxa_boleto, 0) +
           p_valor - CASE WHEN coalesce(p_abatimento, 0) > 0 THEN p_abatimento ELSE 0 END
           -- fine and daily interest: days late, the weekend due date moved to the Monday
           + CASE WHEN p_vencimento_original IS NOT NULL AND coalesce(p_multa, 0) > 0
                       AND p_hoje - (CAST(p_vencimento_original AS date)
                                     + CASE WHEN date_part('isodow', p_hoje) = 1
                                            THEN CASE date_part('isodow', p_vencimento_original)
                                                      WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END
                                            ELSE 0 END) > 0
                  THEN p_multa ELSE 0 END
           + CASE WHEN p_vencimento_original IS NOT NULL AND coalesce(p_mora_diaria, 0) > 0
                       AND p_hoje - (CAST(p_vencimento_original AS date)
                                     + CASE WHEN date_part('isodow', p_hoje) = 1
                                            THEN CASE date_part('isodow', p_vencimento_original)
                                                      WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END
                                            ELSE 0 END) > 0
                  THEN (p_hoje - (CAST(p_vencimento_original AS date)
                                  + CASE WHEN date_part('isodow', p_hoje) = 1
                                         THEN CASE date_part('isodow', p_vencimento_original)
                                                   WHEN 6 THEN 2 WHEN 7 THEN 1 ELSE 0 END
                                         ELSE 0 END)) * p_mora_diaria
                  ELSE 0 END
           + CASE WHEN coalesce(p_valor_juros, 0) > 0 THEN p_valor_juros ELSE 0 END
           -- with a rebate, either the discount (when there is one) or the daily discount
           - CASE WHEN coalesce(p_abatimento, 0) <= 0 OR CASE WHEN p_data_desconto IS NOT NULL AND CAST(p_data_desconto AS date) - p_hoje >= 0
                            AND coalesce(p_desconto, 0) > 0
                       THEN CASE WHEN p_tipo_desconto = 'P' THEN p_desconto / 100 * p_valor ELSE p_desconto END
                       ELSE 0 END > 0
                  THEN CASE WHEN p_data_desconto IS NOT NULL AND CAST(p_data_desconto AS date) - p_hoje >= 0
                            AND coalesce(p_desconto, 0) > 0
                       THEN CASE WHEN p_tipo_desconto = 'P' THEN p_desconto / 100 * p_valor ELSE p_desconto END
                       ELSE 0 END
                  ELSE 0 END
           - CASE WHEN p_vencimento_original IS NOT NULL
                       AND CAST(p_vencimento_original AS date) - p_hoje > 0
                       AND coalesce(p_desconto_diario, 0) > 0
                       AND (coalesce(p_abatimento, 0) <= 0 OR NOT CASE WHEN p_data_desconto IS NOT NULL AND CAST(p_data_desconto AS date) - p_hoje >= 0
                            AND coalesce(p_desconto, 0) > 0
                       THEN CASE WHEN p_tipo_desconto = 'P' THEN p_desconto / 100 * p_valor ELSE p_desconto END
                       ELSE 0 END > 0)
                  THEN p_desconto_diario * (CAST(p_vencimento_original AS date) - p_hoje)
                  ELSE 0 END, 2) END
$$;

GRANT EXECUTE ON FUNCTION
    korva_fin.valor_atualizado_colunas(numeric, numeric, timestamp, numeric, numeric, numeric, numeric,
                                       timestamp, numeric, varchar, numeric, timestamp, date) TO korva_erp;

-- The list filters by company and collection company, by due date with or without payment,
-- and by creator.
CREATE INDEX IF NOT EXISTS ix_titulo_pagar_empresa ON korva_fin.titulo_pagar (codigo_empresa, data_vencimento);
CREATE INDEX IF NOT EXISTS ix_titulo_pagar_aberto ON korva_fin.titulo_pagar (data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS ix_titulo_pagar_usuario ON korva_fin.titulo_pagar (usuario_criacao);
