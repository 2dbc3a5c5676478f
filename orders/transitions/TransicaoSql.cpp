#include "orders/transitions/TransicaoSql.h"

namespace korva::orders::sql::transicao {

namespace {
const QString kId = QStringLiteral("CAST(:ID_ORDEM_COMPRA_GADO AS numeric)");
QString comId(const char* texto) {
    return QString::fromUtf8(texto).replace(QStringLiteral(":ID"), kId);
}
}  // namespace

QString SituacaoOrdem() {
    return comId(
        "/*PRG# 3362*/ SELECT btrim(situacao) AS SITUACAO FROM korva_pec.ordem_compra_gado "
        "WHERE id_ordem_compra_gado = :ID");
}

QString ValidaFormaPagamento() {
    return comId(R"(/*PRG# 3362*/ SELECT f.id_forma_pagamen_ordem_compra, f.porcentagem,
       sum(f.porcentagem) OVER () AS SOMA_PORCENTAGEM
  FROM korva_pec.forma_pagamento_ordem_compra f
 WHERE f.id_ordem_compra_gado = :ID)");
}

QString SomaPercentual() {
    return comId(R"(/*PRG# 7173*/ SELECT sum(f.porcentagem) AS SOMA
  FROM korva_pec.forma_pagamento_ordem_compra f
 WHERE f.id_ordem_compra_gado = :ID)");
}

QString ParcelasDoDia() {
    return comId(
        R"(/*PRG# 3362*/ SELECT f.data AS DATA, coalesce(f.valor_parcela, 0) AS VALOR_PARCELA,
       coalesce(f.caixa_disponivel, 0) AS CAIXA_GRAVADO,
       coalesce((SELECT a.caixa_disponivel FROM korva_pec.alcada_compra_diaria a
                  WHERE a.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
                    AND a.data >= date_trunc('day', f.data)
                    AND a.data < date_trunc('day', f.data) + interval '1 day'), 0) AS CAIXA_DO_DIA
  FROM korva_pec.forma_pagamento_ordem_compra f
 WHERE f.id_ordem_compra_gado = :ID
 ORDER BY f.data, f.id_forma_pagamen_ordem_compra)");
}

QString PlanejamentosEncerrados() {
    return comId(
        "SELECT count(*) AS QTD FROM korva_pec.transporte_animal t "
        "WHERE t.id_ordem_compra_gado = :ID AND t.data_encerramento IS NOT NULL");
}

QString ExisteRecebimentoOuNota() {
    return comId(
        R"(SELECT 1 AS EXISTE FROM korva_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = :ID
UNION ALL
SELECT 1 FROM korva_pec.nota_fiscal_produtor n WHERE n.id_ordem_compra_gado = :ID
 LIMIT 1)");
}

QString ExisteRecebimento() {
    return comId(
        "SELECT 1 AS EXISTE FROM korva_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = :ID "
        "LIMIT 1");
}

QString PrecoAcimaDaTabela() {
    return comId(R"(/*PRG# 3356*/ SELECT 1 AS EXISTE FROM korva_pec.item_ordem_compra_gado i
 WHERE i.id_ordem_compra_gado = :ID AND i.situacao = 'AM'
UNION ALL
SELECT 1 FROM korva_pec.preco_originacao_item_oc n
  JOIN korva_pec.preco_originacao_item p ON p.id_preco_originacao_item = n.id_preco_originacao_item
 WHERE n.id_ordem_compra_gado = :ID
   AND n.valor_negociado > n.valor_tabela + coalesce(p.valor_margem_negociacao, 0)
 LIMIT 1)");
}

QString JustificativaCancelamento() {
    return comId(
        "SELECT btrim(justificativa_cancelamento) AS JUSTIFICATIVA_CANCELAMENTO "
        "FROM korva_pec.ordem_compra_gado WHERE id_ordem_compra_gado = :ID");
}

QString LimpaJustificativaCancelamento() {
    return comId(
        "UPDATE korva_pec.ordem_compra_gado SET justificativa_cancelamento = NULL "
        "WHERE id_ordem_compra_gado = :ID");
}

// The close routine has written the situation and the closing date and user.
QString GravaJustificativaPreco() {
    return comId(R"(UPDATE korva_pec.ordem_compra_gado
   SET justificativa_acima_tabela = :JUSTIFICATIVA
 WHERE id_ordem_compra_gado = :ID)");
}

QString AprovaAutomatico() {
    return comId("CALL korva_pec.pkg_ordem_compra_gado__aprovar_automatico(:ID)");
}

QString ReabreNegociacaoFutura() {
    return comId(R"(UPDATE korva_pec.ordem_compra_gado
   SET situacao_negociacao_m_futuro = 'P', resposta_negociacao_m_futuro = NULL,
       justifica_recusa_negociacao = NULL
 WHERE id_ordem_compra_gado = :ID)");
}

QString ParametrosAprovacao() {
    return QStringLiteral(
        R"(SELECT coalesce(c.aprovacao_preco_acima_wf, 0) AS APROVACAO_PRECO_ACIMA_WF,
       coalesce(c.validar_cota_oc, 0) AS VALIDAR_COTA_OC,
       coalesce(p.aprovacao_ordem_compra, 0) AS APROVACAO_ORDEM_COMPRA,
       coalesce(c.aceite_negociacao_futura, 0) AS ACEITE_NEGOCIACAO_FUTURA
  FROM dual
  LEFT JOIN korva_pec.parametro_ordem_compra_gado c ON c.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
  LEFT JOIN korva_pec.parametros p ON p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))");
}

}  // namespace korva::orders::sql::transicao
