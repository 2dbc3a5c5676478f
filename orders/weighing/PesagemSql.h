/*
 * Holds the PostgreSQL texts in two groups. The generation run locks the lot, reads its summary
 * and the classifications, writes the weighings and their qualities, and reads the row versions
 * that its undo compares before restoring and deleting. The reclassification group lists a lot's
 * weighings, offers the choices for them and writes the changes back. Both groups use the system
 * column xmin as a row's version, since an update gives it a new value. Parameters are bound by
 * name and cast in the statement, so ids, weights and whole arrays can arrive as text.
 */
#pragma once
// The statements of the carcass-weighing generation and of the weighing reclassification.
// Every value goes in as a parameter.
#include <QString>

namespace korva::orders::pesagem::sql {

// Q_ClassificacaoPesagem: the active classifications of a species, in a fixed order.
inline const QString ClassificacoesDaEspecie = QStringLiteral(R"(/*PRG# 3362*/
SELECT c.id_classificacao_pesagem AS ID_CLASSIFICACAO_PESAGEM, c.peso_inicial AS PESO_INICIAL,
       c.peso_final AS PESO_FINAL
  FROM korva_pec.classificacao_pesagem c
 WHERE c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)
   AND c.ativo = 1
 ORDER BY c.id_classificacao_pesagem)");

// Does not filter on `ativo`, so an inactive species is still described in the message. The caller
// reads the first column by position.
inline const QString DescricaoEspecie = QStringLiteral(
    "SELECT descricao FROM korva_pec.especie_gado WHERE id_especie_gado = CAST(:ID_ESPECIE_GADO "
    "AS numeric)");

// Q_QualidadeCarcaca: the qualities a light carcass may get, always in the same order.
inline const QString QualidadesDistribuidas = QStringLiteral(R"(
SELECT q.id_qualidade_carcaca FROM korva_pec.qualidade_carcaca q
 WHERE q.id_qualidade_carcaca <> 24
 ORDER BY q.id_qualidade_carcaca)");

// The lot's row, locked until the run's end: runs and undos of one lot take turns; its key
// stays free, so weighings of other sessions can still refer to it.
inline const QString TravaLote = QStringLiteral(
    "SELECT id_lote_abate FROM korva_pec.lote_abate WHERE id_lote_abate = CAST(:ID_LOTE_ABATE AS "
    "numeric) FOR NO KEY UPDATE");

// Without GROUP BY this returns exactly one row, and the coalesce calls turn the missing maxima of
// an empty lot into 0. PostgreSQL's greatest skips nulls, so a highest CARCACA1 of 21 with no
// CARCACA2 at all gives 21. The subquery looks at the weighing with the lowest id alone: halves 11
// and 12 give 12, even if later weighings reach 90. A replacement takes its numbering from that
// value, an append from the overall maximum.
inline const QString ResumoPesagensLote = QStringLiteral(R"(
SELECT count(*) AS QUANTIDADE,
       coalesce(greatest(max(c.carcaca1), max(c.carcaca2)), 0) AS MAIOR_CARCACA,
       coalesce((SELECT greatest(coalesce(p.carcaca1, 0), coalesce(p.carcaca2, 0))
                   FROM korva_pec.carcaca_pesagem p
                  WHERE p.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)
                  ORDER BY p.id_carcaca_pesagem LIMIT 1), 0) AS MAIOR_CARCACA_PRIMEIRA
  FROM korva_pec.carcaca_pesagem c
 WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric))");

// The order is part of the contract: a replacement pairs the first new head with the lowest id,
// the weighing that also supplied its starting number.
inline const QString PesagensDoLotePorId = QStringLiteral(
    "SELECT id_carcaca_pesagem FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = "
    "CAST(:ID_LOTE_ABATE AS numeric) ORDER BY id_carcaca_pesagem");

