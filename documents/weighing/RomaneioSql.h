#pragma once
// The statements of the weighing lists. Every value goes in as a parameter; the species key
// 0 means all species; PRIMEIRA_CABECA and ULTIMA_CABECA bound the carcass weighings counted
// (the sanitary-slaughter animals of the lot are never bound by them).
//
// Per half-carcass counts ("meias") give each half 0.5, the second half under its own
// typification and quality when it has them; whole counts give each weighing 1 with both
// halves' weight under the carcass's own typification and quality. A sanitary animal counts
// 1 in both.

#include <string>

namespace korva::documents::sql {

// The lot's row as the order window shows it: the rancher (the settlement invoice's supplier,
// else the reception's owner), the property (the settlement's, else the reception's), its
// city, the heads received from it into the lot's pens, the start as texts. Rows of a
// complementary invoice or of a cancelled entry invoice are left out.
inline constexpr const char* Q_PesagemCarcaca = R"(
SELECT DISTINCT la.id_lote_abate AS "Lote", la.numero_lote AS "NUMERO_LOTE",
       oc.id_ordem_compra_gado AS "Ordem Compra", la.observacoes AS "OBSERVACOES",
       coalesce(ef.nome, er.nome) AS "Pecuarista",
       coalesce(pa.descricao, pr.descricao) AS "Propriedade Rural",
       ci.descricao AS "Cidade", ci.uf AS "UF",
       (SELECT sum(i2.quantidade)
          FROM korva_pec.recebimento_gado r2
          JOIN korva_pec.item_recebimento_gado i2 ON i2.id_recebimento_gado = r2.id_recebimento_gado
         WHERE r2.id_ordem_compra_gado = oc.id_ordem_compra_gado
           AND r2.id_propriedade_rural IS NOT DISTINCT FROM r.id_propriedade_rural
           AND EXISTS (SELECT 1 FROM korva_pec.lote_abate_curral c2
                        WHERE c2.id_lote_abate = la.id_lote_abate
                          AND c2.id_item_recebimento_gado = i2.id_item_recebimento_gado)) AS "Cabeças",
       to_char(la.data_inicio, 'DD/MM/YYYY') AS "DATA_INICIO",
       to_char(la.data_inicio, 'HH24:MI') AS "HORA_INICIO",
       oc.data_abate AS "DATA_ABATE",
       substr(korva_pec.pkg_especie_gado__especie_gado(oc.id_ordem_compra_gado, NULL,
                                                        la.id_lote_abate), 1, 200) AS "Espécie",
       d.sigla || ' - ' || d.descricao AS "DESCRICAO_DESTINO"
  FROM korva_pec.lote_abate la
  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  JOIN korva_pec.lote_abate_curral lc ON lc.id_lote_abate = la.id_lote_abate
  JOIN korva_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = lc.id_item_recebimento_gado
  JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
  LEFT JOIN korva_pec.destino_abate d ON d.id_destino_abate = la.id_destino_abate
  LEFT JOIN korva_pec.acerto_lote al ON al.id_lote_abate = la.id_lote_abate
  LEFT JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
  LEFT JOIN korva_pec.acerto_nota_fiscal anf ON anf.id_acerto = a.id_acerto
  LEFT JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = anf.sequencial_nota_entrada
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
  LEFT JOIN korva_ven.entidade ef ON ef.id_entidade = f.id_entidade
  LEFT JOIN korva_ven.entidade er ON er.id_entidade = r.id_entidade_proprietario
  LEFT JOIN korva_pec.propriedade_rural pa ON pa.id_propriedade_rural = a.id_propriedade_rural
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = r.id_propriedade_rural
  LEFT JOIN korva_fin.cep cp ON cp.cep = coalesce(pa.cep, pr.cep)
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = cp.codigo_cidade
 WHERE la.id_lote_abate = :ID_LOTE_ABATE
   AND coalesce(anf.tipo_nota, 'P') <> 'C'
   AND coalesce(ne.situacao, 'A') <> 'C'
 ORDER BY "Ordem Compra", "Pecuarista", "Propriedade Rural")";

// The default list's own header: the order's owner and property, its city, the heads
// received from that property into the lot's pens, the lot's start and destination.
inline constexpr const char* kCabecalhoPadrao = R"(
SELECT la.numero_lote AS lote, la.sequencia,
       to_char(la.data_inicio, 'DD/MM/YYYY') AS data_inicio,
       to_char(la.data_inicio, 'HH24:MI') AS hora_inicio,
       oc.data_abate, e.nome AS pecuarista, pr.descricao AS fazenda, ci.descricao AS cidade,
       ci.uf AS "UF", oc.id_ordem_compra_gado AS contrato,
       (SELECT sum(i.quantidade)
          FROM korva_pec.recebimento_gado r
          JOIN korva_pec.item_recebimento_gado i ON i.id_recebimento_gado = r.id_recebimento_gado
         WHERE r.id_ordem_compra_gado = oc.id_ordem_compra_gado
           AND r.id_propriedade_rural = oc.id_propriedade_rural
           AND EXISTS (SELECT 1 FROM korva_pec.lote_abate_curral c
                        WHERE c.id_lote_abate = la.id_lote_abate
                          AND c.id_item_recebimento_gado = i.id_item_recebimento_gado)) AS qtd_cabecas,
       substr(korva_pec.pkg_especie_gado__especie_gado(oc.id_ordem_compra_gado, NULL,
                                                        la.id_lote_abate), 1, 200) AS especie,
       d.sigla || ' - ' || d.descricao AS descricao_destino, la.observacoes
  FROM korva_pec.lote_abate la
  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = oc.id_entidade_proprietario
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
  LEFT JOIN korva_fin.cep cp ON cp.cep = pr.cep
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = cp.codigo_cidade
  LEFT JOIN korva_pec.destino_abate d ON d.id_destino_abate = la.id_destino_abate
 WHERE la.id_lote_abate = :ID_LOTE_ABATE)";

