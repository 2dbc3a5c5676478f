/*
 * Builds the PostgreSQL texts behind the payment receipts. Recibo() gives the receipt rows, and
 * for each payee found there FormaPagamento(), Pagamento() or HistoricoPagamentoRecibo() reads
 * what was paid; ReciboLayoutA() stands apart and gives one complete row per title. These queries
 * take the titles from key list 0 of korva.clausula_in, which has to be filled before they are
 * opened. The payee is the title's client or, without one, its supplier, and that expression must
 * stay the same across the queries. Column aliases are read by name in the report code, so
 * renaming one breaks a layout.
 */
#include "payables/receipts/ReciboSql.h"

namespace korva::payables::sql {

namespace {

// The listed titles (key list 0) of companies open to the user, with the payee: the client of
// a title that has one, else its supplier, through its entity for the address.
const char* kTitulosListados = R"__(
  FROM korva_fin.titulo_pagar t
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
  LEFT JOIN korva_mat.fornecedor f ON t.codigo_cliente IS NULL AND f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN korva_ven.entidade en ON en.id_entidade = coalesce(c.id_entidade, f.id_entidade)
  LEFT JOIN korva_fin.cidade ci ON ci.codigo = en.codigo_cidade
 WHERE t.sequencial_titulo_pagar IN (SELECT ci0.numero FROM korva.clausula_in ci0 WHERE ci0.chave = 0)
   AND t.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep))__";

}  // namespace

// One row for the company in the receipt's heading. Some aliases differ from their content:
// "Filial" is street and number, "Endereço" is city and postal code, and fax is the telephone
// column.
QString EmpresaReport() {
    // The tax number and state registration come both raw and formatted, and the city with and
    // without its state, because layout F prints the second form and the other layouts the first.
    // A person type other than 'J', null included, is formatted as a CPF.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT e.codigo_empresa, e.razao_social, e.uf,
       e.endereco || ' ' || e.numero AS "Filial",
       e.cidade || '-' || e.cep AS "Endereço",
       e.cidade, e.cidade || ' - ' || e.uf AS cidade_uf, e.fone AS fax, e.cgc,
       CASE WHEN e.tipo_pessoa = 'J' THEN korva.formata_cnpj(e.cgc) ELSE korva.formata_cpf(e.cgc) END AS cgc_formatado,
       e.inscricao_estadual,
       korva.formata_rg_inscricao(e.inscricao_estadual, e.tipo_pessoa, e.uf) AS inscricao_estadual_formatado
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa = :CODIGO_EMPRESA)__");
}

// Groups the listed titles by company, payee and settled flag, so one payee can fill several rows.
// With settled titles of 300 and open ones of 200 it has two rows, the settled one first, and
// valor_titulo is 500 on both because the window sum runs over the payee. The ordering by name and
// code keeps those rows together, which layout D relies on to print a single receipt per payee.
QString Recibo() {
    // Layouts C and D keep just the titles with a payment on :DATA; a null date equals nothing, so
    // they then give no rows, while the other layouts are dated today. The coalesce on :LAYOUT
    // matters: a null would make NOT IN null instead of true and drop titles that should stay. The
    // title number is a constant 0 because a row stands for a group of titles. Bank columns are
    // filled from the supplier, so they are null for a title that has a client.
    return QString::fromUtf8(R"__(/*PRG #4043*/
SELECT r.*, sum(r.valor_titulo_linha) OVER (PARTITION BY r.codigo_fornecedor) AS valor_titulo,
       CAST(0 AS numeric) AS sequencial_titulo_pagar,
       korva_fin.pkg_titulo_pagar__concatena_numero_titulo(r.codigo_fornecedor) AS numero_titulo,
       trim(korva_fin.pkg_titulo_pagar__concatena_data_emissao(r.codigo_fornecedor)) AS emissao,
       korva_fin.pkg_titulo_pagar__concatena_data_vencimento(r.codigo_fornecedor) AS vencimento,
       trim(korva_fin.pkg_titulo_pagar__concatena_obs_titulo_recibo(r.codigo_fornecedor)) AS observacao,
       korva_fin.pkg_titulo_pagar__data_por_extenso(coalesce(CAST(:DATA AS date), current_date)) AS atual_emissao
  FROM (SELECT t.codigo_empresa, e.razao_social AS razao_social_empresa, e.cidade AS cidade_empresa,
               coalesce(t.codigo_cliente, t.codigo_fornecedor) AS codigo_fornecedor,
               coalesce(c.razao_social, f.razao_social) AS razao_social_fornecedor,
               en.endereco || ' ' || en.numero AS endereco_fornecedor,
               ci.descricao AS cidade_fornecedor,
               CASE WHEN coalesce(c.tipo_pessoa, f.tipo_pessoa) = 'J'
                    THEN korva.formata_cnpj(coalesce(c.cgc, f.cgc))
                    ELSE korva.formata_cpf(coalesce(c.cgc, f.cgc)) END AS cgc,
               f.codigo_banco, f.agencia, f.conta_corrente,
               CASE WHEN t.data_baixa IS NULL THEN 0 ELSE 1 END AS baixa_liquidada,
               sum(t.valor) AS valor_titulo_linha)__") +
           QString::fromUtf8(kTitulosListados) + QString::fromUtf8(R"__(
           AND (coalesce(:LAYOUT, ' ') NOT IN ('LAYOUT_C', 'LAYOUT_D')
                OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p
                            WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                              AND CAST(p.data AS date) = CAST(:DATA AS date)))
         GROUP BY t.codigo_empresa, e.razao_social, e.cidade, coalesce(t.codigo_cliente, t.codigo_fornecedor),
                  coalesce(c.razao_social, f.razao_social), en.endereco || ' ' || en.numero, ci.descricao,
                  coalesce(c.tipo_pessoa, f.tipo_pessoa), coalesce(c.cgc, f.cgc), f.codigo_banco, f.agencia,
                  f.conta_corrente, CASE WHEN t.data_baixa IS NULL THEN 0 ELSE 1 END) r
 ORDER BY r.razao_social_fornecedor, r.codigo_fornecedor, r.baixa_liquidada DESC)__");
}

