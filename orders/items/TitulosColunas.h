#pragma once
// The column titles of a page's grid belong to the page's layout: the list "Colunas" of the
// panel that holds the grid, in the order of the grid's columns. A page of the order detail
// window keeps its layout and those titles in the window's language.
#include "platform/ui/Form.h"
#include "platform/ui/grid/GridCore.h"

#include <QStringList>
#include <functional>
#include <QWidget>

namespace korva::orders {

// The titles of `painel`'s list on the grid's columns, the first title on the first column.
inline void TitulaColunas(ui::GridCore& grade, const QWidget& painel) {
    const QStringList titulos = painel.property("Colunas").toStringList();
    for (int i = 0; i < grade.ColumnCount() && i < titulos.size(); ++i)
        grade.Columns(i)->SetCaption(titulos.at(i));
}

// Titles the grid now and, at every language change of the page's window, translates the
// page's layout again, titles the grid again and runs `outros` (texts the page sets itself).
template <class Layout>
void SegueIdiomaDaJanela(QWidget& pagina, Layout& layout, ui::GridCore& grade,
                         const QWidget& painel, std::function<void()> outros = {}) {
    TitulaColunas(grade, painel);
    if (outros) outros();
    if (auto* janela = dynamic_cast<ui::Form*>(pagina.window()))
        janela->onLanguageChange([&pagina, &layout, &grade, &painel, outros] {
            layout.retranslateUi(&pagina);
            TitulaColunas(grade, painel);
            if (outros) outros();
        });
}

}  // namespace korva::orders
