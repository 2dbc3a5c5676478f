/*
 * Builds the query that lists a company's cash for its next business days.
 */
#include "orders/items/FormaPagamentoSql.h"

namespace korva::orders::sql {

// The series of days is filtered to business days, numbered and cut at seven. From a Friday with
// Saturday and Sunday off and no holiday, it gives that Friday, Monday to Friday and the next
// Monday. The limit rows come by LEFT JOIN, so a day without one stays, and coalesce turns its
// null sums into zeros.
QString AlcadaCompraDiaria() {
    return QString::fromUtf8(R"__(WITH periodo AS (
         SELECT date_trunc('day', CAST(:data_base AS timestamp)) AS inicio,
                korva_fin.pkg_financeiro__dia_util(:codigo_empresa,
                    date_trunc('day', CAST(:data_base AS timestamp)) + interval '30 day') AS fim),
     dias AS (
         SELECT data
           FROM (SELECT d AS data, row_number() OVER (ORDER BY d) AS linha
                   FROM periodo p, generate_series(p.inicio, p.fim, interval '1 day') d
                  WHERE korva.dias_uteis(:codigo_empresa, d, d) = 1) u
          WHERE linha <= 7)
SELECT d.data,
       coalesce(sum(a.caixa_previsto), 0) AS caixa_previsto,
       coalesce(sum(a.valor_comprado), 0) AS valor_comprado,
       coalesce(sum(a.valor_faturado), 0) AS valor_faturado,
       coalesce(sum(coalesce(a.valor_comprado, 0) + coalesce(a.valor_faturado, 0)), 0) AS valor_total,
       coalesce(sum(coalesce(a.realizado, 0)), 0) AS "Realizado",
       coalesce(sum(a.caixa_disponivel), 0) AS caixa_disponivel
  FROM dias d
  LEFT JOIN korva_pec.alcada_compra_diaria a
         ON a.codigo_empresa = :codigo_empresa
        AND a.data >= d.data AND a.data < d.data + interval '1 day'
 GROUP BY d.data
 ORDER BY d.data)__");
}

}  // namespace korva::orders::sql