// The lot's carcass weighings in weighing order, with the typification's abbreviation and the
// carcass's slaughter sequence. With COMPLETAS 1 only weighings with a species, a
// classification, a quality and a typification (the e-mail list).
inline constexpr const char* Q_Principal = R"(
SELECT row_number() OVER (ORDER BY c.id_carcaca_pesagem) AS "Item", e.descricao AS "Espécie",
       c.carcaca1 AS "Número Carcaça1", c.peso1 AS "Peso",
       c.carcaca2 AS "Número Carcaça2", c.peso2 AS "Peso2",
       coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS "Total",
       round((coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / 15, 2) AS "Peso@",
       c.id_carcaca_pesagem, c.id_tipificacao_gado, c.id_lote_abate,
       e.pesagem AS "PESAGEM_UNICA", t.sigla AS sigla_tipificacao,
       (SELECT min(r.sequencia_abate) FROM korva_pec.registro_abate r
         WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem) AS "SEQUENCIA_ABATE_REGISTRO"
  FROM korva_pec.carcaca_pesagem c
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
 WHERE c.id_lote_abate = :ID_LOTE_ABATE
   AND (:COMPLETAS = 0
        OR (e.id_especie_gado IS NOT NULL AND t.id_tipificacao_gado IS NOT NULL
            AND EXISTS (SELECT 1 FROM korva_pec.classificacao_pesagem cl
                         WHERE cl.id_classificacao_pesagem = c.id_classificacao_pesagem)
            AND EXISTS (SELECT 1 FROM korva_pec.qualidade_carcaca q
                         WHERE q.id_qualidade_carcaca = c.id_qualidade_carcaca)))
 ORDER BY c.id_carcaca_pesagem)";

// The weighings of the range and species, with the lot's sanitary animals of the species.
#define KORVA_ROMANEIO_PESAGENS_FAIXA                                         \
    "  FROM korva_pec.carcaca_pesagem c\n"                                    \
    " WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"                               \
    "   AND (:ID_ESPECIE_GADO = 0 OR c.id_especie_gado = :ID_ESPECIE_GADO)\n" \
    "   AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"
// The text starts at FROM and ends inside the WHERE clause, so the user writes the select list in
// front, refers to the rows as s, and closes the subquery behind. There is no range condition, so
// the same animals come back whatever range is asked for: with 10 weighings and 2 sanitary
// animals, a range of 4 totals 6 heads and the remaining 6 total 8, and the two lists cannot be
// added up. A row without a species passes only under key 0. Q_Totalizacao can cross join it
// because an ungrouped count yields one row even when nothing matches.
#define KORVA_ROMANEIO_SANITARIOS               \
    "  FROM korva_pec.abate_sanitario s\n"      \
    " WHERE s.id_lote_abate = :ID_LOTE_ABATE\n" \
    "   AND (:ID_ESPECIE_GADO = 0 OR s.id_especie_gado = :ID_ESPECIE_GADO)\n"

// One pass over the range's weighings and one over the lot's sanitary animals: the figures
// are computed from the two aggregate rows, never by running a scan again per column.
inline constexpr const char* Q_Totalizacao =
    "SELECT ti + ts AS \"Total Final\", qi + qs AS \"Qtde Cabeças\",\n"
    "       round((ti + ts) / nullif(qi + qs, 0), 2) AS \"Média\",\n"
    "       round((ti + ts) / nullif((qi + qs) * 15, 0), 2) AS \"Média Arroba\",\n"
    "       qi AS \"QTDE_CABECAS_ITENS\", ti AS \"TOTAL_FINAL_ITENS\",\n"
    "       round(ti / nullif(qi, 0), 2) AS \"MEDIA_ITENS\",\n"
    "       round(ti / (greatest(qi, 1) * 15), 2) AS \"MEDIA_ARROBA_ITEM\",\n"
    "       trunc((ti + ts) / 15, 2) AS \"TOTAL@\"\n"
    "  FROM (SELECT count(*) AS qi,\n"
    "               coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0) AS ti\n"
    "        " KORVA_ROMANEIO_PESAGENS_FAIXA
    "       ) i\n"
    " CROSS JOIN (SELECT count(*) AS qs, coalesce(sum(s.peso_medio), 0) AS ts\n"
    "             " KORVA_ROMANEIO_SANITARIOS "            ) s";

