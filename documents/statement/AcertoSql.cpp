#include "documents/statement/AcertoSql.h"

namespace korva::documents::sql {

namespace {

// The order, its weight type, whether it buys by arroba, the chosen lots, the non-cancelled
// settlements of each lot, and the common values every data set carries.
const char* const kBase = R"(
WITH ord AS (
    SELECT o.*, CASE WHEN o.peso_morto = 1 THEN 'M' ELSE 'V' END AS tipo_peso_ordem,
           korva_pec.pkg_param_ordem_compra_gado__unidade_compra(o.codigo_empresa) = 'A' AS por_arroba,
           CAST(:ALIQUOTA_FUNRURAL AS numeric) AS aliquota_parametro,
           CAST(:IMPRIME_RECIBO_UNICO AS numeric) = 1 AS recibo_unico,
           CAST(:GRAXARIA AS numeric) = 1 AS com_graxaria,
           CASE WHEN CAST(:INFORMA_ADTO AS numeric) = 1 THEN coalesce(CAST(:ADIANTAMENTO AS numeric), 0)
                ELSE coalesce((SELECT sum(a.valor_adiantamento) FROM korva_pec.acerto a
                                WHERE a.id_ordem_compra_gado = o.id_ordem_compra_gado AND a.cancelado = 0), 0)
           END AS adiantamento
      FROM korva_pec.ordem_compra_gado o
     WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO),
lotes AS (
    SELECT l.* FROM korva_pec.lote_abate l JOIN ord ON ord.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE (CAST(:FILTRA_LOTE_ABATE AS numeric) = 0
            OR l.id_lote_abate IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1))),
acertos AS (
    SELECT al.id_lote_abate, a.*
      FROM korva_pec.acerto a
      JOIN korva_pec.acerto_lote al ON al.id_acerto = a.id_acerto
      JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
     WHERE a.cancelado = 0),
comum AS (
    SELECT ord.data_abate AS DATA_ABATE, emp.e_mail_comprador AS E_MAIL_COMPRADOR,
           replace(concat_ws(';', nullif(btrim(pec.e_mail), ''),
                             (SELECT string_agg(btrim(m.e_mail), ';' ORDER BY m.id_entidade_email)
                                FROM korva_ven.entidade_email m
                               WHERE m.id_entidade = pec.id_entidade AND m.tipo = 'PE')), ',', ';') AS E_MAIL_PECUARISTA,
           emp.nome_fantasia AS NOME_FANTASIA_EMPRESA, emp.cidade AS CIDADE_EMPRESA, emp.uf AS UF_EMPRESA,
           ass.nome AS NOME_ASSESSOR, pec.nome AS NOME_PROPRIETARIO, pec.id_entidade AS ID_PECUARISTA,
           pr.descricao AS NOME_PROPRIEDADE, cid.descricao AS NOME_CIDADE, cid.uf AS SIGLA_UF, est.nome AS NOME_UF,
           ind.descricao AS DESCRICAO_MOEDA
      FROM ord
      JOIN korva_fis.empresa emp ON emp.codigo_empresa = ord.codigo_empresa
      LEFT JOIN korva_ven.entidade pec ON pec.id_entidade = ord.id_entidade_proprietario
      LEFT JOIN korva_ven.entidade ass ON ass.id_entidade = ord.id_entidade_acessor
      LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ord.id_propriedade_rural
      LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
      LEFT JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
      LEFT JOIN korva_mat.estado est ON est.uf = cid.uf
      LEFT JOIN korva_fin.indice ind ON ind.codigo_indice = ord.codigo_indice),
valor_lote AS (
    SELECT p.id_lote_abate, sum(p.quantidade) AS quantidade,
           sum(CASE WHEN ord.por_arroba THEN p.peso_liquido * p.valor_unitario / 15
                    ELSE p.peso_liquido * p.valor_unitario END) AS valor
      FROM korva_pec.lote_abate_preco p JOIN lotes l ON l.id_lote_abate = p.id_lote_abate
      CROSS JOIN ord
     WHERE p.tipo_peso = ord.tipo_peso_ordem
     GROUP BY p.id_lote_abate))";

// Layouts B, C and contract: the Funrural and Fundesa of each lot, the contributions of the
// order's invoices, and one row per price line.
const char* const kBaseB = R"(,
fundos AS (
    SELECT round(coalesce(sum(it.valor_unit_pauta_fundepec * it.quantidade * a.aliquota_fundepec / 100), 0), 2) AS fundepec_nota,
           round(coalesce(sum(pa.valor * it.quantidade * a.aliquota_fundepec / 100), 0), 2) AS fundepec_pauta,
           round(coalesce(sum(it.valor_unit_pauta_fundeinfra * it.quantidade * a.aliquota_fundeinfra / 100), 0), 2) AS fundeinfra_nota,
           round(coalesce(sum(pa.valor * it.quantidade * a.aliquota_fundeinfra / 100), 0), 2) AS fundeinfra_pauta
      FROM ord
      JOIN korva_pec.acerto a ON a.id_ordem_compra_gado = ord.id_ordem_compra_gado
      JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto
      JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada
                                    AND coalesce(ne.situacao, 'A') NOT IN ('C', 'R')
      JOIN korva_pec.item_especie_nota it ON it.sequencial_nota_entrada = ne.sequencial_nota_entrada
      LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ord.id_propriedade_rural
      LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
      LEFT JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
      LEFT JOIN korva_pec.pauta_compra_gado pa ON pa.id_especie_gado = it.id_especie_gado AND pa.uf = cid.uf),
linhas AS (
    SELECT p.*, l.numero_lote, l.sequencia AS sequencia_lote, l.observacoes_acerto,
           CASE WHEN ord.por_arroba THEN p.peso_liquido * p.valor_unitario / 15
                ELSE p.peso_liquido * p.valor_unitario END AS valor_linha,
           cl.descricao AS descricao_classificacao, cl.peso_inicial, cl.percentual_desconto AS desconto_classificacao_cad,
           cl.tipo_desconto, t.descricao AS descricao_tipificacao, t.desconto AS desconto_tipificacao_cad,
           q.descricao AS descricao_qualidade, i.descricao AS descricao_idade, e.descricao AS descricao_especie,
           egd.desconto AS desconto_qualidade_cad, la.descricao AS descricao_linha_abate
      FROM korva_pec.lote_abate_preco p
      JOIN lotes l ON l.id_lote_abate = p.id_lote_abate
      CROSS JOIN ord
      LEFT JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
      LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
      LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
      LEFT JOIN korva_pec.idade i ON i.id_idade = p.id_idade
      LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = coalesce(p.especie_pauta, cl.id_especie_gado)
      LEFT JOIN korva_pec.especie_gado_desconto egd ON egd.codigo_empresa = ord.codigo_empresa
            AND egd.id_especie_gado = e.id_especie_gado AND egd.id_tipificacao_gado = p.id_tipificacao_gado
            AND egd.id_qualidade_carcaca = p.id_qualidade_carcaca
      LEFT JOIN korva_pec.linha_abate la ON la.id_linha_abate = p.id_linha_abate
     WHERE (coalesce(t.graxaria, 0) <> 1 OR ord.com_graxaria)),
