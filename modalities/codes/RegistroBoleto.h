#pragma once
// What the slip's field map needs of the modality record: its columns by name with their
// kind, their values, and writing them. RegistroDataset is the record of a dataset's current
// row (the title detail's modality query).
#include "platform/db/Decimal.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace korva::db {
class Dataset;
}

namespace korva::modalidades {

class RegistroBoleto {
  public:
    enum class Tipo { Texto, Numero, Outro };  // Numero: a numeric or floating-point column

    virtual ~RegistroBoleto() = default;
    // Whether the record is being edited or inserted.
    virtual bool emEdicao() const = 0;
    // The kind of a column; nullopt when the record has no such column.
    virtual std::optional<Tipo> tipo(const QString& coluna) const = 0;
    virtual bool nulo(const QString& coluna) const = 0;
    // A number column's exact value; nullopt when null.
    virtual std::optional<db::Decimal> numero(const QString& coluna) const = 0;
    // Any column's text as the module shows it (numbers with the decimal comma, dates
    // dd/mm/yyyy); empty when null.
    virtual QString texto(const QString& coluna) const = 0;

    // The most characters a text column takes; nullopt when it has no limit.
    virtual std::optional<int> largura(const QString& coluna) const {
        Q_UNUSED(coluna);
        return std::nullopt;
    }

    virtual void limpa(const QString& coluna) = 0;
    virtual void atribuiNumero(const QString& coluna, const db::Decimal& valor) = 0;
    // Through the column's own text conversion; throws db::Error when the column refuses it.
    virtual void atribuiTexto(const QString& coluna, const QString& valor) = 0;

    // A column's value, to be put back as it was (the undo of a refused group of writes). A
    // number keeps its exact text, so putting it back loses no digit.
    struct Guardado {
        bool nulo = true;
        std::optional<db::Decimal> numero;
        QVariant valor;
    };
    virtual Guardado guarda(const QString& coluna) const = 0;
    virtual void devolve(const QString& coluna, const Guardado& guardado) = 0;
};

class RegistroDataset : public RegistroBoleto {
  public:
    explicit RegistroDataset(db::Dataset& ds) : m_ds(ds) {}

    bool emEdicao() const override;
    std::optional<Tipo> tipo(const QString& coluna) const override;
    bool nulo(const QString& coluna) const override;
    std::optional<db::Decimal> numero(const QString& coluna) const override;
    QString texto(const QString& coluna) const override;
    std::optional<int> largura(const QString& coluna) const override;
    void limpa(const QString& coluna) override;
    void atribuiNumero(const QString& coluna, const db::Decimal& valor) override;
    void atribuiTexto(const QString& coluna, const QString& valor) override;
    Guardado guarda(const QString& coluna) const override;
    void devolve(const QString& coluna, const Guardado& guardado) override;

  private:
    db::Dataset& m_ds;
};

}  // namespace korva::modalidades
