#include "payables/Banco.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::payables {

namespace {

void prepara(db::Query& q, const QString& sql, const Valores& valores) {
    q.SetSQL(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
}

}  // namespace

QVariant Consulta(const QString& sql, const Valores& valores) {
    db::Query q;
    prepara(q, sql, valores);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

std::optional<QVariantList> Registro(const QString& sql, const Valores& valores) {
    db::Query q;
    prepara(q, sql, valores);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    QVariantList linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha << q.Fields(i).Value();
    return linha;
}

int Executa(const QString& sql, const Valores& valores) {
    db::Query q;
    prepara(q, sql, valores);
    q.ExecSQL();
    return q.RowsAffected();
}

void LeReconectando(const std::function<void()>& leitura) {
    try {
        leitura();
    } catch (const db::CommitUnknown&) {
        throw;
    } catch (const db::ConnectionLost&) {
        db::Database::byAlias(QStringLiteral("Data_Base")).Reconnect();
        leitura();
    }
}

}  // namespace korva::payables