-- The Funrural of a lot counts the lines the statement lists, of the order's weight type.
valor_listado AS (
    SELECT x.id_lote_abate, sum(x.valor_linha) AS valor
      FROM linhas x CROSS JOIN ord
     WHERE x.tipo_peso = ord.tipo_peso_ordem
     GROUP BY x.id_lote_abate),
lote_b AS (
    SELECT l.id_lote_abate,
           coalesce((SELECT round(sum(coalesce(vl.valor, 0) * a.aliquota_funrural / 100), 2) FROM acertos a
                      WHERE a.id_lote_abate = l.id_lote_abate AND a.valor_funrural > 0),
                    round(coalesce(vl.valor, 0) * ord.aliquota_parametro / 100, 2)) AS valor_funrural,
           coalesce((SELECT round(sum(coalesce(v.quantidade, 0) * coalesce(a.valor_fundesa_cabeca, 0)), 2)
                       FROM acertos a WHERE a.id_lote_abate = l.id_lote_abate), 0) AS valor_fundesa
      FROM lotes l CROSS JOIN ord LEFT JOIN valor_lote v ON v.id_lote_abate = l.id_lote_abate
      LEFT JOIN valor_listado vl ON vl.id_lote_abate = l.id_lote_abate),
totais_b AS (
    SELECT CASE WHEN coalesce(f.fundepec_nota, 0) <> 0 THEN f.fundepec_nota ELSE coalesce(f.fundepec_pauta, 0) END AS fundepec,
           CASE WHEN coalesce(f.fundeinfra_nota, 0) <> 0 THEN f.fundeinfra_nota ELSE coalesce(f.fundeinfra_pauta, 0) END AS fundeinfra,
           (SELECT max(fp.data) FROM korva_pec.forma_pagamento_ordem_compra fp JOIN ord
               ON fp.id_ordem_compra_gado = ord.id_ordem_compra_gado) AS vencimento
      FROM (SELECT 1) um LEFT JOIN fundos f ON true),
-- A page of the statement is one group: the lots of a sequence, or every lot on a single
-- receipt. It deducts the Funrural and the Fundesa of its own lots.
grupo_b AS (
    SELECT CASE WHEN ord.recibo_unico THEN 0 ELSE l.sequencia END AS grupo,
           sum(b.valor_funrural) AS funrural, sum(b.valor_fundesa) AS fundesa
      FROM lotes l CROSS JOIN ord JOIN lote_b b ON b.id_lote_abate = l.id_lote_abate
     GROUP BY 1))";

// The closing of layouts B, C and contract over their rows `filas`: what belongs to the whole
// order (the advance, the Fundepec and the Fundeinfra of its invoices) is deducted once,
// spread over the pages in proportion to their values, rounded to the cent, the last page
// printed taking what the rounding left; each page's averages and net value are its own.
// `ordem` continues the ORDER BY after the page.
QString fechamentoB(const QString& filas, const char* ordem) {
    return QStringLiteral(R"(,
filas AS ()") +
           filas + QStringLiteral(R"()
,
paginas AS (
    SELECT f.SEQUENCIA, sum(f.VALOR_TOTAL) AS valor, min(f.LOTE) AS primeiro FROM filas f GROUP BY f.SEQUENCIA),
rateio AS (
    SELECT p.SEQUENCIA, p.valor, p.primeiro, count(*) OVER () AS paginas,
           row_number() OVER (ORDER BY p.primeiro DESC, p.SEQUENCIA DESC) = 1 AS ultima,
           coalesce(round(ord.adiantamento * p.valor / nullif(sum(p.valor) OVER (), 0), 2), 0) AS adiantamento,
           coalesce(round(t.fundepec * p.valor / nullif(sum(p.valor) OVER (), 0), 2), 0) AS fundepec,
           coalesce(round(t.fundeinfra * p.valor / nullif(sum(p.valor) OVER (), 0), 2), 0) AS fundeinfra
      FROM paginas p CROSS JOIN ord CROSS JOIN totais_b t),
partes AS (
    SELECT r.SEQUENCIA, r.valor, r.primeiro, r.paginas,
           CASE WHEN r.ultima THEN ord.adiantamento - (sum(r.adiantamento) OVER () - r.adiantamento)
                ELSE r.adiantamento END AS adiantamento,
           CASE WHEN r.ultima THEN t.fundepec - (sum(r.fundepec) OVER () - r.fundepec) ELSE r.fundepec END AS fundepec,
           CASE WHEN r.ultima THEN t.fundeinfra - (sum(r.fundeinfra) OVER () - r.fundeinfra) ELSE r.fundeinfra END AS fundeinfra
      FROM rateio r CROSS JOIN ord CROSS JOIN totais_b t)
SELECT f.*, pt.adiantamento AS ADIANTAMENTO, pt.fundepec AS VALOR_FUNDEPEC_TMP, pt.fundeinfra AS VALOR_FUNDEINFRA,
       CASE WHEN f.valor_fundesa > 0 THEN f.valor_fundesa ELSE pt.fundepec END AS VALOR_FUNDEPEC,
       ord.adiantamento AS ADIANTAMENTO_ORDEM, t.fundepec AS FUNDEPEC_ORDEM, t.fundeinfra AS FUNDEINFRA_ORDEM,
       CASE WHEN pt.paginas > 1 THEN 1 ELSE 0 END AS ADIANTAMENTO_RATEADO,
       round(pt.valor / nullif(sum(f.PESO_LIQUIDO) OVER pagina / 15, 0), 4) AS MEDIA_VALOR_UNITARIO,
       round(sum(f.VALOR_TOTAL) OVER (), 4) AS VALOR_TOTAL_BRUTO,
       pt.valor - f.FUNRURAL - pt.fundepec - f.valor_fundesa - pt.adiantamento - pt.fundeinfra AS VALOR_LIQUIDO
  FROM filas f JOIN partes pt ON pt.SEQUENCIA = f.SEQUENCIA CROSS JOIN ord CROSS JOIN totais_b t
WINDOW pagina AS (PARTITION BY f.SEQUENCIA)
 ORDER BY pt.primeiro, f.SEQUENCIA, )") +
           QString::fromLatin1(ordem);
}

// The columns layouts B, C and the contract share, over `linhas` x with the lot's values b and
// its page's g.
const char* const kColunasB = R"(
           CASE WHEN ord.recibo_unico THEN 0 ELSE x.sequencia_lote END AS SEQUENCIA,
           CASE WHEN ord.recibo_unico THEN x.numero_lote::text ELSE x.numero_lote || ' / ' || x.sequencia_lote END AS LOTE,
           x.id_lote_abate AS ID_LOTE_ABATE, ord.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO,
           c.NOME_ASSESSOR AS ASSESSOR, c.NOME_PROPRIETARIO AS PECUARISTA, c.NOME_PROPRIEDADE AS PROPRIEDADE,
           c.NOME_CIDADE AS CIDADE, c.SIGLA_UF AS UF, to_char(localtimestamp, 'HH24:MI:SS') AS HORA,
           x.descricao_especie AS ESPECIE, x.descricao_tipificacao AS TIPIFICACAO,
           x.descricao_qualidade AS QUALIDADE, x.descricao_idade AS ID_IDADE,
           x.quantidade AS QUANTIDADE, x.peso_liquido AS PESO_LIQUIDO,
           round(x.peso_liquido / 15, 2) AS ARROBA,
           round(x.peso_liquido / 15 / nullif(x.quantidade, 0), 2) AS ARROBA_MEDIA,
           b.valor_funrural AS VALOR_FUNRURAL,
           g.funrural AS FUNRURAL, g.fundesa AS valor_fundesa,
           round(sum(x.peso_liquido) OVER grupo / nullif(sum(x.quantidade) OVER grupo, 0) / 15, 2) AS TOTAL_ARROBA,
           current_user AS "USER", x.observacoes_acerto AS OBSERVACAO, t.vencimento AS VENCIMENTO,
           c.DATA_ABATE, c.NOME_PROPRIETARIO AS NOME_PECUARISTA, c.E_MAIL_COMPRADOR, c.E_MAIL_PECUARISTA,
           c.NOME_FANTASIA_EMPRESA, c.CIDADE_EMPRESA, c.UF_EMPRESA,
           x.peso_inicial AS PESO_INICIAL_CLASSIFICACAO)";

}  // namespace

