#pragma once
// The bank layouts: one class per bank code, registered by the name "TBolBanco" followed by
// the three-digit code. A layout keeps no state; the engine makes one for a call and drops it.
// An operation a layout does not override is missing: the engine's caller then fails with
// that operation's own message, never with an invented value.
#include "platform/db/Errors.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace korva::slips {

class TBolTitulo;
class TBolCobranca;
class LinhasRetorno;

// Thrown by an operation a layout lacks; the engine turns it into its caller's message.
struct OperacaoAusente {};

// What a bank prints beyond the five box texts of FormatarBoleto; an empty member leaves the
// form's own text.
struct TextosBanco {
    // The place-of-payment lines, printed as the bank writes them in place of the slip's
    // default text (a text the caller set stays).
    QStringList localPagamento;
    QString aceite;
    QString parcela;  // for a slip whose own Parcela is empty
};

class TBolBancoLayout {
  public:
    virtual ~TBolBancoLayout() = default;
    virtual QString GetNomeBanco() const;
    virtual QString CalcularDigitoNossoNumero(const TBolTitulo& ATitulo) const;
    // The 25 digits of positions 20 to 44 of the bar code.
    virtual QString GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo) const;
    // Rewrites the texts printed in the slip's boxes.
    virtual void FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                QString& ANossoNumero, QString& ACarteira,
                                QString& AEspecieDocumento, QString& AUsoBanco) const;
    // Fills `Remessa` with the remittance lines; true when they are to be saved.
    virtual bool GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa) const;
    // Adds one slip per return record to the batch (TBolTituloList::Add).
    virtual bool LerRetorno(TBolCobranca& ACobranca, const LinhasRetorno& Retorno) const;
    // The bank's own printed texts; none unless the layout has them.
    virtual TextosBanco TextosBoleto(const TBolTitulo&) const { return {}; }
    // True when this slip may go without a due date: its bar code then carries the factor
    // 0000. Other slips without a due date are refused.
    virtual bool AceitaSemVencimento(const TBolTitulo&) const { return false; }
};

using FabricaLayout = std::function<std::unique_ptr<TBolBancoLayout>()>;

// The registered layouts, filled once on first use with every bank the engine knows.
class RegistroLayouts {
  public:
    static RegistroLayouts& instancia();
    // Registers (or replaces) the class named `nomeClasse` ("TBolBanco341").
    void registrar(const QString& nomeClasse, FabricaLayout fabrica);
    void remover(const QString& nomeClasse);
    // The factory registered under that name; empty when none is.
    FabricaLayout fabrica(const QString& nomeClasse) const;
    // A new layout of that class, or null when none is registered.
    std::unique_ptr<TBolBancoLayout> criar(const QString& nomeClasse) const;
    bool existe(const QString& nomeClasse) const;
    // The three-digit codes registered, in ascending order.
    QStringList codigos() const;

  private:
    RegistroLayouts();
    std::vector<std::pair<QString, FabricaLayout>> m_classes;
};

// The code whose layout serves a bank: 229 is served by 237's layout.
QString codigoLayout(const QString& codigo3);

// Runs `op` on a fresh layout of bank `codigo` (already three digits); raises `semLayout` or
// `semOperacao` (each with %1 for the code) when the layout or the operation is missing.
// Other failures pass on unchanged; the layout is released on every path.
template <class Op>
auto chamarLayout(const QString& codigo, const QString& semLayout, const QString& semOperacao,
                  Op&& op) -> decltype(op(std::declval<TBolBancoLayout&>()));

// Failures of the slip engine: the user's text.
class ErroBoleto : public korva::db::Error {
  public:
    using korva::db::Error::Error;
};

template <class Op>
auto chamarLayout(const QString& codigo, const QString& semLayout, const QString& semOperacao,
                  Op&& op) -> decltype(op(std::declval<TBolBancoLayout&>())) {
    std::unique_ptr<TBolBancoLayout> layout =
        RegistroLayouts::instancia().criar(QStringLiteral("TBolBanco") + codigo);
    if (!layout) throw ErroBoleto(semLayout.arg(codigo));
    try {
        return op(*layout);
    } catch (const OperacaoAusente&) {
        throw ErroBoleto(semOperacao.arg(codigo));
    }
}

}  // namespace korva::slips
