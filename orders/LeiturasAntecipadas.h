#pragma once
// The reads a sequence of the order windows will make, gathered from the classes that make
// them and sent ahead in one round trip (platform/db/ReadAhead.h). Each is the statement a
// query of that text with those parameters sends when it opens; the query that then opens it
// takes the result sent ahead, and one whose text or values came out otherwise reads alone.
#include "orders/Consulta.h"
#include "platform/db/ReadAhead.h"

#include <memory>
#include <vector>

namespace korva::orders {

class LeiturasAntecipadas {
  public:
    // A statement opened with `valores` as Reabre and Consulta open it (the others null).
    void le(const QString& sql, const Valores& valores = {}) {
        auto q = std::make_unique<db::Query>();
        q->SetSQL(sql);
        DefineParametros(*q, valores);
        m_q.push_back(std::move(q));
    }
    // A query as it will open: its text and the parameter values it holds, with `valores`.
    void le(db::Query& modelo, const Valores& valores = {}) {
        auto q = std::make_unique<db::Query>();
        q->setDatabase(modelo.database());
        q->SetSQL(modelo.SQL());
        for (const QString& n : q->GetParams().names())
            q->ParamByName(n).SetValue(modelo.ParamByName(n).Value());
        DefineParametros(*q, valores);
        m_q.push_back(std::move(q));
    }
    void envia() {
        std::vector<db::Query*> v;
        for (auto& q : m_q) v.push_back(q.get());
        db::readAhead(v);
        m_q.clear();
    }

  private:
    std::vector<std::unique_ptr<db::Query>> m_q;
};

}  // namespace korva::orders
