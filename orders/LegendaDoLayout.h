#pragma once
// A tool-bar button that a window adds in code takes its caption and hint from its layout: the
// properties named `legenda` and `dica` of the layout's widget, which the layout's translation
// keeps in the window's language.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QWidget>

namespace korva::orders {

inline void LegendaDoLayout(ui::Form& janela, ui::SpeedButton& botao, const QWidget& layout,
                            const char* legenda, const char* dica = nullptr) {
    auto aplica = [&botao, &layout, legenda, dica] {
        botao.SetCaption(layout.property(legenda).toString());
        if (dica) botao.SetHint(layout.property(dica).toString());
    };
    aplica();
    janela.onLanguageChange(aplica);
}

}  // namespace korva::orders
