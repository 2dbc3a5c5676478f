/*
 * Builds the SQL behind both attachment lists and fills the update object that writes a title's
 * attachment rows. The title list reads the row version next to its columns, and the change and
 * delete statements set their condition on it. No statement here touches the file bytes, which are
 * read and stored separately by key. The invoice list is only read, so it has no update
 * statements.
 */
#include "payables/attachments/AnexoSql.h"

namespace korva::payables::sql {

QString TituloPagarAnexos() {
    return QStringLiteral(R"(
SELECT a.id_titulo_pagar_anexos, a.sequencial_titulo_pagar, a.descricao, a.nome_arquivo, )") +
           db::RowVersionColumn(QStringLiteral("a")) + QStringLiteral(R"(
  FROM korva_fin.titulo_pagar_anexos a
 WHERE a.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY a.id_titulo_pagar_anexos)");
}

void PreparaUpdTituloPagarAnexos(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("UPD_TituloPagarAnexos");
    upd.InsertSQL = {
        QStringLiteral("INSERT INTO korva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, "
                       "sequencial_titulo_pagar, descricao, nome_arquivo)"),
        QStringLiteral("VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, "
                       ":NOME_ARQUIVO)"),
        db::RowVersionReturning()};
    // SET writes the key column as well, so the WHERE looks the row up by the OLD_ value of the
    // key, the one it had when it was read.
    upd.ModifySQL = {
        QStringLiteral(
            "UPDATE korva_fin.titulo_pagar_anexos SET id_titulo_pagar_anexos = "
            ":ID_TITULO_PAGAR_ANEXOS, sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, "
            "descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO"),
        QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    upd.DeleteSQL = {QStringLiteral("DELETE FROM korva_fin.titulo_pagar_anexos"),
                     QStringLiteral(" WHERE id_titulo_pagar_anexos = :OLD_ID_TITULO_PAGAR_ANEXOS"),
                     QStringLiteral("   AND ") + db::RowVersionCondition()};
}

// Each set returns the same seven columns in the same order, as UNION ALL needs. ID_ANEXO holds
// the attachment key in every row, and TIPO tells which table that key belongs to. The second set
// takes titles that name the invoice directly, but only if the invoice has no vencimentos_nota row
// and the title is in no acerto_forma_pagamento row. Example: an invoice with one vencimentos_nota
// row, whose title has two attachments, gets nothing from the second set and two rows from the
// third.
QString NotaEntradaAnexos() {
    return QString::fromUtf8(R"__(
SELECT 'N' AS tipo, 'Nota Entrada' AS origem, n.descricao, n.nome_arquivo,
       n.id_nota_entrada_anexos, n.sequencial_nota_entrada, n.id_nota_entrada_anexos AS id_anexo
  FROM korva_mat.nota_entrada_anexos n
 WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, a.descricao, a.nome_arquivo,
       NULL, NULL, a.id_titulo_pagar_anexos
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn
                    WHERE vn.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM korva_pec.acerto_forma_pagamento afp
                    WHERE afp.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, a.descricao, a.nome_arquivo,
       NULL, NULL, a.id_titulo_pagar_anexos
  FROM korva_mat.vencimentos_nota vn
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = vn.sequencial_titulo_pagar
  JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE vn.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || t.numero_titulo, a.descricao, a.nome_arquivo,
       NULL, NULL, a.id_titulo_pagar_anexos
  FROM korva_pec.acerto_nota_fiscal anf
  JOIN korva_pec.acerto_forma_pagamento afp ON afp.id_acerto = anf.id_acerto
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = afp.sequencial_titulo_pagar
  JOIN korva_fin.titulo_pagar_anexos a ON a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
 WHERE anf.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)__");
}

}  // namespace korva::payables::sql
