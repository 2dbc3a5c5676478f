#include "modalities/rules/FornecedorSql.h"

#include "platform/db/Query.h"

namespace korva::modalidades::regras {

namespace {

// The title and modality keys travel as text, as the paying-bank entry passes them; the server
// reads them as numbers against the key columns.
const QString kSqlBancoFornecedor = QStringLiteral(R"SQL(SELECT x.codigo_banco_fornecedor, b.nome
  FROM (SELECT COALESCE(
                 (SELECT m.codigo_banco_fornecedor
                    FROM korva_fin.titulo_pagar_modalidade m
                   WHERE m.id_titulo_pagar_modalidade = :titulo_modalidade
                   LIMIT 1),
                 f.codigo_banco,
                 (SELECT c.codigo_banco
                    FROM korva_fin.conta_corrente_entidade c
                   WHERE c.id_entidade = f.id_entidade AND COALESCE(c.ativa, 1) = 1
                   ORDER BY c.id_conta_corrente_entidade
                   LIMIT 1)) AS codigo_banco_fornecedor
          FROM korva_fin.titulo_pagar t
          JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
         WHERE t.sequencial_titulo_pagar = :titulo) x
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = x.codigo_banco_fornecedor)SQL");

const QString kSqlChavePix = QStringLiteral(
    "SELECT /*PRG #6018 */ chave_pix, tipo_chave FROM korva_mat.fornecedor WHERE "
    "codigo_fornecedor = :fornecedor");

QString comoTexto(const QVariant& v) {
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace

std::optional<BancoFornecedor> LeBancoFornecedor(db::Database& db, const QVariant& titulo,
                                                 const QVariant& tituloModalidade) {
    db::Query q;
    q.setDatabase(&db);
    q.SetSQL(kSqlBancoFornecedor);
    q.ParamByName(QStringLiteral("titulo")).SetAsString(comoTexto(titulo));
    q.ParamByName(QStringLiteral("titulo_modalidade")).SetAsString(comoTexto(tituloModalidade));
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    BancoFornecedor b;
    b.codigo = q.FieldByName(QStringLiteral("codigo_banco_fornecedor")).Value();
    b.nome = q.FieldByName(QStringLiteral("nome")).AsString();
    return b;
}

ChavePixFornecedor LeChavePixFornecedor(db::Database& db, const QVariant& codigoFornecedor) {
    db::Query q;
    q.setDatabase(&db);
    q.SetSQL(kSqlChavePix);
    q.ParamByName(QStringLiteral("fornecedor")).SetValue(codigoFornecedor);
    q.Open();
    if (q.IsEmpty()) return {};
    return {q.FieldByName(QStringLiteral("chave_pix")).AsString(),
            q.FieldByName(QStringLiteral("tipo_chave")).AsString()};
}

}  // namespace korva::modalidades::regras
