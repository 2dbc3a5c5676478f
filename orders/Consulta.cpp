#include "orders/Consulta.h"

namespace korva::orders {

void DefineParametros(db::Query& q, const Valores& valores) {
    for (const auto& [nome, valor] : valores) {
        db::Param& p = q.ParamByName(QString::fromLatin1(nome));
        if (valor.isNull())
            p.Clear();
        else
            p.SetValue(valor);
    }
}

void Reabre(db::Query& q, const Valores& valores) {
    q.Close();
    DefineParametros(q, valores);
    q.Open();
}

void Executa(const QString& sql, const Valores& valores, db::Database* db) {
    db::Query q;
    if (db) q.setDatabase(db);
    q.SetSQL(sql);
    DefineParametros(q, valores);
    q.ExecSQL();
}

}  // namespace korva::orders
