/*
 * Builds the PostgreSQL text of the slaughter romaneio queries; nothing is run here, and the
 * caller binds the named parameters. The functions join shared fragments (the set of lots, the
 * rancher columns and their joins, the lot's price lines) with their own columns, while two small
 * helpers produce the text of percentage and arroba expressions. Some queries cover one lot,
 * others a purchase order narrowed by an optional lot or list of lots. Fragments are pasted as
 * plain text, so their table aliases, closing parentheses and final WHERE clause are part of what
 * the functions rely on. LayoutM also returns the first and last carcass ids, the range that
 * TotalGeralM takes as parameters.
 */
#include "documents/reports/RomaneioSql.h"

namespace korva::documents::sql {

namespace {

// A percentage as the romaneio prints it: two decimals with a comma and " %"; "0 %" when the
// divisor is not positive.
QString percentual(const char* dividendo, const char* divisor) {
    // Both texts go in with a single arg call, so a percent sign inside one of them is not read as
    // a placeholder. With 270 over 500 the result is "54,00 %". The coalesce turns a null divisor
    // into the "0 %" case and the test comes before the division, so zero never divides; a null
    // dividend over a positive divisor still gives null.
    return QStringLiteral(
               "CASE WHEN coalesce(%2, 0) > 0 THEN replace(to_char(round((%1) / (%2) * 100, 2), "
               "'FM999999990.00'), '.', ',') || ' %' ELSE '0 %' END")
        .arg(QString::fromLatin1(dividendo), QString::fromLatin1(divisor));
}

// The lots of the romaneio over a set (see the header).
const char* const kLotes = R"(
          FROM korva_pec.lote_abate l
         WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
           AND (:ID_LOTE_ABATE = 0 OR l.id_lote_abate = :ID_LOTE_ABATE)
           AND (:FILTRA_LOTE_ABATE = 0 OR l.id_lote_abate IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)))";

// The rancher of a romaneio (the lot's, else the order's, else the assessor of an order without
// owner, else the owner), the order's property, its address and city; over the order `o` and
// the lot `l`, with the joins below.
const char* const kPecuarista = R"(
               substr(coalesce(korva_pec.pkg_lote_abate__nome_pecuarista_lote(l.id_lote_abate),
                               korva_pec.pkg_lote_abate__nome_pecuarista(o.id_ordem_compra_gado),
                               CASE WHEN o.id_entidade_proprietario IS NULL THEN ass.nome END, pec.nome), 1, 100)
                   AS PECUARISTA,
               pr.descricao AS PROPRIEDADE,
               btrim(coalesce(pr.endereco, '') || CASE WHEN pr.numero IS NOT NULL THEN ', ' || pr.numero ELSE '' END)
                   AS ENDERECO,
               cid.descricao AS CIDADE)";
// These joins need the order `o` in the query before them and keep their own order, because the
// city is reached through the property's postal code: pr, then cep, then cid. They are all left
// joins, so an order without owner, assessor or property keeps its carcasses and just has null
// columns. LayoutM also reads the state from `cid`, so renaming that alias breaks it.
const char* const kPecuaristaJuncoes = R"(
          LEFT JOIN korva_ven.entidade pec ON pec.id_entidade = o.id_entidade_proprietario
          LEFT JOIN korva_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
          LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
          LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
          LEFT JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade)";

}  // namespace

