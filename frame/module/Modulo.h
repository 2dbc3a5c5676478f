#pragma once
// The windows the module exports to its host. Each subsystem enters its own under the name the
// host asks for ("F_OrdemCompra" for the purchase-order list); the host entry looks them up by
// that name. The frame names none of them.
#include "platform/ui/Form.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

namespace korva::frame {

// Creates the window (its creation step run), owned by the module's application object, for
// a modal or a non-modal show.
using CriaJanelaExportada = std::function<ui::Form*(bool modal)>;

// Enters (or replaces) the window exported under `nome`.
void RegistraJanelaExportada(const QString& nome, CriaJanelaExportada cria);
// Creates the window exported under `nome`; null when no subsystem entered one.
ui::Form* CriaJanela(const QString& nome, bool modal);
bool JanelaExportada(const QString& nome);
QStringList JanelasExportadas();
// Forgets every entry (the module's release).
void LimpaJanelasExportadas();

// The newest window CriaJanela made under `nome` (null once it is freed).
QPointer<ui::Form> UltimaJanela(const QString& nome);

}  // namespace korva::frame
