/*
 * Builds the SQL texts that show what a payable title is tied to: the balance of an advance,
 * settlements made with advances, cancelled electronic payments, title conversions, the titles of
 * an entry invoice and offsets against receivables. Each function returns just text; the caller
 * runs it and binds the parameters, mostly :CHAVE, the title's key. EstadoRelacoes gathers flags
 * and settings into one row, and its checks use the same tables that several of the lists read.
 * Two pieces are shared: the conversion lookup, which both conversion lists append, and the count
 * of CompensacoesComReceber, which EstadoRelacoes embeds as a subquery.
 */
#include "payables/titles/TituloRelacoesSql.h"

namespace korva::payables::sql {

// Each branch of the union yields the advance's value, an offset amount and a refunded amount, and
// the outer query sums them per advance value. UNION ALL matters: a plain UNION would merge two
// equal payments into one. For an advance of 1000 with 300 paid on invoice instalments and a
// refund receivable of 200 with 50 still open, the balance is 1000 - 300 - 150 = 550. When the
// history holds the company's advance occurrence, the third branch adds the remaining 700, so the
// offset reaches the full 1000. The last branch adds zeros, so an untouched advance still gives a
// row.
QString SaldoAdiantamento() {
    // Every kind but the settlements needs an advance title that was not refused, with a
    // distribution line on a commitment and no travel advance behind it.
    return QString::fromUtf8(R"__(/*PRG #4043*/
WITH adto AS (
  SELECT t.sequencial_titulo_pagar, t.valor, t.codigo_empresa, t.sequencial_nota_entrada
    FROM korva_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = :CHAVE AND t.origem = 'A' AND coalesce(t.situacao_aprovacao, 'N') <> 'R'
     AND EXISTS (SELECT 1 FROM korva_fin.custo_titulo_pagar c
                   JOIN korva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
                  WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
     AND NOT EXISTS (SELECT 1 FROM korva_fin.adiantamento_fornecedor af
                       JOIN korva_ven.adiantamento_viagem av ON av.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                      WHERE af.sequencial_titulo_pagar = t.sequencial_titulo_pagar))
SELECT x.valor_adiantamento, sum(x.compensado) AS t_compensado, sum(x.resarcido) AS t_resarcido,
       x.valor_adiantamento - sum(x.compensado) - sum(x.resarcido) AS saldo
  FROM (SELECT af.valor_adiantamento, 0 AS compensado,
               tr.valor - korva_fin.pkg_titulo_receber__valor_aberto(tr.sequencial_titulo_receber, localtimestamp(0)) AS resarcido
          FROM adto a
          JOIN korva_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = a.sequencial_titulo_pagar
          JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
          JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = ar.sequencial_titulo_receber
        UNION ALL
        SELECT a.valor, vn.valor_pago, 0
          FROM adto a JOIN korva_mat.vencimentos_nota vn ON vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar
        UNION ALL
        SELECT a.valor, a.valor - coalesce((SELECT sum(vn.valor_pago) FROM korva_mat.vencimentos_nota vn
                                             WHERE vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar), 0), 0
          FROM adto a
         WHERE EXISTS (SELECT 1 FROM korva_fin.historico_ocorrencia h
                         JOIN korva_fin.parametros p ON p.codigo_empresa = a.codigo_empresa
                        WHERE h.sequencial_titulo_pagar = a.sequencial_titulo_pagar
                          AND h.codigo_ocorrencia = p.ocorrencia_adiantamento)
        UNION ALL
        SELECT a.valor, least(ne.valor_total, a.valor), 0
          FROM adto a JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.sequencial_nota_entrada
         WHERE NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn WHERE vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar)
        UNION ALL
        SELECT t.valor, p.valor_pago, 0
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.pagamento_tit_com_adiantamento p ON p.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
         WHERE t.sequencial_titulo_pagar = :CHAVE
        UNION ALL
        SELECT a.valor, 0, 0
          FROM adto a
         WHERE a.sequencial_nota_entrada IS NULL
           AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota vn WHERE vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar)
           AND NOT EXISTS (SELECT 1 FROM korva_fin.adiantamento_fornecedor af
                             JOIN korva_fin.adiantamento_resarcimento ar ON ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                            WHERE af.sequencial_titulo_pagar = a.sequencial_titulo_pagar)) x
 GROUP BY x.valor_adiantamento
 ORDER BY x.valor_adiantamento)__");
}

