/*
 * Holds the SQL that lists a day's slaughter lots and changes them: Escala and Total read the day,
 * Linhas offers the lines, the closing, weighing and export queries report the state of the day,
 * and the rest insert, delete or move a lot. A day is a half-open range starting at DATA_ABATE, so
 * pass midnight: any other time shifts the window into the next day. Escala keeps lots with no
 * pens yet, leaving QUANTIDADE null while QUANTIDADE_PREVISTA falls back to the order's item
 * quantities. The row version read by Escala or returned by InsereLote is what ExcluiLote later
 * compares.
 */
#pragma once
// The statements of the slaughter-schedule window. Every value goes in as a parameter.
#include <QString>

namespace korva::orders::escala::sql {

// The day's lots of a company and line (line 0: every line), in schedule order.
inline const QString Escala = QStringLiteral(R"(/*PRG# 3380*/
SELECT l.id_lote_abate AS ID_LOTE_ABATE, l.sequencia AS SEQUENCIA, l.numero_lote AS NUMERO_LOTE,
       substr(korva_pec.pkg_lote_abate__currais(l.id_lote_abate), 1, 40) AS CURRAL,
       l.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO,
       substr(coalesce(korva_pec.pkg_lote_abate__nome_pecuarista_lote(l.id_lote_abate),
                       korva_pec.pkg_lote_abate__nome_pecuarista(o.id_ordem_compra_gado),
                       CASE WHEN o.id_entidade_proprietario IS NULL THEN ea.nome END, ep.nome), 1, 200) AS PECUARISTA,
       substr(coalesce(o.observacao_recebimento,
                       (SELECT string_agg(r.observacao, ' ') FROM korva_pec.recebimento_gado r
                         WHERE r.id_ordem_compra_gado = o.id_ordem_compra_gado)), 1, 70) AS OBSERVACAO,
       substr(korva_pec.pkg_especie_gado__especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS ESPECIE,
       coalesce(a.alocada, (SELECT sum(i.quantidade) FROM korva_pec.item_ordem_compra_gado i
                             WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado)) AS QUANTIDADE_PREVISTA,
       a.alocada AS QUANTIDADE,
       a.touros AS QTDE_TOURO, a.ovinos AS QTDE_OVINOS, a.machos AS QTDE_MACHO, a.femeas AS QTDE_FEMEA,
       sum(a.touros) OVER () AS TOTAL_TOURO, sum(a.ovinos) OVER () AS TOTAL_OVINOS,
       sum(a.machos) OVER () AS TOTAL_MACHO, sum(a.femeas) OVER () AS TOTAL_FEMEA,
       sum(coalesce(a.alocada, (SELECT sum(i.quantidade) FROM korva_pec.item_ordem_compra_gado i
                                 WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado))) OVER () AS QUANTIDADE_PREVISTA_TOTAL,
       l.data AS DATA, o.codigo_empresa AS CODIGO_EMPRESA, o.id_linha_producao AS ID_LINHA_PRODUCAO,
       CAST(CAST(l.xmin AS text) AS bigint) AS VERSAO_REGISTRO
  FROM korva_pec.lote_abate l
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN korva_ven.entidade ea ON ea.id_entidade = o.id_entidade_acessor
  LEFT JOIN korva_ven.entidade ep ON ep.id_entidade = o.id_entidade_proprietario
  -- The heads allocated to the lot's pens, and split by species: bulls ("TOURO"), sheep
  -- ("OVINOS"), the other males and the females.
  LEFT JOIN LATERAL (SELECT sum(c.quantidade) AS alocada,
                            coalesce(sum(c.quantidade) FILTER (WHERE e.especie = 'TOURO'), 0) AS touros,
                            coalesce(sum(c.quantidade) FILTER (WHERE e.especie = 'OVINOS'), 0) AS ovinos,
                            coalesce(sum(c.quantidade) FILTER (WHERE e.especie NOT IN ('TOURO', 'OVINOS')
                                                                 AND e.sexo = 'M'), 0) AS machos,
                            coalesce(sum(c.quantidade) FILTER (WHERE e.especie NOT IN ('TOURO', 'OVINOS')
                                                                 AND e.sexo = 'F'), 0) AS femeas
                       FROM korva_pec.lote_abate_curral c
                       LEFT JOIN korva_pec.item_recebimento_gado ir
                              ON ir.id_item_recebimento_gado = c.id_item_recebimento_gado
                       LEFT JOIN LATERAL (SELECT upper(trim(g.descricao)) AS especie, g.sexo
                                            FROM korva_pec.especie_gado g
                                           WHERE g.id_especie_gado = ir.id_especie_gado) e ON true
                      WHERE c.id_lote_abate = l.id_lote_abate) a ON true
 WHERE l.data >= CAST(:DATA_ABATE AS timestamp)
   AND l.data < CAST(:DATA_ABATE AS timestamp) + interval '1 day'
   AND o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0 OR o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric))
/* Clausula WHERE */
/* Clausula ORDER BY */ ORDER BY l.sequencia, l.numero_lote)");

// Q_Total: the heads allocated on the day, by the species' sex and in total.
inline const QString Total = QStringLiteral(R"(
SELECT coalesce(sum(c.quantidade) FILTER (WHERE e.sexo = 'M'), 0) AS BOIS,
       coalesce(sum(c.quantidade) FILTER (WHERE e.sexo = 'F'), 0) AS VACAS,
       coalesce(sum(c.quantidade), 0) AS TOTAL
  FROM korva_pec.lote_abate l
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  JOIN korva_pec.lote_abate_curral c ON c.id_lote_abate = l.id_lote_abate
  LEFT JOIN korva_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = c.id_item_recebimento_gado
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = ir.id_especie_gado
 WHERE l.data >= CAST(:DATA_ABATE AS timestamp)
   AND l.data < CAST(:DATA_ABATE AS timestamp) + interval '1 day'
   AND o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0 OR o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric)))");

