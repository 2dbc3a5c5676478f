#pragma once
// One statement of the order rules with its parameters bound, opened at once; the query is
// freed with the object, also when the statement fails.
#include "platform/db/Query.h"

#include <memory>

namespace korva::orders {

struct Consulta {
    std::unique_ptr<db::Query> q;
    Consulta(db::Database& db, const QString& sql) : q(std::make_unique<db::Query>()) {
        q->setDatabase(&db);
        q->SetSQL(sql);
    }
    Consulta& p(const char* nome, const QVariant& v) {
        q->ParamByName(QString::fromLatin1(nome)).SetValue(v);
        return *this;
    }
    db::Query& abre() {
        q->Open();
        return *q;
    }
    void executa() { q->ExecSQL(); }
};

// A day as the statements take it: a timestamp at midnight (null for an invalid date).
inline QVariant Dia(const QDate& d) {
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

}  // namespace korva::orders
