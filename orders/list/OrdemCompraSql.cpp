/*
 * Builds the SQL texts for the purchase-order list, for writing its rows back and for the small
 * lookups around it; nothing is executed here. One large select is the base: the single-order
 * variant rewrites it and the totals wrap it, so a change to its wording or field names reaches
 * both. Insert and update are generated from one column table whose parameters carry the list's
 * field names. Modify and delete also compare the row version that the list read. The remaining
 * functions return fixed statements whose parameters the caller must fill.
 */
#include "orders/list/OrdemCompraSql.h"

#include "orders/MercadoFuturo.h"

#include <QRegularExpression>
#include <cstring>
#include <functional>

// The statements of the purchase-order list. The order row's fields and parameters are the
// ones every order window reads; keep them in step with the schema of korva_pec.

namespace korva::orders::sql {

namespace {
// A line ends at a comma of the initializer, not at the end of a literal: neighbouring literals
// without a comma are joined by the compiler into one SQL line. The text is read as UTF-8, so
// accents survive.
QStringList lines(std::initializer_list<const char*> l) {
    QStringList out;
    for (const char* s : l) out << QString::fromUtf8(s);
    return out;
}
}  // namespace

// The list is wrapped in an outer select, so that its field names are columns there: the
// filter dialog writes its WHERE after the marker and names the fields, and a title click
// orders by them.
QStringList Lista() {
    // A numeric filter of 0 is switched off. The four date switches share one period and count
    // only when 1; two switched on must both hold. The end is exclusive after adding a day: up to
    // 31 March means before 1 April, so 31 March 17:00 is included. PROPRIETARIO_NOTA chooses
    // between the order's rancher and the supplier of a settlement invoice. campo_resource counts
    // from 0 within a slaughter day, before the outer WHERE applies. The inner joins drop orders
    // without company parameters or currency. The colour expression replaces its marker before the
    // text is split into lines.
    return QString::fromUtf8(R"__(/*PRG# 3356*/
SELECT * FROM (
SELECT o.id_ordem_compra_gado AS "Número Ordem Compra",
       o.id_ordem_compra_gado,
       o.data_compra AS "Data",
       o.usuario AS "Comprador",
       (SELECT coalesce(round(sum(i.peso_medio * i.valor_arroba * i.quantidade), 2), 0)
          FROM korva_pec.item_ordem_compra_gado i
         WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado) AS "Valor Total",
       o.situacao AS "Situação",
       o.situacao,
       substr(korva_pec.pkg_ordem_compra_gado__descricao_situacao(o.situacao), 1, 10) AS "Descrição Situação",
       o.codigo_empresa AS "Empresa",
       o.id_linha_producao,
       o.id_propriedade_rural,
       o.id_entidade_acessor,
       o.id_entidade_proprietario,
       o.data_embarque AS "Data Embarque",
       o.data_abate AS "Data Abate",
       o.pesar_balanca AS "Pesar Balança",
       o.peso_morto AS "Peso Morto",
       o.funrural_livre AS "Funrural",
       o.observacao AS "Observação",
       o.observacao_recebimento AS "Observação Recebimento",
       o.aliquota_icms, o.reducao_icms, o.valor_icms, o.aliquota_funrural, o.valor_funrural,
       o.usuario_fechamento, o.data_fechamento, o.data_aprovacao, o.usuario_aprovacao, o.data_emissao,
       o.porcentagem_comissao, o.valor_comissao,
       o.quantidade_caminhao AS "Quantidade Caminhão",
       o.km_frete, o.valor_total_frete, o.total_pauta, o.cabeca, o.compra_transferencia,
       o.codigo_indice AS "Código Moeda",
       ind.descricao AS "Descrição Moeda",
       o.tipo_frete AS "Tipo Frete",
       o.sequencial_transportadora AS "Código Transportadora",
       tr.razao_social AS "Razão Social Transportadora",
       o.tipo_abate, o.participa_programa_bonus,
       o.codigo_funcionario AS "Código Funcionário",
       fu.nome AS "Comprador Ordem Compra",
       o.justificativa_cancelamento,
       coalesce(o.desconsidera_despesa_acessoria, 0) AS desconsidera_despesa_acessoria,
       coalesce(o.rastreado, 0) AS rastreado,
       o.id_destino_abate, da.sigla, da.descricao AS descricao_destino_abate, da.exige_conferencia_assinatura,
       o.numero_monitoramento_tac, o.id_ordem_compra_integracao,
       o.peso_origem, o.rendimento_negociado, o.rendimento_real, o.quebra_peso_viagem_cb, o.quebra_sobra_cb,
       o.prejuizo_lucro_lote, o.observacao_transporte, o.aumento_diminuicao_custo,
       o.id_entidade_responsavel_abate,
       resp.nome AS responsavel_abate,
       resp.codigo_entidade AS codigo_responsavel_abate,
       o.prioridade_solicitacao, o.id_preco_originacao, o.justificativa_acima_tabela,
       o.id_propriedade_rural_receb, o.numero_monit_tac_receb, o.id_entidade_proprietario_receb,
       prr.descricao AS desc_propriedade_recebimento,
       receb.codigo_entidade AS codigo_entidade_receb,
       receb.nome AS nome_entidade_receb,
       o.negociacao_mercado_futuro, o.situacao_negociacao_m_futuro, o.resposta_negociacao_m_futuro,
       o.justifica_recusa_negociacao,
       CASE o.situacao_negociacao_m_futuro
           WHEN 'A' THEN 'Aceita - ' || to_char(o.resposta_negociacao_m_futuro, 'DD/MM/YYYY HH24') || chr(58) ||
                         to_char(o.resposta_negociacao_m_futuro, 'MI')
           WHEN 'R' THEN 'Recusada - ' || to_char(o.resposta_negociacao_m_futuro, 'DD/MM/YYYY HH24') || chr(58) ||
                         to_char(o.resposta_negociacao_m_futuro, 'MI')
           ELSE 'Pendente'
       END AS descr_sit_negociacao_m_futuro,
       o.imprimir_etiqueta_couro, o.dias_prazo_negociado,
       o.id_contrato_mp, o.peso_aplicado_contrato, o.valor_base_macho, o.percentual_acrescimo_funrural,
       o.ajuste_macho_prazo, o.tipo_ajuste_macho_prazo,
       o.liberado_para_acerto, o.usuario_liberacao_acerto, o.data_liberacao_acerto,
       o.id_ordem_recebimento,
       CASE WHEN orc.tipo_procedencia = 'C' THEN orc_ent.nome ELSE orc.procedencia END AS procedencia_ordem_recebimento,
       o.id_modifica_oc, o.data_validade, o.peso_liquido_balancao, o.tipo_registro,
       CAST(CAST(o.xmin AS text) AS bigint) AS versao_registro,
       ass.codigo_entidade AS "Código Assessor",
       ass.nome AS "Assessor Pecuário",
       prop.codigo_entidade AS "Código Pecuarista",
       prop.nome AS "Pecuarista",
       CASE pec.previdencia_contribuicao
           WHEN 'I' THEN 'Contribuinte Individual'
           WHEN 'S' THEN 'Segurado Especial'
           ELSE 'Não Informado'
       END AS previdencia,
       coalesce(korva.formata_cnpj(pr.cnpj_propriedade), korva.formata_cpf_cnpj(prop.cpf_cnpj)) AS cpf_cnpj,
       prop.rg_inscricao,
       dist.terra AS "Distância Terra",
       dist.asfalto AS "Distância Asfalto",
       dist.terra + dist.asfalto AS "Distância Total",
       pr.descricao AS "Propriedade Rural",
       cid.descricao AS "Cidade",
       cid.uf AS uf,
       pes.viagens AS "Viagens",
       coalesce(o.km_frete, 0) * pes.viagens AS "Total Km",
       to_char(current_date, 'DD') || ' de ' ||
           (ARRAY['Janeiro', 'Fevereiro', 'Março', 'Abril', 'Maio', 'Junho', 'Julho', 'Agosto', 'Setembro',
                  'Outubro', 'Novembro', 'Dezembro'])[CAST(extract(month FROM current_date) AS int)] ||
           ' de ' || to_char(current_date, 'YYYY') AS "Emissão",
       pr.numero_car, pr.longitude, pr.latitude, pr.cnpj_propriedade,
       prop.tipo_entidade,
       prop.id_entidade AS id_pecuarista,
       pec.habilitado_ue,
       korva_pec.pkg_escala_ordem_compra__situacao_previsao_empresa(o.id_linha_producao, o.data_abate) AS situacao_escala_oc,
       mon.status AS status_monitoramento,
       cmp.dias_media_indicadores, cmp.data_vigencia_inicial, cmp.data_vigencia_final,
       pa.utiliza_validade_oc,
       CASE mon.status
           WHEN 'Liberado' THEN '<P align="center" bgcolor="clSilver"><B><FONT color="clGreen">Liberado</FONT></B></P>'
           WHEN 'Bloqueado' THEN '<P align="center" bgcolor="clSilver"><B><FONT color="clRed">Bloqueado</FONT></B></P>'
           WHEN 'Em Análise' THEN '<P align="center" bgcolor="clSilver"><B><FONT color="clBlue">Em Análise</FONT></B></P>'
           ELSE '<P align="center" bgcolor="clSilver"><B><FONT color="clYellow">Não Solicitado</FONT></B></P>'
       END || chr(13) || chr(10) ||
       '<P align="left" >' || 'O.C: Nº ' || o.id_ordem_compra_gado || '</P>' || chr(13) || chr(10) ||
       '<P align="left" >' || substr('Pec: ' || coalesce(prop.nome, ''), 1, 25) || '</P>' || chr(13) || chr(10) ||
       '<P align="left" >' || substr('Ass: ' || coalesce(ass.nome, ''), 1, 25) || '</P>' || chr(13) || chr(10) ||
       '<P align="left" >' || 'Cabeças: ' || coalesce(CAST(o.cabeca AS text), '') || '</P>' ||
       CASE WHEN coalesce(o.negociacao_mercado_futuro, 0) = 1 THEN
           chr(13) || chr(10) || '<P align="center" bgcolor="' ||
           $COR_MERCADO_FUTURO$ ||
           '"><B><FONT color="clBlack">Mercado Futuro</FONT></B></P>'
       ELSE '' END AS numero_descricao_oc,
       row_number() OVER (PARTITION BY date_trunc('day', o.data_abate)
                          ORDER BY o.data_abate, o.id_ordem_compra_gado) - 1 AS campo_resource,
       0.0 AS media_indicadores, 0.0 AS peso_aplicado_indicadores, 0.0 AS media_hedge, 0.0 AS peso_aplicado_hedge,
       0.0 AS valor_fat_base, 0.0 AS valor_fat_prazo, 0.0 AS valor_fat_funrural, 0.0 AS valor_fat_acerto
  FROM korva_pec.ordem_compra_gado o
  JOIN korva_pec.parametros pa ON pa.codigo_empresa = o.codigo_empresa
  JOIN korva_fin.indice ind ON ind.codigo_indice = o.codigo_indice
  LEFT JOIN korva_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
  LEFT JOIN korva_ven.entidade prop ON prop.id_entidade = o.id_entidade_proprietario
  LEFT JOIN korva_ven.entidade resp ON resp.id_entidade = o.id_entidade_responsavel_abate
  LEFT JOIN korva_ven.entidade receb ON receb.id_entidade = o.id_entidade_proprietario_receb
  LEFT JOIN korva_pec.pecuarista pec ON pec.id_entidade = o.id_entidade_proprietario
  LEFT JOIN korva_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
  LEFT JOIN korva_pec.propriedade_rural prr ON prr.id_propriedade_rural = o.id_propriedade_rural_receb
  LEFT JOIN korva_pec.destino_abate da ON da.id_destino_abate = o.id_destino_abate
  LEFT JOIN korva_fin.cep cep ON cep.cep = pr.cep
  LEFT JOIN korva_fin.cidade cid ON cid.codigo = cep.codigo_cidade
  LEFT JOIN korva_ven.transportadora tr ON tr.sequencial_transportadora = o.sequencial_transportadora
  LEFT JOIN korva_rh.funcionario fu ON fu.codigo_funcionario = o.codigo_funcionario
  LEFT JOIN korva_pec.ordem_compra_gado orc ON orc.id_ordem_compra_gado = o.id_ordem_recebimento
  LEFT JOIN korva_ven.entidade orc_ent ON orc_ent.id_entidade = orc.id_entidade_proprietario
  LEFT JOIN korva_pec.contrato_mp cmp ON cmp.id_contrato_mp = o.id_contrato_mp
  LEFT JOIN LATERAL (SELECT count(*) AS viagens
                       FROM korva_pec.pesagem_gado pg
                      WHERE pg.id_ordem_compra_gado = o.id_ordem_compra_gado) pes ON true
  LEFT JOIN LATERAL (SELECT korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(
                                o.id_propriedade_rural, o.codigo_empresa, 'T') AS terra,
                            korva_pec.pkg_propriedade_rural_distanc__distancia_propriedade_rural(
                                o.id_propriedade_rural, o.codigo_empresa, 'A') AS asfalto) dist ON true
  LEFT JOIN LATERAL (SELECT korva_pec.pkg_ordem_compra_monitoramento__status_monitoramento(
                                o.id_ordem_compra_gado) AS status) mon ON true
 WHERE o.tipo_registro = 'C'
   AND (CAST(:EMPRESA AS numeric) = 0 OR o.codigo_empresa = CAST(:EMPRESA AS numeric))
   AND (CAST(:ID_LINHA_PRODUCAO AS numeric) = 0 OR o.id_linha_producao = CAST(:ID_LINHA_PRODUCAO AS numeric))
   AND o.situacao IN (:SITUACAO1, :SITUACAO2, :SITUACAO3, :SITUACAO4, :SITUACAO5, :SITUACAO6)
   AND (CAST(:ORDEM_COMPRA AS numeric) <> 1
        OR (o.data_compra >= CAST(:DATA_INICIO AS date) AND o.data_compra < CAST(:DATA_FIM AS date) + 1))
   AND (CAST(:ABATE AS numeric) <> 1
        OR (o.data_abate >= CAST(:DATA_INICIO AS date) AND o.data_abate < CAST(:DATA_FIM AS date) + 1))
   AND (CAST(:FECHAMENTO AS numeric) <> 1
        OR (o.data_fechamento >= CAST(:DATA_INICIO AS date) AND o.data_fechamento < CAST(:DATA_FIM AS date) + 1))
   AND (CAST(:EMISSAO AS numeric) <> 1
        OR (o.data_emissao >= CAST(:DATA_INICIO AS date) AND o.data_emissao < CAST(:DATA_FIM AS date) + 1))
   AND (CAST(:ASSESSOR AS numeric) = 0 OR coalesce(o.id_entidade_acessor, 0) = CAST(:ASSESSOR AS numeric))
   AND (CAST(:ID_ORDEM_COMPRA_GADO AS numeric) = 0 OR o.id_ordem_compra_gado = CAST(:ID_ORDEM_COMPRA_GADO AS numeric))
   AND (CAST(:ID_ESPECIE_GADO AS numeric) = 0
        OR EXISTS (SELECT 1
                     FROM korva_pec.item_ordem_compra_gado ie
                    WHERE ie.id_ordem_compra_gado = o.id_ordem_compra_gado
                      AND ie.id_especie_gado = CAST(:ID_ESPECIE_GADO AS numeric)))
   AND (CAST(:PROPRIETARIO AS numeric) = 0
        OR (CAST(:PROPRIETARIO_NOTA AS numeric) = 0
            AND coalesce(o.id_entidade_proprietario, 0) = CAST(:PROPRIETARIO AS numeric))
        OR (CAST(:PROPRIETARIO_NOTA AS numeric) = 1
            AND EXISTS (SELECT 1
                          FROM korva_pec.acerto ac
                          JOIN korva_pec.acerto_nota_fiscal an ON an.id_acerto = ac.id_acerto
                          JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada
                         WHERE ac.id_ordem_compra_gado = o.id_ordem_compra_gado
                           AND an.tipo_nota <> 'C'
                           AND ne.codigo_fornecedor = CAST(:PROPRIETARIO AS numeric))))
) T
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY "Data Abate", "Número Ordem Compra")__")
        .replace(QStringLiteral("$COR_MERCADO_FUTURO$"),
                 CorMercadoFuturoSql(QStringLiteral("o.situacao_negociacao_m_futuro")))
        .split(u'\n');
}

// Derives the statement for one order from the list's own text, so the fields stay identical in
// both. The other conditions remain, so their parameters still need values and the order must also
// pass them.
QStringList ListaUmaOrdem(const QStringList& lista) {
    QString texto = lista.join(u'\n');
    // The day's position numbers the day's rows: over one row it would say nothing.
    static const QRegularExpression posicao(QStringLiteral(
        R"(row_number\(\)\s+OVER\s*\(PARTITION BY date_trunc\('day', o\.data_abate\)\s+ORDER BY )"
        R"(o\.data_abate, o\.id_ordem_compra_gado\)\s*-\s*1\s+AS campo_resource)"));
    // This is compared as exact text, with its line breaks and single leading space. Reformatting
    // that WHERE line in Lista() makes the match fail.
    static const QString onde = QStringLiteral("\n WHERE o.tipo_registro = 'C'\n");
    // Both places must occur exactly once. Otherwise an empty list comes back instead of a
    // half-changed statement, and the caller has to check for that before opening it.
    if (texto.count(posicao) != 1 || texto.count(onde) != 1) return {};
    // The field stays in the result with a constant 0, so code that reads campo_resource works
    // with either statement.
    texto.replace(posicao, QStringLiteral("0 AS campo_resource"));
    // The key condition is put in front of the old one, which is kept. The parameter takes its
    // name from kOrdemUnica, the name a caller must use to set the order number.
    texto.replace(onde, QStringLiteral("\n WHERE o.id_ordem_compra_gado = CAST(:%1 AS numeric)"
                                       "\n   AND o.tipo_registro = 'C'\n")
                            .arg(kOrdemUnica));
    return texto.split(u'\n');
}

// Wraps the list's statement as a subquery and adds up its rows, so count, value and heads follow
// the same conditions as the list. It starts from a fresh Lista(), so a WHERE written into the
// list at the marker must be written here too, and the parameters set again, for the totals to
// agree. With no rows the sums would be null; COALESCE makes them 0.
QStringList Total() {
    QStringList l{QStringLiteral(
                      "SELECT COUNT(*) QUANTIDADE, COALESCE(SUM(\"Valor Total\"), 0) VALOR_TOTAL,"),
                  QStringLiteral("       COALESCE(SUM(CABECA), 0) CABECAS FROM (")};
    // The list's text goes in whole, with its markers and ORDER BY. It must therefore never end in
    // a semicolon, as the closing parenthesis follows it.
    l << Lista();
    l << QStringLiteral(") T");
    return l;
}

namespace {

// The order row as the update object writes it: column, list field (null when the field has
// the column's name) and use: 'W' insert and update, 'I' insert only, 'U' update only. The
// settlement release marks (LIBERADO_PARA_ACERTO and its user and date) are read with the row
// and never written here: only the release routines write them.
struct ColunaOrdem {
    // Read as Latin-1, so the column name has to be plain ASCII.
    const char* coluna;
    // Read as UTF-8 because the list's aliases carry accents. It must equal the alias in Lista()
    // exactly, spaces included.
    const char* campo;
    char uso;
};
// The order of the rows is the order of the columns in the generated statements. A new column
// needs a field of the list behind it, either under its own name or under the alias given here.
// Approval date and user, production line and order number are insert only, so saving an edited
// order leaves them untouched. The 'U' rows are absent from an insert, so a new order gets the
// database's default there. VALOR_TOTAL takes the field "Valor Total", which the list computes
// from the order's items instead of reading the stored column.
const ColunaOrdem kColunas[] = {
    {"ID_ORDEM_COMPRA_GADO", "Número Ordem Compra", 'I'},
    {"DATA_APROVACAO", nullptr, 'I'},
    {"USUARIO_APROVACAO", nullptr, 'I'},
    {"ID_LINHA_PRODUCAO", nullptr, 'I'},
    {"DATA_COMPRA", "Data", 'W'},
    {"USUARIO", "Comprador", 'W'},
    {"VALOR_TOTAL", "Valor Total", 'W'},
    {"SITUACAO", "Situação", 'W'},
    {"CODIGO_EMPRESA", "Empresa", 'W'},
    {"ID_PROPRIEDADE_RURAL", nullptr, 'W'},
    {"ID_ENTIDADE_ACESSOR", nullptr, 'W'},
    {"ID_ENTIDADE_PROPRIETARIO", nullptr, 'W'},
    {"DATA_EMBARQUE", "Data Embarque", 'W'},
    {"DATA_ABATE", "Data Abate", 'W'},
    {"PESAR_BALANCA", "Pesar Balança", 'W'},
    {"PESO_MORTO", "Peso Morto", 'W'},
    {"FUNRURAL_LIVRE", "Funrural", 'W'},
    {"OBSERVACAO", "Observação", 'W'},
    {"OBSERVACAO_RECEBIMENTO", "Observação Recebimento", 'W'},
    {"ALIQUOTA_ICMS", nullptr, 'W'},
    {"REDUCAO_ICMS", nullptr, 'W'},
    {"VALOR_ICMS", nullptr, 'W'},
    {"ALIQUOTA_FUNRURAL", nullptr, 'W'},
    {"VALOR_FUNRURAL", nullptr, 'W'},
    {"USUARIO_FECHAMENTO", nullptr, 'W'},
    {"DATA_FECHAMENTO", nullptr, 'W'},
    {"DATA_EMISSAO", nullptr, 'W'},
    {"PORCENTAGEM_COMISSAO", nullptr, 'W'},
    {"VALOR_COMISSAO", nullptr, 'W'},
    {"QUANTIDADE_CAMINHAO", "Quantidade Caminhão", 'W'},
    {"KM_FRETE", nullptr, 'W'},
    {"VALOR_TOTAL_FRETE", nullptr, 'W'},
    {"TOTAL_PAUTA", nullptr, 'W'},
    {"CABECA", nullptr, 'W'},
    {"COMPRA_TRANSFERENCIA", nullptr, 'W'},
    {"CODIGO_INDICE", "Código Moeda", 'W'},
    {"TIPO_FRETE", "Tipo Frete", 'W'},
    {"SEQUENCIAL_TRANSPORTADORA", "Código Transportadora", 'W'},
    {"TIPO_ABATE", nullptr, 'W'},
    {"PARTICIPA_PROGRAMA_BONUS", nullptr, 'W'},
    {"CODIGO_FUNCIONARIO", "Código Funcionário", 'W'},
    {"DESCONSIDERA_DESPESA_ACESSORIA", nullptr, 'W'},
    {"RASTREADO", nullptr, 'W'},
    {"ID_DESTINO_ABATE", nullptr, 'W'},
    {"NUMERO_MONITORAMENTO_TAC", nullptr, 'W'},
    {"ID_ORDEM_COMPRA_INTEGRACAO", nullptr, 'W'},
    {"PESO_ORIGEM", nullptr, 'W'},
    {"RENDIMENTO_NEGOCIADO", nullptr, 'W'},
    {"RENDIMENTO_REAL", nullptr, 'W'},
    {"QUEBRA_PESO_VIAGEM_CB", nullptr, 'W'},
    {"QUEBRA_SOBRA_CB", nullptr, 'W'},
    {"PREJUIZO_LUCRO_LOTE", nullptr, 'W'},
    {"OBSERVACAO_TRANSPORTE", nullptr, 'W'},
    {"AUMENTO_DIMINUICAO_CUSTO", nullptr, 'W'},
    {"ID_ENTIDADE_RESPONSAVEL_ABATE", nullptr, 'W'},
    {"PRIORIDADE_SOLICITACAO", nullptr, 'W'},
    {"ID_PRECO_ORIGINACAO", nullptr, 'W'},
    {"JUSTIFICATIVA_ACIMA_TABELA", nullptr, 'W'},
    {"ID_PROPRIEDADE_RURAL_RECEB", nullptr, 'W'},
    {"NUMERO_MONIT_TAC_RECEB", nullptr, 'W'},
    {"ID_ENTIDADE_PROPRIETARIO_RECEB", nullptr, 'W'},
    {"NEGOCIACAO_MERCADO_FUTURO", nullptr, 'W'},
    {"SITUACAO_NEGOCIACAO_M_FUTURO", nullptr, 'W'},
    {"IMPRIMIR_ETIQUETA_COURO", nullptr, 'W'},
    {"DIAS_PRAZO_NEGOCIADO", nullptr, 'W'},
    {"ID_CONTRATO_MP", nullptr, 'W'},
    {"JUSTIFICATIVA_CANCELAMENTO", nullptr, 'U'},
    {"RESPOSTA_NEGOCIACAO_M_FUTURO", nullptr, 'U'},
    {"JUSTIFICA_RECUSA_NEGOCIACAO", nullptr, 'U'},
    {"PESO_APLICADO_CONTRATO", nullptr, 'U'},
    {"VALOR_BASE_MACHO", nullptr, 'U'},
    {"PERCENTUAL_ACRESCIMO_FUNRURAL", nullptr, 'U'},
    {"AJUSTE_MACHO_PRAZO", nullptr, 'U'},
    {"TIPO_AJUSTE_MACHO_PRAZO", nullptr, 'U'},
};

// DATA_COMPRA has the field "Data" and gives :"Data", while KM_FRETE has none and gives :KM_FRETE.
// The quotes keep aliases with spaces, such as "Valor Total", together as one parameter name.
QString parametro(const ColunaOrdem& c) {
    return c.campo ? QStringLiteral(":\"%1\"").arg(QString::fromUtf8(c.campo))
                   : u':' + QString::fromLatin1(c.coluna);
}

// Lines "  a, b, c" from the columns of the given uses, each line made by `linha`.
QStringList lista(const char* usos, const std::function<QString(const ColunaOrdem&)>& linha) {
    // The letters in usos form a set: "IW" and "WI" select the same columns, and the order always
    // comes from kColunas.
    QStringList out;
    for (const ColunaOrdem& c : kColunas)
        if (std::strchr(usos, c.uso)) out << QStringLiteral("  ") + linha(c) + u',';
    // Each line was given a trailing comma, and SQL allows none after the last one. At least one
    // column must match usos, since last() needs a non-empty list.
    out.last().chop(1);
    return out;
}

// The same comment that opens the list's statement, so the writes carry it as well.
const QString kTag = QStringLiteral("/*PRG# 3356*/");
// The OLD_ parameter stands for the order number as it was read, so the row is found by its stored
// key even if the field in the row was changed.
const QString kChave = QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :\"OLD_Número Ordem Compra\"");
// The row version read with the list: a row someone else wrote since has another one, so the
// modify or delete touches no row and is refused instead of undoing the other user's work.
const QString kVersao =
    QStringLiteral("   AND CAST(CAST(xmin AS text) AS bigint) = :OLD_VERSAO_REGISTRO");
// The version the write gave the row, read back into it for the next save.
const QString kNovaVersao =
    QStringLiteral(" RETURNING CAST(CAST(xmin AS text) AS bigint) AS versao_registro");

}  // namespace

