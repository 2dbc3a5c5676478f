/*
 * Copies a dataset's current row into maps keyed by upper-case column name, and sets values back
 * into the dataset's fields.
 */
#include "modalities/record/LinhaModalidade.h"

#include "platform/db/Dataset.h"

namespace korva::modalidades {

namespace {

QVariantMap colunas(const db::Dataset& q) {
    QVariantMap m;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        m.insert(f.FieldName().toUpper(), f.Value());
    }
    return m;
}

}  // namespace

RegistroModalidade RegistroDaLinha(const db::Dataset& q) {
    RegistroModalidade r;
    r.campos = colunas(q);
    r.inserindo = q.State() == db::DatasetState::Insert;
    return r;
}

QVariantMap TituloDaLinha(const db::Dataset& titulo) {
    return colunas(titulo);
}

// Sets field values only: nothing here puts the dataset in edit or posts it. A column listed twice
// ends with its later value.
void AplicaGravacoes(db::Dataset& q, const QList<QPair<QString, QVariant>>& gravacoes) {
    for (const auto& [coluna, valor] : gravacoes) q.FieldByName(coluna).SetValue(valor);
}

}  // namespace korva::modalidades
