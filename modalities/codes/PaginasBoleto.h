#pragma once
// The slip pages of the bank tabs as data, and what their bar-code edit, its Enter key, its
// exit and its bar-code type edit do. Each function works on the page's row, the edit's text
// and the record, and says what the window must do next (a message, where the focus goes,
// what to store, whether to split); the window shows and focuses, nothing here does.
#include "modalities/codes/CodigoBoleto.h"
#include "modalities/codes/RegistroBoleto.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace korva::modalidades {

inline constexpr TextoTraduzivel kMsgInformeBancoFornecedor{
    "PaginasBoleto",
    QT_TRANSLATE_NOOP("PaginasBoleto", "Informe o banco do fornecedor/pagamento para continuar!")};
inline constexpr TextoTraduzivel kTituloAdvertencia{
    "PaginasBoleto", QT_TRANSLATE_NOOP("PaginasBoleto", ".:: Advertência ::.")};

// How the type edit's exit treats its bank and lookup: A ignores a failed description lookup,
// B lets it reach the error window, C (one shared routine) only acts when a type is entered.
enum class SaidaTipo { A, B, C };
// When F3 in the type edit presses the lookup button.
enum class F3Tipo { EditHabilitado, BotaoHabilitado, BotaoVisivel, BotaoHabilitadoVisivel, Nunca };

struct PaginaBoleto {
    int banco = 0;
    bool cnab240 = false;  // bank 237: the CNAB 240 page (else the PagFor one)
    QString pagina;
    QString editCodBar;
    QString rotulo;  // caption label: the layout item's text
    QString grupoLayout;
    QString botaoLimpa;
    QStringList formas;            // payment forms whose code is checked on leaving the edit
    bool formaContida = false;     // the form is looked for inside "30, 31" rather than compared
    QString editBancoObrigatorio;  // the supplier-bank edit a code needs; empty: none needed
    QString editValorGrade;
    bool enterSemBrancos = false;  // Enter tests the text without surrounding blanks
    // The bar-code type controls.
    QString editTipo;
    QString rotuloTipo;
    QString botaoTipo;
    QString editBancoFornecedor;
    SaidaTipo saidaTipo = SaidaTipo::A;
    F3Tipo f3 = F3Tipo::BotaoHabilitado;
    // A code that passes its checks on leaving the edit is stored as the slip's bar code
    // (CODIGO_BARRA_BOLETO), a typed line turned into one.
    bool gravaCodBarra = false;
    // A change of layout goes through the supplier-bank edit's exit while the record has a
    // supplier bank (whose type exit rebuilds the grid), instead of rebuilding the grid.
    bool layoutPeloBancoFornecedor = false;
};

// The fourteen slip pages.
const std::vector<PaginaBoleto>& PaginasBoleto();

// The slip page of a paying bank (bank 237 by its remittance layout "CNAB 240"); nullptr for
// a bank without one.
const PaginaBoleto* PaginaBoletoDoBanco(std::optional<int> banco, const QString& leiautePagfor);

// Whether leaving the edit checks the code for this payment form.
bool FormaValidada(const PaginaBoleto& p, const QString& forma);

// The caption label's text for a layout.
QString LegendaLayout(LayoutBoleto layout);

// Enter in the bar-code edit: whether the text is split.
bool EnterSeparaCodigo(const PaginaBoleto& p, const QString& texto);

// What leaving the bar-code edit asks for.
struct SaidaCodBar {
    std::optional<Recusa> recusa;           // shown, then the exit is refused
    QString foco;                           // where the focus goes after a refusal
    std::optional<QString> codBarraBoleto;  // gravaCodBarra: what CODIGO_BARRA_BOLETO receives
    bool separa = false;                    // a typed line is split when the edit is left
};
SaidaCodBar SaiCodBarBoleto(const PaginaBoleto& p, const QString& texto, LayoutBoleto layout,
                            const QString& forma, const QString& bancoFornecedor);

// --- Bar-code types -------------------------------------------------------------------------

// The default bar-code type of a bank (the first with CODIGO_BARRA_PADRAO 1), 0 when it has
// none. The bank is bound as a parameter.
double RetornaTipoCodBarPadrao(double codigoBanco);

// The description of a type of a bank; empty when the bank has no such type.
QString DescricaoTipoCodBar(std::optional<int> idTipoCodBar, std::optional<int> codigoBanco);

// What leaving the type edit asks for: a refusal (the bank is missing) with its focus, the
// label's new text (nullopt keeps it: variant A after a failed lookup), and a grid rebuild.
struct SaidaTipoCodBar {
    std::optional<Recusa> recusa;
    QString foco;
    std::optional<QString> descricao;
    bool recarregaGrade = false;
};
// `descricao` looks the description up (DescricaoTipoCodBar in the window); variant B and C
// let its failure go on.
SaidaTipoCodBar SaiTipoCodBar(const PaginaBoleto& p, const RegistroBoleto& registro,
                              const std::function<QString(std::optional<int>, std::optional<int>)>&
                                  descricao = DescricaoTipoCodBar);

// Whether F3 in the type edit presses the lookup button, by the page's rule.
bool F3PressionaPesquisa(const PaginaBoleto& p, bool editHabilitado, bool botaoHabilitado,
                         bool botaoVisivel);

// The lookup of a page's types: the statement with the bank bound, or nullopt when the
// record has no supplier bank (the Banco do Brasil page then moves the focus to its bank).
struct PesquisaTipo {
    QString sql;
    int banco = 0;
};
std::optional<PesquisaTipo> PesquisaTipoCodBar(const RegistroBoleto& registro);

}  // namespace korva::modalidades
