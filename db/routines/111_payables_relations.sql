-- What is still open of a receivable: its value less what was received, never below 0.
CREATE FUNCTION korva_fin.pkg_titulo_receber__valor_aberto(p_chave numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT greatest(r.valor - r.valor_recebido, 0)
      FROM korva_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_chave
$$;
GRANT EXECUTE ON ROUTINE korva_fin.pkg_titulo_receber__valor_aberto TO korva_erp;
