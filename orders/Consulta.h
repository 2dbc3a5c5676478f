#pragma once
// Small statements of the order windows: parameters by name (a null value clears the
// parameter, which then travels as NULL), run or reopened on the module's database.
#include "platform/db/Consultas.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace korva::orders {

using db::DefineParametros;
using db::Executa;
using db::Valores;

// Closes the query, sets the parameters and opens it.
void Reabre(db::Query& q, const Valores& valores);

// One statement with its parameters bound one by one, opened at once; the query is freed with
// the object, also when the statement fails.
struct Consulta {
    std::unique_ptr<db::Query> q;
    Consulta(db::Database& db, const QString& sql) : q(std::make_unique<db::Query>()) {
        q->setDatabase(&db);
        q->SetSQL(sql);
    }
    // On "Data_Base", opened at once with every parameter.
    Consulta(const QString& sql, const Valores& valores) : q(std::make_unique<db::Query>()) {
        q->SetSQL(sql);
        Reabre(*q, valores);
    }
    bool vazia() const { return q->IsEmpty(); }
    db::Field& operator[](const char* nome) { return q->FieldByName(QString::fromLatin1(nome)); }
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
