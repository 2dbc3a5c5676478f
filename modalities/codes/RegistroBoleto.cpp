/*
 * Serves the slip's reads and writes straight from the dataset's current row, keeping no copy of
 * its own, so the dataset must outlive this object. Each column call looks its field up by name
 * again. tipo() and largura() turn a missing column into nullopt, while the others go through
 * FieldByName. guarda() and devolve() form a pair: the snapshot is taken before a write and handed
 * back to undo it.
 */
#include "modalities/codes/RegistroBoleto.h"

#include "platform/db/Dataset.h"

namespace korva::modalidades {

bool RegistroDataset::emEdicao() const {
    const auto s = m_ds.State();
    return s == db::DatasetState::Edit || s == db::DatasetState::Insert;
}

// A field of any other kind than Data gets nullopt, the same answer as a missing column.
std::optional<RegistroBoleto::Tipo> RegistroDataset::tipo(const QString& coluna) const {
    const db::Field* f = m_ds.FindField(coluna);
    if (!f || f->Kind() != db::FieldKind::Data) return std::nullopt;
    switch (f->DataType()) {
        case db::FieldType::Numeric:
        case db::FieldType::Float:
            return Tipo::Numero;
        case db::FieldType::Text:
            return Tipo::Texto;
        default:
            return Tipo::Outro;
    }
}

bool RegistroDataset::nulo(const QString& coluna) const {
    return m_ds.FieldByName(coluna).IsNull();
}

std::optional<db::Decimal> RegistroDataset::numero(const QString& coluna) const {
    return db::Decimal::fromField(m_ds.FieldByName(coluna));
}

QString RegistroDataset::texto(const QString& coluna) const {
    return m_ds.FieldByName(coluna).AsString();
}

// A MaxLength of zero or less means no limit, so it never comes out as a width of 0.
std::optional<int> RegistroDataset::largura(const QString& coluna) const {
    const db::Field* f = m_ds.FindField(coluna);
    if (!f || f->MaxLength <= 0) return std::nullopt;
    return f->MaxLength;
}

void RegistroDataset::limpa(const QString& coluna) {
    m_ds.FieldByName(coluna).Clear();
}

void RegistroDataset::atribuiNumero(const QString& coluna, const db::Decimal& valor) {
    db::setField(m_ds.FieldByName(coluna), valor);
}

void RegistroDataset::atribuiTexto(const QString& coluna, const QString& valor) {
    m_ds.FieldByName(coluna).SetAsString(valor);
}

RegistroBoleto::Guardado RegistroDataset::guarda(const QString& coluna) const {
    const db::Field& f = m_ds.FieldByName(coluna);
    Guardado g;
    g.nulo = f.IsNull();
    if (g.nulo) return g;
    if (db::isNumericType(f.DataType()))
        g.numero = db::Decimal::fromField(f);
    else
        g.valor = f.Value();
    return g;
}

void RegistroDataset::devolve(const QString& coluna, const Guardado& guardado) {
    db::Field& f = m_ds.FieldByName(coluna);
    // The null test comes first because a null snapshot carries neither number nor value.
    if (guardado.nulo) return f.Clear();
    if (guardado.numero) return db::setField(f, *guardado.numero);
    f.SetValue(guardado.valor);
}

}  // namespace korva::modalidades
