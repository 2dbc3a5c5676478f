#include "frame/module/Modulo.h"

namespace korva::frame {

std::function<ui::Form*(bool modal)> CriaF_OrdemCompra;
QPointer<ui::Form> F_OrdemCompra;

}  // namespace korva::frame