QString Parametros() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT p.codigo_empresa AS CODIGO_EMPRESA, p.layout_acerto AS LAYOUT_ACERTO, p.descricao_funrural AS DESCRICAO_FUNRURAL,
       p.descricao_campo_fundepec AS DESCRICAO_CAMPO_FUNDEPEC, p.descricao_campo_fundeinfra AS DESCRICAO_CAMPO_FUNDEINFRA,
       p.imprime_inss AS IMPRIME_INSS, p.impr_frete_comiss_despesa_gta AS IMPR_FRETE_COMISS_DESPESA_GTA,
       p.digita_funrural_ordem_compra AS DIGITA_FUNRURAL_ORDEM_COMPRA
  FROM korva_pec.parametros p
  JOIN korva_pec.ordem_compra_gado o ON o.codigo_empresa = p.codigo_empresa
 WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)");
}

QString ParametroCompra() {
    return QStringLiteral(
        "/*PRG# 3362*/ SELECT coalesce(p.conta_bancaria_favorecido, 0) AS "
        "CONTA_BANCARIA_FAVORECIDO "
        "FROM korva_pec.parametro_ordem_compra_gado p WHERE p.codigo_empresa = :CODIGO_EMPRESA");
}

QString ParametrosEmail() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT p.remetente_default AS EMAIL_REMETENTE, t.assunto AS ASSUNTO, t.nome AS NOME, t.mensagem AS MENSAGEM,
       p.id_processo_notificacao AS ID_PROCESSO_NOTIFICACAO
  FROM korva.processo_notificacao p
  JOIN korva.auto_texto t ON t.id_auto_texto = p.id_auto_texto
 WHERE p.id_processo_notificacao = 8
 ORDER BY t.id_auto_texto)");
}

QString Adiantamento() {
    return QStringLiteral(
        "/*PRG# 3362*/ SELECT sum(a.valor_adiantamento) AS VALOR_ADIANTAMENTO FROM "
        "korva_pec.acerto a "
        "WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO AND a.cancelado = 0");
}

QString Lotes() {
    return QStringLiteral(
        "/*PRG# 3362*/ SELECT c.numero AS ID_LOTE_ABATE FROM korva.clausula_in c WHERE c.chave = 1 "
        "ORDER BY c.numero");
}

QString RelatorioB() {
    return QStringLiteral("/*PRG# 3362*/") + QString::fromLatin1(kBase) +
           QString::fromLatin1(kBaseB) +
           fechamentoB(
               QStringLiteral(R"(
    SELECT )") + QString::fromLatin1(kColunasB) +
                   QStringLiteral(R"(,
           x.descricao_classificacao AS CLASSIFICACAO,
           CASE WHEN x.perc_desconto_fpeso IS NOT NULL THEN x.perc_desconto_fpeso ELSE x.desconto_classificacao_cad END
               AS PERCENTUAL_DESCONTO,
           coalesce(x.perc_desconto_destino, x.desconto_tipificacao_cad) AS PERC_DESCONTO_DESTINO,
           coalesce(x.perc_desconto_qualidade_dest, x.desconto_qualidade_cad) AS PERC_DESCONTO_QUALIDADE_DEST,
           x.valor_unitario AS VALOR_UNITARIO,
           round(x.valor_linha, 4) AS VALOR_TOTAL
      FROM linhas x CROSS JOIN ord CROSS JOIN comum c CROSS JOIN totais_b t
      JOIN lote_b b ON b.id_lote_abate = x.id_lote_abate
      JOIN grupo_b g ON g.grupo = CASE WHEN ord.recibo_unico THEN 0 ELSE x.sequencia_lote END
      WINDOW grupo AS (PARTITION BY CASE WHEN ord.recibo_unico THEN 0 ELSE x.sequencia_lote END))"),
               "f.LOTE, f.ESPECIE, f.PESO_INICIAL_CLASSIFICACAO DESC NULLS LAST, f.QUALIDADE");
}

