#pragma once
// The key-press rules of a PIX key field, installed on the page's multi-line key edit: digits
// only for phone and CPF/CNPJ keys, the "+55" of a phone key, and the longest key of the type
// chosen at the moment of the key press.
#include <QObject>
#include <QPlainTextEdit>
#include <functional>

namespace korva::modalidades {

class FiltroChavePix : public QObject {
    Q_OBJECT
  public:
    // `tipo` gives the position of the page's key-type choice when a key is pressed.
    FiltroChavePix(QPlainTextEdit* campo, std::function<int()> tipo);

  protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

  private:
    QPlainTextEdit* m_campo;
    std::function<int()> m_tipo;
};

}  // namespace korva::modalidades
