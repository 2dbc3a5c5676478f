#pragma once
// Texts a window's code gives its controls, kept in the module's language: a grid column titled
// in code, and a page laid out in a Designer file of its own inside a window.
#include "platform/ui/Form.h"
#include "platform/ui/grid/GridColumn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace korva::ui {

// A grid column titled in code: its Portuguese title under the page's translation context, in
// the window's language now and again at every language change of the window.
inline void TituloTraduzido(QWidget& pagina, GridColumn& coluna, const char* contexto,
                            const char* titulo) {
    QPointer<GridColumn> c(&coluna);
    if (auto* janela = dynamic_cast<Form*>(pagina.window()))
        janela->translated(contexto, titulo, [c](const QString& s) {
            if (c) c->SetCaption(s);
        });
    else
        coluna.SetCaption(QCoreApplication::translate(contexto, titulo));
}

// A page laid out in a Designer file follows its window's language: at every language change
// its layout is translated again, then `depois` runs (the texts the page sets itself).
template <class Layout>
void LayoutTraduzido(QWidget& pagina, Layout& layout, std::function<void()> depois = {}) {
    if (auto* janela = dynamic_cast<Form*>(pagina.window()))
        janela->onLanguageChange([&pagina, &layout, depois = std::move(depois)] {
            layout.retranslateUi(&pagina);
            if (depois) depois();
        });
}

}  // namespace korva::ui
