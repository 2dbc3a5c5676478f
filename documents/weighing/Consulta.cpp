#include "documents/weighing/Consulta.h"

namespace korva::documents {

Consulta::Consulta(const char* sql, const Parametros& parametros) {
    m_q.SetSQL(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros)
        if (db::Param* p = m_q.GetParams().FindParam(QLatin1String(nome))) p->SetValue(valor);
    m_q.Open();
}

const db::Field& Consulta::campo(const char* coluna) const {
    for (const auto& [nome, f] : m_campos)
        if (nome == coluna) return *f;  // the text, not the pointer
    const db::Field& f = m_q.FieldByName(QString::fromUtf8(coluna));
    m_campos.emplace_back(coluna, &f);
    return f;
}

QString Consulta::Texto(const char* coluna) const {
    return campo(coluna).AsString();
}

std::optional<db::Decimal> Consulta::Numero(const char* coluna) const {
    return db::Decimal::fromField(campo(coluna));
}

qint64 Consulta::Inteiro(const char* coluna) const {
    return campo(coluna).AsInteger();
}

std::optional<QDate> Consulta::Data(const char* coluna) const {
    const db::Field& f = campo(coluna);
    if (f.IsNull()) return std::nullopt;
    return f.AsDate();
}

}  // namespace korva::documents
