#pragma once
// The bank pages whose payment forms come from the bank's own lookup list (Banrisul, Safra,
// Sofisa, Sicoob, Sicredi). They share one design: a sub-page control with a credit, slip,
// bills, tax and (Sofisa) PIX sub-page, each shown for the forms of a list. Two routines run
// for them in the pass, the layout first, then the new-record defaults; both follow one scheme
// over a per-bank description (its controls and lists), with a few bank variants.
#include "modalities/layout/EstadoTela.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace korva::modalidades {

// A list of payment forms, written as the pages keep it ("01, 03, 05, 41, 43"). A form belongs
// to it when it is one of its items; an empty form belongs to none.
class ListaFormas {
  public:
    ListaFormas() = default;
    ListaFormas(const char* texto);  // NOLINT: the tables are written as texts
    bool contem(const QString& forma) const;
    const QStringList& itens() const { return m_itens; }

  private:
    QStringList m_itens;
};

struct PaginaLista {
    enum class Variante { Padrao, Banrisul, Safra, Sofisa };
    qlonglong banco = 0;
    QString nome;
    Variante variante = Variante::Padrao;

    // Controls.
    QString paginas, abaCredito, abaBoleto, abaContas, abaTributo, abaPix;
    QString favorecido;
    QString compensacao;                // the clearing-house choice
    QString painelCompensacao;          // Safra: the panel around it
    QString bancoCredito, bancoBoleto;  // supplier-bank edits (their exits: name + "Exit")
    QStringList contasFornecedor;       // agency, its digit, account, its digit
    QString botaoBanco;                 // the supplier-bank lookup button of the credit page
    QString entradaBoleto;              // the slip's plain bar-code entry
    QString lblBancoBoleto, lblTipoCodBarra;
    QString layoutContas;         // the bills page's bar code / typed line choice
    QStringList grupoReferencia;  // tax reference and payment-code group (six)
    QString lblExercicio, edtExercicio;
    QString painelPix, tipoChave, chave, tipoConta, qrCode;

    // Lists of the layout routine.
    ListaFormas telaCredito, telaCompensacaoFixa, telaBoleto, telaContas, telaTributos, telaPix;
    // Lists of the defaults routine.
    ListaFormas padraoCredito, padraoCreditoAnterior, padraoCompensacaoFixa, padraoBoleto,
        padraoTributos, padraoPix;
    QString padraoMantemReferencia;  // the tax form that keeps its reference and INSS code
    // FINALIDADE_DOC of slip and tax forms; unset: emptied.
    std::optional<QString> finalidadeBoletoTributo;
};

// The layout routine of a page, then its defaults routine (only while inserting).
void ConfiguraTelaLista(PassoLayout& passo, const PaginaLista& pagina);
void InicializaCamposLista(PassoLayout& passo, const PaginaLista& pagina);

// The two routines of each bank, as the pass runs them (the layout routine first): the scheme
// above over the bank's page description.

// Window operations these pages ask for.
inline const QString kFechaGridBoleto = QStringLiteral("FechaGridBoleto");  // closes Q_Grid
inline const QString kLimpaTexto = QStringLiteral("LimpaTexto");            // empties a plain edit

}  // namespace korva::modalidades