// Lists a species found only among the sanitary animals too, so every species that can add to the
// totals gets a row. UNION drops the duplicates: weighings of species 3 and 5 with sanitary
// animals of 5 and 8 give the rows 3, 5 and 8, while kQuantidadeEspecies answers 2 for the same
// lot and range. A weighing without a species adds no row, since a null in the IN list matches
// nothing. The id after the description in the order keeps two species with the same description
// in a fixed sequence. The same set of species feeds kBlocosEspecie.
inline constexpr const char* Q_TotalEspecie =
    "SELECT e.id_especie_gado, e.descricao AS \"DESCRICAO\"\n"
    "  FROM korva_pec.especie_gado e\n"
    " WHERE e.id_especie_gado IN (SELECT c.id_especie_gado\n"
    "                               FROM korva_pec.carcaca_pesagem c\n"
    "                              WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "                                AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND "
    ":ULTIMA_CABECA\n"
    "                             UNION\n"
    "                             SELECT s.id_especie_gado FROM korva_pec.abate_sanitario s\n"
    "                              WHERE s.id_lote_abate = :ID_LOTE_ABATE)\n"
    " ORDER BY e.descricao, e.id_especie_gado";

// Species of the weighings in the range (sanitary animals left out).
inline constexpr const char* kQuantidadeEspecies =
    "SELECT count(DISTINCT c.id_especie_gado) AS quantidade\n"
    "  FROM korva_pec.carcaca_pesagem c\n"
    " WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "   AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA";

inline constexpr const char* Q_CalcTotalClassif =
    "SELECT cl.descricao AS \"DESCRICAO\", count(*) AS \"Quantidade\",\n"
    "       sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS \"Peso\",\n"
    "       round(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / count(*), 2) AS \"Média\"\n"
    "  FROM korva_pec.carcaca_pesagem c\n"
    "  JOIN korva_pec.classificacao_pesagem cl\n"
    "    ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem\n"
    " WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "   AND (:ID_ESPECIE_GADO = 0 OR c.id_especie_gado = :ID_ESPECIE_GADO)\n"
    "   AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"
    " GROUP BY cl.descricao\n"
    " ORDER BY cl.descricao DESC";

// Typification (or quality) parts: per half (MEIAS 1) or per whole carcass (MEIAS 0). Each
// weighing of the range is read once and yields its first half (or the whole carcass) and,
// per half, its second half under the second half's own key when it has one.
#define KORVA_ROMANEIO_PARTES(a, b)                                                      \
    "  FROM (SELECT v.chave, v.peso, v.quantidade\n"                                     \
    "          FROM korva_pec.carcaca_pesagem c\n"                                       \
    "         CROSS JOIN LATERAL (VALUES (c." a                                          \
    ",\n"                                                                                \
    "                      CASE WHEN :MEIAS = 1 THEN c.peso1\n"                          \
    "                           ELSE coalesce(c.peso1, 0) + coalesce(c.peso2, 0) END,\n" \
    "                      CASE WHEN :MEIAS = 1 THEN 0.5 ELSE 1 END, 1),\n"              \
    "                     (coalesce(c." b ", c." a                                       \
    "), c.peso2, 0.5, 2))\n"                                                             \
    "               v (chave, peso, quantidade, metade)\n"                               \
    "         WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"                                  \
    "           AND (:ID_ESPECIE_GADO = 0 OR c.id_especie_gado = :ID_ESPECIE_GADO)\n"    \
    "           AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"  \
    "           AND (v.metade = 1 OR :MEIAS = 1)\n"                                      \
    "        UNION ALL\n"                                                                \
    "        SELECT s." a ", s.peso_medio, 1\n" KORVA_ROMANEIO_SANITARIOS ") x\n"

// The parts are summed per key before the key's description is joined.
#define KORVA_ROMANEIO_PARTES_POR_CHAVE(a, b)                                        \
    "  FROM (SELECT x.chave, sum(x.peso) AS peso, sum(x.quantidade) AS quantidade\n" \
    "  " KORVA_ROMANEIO_PARTES(a, b) "         GROUP BY x.chave) x\n"

// The macro arguments must be string literals, since they are pasted between other literals. For a
// carcass of 120 and 118 with typification 1 and second typification 2, MEIAS 1 gives 0.5 and 120
// to key 1 and 0.5 and 118 to key 2; MEIAS 0 gives 1 and 238 to key 1. Without a second
// typification both halves go to key 1, which again makes 1 and 238. Parts with no typification
// are lost in the inner join. Keys stay apart even when their descriptions are equal, so the id is
// also needed in the order.
inline constexpr const char* Q_TotalTipificacao =
    "SELECT t.id_tipificacao_gado, t.descricao AS \"DESCRICAO\", x.peso AS \"Peso\",\n"
    "       x.quantidade AS \"Quantidade\"\n" KORVA_ROMANEIO_PARTES_POR_CHAVE(
        "id_tipificacao_gado", "id_tipificacao_gado_b") "  JOIN korva_pec.tipificacao_gado t ON "
                                                        "t.id_tipificacao_gado = x.chave\n"
    " ORDER BY t.descricao, t.id_tipificacao_gado";

