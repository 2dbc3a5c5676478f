-- Release of a slaughter lot to invoicing and its undo (korva_pec.pkg_lote_abate), and the
-- producer invoices of a lot as the settlement list shows them.

-- The lot locked for its release or undo, and its release date (null when not released).
CREATE FUNCTION korva_pec.pkg_lote_abate__trava_liberacao(p_id_lote_abate numeric) RETURNS timestamp
LANGUAGE plpgsql AS $$
DECLARE
    v_liberacao timestamp;
BEGIN
    SELECT coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) INTO v_liberacao
      FROM korva_pec.lote_abate l
     WHERE l.id_lote_abate = p_id_lote_abate
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Atenção! Lote Abate % não encontrado.', p_id_lote_abate;
    END IF;
    RETURN v_liberacao;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__trava_liberacao TO korva_erp;

-- Sets the lot's release date and user. A lot already released is refused, so that two windows
-- cannot release it twice.
CREATE PROCEDURE korva_pec.pkg_lote_abate__liberar_faturamento(p_id_lote_abate numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF korva_pec.pkg_lote_abate__trava_liberacao(p_id_lote_abate) IS NOT NULL THEN
        RAISE EXCEPTION 'Atenção! O Lote já foi liberado para o Faturamento.';
    END IF;
    UPDATE korva_pec.lote_abate
       SET data_liberacao_fat = localtimestamp(0), usuario_liberacao_fat = session_user
     WHERE id_lote_abate = p_id_lote_abate;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__liberar_faturamento TO korva_erp;

-- Clears the release. A lot held by a settlement that is not cancelled keeps it.
CREATE PROCEDURE korva_pec.pkg_lote_abate__desfazer_liberacao_faturamento(p_id_lote_abate numeric)
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
    IF korva_pec.pkg_lote_abate__trava_liberacao(p_id_lote_abate) IS NULL THEN
        RAISE EXCEPTION 'Atenção! O Lote não está liberado para o Faturamento.';
    END IF;
    IF EXISTS (SELECT 1 FROM korva_pec.acerto_lote al
                 JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
                WHERE al.id_lote_abate = p_id_lote_abate AND a.cancelado = 0) THEN
        RAISE EXCEPTION 'Atenção! Existe Acerto para o Lote, a liberação para o Faturamento não pode ser desfeita.';
    END IF;
    UPDATE korva_pec.lote_abate
       SET data_liberacao_fat = NULL, usuario_liberacao_fat = NULL, data_liberacao_fat_wf = NULL
     WHERE id_lote_abate = p_id_lote_abate;
END;
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__desfazer_liberacao_faturamento TO korva_erp;

-- The numbers of the lot's producer invoices, in their order.
CREATE FUNCTION korva_pec.pkg_lote_abate__notas_fiscais(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT string_agg(n.numero, ', ' ORDER BY n.id_nota_fiscal_produtor)
      FROM korva_pec.nota_fiscal_produtor n
     WHERE n.id_lote_abate = p_id_lote_abate
$$;
GRANT EXECUTE ON ROUTINE korva_pec.pkg_lote_abate__notas_fiscais TO korva_erp;
