#pragma once
// The order pages' texts given in code follow the window's language through the kit's helpers.
#include "platform/ui/Traduzido.h"

namespace korva::orders {

using ui::LayoutTraduzido;
using ui::TituloTraduzido;

}  // namespace korva::orders