// For DATA_COMPRA this writes the line DATA_COMPRA = :"Data", and the four insert-only columns at
// the top of the table are passed over.
QStringList UpdModify() {
    QStringList l{kTag, QStringLiteral("UPDATE KORVA_PEC.ORDEM_COMPRA_GADO SET")};
    l << lista("WU", [](const ColunaOrdem& c) {
        return QString::fromLatin1(c.coluna) + " = " + parametro(c);
    });
    // The order is fixed: key, version, RETURNING. The version line begins with AND and needs the
    // WHERE before it, and RETURNING has to close the statement. If the version no longer matches,
    // no row is updated and none is returned.
    l << kChave << kVersao << kNovaVersao;
    return l;
}

// The order number is among the inserted columns, so its field must be filled before the insert is
// sent.
QStringList UpdInsert() {
    QStringList l{kTag, QStringLiteral("INSERT INTO KORVA_PEC.ORDEM_COMPRA_GADO (")};
    l << lista("IW", [](const ColunaOrdem& c) { return QString::fromLatin1(c.coluna); });
    l << QStringLiteral(") VALUES (");
    // The same uses as for the column names above are required: both passes walk the table in the
    // same order, which is what pairs each value with its column. Different letters here would
    // shift the values.
    l << lista("IW", parametro);
    // A new row has no earlier version to compare, but the one it receives is read back so that
    // the next save of the same row can pass the check.
    l << QStringLiteral(")") << kNovaVersao;
    return l;
}

