/*
 * Builds the SQL text that reads a title's occurrences and the three statements that write changed
 * rows back. The select renames codigo_ocorrencia to id_ocorrencia_pagar, and the insert and
 * update bind that name back to codigo_ocorrencia, so aliases and parameter names must stay
 * paired. The row version ties the statements together: the select reads it, update and delete put
 * it in their conditions, insert and update return the new one.
 */
#include "payables/occurrences/OcorrenciaSql.h"

namespace korva::payables::sql {

// The left join keeps occurrences without a logistics link, whose id_ocorrencia_logistica is then
// null; the inner join to the type is what supplies the description and the complement's kind.
QString HistoricoOcorrencia() {
    return QStringLiteral(R"(/*PRG #4044*/
SELECT h.id_historico_ocorrencia, h.codigo_ocorrencia AS id_ocorrencia_pagar,
       h.sequencial_titulo_pagar, h.data, h.usuario, h.complemento, h.observacao, h.data_criacao,
       h.sequencial_nota_entrada, h.origem, o.descricao AS descricao_ocorrencia,
       o.campo_modificacao, o.tipo_complemento, substr(h.observacao, 1, 250) AS observacao_mostrar,
       l.id_ocorrencia_logistica, )") +
           db::RowVersionColumn(QStringLiteral("h")) + QStringLiteral(R"(
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
  LEFT JOIN korva_fin.ocorrencia_logistica l ON l.id_historico_ocorrencia = h.id_historico_ocorrencia
 WHERE h.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY h.data_criacao, h.id_historico_ocorrencia)");
}

void PreparaUpdHistoricoOcorrencia(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("Upd_HistoricoOcorrencia");
    upd.InsertSQL = {
        QStringLiteral(
            "/*PRG #4044*/ INSERT INTO korva_fin.historico_ocorrencia "
            "(id_historico_ocorrencia, codigo_ocorrencia, sequencial_titulo_pagar, data, "
            "usuario, complemento, observacao, data_criacao)"),
        QStringLiteral("VALUES (:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, "
                       ":SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO, :OBSERVACAO, "
                       ":DATA_CRIACAO)"),
        db::RowVersionReturning()};
    // data_criacao is not in the SET list: it orders the history, so a change of the row must
    // leave it alone.
    upd.ModifySQL = {
        QStringLiteral("/*PRG #4044*/ UPDATE korva_fin.historico_ocorrencia SET "
                       "codigo_ocorrencia = :ID_OCORRENCIA_PAGAR, sequencial_titulo_pagar = "
                       ":SEQUENCIAL_TITULO_PAGAR, data = :DATA, usuario = :USUARIO, complemento = "
                       ":COMPLEMENTO, observacao = :OBSERVACAO"),
        QStringLiteral(" WHERE id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    upd.DeleteSQL = {
        QStringLiteral("/*PRG #4044*/ DELETE FROM korva_fin.historico_ocorrencia"),
        QStringLiteral(" WHERE id_historico_ocorrencia = :OLD_ID_HISTORICO_OCORRENCIA"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
}

}  // namespace korva::payables::sql