// Splits the parts as Q_TotalTipificacao does, but by quality, and adds a mean per whole head.
// Halves of 120 and 118 under one quality plus a sanitary animal of 240 give quantity 2, weight
// 478 and mean 239.00. A quality reached by one half alone has quantity 0.5, so a half of 118
// shows a mean of 236.00, scaled to a whole carcass; Q_TotalLayout_D divides by 1 in that case and
// shows 118.00. A null half weight is skipped by the sum while its 0.5 still counts.
inline constexpr const char* Q_TotalQualidade =
    "SELECT q.descricao AS \"DESCRICAO\", x.quantidade AS \"Quantidade\", x.peso AS \"Peso\",\n"
    "       round(x.peso / nullif(x.quantidade, 0), 2) AS \"Média\"\n" KORVA_ROMANEIO_PARTES_POR_CHAVE(
        "id_qualidade_carcaca", "id_qualidade_carcaca_b") "  JOIN korva_pec.qualidade_carcaca q ON "
                                                          "q.id_qualidade_carcaca = x.chave\n"
    " ORDER BY q.descricao, q.id_qualidade_carcaca";

// The blocks per species of the default list, of layout K and of the e-mail form, in one pass
// over the range's weighings and one over the lot's sanitary animals: the weighings are summed
// once per species, classification, typification and quality of both halves (a few groups),
// and every block is summed from those groups. Per species (in the order of their
// descriptions) its totals row (BLOCO 0, as Q_Totalizacao for the species), its
// classifications (1, as Q_CalcTotalClassif), typifications (2, as Q_TotalTipificacao) and
// qualities (3, as Q_TotalQualidade), each block in its statement's order (ORDEM).
inline constexpr const char* kBlocosEspecie = R"(
WITH g AS MATERIALIZED (
  SELECT c.id_especie_gado AS especie, c.id_classificacao_pesagem AS classificacao,
         c.id_tipificacao_gado AS tipificacao, c.id_tipificacao_gado_b AS tipificacao_b,
         c.id_qualidade_carcaca AS qualidade, c.id_qualidade_carcaca_b AS qualidade_b,
         count(*) AS n, sum(c.peso1) AS peso1, sum(c.peso2) AS peso2,
         sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS total
    FROM korva_pec.carcaca_pesagem c
   WHERE c.id_lote_abate = :ID_LOTE_ABATE
     AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA
   GROUP BY 1, 2, 3, 4, 5, 6),
s AS MATERIALIZED (
  SELECT s.id_especie_gado AS especie, s.id_tipificacao_gado AS tipificacao,
         s.id_qualidade_carcaca AS qualidade, s.peso_medio
    FROM korva_pec.abate_sanitario s
   WHERE s.id_lote_abate = :ID_LOTE_ABATE),
especies AS (
  SELECT e.id_especie_gado AS especie, e.descricao
    FROM korva_pec.especie_gado e
   WHERE e.id_especie_gado IN (SELECT especie FROM g UNION SELECT especie FROM s)),
totais AS (
  SELECT e.especie, coalesce(i.qi, 0) AS qi, coalesce(i.ti, 0) AS ti,
         coalesce(z.qs, 0) AS qs, coalesce(z.ts, 0) AS ts
    FROM especies e
    LEFT JOIN (SELECT especie, sum(n) AS qi, sum(total) AS ti FROM g GROUP BY especie) i
      ON i.especie = e.especie
    LEFT JOIN (SELECT especie, count(*) AS qs, sum(peso_medio) AS ts FROM s GROUP BY especie) z
      ON z.especie = e.especie),
partes AS (
  SELECT x.especie, x.bloco, x.chave, sum(x.peso) AS peso, sum(x.quantidade) AS quantidade
    FROM (SELECT g.especie, v.bloco, v.chave, v.peso, v.quantidade
            FROM g
           CROSS JOIN LATERAL (VALUES
                 (2, g.tipificacao, CASE WHEN :MEIAS = 1 THEN g.peso1 ELSE g.total END,
                  g.n * CASE WHEN :MEIAS = 1 THEN 0.5 ELSE 1 END, 1),
                 (2, coalesce(g.tipificacao_b, g.tipificacao), g.peso2, g.n * 0.5, 2),
                 (3, g.qualidade, CASE WHEN :MEIAS = 1 THEN g.peso1 ELSE g.total END,
                  g.n * CASE WHEN :MEIAS = 1 THEN 0.5 ELSE 1 END, 1),
                 (3, coalesce(g.qualidade_b, g.qualidade), g.peso2, g.n * 0.5, 2))
                 v (bloco, chave, peso, quantidade, metade)
           WHERE v.metade = 1 OR :MEIAS = 1
          UNION ALL
          SELECT s.especie, 2, s.tipificacao, s.peso_medio, 1 FROM s
          UNION ALL
          SELECT s.especie, 3, s.qualidade, s.peso_medio, 1 FROM s) x
   GROUP BY x.especie, x.bloco, x.chave),
