#pragma once
// A grid column titled in code: its Portuguese title under the page's translation context, in
// the window's language now and again at every language change of the window.
#include "platform/ui/Form.h"
#include "platform/ui/grid/GridColumn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace korva::orders {

inline void TituloTraduzido(QWidget& pagina, ui::GridColumn& coluna, const char* contexto,
                            const char* titulo) {
    QPointer<ui::GridColumn> c(&coluna);
    if (auto* janela = dynamic_cast<ui::Form*>(pagina.window()))
        janela->translated(contexto, titulo, [c](const QString& s) {
            if (c) c->SetCaption(s);
        });
    else
        coluna.SetCaption(QCoreApplication::translate(contexto, titulo));
}

}  // namespace korva::orders
