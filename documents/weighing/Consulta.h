#pragma once
// One statement of a weighing list: opened at once on "Data_Base" with its parameters, read
// by column name. Numbers come out as exact decimals, a missing value as nullopt.
#include "platform/db/Decimal.h"
#include "platform/db/Query.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <vector>
#include <optional>
#include <string>
#include <utility>

namespace korva::documents {

class Consulta {
  public:
    using Parametros = std::vector<std::pair<const char*, QVariant>>;
    Consulta(const char* sql, const Parametros& parametros);
    Consulta(const std::string& sql, const Parametros& parametros)
        : Consulta(sql.c_str(), parametros) {}

    bool Vazia() const { return m_q.IsEmpty(); }
    bool Fim() const { return m_q.Eof(); }
    void Proxima() { m_q.Next(); }
    void Primeira() { m_q.First(); }
    int Linhas() const { return m_q.RecordCount(); }

    // The text of a column ("" when null); numbers as plain integers or with the decimal comma.
    QString Texto(const char* coluna) const;
    std::optional<db::Decimal> Numero(const char* coluna) const;
    db::Decimal Numero0(const char* coluna) const { return Numero(coluna).value_or(db::Decimal()); }
    qint64 Inteiro(const char* coluna) const;
    std::optional<QDate> Data(const char* coluna) const;

  private:
    // The field of a column, looked up by its name once (exactly as written; the lookup itself
    // is case-insensitive): a column is read again on every row.
    const db::Field& campo(const char* coluna) const;
    db::Query m_q;
    mutable std::vector<std::pair<std::string, const db::Field*>> m_campos;
};

}  // namespace korva::documents