blocos AS (
  SELECT t.especie, 0 AS bloco, 0::bigint AS ordem, NULL::varchar AS descricao,
         t.qi + t.qs AS quantidade, t.ti + t.ts AS peso,
         round((t.ti + t.ts) / nullif(t.qi + t.qs, 0), 2) AS media
    FROM totais t
  UNION ALL
  SELECT g.especie, 1, row_number() OVER (PARTITION BY g.especie ORDER BY cl.descricao DESC),
         cl.descricao, sum(g.n), sum(g.total), round(sum(g.total) / sum(g.n), 2)
    FROM g
    JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = g.classificacao
   GROUP BY g.especie, cl.descricao
  UNION ALL
  SELECT x.especie, 2,
         row_number() OVER (PARTITION BY x.especie ORDER BY t.descricao, t.id_tipificacao_gado),
         t.descricao, x.quantidade, x.peso, NULL
    FROM partes x
    JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = x.chave
   WHERE x.bloco = 2
  UNION ALL
  SELECT x.especie, 3,
         row_number() OVER (PARTITION BY x.especie ORDER BY q.descricao, q.id_qualidade_carcaca),
         q.descricao, x.quantidade, x.peso, round(x.peso / nullif(x.quantidade, 0), 2)
    FROM partes x
    JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = x.chave
   WHERE x.bloco = 3)
SELECT e.especie AS "ESPECIE", e.descricao AS "ESPECIE_DESCRICAO", b.bloco AS "BLOCO",
       b.descricao AS "DESCRICAO", b.quantidade AS "Quantidade", b.peso AS "Peso",
       b.media AS "Média", b.quantidade AS "Qtde Cabeças", b.peso AS "Total Final"
  FROM blocos b
  JOIN especies e ON e.especie = b.especie
 ORDER BY e.descricao, e.especie, b.bloco, b.ordem)";

// Per species, classification, typification and quality; per half only the typification of
// the second half is its own.
inline constexpr const char* Q_TotalLayout_D =
    "SELECT e.descricao AS \"Espécie\", cl.descricao AS \"Classificação\",\n"
    "       t.descricao AS \"Tipificação\", q.descricao AS \"Qualidade\",\n"
    "       sum(x.quantidade) AS \"Quantidade\", sum(x.peso) AS \"Peso\",\n"
    "       round(sum(x.peso) / nullif(CASE WHEN sum(x.quantidade) = 0.5 THEN 1\n"
    "                                       ELSE sum(x.quantidade) END, 0), 2) AS \"Média\"\n"
    "  FROM (SELECT c.id_especie_gado AS especie, c.id_classificacao_pesagem AS classificacao,\n"
    "               c.id_tipificacao_gado AS tipificacao, c.id_qualidade_carcaca AS qualidade,\n"
    "               CASE WHEN :MEIAS = 1 THEN c.peso1\n"
    "                    ELSE coalesce(c.peso1, 0) + coalesce(c.peso2, 0) END AS peso,\n"
    "               CASE WHEN :MEIAS = 1 THEN 0.5 ELSE 1 END AS quantidade\n"
    "          FROM korva_pec.carcaca_pesagem c\n"
    "         WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "           AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"
    "        UNION ALL\n"
    "        SELECT c.id_especie_gado, c.id_classificacao_pesagem,\n"
    "               coalesce(c.id_tipificacao_gado_b, c.id_tipificacao_gado),\n"
    "               c.id_qualidade_carcaca, c.peso2, 0.5\n"
    "          FROM korva_pec.carcaca_pesagem c\n"
    "         WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "           AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"
    "           AND :MEIAS = 1\n"
    "        UNION ALL\n"
    "        SELECT s.id_especie_gado, NULL, s.id_tipificacao_gado, s.id_qualidade_carcaca,\n"
    "               s.peso_medio, 1\n"
    "          FROM korva_pec.abate_sanitario s\n"
    "         WHERE s.id_lote_abate = :ID_LOTE_ABATE) x\n"
    "  JOIN korva_pec.especie_gado e ON e.id_especie_gado = x.especie\n"
    "  LEFT JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = "
    "x.classificacao\n"
    "  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = x.tipificacao\n"
    "  LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = x.qualidade\n"
    " GROUP BY e.descricao, cl.descricao, t.descricao, q.descricao\n"
    " ORDER BY e.descricao, cl.descricao, t.descricao, q.descricao";

