-- Occurrences of payable titles: who may use a type.

-- 1 when the connected user may use the occurrence type: an open type, or a restricted one
-- that lists the user; 0 otherwise (an unknown type too).
CREATE FUNCTION korva_fin.pkg_ocorrencia_pagar__permissao_usuario(p_ocorrencia numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar o
                              WHERE o.codigo_ocorrencia = p_ocorrencia
                                AND (coalesce(o.restrita, 0) <> 1
                                     OR EXISTS (SELECT 1 FROM korva_fin.ocorrencia_pagar_usuario u
                                                 WHERE u.codigo_ocorrencia = o.codigo_ocorrencia
                                                   AND lower(u.usuario) = lower(current_user))))
                THEN 1 ELSE 0 END
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_ocorrencia_pagar__permissao_usuario TO korva_erp;

-- Payment receipts: what the receipt rows say of a payee's listed titles (key list 0 of
-- KORVA.CLAUSULA_IN), the date line and the state registration as printed.

-- The listed titles of a payee: its client code for a title with a client, else its supplier.
CREATE FUNCTION korva_fin.pkg_titulo_pagar__titulos_listados(p_payee numeric)
RETURNS SETOF korva_fin.titulo_pagar
LANGUAGE sql STABLE AS $$
    SELECT t.*
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
       AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_payee
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__titulos_listados TO korva_erp;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_numero_titulo(p_payee numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM korva_fin.pkg_titulo_pagar__titulos_listados(p_payee) t
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__concatena_numero_titulo TO korva_erp;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_data_emissao(p_payee numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT to_char(t.data_emissao, 'DD/MM/YYYY'), ', ')
      FROM korva_fin.pkg_titulo_pagar__titulos_listados(p_payee) t
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__concatena_data_emissao TO korva_erp;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_data_vencimento(p_payee numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(DISTINCT to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ')
      FROM korva_fin.pkg_titulo_pagar__titulos_listados(p_payee) t
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__concatena_data_vencimento TO korva_erp;

CREATE FUNCTION korva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(p_payee numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.observacao, '; ' ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM korva_fin.pkg_titulo_pagar__titulos_listados(p_payee) t
     WHERE coalesce(trim(t.observacao), '') <> ''
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo TO korva_erp;

-- "05 de MARÇO de 2024".
CREATE FUNCTION korva_fin.pkg_titulo_pagar__data_por_extenso(p_data date) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT to_char(p_data, 'DD') || ' de ' ||
           (ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                  'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'])[extract(month FROM p_data)] ||
           ' de ' || to_char(p_data, 'YYYY')
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_pagar__data_por_extenso TO korva_erp;

-- A state registration as printed: the digits grouped by three with dots for a company;
-- "ISENTO", a producer's registration and anything not made of digits as stored.
CREATE FUNCTION korva.formata_rg_inscricao(p_inscricao text, p_tipo_pessoa text, p_uf text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_inscricao IS NULL THEN NULL
                WHEN p_tipo_pessoa <> 'J' OR p_inscricao !~ '^[0-9]+$' THEN p_inscricao
                ELSE ltrim(regexp_replace(reverse(regexp_replace(reverse(p_inscricao), '([0-9]{3})', '\1.', 'g')), '^[.]', ''), '.')
           END
$$;
GRANT EXECUTE ON ROUTINE korva.formata_rg_inscricao TO korva_erp;

-- The payable titles with their net value (0 once settled is the settled amount here: what the
-- receipt of a paid title shows), as the receipts of layout A read them.
CREATE VIEW korva_fin.v_titulo_pagar AS
    SELECT t.*,
           CASE WHEN t.data_baixa IS NULL
                THEN korva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, localtimestamp(0))
                ELSE korva_fin.pkg_titulo_pagar__valor_pago(t.sequencial_titulo_pagar) END AS valor_liquido
      FROM korva_fin.titulo_pagar t;
GRANT SELECT ON korva_fin.v_titulo_pagar TO korva_erp;