// Lists what was paid on the payee's listed titles, one line per movement: payments, invoice
// payments, reversed payments with their reversals, and amounts added through occurrences. The
// lateral join lets each branch refer to the current title. UNION ALL is needed, since a plain
// UNION would merge two equal payments of the same day into one and lower the total. A reversed
// payment of 500 appears as 500 and -500 and adds nothing.
QString FormaPagamento() {
    // Amounts are written by swapping separators: 1234.5 becomes 1,234.50 and then 1.234,50; the
    // mask has room up to 99,999,999.99. Padding to 30 and 35 characters, which also cuts longer
    // text, keeps the columns aligned. Occurrences are included when :LISTA_VALOR_LIQUIDADO is 'N'
    // or null, and the pattern admits only complements that can be cast: 150.00 passes, 150,00
    // does not. The text contains a line comment, so its line breaks must be kept.
    return QString::fromUtf8(R"__(
SELECT l.data, l.tipo, l.documento, l.valor,
       'Tipo: ' || rpad(coalesce(l.tipo, ' '), 30) AS texto_tipo,
       'Documento: ' || rpad(coalesce(l.documento, ' '), 35) AS texto_documento,
       'Data: ' || to_char(l.data, 'DD/MM/YYYY') AS texto_data,
       'Valor : ' || translate(to_char(l.valor, 'FM99,999,990.00'), ',.', '.,') AS texto_valor
  FROM (SELECT t.sequencial_titulo_pagar, t.numero_titulo, t.sequencial_especie_titulo
          FROM korva_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar IN (SELECT ci0.numero FROM korva.clausula_in ci0 WHERE ci0.chave = 0)
           AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR) t
  CROSS JOIN LATERAL (
        SELECT p.data, tb.descricao AS tipo,
               '(' || coalesce(m.codigo_especie, '0') || ') ' || coalesce(m.documento, '0') AS documento,
               p.valor_liquido AS valor
          FROM korva_fin.pagamento_titulo p
          LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
        UNION ALL
        SELECT pf.data, tb.descricao,
               '(' || coalesce(et.codigo_especie, '0') || ') ' || coalesce(t.numero_titulo, '0'),
               pf.valor_liquido
          FROM korva_fin.pagamento_fatura pf
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = pf.codigo_tipo_baixa
          LEFT JOIN korva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
         WHERE pf.sequencial_titulo_pagar = t.sequencial_titulo_pagar
        UNION ALL
        -- A reversed payment and its reversal: the pair nets to nothing paid.
        SELECT m.data, tb.descricao,
               '(' || coalesce(m.codigo_especie, '0') || ') ' || coalesce(m.documento, '0'),
               ept.valor_liquido
          FROM korva_fin.estorno_pagamento_titulo ept
          LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ept.sequencial_movimento_bancario
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ept.codigo_tipo_baixa
         WHERE ept.sequencial_titulo_pagar = t.sequencial_titulo_pagar
        UNION ALL
        SELECT ep.data, tb.descricao,
               '(' || coalesce(m.codigo_especie, '0') || ') ' || coalesce(m.documento, '0'),
               -ept.valor_liquido
          FROM korva_fin.estorno_pagamento_titulo ept
          JOIN korva_fin.estorno_pagamento ep ON ep.id_estorno_pagamento = ept.id_estorno_pagamento
          LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = ep.sequencial_movimento_bancario
          LEFT JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = ept.codigo_tipo_baixa
         WHERE ept.sequencial_titulo_pagar = t.sequencial_titulo_pagar
        UNION ALL
        SELECT h.data, o.descricao, '(OCOR.)', CAST(h.complemento AS numeric)
          FROM korva_fin.historico_ocorrencia h
          JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
         WHERE h.sequencial_titulo_pagar = t.sequencial_titulo_pagar
           AND coalesce(:LISTA_VALOR_LIQUIDADO, 'N') = 'N'
           AND o.complemento = 1 AND o.tipo_complemento = 'N' AND o.atualiza_titulo = 1
           AND o.campo_modificacao = 'A'
           AND h.complemento ~ '^[0-9]+([.][0-9]+)?$') l
 ORDER BY l.data, l.tipo)__");
}