// Key and version must both match, so an order changed since it was read is not deleted. There is
// no RETURNING, as no row is left whose version could be kept.
QStringList UpdDelete() {
    return {kTag, QStringLiteral("DELETE FROM KORVA_PEC.ORDEM_COMPRA_GADO") + kChave, kVersao};
}

// Purchase settings of one company. The unit 'A' is returned as '@'; any other unit, null
// included, passes unchanged. Only the two fields with COALESCE turn null into 0, so a reader of
// the others must expect null. A company without a row here gives an empty result.
QStringList ParametroCompra() {
    return lines({
        "SELECT P.CODIGO_EMPRESA, P.CATEGORIA_ENTRADA_CT,",
        "       CASE WHEN P.UNIDADE_COMPRA = 'A' THEN '@' ELSE P.UNIDADE_COMPRA END "
        "UNIDADE_COMPRA,",
        "       P.VISUALIZA_COMPRA_TRANSFERENCIA, P.UTILIZA_LIBERACAO_PRECO, P.PROGRAMA_BONUS,",
        "       P.VALIDA_CADAST_AMBIENTAL_RURAL, P.INFORMAR_COMPRADOR_OC, P.CONTROLE_DESCONTO,",
        "       P.CONTA_BANCARIA_FAVORECIDO, P.UTILIZA_FECHAMENTO_PREVISAO, "
        "P.UTILIZA_INTEGRACAO_NICEPLANET,",
        "       P.NICEPLANET_CODIGO_UNIDADE, P.VISUALIZA_NEGOCIACAO_PESO_VIVO, P.VALIDAR_COTA_OC,",
        "       P.VALIDAR_COTA_METODO, P.COTA_ABATE_DATA_DIGITACAO, P.APROVACAO_PRECO_ACIMA_WF,",
        "       P.SEGMENTAR_ACERTO_VIVO_DESTINO, P.ACEITE_NEGOCIACAO_FUTURA, "
        "P.NEGOCIACAO_PESO_VIVO_LOTE,",
        "       COALESCE(P.INFORMAR_GUIA_RECOLHIMENTO, 0) INFORMAR_GUIA_RECOLHIMENTO,",
        "       P.OBRIGAT_NUMERO_MONITORAMENTO, P.INFORMAR_PRECO_TABELA_OC,",
        "       COALESCE(P.UTILIZA_CONTRATO_MP, 0) UTILIZA_CONTRATO_MP",
        "  FROM KORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO P",
        " WHERE P.CODIGO_EMPRESA = :EMPRESA",
    });
}