QString RelatorioContrato() {
    return QStringLiteral("/*PRG# 3362*/") + QString::fromLatin1(kBase) +
           QString::fromLatin1(kBaseB) +
           fechamentoB(
               QStringLiteral(R"(
SELECT z.*,
       round(sum(z.ARROBA * z.VALOR_BASE) OVER pagina / nullif(sum(z.ARROBA) OVER pagina, 0), 2) AS MEDIA_VALOR_BASE,
       round(sum(z.ARROBA * z.VALOR_BONUS_DESCONTO) OVER pagina / nullif(sum(z.ARROBA) OVER pagina, 0), 2) AS MEDIA_VALOR_BONUS_DESCONTO,
       round(sum(z.ARROBA * z.ACRESCIMO_HABILITACAO) OVER pagina / nullif(sum(z.ARROBA) OVER pagina, 0), 2) AS MEDIA_ACRESCIMO_HABILITACAO,
       round(sum(z.ARROBA * z.VALOR_NEGOCIADO) OVER pagina / nullif(sum(z.ARROBA) OVER pagina, 0), 2) AS MEDIA_VALOR_NEGOCIADO
  FROM (SELECT y.*, round(y.PESO_LIQUIDO / 15 * y.VALOR_ACERTO, 4) AS VALOR_TOTAL
          FROM (SELECT w.*,
                       round(w.VALOR_NEGOCIADO
                             - CASE WHEN w.TIPO_DESCONTO = 'V' THEN w.DESCONTO_CLASSIFICACAO
                                    ELSE w.VALOR_NEGOCIADO * w.DESCONTO_CLASSIFICACAO / 100 END
                             - w.VALOR_NEGOCIADO * w.DESCONTO_TIPIFICACAO / 100, 2) AS VALOR_ACERTO
                  FROM (SELECT v.*,
                               round(v.VALOR_BASE
                                     + CASE WHEN v.TIPO_VALOR = 'V' THEN v.VALOR_BONUS_DESCONTO
                                            ELSE v.VALOR_BASE * v.VALOR_BONUS_DESCONTO / 100 END
                                     + CASE WHEN v.TP_ACRESCIMO = 'V' THEN v.ACRESCIMO_HABILITACAO
                                            ELSE v.VALOR_BASE * v.ACRESCIMO_HABILITACAO / 100 END, 2) AS VALOR_NEGOCIADO
                          FROM (SELECT )") +
                   QString::fromLatin1(kColunasB) + QStringLiteral(R"(,
                                       x.descricao_classificacao AS FAIXA_PESAGEM,
                                       x.descricao_linha_abate AS CLASSIFICACAO,
                                       da.sigla AS HABILITACAO,
                                       coalesce(ord.valor_base_macho, 0)
                                         + coalesce(ord.valor_base_macho, 0) * coalesce(ord.percentual_acrescimo_funrural, 0) / 100
                                         + CASE WHEN ord.tipo_ajuste_macho_prazo = 'V' THEN coalesce(ord.ajuste_macho_prazo, 0)
                                                ELSE coalesce(ord.valor_base_macho, 0) * coalesce(ord.ajuste_macho_prazo, 0) / 100 END
                                           AS VALOR_BASE,
                                       coalesce(x.valor_bonus_desconto, 0) AS VALOR_BONUS_DESCONTO, x.tipo_valor AS TIPO_VALOR,
                                       CASE WHEN x.tipo_valor = 'V' THEN korva_fin.pkg_indice__cifra_moeda(ord.codigo_indice)
                                            ELSE '%' END AS UNIDADE_BONUS_DESCONTO,
                                       coalesce(x.acrescimo_habilitacao, 0) AS ACRESCIMO_HABILITACAO,
                                       x.tp_acrescimo_habilitacao AS TP_ACRESCIMO,
                                       CASE WHEN x.tp_acrescimo_habilitacao = 'V' THEN korva_fin.pkg_indice__cifra_moeda(ord.codigo_indice)
                                            ELSE '%' END AS UNIDADE_ACRESCIMO_HABILITACAO,
                                       CASE WHEN coalesce(ord.id_contrato_mp, 0) > 0 THEN 0
                                            WHEN x.tipo_desconto = 'P' THEN coalesce(x.desconto_classificacao_cad, 0)
                                            ELSE coalesce(korva_pec.pkg_classificacao_pesagem__valor_desconto_por_indice(
                                                     x.id_classificacao_pesagem, ord.codigo_indice), 0) END AS DESCONTO_CLASSIFICACAO,
                                       CASE WHEN coalesce(ord.id_contrato_mp, 0) > 0 THEN 'P' ELSE x.tipo_desconto END AS TIPO_DESCONTO,
                                       coalesce(x.desconto_tipificacao_cad, 0) AS DESCONTO_TIPIFICACAO,
                                       '%' AS UNIDADE_DESCONTO_TIPIFICACAO
                                  FROM linhas x CROSS JOIN ord CROSS JOIN comum c CROSS JOIN totais_b t
                                  JOIN lote_b b ON b.id_lote_abate = x.id_lote_abate
                                  JOIN grupo_b g ON g.grupo = CASE WHEN ord.recibo_unico THEN 0 ELSE x.sequencia_lote END
                                  LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = ord.id_destino_abate
                                 WINDOW grupo AS (PARTITION BY CASE WHEN ord.recibo_unico THEN 0 ELSE x.sequencia_lote END)) v) w) y) z
WINDOW pagina AS (PARTITION BY z.SEQUENCIA))"),
               "f.LOTE, f.ESPECIE, f.PESO_INICIAL_CLASSIFICACAO DESC NULLS LAST, f.QUALIDADE");
}

