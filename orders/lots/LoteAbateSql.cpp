/*
 * SQL texts for the slaughter lots of a cattle purchase order, from the lot grid and its checks to
 * live-weight negotiation, price lines and dead counts. Values are bound by name, except in the
 * classification lookup, which writes its two ids into the text. The reads meant for editing
 * return the row's xmin as versao_registro. The matching updates compare it with
 * :OLD_VERSAO_REGISTRO, so a row changed since it was read is not touched. Update parameters are
 * named after the columns of the matching read, so renaming an alias there breaks the save. Larger
 * rules are left to database routines run by SELECT or CALL.
 */
#include "orders/lots/LoteAbateSql.h"

namespace korva::orders::sql {

// The last condition hides a lot only in a carcass-weight order, once the lot has started and its
// pens add up to 0; a lot without pens has a null sum and stays. City and farm come from the pen
// with the lowest reception item, so a lot mixed from several farms shows just that one. A null
// situation reads as 'A' in situacao_lote_abate, while the raw column is returned beside it.
// PostgreSQL has no direct cast from xid to bigint, hence the step through text for the version.
const QString LoteAbate = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ l.id_lote_abate, l.numero_lote, l.sequencia, l.data, l.data_inicio,
       l.data_fim, l.id_ordem_compra_gado,
       substr(korva_pec.pkg_lote_abate__currais(l.id_lote_abate), 1, 40) AS curral,
       o.peso_morto,
       substr(korva_pec.pkg_especie_gado__especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS especie,
       coalesce(substr(korva_pec.pkg_lote_abate__nome_pecuarista_lote(l.id_lote_abate), 1, 200),
                CASE WHEN o.id_entidade_proprietario IS NULL THEN ea.nome END,
                substr(korva_pec.pkg_lote_abate__nome_pecuarista(o.id_ordem_compra_gado), 1, 200),
                ep.nome) AS pecuarista,
       ea.nome AS assessor,
       coalesce(substr(korva_pec.pkg_lote_abate__propriedade_rural_lote(l.id_lote_abate), 1, 200),
                substr(korva_pec.pkg_lote_abate__propriedade_rural(o.id_ordem_compra_gado), 1, 200)) AS procedencia,
       lc.cidade, lc.uf, lc."NomeUF", q.quantidade, lc.propriedade_rural,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.carcaca_pesagem c WHERE c.id_lote_abate = l.id_lote_abate)
            THEN 'ABATIDO' ELSE 'CURRAL' END AS situacao_lote_grid,
       (SELECT sum(i.quantidade) FROM korva_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado) AS quantidade_prevista,
       o.situacao AS situacao_oc,
       CASE WHEN EXISTS (SELECT 1 FROM korva_pec.acerto_lote al
                           JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto
                          WHERE al.id_lote_abate = l.id_lote_abate AND a.encerrado = 1 AND a.cancelado = 0)
            THEN 1 ELSE 0 END AS existe_acerto,
       l.data_encerramento, l.usuario_encerramento,
       coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS data_liberacao_fat,
       l.observacoes_acerto, l.habilitado_ue,
       coalesce(pl.habilitado_ue, po.habilitado_ue) AS propriedade_habilitado_ue,
       korva_pec.pkg_lote_abate__quantidade_graxaria(l.id_lote_abate) AS quantidade_graxaria,
       coalesce(l.situacao, 'A') AS situacao_lote_abate,
       CASE WHEN coalesce(l.situacao, 'A') = 'C' THEN 'Sim' ELSE 'Não' END AS situacao_lote_descricao,
       l.situacao, CAST(CAST(l.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.lote_abate l
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN korva_ven.entidade ea ON ea.id_entidade = o.id_entidade_acessor
  LEFT JOIN korva_ven.entidade ep ON ep.id_entidade = o.id_entidade_proprietario
  LEFT JOIN korva_pec.propriedade_rural pl ON pl.id_propriedade_rural = l.id_propriedade_rural
  LEFT JOIN korva_pec.propriedade_rural po ON po.id_propriedade_rural = o.id_propriedade_rural
  LEFT JOIN LATERAL (SELECT sum(c.quantidade) AS quantidade
                       FROM korva_pec.lote_abate_curral c
                       JOIN korva_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = c.id_item_recebimento_gado
                       JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
                      WHERE c.id_lote_abate = l.id_lote_abate
                        AND r.id_ordem_compra_gado = o.id_ordem_compra_gado) q ON true
  LEFT JOIN LATERAL (SELECT ci.descricao AS cidade, es.uf, es.nome AS "NomeUF", p.descricao AS propriedade_rural
                       FROM korva_pec.lote_abate_curral c
                       JOIN korva_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = c.id_item_recebimento_gado
                       JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
                       JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural
                       LEFT JOIN korva_fin.cep ce ON ce.cep = p.cep
                       LEFT JOIN korva_fin.cidade ci ON ci.codigo = ce.codigo_cidade
                       LEFT JOIN korva_mat.estado es ON es.uf = ci.uf
                      WHERE c.id_lote_abate = l.id_lote_abate
                      ORDER BY i.id_item_recebimento_gado
                      LIMIT 1) lc ON true
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA
   AND (o.peso_morto = 0 OR l.data_inicio IS NULL OR q.quantidade IS NULL OR q.quantidade > 0)
 ORDER BY l.sequencia, l.id_lote_abate)");

// The situation is not written here; it changes through AlteraSituacaoLote. The version covers the
// whole lote_abate row, which AtualizaNegociacaoLote and AtualizaMortosLote write too, so a save
// through one of them makes a version read earlier by the others stale. The returned version has
// to replace the one held in the row, or a second save of the same row would be taken for another
// session's change.
const QString AtualizaLoteAbate = QStringLiteral(R"(UPDATE /*PRG# 3362*/ korva_pec.lote_abate
   SET observacoes_acerto = :OBSERVACOES_ACERTO,
       habilitado_ue = :HABILITADO_UE
 WHERE id_lote_abate = :OLD_ID_LOTE_ABATE
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// Gives one row per price line and leaves the summing to the caller; a lot without lines of the
// order's weight type gives no rows. A line with no invoice species comes as species 0, and one
// with no settlement heads counts its full quantity. Only peso_morto = 0 selects the 'V' lines;
// any other value, null included, selects 'M'.
const QString LinhasTotalLAPreco = QStringLiteral(
    R"(SELECT /*prg# 3362*/ coalesce(l.id_especie_gado_nota, 0) AS especie_nota, l.peso_liquido,
       l.valor_unitario, coalesce(l.quantidade_acerto, l.quantidade) AS quantidade_acerto
  FROM korva_pec.lote_abate_preco l
  JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
   AND l.tipo_peso = CASE WHEN o.peso_morto = 0 THEN 'V' ELSE 'M' END)");

// A lot tied to several bonus programmes takes the one with the lowest id, so the result is one
// row or none. Only bonus_ue turns null into 0; the other bonuses can arrive null and the reader
// has to allow for it.
const QString BonusPecuaristaLote = QStringLiteral(
    R"(SELECT /*prg# 3362*/ b.bonus_fidelidade, coalesce(b.bonus_ue, 0) AS bonus_ue, b.bonus_peso,
       b.bonus_acabamento, b.bonus_idade
  FROM korva_pec.bonus_pecuarista b
  JOIN korva_pec.bonus_pecuarista_lote bl ON bl.id_bonus_pecuarista = b.id_bonus_pecuarista
 WHERE bl.id_lote_abate = :ID_LOTE_ABATE
 ORDER BY b.id_bonus_pecuarista
 LIMIT 1)");

// Only the presence of a row matters. The join demands at least one reception item, so a reception
// entered without items does not yet count as cattle received.
const QString RecebimentoDaOrdem = QStringLiteral(R"(SELECT /*PRG# 3362*/ 1
  FROM korva_pec.item_recebimento_gado i
  JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
 WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 LIMIT 1)");

// Finds a lot in whatever situation it is, so a cancelled lot ('C') still counts as the order's
// lot.
const QString LoteDaOrdem = QStringLiteral(R"(SELECT /*PRG# 3362*/ 1
  FROM korva_pec.lote_abate l
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 LIMIT 1)");

// Both the closing date and the closing user must be set. A lot with only one of them gives no
// row, just like an id that does not exist, so the two cases can't be told apart from the result.
const QString LoteEncerrado = QStringLiteral(R"(SELECT /*PRG# 3362*/ 1 AS encerrado
  FROM korva_pec.lote_abate l
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
   AND l.data_encerramento IS NOT NULL
   AND l.usuario_encerramento IS NOT NULL)");

// An aggregate without GROUP BY gives exactly one row: 1 when at least one lot of the order is
// closed, null when none is. The answer is therefore in the value of encerrado, and testing for
// the presence of a row would report every order as closed. LoteEncerrado works the other way
// round, by presence.
const QString LoteEncerradoDaOrdem = QStringLiteral(R"(SELECT /*PRG# 3362*/ max(1) AS encerrado
  FROM korva_pec.lote_abate l
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
   AND l.data_encerramento IS NOT NULL
   AND l.usuario_encerramento IS NOT NULL)");

// A pen is unallocated while its id_lote_abate is null. Each row is ready to show: pen 12 holding
// species Vaca reads "12 - ( Vaca )". In SQL a null part makes the whole concatenation null, so a
// pen row without a pen name yields a null text. The slaughter date is compared for equality, so
// the value bound must match the stored one exactly, including any time part the column holds.
const QString CurralNaoAlocado = QStringLiteral(
    R"(SELECT /*PRG#3362*/ c.curral || ' - ' || '( ' || e.descricao || ' )' AS curralnaoalocado
  FROM korva_pec.lote_abate_curral c
  JOIN korva_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = c.id_item_recebimento_gado
  JOIN korva_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.id_ordem_compra_gado
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
  LEFT JOIN korva_ven.entidade eo ON eo.id_entidade = o.id_entidade_proprietario
  LEFT JOIN korva_ven.entidade er ON er.id_entidade = r.id_entidade_proprietario
  LEFT JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = r.id_propriedade_rural
 WHERE c.id_lote_abate IS NULL
   AND o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
   AND o.data_abate = :DATA_ABATE
   AND o.codigo_empresa = :CODIGO_EMPRESA
 ORDER BY c.curral, c.id_lote_abate_curral)");

// Passes the situation the user saw next to the new one, so the change can depend on the lot still
// being in that state. It is a SELECT because the outcome comes back as a value, linhas, which has
// to be read; running the statement without an error does not by itself mean the lot was changed.
const QString AlteraSituacaoLote = QStringLiteral(
    "SELECT /*PRG# 3362*/ korva_pec.pkg_lote_abate__altera_situacao(:ID_LOTE_ABATE, :SITUACAO, "
    ":SITUACAO_VISTA) AS linhas");

// CALL runs a procedure and gives no value to test, so trouble shows only as a database error. The
// arguments go by position, company first and order second; both are plain ids, so swapping them
// would raise no type error.
const QString ReprocessaAlcada = QStringLiteral(
    "CALL korva_pec.pkg_alcada_compra_diaria__reprocessa_saldo_pela_oc(:P_CODIGO_EMPRESA, "
    ":P_ID_ORDEM_COMPRA_GADO)");

// The slaughtered weight counts a half not weighed as 0; a farm weight its discount leaves
// nothing of gives a yield of 0 rather than a division by zero.
const QString LoteAbateNegociacao =
    QStringLiteral(R"(SELECT /*PRG# 3362*/ l.id_lote_abate, l.sequencia, l.data,
       substr(korva_pec.pkg_especie_gado__especie_gado(l.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS especie,
       l.peso_fazenda, l.rendimento_negociado, l.data_liberacao_fat,
       a.peso_abate, d.desconto_quilos,
       l.peso_fazenda - coalesce(d.desconto_quilos, 0) AS peso_fazenda_liquido,
       CASE WHEN l.peso_fazenda > 0 AND l.peso_fazenda - coalesce(d.desconto_quilos, 0) > 0
            THEN coalesce(round(a.peso_abate / (l.peso_fazenda - coalesce(d.desconto_quilos, 0)) * 100, 2), 0)
            ELSE 0 END AS rendimento,
       CAST(CAST(l.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.lote_abate l
  LEFT JOIN LATERAL (SELECT sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS peso_abate
                       FROM korva_pec.carcaca_pesagem c
                      WHERE c.id_lote_abate = l.id_lote_abate) a ON true
  LEFT JOIN LATERAL (SELECT korva_pec.pkg_lote_abate__desconto_quilos(l.id_lote_abate) AS desconto_quilos) d ON true
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA
 ORDER BY l.sequencia, l.id_lote_abate)");

// Stores only the two negotiated values. Net farm weight and real yield are worked out again on
// each read, so they cannot drift from the carcass weighings: farm weight 10000 less a discount of
// 200 leaves 9800, and 5096 slaughtered gives 5096 / 9800 * 100 = 52.00. It shares its transaction
// with GerarLoteAbatePrecoLote, so that price lines and negotiated values change together or not
// at all.
const QString AtualizaNegociacaoLote = QStringLiteral(R"(UPDATE /*PRG# 3362*/ korva_pec.lote_abate
   SET peso_fazenda = :PESO_FAZENDA,
       rendimento_negociado = :RENDIMENTO_NEGOCIADO
 WHERE id_lote_abate = :OLD_ID_LOTE_ABATE
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// Looks at data_liberacao_fat alone, the same column the negotiation grid shows.
// LiberacaoFaturamentoLote, used for price lines, also accepts data_liberacao_fat_wf, so the two
// can answer differently for one lot. No row means not released, or no such lot.
const QString LoteLiberadoFaturamento = QStringLiteral(R"(SELECT /*PRG# 3362*/ 1
  FROM korva_pec.lote_abate l
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
   AND l.data_liberacao_fat IS NOT NULL)");

// Only the lot's id is passed, so new negotiated values can reach the procedure only through the
// table. That is why it belongs after AtualizaNegociacaoLote in the same transaction, where it
// sees the row just written. Price lines read before the call may be out of date afterwards and
// need reading again.
const QString GerarLoteAbatePrecoLote = QStringLiteral(
    "CALL korva_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote(:ID_LOTE_ABATE)");

// Each carcaca_pesagem row counts as one head, whether one or both halves were weighed: halves of
// 130 and null add 130 to the weight and 1 to the heads. The inner joins mean an order without
// weighings returns no row at all, so its peso_liquido_balancao is missing from the result too,
// not just the sums. The lots' situation is not looked at.
const QString TotaisNegociacaoPesoVivo = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS peso_abate,
       count(*) AS qtde_cabecas, o.peso_liquido_balancao
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.lote_abate l ON l.id_ordem_compra_gado = o.id_ordem_compra_gado
  JOIN korva_pec.carcaca_pesagem c ON c.id_lote_abate = l.id_lote_abate
 WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 GROUP BY o.id_ordem_compra_gado, o.peso_liquido_balancao)");

// With no FROM the call gives one row, so an order with nothing weighed has to be recognised by
// the value. Nothing is converted or rounded in this text.
const QString PesoAbateOrdem = QStringLiteral(
    "SELECT /*PRG# 3362*/ korva_pec.pkg_lote_abate__peso_abate_ordem(:ID_ORDEM_COMPRA_GADO) AS "
    "peso");

// The inner part reads the line with its descriptions, the settlements of the lot and the
// order's contract; the outer part adds what needs the inner sums: the net value, the shares of
// the species and of the line, and the calculated unit value over the negotiated one.
const QString LinhasPrecoLote = QStringLiteral(R"(SELECT /*PRG# 3362*/ x.*,
       x.total_geral - x.despesas - x.valor_adiantamento - x.valor_funrural - x.valor_irrf
         - x.valor_csll AS valor_total_geral,
       CASE WHEN sum(x.total) OVER () = 0 THEN 0
            ELSE round(sum(x.total) OVER (PARTITION BY x.id_especie_gado) * 100 / sum(x.total) OVER (), 2)
       END AS percentual_especie,
       CASE WHEN sum(x.total) OVER () = 0 THEN 0
            ELSE round(x.total * 100 / sum(x.total) OVER (), 2) END AS percentual_total,
       korva_pec.pkg_lote_abate_preco__unitario_calculado(x.valor_negociado, x.desconto, x.tipo_bonus,
                                                          x.valor_bonus) AS unitario_calculado
  FROM (SELECT l.id_lote_abate_preco, l.id_lote_abate, l.tipo_peso AS tipo_peso_linha,
               CAST(CAST(l.xmin AS text) AS bigint) AS versao_registro,
               l.id_classificacao_pesagem, l.id_tipificacao_gado, l.id_qualidade_carcaca,
               l.id_especie_gado_nota, l.especie_pauta, l.quantidade, l.peso, l.peso_liquido,
               l.valor_unitario, l.valor_unitario_original, l.valor_desconto_funrural,
               l.percentual_aproveitamento, l.desconto_peso, l.id_lote_abate_preco_condenacao,
               l.justificativa_alteracao_valor, l.id_motivo_reclassificacao, l.situacao_aprovacao,
               l.tipo_bonus, l.valor_bonus, l.valor_bonus_desconto, l.tipo_valor,
               l.acrescimo_habilitacao, l.tp_acrescimo_habilitacao,
               l.id_idade AS faixa_idade, i.descricao AS desc_idade,
               c.descricao AS classificacao, c.id_especie_gado, ec.descricao AS "ESPECIE PESAGEM",
               substr(t.descricao, 1, 3) AS tipificacao, t.descricao AS tipificacao_normal,
               CASE WHEN c.tipo_desconto = 'P' THEN '%' ELSE substr(m.cifra, 1, 5) END AS unidade_desconto,
               CASE WHEN coalesce(o.id_contrato_mp, 0) > 0 THEN 0
                    WHEN c.tipo_desconto = 'P' THEN c.percentual_desconto
                    ELSE korva_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(
                           c.id_classificacao_pesagem, o.codigo_indice) END AS desconto_classificacao,
               CASE WHEN l.tipo_peso = 'V' THEN 0 ELSE coalesce(t.desconto, 0) END AS desconto,
               coalesce(l.desconto, 0) AS "DESCONTO EFETUADO",
               sum(l.quantidade) OVER () AS quantidade_total,
               coalesce(l.quantidade_acerto, l.quantidade) AS quantidade_acerto,
               round(l.peso_liquido * l.valor_unitario / u.divisor, 4) AS total,
               round(sum(l.peso_liquido * l.valor_unitario / u.divisor) OVER (), 2) AS total_geral,
               en.descricao AS especie_nota, ep.descricao AS desc_especie_pauta,
               s.despesas, coalesce(CAST(:ADIANTAMENTO AS numeric), 0) AS valor_adiantamento,
               s.funrural,
               CASE WHEN s.funrural <> 0 THEN s.funrural
                    ELSE coalesce(sum(l.valor_desconto_funrural) OVER (), 0) END AS valor_funrural,
               s.valor_irrf, s.valor_csll,
               q.descricao, CASE WHEN l.rastreado = 0 THEN 'N' ELSE 'S' END AS rastreado,
               CASE WHEN l.tipo_peso = 'M' THEN 'Morto' ELSE 'Vivo' END AS tipo_peso,
               CASE WHEN l.tipo_bonus = 'P' THEN '%' ELSE m.cifra END AS unidade_bonus,
               o.id_contrato_mp, b.valor_base,
               CASE WHEN coalesce(l.valor_bonus_desconto, 0) = 0 THEN NULL
                    WHEN l.tipo_valor = 'V' THEN m.cifra ELSE '%' END AS unidade_bonus_desconto,
               CASE WHEN coalesce(l.acrescimo_habilitacao, 0) = 0 THEN NULL
                    WHEN l.tp_acrescimo_habilitacao = 'V' THEN m.cifra ELSE '%' END
                 AS unidade_acrescimo_habilitacao,
               korva_pec.pkg_lote_abate_preco__valor_negociado(l, o.id_contrato_mp, b.valor_base) AS valor_negociado,
               lp.descricao AS linha_abate, da.sigla AS habilitacao
          FROM korva_pec.lote_abate_preco l
          JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
          CROSS JOIN LATERAL (SELECT CASE WHEN korva_pec.pkg_param_ordem_compra_gado__unidade_compra(o.codigo_empresa) = 'A'
                                          THEN 15 ELSE 1 END AS divisor,
                                     korva_fin.pkg_indice__cifra_moeda(o.codigo_indice) AS cifra) u
          CROSS JOIN LATERAL (SELECT u.cifra) m
          CROSS JOIN LATERAL (SELECT korva_pec.pkg_ordem_compra_gado__valor_base_contrato(o) AS valor_base) b
          LEFT JOIN LATERAL (SELECT coalesce(sum(ac.valor_despesas), 0) AS despesas,
                                    CASE WHEN coalesce(o.funrural_livre, 0) = 0
                                         THEN coalesce(sum(ac.valor_funrural), 0) ELSE 0 END AS funrural,
                                    coalesce(sum((SELECT sum(te.imposto_creditado)
                                                    FROM korva_pec.acerto_nota_fiscal an
                                                    JOIN korva_mat.tributacao_entrada te
                                                      ON te.sequencial_nota_entrada = an.sequencial_nota_entrada
                                                   WHERE an.id_acerto = ac.id_acerto AND an.tipo_nota <> 'C'
                                                     AND te.codigo_tipo_tributacao = 1 AND te.codigo_tipo_imposto = 5)), 0)
                                      AS valor_irrf,
                                    coalesce(sum((SELECT sum(te.imposto_creditado)
                                                    FROM korva_pec.acerto_nota_fiscal an
                                                    JOIN korva_mat.tributacao_entrada te
                                                      ON te.sequencial_nota_entrada = an.sequencial_nota_entrada
                                                   WHERE an.id_acerto = ac.id_acerto AND an.tipo_nota <> 'C'
                                                     AND te.codigo_tipo_tributacao = 1 AND te.codigo_tipo_imposto = 11)), 0)
                                      AS valor_csll
                               FROM korva_pec.acerto_lote al
                               JOIN korva_pec.acerto ac ON ac.id_acerto = al.id_acerto AND ac.cancelado = 0
                              WHERE al.id_lote_abate = l.id_lote_abate) s ON true
          LEFT JOIN korva_pec.idade i ON i.id_idade = l.id_idade
          LEFT JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = l.id_classificacao_pesagem
          LEFT JOIN korva_pec.especie_gado ec ON ec.id_especie_gado = c.id_especie_gado
          LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = l.id_tipificacao_gado
          LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = l.id_qualidade_carcaca
          LEFT JOIN korva_pec.especie_gado en ON en.id_especie_gado = l.id_especie_gado_nota
          LEFT JOIN korva_pec.especie_gado ep ON ep.id_especie_gado = l.especie_pauta
          LEFT JOIN korva_pcp.linha_producao lp ON lp.id_linha_producao = a.id_linha_producao
          LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = o.id_destino_abate
         WHERE l.id_lote_abate = :ID_LOTE_ABATE
           AND l.quantidade > 0
           AND l.tipo_peso = :TIPO_PESO
           AND (l.tipo_peso = 'M' OR o.peso_morto = 0)) x
 ORDER BY x.tipo_peso_linha, x."ESPECIE PESAGEM", x.id_lote_abate_preco)");

// The lot's advances settled (the parameter ADIANTAMENTO of the price lines) and whether a
// settlement that is not cancelled holds the lot (:ID_LOTE_ABATE).
const QString AcertoDoLote = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ coalesce(sum(a.valor_adiantamento), 0) AS valor_adiantamento,
       count(a.id_acerto) AS acertos
  FROM korva_pec.acerto_lote al
  JOIN korva_pec.acerto a ON a.id_acerto = al.id_acerto AND a.cancelado = 0
 WHERE al.id_lote_abate = :ID_LOTE_ABATE)");

// Q_EspecieGadoPauta: the species weighed in the order's price lines (:ID_ORDEM_COMPRA_GADO).
const QString EspeciesPautaOrdem = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ e.id_especie_gado, e.descricao
  FROM korva_pec.especie_gado e
 WHERE EXISTS (SELECT 1 FROM korva_pec.lote_abate_preco l
                 JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
                 JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = l.id_classificacao_pesagem
                WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
                  AND (c.id_especie_gado = e.id_especie_gado OR l.especie_pauta = e.id_especie_gado))
 ORDER BY e.descricao)");

// Q_EspecieGado: the species the order's producer invoices may name, those bought in its
// items and those already noted on its lines (:ID_ORDEM_COMPRA_GADO).
const QString EspeciesNotaOrdem = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ e.id_especie_gado, e.descricao
  FROM korva_pec.especie_gado e
 WHERE EXISTS (SELECT 1 FROM korva_pec.item_ordem_compra_gado i
                WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
                  AND i.id_especie_gado = e.id_especie_gado)
    OR EXISTS (SELECT 1 FROM korva_pec.lote_abate_preco l
                 JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
                WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
                  AND l.id_especie_gado_nota = e.id_especie_gado)
 ORDER BY e.descricao)");

// Sums the lines of the order's own weight type, leaving out those whose weight is 0 or null.
// quantidade takes the settlement heads and falls back to the line's heads, while quantidade_total
// ignores settlements: lines of 10 heads with 8 settled and 5 heads with none set give 13 and 15.
// A lot without such lines still returns one row, with all sums null.
const QString TotalLoteAbatePreco = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ sum(coalesce(l.quantidade_acerto, l.quantidade)) AS quantidade,
       sum(l.peso) AS peso, sum(l.quantidade) AS quantidade_total
  FROM korva_pec.lote_abate_preco l
  JOIN korva_pec.lote_abate a ON a.id_lote_abate = l.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = a.id_ordem_compra_gado
 WHERE l.id_lote_abate = :ID_LOTE_ABATE
   AND l.peso <> 0
   AND l.tipo_peso = CASE WHEN o.peso_morto = 0 THEN 'V' ELSE 'M' END)");

// Returns a row for an existing lot even when it is not released, with liberacao null, so the
// value must be tested rather than the presence of a row. Either of the two release dates is
// enough.
const QString LiberacaoFaturamentoLote = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS liberacao
  FROM korva_pec.lote_abate l
 WHERE l.id_lote_abate = :ID_LOTE_ABATE)");

// An order may hold several items of one species; the lowest item id decides, so with items 7 and
// 9 the price of item 7 is taken. A species the order did not buy gives no row, which differs from
// an item whose price is null.
const QString ValorNegociadoEspecie = QStringLiteral(R"(SELECT /*PRG# 3362*/ i.valor_arroba
  FROM korva_pec.item_ordem_compra_gado i
 WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
   AND i.id_especie_gado = :ID_ESPECIE_GADO
 ORDER BY i.id_item_ordem_compra_gado
 LIMIT 1)");

// Tells by presence alone whether the line has a release on record. The price that was released is
// not compared here, so a line released once still counts after its value changes.
const QString PrecoLiberado = QStringLiteral(R"(SELECT /*PRG# 3362*/ 1
  FROM korva_pec.lote_abate_preco_liberado p
 WHERE p.id_lote_abate_preco = :ID_LOTE_ABATE_PRECO
 LIMIT 1)");

// Receives just the id of the line and so must find the price in the table. It has to run after
// AtualizaLoteAbatePreco and inside the same transaction; run earlier, it would judge the old
// price.
const QString ItensAguardandoLiberacao =
    QStringLiteral("CALL korva_pec.pkg_lote_abate_preco__aguarda_liberacao(:ID_LOTE_ABATE_PRECO)");

// The column desconto is fed from "DESCONTO EFETUADO", quoted because of its space. The field
// called plain desconto in LinhasPrecoLote is the typification's discount, and binding that one
// would overwrite the line's own. quantidade_acerto is read with a fallback to quantidade, so
// saving a line of 10 heads with none set stores 10, and it no longer follows later changes of
// quantidade. The cast gives a null Funrural parameter a type before it becomes 0. Totals and
// shares are computed on read and not written.
const QString AtualizaLoteAbatePreco =
    QStringLiteral(R"(UPDATE /*PRG# 3362*/ korva_pec.lote_abate_preco
   SET quantidade = :QUANTIDADE,
       desconto = :"DESCONTO EFETUADO",
       peso_liquido = :PESO_LIQUIDO,
       id_especie_gado_nota = :ID_ESPECIE_GADO_NOTA,
       especie_pauta = :ESPECIE_PAUTA,
       valor_unitario = :VALOR_UNITARIO,
       quantidade_acerto = :QUANTIDADE_ACERTO,
       peso = :PESO,
       valor_desconto_funrural = coalesce(CAST(:VALOR_DESCONTO_FUNRURAL AS numeric), 0),
       percentual_aproveitamento = :PERCENTUAL_APROVEITAMENTO,
       id_classificacao_pesagem = :ID_CLASSIFICACAO_PESAGEM,
       id_tipificacao_gado = :ID_TIPIFICACAO_GADO,
       id_qualidade_carcaca = :ID_QUALIDADE_CARCACA,
       valor_unitario_original = :VALOR_UNITARIO_ORIGINAL,
       justificativa_alteracao_valor = :JUSTIFICATIVA_ALTERACAO_VALOR,
       id_motivo_reclassificacao = :ID_MOTIVO_RECLASSIFICACAO
 WHERE id_lote_abate_preco = :OLD_ID_LOTE_ABATE_PRECO
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// Weighs the newest carcasses matching the line, as many as the heads asked for. The limit sits in
// the inner query because beside the sum it would only cap the single result row. With carcasses
// 1, 2 and 3 weighing 250, 260 and 240, two heads give 240 + 260 = 500. IS NOT DISTINCT FROM lets
// a line without, say, a quality match carcasses without one, where = would find nothing. In
// PostgreSQL a null limit means no limit, so a null head count weighs all matches; 0 heads give 0.
const QString BuscaPeso = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ coalesce(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)), 0) AS peso
  FROM (SELECT c.peso1, c.peso2
          FROM korva_pec.carcaca_pesagem c
         WHERE c.id_lote_abate = :ID_LOTE_ABATE
           AND c.id_classificacao_pesagem IS NOT DISTINCT FROM CAST(:ID_CLASSIFICACAO_PESAGEM AS numeric)
           AND c.id_tipificacao_gado IS NOT DISTINCT FROM CAST(:ID_TIPIFICACAO_GADO AS numeric)
           AND c.id_especie_gado IS NOT DISTINCT FROM CAST(:ID_ESPECIE_GADO AS numeric)
           AND c.id_qualidade_carcaca IS NOT DISTINCT FROM CAST(:ID_QUALIDADE_CARCACA AS numeric)
         ORDER BY c.id_carcaca_pesagem DESC
         LIMIT CAST(:QUANTIDADE_CABECAS AS bigint)) c)");

