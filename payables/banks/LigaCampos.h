#pragma once
// The bank windows' data controls name their field in the layout (property "DataField"); this
// binds them all to the list's data source, or unbinds them with nullptr.
#include "platform/db/DataSource.h"
#include "platform/ui/DBControls.h"

#include <QWidget>

namespace korva::payables {

inline void LigaCampos(QWidget* area, db::DataSource* ds) {
    for (QWidget* w : area->findChildren<QWidget*>()) {
        auto* dados = dynamic_cast<ui::detail::DataAware*>(w);
        if (!dados) continue;
        const QString campo = w->property("DataField").toString();
        if (campo.isEmpty()) continue;
        dados->SetDataSource(ds);
        if (ds) dados->SetDataField(campo);
    }
}

}  // namespace korva::payables
