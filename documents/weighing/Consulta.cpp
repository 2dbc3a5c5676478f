#include "documents/weighing/Consulta.h"

namespace korva::documents {

Consulta::Consulta(const char* sql, const Parametros& parametros) {
    m_q.SetSQL(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros)
        if (db::Param* p = m_q.GetParams().FindParam(QLatin1String(nome))) p->SetValue(valor);
    m_q.Open();
}

QString Consulta::Texto(const char* coluna) const {
    return m_q.FieldByName(QString::fromUtf8(coluna)).AsString();
}

std::optional<db::Decimal> Consulta::Numero(const char* coluna) const {
    return db::Decimal::fromField(m_q.FieldByName(QString::fromUtf8(coluna)));
}

qint64 Consulta::Inteiro(const char* coluna) const {
    return m_q.FieldByName(QString::fromUtf8(coluna)).AsInteger();
}

std::optional<QDate> Consulta::Data(const char* coluna) const {
    const db::Field& f = m_q.FieldByName(QString::fromUtf8(coluna));
    if (f.IsNull()) return std::nullopt;
    return f.AsDate();
}

}  // namespace korva::documents