// Reads the same table that Lista() joins, for one company. ATIVA_ALCADA_COMPRA is 0 when unset;
// the other fields can arrive as null.
QStringList Parametros() {
    return lines({
        "SELECT FILTRA_ORDEM_FECHADA, APROVACAO_ORDEM_COMPRA, BLOQ_NEGOCIACAO_OC_APROVADA,",
        "       IMPRIME_DESPESAS_ACESSORIAS_OC, COALESCE(ATIVA_ALCADA_COMPRA, 0) "
        "ATIVA_ALCADA_COMPRA",
        "  FROM KORVA_PEC.PARAMETROS",
        " WHERE CODIGO_EMPRESA = :EMPRESA",
    });
}

// LIKE lets one statement serve two questions: a plain user name tells whether that user is an
// approver of the company, and '%' lists its approvers. The stored name is trimmed first, because
// trailing blanks would make LIKE miss it.
QStringList Permissao() {
    return lines({
        "SELECT TRIM(USUARIO) USUARIO",
        "  FROM KORVA_PEC.PERMISSAO_APROVACAO",
        " WHERE CODIGO_EMPRESA = :EMPRESA",
        "   AND TRIM(USUARIO) LIKE :USUARIO",
    });
}

// Active production lines of process 'M' in companies for which the permission function returns 1.
// There is one row per line, so a company with two lines appears twice.
QStringList Empresa() {
    // ORDER BY 4 refers to CAMPO_ORDEM by position and puts the lines of the current company
    // first, then sorts by description. A column added before it would silently change the sort.
    return lines({
        "SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO,",
        "       CASE WHEN L.CODIGO_EMPRESA = KORVA.PKG_KORVA.GET_EMPRESA() THEN 1 ELSE 2 END "
        "CAMPO_ORDEM,",
        "       L.PESAGEM_ITEM_RECEBIMENTO, E.UTILIZA_INTEG_API_TOLVAREN",
        "  FROM KORVA_PCP.LINHA_PRODUCAO L",
        "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = L.CODIGO_EMPRESA",
        " WHERE L.ATIVA = 1",
        "   AND L.TIPO_PROCESSO = 'M'",
        "   AND KORVA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1",
        " ORDER BY 4, L.DESCRICAO",
    });
}