// Returns one row per slaughtered animal of the lot, with the lot's weights and averages repeated
// on each row. The inner query computes the lot figures with a window, so the outer one can divide
// them by name. Registration, weighing, owner, age, typification, destination, quality and
// weighing class are inner joins: an animal lacking one of them leaves the list and also the head
// count and the sums.
QString RelatorioRomaneioN() {
    // CABECAS counts the rows of the lot, so it is at least 1 on a returned row and the averages
    // cannot divide by zero. QUEBRA is farm weight less gross scale weight, and 0 when there is no
    // farm weight: 10000 kg at the farm and 9700 on the scale give 300, or "3,00 %", and 15.00 a
    // head for 20 animals. The two yields differ in both terms: the first leaves out carcasses
    // marked graxaria and divides by the net scale weight, the second takes all listed carcasses
    // over the net farm weight.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT x.*,
       %1 AS RENDIMENTO_FRIGORIFICO,
       %2 AS RENDIMENTO_PROPRIEDADE,
       round(x.PESO_PROPRIEDADE_LIQUIDO / x.CABECAS, 2) AS MEDIA_PROPRIEDADE,
       round(x.PESO_FRIGORIFICO_LIQUIDO / x.CABECAS, 2) AS MEDIA_FRIGORIFICO,
       round(x.PESO_CARCACAS_LIQUIDO / x.CABECAS, 2) AS MEDIA_ABATE,
       round(x.QUEBRA / x.CABECAS, 2) AS MEDIA_QUEBRA,
       %3 AS PERCENTUAL_QUEBRA
  FROM (SELECT o.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO, l.id_lote_abate AS ID_LOTE_ABATE,
               l.data AS DATA_ABATE, l.sequencia AS SEQUENCIA, l.numero_lote AS NUMERO_LOTE,
               to_char(pec.codigo_entidade, 'FM00000000') || ' - ' || pec.nome AS NOME_FORNECEDOR,
               to_char(ass.codigo_entidade, 'FM00000000') || ' - ' || ass.nome AS NOME_ASSESSOR,
               substr(korva_pec.pkg_lote_abate__propriedade_rural_lote(l.id_lote_abate), 1, 200) AS PROCEDENCIA,
               korva_pec.pkg_lote_abate__notas_fiscais(l.id_lote_abate) AS NOTAS_PRODUTOR,
               korva_pec.pkg_registro_abate__gta_lote_abate(o.id_ordem_compra_gado, l.id_lote_abate, 0) AS GTAS,
               r.sequencia_abate AS SEQUENCIA_ABATE,
               CASE WHEN r.sexo = 'F' THEN 'FÊMEA' ELSE 'MACHO' END AS SEXO,
               i.codigo_idade || ' - ' || i.descricao AS IDADE,
               tc.descricao AS TIPIFICACAO,
               q.id_qualidade_carcaca || ' - ' || q.descricao AS QUALIDADE,
               cl.descricao AS CLASSIFICACAO_PESAGEM,
               tg.descricao AS DESTINO,
               CASE WHEN EXISTS (SELECT 1 FROM korva_pec.registro_abate_ocorrencia ro
                                  WHERE ro.id_registro_abate = r.id_registro_abate) THEN 'Sim' ELSE 'Não' END AS OCORRENCIA,
               cm.codigo_camara || ' - ' || cm.descricao AS CAMARA,
               coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS PESO_CARCACA,
               coalesce(l.peso_fazenda, 0) AS PESO_PROPRIEDADE_BRUTO,
               coalesce(l.peso_fazenda, 0) - coalesce(b.desconto_quilos_lote, 0) AS PESO_PROPRIEDADE_LIQUIDO,
               coalesce(b.balancao_lote_bruto, 0) AS PESO_FRIGORIFICO_BRUTO,
               coalesce(b.balancao_lote_liquido, 0) AS PESO_FRIGORIFICO_LIQUIDO,
               CASE WHEN coalesce(l.peso_fazenda, 0) > 0 THEN l.peso_fazenda - coalesce(b.balancao_lote_bruto, 0)
                    ELSE 0 END AS QUEBRA,
               count(*) OVER w AS CABECAS,
               sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) OVER w AS PESO_CARCACAS_LIQUIDO,
               sum(CASE WHEN coalesce(tg.graxaria, 0) <> 1 THEN coalesce(c.peso1, 0) + coalesce(c.peso2, 0) ELSE 0 END)
                   OVER w AS PESO_CARCACAS_SEM_GRAXARIA
          FROM korva_pec.ordem_compra_gado o
          JOIN korva_pec.lote_abate l ON l.id_ordem_compra_gado = o.id_ordem_compra_gado
          JOIN korva_pec.registro_abate r ON r.id_lote_abate = l.id_lote_abate
          JOIN korva_pec.carcaca_pesagem c ON c.id_carcaca_pesagem = r.id_carcaca_pesagem
          JOIN korva_ven.entidade pec ON pec.id_entidade = o.id_entidade_proprietario
          LEFT JOIN korva_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
          JOIN korva_pec.idade i ON i.id_idade = r.id_idade
          JOIN korva_pec.tipificacao_carcaca tc ON tc.id_tipificacao_carcaca = r.id_tipificacao_carcaca
          JOIN korva_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = r.id_tipificacao
          JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = r.id_qualidade
          JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
          LEFT JOIN korva_mat.endereco_almoxarifado ea ON ea.id_endereco_almoxarifado = r.id_endereco_almoxarifado
          LEFT JOIN korva_mat.camara cm ON cm.id_camara = ea.id_camara
          LEFT JOIN korva_pec.v_carcaca_pesagem_balancao b ON b.id_carcaca_pesagem = c.id_carcaca_pesagem
         WHERE l.id_lote_abate = :id_lote_abate
        WINDOW w AS (PARTITION BY l.id_lote_abate)) x
 ORDER BY x.ID_LOTE_ABATE, x.SEQUENCIA_ABATE)")
        .arg(percentual("x.PESO_CARCACAS_SEM_GRAXARIA", "x.PESO_FRIGORIFICO_LIQUIDO"),
             percentual("x.PESO_CARCACAS_LIQUIDO", "x.PESO_PROPRIEDADE_LIQUIDO"),
             percentual("x.QUEBRA", "x.PESO_PROPRIEDADE_BRUTO"));
}