// Read from the advance's side: :CHAVE is the advance, and each row is a payment it made on
// another title. The supplier is a left join, so a payment whose supplier is not found stays in
// the list and in the total.
QString BaixasComAdiantamento() {
    // The window sum repeats the grand total on each row, so no second statement is needed:
    // payments of 100 and 250 both carry 350. With no payments there is no row, hence no total
    // either.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT p.sequencial_titulo_pagar AS chave, t.numero_titulo, f.razao_social AS fornecedor, t.data_baixa, p.valor_pago,
       sum(p.valor_pago) OVER () AS total_pago
  FROM korva_fin.pagamento_tit_com_adiantamento p
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE p.sequencial_titulo_adiantamento = :CHAVE
 ORDER BY p.id_pagamento_tit_com_adiantamento)__");
}

// The mirror of BaixasComAdiantamento over the same payment table: here :CHAVE is the title that
// was paid, and the rows are the advances used on it. Number, value, settlement date and supplier
// therefore come from the advance, while valor_pago is the part of it spent on this title.
QString TitulosAdiantamento() {
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT p.sequencial_titulo_adiantamento AS chave, a.numero_titulo, a.valor AS valor_titulo, a.data_baixa,
       f.razao_social AS fornecedor, p.valor_pago, sum(p.valor_pago) OVER () AS total_pago
  FROM korva_fin.pagamento_tit_com_adiantamento p
  JOIN korva_fin.titulo_pagar a ON a.sequencial_titulo_pagar = p.sequencial_titulo_adiantamento
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor
 WHERE p.sequencial_titulo_pagar = :CHAVE
 ORDER BY p.id_pagamento_tit_com_adiantamento)__");
}

// Newest cancellation first, with the row id settling equal dates so that the order stays stable.
// The payment and the modality are left joins, so a history row remains visible when either is
// gone.
QString HistoricoCancelamentoPagFor() {
    // A settlement date before 1900-01-01 is returned as null, so the reader sees an empty date;
    // 1900-01-01 itself is kept. A return code outside the four listed also gives null.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT h.sequencial_titulo_pagar AS chave, pe.numero_pagamento, pe.data_pagamento,
       m.descricao_modalidade AS modalidade,
       CASE h.retorno WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado' END AS retorno,
       CASE WHEN h.data_baixa < CAST('1900-01-01' AS timestamp) THEN NULL ELSE h.data_baixa END AS data_baixa,
       h.usuario, h.data
  FROM korva_fin.historico_cancelamento_pagfor h
  LEFT JOIN korva_fin.pagamento_eletronico pe ON pe.id_pagamento_eletronico = h.id_pagamento_eletronico
  LEFT JOIN korva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = h.id_titulo_pagar_modalidade
 WHERE h.sequencial_titulo_pagar = :CHAVE
 ORDER BY h.data DESC, h.id_historico_cancelamento_pagfor DESC)__");
}

namespace {
// The conversion of the title: the first one that names it on either side, 0 when none.
const char* const kConversaoDoTitulo =
    "(SELECT coalesce(min(ic.sequencial_conversao), 0) FROM korva_fin.item_conversao_pagar ic "
    "WHERE ic.sequencial_titulo_origem = :CHAVE OR ic.sequencial_titulo_destino = :CHAVE)";
}  // namespace