// Returns the newest history entry of a property, found by its latest date. Entries sharing that
// date all come back, and a property without history gives no row, which the caller must tell
// apart from a blocked one.
QStringList VerificaSituacaoPropriedade() {
    return lines({
        "SELECT H.*",
        "  FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H",
        " WHERE H.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL",
        "   AND H.DATA = (SELECT MAX(X.DATA) FROM KORVA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE X",
        "                  WHERE X.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)",
    });
}

// Counts the orders to be slaughtered on one day. The parameter's time is cut off: 10 May 14:30
// counts from 10 May 00:00 up to, but not including, 11 May 00:00. Company, situation and record
// type are not restricted, so the number can be higher than the rows the list shows for that day.
QStringList QuantidadeNoDia() {
    return lines({
        "/*PRG# 7184*/",
        "SELECT COUNT(*) QTD",
        "  FROM KORVA_PEC.ORDEM_COMPRA_GADO",
        " WHERE DATA_ABATE >= CAST(:DATA_ABATE AS DATE)",
        "   AND DATA_ABATE < CAST(:DATA_ABATE AS DATE) + 1",
    });
}

// Answers by presence: a row means the order has a slaughter lot with a closing date. Several
// closed lots give several rows, so test for an empty result and do not read the row count as a
// yes or no value.
QStringList ExisteEscalaAbate() {
    return lines({
        "SELECT 1 EXISTE",
        "  FROM KORVA_PEC.LOTE_ABATE L",
        " WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        "   AND L.DATA_FECHAMENTO IS NOT NULL",
    });
}