// Lists the occurrences of the lot's animals, one row each, so an animal with two of them appears
// twice. There is no ORDER BY: a caller that needs a sequence must sort by SEQUENCIA_ABATE itself.
QString OcorrenciasRomaneioN() {
    // The filter on desconto_quilo sits in the join and keeps only occurrence types that take off
    // weight. RelatorioRomaneioN answers "Sim" for an occurrence of any type, so an animal can be
    // marked there and have no row here. The species is id_especie when filled, else
    // id_especie_gado.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT r.sequencia_abate AS SEQUENCIA_ABATE, e.descricao AS DESCRICAO_ESPECIE, t.descricao AS DESCRICAO,
       oq.codigo AS CODIGO, ro.desconto_quilos AS DESCONTO_QUILOS
  FROM korva_pec.registro_abate r
  JOIN korva_pec.registro_abate_ocorrencia ro ON ro.id_registro_abate = r.id_registro_abate
  JOIN korva_pec.ocorrencia_qualidade oq ON oq.id_ocorrencia_qualidade = ro.id_ocorrencia_qualidade
                                        AND oq.desconto_quilo > 0
  JOIN korva_pec.tipo_ocorrencia_qualidade t ON t.id_tipo_ocorrencia_qualidade = oq.id_tipo_ocorrencia_qualidade
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = coalesce(r.id_especie, r.id_especie_gado)
 WHERE r.id_lote_abate = :id_lote_abate)");
}

// Returns the lot's price lines as stored, without grouping or order, so lines that share species,
// age and quality stay separate until the reader adds them up.
QString ResumoAbateRomaneioN() {
    // Only carcass weight lines ('M') are read, whatever the order's peso_morto says, unlike
    // NegociacaoRomaneioN, which follows that flag. The species comes from the weighing
    // classification, so a line without one is left out; a line without age stays, with null age
    // columns.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT cl.id_especie_gado AS ID_ESPECIE_GADO, e.descricao AS DESCRICAO, i.codigo_idade AS CODIGO_IDADE,
       i.descricao AS DESCRICAO_IDADE, q.id_qualidade_carcaca AS ID_QUALIDADE_CARCACA,
       q.descricao AS DESCRICAO_QUALIDADE, cl.id_classificacao_pesagem AS ID_CLASSIFICACAO_PESAGEM,
       cl.descricao AS DESCRICAO_CLASSIFICACAO, p.id_tipificacao_gado AS ID_DESTINO,
       t.descricao AS DESCRICAO_DESTINO, p.quantidade AS QUANTIDADE, p.peso_liquido AS PESO_LIQUIDO
  FROM korva_pec.lote_abate_preco p
  JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
  JOIN korva_pec.especie_gado e ON e.id_especie_gado = cl.id_especie_gado
  JOIN korva_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca
  JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
  LEFT JOIN korva_pec.idade i ON i.id_idade = p.id_idade
 WHERE p.id_lote_abate = :id_lote_abate AND p.tipo_peso = 'M')");
}

// Works in three levels because each needs the columns of the one below: the innermost groups the
// price lines and computes the gross value, the middle one the two deductions, and the outer one
// the net value. Rows come back only for a company whose parameters have
// agrupar_itens_valor_unitario = 1; for others the result is empty.
QString NegociacaoRomaneioN() {
    // The unit price is per kilo when the purchase unit is 'KG' and per arroba of 15 kg otherwise.
    // For 12 head, 3000 net kilos at 300 per arroba give 3000 * 300 / 15 = 60000; a rate of 1.5
    // takes 900 and a charge of 2 per head takes 24, leaving 59076. A null rate or charge counts
    // as 0. The order id is in the GROUP BY because both parameter functions receive it. The
    // 'FM90.00' texts have room for two digits before the point, so they fit values below 100.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT g.*,
       g.VALOR_BRUTO - g.VALOR_FUNRURAL - g.VALOR_FUNDESA AS VALOR_LIQUIDO
  FROM (SELECT v.*,
               round(v.VALOR_BRUTO * v.ALIQUOTA / 100, 2) AS VALOR_FUNRURAL,
               v.QUANTIDADE_CABECA * v.FUNDESA AS VALOR_FUNDESA,
               'R$ ' || to_char(v.FUNDESA, 'FM90.00') AS FUNDESA_CABECA,
               to_char(v.ALIQUOTA, 'FM90.00') || '%' AS ALIQUOTA_FUNRURAL
          FROM (SELECT 'Negociação ' || CASE WHEN o.peso_morto = 1 THEN 'Peso de Carcaça (Morto)' ELSE 'Peso Vivo' END
                           AS descricao_negociacao,
                       pc.unidade_compra AS UNIDADE_COMPRA, p.id_especie_gado_nota AS ID_ESPECIE_GADO_NOTA,
                       e.descricao AS DESCRICAO_ESPECIE, t.descricao AS DESTINO,
                       sum(p.quantidade) AS QUANTIDADE_CABECA, sum(p.peso) AS PESO_BRUTO,
                       sum(coalesce(p.desconto_peso, 0)) AS DESCONTO_PESO, sum(p.peso_liquido) AS PESO_LIQUIDO,
                       p.valor_unitario AS VALOR_UNITARIO,
                       sum(CASE WHEN pc.unidade_compra = 'KG' THEN p.valor_unitario * p.peso_liquido
                                ELSE p.valor_unitario * p.peso_liquido / 15 END) AS VALOR_BRUTO,
                       coalesce(korva_pec.pkg_parametros__aliquta_funrural_pecuarista(o.id_ordem_compra_gado), 0) AS ALIQUOTA,
                       coalesce(korva_pec.pkg_parametros__valor_fundesa_cabeca(o.id_ordem_compra_gado, p.id_especie_gado_nota), 0)
                           AS FUNDESA
                  FROM korva_pec.lote_abate_preco p
                  JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
                  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
                  JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
                  JOIN korva_pec.parametro_ordem_compra_gado pc ON pc.codigo_empresa = o.codigo_empresa
                  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado_nota
                  LEFT JOIN korva_pec.tipificacao_gado t ON t.id_tipificacao_gado = p.id_tipificacao_gado
                 WHERE p.id_lote_abate = :id_lote_abate
                   AND p.peso > 0
                   AND p.tipo_peso = CASE WHEN o.peso_morto = 1 THEN 'M' ELSE 'V' END
                   AND pa.agrupar_itens_valor_unitario = 1
                 GROUP BY p.id_especie_gado_nota, e.descricao, p.valor_unitario, p.id_tipificacao_gado, t.descricao,
                          pa.unidade_medida_nota_entrada, o.id_ordem_compra_gado, o.peso_morto, pc.unidade_compra) v) g
 ORDER BY g.DESCRICAO_ESPECIE, g.DESTINO, g.VALOR_UNITARIO)");
}