// Lists the source titles of the conversion that :CHAVE takes part in, on whichever side it
// stands. If title 50 came out of conversion 7, made from titles 10 and 11, asking for 50 lists 10
// and 11. If 50 is also in conversion 9, the lookup's min keeps 7. The value shown is the
// converted amount of the item, not the title's own value.
QString ConversaoOrigem() {
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT t.sequencial_titulo_pagar AS chave, t.codigo_fornecedor AS fornecedor, t.data_emissao, t.data_vencimento,
       i.valor, t.codigo_empresa_local AS local, t.codigo_empresa AS empresa, t.numero_titulo,
       c.sequencial_conversao AS conversao, c.data, e.codigo_especie AS esp
  FROM korva_fin.item_conversao_pagar i
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_origem
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = i.sequencial_conversao AND c.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE i.sequencial_conversao = )__") +
           QString::fromLatin1(kConversaoDoTitulo) +
           QStringLiteral("\n ORDER BY t.sequencial_titulo_pagar");
}

// The other half of the same conversion: it uses the same lookup as ConversaoOrigem, so both lists
// describe one conversion. The value here is the whole title's, not the item's.
QString ConversaoDestino() {
    // A destination title can stand on several items, one per source, and DISTINCT ON reduces them
    // to one row; no selected column comes from the item. PostgreSQL requires the ORDER BY to
    // start with the DISTINCT ON column, so the ordering appended at the end cannot be changed
    // alone.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT DISTINCT ON (t.sequencial_titulo_pagar)
       t.sequencial_titulo_pagar AS chave, t.codigo_fornecedor AS fornecedor, t.data_emissao, t.data_vencimento,
       t.valor, t.codigo_empresa_local AS local, t.codigo_empresa AS empresa, t.numero_titulo,
       c.sequencial_conversao AS conversao, c.data, e.codigo_especie AS esp
  FROM korva_fin.item_conversao_pagar i
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = i.sequencial_titulo_destino
  JOIN korva_fin.conversao_titulo_pagar c ON c.sequencial_conversao = i.sequencial_conversao AND c.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE i.sequencial_conversao = )__") +
           QString::fromLatin1(kConversaoDoTitulo) +
           QStringLiteral("\n ORDER BY t.sequencial_titulo_pagar");
}

// There is no outer FROM, so exactly one row comes back even when the title does not exist;
// pedido_cheque is then null and the flags are false. A null or zero :EMPRESA takes the highest
// approval count among all companies, and 1 stands in when no count is found. altera_titulo_pagar
// follows the session's company instead of :EMPRESA.
QString EstadoRelacoes() {
    // The LIMIT 1 is needed because user names are compared without case: two employees matching
    // the same login would otherwise make the scalar subquery fail. The funcionario flag tells a
    // user with no employee row from one whose altera_distribuicao is null. The text ends on an
    // open parenthesis that the appended count closes.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT (SELECT t.pedido_cheque FROM korva_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = :CHAVE) AS pedido_cheque,
       (SELECT coalesce(max(p.qtde_aprovacao_financeira), 1) FROM korva_fin.parametros p
         WHERE p.codigo_empresa = :EMPRESA OR coalesce(:EMPRESA, 0) = 0) AS qtde_aprovacao_financeira,
       EXISTS (SELECT 1 FROM korva_fin.historico_cancelamento_pagfor h WHERE h.sequencial_titulo_pagar = :CHAVE) AS pagfor,
       EXISTS (SELECT 1 FROM korva_fin.item_conversao_pagar i
                WHERE i.sequencial_titulo_origem = :CHAVE OR i.sequencial_titulo_destino = :CHAVE) AS conversao,
       EXISTS (SELECT 1 FROM korva_fin.pagamento_tit_com_adiantamento a WHERE a.sequencial_titulo_pagar = :CHAVE) AS adiantamentos,
       (SELECT p.altera_titulo_pagar FROM korva_fin.parametros p
         WHERE p.codigo_empresa = korva.pkg_korva__get_empresa()) AS altera_titulo_pagar,
       (SELECT f.altera_distribuicao FROM korva_rh.funcionario f
         WHERE upper(f.username) = upper(current_user) LIMIT 1) AS altera_distribuicao,
       EXISTS (SELECT 1 FROM korva_rh.funcionario f WHERE upper(f.username) = upper(current_user)) AS funcionario,
       (SELECT c.valor_n FROM korva_fis.parametro_contabil c
         WHERE c.nome = 'p$dias_emissao_titulo_avulso') AS dias_emissao_titulo_avulso,
       ()__") +
           CompensacoesComReceber() + QStringLiteral(") AS compensacoes_receber");
}