// The lightest second halves first; the id decides between equal weights.
inline const QString PesagensDoLotePorPeso2 = QStringLiteral(
    "SELECT id_carcaca_pesagem, id_qualidade_carcaca, id_tipificacao_gado FROM "
    "korva_pec.carcaca_pesagem WHERE id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric) ORDER BY "
    "peso2, id_carcaca_pesagem");

// The row versions of the weighings of :IDS ("{1,2,3}"); with FOR UPDATE appended, locked.
inline const QString VersoesPesagens = QStringLiteral(
    "SELECT id_carcaca_pesagem, CAST(CAST(xmin AS text) AS bigint) FROM "
    "korva_pec.carcaca_pesagem WHERE id_carcaca_pesagem = ANY (CAST(:IDS AS numeric[]))");

// Restores just the two columns that AtualizaQualidades changes, leaving weights, numbers and
// classification alone. It also gives the row a new version, so the versions have to be compared
// before this runs.
inline const QString RestauraQualidade = QStringLiteral(
    "UPDATE korva_pec.carcaca_pesagem SET id_qualidade_carcaca = CAST(:ID_QUALIDADE_CARCACA AS "
    "numeric), id_tipificacao_gado = CAST(:ID_TIPIFICACAO_GADO AS numeric) WHERE "
    "id_carcaca_pesagem = CAST(:ID_CARCACA_PESAGEM AS numeric)");

// The test for NULL keeps a start of slaughter that is already recorded. Zero rows updated is
// therefore a normal outcome, not an error.
inline const QString InicioDoAbate = QStringLiteral(
    "UPDATE korva_pec.lote_abate SET data_inicio = CAST(:DATA_INICIO AS timestamp) WHERE "
    "id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric) AND data_inicio IS NULL");

// A run's new weighings, many heads to a statement: the arrays (text "{...}") hold one element
// per head, in order; each inserted weighing comes back with its first half's number, which is
// unique in a run.
inline const QString InserePesagens = QStringLiteral(R"(
INSERT INTO korva_pec.carcaca_pesagem
       (id_carcaca_pesagem, id_classificacao_pesagem, carcaca1, carcaca2, peso1, peso2,
        id_qualidade_carcaca, id_tipificacao_gado, id_lote_abate, id_especie_gado, origem, modificado)
SELECT nextval('korva_pec.sq_carcaca_pesagem'), x.classificacao, x.carcaca1, x.carcaca2, x.peso1,
       x.peso2, 24, 54, CAST(:ID_LOTE_ABATE AS numeric), CAST(:ID_ESPECIE_GADO AS numeric), 'M', 0
  FROM unnest(CAST(:CLASSIFICACOES AS numeric[]), CAST(:CARCACAS1 AS numeric[]),
              CAST(:CARCACAS2 AS numeric[]), CAST(:PESOS1 AS numeric[]), CAST(:PESOS2 AS numeric[]))
       WITH ORDINALITY AS x(classificacao, carcaca1, carcaca2, peso1, peso2, ordem)
 ORDER BY x.ordem
RETURNING id_carcaca_pesagem, carcaca1)");

// The qualities of many weighings at once: :IDS and :QUALIDADES ("{...}") pair by position.
inline const QString AtualizaQualidades = QStringLiteral(R"(
UPDATE korva_pec.carcaca_pesagem c
   SET id_qualidade_carcaca = x.qualidade, id_tipificacao_gado = 54
  FROM unnest(CAST(:IDS AS numeric[]), CAST(:QUALIDADES AS numeric[])) AS x(id, qualidade)
 WHERE c.id_carcaca_pesagem = x.id)");

