#pragma once
// What the modality window's source files share: its texts, the mouse-only filter and the
// tables of columns the window works through (the controls of each bank's page are in its
// record, bancos/).
#include "platform/ui/Atalhos.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace korva::modalidades::janela {

inline constexpr ui::Traducao t("TF_Titulo_Pagar_Detalhe_Modalidade");

// A rule's message or box caption in the active language (a text the rules build with
// values in it stays as built).
inline QString mensagem(const QString& texto) {
    return texto.isEmpty()
               ? texto
               : QCoreApplication::translate("RegrasModalidade", texto.toUtf8().constData());
}

// The payment-form lists of the Bradesco PagFor and HSBC pages change only by mouse: every
// key is swallowed before the list sees it.
class SoMouse : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
               e->type() == QEvent::ShortcutOverride;
    }
};

// The supplier-bank columns a new record takes from the supplier register when empty.
inline constexpr std::pair<const char*, const char*> kBancoDoFornecedor[] = {
    {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
    {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
    {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
    {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
    {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"},
};

// The edits a title with its own favoured party makes read-only.
inline const QStringList kColunasFavorecido = {
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
    "CNPJ_CPF_FAVORECIDO"};
inline bool vazio(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty();
}

}  // namespace korva::modalidades::janela
