#include "modalities/codes/FiltroChavePix.h"

#include "modalities/codes/ChavePix.h"

#include <QKeyEvent>

namespace korva::modalidades {

FiltroChavePix::FiltroChavePix(QPlainTextEdit* campo, std::function<int()> tipo)
    : QObject(campo), m_campo(campo), m_tipo(std::move(tipo)) {
    campo->installEventFilter(this);
}

bool FiltroChavePix::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo != m_campo || evento->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Shortcuts (a paste, a copy) are the edit's own, whatever text the platform gives them:
    // what a paste brings in is checked when the key is left.
    if (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QChar caractere;
    if (tecla->key() == Qt::Key_Backspace)
        caractere = kBackspace;
    else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        caractere = u'\r';  // a character too: a phone or CPF/CNPJ key drops it
    else if (!tecla->text().isEmpty() && tecla->text()[0].isPrint())
        caractere = tecla->text()[0];
    else
        return false;  // moves, deletes, shortcuts: the edit's own

    const int tipo = m_tipo ? m_tipo() : tipo_chave::kNenhum;
    const auto r = TeclaChavePixPressionada(tipo, m_campo->toPlainText(), caractere);
    if (r.texto != m_campo->toPlainText()) {
        m_campo->setPlainText(r.texto);
        if (r.cursorNoFim) m_campo->moveCursor(QTextCursor::End);
    }
    if (!r.aceita) return true;
    // The longest key: a character past it is dropped, unless it replaces a selection.
    if (caractere != kBackspace && !m_campo->textCursor().hasSelection() &&
        m_campo->toPlainText().size() >= TamanhoMaximoChavePix(tipo))
        return true;
    return false;
}

}  // namespace korva::modalidades
