#pragma once
// The demonstration close of the stand-in programs (--sair-apos MS [--imagem ARQUIVO]): once
// the time is up, the window on top is saved as a picture when asked, and then the program's
// windows are closed one a round, from the top: a question box is answered "No" (what was
// typed is given up) or closed, then the modal window under it, then the others. A close that
// brings up a box of its own (the question of unsaved changes) leaves it to the next round,
// which is already waiting, so one box never stacks on another and the program ends. Only Qt
// is used: the host program links nothing of the module.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace korva::host {

namespace sair_apos {

inline constexpr int kIntervalo = 50;  // ms between rounds
inline constexpr int kRodadas = 400;   // about 20 s of rounds before giving up

inline QWidget* janelaDoTopo() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    QWidget* ultima = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow()) ultima = w;
    return ultima;
}

inline void rodada(int restantes) {
    QWidget* topo = janelaDoTopo();
    if (!topo) return;
    if (restantes <= 0) {
        std::fprintf(stderr, "%s: as janelas não fecharam\n",
                     qPrintable(QCoreApplication::applicationName()));
        QCoreApplication::exit(1);
        return;
    }
    // The next round waits before this one acts: a close may run a box's own loop.
    QTimer::singleShot(kIntervalo, qApp, [restantes] { rodada(restantes - 1); });
    if (auto* caixa = qobject_cast<QMessageBox*>(topo)) {
        for (QAbstractButton* b : caixa->buttons())
            if (caixa->buttonRole(b) == QMessageBox::NoRole) {
                b->click();
                return;
            }
    }
    topo->close();
}

}  // namespace sair_apos

// Closes every window of the program `ms` milliseconds from now; `imagem`, when not empty,
// receives the picture of the window on top first.
inline void FechaJanelasApos(int ms, const QString& imagem) {
    QTimer::singleShot(ms, qApp, [imagem] {
        if (QWidget* topo = sair_apos::janelaDoTopo(); topo && !imagem.isEmpty())
            topo->grab().save(imagem);
        sair_apos::rodada(sair_apos::kRodadas);
    });
}

}  // namespace korva::host
