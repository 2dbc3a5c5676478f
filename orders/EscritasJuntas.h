#pragma once
// Statements of one save that wait on nothing but each other's order, sent together in one
// round trip (in the caller's transaction, under one savepoint). Each runs in its turn and its
// result is seen by its check, which may refuse; a refusal or a server error undoes them all.
#include "platform/db/Consultas.h"
#include "platform/db/Database.h"

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace korva::orders {

class EscritasJuntas {
  public:
    using Confere = std::function<void(PGresult*)>;

    explicit EscritasJuntas(db::Database& db) : m_db(db) {}
    EscritasJuntas(const EscritasJuntas&) = delete;
    EscritasJuntas& operator=(const EscritasJuntas&) = delete;

    // A statement with :NAME parameters, valued as a query's parameters are (a name left out
    // travels as NULL).
    void junta(const QString& sql, const db::Valores& valores, Confere confere = {}) {
        Escrita e;
        QStringList nomes;
        e.sql = db::bindNamedParams(sql, &nomes);
        for (const QString& n : nomes) {
            QVariant v;
            for (const auto& [nome, valor] : valores)
                if (n.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) v = valor;
            e.params.push_back(v.isNull() ? db::ParamValue{} : db::ParamValue::fromVariant(v));
        }
        e.confere = std::move(confere);
        m_escritas.push_back(std::move(e));
    }

    void envia() {
        if (m_escritas.empty()) return;
        std::vector<db::BatchItem> itens;
        for (const Escrita& e : m_escritas) itens.push_back({&e.sql, e.params});
        m_db.execBatch(itens, {}, [this](int i, PGresult* r) {
            if (const Confere& c = m_escritas[size_t(i)].confere) c(r);
        });
        m_escritas.clear();
    }

  private:
    struct Escrita {
        std::string sql;
        std::vector<db::ParamValue> params;
        Confere confere;
    };
    db::Database& m_db;
    std::vector<Escrita> m_escritas;
};

}  // namespace korva::orders
