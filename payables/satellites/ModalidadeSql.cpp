#include "payables/satellites/ModalidadeSql.h"

#include "payables/Consultas.h"
#include "payables/titles/ValorLiquido.h"
#include "payables/satellites/ModalidadeRegras.h"

#include <QStringList>

namespace korva::payables::sql {

namespace {

// The supplier account: the record's value, else the supplier's, else the first active
// account of the supplier's entity. The query gives them the record's own names.
struct ContaFornecedor {
    const char* coluna;
    const char* fornecedor;
    const char* contaEntidade;
};
constexpr ContaFornecedor kContaFornecedor[] = {
    {"codigo_banco_fornecedor", "f.codigo_banco", "cce.codigo_banco"},
    {"codigo_agencia_fornecedor", "f.codigo_agencia", "cce.agencia"},
    {"digito_agencia_fornecedor", "f.digito_agencia", "cce.digito_agencia"},
    {"conta_corrente_fornecedor", "f.conta_corrente_fornecedor", "cce.conta"},
    {"digito_conta_fornecedor", "f.digito_conta_corrente", "cce.digito_conta"},
};
// The favoured party's kind and PIX key: the record's, else the supplier's.
constexpr std::pair<const char*, const char*> kDoFornecedor[] = {
    {"tipo_pessoa_favorecido", "f.tipo_pessoa"},
    {"tipo_chave", "f.tipo_chave"},
    {"chave_pix", "f.chave_pix"},
};

// Every column the insert and the update write, the fallback ones included.
constexpr const char* kColunas[] = {
    "sequencial_titulo_pagar",
    "valor",
    "moeda",
    "codigo_indice",
    "modalidade_pagamento",
    "descricao_modalidade",
    "codigo_banco_modalidade",
    "codigo_banco",
    "codigo_empresa_local",
    "codigo_filial",
    "indicativo_forma_pagamento",
    "comp_tipo_servico",
    "finalidade_doc",
    "finalidade_ted",
    "codigo_compensacao",
    "tipo_documento",
    "instrucao",
    "carteira",
    "hora_consulta_saldo",
    "razao_social_favorecido",
    "tipo_pessoa_favorecido",
    "cnpj_cpf_favorecido",
    "razao_social_pagador",
    "tipo_pessoa_pagador",
    "cnpj_cpf_pagador",
    "razao_social_sacador",
    "tipo_pessoa_sacador",
    "cnpj_cpf_sacador",
    "codigo_banco_fornecedor",
    "codigo_agencia_fornecedor",
    "digito_agencia_fornecedor",
    "conta_corrente_fornecedor",
    "digito_conta_fornecedor",
    "tipo_conta",
    "codigo_barra_boleto",
    "linha_digitavel_boleto",
    "id_tipo_codbar",
    "digito_codigo_barra",
    "valor_documento",
    "fator_vencimento",
    "campo_livre",
    "nosso_numero",
    "data_vencimento_boleto",
    "data_pagamento_boleto",
    "codigo_rastreamento",
    "reconhecimento_divida",
    "codigo_motivo_alegacao",
    "id_parametro_pagamento_inss",
    "tipo_contribuinte",
    "id_contribuinte",
    "nome_contribuinte",
    "codigo_receita_tributo",
    "numero_referencia_tributo",
    "codigo_divida_ativa",
    "inscricao_estadual",
    "numero_parcela_notificacao",
    "exercicio",
    "renavam",
    "novo_renavam",
    "unidade_federativa",
    "codigo_municipio",
    "placa",
    "valor_receita_bruta_acumulada",
    "pagamento_fgts",
    "id_fgts",
    "numero_lacre_conect_social",
    "digito_lacre_conect_social",
    "valor_honorario",
    "valor_outras_entidades",
    "tipo_chave",
    "chave_pix",
    "pix_qrcode",
};

bool ehFallback(const QString& coluna) {
    for (const ContaFornecedor& c : kContaFornecedor)
        if (coluna == QLatin1String(c.coluna)) return true;
    for (const auto& [c, f] : kDoFornecedor)
        if (coluna == QLatin1String(c)) return true;
    return false;
}

QString lista(const char* prefixo) {
    QStringList l;
    for (const char* c : kColunas) l << QLatin1String(prefixo) + QString::fromLatin1(c).toUpper();
    return l.join(QStringLiteral(", "));
}

}  // namespace

QString TituloModalidade() {
    QStringList campos;
    for (const ContaFornecedor& c : kContaFornecedor) {
        // Agency and account are text in every table; the bank is a number in all three.
        campos << QStringLiteral("coalesce(m.%1, %2, %3) AS %1")
                      .arg(QLatin1String(c.coluna), QLatin1String(c.fornecedor),
                           QLatin1String(c.contaEntidade));
    }
    for (const auto& [coluna, fornecedor] : kDoFornecedor)
        campos << QStringLiteral("coalesce(m.%1, %2) AS %1")
                      .arg(QLatin1String(coluna), QLatin1String(fornecedor));
    campos << QStringLiteral("m.id_titulo_pagar_modalidade");
    for (const char* c : kColunas)
        if (!ehFallback(QString::fromLatin1(c))) campos << QStringLiteral("m.") + c;
    return QStringLiteral("/*PRG #4044*/ SELECT ") + campos.join(QStringLiteral(", ")) +
           QStringLiteral(R"(,
       bc.nome AS banco_credito, bm.nome AS banco_modalidade, bm.leiaute_pagfor,
       pi.codigo AS codigo_parametro_pag_inss, substr(pi.descricao, 1, 250) AS descricao_parametro_pag_inss,
       tot.valor_total_liquidado, tot.valor_total_rejeitado, tot.valor_total_lancado,
       substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1,
       substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2,
       substr(m.linha_digitavel_boleto, 25, 12) AS linha_digitavel_bloco3,
       substr(m.linha_digitavel_boleto, 37, 12) AS linha_digitavel_bloco4, )") +
           db::RowVersionColumn(QStringLiteral("m")) + QStringLiteral(R"(
  FROM korva_fin.titulo_pagar_modalidade m
  JOIN korva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.sequencial_titulo_pagar
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta
                       FROM korva_fin.conta_corrente_entidade c
                      WHERE c.id_entidade = f.id_entidade AND coalesce(c.ativa, 1) = 1
                      ORDER BY c.id_conta_corrente_entidade
                      LIMIT 1) cce ON true
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = coalesce(m.codigo_banco_fornecedor, f.codigo_banco, cce.codigo_banco)
  LEFT JOIN korva_fin.banco bm ON bm.codigo_banco = m.codigo_banco_modalidade
  LEFT JOIN korva_rh.parametro_pagamento_inss pi ON pi.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss
  CROSS JOIN LATERAL (
       SELECT coalesce(sum(x.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i
                                                           WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade
                                                             AND i.retorno = 'O')), 0) AS valor_total_liquidado,
              coalesce(sum(x.valor) FILTER (WHERE EXISTS (SELECT 1 FROM korva_fin.item_pagamento_eletronico i
                                                           WHERE i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade
                                                             AND i.retorno = 'R')), 0) AS valor_total_rejeitado,
              coalesce(sum(x.valor), 0) AS valor_total_lancado
         FROM korva_fin.titulo_pagar_modalidade x
        WHERE x.sequencial_titulo_pagar = m.sequencial_titulo_pagar) tot
 WHERE m.sequencial_titulo_pagar = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY m.id_titulo_pagar_modalidade)");
}