// Sets quality 24 and typification 54, the same start values that InserePesagens writes, so the
// distribution that follows treats replaced and new weighings alike. It also puts `modificado`
// back to 0, which Reclassifica sets to 1, and leaves `origem` as it was. The lot in the condition
// keeps an id that belongs to another lot from being overwritten.
inline const QString SubstituiPesagem = QStringLiteral(R"(
UPDATE korva_pec.carcaca_pesagem
   SET id_classificacao_pesagem = CAST(:ID_CLASSIFICACAO_PESAGEM AS numeric),
       carcaca1 = CAST(:CARCACA1 AS numeric), carcaca2 = CAST(:CARCACA2 AS numeric),
       peso1 = CAST(:PESO1 AS numeric), peso2 = CAST(:PESO2 AS numeric),
       id_qualidade_carcaca = 24, id_tipificacao_gado = 54,
       id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric), modificado = 0
 WHERE id_carcaca_pesagem = CAST(:ID_CARCACA_PESAGEM AS numeric)
   AND id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric))");

// Takes one weighing by its key, so the affected count is 1 or 0 and the undo can add the counts
// up.
inline const QString ExcluiPesagem = QStringLiteral(
    "DELETE FROM korva_pec.carcaca_pesagem WHERE id_carcaca_pesagem = CAST(:ID_CARCACA_PESAGEM "
    "AS numeric)");

}  // namespace korva::orders::pesagem::sql

namespace korva::orders::pesagem::sql {

// Q_Pesagens: the lot's weighings as the reclassification lists them, in slaughter order.
inline const QString Pesagens = QStringLiteral(R"(/*PRG# 3362*/
SELECT coalesce(r.sequencia_abate, row_number() OVER (ORDER BY c.id_carcaca_pesagem)) AS SEQ,
       c.id_carcaca_pesagem AS ID_CARCACA_PESAGEM,
       c.id_especie_gado AS ESPECIE_A, e.id_especie_gado || '-' || e.descricao AS DESCRICAO_ESPECIE,
       c.id_tipificacao_gado AS TIPIFICACAO_A, c.id_qualidade_carcaca AS QUALIDADE_A, c.peso1 AS PESO_A,
       c.id_tipificacao_gado_b AS TIPIFICACAO_B, c.id_qualidade_carcaca_b AS QUALIDADE_B, c.peso2 AS PESO_B,
       coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS PESO_TOTAL,
       c.id_classificacao_pesagem AS CLASSIFICACAO,
       c.id_especie_gado AS ID_ESPECIE_GADO, c.id_tipificacao_gado AS ID_TIPIFICACAO_GADO,
       c.id_qualidade_carcaca AS ID_QUALIDADE_CARCACA, c.id_tipificacao_gado_b AS ID_TIPIFICACAO_GADO_B,
       c.id_qualidade_carcaca_b AS ID_QUALIDADE_CARCACA_B,
       c.id_classificacao_pesagem AS ID_CLASSIFICACAO_PESAGEM, c.id_lote_abate AS ID_LOTE_ABATE,
       CAST(CAST(c.xmin AS text) AS bigint) AS VERSAO_REGISTRO,
       m.pesadas AS "Pesadas",
       m.quantidade_mortos_viagem AS QUANTIDADE_MORTOS_VIAGEM, m.peso_mortos_viagem AS PESO_MORTOS_VIAGEM,
       m.quantidade_mortos_sequestro AS QUANTIDADE_MORTOS_SEQUESTRO,
       m.peso_mortos_sequestro AS PESO_MORTOS_SEQUESTRO,
       (SELECT coalesce(sum(lc.quantidade_morto), 0) FROM korva_pec.lote_abate_curral lc
         WHERE lc.id_lote_abate = l.id_lote_abate) AS "quantidade_morto",
       o.codigo_empresa AS "codigo_empresa", l.data_encerramento AS "data_encerramento",
       o.id_ordem_compra_gado AS "id_ordem_compra_gado"
  FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
  JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
  JOIN korva_pec.classificacao_pesagem k ON k.id_classificacao_pesagem = c.id_classificacao_pesagem
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN LATERAL (SELECT min(ra.sequencia_abate) AS sequencia_abate FROM korva_pec.registro_abate ra
                      WHERE ra.id_carcaca_pesagem = c.id_carcaca_pesagem) r ON true
  CROSS JOIN LATERAL (
       SELECT count(*) AS pesadas,
              count(*) FILTER (WHERE x.id_tipificacao_gado = p.tipificacao_mortos) AS quantidade_mortos_viagem,
              coalesce(sum(coalesce(x.peso1, 0) + coalesce(x.peso2, 0))
                       FILTER (WHERE x.id_tipificacao_gado = p.tipificacao_mortos), 0) AS peso_mortos_viagem,
              count(*) FILTER (WHERE x.id_tipificacao_gado = p.tipificacao_sequestro) AS quantidade_mortos_sequestro,
              coalesce(sum(coalesce(x.peso1, 0) + coalesce(x.peso2, 0))
                       FILTER (WHERE x.id_tipificacao_gado = p.tipificacao_sequestro), 0) AS peso_mortos_sequestro
         FROM korva_pec.carcaca_pesagem x
         LEFT JOIN korva_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
        WHERE x.id_lote_abate = l.id_lote_abate) m
 WHERE c.id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric)
 ORDER BY 1, c.id_carcaca_pesagem)");

