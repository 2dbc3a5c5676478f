#pragma once
// Shortcuts the windows' code shares: a yes/no question, and a window's texts in the module's
// language under the window's translation context.
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QString>

namespace korva::ui {

// Asks `pergunta` with Yes and No; true for Yes.
inline bool confirma(const QString& pergunta) {
    return MessageDlg(pergunta, mtConfirmation, mbYesNo) == mrYes;
}

// A window's translation shortcut, bound to the context its texts are kept under:
//     const ui::Traducao t("TCF_Banco");   ...   SetCaption(t("Banco"));
class Traducao {
  public:
    constexpr explicit Traducao(const char* contexto) : m_contexto(contexto) {}
    QString operator()(const char* texto) const {
        return QCoreApplication::translate(m_contexto, texto);
    }
    constexpr const char* contexto() const { return m_contexto; }

  private:
    const char* m_contexto;
};

// A text under a context named at the call, for a source whose windows have several.
inline QString t(const char* contexto, const char* texto) {
    return QCoreApplication::translate(contexto, texto);
}

}  // namespace korva::ui