// The e-mail form of the default list runs the print list's total statements, counting whole
// carcasses (MEIAS 0).
inline constexpr const char* PreparaTotalizacaoEmail = Q_Totalizacao;
// The constant points at the same text as the print list's, so an edit to Q_TotalEspecie changes
// both lists. Its parameters are the lot and the two range bounds; neither MEIAS nor the species
// key occurs in it. A species listed just for its sanitary animals has no weighings in the range,
// and Q_Totalizacao for it then returns QTDE_CABECAS_ITENS 0 and a null MEDIA_ITENS, but a
// MEDIA_ARROBA_ITEM of 0, because that divisor is held at 15 or more.
inline constexpr const char* PreparaTotalEspecieEmail = Q_TotalEspecie;
// Whole carcasses come from the statement itself here, as it has no MEIAS parameter to set. Its
// quantities compare with the item count of the totals, not with the head count, because sanitary
// animals are absent: for 10 weighings, one of them without a classification, and 2 sanitary
// animals, the rows add up to 9, QTDE_CABECAS_ITENS is 10 and the total head count is 12.
inline constexpr const char* PreparaTotalClassificacaoEmail = Q_CalcTotalClassif;
// MEIAS is part of the text and must be bound even though the value is 0. With 0 the condition on
// metade discards the second half's row, and the first row already carries both weights: halves of
// 120 and 118 become quantity 1 and weight 238 under the carcass's own typification, and
// id_tipificacao_gado_b has no effect. Binding 1 would turn the same constant back into the
// per-half count.
inline constexpr const char* PreparaTotalTipificacaoEmail = Q_TotalTipificacao;
// With MEIAS 0 each weighing and each sanitary animal adds exactly 1, so the mean is a plain
// weight per head: carcasses of 238 and 242 and a sanitary animal of 240 under one quality give
// quantity 3, weight 720 and mean 240.00. The second half's own quality is ignored in this mode,
// so a carcass whose halves differ shows up once, under its first quality.
inline constexpr const char* PreparaTotalQualidadeEmail = Q_TotalQualidade;
// With MEIAS 0 the second branch of the UNION ALL returns no rows and quantities are whole
// numbers, so the special case for a sum of 0.5 in the mean is not reached. The text has no
// species key: the species is a result column, and one run covers the whole lot within the range.
// Sanitary animals have a null classification and survive through the LEFT JOIN, forming rows of
// their own with an empty classification. Weighings need a species to appear, because that join is
// an inner one.
inline constexpr const char* PreparaTotalLayoutDEmail = Q_TotalLayout_D;

// Layout L: per classification and unit value of the lot's price rows. A (classification,
// value) pair counts once however many price rows carry it.
inline constexpr const char* kClassificacaoValorArroba =
    "SELECT cl.descricao AS \"DESCRICAO\", count(*) AS \"Quantidade\",\n"
    "       sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS \"Peso\",\n"
    "       round(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / count(*), 2) AS \"Média\",\n"
    "       trunc(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / (15 * count(*)), 3) AS "
    "\"Média@\",\n"
    "       p.valor_unitario AS \"Valor@\"\n"
    "  FROM korva_pec.carcaca_pesagem c\n"
    "  JOIN korva_pec.classificacao_pesagem cl\n"
    "    ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem\n"
    "  JOIN (SELECT DISTINCT id_classificacao_pesagem, valor_unitario\n"
    "          FROM korva_pec.lote_abate_preco WHERE id_lote_abate = :ID_LOTE_ABATE) p\n"
    "    ON p.id_classificacao_pesagem = c.id_classificacao_pesagem\n"
    " WHERE c.id_lote_abate = :ID_LOTE_ABATE\n"
    "   AND (:ID_ESPECIE_GADO = 0 OR c.id_especie_gado = :ID_ESPECIE_GADO)\n"
    "   AND c.id_carcaca_pesagem BETWEEN :PRIMEIRA_CABECA AND :ULTIMA_CABECA\n"
    " GROUP BY cl.descricao, p.valor_unitario\n"
    " ORDER BY cl.descricao, p.valor_unitario";

// Cuts the name to its first 30 characters in the query, so the reader gets a text of bounded
// length; kCabecalhoAbate reads the same column uncut and finds the company through the lot's
// purchase order instead of a parameter. An unknown company code gives no row rather than an empty
// name, so the reader must allow for an empty result.
inline constexpr const char* kNomeEmpresa =
    "SELECT substr(razao_social, 1, 30) AS razao_social FROM korva_fis.empresa\n"
    " WHERE codigo_empresa = :CODIGO_EMPRESA";

// ---- Layout G --------------------------------------------------------------------------------

inline constexpr const char* kCabecalhoG =
    R"(SELECT oc.data_abate AS "DATA_ABATE", ea.nome AS "ASSESSOR", ep.nome AS "Pecuarista",
       la.numero_lote AS "LOTE", to_char(la.data_inicio, 'HH24:MI') AS "HORA_INICIO",
       to_char(la.data_fim, 'HH24:MI') AS "HORA_FIM"
  FROM korva_pec.lote_abate la
  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  LEFT JOIN korva_ven.entidade ea ON ea.id_entidade = oc.id_entidade_acessor
  LEFT JOIN korva_ven.entidade ep ON ep.id_entidade = oc.id_entidade_proprietario
 WHERE la.id_lote_abate = :ID_LOTE_ABATE)";

