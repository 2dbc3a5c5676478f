/*
 * Holds the SQL texts for an order's contracts: contract in force, price quotations, hedge
 * contracts, sales contracts and the settlement release. Nearly every value is a named parameter
 * that the caller must bind under exactly that name; only the hedge search builds its values into
 * the text. The hedge and sales links each come as a select, insert, update and delete set that
 * passes the row version along, so a change made by someone else is noticed. The quotation query
 * is written once and shared by the listing and by the statement that freezes its rows into the
 * order.
 */
#include "orders/contracts/ContratoSql.h"

namespace korva::orders::contratos::sql {

// The slaughter date is bound once but cast twice, to a timestamp for the window function and to a
// date for the validity test. BETWEEN includes both ends, so a contract valid to 31 December still
// covers slaughter on that day. Several contracts may match; the order by id makes the lowest one
// come first, and LeContratoVigente reads only that row.
QString ContratoVigente() {
    return QStringLiteral(
        R"(SELECT /*PRG# 3362*/ c.id_contrato_mp, c.data_vigencia_inicial, c.data_vigencia_final,
       c.dias_media_indicadores, c.ajuste_preco_macho_aprazo, c.tp_ajuste_preco_macho_aprazo,
       c.acrescimo_percentual_funrural, e.nome AS fornecedor,
       korva_pec.pkg_contrato_mp__inicio_janela_indicadores(c.codigo_empresa,
           CAST(:DATA_ABATE AS timestamp), c.dias_media_indicadores, :DIAS_UTEIS) AS inicio_janela
  FROM korva_pec.contrato_mp c
  JOIN korva_pec.contrato_mp_propriedades p ON p.id_contrato_mp = c.id_contrato_mp
  JOIN korva_pec.pecuarista pe ON pe.id_entidade = c.id_pecuarista
  JOIN korva_ven.entidade e ON e.id_entidade = pe.id_entidade
 WHERE c.codigo_empresa = :CODIGO_EMPRESA
   AND p.id_propriedade_rural = :ID_PROPRIEDADE_RURAL
   AND c.situacao_aprovacao = 'A'
   AND CAST(:DATA_ABATE AS date) BETWEEN c.data_vigencia_inicial AND c.data_vigencia_final
 ORDER BY c.id_contrato_mp)");
}

// Calls the same function as ContratoVigente, but with the number of calendar days given by the
// caller and not taken from a contract. It yields one row, whose value may be null.
QString InicioJanela() {
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ "
        "korva_pec.pkg_contrato_mp__inicio_janela_indicadores(:CODIGO_EMPRESA, "
        "CAST(:DATA_ABATE AS timestamp), :DIAS_CONTRATO, :DIAS_UTEIS) AS inicio");
}

namespace {
// DISTINCT collapses repeats that the join to the contract's indices could produce, so a quotation
// is never counted twice. The upper bound is "before the next day": with a final date of the 19th,
// a quotation stamped 15:00 on the 19th is kept and one at midnight on the 20th is not. It has no
// ORDER BY because it is always nested in another statement.
const QString kIndice =
    QStringLiteral(R"(SELECT DISTINCT m.id_indice_preco_mp_movimento, m.data_indicador,
       i.descricao AS descricao_indice, m.uf, r.descricao AS descricao_regiao, m.valor_macho,
       m.id_regiao_compra_materia_prima, m.valor_femea
  FROM korva_pec.indice_preco_mp_movimento m
  JOIN korva_pec.contrato_mp_indice_preco_mp ci ON ci.id_indice_mp = m.id_indice_mp
  JOIN korva_pec.indice_preco_mp i ON i.id_indice_mp = m.id_indice_mp
  LEFT JOIN korva_pec.regiao_compra_materia_prima r
         ON r.id_regiao_compra_materia_prima = m.id_regiao_compra_materia_prima
 WHERE m.data_indicador >= CAST(:DATA_INICIAL AS date)
   AND m.data_indicador < CAST(:DATA_FINAL AS date) + 1
   AND ci.id_contrato_mp = :ID_CONTRATO_MP)");
}  // namespace

// The quotation id closes the sort, so rows alike in date, index and state keep a fixed order from
// one run to the next.
QString Indice() {
    return QStringLiteral("SELECT /*PRG# 3362*/ * FROM (") + kIndice +
           QStringLiteral(
               ") q\n ORDER BY q.data_indicador, q.descricao_indice, q.uf, "
               "q.id_indice_preco_mp_movimento");
}