// Goes one step further than the lot check: a row appears only when a carcass weighing of one of
// the order's lots has LIBERADO_ENTRADA = 1. Lots without weighings yield nothing because of the
// inner join, and each matching weighing adds a row.
QStringList ExisteAbate() {
    return lines({
        "SELECT 1 EXISTE",
        "  FROM KORVA_PEC.LOTE_ABATE L",
        "  JOIN KORVA_PEC.CARCACA_PESAGEM C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE",
        " WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
        "   AND C.LIBERADO_ENTRADA = 1",
    });
}

// Reads the situation from the table itself, so it can differ from the row in an open list when
// another user has changed the order since. A null ID_MODIFICA_OC becomes 0. Readers must use the
// alias exactly as spelled here.
QStringList SituacaoOrdem() {
    return lines({
        "SELECT SITUACAO, COALESCE(ID_MODIFICA_OC, 0) MODIFICAO_OC",
        "  FROM KORVA_PEC.ORDEM_COMPRA_GADO",
        " WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
    });
}

// The added row 0 stands for all species, and 0 is also the value that switches off
// ID_ESPECIE_GADO in Lista(), so the chosen id can be passed on as it is. Sorting by id puts that
// row ahead of the positive ids.
QStringList EspecieGado() {
    return lines({
        "SELECT ID_ESPECIE_GADO, DESCRICAO FROM KORVA_PEC.ESPECIE_GADO",
        "UNION ALL",
        "SELECT 0, '<Todas>' FROM DUAL",
        " ORDER BY 1",
    });
}