// The weighings of layout G with their product text (20 characters), sort class and place in
// the sorted list. A weighing condemns when its typification does (CONDENACAO 1) with a
// discount.
inline const std::string kBaseG = R"(SELECT c.id_carcaca_pesagem, c.peso1, c.peso2,
       coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS total, t.id_tipificacao_gado,
       t.descricao AS tipificacao,
       e.descricao || ' ' || CASE WHEN upper(q.descricao) = 'NORMAL' THEN cl.descricao
                                  ELSE q.descricao END AS produto,
       t.condenacao = 1 AND coalesce(t.desconto, 0) <> 0 AS com_desconto,
       t.condenacao = 1 AND coalesce(t.desconto, 0) > 0 AS condenado,
       CASE WHEN NOT (t.condenacao = 1 AND coalesce(t.desconto, 0) <> 0) THEN
                 CASE upper(q.descricao) WHEN 'NORMAL' THEN 0 WHEN 'REGULAR' THEN 1
                                         WHEN 'FRACO' THEN 2 ELSE 5 END
            WHEN upper(t.descricao) = 'TF' THEN 3
            WHEN upper(t.descricao) = 'CONSERVA' THEN 4
            ELSE 5 END AS ordenacao
  FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
 WHERE c.id_lote_abate = :ID_LOTE_ABATE)";

// The closing parenthesis that opens the second literal ends the CTE begun before kBaseG, so
// kBaseG must stay a bare SELECT without a terminator. The species text is the product cut to 18
// characters, a space and, for discounted weighings, the typification; rpad both pads and cuts to
// 20, so a 10-character product leaves 9 characters for the typification and an 18-character one
// leaves 1. numero_carcaca is the place in the printed order, heavier first within a species text,
// not the stored carcass number; the id breaks ties. maior_carcaca repeats the row count, which
// equals the last number.
inline const std::string kPesagensG = "WITH w AS (" + kBaseG + R"(),
p AS (SELECT w.*, rpad(substr(produto, 1, 18) || ' ' ||
                       CASE WHEN com_desconto THEN tipificacao ELSE '' END, 20) AS especie
        FROM w)
SELECT especie AS "Espécie", peso1 AS "Peso", peso2 AS "Peso2", total, ordenacao,
       row_number() OVER (ORDER BY ordenacao, especie, total DESC, id_carcaca_pesagem) AS numero_carcaca,
       count(*) OVER () AS maior_carcaca
  FROM p
 ORDER BY numero_carcaca)";

// Groups by condenado, which needs a positive discount, whereas kPesagensG shows the typification
// for any non-zero one. Each group's weight is rounded to one decimal before the totals are taken,
// so the totals match the rows shown: two groups of 100.04 print 100.0 each and total 200.0, not
// 200.1. The window sums repeat the subtotals and grand totals on every row, so a lot without
// matching weighings returns no totals row either. GROUP BY 1 and 2 refer to select positions;
// reordering the first two columns of g calls for a check. Typification ids stay apart even under
// equal texts.
inline const std::string kResumoG = "WITH w AS (" + kBaseG + R"(),
g AS (SELECT CASE WHEN condenado THEN substr(produto || '-' || tipificacao, 1, 18)
                  ELSE substr(produto, 1, 18) END AS especie,
             CASE WHEN condenado THEN 1 ELSE 0 END AS condenado, ordenacao, id_tipificacao_gado,
             count(*) AS quantidade, round(sum(total), 1) AS peso
        FROM w
       GROUP BY 1, 2, ordenacao, id_tipificacao_gado)
SELECT especie AS "ESPECIE", condenado AS "CONDENADO", quantidade AS "QUANTIDADE", peso AS "PESO",
       round(peso / quantidade, 1) AS "MEDIA",
       sum(quantidade) OVER (PARTITION BY condenado) AS "QUANTIDADE_GRUPO",
       sum(peso) OVER (PARTITION BY condenado) AS "PESO_GRUPO",
       round(sum(peso) OVER (PARTITION BY condenado) /
             sum(quantidade) OVER (PARTITION BY condenado), 1) AS "MEDIA_GRUPO",
       count(*) OVER (PARTITION BY condenado) AS "TOTAL_LINHA",
       sum(quantidade) OVER () AS "QUANTIDADE_TOTAL", sum(peso) OVER () AS "PESO_TOTAL",
       round(sum(peso) OVER () / sum(quantidade) OVER (), 1) AS "MEDIA_TOTAL",
       count(*) OVER () AS "ultima_linha"
  FROM g
 ORDER BY condenado, ordenacao, especie, id_tipificacao_gado)";

// ---- Layouts I and J -------------------------------------------------------------------------