// Identifies the employee by the database login, so it depends on users connecting with their own
// role. Case and surrounding blanks are ignored, and if several employees share a username the
// lowest code decides. A login with no employee gives no row, and the flag itself can be null; the
// caller must settle both cases.
const QString FuncionarioPermiteAlterarPrecos =
    QStringLiteral(R"(SELECT /*PRG# 3362*/ f.permite_alterar_precos_lote
  FROM korva_rh.funcionario f
 WHERE upper(trim(f.username)) = upper(trim(current_user))
 ORDER BY f.codigo_funcionario
 LIMIT 1)");

// Builds the finished text of a lookup limited to one species and one company, with no parameters
// left to bind. The quoted aliases keep their capitals and accents, which PostgreSQL would
// otherwise fold to lower case, so code reading these columns must use the exact names.
QString LookupClassificacao(qint64 idEspecieGado, qint64 codigoEmpresa) {
    // Each arg call fills the lowest marker left, so the order of the calls decides which filter
    // gets which id: species 3 and company 12 give ID_ESPECIE_GADO = 3 and CODIGO_EMPRESA = 12.
    // Both are integers, so the inserted text holds digits and perhaps a sign, needs no quoting
    // and cannot bring in a new marker.
    return QStringLiteral(
               R"(SELECT /*PRG# 3362*/ C.ID_CLASSIFICACAO_PESAGEM AS "Código", C.DESCRICAO AS "Descrição"
  FROM KORVA_PEC.CLASSIFICACAO_PESAGEM C
 WHERE C.ID_ESPECIE_GADO = %1
   AND C.CODIGO_EMPRESA = %2)")
        .arg(idEspecieGado)
        .arg(codigoEmpresa);
}

