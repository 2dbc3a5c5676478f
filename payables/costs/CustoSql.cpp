/*
 * Builds the statement that lists a title's distribution lines and fills the update object that
 * writes changed lines back. The two are tied by name: the select's columns supply the parameters
 * of the insert, update and delete, and the row version it reads is the one the update and delete
 * compare. A column renamed on one side must be renamed on the other.
 */
#include "payables/costs/CustoSql.h"

#include <QStringList>

namespace korva::payables::sql {

// A line whose commitment is absent from the commitment table drops out, because that join is
// inner; an empty cost object or history keeps the line with an empty description. Code 12
// described as Obras reads (12) Obras.
QString CustoTituloPagar() {
    return QStringLiteral(R"(/*PRG #4044*/
SELECT C.id_custo_titulo_pagar, C.sequencial_titulo_pagar, C.codigo_empenho, C.codigo_objeto_custo,
       C.valor, C.origem, C.observacao, C.id_historico,
       CASE WHEN C.codigo_objeto_custo IS NULL THEN NULL
            ELSE '(' || trim(CAST(C.codigo_objeto_custo AS text)) || ') ' || trim(O.descricao) END AS descricao_objeto_custo,
       '(' || trim(CAST(C.codigo_empenho AS text)) || ') ' || trim(E.descricao) AS descricao_empenho,
       H.codigo_historico, H.descricao AS descricao_historico,
       )") +
           db::RowVersionColumn(QStringLiteral("C")) + QStringLiteral(R"(
  FROM korva_fin.custo_titulo_pagar C
  JOIN korva_ger.empenho E ON E.codigo_empenho = C.codigo_empenho
  LEFT JOIN korva_ger.objeto_custo O ON O.codigo_objeto_custo = C.codigo_objeto_custo
  LEFT JOIN korva_fis.historico H ON H.id_historico = C.id_historico
 WHERE C.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY C.codigo_objeto_custo, C.id_custo_titulo_pagar)");
}

void PreparaUpdCustoTituloPagar(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("Upd_Custo_Titulo_Pagar");
    // An empty value is stored as 0, here and in the update.
    upd.InsertSQL = {
        QStringLiteral("/*PRG #4044*/ INSERT INTO korva_fin.custo_titulo_pagar "
                       "(sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor, "
                       "id_custo_titulo_pagar, observacao, id_historico)"),
        QStringLiteral("VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, "
                       "coalesce(CAST(:VALOR AS numeric), 0), :ID_CUSTO_TITULO_PAGAR, "
                       ":OBSERVACAO, :ID_HISTORICO)"),
        db::RowVersionReturning()};
    // The row is found by the key it was read with. If its row version has changed meanwhile, no
    // row matches and the other change is not overwritten.
    upd.ModifySQL = {
        QStringLiteral("/*PRG #4044*/ UPDATE korva_fin.custo_titulo_pagar SET "
                       "sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR, codigo_objeto_custo = "
                       ":CODIGO_OBJETO_CUSTO, codigo_empenho = :CODIGO_EMPENHO, valor = "
                       "coalesce(CAST(:VALOR AS numeric), 0), observacao = :OBSERVACAO, "
                       "id_historico = :ID_HISTORICO"),
        QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    upd.DeleteSQL = {QStringLiteral("/*PRG #4044*/ DELETE FROM korva_fin.custo_titulo_pagar"),
                     QStringLiteral(" WHERE id_custo_titulo_pagar = :OLD_ID_CUSTO_TITULO_PAGAR"),
                     QStringLiteral("   AND ") + db::RowVersionCondition()};
}

}  // namespace korva::payables::sql