// Returns one row per weighed carcass of the chosen lots. The numbering and the totals use windows
// without a partition, so they run across the whole set and do not restart at each lot.
// ID_CARCACA_PESAGEM and CARCACA1 order both the numbering and the rows; change the two together
// or the numbers will print out of sequence.
QString RomaneioAbate() {
    // Carcass n has halves 2n - 1 and 2n, so the third prints 0005 and 0006; four digits are
    // enough for 4999 carcasses. CATEGORIA is exactly 20 characters, as rpad pads and also cuts.
    // An upper class limit above 999.98 comes back as 0, and a species without a reference row
    // sorts as 9. The text stops inside the IN subquery for kLotes to complete it, and the two
    // parentheses that follow close that subquery and the derived table. A lot parameter of 0
    // means all lots of the order; a nonzero FILTRA_LOTE_ABATE also needs the wanted lots in
    // clausula_in under key 1.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT x.*,
       row_number() OVER (ORDER BY x.ID_CARCACA_PESAGEM, x.CARCACA1) AS NUMERO_CARCACA,
       to_char(2 * row_number() OVER (ORDER BY x.ID_CARCACA_PESAGEM, x.CARCACA1) - 1, 'FM0000') AS SEQBANDA1,
       to_char(2 * row_number() OVER (ORDER BY x.ID_CARCACA_PESAGEM, x.CARCACA1), 'FM0000') AS SEQBANDA2,
       count(*) OVER () AS QUANTIDADE_CABECA,
       sum(x.PESO) OVER () AS PESO_TOTAL1,
       sum(x.PESO2) OVER () AS PESO_TOTAL2,
       sum(x.TOTAL) OVER () AS TOTAL_GERAL
  FROM (SELECT c.id_carcaca_pesagem AS ID_CARCACA_PESAGEM, c.carcaca1 AS CARCACA1, l.id_lote_abate AS ID_LOTE_ABATE,
               est.descricao AS ESTABELECIMENTO,
               %1,
               l.data AS DATA_ABATE, to_char(l.data_fim, 'HH24:MI') AS HORA_FIM, o.data_compra AS DATA_COMPRA,
               o.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO, ind.descricao AS MOEDA,
               (coalesce(pr.distancia_asfalto, 0) + coalesce(pr.distancia_terra, 0)) || ' Km' AS DISTANCIA,
               l.numero_lote AS NUMERO_LOTE, korva_pec.pkg_lote_abate__currais(l.id_lote_abate) AS CURRAL,
               e.descricao AS DESCRICAO_ESPECIE,
               rpad(e.descricao || CASE WHEN coalesce(tg.graxaria, 0) = 1 AND coalesce(tg.desconto, 0) > 0
                                        THEN ' ' || tg.descricao ELSE '' END, 20) AS CATEGORIA,
               tg.sigla AS "TIPIFICAÇÃO", qc.descricao AS QUALIDADE,
               coalesce(c.peso1, 0) AS PESO, coalesce(c.peso2, 0) AS PESO2,
               coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS TOTAL,
               cl.peso_inicial AS PESO_INICIAL,
               CASE WHEN cl.peso_final > 999.98 THEN 0 ELSE cl.peso_final END AS PESO_FINAL,
               coalesce(os.ordem, 9) AS ORDEM_ESPECIE
          FROM korva_pec.carcaca_pesagem c
          JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
%2
          LEFT JOIN korva_fin.indice ind ON ind.codigo_indice = o.codigo_indice
          LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
          LEFT JOIN korva_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
          LEFT JOIN korva_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = c.id_qualidade_carcaca
          LEFT JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
          LEFT JOIN korva_pec.romaneio_abate_referencia est ON est.tipo = 'E' AND est.chave = o.codigo_empresa::text
          LEFT JOIN korva_pec.romaneio_abate_referencia os ON os.tipo = 'S' AND os.chave = upper(e.descricao)
         WHERE c.id_lote_abate IN (SELECT l.id_lote_abate )")
               .arg(QString::fromLatin1(kPecuarista), QString::fromLatin1(kPecuaristaJuncoes)) +
           QString::fromLatin1(kLotes) + QStringLiteral(R"()) x
 ORDER BY x.ID_CARCACA_PESAGEM, x.CARCACA1)");
}

namespace {

// The carcasses of the romaneio's lots with what the summaries group on.
QString carcacasDoResumo() {
    // The single space before this outer WHERE matters: ResumoRomaneioAbate looks for a line
    // break, one space and WHERE to insert its extra joins. The WHERE inside kLotes is indented
    // further and so is not matched. Indenting this one differently would make that replacement do
    // nothing, and the query would lose its alias `m`. The final parenthesis closes the IN
    // subquery.
    return QStringLiteral(R"(
  FROM korva_pec.carcaca_pesagem c
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
  LEFT JOIN korva_pec.romaneio_abate_referencia os ON os.tipo = 'S' AND os.chave = upper(e.descricao)
 WHERE c.id_lote_abate IN (SELECT l.id_lote_abate )") +
           QString::fromLatin1(kLotes) + QStringLiteral(")");
}

}  // namespace

// Groups the set by species, typification, weighing class and quality, and repeats the species and
// set totals on each row. When the company grades the halves separately, a carcass can fall into
// two groups, which is why heads are counted in fractions.
QString ResumoRomaneioAbate() {
    // The lateral join gives one row of quantity 1 per carcass when utiliza_desclassificacao_banda
    // is not 1 (null included), or two rows of 0.5 when it is. The conditions exclude each other,
    // so a carcass adds up to one head either way. The second half uses its own typification and
    // quality and falls back to the carcass's when they are null. Halves of 140 and 138 kg in
    // different groups count 0.5 head each and average 280 and 276 kg, as sum(peso) /
    // sum(quantidade) scales them to a whole animal. The company needs a row in parametros, or its
    // carcasses drop out.
    return QStringLiteral(R"(/*PRG# 3362*/
WITH metades AS (
SELECT e.descricao AS ESPECIE, coalesce(os.ordem, 9) AS ORDEM_ESPECIE, c.id_classificacao_pesagem,
       m.id_tipificacao_gado, m.id_qualidade_carcaca, m.quantidade, m.peso
)") + carcacasDoResumo().replace(QStringLiteral("\n WHERE"), QStringLiteral(R"(
  JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
 CROSS JOIN LATERAL (
       SELECT c.id_tipificacao_gado, c.id_qualidade_carcaca, 1::numeric AS quantidade,
              coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS peso
        WHERE coalesce(pa.utiliza_desclassificacao_banda, 0) <> 1
       UNION ALL
       SELECT c.id_tipificacao_gado, c.id_qualidade_carcaca, 0.5, coalesce(c.peso1, 0)
        WHERE pa.utiliza_desclassificacao_banda = 1
       UNION ALL
       SELECT coalesce(c.id_tipificacao_gado_b, c.id_tipificacao_gado),
              coalesce(c.id_qualidade_carcaca_b, c.id_qualidade_carcaca), 0.5, coalesce(c.peso2, 0)
        WHERE pa.utiliza_desclassificacao_banda = 1) m
 WHERE)")) +
           QStringLiteral(R"()
SELECT g.*,
       sum(g.QUANTIDADE) OVER (PARTITION BY g.ESPECIE) AS QUANTIDADE_ESPECIE,
       sum(g.PESO) OVER (PARTITION BY g.ESPECIE) AS PESO_ESPECIE,
       round(sum(g.PESO) OVER (PARTITION BY g.ESPECIE) / sum(g.QUANTIDADE) OVER (PARTITION BY g.ESPECIE), 2)
           AS MEDIA_ESPECIE,
       sum(g.QUANTIDADE) OVER () AS QUANTIDADE_TOTAL,
       sum(g.PESO) OVER () AS PESO_TOTAL,
       round(sum(g.PESO) OVER () / sum(g.QUANTIDADE) OVER (), 2) AS MEDIA_TOTAL
  FROM (SELECT m.ESPECIE, m.ORDEM_ESPECIE, tg.sigla AS TIPIFICACAO, cl.descricao AS CLASSIFICACAO,
               cl.peso_inicial, qc.descricao AS QUALIDADE,
               sum(m.quantidade) AS QUANTIDADE, sum(m.peso) AS PESO,
               round(sum(m.peso) / sum(m.quantidade), 2) AS MEDIA
          FROM metades m
          LEFT JOIN korva_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = m.id_tipificacao_gado
          LEFT JOIN korva_pec.qualidade_carcaca qc ON qc.id_qualidade_carcaca = m.id_qualidade_carcaca
          LEFT JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = m.id_classificacao_pesagem
         GROUP BY m.ESPECIE, m.ORDEM_ESPECIE, tg.sigla, cl.descricao, cl.peso_inicial, qc.descricao) g
 ORDER BY g.ORDEM_ESPECIE, g.ESPECIE, g.TIPIFICACAO, g.peso_inicial DESC, g.CLASSIFICACAO, g.QUALIDADE)");
}

// The shorter summary, one row per species with whole carcasses only. It uses the shared FROM text
// unchanged, so the grading of separate halves and the parametros table play no part in it.
QString ResumoRomaneioAbate2() {
    // MEDIA_TOTAL divides total weight by total heads and is not the mean of the species averages:
    // 30 head with 7500 kg and 10 with 2000 kg average 250 and 200, but 9500 / 40 gives 237.50. A
    // group has at least one carcass, so neither division meets zero.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT g.*,
       sum(g.QUANTIDADE) OVER () AS QUANTIDADE_TOTAL,
       sum(g.PESO) OVER () AS PESO_TOTAL,
       round(sum(g.PESO) OVER () / sum(g.QUANTIDADE) OVER (), 2) AS MEDIA_TOTAL
  FROM (SELECT e.descricao AS ESPECIE, coalesce(os.ordem, 9) AS ORDEM_ESPECIE,
               count(*)::numeric AS QUANTIDADE,
               sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) AS PESO,
               round(sum(coalesce(c.peso1, 0) + coalesce(c.peso2, 0)) / count(*), 2) AS MEDIA)") +
           carcacasDoResumo() + QStringLiteral(R"(
         GROUP BY e.descricao, coalesce(os.ordem, 9)) g
 ORDER BY g.ORDEM_ESPECIE, g.ESPECIE)");
}

namespace {

// An arroba of kilos as the lot's weighing list prints it.
QString arroba(const QString& kg) {
    // Returns SQL text, not a number; the parentheses let a caller pass a whole expression such as
    // a sum over a window. 287.35 kg / 15 = 19.15666..., cut to 19.1566 and rounded to 19.157.
    // PostgreSQL has trunc and round with a digit count only for numeric, so the expression must
    // not be double precision. Null kilos give null.
    return QStringLiteral("round(trunc((%1) / 15, 4), 3)").arg(kg);
}

// The lot's price lines of the order's weight type (carcass weight 'M' for an order priced by
// dead weight, else live weight 'V'), with their species and whether they go to rendering.
const char* const kPrecosLote = R"(
  FROM korva_pec.lote_abate_preco p
  JOIN korva_pec.lote_abate l ON l.id_lote_abate = p.id_lote_abate
  JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN korva_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = p.id_classificacao_pesagem
  LEFT JOIN korva_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = p.id_tipificacao_gado
  LEFT JOIN korva_pec.especie_gado e
         ON e.id_especie_gado = coalesce(cl.id_especie_gado, p.id_especie_gado_nota, p.especie_pauta)
 WHERE p.id_lote_abate = :id_lote_abate
   AND p.tipo_peso = CASE WHEN o.peso_morto = 1 THEN 'M' ELSE 'V' END)";

}  // namespace