// Takes no arguments because typifications are offered without regard to species or company,
// unlike classifications. The column captions match those of the other lookups, so the three can
// be read the same way.
QString LookupTipificacao() {
    return QStringLiteral(
        R"(SELECT /*PRG# 3362*/ T.ID_TIPIFICACAO_GADO AS "Código", T.DESCRICAO AS "Descrição"
  FROM KORVA_PEC.TIPIFICACAO_GADO T)");
}

// Offers the whole list of carcass qualities, again without a species or company filter. With no
// ORDER BY the database is free to return the rows in whatever order it likes.
QString LookupQualidade() {
    return QStringLiteral(
        R"(SELECT /*PRG# 3362*/ T.ID_QUALIDADE_CARCACA AS "Código", T.DESCRICAO AS "Descrição"
  FROM KORVA_PEC.QUALIDADE_CARCACA T)");
}

// Lists the lot's carcasses whose typification has graxaria = 1; a carcass without classification
// or species is kept with null names. Grouping by id keeps equal descriptions apart. Sums with
// OVER () run after grouping, so total_peso and quantidade_especie repeat the lot's total on each
// row, whereas total_media_arroba belongs to its own group: 3 carcasses of 700 in all give 700 /
// 15 / 3, cut to 15.5555 and rounded to 15.556. Quantities are text, 12 becoming 0012.0 after a
// blank for the sign, and beyond 9999 to_char prints # signs.
const QString Condenados = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ c.descricao AS classificacao, e.id_especie_gado, e.descricao AS especie,
       to_char(count(*), '0000.0') AS quantidade,
       sum(coalesce(w.peso1, 0) + coalesce(w.peso2, 0)) AS peso,
       round(sum(sum(coalesce(w.peso1, 0) + coalesce(w.peso2, 0))) OVER (), 3) AS total_peso,
       round(trunc((sum(coalesce(w.peso1, 0) + coalesce(w.peso2, 0)) / 15) / count(*), 4), 3) AS total_media_arroba,
       to_char(sum(count(*)) OVER (), '0000.0') AS quantidade_especie,
       t.descricao AS tipificacao
  FROM korva_pec.carcaca_pesagem w
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = w.id_tipificacao_gado AND t.graxaria = 1
  LEFT JOIN korva_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = w.id_classificacao_pesagem
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = w.id_especie_gado
 WHERE w.id_lote_abate = :ID_LOTE_ABATE
 GROUP BY c.id_classificacao_pesagem, c.descricao, c.peso_inicial, e.id_especie_gado, e.descricao,
          t.id_tipificacao_gado, t.descricao
 ORDER BY c.peso_inicial, c.id_classificacao_pesagem, e.id_especie_gado, t.id_tipificacao_gado)");

