/*
 * Runs one-off statements, each on a Query that lives only for the call. Consulta and Registro
 * open it and read the first row, while Executa returns the rows touched. LeReconectando wraps
 * reads like these to repeat them after a lost connection.
 */
#include "platform/db/Consultas.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"

namespace korva::db {

namespace {

void prepara(Query& q, const QString& sql, const Valores& valores) {
    q.SetSQL(sql);
    DefineParametros(q, valores);
}

}  // namespace

void DefineParametros(Query& q, const Valores& valores) {
    for (const auto& [nome, valor] : valores) {
        Param& p = q.ParamByName(QString::fromLatin1(nome));
        if (valor.isNull())
            p.Clear();
        else
            p.SetValue(valor);
    }
}

QVariant Consulta(const QString& sql, const Valores& valores) {
    Query q;
    prepara(q, sql, valores);
    q.Open();
    // Null means either no row or a null first column; Registro tells the two apart.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

std::optional<QVariantList> Registro(const QString& sql, const Valores& valores) {
    Query q;
    prepara(q, sql, valores);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    QVariantList linha;
    for (int i = 0; i < q.FieldCount(); ++i) linha << q.Fields(i).Value();
    return linha;
}

int Executa(const QString& sql, const Valores& valores, Database* db) {
    Query q;
    if (db) q.setDatabase(db);
    prepara(q, sql, valores);
    q.ExecSQL();
    return q.RowsAffected();
}

void LeReconectando(const std::function<void()>& leitura) {
    try {
        leitura();
    } catch (const CommitUnknown&) {
        // A commit of unknown outcome goes straight to the caller, so it never leads to a second
        // run.
        throw;
    } catch (const ConnectionLost&) {
        Database::byAlias(QStringLiteral("Data_Base")).Reconnect();
        leitura();
    }
}

}  // namespace korva::db
