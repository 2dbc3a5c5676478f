#include "orders/reception/RecebimentoSql.h"

namespace korva::orders::sql::recebimento {

QString Procedencia() {
    return QStringLiteral(R"(SELECT /*PRG# 3362*/
       CASE WHEN o.tipo_procedencia = 'C' THEN e.nome ELSE o.procedencia END AS procedencia
  FROM korva_pec.ordem_compra_gado o
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
 WHERE o.id_ordem_compra_gado = :ID)");
}

QString EstadoVinculo() {
    return QStringLiteral(R"(SELECT /*PRG# 3362*/
       (SELECT count(*) FROM korva_pec.ordem_compra_gado o
         WHERE o.id_ordem_compra_gado = :ID AND o.id_ordem_recebimento IS NOT NULL) AS vinculada,
       (SELECT count(*) FROM korva_pec.lote_abate l
         WHERE l.id_ordem_compra_gado = :ID AND l.data_liberacao_fat IS NOT NULL) AS liberada)");
}

QString Vincular() {
    return QStringLiteral(
        "CALL korva_pec.pkg_ordem_compra_gado__vincular_ordem_recebimento("
        "p_id_ordem_compra_gado => :P_ID_ORDEM_COMPRA_GADO, "
        "p_id_ordem_recebimento => :P_ID_ORDEM_RECEBIMENTO)");
}

QString Desvincular() {
    return QStringLiteral(
        "CALL korva_pec.pkg_ordem_compra_gado__desvincular_ordem_recebimento("
        "p_id_ordem_compra_gado => :P_ID_ORDEM_COMPRA_GADO)");
}

QString TipoProprietario() {
    return QStringLiteral(
        "SELECT ID_TIPO_ENTIDADE FROM KORVA_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 5");
}

QString UltimoBloqueio() {
    return QStringLiteral(R"(SELECT H.TIPO, H.SITUACAO_APROVACAO, H.MOTIVO
  FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
 WHERE H.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
 ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO_PROPRIEDADE DESC
 LIMIT 1)");
}

QString PesquisaOrdemRecebimento() {
    return QStringLiteral(R"(SELECT O.ID_ORDEM_COMPRA_GADO "Código",
       CASE WHEN O.TIPO_PROCEDENCIA = 'C' THEN E.NOME ELSE O.PROCEDENCIA END "Procedência"
  FROM KORVA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
 WHERE O.TIPO_REGISTRO = 'R'
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.ORDEM_COMPRA_GADO V
                    WHERE V.ID_ORDEM_RECEBIMENTO = O.ID_ORDEM_COMPRA_GADO))");
}

QString PesquisaPropriedadesRecebimento(qint64 idProprietario) {
    // An address with only one of its parts still shows that part.
    return QStringLiteral(
               R"(SELECT A.ID_PROPRIEDADE_RURAL "Propriedade Rural", A.DESCRICAO "Descrição", A.CEP "Cep",
       NULLIF(TRIM(COALESCE(A.ENDERECO, '') || ' ' || COALESCE(A.NUMERO, '')), '') "Endereço",
       A.TELEFONE "Telefone"
  FROM KORVA_PEC.PROPRIEDADE_RURAL A
 WHERE A.ID_ENTIDADE = %1
   AND (SELECT COUNT(*) FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H
         WHERE H.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL
           AND H.TIPO = 'B'
           AND H.DATA = (SELECT MAX(X.DATA) FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE X
                          WHERE X.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL)) = 0)")
        .arg(idProprietario);
}

}  // namespace korva::orders::sql::recebimento