// Only the link's own columns can be saved through the statements below; the ones from the
// negotiated and hedge tables are for display. The version is that of the link row.
QString ContratoHedge() {
    return QStringLiteral(
        R"(SELECT /*PRG# 3362*/ a.id_contrato_hedge_negociado_oc, a.id_contrato_hedge_negociado,
       a.id_ordem_compra_gado, a.peso_utilizado, n.observacao, n.valor_arroba_liberado, n.data_trava,
       n.valor_arroba, h.id_contrato_hedge, h.codigo_hedge,
       CAST(CAST(a.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.contrato_hedge_negociado_oc a
  JOIN korva_pec.contrato_hedge_negociado n ON n.id_contrato_hedge_negociado = a.id_contrato_hedge_negociado
  JOIN korva_pec.contrato_hedge h ON h.id_contrato_hedge = n.id_contrato_hedge
 WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY a.id_contrato_hedge_negociado_oc)");
}

// RETURNING gives the new row's version, so the same row can be updated or deleted afterwards
// without being read again.
QString InsereHedgeOc() {
    return QStringLiteral(R"(INSERT INTO korva_pec.contrato_hedge_negociado_oc
  (id_contrato_hedge_negociado_oc, id_contrato_hedge_negociado, id_ordem_compra_gado, peso_utilizado)
VALUES (:ID_CONTRATO_HEDGE_NEGOCIADO_OC, :ID_CONTRATO_HEDGE_NEGOCIADO, :ID_ORDEM_COMPRA_GADO, :PESO_UTILIZADO)
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");
}

// The version in the WHERE is the one the row was read with. If another user has saved it since,
// xmin differs, no row matches and nothing is overwritten. A successful update gives the row a new
// xmin, hence the RETURNING. The double cast is there because PostgreSQL has no direct cast from
// xid to bigint.
QString ModificaHedgeOc() {
    return QStringLiteral(R"(UPDATE korva_pec.contrato_hedge_negociado_oc
   SET id_contrato_hedge_negociado = :ID_CONTRATO_HEDGE_NEGOCIADO,
       id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO,
       peso_utilizado = :PESO_UTILIZADO
 WHERE id_contrato_hedge_negociado_oc = :OLD_ID_CONTRATO_HEDGE_NEGOCIADO_OC
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");
}

// The version check applies to deletes as well: a row changed since it was read stays, and the
// statement affects no rows.
QString ExcluiHedgeOc() {
    return QStringLiteral(
        "DELETE FROM korva_pec.contrato_hedge_negociado_oc\n"
        " WHERE id_contrato_hedge_negociado_oc = :OLD_ID_CONTRATO_HEDGE_NEGOCIADO_OC\n"
        "   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO");
}

// A lot counts as open while it has no closing date. One row comes back per open lot, and the
// caller only asks whether there is any.
QString LoteAberto() {
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ 1 AS existe FROM korva_pec.lote_abate l\n"
        " WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO AND l.data_encerramento IS NULL");
}

// The caller looks at the first row only, so this ordering decides the answer: the earliest date
// wins, and the lower id when two forms share a date.
QString FormaPagamentoAtual() {
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ f.forma_pagamento FROM korva_pec.forma_pagamento_ordem_compra f\n"
        " WHERE f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO\n"
        " ORDER BY f.data, f.id_forma_pagamen_ordem_compra");
}

// The balance is computed by the database function, the same one PesquisaHedges filters on, so
// both agree on what is left. Capacity is not selected; LeSaldoHedge multiplies the two factors.
QString SaldoHedge() {
    return QStringLiteral(
        "SELECT /*PRG# 3362*/ n.peso_arroba_por_contrato, n.quantidade_contratos,\n"
        "       korva_pec.pkg_contrato_hedge__saldo(n.id_contrato_hedge_negociado) AS saldo\n"
        "  FROM korva_pec.contrato_hedge_negociado n\n"
        " WHERE n.id_contrato_hedge_negociado = :ID");
}

// The values are placed in the text itself, so no parameters are bound. The date lands inside a
// DATE literal and must be a plain ISO day such as 2024-05-20; an empty string would make the
// statement fail. Adding 1 with a strict "less than" keeps hedges fixed at any hour of that day.
// Hedges with no balance left are filtered out, and the quoted aliases are the column names the
// result carries.
QString PesquisaHedges(qint64 idPecuarista, const QString& dataAbateIso) {
    return QStringLiteral(
               R"(SELECT n.id_contrato_hedge_negociado AS "ID", h.codigo_hedge AS "Código",
       n.observacao AS "Observação", n.data_trava AS "Data", n.valor_arroba AS "Valor@",
       korva_pec.pkg_contrato_hedge__saldo(n.id_contrato_hedge_negociado) AS "Saldo@"
  FROM korva_pec.contrato_hedge_negociado n
  JOIN korva_pec.contrato_hedge h ON h.id_contrato_hedge = n.id_contrato_hedge
  JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = h.codigo_fornecedor
 WHERE h.situacao_hedge = 'L'
   AND f.id_entidade = %1
   AND n.data_trava < DATE '%2' + 1
   AND korva_pec.pkg_contrato_hedge__saldo(n.id_contrato_hedge_negociado) > 0)")
        .arg(idPecuarista)
        .arg(dataAbateIso);
}

// Removes all of the order's frozen quotations, whichever contract or window they came from, and
// does nothing if there are none.
QString ExcluiIndicadoresOrdem() {
    return QStringLiteral(
        "DELETE /*PRG# 3362*/ FROM korva_pec.ordem_compra_gado_indicador\n"
        " WHERE id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO");
}

// Copies the values and not just the quotation's id, so the order keeps the prices as they stood
// at that moment. It needs the order's number on top of the three parameters of the shared query,
// and it does not clear earlier rows: run twice without ExcluiIndicadoresOrdem in between, it
// would store each quotation twice.
QString CongelaIndicadores() {
    return QStringLiteral(R"(INSERT /*PRG# 3362*/ INTO korva_pec.ordem_compra_gado_indicador
  (id_ordem_compra_gado_indicador, id_indice_preco_mp_movimento, data_indicador, id_regiao_compra_materia_prima,
   uf, valor_macho, valor_femea, id_ordem_compra_gado)
SELECT nextval('korva_pec.sq_ordem_compra_gado_indicador'), q.id_indice_preco_mp_movimento, q.data_indicador,
       q.id_regiao_compra_materia_prima, q.uf, q.valor_macho, q.valor_femea, :ID_ORDEM_COMPRA_GADO
  FROM ()") +
           kIndice +
           QStringLiteral(") q\n ORDER BY q.data_indicador, q.id_indice_preco_mp_movimento");
}

// A procedure, so it is run with CALL and returns no rows to read. It takes only the order's
// number; the quotations have to be stored beforehand.
QString LiberarAcerto() {
    return QStringLiteral(
        "CALL /*PRG# 3362*/ "
        "korva_pec.pkg_ordem_compra_gado__liberar_acerto(:ID_ORDEM_COMPRA_GADO)");
}

QString DesfazerLiberarAcerto() {
    return QStringLiteral(
        "CALL /*PRG# 3362*/ "
        "korva_pec.pkg_ordem_compra_gado__desfazer_liberar_acerto(:ID_ORDEM_COMPRA_GADO)");
}

// An unknown or null status or type shows as blank. The currency, customer and representative
// joins are LEFT, so a contract lacking any of them is still listed, and without a currency mask
// the amount falls back to ',0.00'.
QString ContratoVenda() {
    return QStringLiteral(
        R"(SELECT /*PRG# 3362*/ oc.id_ordem_compra_gado_contrato, oc.id_ordem_compra_gado, oc.id_contrato,
       c.descricao AS descricao_contrato, c.data_contrato, c.valor,
       CASE c.situacao_contrato WHEN 1 THEN 'Ag. Liberação' WHEN 2 THEN 'Em Produção'
                                WHEN 3 THEN 'Suspenso' WHEN 4 THEN 'Concluído' ELSE '' END AS situacao_contrato,
       CASE c.tipo WHEN 'I' THEN 'Consumo Interno' WHEN 'E' THEN 'Exportação' ELSE '' END AS tipo_contrato,
       coalesce(m.mascara, ',0.00') AS mascara_moeda,
       cl.razao_social AS razao_social_cliente, rp.razao_social AS razao_social_representante,
       CAST(CAST(oc.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.ordem_compra_gado_contrato oc
  JOIN korva_pcp.contrato c ON c.id_contrato = oc.id_contrato
  LEFT JOIN korva_fin.indice m ON m.codigo_indice = c.codigo_moeda
  LEFT JOIN korva_fin.cliente cl ON cl.codigo_cliente = c.codigo_cliente
  LEFT JOIN korva_fin.representante rp ON rp.codigo_representante = c.codigo_representante
 WHERE oc.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY oc.id_contrato)");
}

// Stores only the pairing of order and sales contract; the descriptive columns of ContratoVenda
// belong to other tables.
QString InsereContratoVenda() {
    return QStringLiteral(
        "INSERT INTO korva_pec.ordem_compra_gado_contrato (id_ordem_compra_gado_contrato, "
        "id_ordem_compra_gado, id_contrato)\n"
        "VALUES (:ID_ORDEM_COMPRA_GADO_CONTRATO, :ID_ORDEM_COMPRA_GADO, :ID_CONTRATO)\n"
        "RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro");
}

// Key and version are both the values read earlier, so a stale row matches nothing. The version
// returned has to replace the old one before the next save of the same row.
QString ModificaContratoVenda() {
    return QStringLiteral(
        "UPDATE korva_pec.ordem_compra_gado_contrato SET id_ordem_compra_gado = "
        ":ID_ORDEM_COMPRA_GADO, id_contrato = :ID_CONTRATO\n"
        " WHERE id_ordem_compra_gado_contrato = :OLD_ID_ORDEM_COMPRA_GADO_CONTRATO\n"
        "   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO\n"
        "RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro");
}

// Deletes the pairing alone, under the same version condition as the update; the sales contract
// itself is untouched.
QString ExcluiContratoVenda() {
    return QStringLiteral(
        "DELETE FROM korva_pec.ordem_compra_gado_contrato\n"
        " WHERE id_ordem_compra_gado_contrato = :OLD_ID_ORDEM_COMPRA_GADO_CONTRATO\n"
        "   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO");
}

}  // namespace korva::orders::contratos::sql