QString RelatorioA() {
    return QStringLiteral("/*PRG# 3362*/") + QString::fromLatin1(kBase) + QStringLiteral(R"(,
fonte AS (
    SELECT p.*, l.numero_lote, l.observacoes_acerto, l.habilitado_ue AS lote_ue,
           CASE WHEN ord.por_arroba THEN p.peso_liquido * p.valor_unitario / 15
                ELSE p.peso_liquido * p.valor_unitario END AS total_linha,
           cl.descricao AS descricao_classificacao, ec.descricao AS especie_pesagem,
           t.descricao AS tipificacao_normal, t.sigla, q.descricao AS descricao_qualidade, i.descricao AS descricao_idade,
           coalesce(p.desconto, t.desconto) AS desconto_efetuado
      FROM korva_pec.lote_abate_preco p
      JOIN lotes l ON l.id_lote_abate = p.id_lote_abate
      CROSS JOIN ord
      JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
      LEFT JOIN korva_pec.especie_gado ec ON ec.id_especie_gado = cl.id_especie_gado
      LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
      LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
      LEFT JOIN korva_pec.idade i ON i.id_idade = p.id_idade
     WHERE p.tipo_peso = ord.tipo_peso_ordem
       AND p.quantidade > 0
       AND (p.tipo_peso = 'V' OR coalesce(t.graxaria, 0) <> 1 OR ord.com_graxaria)
       AND NOT (ord.peso_morto = 1 AND l.data_inicio IS NOT NULL
                AND coalesce((SELECT sum(lc.quantidade) FROM korva_pec.lote_abate_curral lc
                               WHERE lc.id_lote_abate = l.id_lote_abate), 1) <= 0)),
-- The value of every lot a settlement covers, listed or not: a settlement's figures are
-- shared over all its lots.
valor_acertado AS (
    SELECT p.id_lote_abate,
           sum(CASE WHEN ord.por_arroba THEN p.peso_liquido * p.valor_unitario / 15
                    ELSE p.peso_liquido * p.valor_unitario END) AS valor
      FROM korva_pec.lote_abate_preco p CROSS JOIN ord
     WHERE p.tipo_peso = ord.tipo_peso_ordem
       AND p.id_lote_abate IN (SELECT a.id_lote_abate FROM acertos a)
     GROUP BY p.id_lote_abate),
partes AS (
    SELECT a.id_acerto, a.id_lote_abate, a.valor_funrural,
           round(coalesce(v.valor, 0) * a.aliquota_funrural / 100, 2) AS parte,
           min(a.id_lote_abate) OVER (PARTITION BY a.id_acerto) AS menor_lote
      FROM acertos a CROSS JOIN ord LEFT JOIN valor_acertado v ON v.id_lote_abate = a.id_lote_abate
     WHERE a.valor_funrural > 0 AND coalesce(ord.funrural_livre, 0) <> 1),
partes2 AS (
    SELECT p.*, sum(p.parte) OVER (PARTITION BY p.id_acerto) AS soma_partes FROM partes p),
-- The IRRF and CSLL withheld on each settlement's entry invoices.
impostos_acerto AS (
    SELECT an.id_acerto,
           sum(te.imposto_creditado) FILTER (WHERE te.codigo_tipo_imposto = 5) AS irrf,
           sum(te.imposto_creditado) FILTER (WHERE te.codigo_tipo_imposto = 11) AS csll
      FROM korva_pec.acerto_nota_fiscal an
      JOIN korva_mat.tributacao_entrada te ON te.sequencial_nota_entrada = an.sequencial_nota_entrada
     WHERE an.tipo_nota <> 'C' AND te.codigo_tipo_tributacao = 1
       AND an.id_acerto IN (SELECT a.id_acerto FROM acertos a)
     GROUP BY an.id_acerto),
-- A settlement's expenses, IRRF and CSLL are shared over its lots by their values, rounded to
-- the cent; its smallest lot takes what the rounding left (all of it when no lot has a value),
-- so the lots of a settlement deduct them once between them.
cotas AS (
    SELECT a.id_acerto, a.id_lote_abate,
           a.id_lote_abate = min(a.id_lote_abate) OVER acerto AS menor,
           coalesce(a.valor_despesas, 0) AS despesas, coalesce(i.irrf, 0) AS irrf,
           coalesce(i.csll, 0) AS csll,
           coalesce(v.valor, 0) / nullif(sum(coalesce(v.valor, 0)) OVER acerto, 0) AS fracao
      FROM acertos a
      LEFT JOIN valor_acertado v ON v.id_lote_abate = a.id_lote_abate
      LEFT JOIN impostos_acerto i ON i.id_acerto = a.id_acerto
    WINDOW acerto AS (PARTITION BY a.id_acerto)),
cotas2 AS (
    SELECT c.*, coalesce(round(c.despesas * c.fracao, 2), 0) AS cota_despesas,
           coalesce(round(c.irrf * c.fracao, 2), 0) AS cota_irrf,
           coalesce(round(c.csll * c.fracao, 2), 0) AS cota_csll
      FROM cotas c),
deducoes_lote AS (
    SELECT c.id_lote_abate,
           sum(c.cota_despesas + CASE WHEN c.menor THEN c.despesas - c.soma_despesas ELSE 0 END) AS despesas,
           sum(c.cota_irrf + CASE WHEN c.menor THEN c.irrf - c.soma_irrf ELSE 0 END) AS irrf,
           sum(c.cota_csll + CASE WHEN c.menor THEN c.csll - c.soma_csll ELSE 0 END) AS csll
      FROM (SELECT c.*, sum(c.cota_despesas) OVER acerto AS soma_despesas,
                   sum(c.cota_irrf) OVER acerto AS soma_irrf, sum(c.cota_csll) OVER acerto AS soma_csll
              FROM cotas2 c WINDOW acerto AS (PARTITION BY c.id_acerto)) c
     GROUP BY c.id_lote_abate),
lote_a AS (
    SELECT l.id_lote_abate AS lote_id,
           coalesce((SELECT sum(p.parte + CASE WHEN p.id_lote_abate = p.menor_lote THEN p.valor_funrural - p.soma_partes ELSE 0 END)
                       FROM partes2 p WHERE p.id_lote_abate = l.id_lote_abate), 0) AS funrural_lote,
           coalesce(dl.despesas, 0) AS despesas, coalesce(dl.irrf, 0) AS irrf, coalesce(dl.csll, 0) AS csll,
           coalesce((SELECT round(sum(coalesce(v.quantidade, 0) * coalesce(a.valor_fundesa_cabeca, 0)), 2)
                       FROM acertos a WHERE a.id_lote_abate = l.id_lote_abate), 0) AS fundesa,
           coalesce(bp.bonus_fidelidade, 0) AS perc_fidelidade, coalesce(bp.bonus_ue, 0) AS perc_ue,
           coalesce(bp.bonus_peso, 0) + coalesce(bp.bonus_acabamento, 0) + coalesce(bp.bonus_idade, 0) AS perc_qualidade,
           (SELECT pr.descricao FROM korva_pec.recebimento_gado rg
              JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = rg.id_propriedade_rural
             WHERE rg.id_ordem_compra_gado = l.id_ordem_compra_gado ORDER BY rg.id_recebimento_gado LIMIT 1) AS propriedade_receb,
           (SELECT cid.descricao || '|' || coalesce(est.nome, cid.uf) FROM korva_pec.recebimento_gado rg
              JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = rg.id_propriedade_rural
              JOIN korva_fin.cep cep ON cep.cep = pr.cep
              JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
              LEFT JOIN korva_mat.estado est ON est.uf = cid.uf
             WHERE rg.id_ordem_compra_gado = l.id_ordem_compra_gado ORDER BY rg.id_recebimento_gado LIMIT 1) AS cidade_uf_receb,
           substr(coalesce(korva_pec.pkg_lote_abate__nome_pecuarista_lote(l.id_lote_abate),
                           korva_pec.pkg_lote_abate__nome_pecuarista(l.id_ordem_compra_gado)), 1, 200) AS pecuarista_lote
      FROM lotes l
      LEFT JOIN valor_lote v ON v.id_lote_abate = l.id_lote_abate
      LEFT JOIN deducoes_lote dl ON dl.id_lote_abate = l.id_lote_abate
      LEFT JOIN korva_pec.bonus_pecuarista_lote bl ON bl.id_lote_abate = l.id_lote_abate
      LEFT JOIN korva_pec.bonus_pecuarista bp ON bp.id_bonus_pecuarista = bl.id_bonus_pecuarista),
pauta AS (
    SELECT f.id_lote_abate_preco, pa.valor
      FROM fonte f CROSS JOIN ord
      LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = ord.id_propriedade_rural
      LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
      LEFT JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
      JOIN korva_pec.pauta_compra_gado pa ON pa.id_especie_gado = f.especie_pauta AND pa.uf = cid.uf),
itens_acerto AS (
    SELECT a.id_acerto, a.acerto_pessoa_juridica, a.aliquota_fundepec, a.aliquota_fundeinfra, it.*
      FROM korva_pec.acerto a JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
      JOIN korva_pec.item_especie_nota it
        ON (coalesce(a.acerto_pessoa_juridica, 0) = 0 AND it.sequencial_nota_entrada = a.sequencial_nota_entrada)
        OR (a.acerto_pessoa_juridica = 1 AND it.sequencial_nota_entrada IN
              (SELECT an.sequencial_nota_entrada FROM korva_pec.acerto_nota_fiscal an WHERE an.id_acerto = a.id_acerto))
     WHERE a.cancelado = 0),
fundos_a AS (
    SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM korva_pec.acerto a JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
                                   WHERE a.cancelado = 0)
                THEN round(coalesce((SELECT sum(pa.valor * f.quantidade) FROM fonte f JOIN pauta pa USING (id_lote_abate_preco)), 0)
                           * coalesce(par.aliquota_fundepec, 0) / 100, 2)
                ELSE coalesce(nullif(round(coalesce((SELECT sum(i.valor_unit_pauta_fundepec * i.quantidade * i.aliquota_fundepec / 100)
                                                        FROM itens_acerto i), 0), 2), 0),
                              round(coalesce((SELECT sum(pv.valor * i.quantidade) FROM itens_acerto i
                                                JOIN (SELECT DISTINCT f.especie_pauta, pa.valor FROM fonte f JOIN pauta pa USING (id_lote_abate_preco)) pv
                                                  ON pv.especie_pauta = i.id_especie_gado), 0)
                                    * coalesce(par.aliquota_fundepec, 0) / 100, 2)) END AS fundepec,
           CASE WHEN NOT EXISTS (SELECT 1 FROM korva_pec.acerto a JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
                                   WHERE a.cancelado = 0)
                THEN round(coalesce((SELECT sum(pa.valor * f.quantidade) FROM fonte f JOIN pauta pa USING (id_lote_abate_preco)), 0)
                           * coalesce(par.aliquota_fundeinfra, 0) / 100, 2)
                ELSE coalesce(nullif(round(coalesce((SELECT sum(i.valor_unit_pauta_fundeinfra * i.quantidade * i.aliquota_fundeinfra / 100)
                                                        FROM itens_acerto i), 0), 2), 0),
                              round(coalesce((SELECT sum(pv.valor * i.quantidade) FROM itens_acerto i
                                                JOIN (SELECT DISTINCT f.especie_pauta, pa.valor FROM fonte f JOIN pauta pa USING (id_lote_abate_preco)) pv
                                                  ON pv.especie_pauta = i.id_especie_gado), 0)
                                    * coalesce(par.aliquota_fundeinfra, 0) / 100, 2)) END AS fundeinfra,
           (SELECT max(coalesce(ne.desconto_tfsa, 0)) FROM korva_pec.acerto a
              JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
              JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto AND an.tipo_nota <> 'C'
              JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada) AS tfsa,
           CASE WHEN par.impr_frete_comiss_despesa_gta = 1 THEN
               coalesce((SELECT sum(CASE WHEN ec.operacao = 'C' THEN cc.valor ELSE -cc.valor END)
                           FROM korva_ven.conta_corrente_entidade cc
                           JOIN korva_fin.especie_comissao ec ON ec.codigo_especie_comissao = cc.codigo_especie_comissao
                           JOIN korva_pec.acerto a ON a.id_acerto = cc.id_acerto
                           JOIN ord ON ord.id_ordem_compra_gado = a.id_ordem_compra_gado
                          WHERE cc.id_tipo_entidade = 10 AND cc.tipo = 'CG' AND cc.sequencial_nota_saida IS NULL), 0)
           ELSE 0 END AS comissao,
           CASE WHEN par.impr_frete_comiss_despesa_gta = 1 THEN
               coalesce((SELECT sum(CASE WHEN ec.operacao = 'C' THEN cc.valor ELSE -cc.valor END)
                           FROM korva_ven.conta_corrente_entidade cc
                           JOIN korva_fin.especie_comissao ec ON ec.codigo_especie_comissao = cc.codigo_especie_comissao
                           CROSS JOIN ord
                          WHERE cc.id_tipo_entidade = 7 AND cc.tipo = 'FG' AND cc.sequencial_nota_saida IS NULL
                            AND ((cc.id_recebimento_gado IS NOT NULL AND cc.documento = cc.id_recebimento_gado
                                  AND cc.id_recebimento_gado IN (SELECT rg.id_recebimento_gado FROM korva_pec.recebimento_gado rg
                                                                  WHERE rg.id_ordem_compra_gado = ord.id_ordem_compra_gado))
                              OR (cc.id_recebimento_gado IS NULL AND cc.documento IN
                                    (SELECT ne.nota_entrada FROM korva_pec.acerto a
                                       JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto AND an.tipo_nota <> 'C'
                                       JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada
                                      WHERE a.id_ordem_compra_gado = ord.id_ordem_compra_gado AND a.cancelado = 0)))), 0)
           ELSE 0 END AS frete,
           CASE WHEN par.impr_frete_comiss_despesa_gta = 1 THEN
               coalesce((SELECT sum(g.valor_gta) FROM korva_pec.gta g
                           JOIN korva_pec.recebimento_gado rg ON rg.id_recebimento_gado = g.id_recebimento_gado
                           JOIN ord ON ord.id_ordem_compra_gado = rg.id_ordem_compra_gado), 0)
           ELSE 0 END AS gta,
           coalesce(pc.programa_bonus, 0) = 1 AND coalesce((SELECT o.participa_programa_bonus FROM ord o), 0) = 1 AS bonus_ativo,
           coalesce(par.imprime_inss, 0) AS imprime_inss, coalesce(pc.programa_bonus, 0) AS programa_bonus
      FROM ord
      JOIN korva_pec.parametros par ON par.codigo_empresa = ord.codigo_empresa
      LEFT JOIN korva_pec.parametro_ordem_compra_gado pc ON pc.codigo_empresa = ord.codigo_empresa),
linha_a AS (
    SELECT f.*, la.*, fa.*,
           CASE WHEN coalesce(ord.funrural_livre, 0) = 1 THEN 0
                ELSE round(f.total_linha * ord.aliquota_parametro / 100, 2) END AS funrural_calculado
      FROM fonte f CROSS JOIN ord CROSS JOIN fundos_a fa
      JOIN lote_a la ON la.lote_id = f.id_lote_abate),
linha_b AS (
    SELECT x.*,
           CASE WHEN x.funrural_lote <> 0 THEN x.funrural_lote
                ELSE sum(x.funrural_calculado) OVER (PARTITION BY x.id_lote_abate) END AS funrural,
           -- The bonus is paid on a line's value less its Funrural: its own, or its share of the
           -- lot's by value, so a lot of several lines deducts the lot's Funrural once.
           CASE WHEN x.imprime_inss <> 1 THEN 0
                WHEN x.funrural_lote <> 0
                THEN coalesce(x.funrural_lote * x.total_linha
                              / nullif(sum(x.total_linha) OVER (PARTITION BY x.id_lote_abate), 0), 0)
                ELSE x.funrural_calculado END AS funrural_deduzido
      FROM linha_a x),
linha_c AS (
    SELECT x.*,
           sum(CASE WHEN x.bonus_ativo THEN round((x.total_linha - x.funrural_deduzido) * x.perc_fidelidade / 100, 2) ELSE 0 END) OVER ()
               AS bonus_fidelidade,
           sum(CASE WHEN x.bonus_ativo AND x.lote_ue = 1 THEN round((x.total_linha - x.funrural_deduzido) * x.perc_ue / 100, 2) ELSE 0 END)
               OVER () AS bonus_ue,
           sum(CASE WHEN x.bonus_ativo THEN round((x.total_linha - x.funrural_deduzido) * x.perc_qualidade / 100, 2) ELSE 0 END) OVER ()
               AS bonus_qualidade,
           round(sum(x.total_linha) OVER (), 4) AS total_geral,
           sum(x.quantidade) OVER () AS quantidade_total,
           round(sum(x.total_linha) OVER () / nullif(sum(x.peso_liquido) OVER (), 0)
                 * CASE WHEN (SELECT o.por_arroba FROM ord o) THEN 15 ELSE 1 END, 4) AS valor_unitario_medio
      FROM linha_b x),
-- The deductions of the statement: what each listed lot owes (its own, and its share of its
-- settlements'), summed over the lots.
deducoes AS (
    SELECT sum(d.funrural) AS funrural, sum(d.despesas) AS despesas, sum(d.irrf) AS irrf, sum(d.csll) AS csll,
           sum(d.fundesa) AS fundesa
      FROM (SELECT DISTINCT ON (x.id_lote_abate) x.funrural, x.despesas, x.irrf, x.csll, x.fundesa
              FROM linha_b x ORDER BY x.id_lote_abate) d)
SELECT m.*,
       round(m.TOTAL_GERAL - m.DESPESAS - m.VALOR_ADIANTAMENTO - CASE WHEN m.IMPRIME_INSS = 1 THEN m.FUNRURAL_LOTE_TOTAL ELSE 0 END
             - m.VALOR_IRRF - m.VALOR_CSLL + m.VALOR_BONUS_FIDELIDADE + m.VALOR_BONUS_UE + m.VALOR_BONUS_QUALIDADE
             + m.VALOR_COMISSAO + m.VALOR_FRETE + m.VALOR_GTA - m.DESCONTO_TFSA, 2)
         - m.FUNDEPEC - m.VALOR_FUNDESA - m.VALOR_FUNDEINFRA AS VALOR_TOTAL_GERAL
  FROM (SELECT x.id_lote_abate AS LOTE_DA_LINHA, x.especie_pesagem AS "ESPECIE PESAGEM",
               x.descricao_classificacao AS CLASSIFICACAO, x.tipificacao_normal AS TIPIFICACAO_NORMAL, x.sigla AS SIGLA,
               x.descricao_qualidade AS DESCRICAO, x.descricao_idade AS ID_IDADE,
               x.desconto_efetuado AS "DESCONTO EFETUADO", x.valor_unitario AS VALOR_UNITARIO, x.observacoes_acerto AS OBSERVACOES_ACERTO,
               sum(x.quantidade) AS QUANTIDADE, sum(x.peso) AS PESO, sum(x.peso_liquido) AS PESO_LIQUIDO,
               sum(round(x.total_linha, 4)) AS TOTAL,
               x.funrural AS FUNRURAL_LOTE, dd.funrural AS FUNRURAL_LOTE_TOTAL,
               dd.funrural + coalesce(x.tfsa, 0) AS VALOR_FUNRURAL,
               CASE WHEN dd.fundesa > 0 THEN dd.fundesa ELSE x.fundepec END AS VALOR_FUNDEPEC,
               x.fundepec AS FUNDEPEC, x.fundeinfra AS VALOR_FUNDEINFRA, dd.fundesa AS VALOR_FUNDESA,
               x.bonus_fidelidade AS VALOR_BONUS_FIDELIDADE, x.bonus_ue AS VALOR_BONUS_UE,
               x.bonus_qualidade AS VALOR_BONUS_QUALIDADE, x.perc_fidelidade AS PERC_BONUS_FIDELIDADE,
               x.perc_ue AS PERC_BONUS_UE, x.perc_qualidade AS PERC_BONUS_QUALIDADE,
               dd.despesas AS DESPESAS, ord.adiantamento AS VALOR_ADIANTAMENTO, dd.irrf AS VALOR_IRRF, dd.csll AS VALOR_CSLL,
               x.frete AS VALOR_FRETE, x.gta AS VALOR_GTA, x.comissao AS VALOR_COMISSAO, coalesce(x.tfsa, 0) AS DESCONTO_TFSA,
               x.programa_bonus AS PROGRAMA_BONUS, x.imprime_inss AS IMPRIME_INSS,
               x.total_geral AS TOTAL_GERAL, x.quantidade_total AS QUANTIDADE_TOTAL,
               x.valor_unitario_medio AS VALOR_UNITARIO_MEDIO,
               c.DESCRICAO_MOEDA, c.ID_PECUARISTA, c.NOME_ASSESSOR AS ASSESSOR,
               coalesce(x.pecuarista_lote, c.NOME_ASSESSOR, c.NOME_PROPRIETARIO) AS PECUARISTA,
               x.propriedade_receb AS PROPRIEDADE_RURAL, split_part(x.cidade_uf_receb, '|', 1) AS CIDADE,
               split_part(x.cidade_uf_receb, '|', 2) AS NOMEUF,
               (SELECT min(l.data_inicio) FROM lotes l) AS DATA_INICIO,
               (SELECT substr(string_agg(DISTINCT l.numero_lote::text, ', '), 1, 200) FROM lotes l) AS NUMERO_LOTE,
               (SELECT min(l.id_lote_abate) FROM lotes l) AS ID_LOTE_ABATE,
               ord.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO,
               c.DATA_ABATE, c.E_MAIL_COMPRADOR, c.E_MAIL_PECUARISTA, c.NOME_FANTASIA_EMPRESA, c.CIDADE_EMPRESA, c.UF_EMPRESA
          FROM linha_c x CROSS JOIN ord CROSS JOIN comum c CROSS JOIN deducoes dd
         GROUP BY x.id_lote_abate, x.especie_pesagem, x.descricao_classificacao, x.tipificacao_normal, x.sigla,
                  x.descricao_qualidade, x.descricao_idade, x.desconto_efetuado, x.valor_unitario, x.observacoes_acerto,
                  x.funrural, x.tfsa, x.fundesa, x.fundepec, x.fundeinfra, x.bonus_fidelidade, x.bonus_ue, x.bonus_qualidade,
                  x.perc_fidelidade, x.perc_ue, x.perc_qualidade, x.despesas, x.irrf, x.csll, x.frete, x.gta, x.comissao,
                  x.programa_bonus, x.imprime_inss, x.total_geral, x.quantidade_total, x.valor_unitario_medio,
                  x.pecuarista_lote, x.propriedade_receb, x.cidade_uf_receb, ord.adiantamento, ord.id_ordem_compra_gado,
                  c.DESCRICAO_MOEDA, c.ID_PECUARISTA, c.NOME_ASSESSOR, c.NOME_PROPRIETARIO, c.DATA_ABATE,
                  c.E_MAIL_COMPRADOR, c.E_MAIL_PECUARISTA, c.NOME_FANTASIA_EMPRESA, c.CIDADE_EMPRESA, c.UF_EMPRESA,
                  dd.funrural, dd.despesas, dd.irrf, dd.csll, dd.fundesa) m
 ORDER BY m.SIGLA, m.TIPIFICACAO_NORMAL, m."ESPECIE PESAGEM" DESC, m.LOTE_DA_LINHA, m.CLASSIFICACAO)");
}

