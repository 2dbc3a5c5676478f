-- korva_pec.pkg_ordem_compra_gado: linking an order to a reception record and undoing it.
-- Both lock the order row first, so a release to invoicing or a second link of the same
-- reception waits for them; the unique index on ID_ORDEM_RECEBIMENTO is the last guard.
CREATE OR REPLACE PROCEDURE korva_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento(
    p_id_ordem_compra_gado numeric, p_id_ordem_recebimento numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_tipo varchar;
BEGIN
    IF p_id_ordem_recebimento IS NULL THEN
        RAISE EXCEPTION 'Informe a Ordem de Recebimento!';
    END IF;
    SELECT o.tipo_registro INTO v_tipo
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    IF v_tipo <> 'C' THEN
        RAISE EXCEPTION 'A Ordem % é um registro de recebimento e não pode ser vinculada!', p_id_ordem_compra_gado;
    END IF;
    PERFORM 1 FROM korva_pec.ordem_compra_gado r
      WHERE r.id_ordem_compra_gado = p_id_ordem_recebimento AND r.tipo_registro = 'R'
        FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Recebimento % não encontrada!', p_id_ordem_recebimento;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.ordem_compra_gado o
                WHERE o.id_ordem_recebimento = p_id_ordem_recebimento
                  AND o.id_ordem_compra_gado <> p_id_ordem_compra_gado) THEN
        RAISE EXCEPTION 'A Ordem de Recebimento % já está vinculada a outra Ordem de Compra!', p_id_ordem_recebimento;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado AND l.data_liberacao_fat IS NOT NULL) THEN
        RAISE EXCEPTION 'Operação não permitida! Ordem de Compra Liberada para Faturamento!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET id_ordem_recebimento = p_id_ordem_recebimento
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;

CREATE OR REPLACE PROCEDURE korva_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM 1 FROM korva_pec.ordem_compra_gado o
      WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
        FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Compra % não encontrada!', p_id_ordem_compra_gado;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.lote_abate l
                WHERE l.id_ordem_compra_gado = p_id_ordem_compra_gado AND l.data_liberacao_fat IS NOT NULL) THEN
        RAISE EXCEPTION 'Operação não permitida! Ordem de Compra Liberada para Faturamento!';
    END IF;
    UPDATE korva_pec.ordem_compra_gado SET id_ordem_recebimento = NULL
     WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END;
$$;
