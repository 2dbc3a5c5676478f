// Where a window's keyboard focus is, for the tests of refused saves.
#pragma once
#include "platform/ui/Component.h"

#include <QString>
#include <QWidget>

namespace korva::payables::test_support {

// The name of the control the window's focus is in (kept also while the window is not the
// active one); empty when none is.
inline QString focado(QWidget& janela) {
    ui::Control* c = ui::Control::enclosing(janela.window()->focusWidget());
    return c ? c->controlWidget()->objectName() : QString();
}

}  // namespace korva::payables::test_support