QString AcertoFormaPagamento() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT substr(string_agg(to_char(d.data, 'DD/MM/YYYY'), ', ' ORDER BY d.data), 1, 1000) AS VENCIMENTO
  FROM (SELECT DISTINCT to_date(btrim(t.texto), 'DD/MM/YYYY') AS data
          FROM korva_pec.lote_abate l
          CROSS JOIN LATERAL regexp_split_to_table(korva_pec.pkg_lote_abate__vencimento_acerto(l.id_lote_abate), ',') t (texto)
         WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
           AND (CAST(:FILTRA_LOTE_ABATE AS numeric) = 0 OR l.id_lote_abate IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1))
           AND btrim(t.texto) <> '') d)");
}

QString PesagemFeto() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT f.peso AS PESO, f.tara AS TARA, f.peso + f.tara AS PESO_BRUTO, r.sequencia_abate AS SEQUENCIA_ABATE
  FROM korva_pec.pesagem_feto f
  JOIN korva_pec.registro_abate r ON r.id_registro_abate = f.id_registro_abate
 WHERE r.id_lote_abate = :ID_LOTE_ABATE AND f.data_estorno IS NULL
 ORDER BY r.sequencia_abate)");
}

QString ResumoQualidade() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT g.*, round(g.QUANTIDADE / nullif(sum(g.QUANTIDADE) OVER (), 0) * 100) AS PERCENTUAL,
       round(g.PESO_LIQUIDO / nullif(g.QUANTIDADE, 0), 2) AS MEDIA_KG,
       round(g.PESO_LIQUIDO / 15 / nullif(g.QUANTIDADE, 0), 2) AS MEDIA_ARROBA
  FROM (SELECT q.descricao AS QUALIDADE, sum(p.quantidade) AS QUANTIDADE, sum(p.peso_liquido) AS PESO_LIQUIDO
          FROM korva_pec.lote_abate_preco p
          JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
          LEFT JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
          LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
         WHERE l.id_ordem_compra_gado = :ORDEM_COMPRA
           AND (CAST(:SEQUENCIA AS numeric) = 0 OR l.sequencia = CAST(:SEQUENCIA AS numeric))
           AND (CAST(:FILTRA_LOTE_ABATE AS numeric) = 0 OR l.id_lote_abate IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1))
           AND coalesce(t.graxaria, 0) <> 1
         GROUP BY q.descricao) g
 ORDER BY g.QUALIDADE)");
}

