#pragma once
// Globals of the module as a whole that the host entry and the subsystems share.
#include "platform/ui/Form.h"

#include <QPointer>
#include <functional>

namespace korva::frame {

// Creates the purchase-order list window TF_OrdemCompra (its creation step run), owned by
// the module's application object, for a modal or a non-modal show. Set by the order list;
// while it is unset Ex_F_OrdemCompra has no window to show.
extern std::function<ui::Form*(bool modal)> CriaF_OrdemCompra;

// The newest purchase-order list window Ex_F_OrdemCompra made (null once it is freed).
extern QPointer<ui::Form> F_OrdemCompra;

}  // namespace korva::frame