void PreparaUpdTituloModalidade(db::UpdateSQL& upd) {
    upd.Name = QStringLiteral("Upd_Titulo_Modalidade");
    QStringList colunas;
    for (const char* c : kColunas) colunas << QString::fromLatin1(c);
    const QString nomes = colunas.join(QStringLiteral(", "));
    upd.InsertSQL = {QStringLiteral("INSERT INTO korva_fin.titulo_pagar_modalidade "
                                    "(id_titulo_pagar_modalidade, ") +
                         nomes + u')',
                     QStringLiteral("VALUES (:ID_TITULO_PAGAR_MODALIDADE, ") + lista(":") + u')',
                     db::RowVersionReturning()};
    upd.ModifySQL = {
        QStringLiteral("UPDATE korva_fin.titulo_pagar_modalidade SET (") + nomes +
            QStringLiteral(") = (") + lista(":") + u')',
        QStringLiteral(" WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
    upd.DeleteSQL = {
        QStringLiteral("DELETE FROM korva_fin.titulo_pagar_modalidade"),
        QStringLiteral(" WHERE id_titulo_pagar_modalidade = :OLD_ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("   AND ") + db::RowVersionCondition()};
}

}  // namespace korva::payables::sql

namespace korva::payables {

TotaisModalidade LeTotaisModalidade(qint64 titulo) {
    const auto linha = Registro(QStringLiteral(R"(/*PRG #4044*/
SELECT CAST(coalesce(sum(m.valor), 0) - coalesce(sum(m.valor) FILTER (WHERE EXISTS (
              SELECT 1 FROM korva_fin.item_pagamento_eletronico i
               WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade AND i.retorno = 'R')), 0) AS text),
       CAST(coalesce(sum(m.valor) FILTER (WHERE EXISTS (
              SELECT 1 FROM korva_fin.pagamento_titulo p
               WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade)), 0) AS text)
  FROM korva_fin.titulo_pagar_modalidade m
 WHERE m.sequencial_titulo_pagar = :TITULO)"),
                                {{"TITULO", titulo}});
    TotaisModalidade t;
    if (!linha) return t;
    t.valorTotal = db::Decimal::parse(linha->at(0).toString().toStdString()).value_or(0);
    t.valorModalidadeBaixada =
        db::Decimal::parse(linha->at(1).toString().toStdString()).value_or(0);
    return t;
}

std::optional<TituloParaModalidade> LeTituloTravado(qint64 titulo, const QDate& hoje) {
    db::Query q;
    q.SetSQL(QStringLiteral(R"(/*PRG #4044*/
SELECT t.data_baixa, t.valor, t.abatimento, t.multa, t.mora_diaria, t.valor_juros, t.desconto,
       t.desconto_diario, t.taxa_boleto, t.data_vencimento_original, t.data_desconto,
       CASE t.tipo_desconto WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS desc_tipo_desconto,
       korva_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, :HOJE) AS valor_aberto,
       korva_fin.pkg_titulo_pagar__valor_atualizado(t.sequencial_titulo_pagar, :HOJE) AS valor_atualizado
  FROM korva_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = :TITULO
   FOR UPDATE OF t)"));
    q.ParamByName(QStringLiteral("TITULO")).SetValue(titulo);
    q.ParamByName(QStringLiteral("HOJE")).SetValue(QDateTime(hoje, QTime(0, 0)));
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    const auto d = [&](const char* n) {
        return db::Decimal::fromFieldOr0(q.FieldByName(QString::fromLatin1(n)));
    };
    return TituloParaModalidade{ValorLiquidoTitulo(ValoresDaLinha(q), hoje), d("VALOR"),
                                d("VALOR_ABERTO"), d("VALOR_ATUALIZADO")};
}

}  // namespace korva::payables