// Returns the lot's carcasses sorted by species, with the lot totals and the species totals on
// each row, so header and group bands can print them from whichever row is current. Sorting by
// species id after its name keeps two species with the same name in separate runs, matching the
// window partition. NUMERO_CARCACA follows the weighing id, not this sort, so the numbers can jump
// within a species.
QString LayoutM() {
    // The first arg call fills %1 to %7 and the second takes the lowest ones left, %8 and %9; a
    // new placeholder must respect that split. Arrobas are computed from kilos at each level,
    // never by adding rounded ones: two halves of 100 kg show 6.667 each, while their total shows
    // 13.333 and not 13.334. The window `e` of the outer query and the table alias `e` of the
    // inner one live in separate scopes.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT x.*,
       %1 AS PESO_ARROBA, %2 AS PESO_ARROBA2, %3 AS TOTAL_ARROBA,
       min(x.ID_CARCACA_PESAGEM) OVER () AS PRIMEIRA_CABECA,
       max(x.ID_CARCACA_PESAGEM) OVER () AS ULTIMA_CABECA,
       sum(x.TOTAL) OVER () AS TOTAL_GERAL,
       %4 AS TOTAL_GERAL_ARROBA,
       %5 AS TOTAL_MEDIA_ARROBA,
       count(*) OVER () AS QUANTIDADE_CABECA,
       round(sum(x.TOTAL) OVER () / count(*) OVER (), 2) AS TOTAL_GERAL_MEDIA,
       count(*) OVER e AS QTD_ANIMAL_ESP,
       sum(x.TOTAL) OVER e AS PESO_KG_ESP,
       round(sum(x.TOTAL) OVER e / count(*) OVER e, 2) AS MEDIA_KG_ESP,
       %6 AS PESO_ARROBA_ESP,
       %7 AS MEDIA_ARROBA_ESP
  FROM (SELECT c.id_carcaca_pesagem AS ID_CARCACA_PESAGEM,
               row_number() OVER (ORDER BY c.id_carcaca_pesagem) AS NUMERO_CARCACA,
               l.id_lote_abate AS ID_LOTE_ABATE, l.numero_lote AS NUMERO_LOTE,
               o.id_ordem_compra_gado AS ID_ORDEM_COMPRA_GADO,
               %8, cid.uf AS UF,
               to_char(l.data_inicio, 'DD/MM/YYYY') AS DATA_INICIO, to_char(l.data_inicio, 'HH24:MI') AS HORA_INICIO,
               substr(korva_pec.pkg_especie_gado__especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200)
                   AS ESPECIES,
               d.sigla || ' - ' || d.descricao AS DESTINO, l.observacoes AS OBSERVACOES,
               c.id_especie_gado AS ID_ESPECIE_GADO, e.descricao AS ESPECIE,
               coalesce(c.peso1, 0) AS PESO, coalesce(c.peso2, 0) AS PESO2,
               coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS TOTAL
          FROM korva_pec.carcaca_pesagem c
          JOIN korva_pec.lote_abate l ON l.id_lote_abate = c.id_lote_abate
          JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
%9
          LEFT JOIN korva_pec.destino_abate d ON d.id_destino_abate = l.id_destino_abate
          LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
         WHERE c.id_lote_abate = :ID_LOTE_ABATE) x
WINDOW e AS (PARTITION BY x.ID_ESPECIE_GADO)
 ORDER BY x.ESPECIE, x.ID_ESPECIE_GADO, x.ID_CARCACA_PESAGEM)")
        .arg(arroba(QStringLiteral("x.PESO")), arroba(QStringLiteral("x.PESO2")),
             arroba(QStringLiteral("x.TOTAL")), arroba(QStringLiteral("sum(x.TOTAL) OVER ()")),
             arroba(QStringLiteral("sum(x.TOTAL) OVER () / count(*) OVER ()")),
             arroba(QStringLiteral("sum(x.TOTAL) OVER e")),
             arroba(QStringLiteral("sum(x.TOTAL) OVER e / count(*) OVER e")))
        .arg(QString::fromLatin1(kPecuarista), QString::fromLatin1(kPecuaristaJuncoes));
}