// An instalment link outranks the invoice number on the title. A title that carries invoice 10 but
// has an instalment of invoice 20 is listed for 20 and not for 10; the direct number counts only
// when the title has no instalment at all. The IN test keeps a title with several instalments to
// one row.
QString VencimentosNotaEntrada() {
    // The labels hold accented letters, so the text must be read as UTF-8. The open value is
    // computed at the moment of the query.
    return QString::fromUtf8(R"__(/* PRG #7927 */
SELECT CASE t.origem WHEN 'M' THEN 'Notas de Entradas' WHEN 'T' THEN 'Contatos' WHEN 'A' THEN 'Adiantamentos'
                     WHEN 'D' THEN 'Outras Despesas' WHEN 'P' THEN 'Previsões' WHEN 'C' THEN 'Acadêmico'
                     WHEN 'O' THEN 'Conversão' WHEN 'L' THEN 'Folha de Pagamento' END AS origem,
       t.sequencial_titulo_pagar AS chave, e.codigo_especie, e.descricao AS descricao_especie, t.numero_titulo,
       t.data_emissao, t.data_vencimento, t.valor,
       korva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, localtimestamp(0)) AS valor_aberto,
       korva_fin.pkg_titulo_pagar__valor_pago(t.sequencial_titulo_pagar) AS valor_liquidado
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE (t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
        AND NOT EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar))
    OR t.sequencial_titulo_pagar IN (SELECT v.sequencial_titulo_pagar FROM korva_mat.vencimentos_nota v
                                      WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY t.data_emissao, t.data_vencimento, t.sequencial_titulo_pagar)__");
}

// EstadoRelacoes places this text inside parentheses as a scalar subquery, so it must keep one
// column and one row and take no final semicolon. Being a bare count, it gives 0 rather than no
// row. An offset counts when its settlement type is 'CD' and the customer's code equals the
// title's supplier code. Joined rows are counted, so a settlement with two 'CD' types adds 2.
QString CompensacoesComReceber() {
    return QString::fromUtf8(R"__(SELECT count(*) AS qtde
  FROM korva_fin.titulo_pagar t
  JOIN korva_fin.transacao_titulo_pagar ttp ON ttp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  JOIN korva_fin.transacao_receber_pagar trp ON trp.id_transacao_titulo_pagar = ttp.id_transacao_titulo_pagar
  JOIN korva_fin.recebimento_fatura rf ON rf.id_recebimento_fatura = trp.id_recebimento_fatura
  JOIN korva_fin.transacao_liquidacao tl ON tl.id_transacao_liquidacao = trp.id_transacao_liquidacao
                                        AND tl.id_recebimento_fatura = rf.id_recebimento_fatura
  JOIN korva_fin.transacao_tipo_baixa ttb ON ttb.id_transacao_liquidacao = tl.id_transacao_liquidacao
  JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ttb.codigo_tipo_baixa
  JOIN korva_fin.cliente c ON c.codigo_cliente = rf.codigo_cliente
  JOIN korva_fin.indice i ON i.codigo_indice = t.codigo_indice
 WHERE t.sequencial_titulo_pagar = :CHAVE
   AND tb.tipo = 'CD'
   AND c.codigo_cliente = t.codigo_fornecedor)__");
}

}  // namespace korva::payables::sql