QString ResumoIdade() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT g.IDADE, g.QUANTIDADE, g.PESO_LIQUIDO,
       round(g.PESO_LIQUIDO / nullif(g.QUANTIDADE, 0), 2) AS MEDIA_KG,
       round(g.PESO_LIQUIDO / 15 / nullif(g.QUANTIDADE, 0), 2) AS MEDIA_ARROBA
  FROM (SELECT i.descricao AS IDADE, i.codigo_idade, count(*)::numeric AS QUANTIDADE,
               sum(coalesce(c.peso1, 0)) + sum(coalesce(c.peso2, 0)) AS PESO_LIQUIDO
          FROM korva_pec.registro_abate r
          JOIN korva_pec.lote_abate l ON l.id_lote_abate = r.id_lote_abate
          JOIN korva_pec.carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
          JOIN korva_pec.idade i ON i.id_idade = r.id_idade
         WHERE l.id_ordem_compra_gado = :ORDEM_COMPRA
           AND (CAST(:SEQUENCIA AS numeric) = 0 OR l.sequencia = CAST(:SEQUENCIA AS numeric))
           AND (CAST(:FILTRA_LOTE_ABATE AS numeric) = 0 OR l.id_lote_abate IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1))
         GROUP BY i.descricao, i.codigo_idade) g
 ORDER BY g.codigo_idade)");
}

