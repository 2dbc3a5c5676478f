#pragma once
// The slip pages' bar-code edits attached to the window in one call: the 47-character limit,
// Enter splitting the code, the checks of leaving the edit (the Santander code stored, a typed
// line split) and the clear buttons; and a code read by the reader placed in its field as if
// typed, the field's exit then run.
#include "modalities/codes/LeitorCodBar.h"
#include "modalities/codes/MapaBoleto.h"
#include "modalities/codes/PaginasBoleto.h"

#include <QObject>
#include <functional>

class QWidget;

namespace korva::modalidades {

// What the handlers read of the window when they run.
struct ContextoBoleto {
    RegistroBoleto* registro = nullptr;
    GradeBoleto* grade = nullptr;
    std::function<LayoutBoleto(const PaginaBoleto&)> layout;  // the page's layout group
    std::function<QString()> modalidadePagamento;             // the record's MODALIDADE_PAGAMENTO
    std::function<void(const Recusa&)> mostra;                // the window's message box
    // Before a code is cut: the window takes the slip's bank from it (the code as typed and the
    // page's layout; nothing is done with a code the split refuses).
    std::function<void(const PaginaBoleto&, const QString&, LayoutBoleto)> bancoDoCodigo;
};

// The exit handler of a code field, a child of the field; the reader runs it explicitly.
class SaidaCampoCodigo : public QObject {
  public:
    using QObject::QObject;
    // Runs the exit; false when it was refused (the focus is then put back).
    virtual bool sai() = 0;
};

// Installs the handlers on every slip page found in `janela` by object name; returns how many.
int InstalaEntradaBoleto(QWidget* janela, ContextoBoleto contexto);

// Places a code read in its field as if typed, puts the focus there and runs the field's exit
// handler when it has one. False when the window has no such field.
bool EntregaCodigoLido(QWidget* janela, const DestinoCodigoLido& destino);

}  // namespace korva::modalidades

#include "modalities/codes/ContasTributos.h"

namespace korva::modalidades {

// What the bills-and-taxes handlers read of the window when they run.
struct ContextoContas {
    RegistroBoleto* registro = nullptr;
    std::function<LayoutBoleto(const PaginaContas&)> layout;  // the page's layout group
    std::function<QDate()> dataEmissao;                       // the title's issue date
    std::function<void(const Recusa&)> mostra;
};

// Installs, on every bills-and-taxes page found in `janela`, the exits of the bar-code edit and
// the four blocks (the page's edits then show what the record received) and the clear
// buttons; returns how many pages were found.
int InstalaEntradaContas(QWidget* janela, ContextoContas contexto);

}  // namespace korva::modalidades
