-- Accounts payable: the rate of a currency on a day, and the values of a payable title on a
-- day (settled, open, updated). The updated value follows the net-value rule of the title
-- window, so that the stored and the typed values agree when nothing is pending.

-- Companies open to the connected user.
CREATE VIEW korva.empresas_permitidas AS
    SELECT e.codigo_empresa
      FROM korva_fis.empresa e
     WHERE korva.permissao_empresa(e.codigo_empresa) = 1;
GRANT SELECT ON korva.empresas_permitidas TO korva_erp;

-- The rate of a currency index on a day: 1 for the national currency (MOEDA_NACIONAL, index 1
-- when none is set); for another index the latest rate on or before the day. An index with no
-- rate by then (or no day given) and an unknown index have no rate (null): nothing is converted
-- at a rate nobody quoted.
CREATE FUNCTION korva_fin.valor_indice(p_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE
             WHEN NOT EXISTS (SELECT 1 FROM korva_fin.indice i WHERE i.codigo_indice = p_indice)
                 THEN NULL
             WHEN p_indice = coalesce((SELECT c.moeda_nacional FROM korva.config_korva c), 1)
                 THEN 1
             ELSE (SELECT v.valor
                     FROM korva_fin.valor_indice_dia v
                    WHERE v.codigo_indice = p_indice
                      AND v.data <= CAST(p_data AS date)
                    ORDER BY v.data DESC
                    LIMIT 1)
           END
$$;
GRANT EXECUTE ON ROUTINE korva_fin.valor_indice TO korva_erp;

-- What settled the title up to a day: bank payments, invoice settlements, and reversed
-- payments with their reversals (the reversal counted negative, so the pair nets to zero).
-- P_INDICE is the currency the caller counts in; payments are in the title's currency.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_liquidado(p_chave numeric, p_data timestamp,
                                                           p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT sum(p.valor_liquido) FROM korva_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = p_chave AND p.data < CAST(p_data AS date) + 1), 0)
         + coalesce((SELECT sum(f.valor_liquido) FROM korva_fin.pagamento_fatura f
                      WHERE f.sequencial_titulo_pagar = p_chave AND f.data < CAST(p_data AS date) + 1), 0)
         + coalesce((SELECT sum(e.valor_liquido) - sum(CASE WHEN ep.data < CAST(p_data AS date) + 1
                                                            THEN e.valor_liquido ELSE 0 END)
                       FROM korva_fin.estorno_pagamento_titulo e
                       JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = e.id_estorno_pagamento
                       JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = e.sequencial_movimento_bancario
                      WHERE e.sequencial_titulo_pagar = p_chave AND m.data < CAST(p_data AS date) + 1), 0)
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__valor_liquidado TO korva_erp;

-- Everything paid on the title, whatever the day.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_pago(p_chave numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT korva_fin.pkg_titulo_pagar__valor_liquidado(p_chave, CAST('9999-12-31' AS timestamp), NULL)
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__valor_pago TO korva_erp;

-- The net value of the title on a day: 0 once settled; the value less the rebate, with fine
-- and daily interest after the due date (a Saturday or Sunday due date seen on the Monday is
-- not late), the fixed interest, less the discount up to its limit day or the daily discount
-- before the original due date, plus the slip fee.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_atualizado(p_chave numeric, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t       korva_fin.titulo_pagar%ROWTYPE;
    v_hoje  date := CAST(p_data AS date);
    v_venc  date;
    v_dias  integer;
    v_base  numeric;
    v_multa numeric := 0;
    v_juros numeric := 0;
    v_fixo  numeric := 0;
    v_desc  numeric := 0;
    v_ddia  numeric := 0;
    v_bruto numeric;
    v_liq   numeric;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_chave;
    IF NOT FOUND OR t.data_baixa IS NOT NULL THEN
        RETURN 0;
    END IF;
    v_base := t.valor;
    IF coalesce(t.abatimento, 0) > 0 THEN
        v_base := v_base - t.abatimento;
    END IF;
    IF t.data_vencimento_original IS NOT NULL THEN
        v_venc := CAST(t.data_vencimento_original AS date);
        IF extract(isodow FROM v_hoje) = 1 AND extract(isodow FROM v_venc) = 6 THEN
            v_venc := v_venc + 2;
        ELSIF extract(isodow FROM v_hoje) = 1 AND extract(isodow FROM v_venc) = 7 THEN
            v_venc := v_venc + 1;
        END IF;
        v_dias := v_hoje - v_venc;
        IF v_dias > 0 AND coalesce(t.multa, 0) > 0 THEN
            v_multa := t.multa;
        END IF;
        IF v_dias > 0 AND coalesce(t.mora_diaria, 0) > 0 THEN
            v_juros := v_dias * t.mora_diaria;
        END IF;
        IF CAST(t.data_vencimento_original AS date) - v_hoje > 0 AND coalesce(t.desconto_diario, 0) > 0 THEN
            v_ddia := t.desconto_diario * (CAST(t.data_vencimento_original AS date) - v_hoje);
        END IF;
    END IF;
    IF coalesce(t.valor_juros, 0) > 0 THEN
        v_fixo := t.valor_juros;
    END IF;
    IF t.data_desconto IS NOT NULL AND CAST(t.data_desconto AS date) - v_hoje >= 0 AND coalesce(t.desconto, 0) > 0 THEN
        v_desc := CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END;
    END IF;
    v_bruto := v_base + v_multa + v_juros + v_fixo;
    IF coalesce(t.abatimento, 0) <= 0 THEN
        v_liq := v_bruto - v_desc - v_ddia;
    ELSIF v_desc > 0 THEN
        v_liq := v_bruto - v_desc;
    ELSE
        v_liq := v_bruto - v_ddia;
    END IF;
    RETURN round(coalesce(t.taxa_boleto, 0) + v_liq, 2);
END;
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__valor_atualizado TO korva_erp;

-- What is still open of the title on a day: its value less what settled it, never below 0;
-- 0 once settled.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__valor_aberto(p_chave numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
                ELSE greatest(t.valor - korva_fin.pkg_titulo_pagar__valor_liquidado(t.sequencial_titulo_pagar,
                                                                                    p_data, t.codigo_indice), 0)
           END
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_chave
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__valor_aberto TO korva_erp;

-- The description of a title: species, number and supplier.
CREATE FUNCTION korva_fin.descricao_titulo(p_chave numeric) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT coalesce(f.razao_social, '') || ' - ' || coalesce(e.codigo_especie, '') || ' ' || coalesce(t.numero_titulo, '')
      FROM korva_fin.titulo_pagar t
      LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
     WHERE t.sequencial_titulo_pagar = p_chave
$$;
GRANT EXECUTE ON ROUTINE korva_fin.descricao_titulo TO korva_erp;

-- The situation of a supplier for payments: B blocked, else its own (A active, I inactive).
CREATE FUNCTION korva_mat.situacao_fornecedor(p_codigo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN coalesce(f.bloqueado, 0) = 1 THEN 'B' ELSE f.situacao END
      FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo
$$;
GRANT EXECUTE ON ROUTINE korva_mat.situacao_fornecedor TO korva_erp;
