#include "orders/EmpenhoConta.h"

#include "orders/Consulta.h"

namespace korva::orders {

bool EmpenhoContaValida(db::Database& db, qint64 codigoEmpenho, qint64 codigoEmpresa) {
    static const QString sql = QStringLiteral(R"(SELECT /*PRG# 7346*/ 1
  FROM korva_ger.empenho e
  JOIN korva_fis.conta_contabil c ON c.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :CODIGO_EMPENHO AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND korva_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0
   AND (c.codigo_empresa = :EMPRESA
        OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f
                                 WHERE f.codigo_empresa_filial = :EMPRESA)))");
    return !Consulta(db, sql)
                .p("CODIGO_EMPENHO", codigoEmpenho)
                .p("EMPRESA", codigoEmpresa)
                .abre()
                .IsEmpty();
}

}  // namespace korva::orders
