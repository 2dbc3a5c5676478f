#pragma once
// A window on a clerk's 1280×800 screen, for the screen tests: the window as the screen holds
// it, with the window manager's frame (what the platform reports, never less than the kit's
// least frame, since the offscreen platform reports none), and the grid titles it cuts.
#include "platform/ui/Form.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <QWidget>

namespace korva::test {

inline const QRect kTela1280x800(0, 0, 1280, 800);

// The window with its frame, where the screen shows it.
inline QRect comMoldura(const QWidget& janela) {
    return janela.geometry().marginsAdded(ui::Moldura(janela));
}

// The window's client size that, with its frame, is the whole screen.
inline QSize semMoldura(const QWidget& janela, const QSize& tela = kTela1280x800.size()) {
    return QRect(QPoint(0, 0), tela).marginsRemoved(ui::Moldura(janela)).size();
}

// The screen with the window where it stands, in its frame: under a window manager (xcb) the
// screen as it is; elsewhere the window drawn inside the least frame, its title on the bar.
inline QImage naTela(QWidget& janela) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The server draws what the window painted a moment ago.
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 50);
        return janela.screen()
            ->grabWindow(0, 0, 0, kTela1280x800.width(), kTela1280x800.height())
            .toImage();
    }
    QImage tela(kTela1280x800.size(), QImage::Format_RGB32);
    tela.fill(QColor(0x2e, 0x34, 0x40));
    QPainter p(&tela);
    const QMargins m = ui::Moldura(janela);
    const QRect fora = comMoldura(janela);
    p.fillRect(fora, QColor(0x3b, 0x4c, 0x6b));
    p.setPen(Qt::white);
    p.drawText(QRect(fora.left() + m.left() + 8, fora.top(),
                     fora.width() - m.left() - m.right() - 16, m.top()),
               Qt::AlignVCenter | Qt::AlignLeft, janela.windowTitle());
    p.drawPixmap(janela.geometry().topLeft(), janela.grab());
    return tela;
}

// The titles of grid columns that the window's shown grids cut: a title wider than its section
// (with the header's margins, and the sort indicator's room where it shows), unless the header
// ends it in "…" and the title's tip is the whole title; and a shown column with no title. Each
// is named by its grid and text (or column).
inline QStringList titulosCortados(QWidget& janela) {
    QStringList r;
    for (QHeaderView* h : janela.findChildren<QHeaderView*>()) {
        if (h->orientation() != Qt::Horizontal || !h->isVisibleTo(&janela) || !h->model()) continue;
        const QWidget* grade = h->parentWidget() ? h->parentWidget() : h;
        if (grade->parentWidget() && grade->objectName().isEmpty()) grade = grade->parentWidget();
        const int margem = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
            const QString titulo =
                h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
            // A shown column without a title leaves the clerk guessing what it holds.
            if (titulo.trimmed().isEmpty()) {
                r << QStringLiteral("%1: column %2 has no title").arg(grade->objectName()).arg(i);
                continue;
            }
            int cabe = h->sectionSize(i) - 2 * margem;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
                cabe -= h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) + margem;
            const int precisa = h->fontMetrics().horizontalAdvance(titulo);
            if (precisa <= cabe) continue;
            const bool reticencias =
                h->textElideMode() != Qt::ElideNone &&
                h->model()->headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString() == titulo;
            if (!reticencias)
                r << QStringLiteral("%1: \"%2\" in %3 px of %4")
                         .arg(grade->objectName(), titulo)
                         .arg(cabe)
                         .arg(precisa);
        }
    }
    return r;
}

}  // namespace korva::test