// Fetches both type ids in a single row by pairing the table with itself. If either code is not
// found, the pairing is empty and neither id is returned.
QStringList TipoEntidade() {
    return lines({
        "SELECT A.ID_TIPO_ENTIDADE ASSESSOR, P.ID_TIPO_ENTIDADE PECUARISTA",
        "  FROM KORVA_VEN.TIPO_ENTIDADE A, KORVA_VEN.TIPO_ENTIDADE P",
        " WHERE A.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR",
        "   AND P.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA",
    });
}

// Turns an entity code into its ID_ENTIDADE, which is what the assessor and rancher filters of the
// list compare. The entity's type is not looked at here; that takes RelacionamentoEntidade().
QStringList Entidade() {
    return lines({
        "SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME FROM KORVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = "
        ":ENTIDADE",
    });
}

// Gives the search statement as one text with the type id written into it, so there is no
// parameter to set; being a qint64, it can only add a number. DISTINCT keeps an entity with
// several relationships of that type from being listed more than once.
QString PesquisaEntidades(qint64 idTipoEntidade) {
    return QStringLiteral(
               "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ\n"
               "  FROM KORVA_VEN.ENTIDADE E\n"
               "  JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE\n"
               " WHERE R.ID_TIPO_ENTIDADE = %1")
        .arg(idTipoEntidade);
}

// Tells whether an entity is of a given type, by presence of a row. Both parameters are ids, not
// the codes a user types, so Entidade() and TipoEntidade() have to be read first.
QStringList RelacionamentoEntidade() {
    return lines({
        "SELECT 1 EXISTE FROM KORVA_VEN.RELACIONAMENTO_ENTIDADE",
        " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE",
    });
}

}  // namespace korva::orders::sql