// Sums the very lines layout F prints, so total and list cannot drift apart. The result is null,
// not 0, when the payee has no lines.
QString Pagamento() {
    // The inner text becomes a subquery: it must remain a single SELECT without a closing
    // semicolon and keep its valor column. Its parameters become parameters of this query as well.
    return QStringLiteral("SELECT sum(f.valor) AS valor_pago FROM (") + FormaPagamento() +
           QStringLiteral(") f");
}

}  // namespace korva::payables::sql

namespace korva::payables::sql {

// One row per listed title, with paid figures when it has payments and calculated ones otherwise.
// The lateral sum has no GROUP BY, so it yields exactly one row even without payments, and its
// null pago is what selects the calculated additions and deductions in the outer query. The
// receipt's date is the last payment's day, or the due date for an unpaid title.
QString ReciboLayoutA() {
    // Daily interest counts days after data_vencimento_original: 10 days at 2.00 give 20.00. The
    // daily discount counts the days still left: 5 days at 1.50 give 7.50. On the day itself both
    // are 0. The fine counts whole elapsed days from data_vencimento to the settlement, or to now
    // while it is open: 2 days and 23 hours count as 2, and an early settlement as 0. Month names
    // come from an array whose index starts at 1, so month 3 picks MARÇO, whatever the server's
    // locale.
    return QString::fromUtf8(R"__(
SELECT x.*,
       CASE WHEN x.pago IS NOT NULL THEN x.acrescimos_pagos
            ELSE coalesce(x.multa, 0) + coalesce(x.mora_diaria, 0) + coalesce(x.valor_juros, 0) END AS acrescimos,
       CASE WHEN x.pago IS NOT NULL THEN x.descontos_pagos
            ELSE coalesce(x.desconto, 0) + coalesce(x.abatimento, 0) + coalesce(x.desconto_diario, 0) END AS descontos
  FROM (SELECT coalesce(pg.bruto, t.valor) AS valor, t.numero_titulo, coalesce(pg.pago, t.valor_liquido) AS valor_liquido,
               t.data_vencimento, t.valor_juros, t.abatimento, pg.pago, pg.acrescimos AS acrescimos_pagos,
               pg.descontos AS descontos_pagos, coalesce(pg.data, t.data_vencimento) AS data_recibo,
               CASE WHEN current_date > CAST(t.data_vencimento_original AS date)
                    THEN (current_date - CAST(t.data_vencimento_original AS date)) * coalesce(t.mora_diaria, 0)
                    ELSE 0 END AS mora_diaria,
               CASE WHEN t.valor = t.valor_liquido THEN 0
                    ELSE greatest(0, trunc(CAST(extract(epoch FROM coalesce(t.data_baixa, localtimestamp(0)) - t.data_vencimento) / 86400 AS numeric)))
                         * coalesce(t.multa, 0) END AS multa,
               CASE WHEN t.valor = t.valor_liquido THEN 0
                    ELSE greatest(0, trunc(CAST(extract(epoch FROM coalesce(t.data_baixa, localtimestamp(0)) - t.data_vencimento) / 86400 AS numeric)))
                         * coalesce(t.desconto, 0) END AS desconto,
               CASE WHEN current_date < CAST(t.data_vencimento_original AS date)
                    THEN (CAST(t.data_vencimento_original AS date) - current_date) * coalesce(t.desconto_diario, 0)
                    ELSE 0 END AS desconto_diario,
               'Recebemos de ' || upper(e.razao_social) AS recebemos_de,
               upper(e.cidade) || ', ' || to_char(coalesce(pg.data, t.data_vencimento), 'DD') || ' de ' ||
                   (ARRAY['JANEIRO  ', 'FEVEREIRO', 'MARÇO    ', 'ABRIL    ', 'MAIO     ', 'JUNHO    ', 'JULHO    ',
                          'AGOSTO   ', 'SETEMBRO ', 'OUTUBRO  ', 'NOVEMBRO ', 'DEZEMBRO '])[extract(month FROM coalesce(pg.data, t.data_vencimento))] ||
                   ' de ' || to_char(coalesce(pg.data, t.data_vencimento), 'YYYY') AS data_vencimento_desc,
               CASE WHEN coalesce(c.tipo_pessoa, f.tipo_pessoa) = 'J'
                    THEN korva.formata_cnpj(coalesce(c.cgc, f.cgc))
                    ELSE korva.formata_cpf(coalesce(c.cgc, f.cgc)) END AS cgc,
               coalesce(c.razao_social, f.razao_social) AS razao_social,
               en.endereco || ' ' || en.numero AS endereco, ci.descricao AS cidade, en.uf, en.fone,
               f.codigo_banco,
               CASE WHEN f.codigo_fornecedor IS NOT NULL THEN f.agencia || '-' || f.digito_agencia END AS codigo_agencia,
               CASE WHEN f.codigo_fornecedor IS NOT NULL THEN f.conta_corrente || '-' || f.digito_conta END AS conta_corrente_fornecedor
          FROM korva_fin.v_titulo_pagar t
          -- What the title's bank payments paid: the value they settled, their surcharges and
          -- discounts, the net paid and the last payment's day.
          LEFT JOIN LATERAL (SELECT sum(p.valor_bruto) AS bruto, sum(p.acrescimo1 + p.acrescimo2) AS acrescimos,
                                    sum(p.desconto1 + p.desconto2) AS descontos, sum(p.valor_liquido) AS pago,
                                    max(p.data) AS data
                               FROM korva_fin.pagamento_titulo p
                              WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar) pg ON true
          JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
          LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
          LEFT JOIN korva_mat.fornecedor f ON t.codigo_cliente IS NULL AND f.codigo_fornecedor = t.codigo_fornecedor
          LEFT JOIN korva_ven.entidade en ON en.id_entidade = coalesce(c.id_entidade, f.id_entidade)
          LEFT JOIN korva_fin.cidade ci ON ci.codigo = en.codigo_cidade
         WHERE t.sequencial_titulo_pagar IN (SELECT ci0.numero FROM korva.clausula_in ci0 WHERE ci0.chave = 0)
           AND t.codigo_empresa IN (SELECT ep.codigo_empresa FROM korva.empresas_permitidas ep)) x
 ORDER BY x.numero_titulo)__");
}

}  // namespace korva::payables::sql

