-- Routines of the outside services.

-- The digits of a text.
CREATE OR REPLACE FUNCTION korva.so_numero(p_texto text) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
    SELECT regexp_replace(p_texto, '[^0-9]', '', 'g')::varchar
$$;
GRANT EXECUTE ON ROUTINE korva.so_numero TO korva_erp;

-- One row of the integration log, committed with the caller's work. A resource id of 0 (an
-- exchange whose resource was never found) is kept as no resource.
CREATE OR REPLACE PROCEDURE korva_mat.pkg_integracao_log__inserir_log(
    p_id_integracao_recurso       numeric,
    p_identificador               text,
    p_chave                       text,
    p_situacao                    text,
    p_jsonenvio                   text,
    p_jsonretorno                 text,
    p_mensagemretorno             text,
    p_resolve_pendencia           numeric,
    p_id_tolvarenapi_contingencia numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = korva_mat, pg_temp AS $$
BEGIN
    INSERT INTO korva_mat.integracao_log
        (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave, situacao,
         json_envio, json_retorno, mensagem_retorno, resolve_integracao,
         id_tolvarenapi_contingencia)
    VALUES
        (nextval('korva_mat.sq_integracao_log'), nullif(p_id_integracao_recurso, 0),
         localtimestamp(3), p_identificador, p_chave, p_situacao, p_jsonenvio, p_jsonretorno,
         p_mensagemretorno, coalesce(p_resolve_pendencia, 0),
         nullif(p_id_tolvarenapi_contingencia, 0));
END;
$$;
GRANT EXECUTE ON ROUTINE korva_mat.pkg_integracao_log__inserir_log TO korva_erp;