// No row when the order has no property: the heading then prints its labels only.
inline constexpr const char* kCabecalhoAbate =
    R"(SELECT em.razao_social AS "RAZAO_EMPRESA", la.numero_lote AS "LOTE",
       current_date AS "DATA_IMPRESSA", oc.data_abate AS "DATA_ABATE", ep.nome AS "PECUARISTA",
       trim(current_user::text) AS "USUARIO", ea.nome AS "ASSESSOR", pr.descricao AS "FAZENDA",
       ci.descricao AS "CIDADE", oc.id_ordem_compra_gado AS "CONTRATO"
  FROM korva_pec.lote_abate la
  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  JOIN korva_fis.empresa em ON em.codigo_empresa = oc.codigo_empresa
  JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
  LEFT JOIN korva_ven.entidade ep ON ep.id_entidade = oc.id_entidade_proprietario
  LEFT JOIN korva_ven.entidade ea ON ea.id_entidade = oc.id_entidade_acessor
  LEFT JOIN korva_fin.cep cp ON cp.cep = pr.cep
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = cp.codigo_cidade
 WHERE la.id_lote_abate = :ID_LOTE_ABATE)";

// The carcasses of the slaughter romaneio: those with a species, a weight classification, a
// quality and a typification, of a company with purchase parameters; in slaughter order, the
// ones without a slaughter record last.
inline const std::string kCarcacasAbate = R"(  FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.lote_abate la ON la.id_lote_abate = c.id_lote_abate
  JOIN korva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  JOIN korva_pec.parametros pa ON pa.codigo_empresa = oc.codigo_empresa
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
  JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
  LEFT JOIN LATERAL (SELECT min(r.sequencia_abate) AS sequencia_abate
                       FROM korva_pec.registro_abate r
                      WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem) ra ON true
  CROSS JOIN LATERAL (SELECT coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS total) x
 WHERE c.id_lote_abate = :ID_LOTE_ABATE)";

inline const std::string kItensAbate =
    R"(SELECT ra.sequencia_abate AS "SEQUENCIA_ABATE", e.descricao AS "ESPECIE",
       c.peso1 AS "PESO1", c.peso2 AS "PESO2", x.total AS "PESO_TOTAL",
       c.peso1 - round(c.peso1 * c.percentual_desconto_peso / 100, 2) AS "PESO1_DESCONTADO",
       c.peso2 - round(c.peso2 * c.percentual_desconto_peso / 100, 2) AS "PESO2_DESCONTADO",
       x.total - round(x.total * c.percentual_desconto_peso / 100, 2) AS "PESO_TOTAL_DESCONTADO",
       round((x.total - round(x.total * c.percentual_desconto_peso / 100, 2)) / 15, 2) AS "PESO_ARROBA",
       t.descricao AS "CLASSIFICACAO", cl.descricao AS "FAIXA_PESO"
)" + kCarcacasAbate +
    R"(
 ORDER BY ra.sequencia_abate NULLS LAST, c.id_carcaca_pesagem)";

// The discount percentage is a grouping key, so each rate gets its own row and can be applied to
// the group's summed weight. Rounding happens once per group, not per carcass: two carcasses of
// 200.20 at 2.5 percent make 400.40 less 10.01, or 390.39, while kItensAbate lists 195.19 twice,
// 390.38. The mean is then 195.20, and MEDIA_KG_ARROBA divides that rounded figure by 15, giving
// 13.01. In this statement CLASSIFICACAO is the weight classification and DESTINO the
// typification, unlike the column names of kItensAbate. The window totals repeat on each row, and
// an empty lot returns none.
inline const std::string kResumoAbate = R"(WITH g AS (
SELECT e.descricao AS especie, cl.descricao AS classificacao, t.descricao AS destino,
       c.percentual_desconto_peso AS desconto, count(*) AS qtde_cabecas,
       sum(x.total) AS peso_bruto,
       round(sum(x.total) * c.percentual_desconto_peso / 100, 2) AS quebra_peso
)" + kCarcacasAbate + R"(
 GROUP BY e.descricao, cl.descricao, t.descricao, c.percentual_desconto_peso)
SELECT especie AS "ESPECIE", classificacao AS "CLASSIFICACAO", destino AS "DESTINO",
       desconto AS "DESCONTO", qtde_cabecas AS "QTDE_CABECAS", peso_bruto AS "PESO_BRUTO",
       quebra_peso AS "QUEBRA_PESO", peso_bruto - quebra_peso AS "PESO_LIQUIDO",
       round((peso_bruto - quebra_peso) / qtde_cabecas, 2) AS "MEDIA_KG",
       round(round((peso_bruto - quebra_peso) / qtde_cabecas, 2) / 15, 2) AS "MEDIA_KG_ARROBA",
       sum(qtde_cabecas) OVER () AS "QTDE_CABECAS_TOTAL", sum(peso_bruto) OVER () AS "PESO_BRUTO_TOTAL",
       sum(peso_bruto - quebra_peso) OVER () AS "PESO_LIQUIDO_TOTAL",
       sum(peso_bruto) OVER () - sum(peso_bruto - quebra_peso) OVER () AS "QUEBRA_PESO_TOTAL",
       round(sum(peso_bruto - quebra_peso) OVER () / sum(qtde_cabecas) OVER (), 2) AS "MEDIA_KG_TOTAL"
  FROM g
 ORDER BY especie, classificacao, destino, desconto)";

}  // namespace korva::documents::sql
