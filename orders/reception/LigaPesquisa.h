#pragma once
// A code editor's lookup: its button, or F3 in the editor while the button is enabled.
#include "platform/ui/Controls.h"

#include <functional>

namespace korva::orders::recebimento {

inline void LigaPesquisa(ui::Control& editor, ui::SpeedButton& botao, std::function<void()> abre) {
    botao.OnClick = abre;
    editor.OnKeyDown = [b = &botao, abre](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        key = 0;
        if (b->isEnabled()) abre();
    };
}

}  // namespace korva::orders::recebimento