// Totals per species, adding the animals of abate_sanitario to the weighed carcasses. For a lot
// that has such animals the figures therefore exceed the species totals of LayoutM, which reads
// weighed carcasses only.
QString TotalGeralM() {
    // UNION ALL is required: a plain UNION would merge two carcasses of the same species and
    // weight into one and lose a head. The id range limits only the weighed carcasses, since the
    // second branch has no weighing id and takes the whole lot. Each row counts as one head, so
    // QUANTIDADE is never 0 when it divides.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT g.ID_ESPECIE_GADO, e.descricao AS DESCRICAO, g.TOTAL_KG, g.QUANTIDADE,
       round(g.TOTAL_KG / g.QUANTIDADE, 2) AS MEDIA_KG,
       %1 AS MEDIA_ARROBA, %2 AS TOTAL_ARROBA
  FROM (SELECT a.id_especie_gado AS ID_ESPECIE_GADO, sum(a.peso) AS TOTAL_KG, sum(a.quantidade) AS QUANTIDADE
          FROM (SELECT c.id_especie_gado, coalesce(c.peso1, 0) + coalesce(c.peso2, 0) AS peso, 1 AS quantidade
                  FROM korva_pec.carcaca_pesagem c
                 WHERE c.id_lote_abate = :lote_abate
                   AND c.id_carcaca_pesagem BETWEEN :primeira_cabeca AND :ultima_cabeca
                UNION ALL
                SELECT s.id_especie_gado, s.peso_medio, 1
                  FROM korva_pec.abate_sanitario s
                 WHERE s.id_lote_abate = :lote_abate) a
         GROUP BY a.id_especie_gado) g
  LEFT JOIN korva_pec.especie_gado e ON e.id_especie_gado = g.ID_ESPECIE_GADO
 ORDER BY e.descricao, g.ID_ESPECIE_GADO)")
        .arg(arroba(QStringLiteral("g.TOTAL_KG / g.QUANTIDADE")),
             arroba(QStringLiteral("g.TOTAL_KG")));
}

