#pragma once
// The money rules of an order's items that need no window: the price situation an item gets
// from the quota or the origination price table, the order totals computed from the items,
// the commission setting of an assessor, and the quota and price-release check of a slaughter
// lot's price lines. Every amount is an exact decimal; the window and the item save only call
// these and show what they answer.
#include "platform/db/Decimal.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace korva::orders {

using db::Decimal;

// Price situations of an item ("O" when null).
namespace SituacaoItem {
inline const QString Ok = QStringLiteral("O");
inline const QString Liberado = QStringLiteral("L");
inline const QString AgLiberacao = QStringLiteral("A");
inline const QString PrecoOk = QStringLiteral("PO");
inline const QString DentroMargem = QStringLiteral("DM");
inline const QString AcimaMargem = QStringLiteral("AM");
}  // namespace SituacaoItem

// "Ok", "Liberado", "Ag. Liberação", "Preço Ok", "Preço Dentro da Margem", "Preço Acima da
// Margem"; empty for other codes; a null (empty) code reads as "O".
QString DescricaoSituacaoItem(const QString& situacao);

// Payment kinds of an item and of a payment form.
inline const QString FormaAVista = QStringLiteral("VI");
inline const QString FormaAPrazo = QStringLiteral("PR");

// The answer of a price check: a refusal with its message, or the item's new situation.
struct ResultadoPreco {
    bool recusado = false;
    QString mensagem;  // the refusal text
    QString situacao;  // the situation when not refused
};

// The quota of a species in a state on a date (the first quota row); a null price is 0.
struct CotaPreco {
    Decimal avista, aprazo;
};
// A price released for the order (or for a lot price line): its value and payment kind.
struct LiberacaoPreco {
    Decimal valorLiberado;
    QString formaPagamento;
};

// The quota check of an item (purchase parameter VALIDAR_COTA_OC = 1). `metodoRigido` is
// VALIDAR_COTA_METODO = "G": a value above what is allowed refuses the save; otherwise the
// item is only marked "A". A release replaces the allowed value of its payment kind.
ResultadoPreco ClassificaCota(bool metodoRigido, const QString& formaPagamento,
                              const Decimal& valor, const std::optional<CotaPreco>& cota,
                              const std::optional<LiberacaoPreco>& liberacao);

// The origination price table check (VALIDAR_COTA_OC = 2): "PO" up to the base value, "DM"
// up to base + margin, "AM" above; both bounds inclusive.
QString ClassificaPrecoTabela(const Decimal& valor, const Decimal& valorBase,
                              const Decimal& margem);

// The money mask "###,###0.00" of the quota messages ("9,00", "1.234,50").
QString FormataCota(const Decimal& v);

// ---------------------------------------------------------------------------------------------
// Order totals from the items.

// One item with the rates of its group: the ICMS rate of the property's state for cattle, the
// property's Funrural rate and the ICMS discount of the species' official value in that state
// (each null when the property, its postal code or the official value is missing).
struct ItemTotal {
    Decimal quantidade, pesoMedio, valorArroba;
    std::optional<Decimal> valorPautaItem;    // the item's own VALOR_PAUTA
    std::optional<Decimal> valorPautaEstado;  // PAUTA_COMPRA_GADO.VALOR of species and state
    std::optional<Decimal> aliquotaIcms, aliquotaFunrural, descontoIcms;
};

struct TotaisOrdem {
    Decimal valorTotal;  // Σ PESO_MEDIO × VALOR_ARROBA × QUANTIDADE, at cents
    Decimal valorPauta;  // Σ QUANTIDADE × official value
    Decimal cabecas;
    Decimal valorIcms, valorFunrural;
};

// Groups the items by (ICMS rate, Funrural rate, ICMS discount) and sums, per group, the
// purchase value, the official value and the head count; the ICMS and Funrural of a group are
// rounded to cents there (half away from zero, as the server's ROUND), a null rate giving 0.
// An ICMS discount of 0 means none; a null one (no official value row) gives no ICMS.
TotaisOrdem CalculaTotaisItens(const std::vector<ItemTotal>& itens);

// ---------------------------------------------------------------------------------------------
// Commission of an assessor.

struct TComissaoEspecie {
    int idEspecieComissao = 0;  // the assessor's commission type
    int utiliza = 0;            // 1: commission rate by species
    int permite_alterar_aliquota = 0;
};
// Commission by species: method "P" with percentage kind "E".
bool UtilizaAliquotaEspecie(const QString& metodoCalculo, const QString& tipoValorPercentual);
// The refusal when a species has no rate in the commission type.
QString MsgAliquotaComissaoNaoCadastrada(int idTipoComissao);

// ---------------------------------------------------------------------------------------------
// Quota and price-release check of a lot's price lines (release to invoicing).

struct ParametrosLiberacaoLote {
    int utilizaLiberacaoPreco = 0;
    int utilizaContratoMp = 0;
    int validarCotaOc = 0;
    QString validarCotaMetodo;
};
// Whether the check runs at all.
bool ExecutaValidacaoLote(const ParametrosLiberacaoLote& p);

struct LinhaPrecoLote {
    int idEspecieGado = 0;
    qint64 idLoteAbatePreco = 0;
    Decimal valorUnitarioOriginal;  // the negotiated value
    Decimal valorUnitario;          // V
    Decimal unitarioCalculado;      // C: negotiated less discount plus bonus
};

struct ResultadoLote {
    bool executou = false;  // false: the parameters do not ask for the check
    bool recusado = false;
    QString mensagem;
    QString situacaoItens;  // what every item of the order becomes: "A" refused, "L" passed
};

// `cota` reads the quota of a species (nullopt: no quota row); `liberacao` the release of a
// line for a payment kind ("VI"/"PR"; nullopt: none). `avista`/`aprazo` count the order's
// distinct cash and term payment forms (0 or 1).
ResultadoLote ValidaCotaLiberacaoPrecoLote(
    const ParametrosLiberacaoLote& p, int avista, int aprazo,
    const std::vector<LinhaPrecoLote>& linhas,
    const std::function<std::optional<CotaPreco>(int idEspecie)>& cota,
    const std::function<std::optional<Decimal>(const LinhaPrecoLote&, const QString& forma)>&
        liberacao);

}  // namespace korva::orders
