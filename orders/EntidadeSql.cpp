#include "orders/EntidadeSql.h"

namespace korva::orders::sql::entidade {

QString Entidade() {
    return QStringLiteral(
        "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME FROM KORVA_VEN.ENTIDADE "
        "WHERE CODIGO_ENTIDADE = :CODIGO");
}

QString EhDoTipo() {
    return QStringLiteral(
        "SELECT 1 EXISTE FROM KORVA_VEN.RELACIONAMENTO_ENTIDADE WHERE "
        "ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO");
}

QString PesquisaEntidadesDoTipo(qint64 idTipoEntidade, bool soPecuaristas) {
    QString s = QStringLiteral(
                    "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ\n"
                    "  FROM KORVA_VEN.V_ENTIDADE E\n"
                    "  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
                    " WHERE R.ID_TIPO_ENTIDADE = %1")
                    .arg(idTipoEntidade);
    if (soPecuaristas)
        s += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM KORVA_PEC.PECUARISTA P WHERE "
            "P.ID_ENTIDADE = E.ID_ENTIDADE)");
    return s;
}

}  // namespace korva::orders::sql::entidade
