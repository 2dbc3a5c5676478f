#pragma once
// The bills-and-taxes-with-bar-code sub-pages of six bank tabs: which inputs take the code,
// what leaving the bar-code edit and each typed-line block does to the record, and the clear
// buttons. The record's writes of one exit are made all or none.
#include "modalities/codes/CodBarArrecadacao.h"
#include "modalities/codes/CodigoBoleto.h"
#include "modalities/codes/RegistroBoleto.h"
#include "modalities/layout/EstadoTela.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace korva::modalidades {

struct PaginaContas {
    int banco = 0;
    QString grupoLayout;
    QString editCodBar;             // bound to CODIGO_BARRA_BOLETO
    std::array<QString, 4> blocos;  // bound to LINHA_DIGITAVEL_BLOCO1 to 4
    QString editVencimento;
    QString editValor;
    QString limpaCodBar;  // clear buttons
    QString limpaLinha;
    // A decoded code's value goes into VALOR_DOCUMENTO too, besides VALOR.
    bool gravaValorDocumento = false;
    // After a refused block the focus goes back to the start: to the bar code when block 1 is
    // not whole, to block 1 for a wrong check digit (else it stays in the block left).
    bool focoVoltaAoInicio = false;
};

// The banks' bills pages, in the registry's order.
const std::vector<PaginaContas>& PaginasContas();
const PaginaContas* PaginaContasDoBanco(std::optional<int> banco);

// Which inputs are editable: the bar code with "B", the four blocks with any other letter;
// the due date is read-only when the record's bar code carries one, the value always. A bank
// without the sub-page changes nothing (false).
bool ConfiguraEntradaCtaTri(EstadoTela& tela, std::optional<int> banco, const QString& layout,
                            const QString& codigoBarraBoleto, const QDate& dataEmissao);

// What an exit asks of the window besides the record's writes.
struct SaidaContas {
    std::optional<Recusa> recusa;
    QString foco;                            // after a refusal
    std::optional<bool> vencimentoEditavel;  // the due-date edit after a decoded code
};

// Leaving the bar-code edit: an empty text does nothing; a code that decodes gives its due
// date (when it has one), the four blocks, the typed line and the value (and VALOR_DOCUMENTO
// where the page says so) to the record. A refusal writes nothing.
SaidaContas SaiCodBarContas(const PaginaContas& p, const QString& codBarra,
                            const QDate& dataEmissao, RegistroBoleto& registro);

// Leaving block `indice` (0 to 3) with the four blocks as they stand: only in the typed-line
// layout; a block that fails gets its message and focus; four whole blocks become the bar
// code, written to CODIGO_BARRA_BOLETO and decoded at once as the bar-code exit does.
SaidaContas SaiBlocoContas(const PaginaContas& p, LayoutBoleto layout,
                           const std::array<QString, 4>& blocos, int indice,
                           const QDate& dataEmissao, RegistroBoleto& registro);

// A clear button of these pages: the edits it empties, where the focus goes (empty: it stays)
// and the column set to null when the record is being edited.
struct LimpezaContas {
    QStringList edits;
    QString foco;
    QString coluna;
};
std::optional<LimpezaContas> LimpaContas(const QString& botao);

}  // namespace korva::modalidades