// Builds the text in the same form as DESCRICAO_ESPECIE in Pesagens: id 3 with description Boi
// reads 3-Boi. An inactive species is left out here, though a weighing listed there may still
// carry it.
inline const QString ListaEspecies = QStringLiteral(
    "SELECT id_especie_gado, id_especie_gado || '-' || descricao AS descricao FROM "
    "korva_pec.especie_gado WHERE ativo = 1 ORDER BY id_especie_gado");
// Offers active typifications, while Pesagens joins them without that condition, so a listed
// weighing can hold one that is missing here.
inline const QString ListaTipificacoes = QStringLiteral(
    "SELECT id_tipificacao_gado, descricao FROM korva_pec.tipificacao_gado WHERE ativo = 1 ORDER "
    "BY id_tipificacao_gado");
// Unlike QualidadesDistribuidas it keeps quality 24, the value generated weighings start with, so
// that their quality can be found in this list.
inline const QString ListaQualidades = QStringLiteral(
    "SELECT id_qualidade_carcaca, descricao FROM korva_pec.qualidade_carcaca ORDER BY "
    "id_qualidade_carcaca");
// Classifications of the weighings' company, and those the plant shares with every company.
inline const QString ListaClassificacoes = QStringLiteral(
    "SELECT id_classificacao_pesagem, descricao FROM korva_pec.classificacao_pesagem WHERE ativo "
    "= 1 AND (codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) OR codigo_empresa IS NULL) ORDER "
    "BY id_classificacao_pesagem");

// Q_ClassifPesagem
inline const QString ClassifPesagem = QStringLiteral(R"(
SELECT c.id_classificacao_pesagem FROM korva_pec.classificacao_pesagem c
 WHERE CAST(:PESO_TOTAL AS numeric) BETWEEN c.peso_inicial AND c.peso_final
   AND c.ativo = 1
   AND c.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)
   AND (c.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) OR c.codigo_empresa IS NULL)
 ORDER BY c.id_classificacao_pesagem)");

inline const QString ModoReplicacaoLiga =
    QStringLiteral("CALL korva.pkg_rpl__enable_replication_mode()");
inline const QString ModoReplicacaoDesliga =
    QStringLiteral("CALL korva.pkg_rpl__disable_replication_mode()");

