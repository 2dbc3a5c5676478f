#pragma once
// The modality row of the window's dataset as the layout passes read it, and their writes put
// back: the record's columns by upper-case name, the title's row for what the passes read of
// the payable title, and the writes applied in order to the dataset in edit.
#include "modalities/layout/EstadoTela.h"

#include <QList>
#include <QPair>

namespace korva::db {
class Dataset;
}

namespace korva::modalidades {

// Every column of the current row; `inserindo` from the dataset's state.
RegistroModalidade RegistroDaLinha(const db::Dataset& q);
// The columns of the title's current row (supplier, favoured party, company).
QVariantMap TituloDaLinha(const db::Dataset& titulo);
// Applies the writes in order; a column the dataset does not have is a programming error and
// raises the dataset's own error.
void AplicaGravacoes(db::Dataset& q, const QList<QPair<QString, QVariant>>& gravacoes);

}  // namespace korva::modalidades
