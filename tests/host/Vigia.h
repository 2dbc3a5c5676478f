#pragma once
// Answers every window that becomes modal while a call runs: the action given for the
// window's name (which may read it and close it), else the window is closed. The names seen
// are kept in order. Works on windows of a library loaded with dlopen too: it only uses Qt.
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <map>

class Vigia {
  public:
    using Acao = std::function<void(QWidget*)>;
    Vigia() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { olha(); });
        m_timer.start();
    }
    void quando(const QString& nome, Acao acao) { m_acoes[nome] = std::move(acao); }
    QStringList vistos;

    // The text of the error window's message.
    static QString memo(QWidget* janela) {
        auto* m = janela->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        return m ? m->toPlainText() : QString();
    }

  private:
    void olha() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        vistos << w->objectName();
        auto it = m_acoes.find(w->objectName());
        if (it != m_acoes.end()) it->second(w);
        if (w->isVisible())
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
    QTimer m_timer;
    std::map<QString, Acao> m_acoes;
};
