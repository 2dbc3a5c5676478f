#pragma once
// A refused save puts the focus in the field its message names. A rule gives the field as a value
// of its own enumeration; the window lists, once, which of its controls each value stands for.
#include "platform/ui/Component.h"

#include <initializer_list>
#include <utility>

namespace korva::payables {

// The control listed for `campo` takes the focus when it can; a field the window does not list
// (or none) leaves the focus where it is.
template <class Campo>
void FocaCampo(Campo campo, std::initializer_list<std::pair<Campo, ui::Control*>> controles) {
    for (const auto& [qual, controle] : controles)
        if (qual == campo && controle && controle->CanFocus()) {
            controle->SetFocus();
            return;
        }
}

}  // namespace korva::payables