namespace korva::payables::sql {

// One row per payment the payee received on :DATA for the listed titles, direct payments and
// invoice payments together. The total is a window sum over those rows, while qtd_baixas counts
// the title's payments of any day: a title paid in two parts has 2 even if only the second falls
// on :DATA, which lets FraseRecibo call that one final. Both counts and both branches use the same
// payment type filter and must change together.
QString HistoricoPagamentoRecibo() {
    // The description leaves out the document number for type '29'. It adds the amount for an
    // invoice payment, or when the title has more than one direct payment that day: two direct
    // ones both show it, but with one direct and one invoice payment just the invoice line does.
    // Bank, bank name, document and symbol fall back to 0 or empty text, since one null would turn
    // the whole joined description null. Ordering by payment date first settles which row supplies
    // the phrase.
    return QString::fromUtf8(R"__(/*PRG #4044*/
SELECT h.data_pagamento, h.data_baixa, h.sequencial_titulo_pagar, h.observacao,
       sum(h.valor_liquido) OVER () AS total_valor_liquido,
       (SELECT count(*) FROM korva_fin.pagamento_titulo p2
          JOIN korva_fin.tipo_baixa tb2 ON tb2.codigo_tipo_baixa = p2.codigo_tipo_baixa
         WHERE p2.sequencial_titulo_pagar = h.sequencial_titulo_pagar AND tb2.pagar = 1 AND tb2.tipo IN ('B', 'C', 'D'))
     + (SELECT count(*) FROM korva_fin.pagamento_fatura f2
          JOIN korva_fin.tipo_baixa tb2 ON tb2.codigo_tipo_baixa = f2.codigo_tipo_baixa
         WHERE f2.sequencial_titulo_pagar = h.sequencial_titulo_pagar AND tb2.pagar = 1 AND tb2.tipo IN ('B', 'C', 'D')) AS qtd_baixas,
       'Título No. ' || h.numero || ': ' AS numero_titulo,
       CASE WHEN h.codigo_tipo_baixa = '29'
            THEN h.tipo || ' do Banco ' || h.banco || ' - ' || coalesce(h.nome_banco, '')
            ELSE h.tipo || ' Nº ' || h.documento || ' do Banco ' || h.banco || ' - ' || coalesce(h.nome_banco, '') END
       || CASE WHEN h.fatura OR count(*) FILTER (WHERE NOT h.fatura) OVER (PARTITION BY h.sequencial_titulo_pagar) > 1
               THEN ' no valor de ' || coalesce(h.cifra, '') || translate(to_char(h.valor_liquido, 'FM99,999,990.00'), ',.', '.,')
               ELSE '' END AS descricao
  FROM (SELECT p.data AS data_pagamento, t.data_baixa, p.valor_liquido, t.sequencial_titulo_pagar,
               t.numero_titulo AS numero, p.observacao, tb.descricao AS tipo, p.codigo_tipo_baixa,
               coalesce(ag.codigo_banco, 0) AS banco, b.nome AS nome_banco, coalesce(m.documento, '0') AS documento,
               i.simbolo AS cifra, false AS fatura
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.pagamento_titulo p ON p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
          LEFT JOIN korva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = p.sequencial_movimento_bancario
          LEFT JOIN korva_fin.conta_corrente cc ON cc.codigo_conta_corrente = m.codigo_conta_corrente
          LEFT JOIN korva_fin.agencia ag ON ag.codigo_agencia = cc.codigo_agencia
          LEFT JOIN korva_fin.banco b ON b.codigo_banco = ag.codigo_banco
          LEFT JOIN korva_fin.indice i ON i.codigo_indice = p.moeda_pagamento
         WHERE t.sequencial_titulo_pagar IN (SELECT ci0.numero FROM korva.clausula_in ci0 WHERE ci0.chave = 0)
           AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR
           AND CAST(p.data AS date) = CAST(:DATA AS date)
           AND tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')
        UNION ALL
        SELECT pf.data, t.data_baixa, pf.valor_liquido, t.sequencial_titulo_pagar, t.numero_titulo,
               pf.observacao, tb.descricao, pf.codigo_tipo_baixa, 0, '', t.numero_titulo,
               (SELECT i.simbolo FROM korva_fin.indice i
                 WHERE i.codigo_indice = CASE WHEN t.codigo_indice = cfg.moeda_estrangeira1
                                              THEN cfg.moeda_estrangeira1 ELSE cfg.moeda_nacional END),
               true
          FROM korva_fin.titulo_pagar t
          JOIN korva_fin.pagamento_fatura pf ON pf.sequencial_titulo_pagar = t.sequencial_titulo_pagar
          JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = pf.codigo_tipo_baixa
          CROSS JOIN korva.config_korva cfg
         WHERE t.sequencial_titulo_pagar IN (SELECT ci0.numero FROM korva.clausula_in ci0 WHERE ci0.chave = 0)
           AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = :CODIGO_FORNECEDOR
           AND CAST(pf.data AS date) = CAST(:DATA AS date)
           AND tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')) h
 ORDER BY h.data_pagamento, h.sequencial_titulo_pagar, h.documento)__");
}

// Finds the latest payment date of a single title, given by :CHAVE instead of the key list. As an
// aggregate it returns one row in every case, holding null when the title has no matching payment,
// so callers have to test the value and not whether the query is empty.
QString UltimaDataPagamento() {
    // Uses the two payment tables and the type filter of HistoricoPagamentoRecibo(), so the date
    // found here is one on which that query has rows for the title, provided it is in the key
    // list. Payments without a matching type are left out by the inner joins.
    return QString::fromUtf8(R"__(
SELECT max(x.data) FROM (
    SELECT p.data FROM korva_fin.pagamento_titulo p
      JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = p.codigo_tipo_baixa
     WHERE p.sequencial_titulo_pagar = :CHAVE AND tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')
    UNION ALL
    SELECT f.data FROM korva_fin.pagamento_fatura f
      JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = f.codigo_tipo_baixa
     WHERE f.sequencial_titulo_pagar = :CHAVE AND tb.pagar = 1 AND tb.tipo IN ('B', 'C', 'D')) x)__");
}

}  // namespace korva::payables::sql