// Q_Reclassifica and Q_AtualizaRegistro; with side B graded, its columns too. The weighing
// is written only as the window read it (its row version): none touched, someone else changed
// or deleted it meanwhile.
inline QString Reclassifica(bool ladoB) {
    // The marker %1 stands directly after the last assignment, so the side B text must begin with
    // its comma, and an empty string leaves a complete statement. The B parameters exist only when
    // ladoB is true; bind them in that case alone. The version must be the VERSAO_REGISTRO read by
    // Pesagens: if that was 5012 and another update has made it 5020, the condition matches no
    // row. Check the affected count before going on.
    return QStringLiteral(R"(
UPDATE korva_pec.carcaca_pesagem
   SET id_classificacao_pesagem = CAST(:ID_CLASSIFICACAO_PESAGEM AS numeric),
       id_qualidade_carcaca = CAST(:ID_QUALIDADE_CARCACA AS numeric),
       id_tipificacao_gado = CAST(:ID_TIPIFICACAO_GADO AS numeric),
       id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric), modificado = 1%1
 WHERE id_carcaca_pesagem = CAST(:ID_CARCACA_PESAGEM AS numeric)
   AND CAST(CAST(xmin AS text) AS bigint) = CAST(:VERSAO_REGISTRO AS bigint))")
        .arg(ladoB
                 ? QStringLiteral(
                       ",\n       id_tipificacao_gado_b = CAST(:ID_TIPIFICACAO_GADO_B AS numeric),"
                       "\n       id_qualidade_carcaca_b = CAST(:ID_QUALIDADE_CARCACA_B AS numeric)")
                 : QString());
}
// Carries the new grading over to the slaughter records of the same weighing. It has no version
// check of its own, so it belongs after a Reclassifica that did touch its row. It may change
// several records or none: Pesagens allows for both by taking the lowest sequence over a left
// join.
inline QString AtualizaRegistro(bool ladoB) {
    // As in Reclassifica, the optional text brings its own comma and its parameters are present
    // only with side B.
    return QStringLiteral(R"(
UPDATE korva_pec.registro_abate
   SET id_especie = CAST(:ID_ESPECIE_GADO AS numeric),
       id_qualidade = CAST(:ID_QUALIDADE_CARCACA AS numeric),
       id_tipificacao = CAST(:ID_TIPIFICACAO_GADO AS numeric)%1
 WHERE id_carcaca_pesagem = CAST(:ID_CARCACA_PESAGEM AS numeric))")
        .arg(ladoB ? QStringLiteral(
                         ",\n       id_qualidade_b = CAST(:ID_QUALIDADE_CARCACA_B AS numeric),"
                         "\n       id_tipificacao_b = CAST(:ID_TIPIFICACAO_GADO_B AS numeric)")
                   : QString());
}

// Works on a whole lot, not on one weighing, so a single call can follow a series of reclassified
// rows.
inline const QString AtualizaBonusTipificacao = QStringLiteral(
    "CALL korva_pec.pkg_carcaca_pesagem__atualiza_bonus_tipificacao(CAST(:P_ID_LOTE_ABATE AS "
    "numeric), CAST(:P_CODIGO_EMPRESA AS numeric))");
// Takes the same lot and company pair as EncerrarPesagem, under the same parameter names, so a
// caller can bind both statements alike.
inline const QString LiberarPesagem = QStringLiteral(
    "CALL korva_pec.pkg_lote_abate__liberar_pesagem(CAST(:P_ID_LOTE_ABATE AS numeric), "
    "CAST(:P_CODIGO_EMPRESA AS numeric))");
// Leaves out the third argument that EncerrarPesagemAberta passes as true; choose between the two
// by whether an already closed lot has to be refused.
inline const QString EncerrarPesagem = QStringLiteral(
    "CALL korva_pec.pkg_lote_abate__encerrar_pesagem(CAST(:P_ID_LOTE_ABATE AS numeric), "
    "CAST(:P_CODIGO_EMPRESA AS numeric))");
// "Encerrar Lote": the same, refused by the server when the lot is closed already.
inline const QString EncerrarPesagemAberta = QStringLiteral(
    "CALL korva_pec.pkg_lote_abate__encerrar_pesagem(CAST(:P_ID_LOTE_ABATE AS numeric), "
    "CAST(:P_CODIGO_EMPRESA AS numeric), true)");

}  // namespace korva::orders::pesagem::sql