QString NotasProdutor() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT korva_pec.pkg_nota_fiscal_produtor__concatena_nota_produtor(:ID_ORDEM_COMPRA_GADO) AS NOTAS,
       (SELECT sum(n.valor_total_bruto) FROM korva_pec.nota_fiscal_produtor n
         WHERE n.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO) AS VALOR_NOTAS)");
}

QString ContasBancariasEntidade() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT c.codigo_banco AS CODIGO_BANCO, b.nome AS NOME_BANCO, c.codigo_banco || ' - ' || b.nome AS BANCO,
       c.agencia AS AGENCIA, c.digito_agencia AS DIGITO_AGENCIA, c.agencia || '-' || coalesce(c.digito_agencia, '') AS AGENCIA_DV,
       c.conta AS CONTA, c.digito_conta AS DIGITO_CONTA, c.conta || '-' || coalesce(c.digito_conta, '') AS CONTA_DV,
       CASE WHEN c.tipo_conta = 1 THEN 'Corrente' ELSE 'Poupança' END AS TIPO,
       coalesce(c.nome, e.nome) AS FAVORECIDO, coalesce(c.cnpj_cpf_favorecido, e.cpf_cnpj) AS CNPJ_CPF
  FROM korva_fin.conta_corrente_entidade c
  JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
 WHERE c.id_entidade = :ID_ENTIDADE AND c.tipo_conta IN (1, 2)
 ORDER BY c.id_conta_corrente_entidade)");
}

QString AcertoContasBancarias() {
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT c.codigo_banco AS CODIGO_BANCO, b.nome AS NOME_BANCO, c.codigo_banco || ' - ' || b.nome AS BANCO,
       c.agencia AS AGENCIA, c.digito_agencia AS DIGITO_AGENCIA, c.conta AS CONTA, c.digito_conta AS DIGITO_CONTA,
       CASE WHEN c.tipo_conta = 1 THEN 'Corrente' ELSE 'Poupança' END AS TIPO,
       e.nome AS FAVORECIDO, coalesce(c.cnpj_cpf_favorecido, e.cpf_cnpj) AS CNPJ_CPF
  FROM korva_pec.acerto_conta_bancaria a
  JOIN korva_fin.conta_corrente_entidade c ON c.id_conta_corrente_entidade = a.id_conta_corrente_entidade
  JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = c.codigo_banco
 WHERE a.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY a.id_acerto_conta_bancaria)");
}

QString InsereNotificacao() {
    return QStringLiteral(R"(/*PRG# 3362*/
INSERT INTO korva.notificacao (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
                               destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, current_date, btrim(current_user), 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KORVA_PEC.LOTE_ABATE', 0, :CODIGO_EMPRESA))");
}

QString InsereAnexo() {
    return QStringLiteral(R"(/*PRG# 3362*/
INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO))");
}

}  // namespace korva::documents::sql
