#include "orders/monitoring/MonitoramentoSql.h"

#include "platform/db/Query.h"

namespace korva::orders::sql::monitoramento {

namespace {

// The stored columns, in the table's order.
const char* const kColunas[] = {
    "ID_ORDEM_COMPRA_MONITORAMENTO",
    "ID_ORDEM_COMPRA_GADO",
    "ID_PROPRIEDADE_RURAL",
    "USUARIO_SOLICITACAO",
    "ID_SOLICITACAO",
    "DATA_SOLICITACAO",
    "SITUACAO_SOLICITACAO",
    "DATA_CONCLUSAO",
    "ID_MONITORAMENTO",
    "SITUACAO_MONITORAMENTO",
    "MENSAGEM",
    "BIOMA",
    "LATITUDE",
    "LONGITUDE",
    "COORDENADAS_ALTERADAS",
    "PARECER",
    "TIPO_MONITORAMENTO",
    "DATA_MONITORAMENTO",
    "ANOTACOES",
    "STATUS",
    "ID_SMBA",
    "LATITUDE_DECIMAL",
    "LONGITUDE_DECIMAL",
    "COMERCIALIZACAO",
    "DATA_CADASTRO_PARTIDA",
    "USUARIO_ALTERACAO_PERTIDA",
    "BLOCKCHAINHASH",
    "ANALISE_CARTOGRAFICA_COMPL",
    "ANALISE_CARTOGRAFICA_PARECER",
    "LINK_PDF_RESULTADO",
};

const QString kTabela = QStringLiteral("KORVA_PEC.ORDEM_COMPRA_MONITORAMENTO");
const QString kChave =
    QStringLiteral(" WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO");

QString lista(const QString& prefixo, const QString& separador, bool comChave) {
    QStringList l;
    for (const char* c : kColunas) {
        const QString nome = QString::fromLatin1(c);
        if (!comChave && nome == u"ID_ORDEM_COMPRA_MONITORAMENTO") continue;
        l << (separador.isEmpty() ? prefixo + nome : nome + separador + prefixo + nome);
    }
    return l.join(QStringLiteral(", "));
}

}  // namespace

QString Solicitacoes() {
    QStringList c;
    for (const char* n : kColunas) c << QStringLiteral("m.") + QString::fromLatin1(n).toLower();
    return QStringLiteral(R"(SELECT /*PRG# 3362*/ %1,
       CASE m.situacao_solicitacao WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Em Análise'
            WHEN 2 THEN 'Respondida' WHEN 3 THEN 'Dados Insuficientes' END AS descricao_solicitacao,
       CASE m.situacao_monitoramento WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Liberado'
            WHEN 2 THEN 'Alerta' WHEN 3 THEN 'Bloqueado' END AS descricao_monitoramento,
       p.descricao AS propriedade_rural, e.nome AS pecuarista,
       CASE WHEN m.id_propriedade_rural = o.id_propriedade_rural THEN 1 ELSE 0 END AS propriedade_principal,
       CASE WHEN m.id_propriedade_rural = o.id_propriedade_rural_receb THEN 1 ELSE 0 END AS propriedade_recebimento,
       CAST(CAST(m.xmin AS text) AS bigint) AS versao_registro
  FROM korva_pec.ordem_compra_monitoramento m
  LEFT JOIN korva_pec.propriedade_rural p ON p.id_propriedade_rural = m.id_propriedade_rural
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = p.id_entidade
  LEFT JOIN korva_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = :id_ordem_compra_gado
 WHERE m.id_ordem_compra_gado = :id_ordem_compra_gado
    OR (m.id_ordem_compra_gado IS NULL
        AND m.id_propriedade_rural IN (:propriedade_principal, :propriedade_recebimento))
 ORDER BY m.id_ordem_compra_monitoramento DESC)")
        .arg(c.join(QStringLiteral(", ")));
}

QStringList Insere() {
    return {QStringLiteral("INSERT INTO ") + kTabela + QStringLiteral(" (") + lista({}, {}, true) +
                QStringLiteral(")"),
            QStringLiteral("VALUES (") + lista(QStringLiteral(":"), {}, true) + QStringLiteral(")"),
            db::RowVersionReturning()};
}

QStringList Altera() {
    return {QStringLiteral("UPDATE ") + kTabela + QStringLiteral(" SET"),
            lista(QStringLiteral(":"), QStringLiteral(" = "), false), kChave,
            QStringLiteral("   AND ") + db::RowVersionCondition(), db::RowVersionReturning()};
}

QStringList Exclui() {
    return {QStringLiteral("DELETE FROM ") + kTabela + kChave,
            QStringLiteral("   AND ") + db::RowVersionCondition()};
}

QString Monitoramentos() {
    return QStringLiteral(R"(SELECT /*PRG# 3362*/ m.*,
       CASE m.situacao_monitoramento WHEN 0 THEN 'Em Aberto' WHEN 1 THEN 'Liberado'
            WHEN 2 THEN 'Alerta' WHEN 3 THEN 'Bloqueado' END AS descricao_monitoramento
  FROM korva_pec.ordem_compra_monitoramento m
 WHERE m.id_monitoramento = :ID_MONITORAMENTO
 ORDER BY m.id_ordem_compra_monitoramento DESC)");
}

QString Propriedades() {
    return QStringLiteral(R"(SELECT A.ID_PROPRIEDADE_RURAL, A.DESCRICAO "Descrição", A.CEP "Cep",
       NULLIF(TRIM(COALESCE(A.ENDERECO, '') || ' ' || COALESCE(A.NUMERO, '')), '') "Endereço",
       A.TELEFONE "Telefone"
  FROM KORVA_PEC.PROPRIEDADE_RURAL A
 WHERE A.ID_PROPRIEDADE_RURAL IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 26)
 ORDER BY CASE WHEN A.ID_PROPRIEDADE_RURAL = :ID_PRINCIPAL THEN 0 ELSE 1 END, A.ID_PROPRIEDADE_RURAL)");
}

QString UltimoMonitoramento() {
    return QStringLiteral(R"(SELECT MAX(M.ID_MONITORAMENTO) AS ID_MONITORAMENTO
  FROM KORVA_PEC.ORDEM_COMPRA_MONITORAMENTO M
 WHERE M.ID_ORDEM_COMPRA_GADO = :ID
   AND M.ID_SOLICITACAO = :ID_SOLICITACAO)");
}

QString NumeroCar() {
    return QStringLiteral(
        "SELECT NULLIF(TRIM(NUMERO_CAR), '') AS NUMERO_CAR FROM KORVA_PEC.PROPRIEDADE_RURAL "
        "WHERE ID_PROPRIEDADE_RURAL = :ID");
}

}  // namespace korva::orders::sql::monitoramento