// With no GROUP BY the aggregates return exactly one row even when the lot has no price line, and
// the coalesce makes its figures 0 instead of null.
QString TotalGeralClassiM() {
    // The sums cover all price lines that kPrecosLote selects, the ones going to graxaria
    // included, so they match ClassificacaoM and CondenadosM taken together and not the first
    // alone.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT coalesce(sum(p.quantidade), 0) AS QUANTIDADE, coalesce(sum(p.peso_liquido), 0) AS PESO,
       %1 AS ARROBA)")
               .arg(arroba(QStringLiteral("coalesce(sum(p.peso_liquido), 0)"))) +
           QString::fromLatin1(kPrecosLote);
}

// Gives the value of each species and, on each row, the value of the lot. Lines whose species
// cannot be resolved form a group of their own with a null name and still count in the total.
QString AnimaisDetalheM() {
    // The unit price is applied per arroba of 15 kg: 3000 net kilos at 300 come to 60000. The
    // kilos are divided without the rounding of arroba(), and only the species sum is rounded to
    // cents. TOTAL_ROMANEIO adds those rounded values, so it agrees with the printed lines.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT v.*, sum(v.VALOR_TOTAL) OVER () AS TOTAL_ROMANEIO
  FROM (SELECT e.id_especie_gado AS ID_ESPECIE_GADO, e.descricao AS ANIMAL,
               round(sum(p.peso_liquido / 15 * p.valor_unitario), 2) AS VALOR_TOTAL)") +
           QString::fromLatin1(kPrecosLote) + QStringLiteral(R"(
         GROUP BY e.id_especie_gado, e.descricao) v
 ORDER BY v.ANIMAL, v.ID_ESPECIE_GADO)");
}