// The typed zeros give the record fields with no table column behind them; they start at 0 on each
// read and AtualizaMortosLote does not store them. total_mortos is computed when the row is read,
// 2 and 1 giving 3, so it does not follow a newly typed count by itself.
const QString MortosLote = QStringLiteral(R"(SELECT /*PRG# 3362*/ l.id_lote_abate,
       coalesce(l.qtde_mortos_viagem, 0) AS qtde_mortos_viagem,
       coalesce(l.qtde_mortos_sequestro, 0) AS qtde_mortos_sequestro,
       coalesce(l.qtde_mortos_viagem, 0) + coalesce(l.qtde_mortos_sequestro, 0) AS total_mortos,
       0::numeric(15,2) AS peso_mortos_viagem, 0::numeric(15,2) AS peso_mortos_sequestro,
       0::numeric(15,2) AS peso_total_mortos, 0::numeric(10) AS codigo_empresa,
       0::numeric(10) AS qtde_pesadas,
       CAST(CAST(l.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.lote_abate l
 WHERE l.id_lote_abate = :ID_LOTE_ABATE)");

// Writes both counts even if only one was typed. MortosLote reads a null count as 0, so the first
// save of a lot that had none stores 0 in place of null.
const QString AtualizaMortosLote = QStringLiteral(R"(UPDATE /*PRG# 3362*/ korva_pec.lote_abate
   SET qtde_mortos_viagem = :QTDE_MORTOS_VIAGEM,
       qtde_mortos_sequestro = :QTDE_MORTOS_SEQUESTRO
 WHERE id_lote_abate = :OLD_ID_LOTE_ABATE
   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO
RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro)");

// Starting from a one-row subquery with a left join keeps a result even when the company has no
// parameters. Both typifications are then null and the two carcass counts are 0, since a
// comparison with null matches nothing, while qtde_recebida is still right. That figure adds dead
// and other heads of the lot's pens: 20 with 1 dead and 15 with none give 36. The counts come from
// carcasses weighed, not from the numbers typed in the record, so the two can be compared.
const QString ValidaDadosMortos =
    QStringLiteral(R"(SELECT /*PRG# 3362*/ p.tipificacao_mortos, p.tipificacao_sequestro,
       (SELECT count(*) FROM korva_pec.carcaca_pesagem c
         WHERE c.id_lote_abate = :ID_LOTE_ABATE
           AND c.id_tipificacao_gado = p.tipificacao_sequestro) AS qtde_mortos_sequestro,
       (SELECT count(*) FROM korva_pec.carcaca_pesagem c
         WHERE c.id_lote_abate = :ID_LOTE_ABATE
           AND c.id_tipificacao_gado = p.tipificacao_mortos) AS qtde_mortos_viagem,
       (SELECT coalesce(sum(coalesce(lc.quantidade_morto, 0) + coalesce(lc.quantidade, 0)), 0)
          FROM korva_pec.lote_abate_curral lc
         WHERE lc.id_lote_abate = :ID_LOTE_ABATE) AS qtde_recebida
  FROM (SELECT 1) x
  LEFT JOIN korva_pec.parametros p ON p.codigo_empresa = :CODIGO_EMPRESA)");

// Offers all reasons, sorted by description for choosing. The id picked is noted in the price
// line's id_motivo_reclassificacao and reaches the table only through AtualizaLoteAbatePreco, so
// giving up the line's edit drops the reason as well.
const QString MotivoReclassificacao =
    QStringLiteral(R"(SELECT /*PRG# 8018*/ m.id_motivo_reclassificacao, m.descricao
  FROM korva_pec.motivo_reclassificacao m
 ORDER BY m.descricao)");

}  // namespace korva::orders::sql