// Q_Empresa: the active slaughter lines of the companies the user may work with, the
// session company's first.
inline const QString Linhas = QStringLiteral(R"(
SELECT l.id_linha_producao AS ID_LINHA_PRODUCAO, l.codigo_empresa AS CODIGO_EMPRESA, l.descricao AS DESCRICAO
  FROM korva_pcp.linha_producao l
 WHERE l.tipo_processo = 'M' AND l.ativa = 1
   AND korva.permissao_empresa(l.codigo_empresa) = 1
 ORDER BY CASE WHEN l.codigo_empresa = korva.pkg_korva__get_empresa() THEN 0 ELSE 1 END, l.descricao)");

// The coalesce turns a null setting into 0, but it cannot supply a missing row: a company without
// an entry in parametros yields an empty result, not a 0, and the reader has to handle both.
inline const QString FechamentoEscala = QStringLiteral(
    "SELECT coalesce(fechamento_escala_abate, 0) FROM korva_pec.parametros WHERE codigo_empresa "
    "= CAST(:CODIGO_EMPRESA AS numeric)");

// Counts carcass weighings by the date of their lot, not by a date of the weighing itself, so
// weighings follow a lot that changes day. There is no line parameter: a weighing on one line
// counts for the company's whole day, even when the window shows another line. The result is a
// single row, 0 when nothing was weighed.
inline const QString PesagensDoDia = QStringLiteral(R"(
SELECT count(*) FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
 WHERE l.data >= CAST(:DATA_ABATE AS timestamp)
   AND l.data < CAST(:DATA_ABATE AS timestamp) + interval '1 day'
   AND o.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))");

// The export schema is optional: its table is looked for before it is read.
inline const QString TemExportacao =
    QStringLiteral("SELECT to_regclass('inac.historico_exportacao_escala') IS NOT NULL");
// Run this only after TemExportacao has answered true. PostgreSQL resolves table names before
// executing, so without the table the statement fails instead of counting 0, and inside a
// transaction that error would also block the statements after it. Like PesagensDoDia it looks at
// the company's whole day, with no line filter; here the company comes from the history row
// itself, without going through lots or orders.
inline const QString Exportado = QStringLiteral(R"(
SELECT count(*) FROM inac.historico_exportacao_escala h
 WHERE h.data >= CAST(:DATA_ABATE AS timestamp)
   AND h.data < CAST(:DATA_ABATE AS timestamp) + interval '1 day'
   AND h.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))");

inline const QString ProximaSequencia = QStringLiteral(
    "SELECT korva_pec.pkg_lote_abate__proxima_sequencia(CAST(:DATA_ABATE AS timestamp), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:ID_LINHA_PRODUCAO AS numeric))");

// The insert of UPD_MainTable: the server gives the sequence under the day's lock, and the
// new row's version for a delete before the window reads the day again.
inline const QString InsereLote = QStringLiteral(
    "SELECT sequencia AS SEQUENCIA, versao_registro AS VERSAO_REGISTRO FROM "
    "korva_pec.pkg_lote_abate__insere_lote_escala_versao(CAST(:ID_LOTE_ABATE AS numeric), "
    "CAST(:ID_ORDEM_COMPRA_GADO AS numeric), CAST(:DATA AS timestamp), CAST(:CODIGO_EMPRESA AS "
    "numeric), CAST(:ID_LINHA_PRODUCAO AS numeric))");
// Deletes the lot only if it is still the row that was read. PostgreSQL gives a row a new xmin
// whenever it is updated, so a lot read with version 500 and since changed by transaction 507 no
// longer matches, and nothing is deleted. That case raises no error: the caller must check the
// affected row count, where 0 means the lot was changed or is already gone. The cast goes through
// text because xid has no direct cast to bigint, and it must stay the same as in Escala for the
// versions to compare equal.
inline const QString ExcluiLote = QStringLiteral(
    "DELETE FROM korva_pec.lote_abate WHERE id_lote_abate = CAST(:OLD_ID_LOTE_ABATE AS numeric) "
    "AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO");

// What keeps a lot in the schedule: its pens, its weighings, its price lines.
inline const QString DependentesLote = QStringLiteral(R"(
SELECT (SELECT count(*) FROM korva_pec.lote_abate_curral c WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)) AS CURRAIS,
       (SELECT count(*) FROM korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric))
     + (SELECT count(*) FROM korva_pec.lote_abate_preco p WHERE p.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)) AS REGISTROS)");

// The %1 is part of the procedure's name and has to be filled in with QString::arg before the
// statement is prepared, because a bind parameter can stand for a value but not for an identifier.
// Since it becomes SQL text, fill it only from fixed words in the code, each matching an existing
// procedure, never from user input. Being a CALL, it gives no affected row count to tell whether
// the lot moved, so read the day again to see the resulting order.
inline const QString Move = QStringLiteral(
    "CALL korva_pec.pkg_lote_abate__%1_abate(CAST(:ID_LOTE_ABATE AS numeric), CAST(:DATA AS "
    "timestamp), CAST(:CODIGO_EMPRESA AS numeric), CAST(:ID_LINHA_PRODUCAO AS numeric))");

}  // namespace korva::orders::escala::sql