// The counterpart of ClassificacaoM: it keeps the price lines whose typification has graxaria = 1,
// for all species of the lot at once, and returns no value because prices are not read.
QString CondenadosM() {
    // The extra AND continues the WHERE that ends kPrecosLote, so nothing may be added after that
    // fragment's last condition, such as a GROUP BY. The nullif makes the average null when the
    // heads add up to 0, where a plain division would fail the whole query.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT v.*, %1 AS MEDIA_ARROBA
  FROM (SELECT cl.descricao AS CLASSIFICACAO, tg.descricao AS TIPIFICACAO,
               sum(p.quantidade) AS QUANTIDADE, sum(p.peso_liquido) AS PESO)")
               .arg(arroba(QStringLiteral("v.PESO / nullif(v.QUANTIDADE, 0)"))) +
           QString::fromLatin1(kPrecosLote) + QStringLiteral(R"(
           AND coalesce(tg.graxaria, 0) = 1
         GROUP BY cl.descricao, tg.descricao) v
 ORDER BY v.CLASSIFICACAO, v.TIPIFICACAO)");
}

// Returns the priced weighing classes of one species, lightest class first. The unit price is part
// of the grouping, so a class bought at two prices gives two rows, the higher price first. A line
// without typification counts as not graxaria and is listed here.
QString ClassificacaoM() {
    // For 10 head and 2500 kg, MEDIA is 250.00, ARROBA 166.667 and MEDIA_ARROBA 16.667, the last
    // taken from the unrounded average. The species filter tests the one kPrecosLote resolves (the
    // class's, else the invoice's, else especie_pauta), so it must be the same id that LayoutM
    // groups by for the lines to appear under their species. peso_inicial is grouped and selected
    // only to sort the classes.
    return QStringLiteral(R"(/*PRG# 3362*/
SELECT v.*, round(v.PESO / nullif(v.QUANTIDADE, 0), 2) AS MEDIA, %1 AS ARROBA,
       %2 AS MEDIA_ARROBA
  FROM (SELECT cl.descricao AS CLASSIFICACAO, cl.peso_inicial, p.valor_unitario AS VALOR_UNITARIO,
               sum(p.quantidade) AS QUANTIDADE, sum(p.peso_liquido) AS PESO)")
               .arg(arroba(QStringLiteral("v.PESO")),
                    arroba(QStringLiteral("v.PESO / nullif(v.QUANTIDADE, 0)"))) +
           QString::fromLatin1(kPrecosLote) + QStringLiteral(R"(
           AND e.id_especie_gado = :id_especie_gado
           AND coalesce(tg.graxaria, 0) <> 1
         GROUP BY cl.descricao, cl.peso_inicial, p.valor_unitario) v
 ORDER BY v.peso_inicial, v.CLASSIFICACAO, v.VALOR_UNITARIO DESC)");
}

}  // namespace korva::documents::sql
