#pragma once
// The arithmetic of slaughter lots, apart from any window: line totals and net weights of the
// price lines, unit values with their bonuses, the lot totals with Funrural and the bonus
// programme, the settlement-quantity check, the slaughtered weight in arrobas, which columns
// of the price grid may be edited, the live-weight negotiation figures and the dead-count
// checks. Everything is exact decimal; rounding happens only where a rule rounds.
#include "platform/db/Decimal.h"
#include "platform/db/TextoTraduzivel.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace korva::orders {

using db::Decimal;
using OptDecimal = std::optional<Decimal>;

// ---------------------------------------------------------------- units and rounding

// Purchase unit of a company: per arroba ("A" stored, "@" shown) or per kilogram.
enum class UnidadeCompra { Arroba, Quilo };
UnidadeCompra unidadeCompra(const QString& unidade);

// The module's rounding of money: cents, ties to the even cent (0.125 -> 0.12, 0.375 -> 0.38).
Decimal Redonda(const Decimal& valor);

// Net kilograms times unit value, divided by 15 for "@" (one arroba is 15 kg), not rounded
// beyond what the division needs (`casas` decimals, ties to even).
Decimal valorBruto(const Decimal& pesoLiquido, const Decimal& valorUnitario, UnidadeCompra u,
                   int casas);
// The line total: Redonda of the value above (the division happens before the rounding).
Decimal totalLinha(const Decimal& pesoLiquido, const Decimal& valorUnitario, UnidadeCompra u);

// ---------------------------------------------------------------- net weight

// Net weight of a lot price line, the one formula every window uses to compute or check it:
//   (PESO - PESO * DESCONTO / 100) * PERCENTUAL_APROVEITAMENTO / 100 - DESCONTO_PESO
// A null discount counts as 0, a null yield as 100 and a null weight discount as 0. The
// result has the column's three decimals, ties to even (korva_pec.peso_liquido_lote in SQL
// gives the same value).
Decimal pesoLiquido(const Decimal& peso, const OptDecimal& desconto,
                    const OptDecimal& percentualAproveitamento, const OptDecimal& descontoPeso);

// The discount percent the column validations of a live-weight order apply: the one typed
// on the line when above 0, else the typification's when above 0, else 0.
Decimal descontoAplicado(const OptDecimal& descontoEfetuado, const OptDecimal& descontoTipificacao);

// ---------------------------------------------------------------- unit values

// A bonus or discount on a unit value: an amount ("V") or a percent of the base (any other).
struct Acrescimo {
    QString tipo;
    OptDecimal valor;
};
// The amount of an addition over `base`, not rounded.
Decimal valorAcrescimo(const Acrescimo& a, const Decimal& base);

// Base price of a raw-material contract:
//   VALOR_BASE_MACHO + VALOR_BASE_MACHO * PERCENTUAL_ACRESCIMO_FUNRURAL / 100 + term adjustment
// (an amount when its type is "V", else a percent of the base); 0 when the base is null.
Decimal valorBaseContrato(const OptDecimal& valorBaseMacho,
                          const OptDecimal& percentualAcrescimoFunrural,
                          const Acrescimo& ajustePrazo);
// Negotiated unit value: with a contract, the base plus its bonus/discount and its
// qualification addition, in cents; without one, the original unit value of the line.
Decimal valorNegociado(bool temContrato, const Decimal& valorBase, const Acrescimo& bonusDesconto,
                       const Acrescimo& acrescimoHabilitacao,
                       const OptDecimal& valorUnitarioOriginal);
// Calculated unit value: the negotiated one less its typification discount and plus its
// bonus, each rounded to cents:  v - Redonda(v * DESCONTO / 100) + Redonda(bonus).
Decimal unitarioCalculado(const Decimal& valorNegociado, const OptDecimal& desconto,
                          const Acrescimo& bonus);

// ---------------------------------------------------------------- lot totals

// One price line as the lot totals read it.
struct LinhaTotal {
    long long especieNota = 0;  // grouping key (0 when empty)
    Decimal pesoLiquido;
    Decimal valorUnitario;
    Decimal quantidadeAcerto;
};
// Percentages of the rancher's bonus programme for the lot; the quality bonus is the sum of
// its weight, finishing and age parts.
struct PercentuaisBonus {
    OptDecimal fidelidade, ue, peso, acabamento, idade;
};
struct ParametrosTotal {
    UnidadeCompra unidade = UnidadeCompra::Arroba;
    bool funruralLivre = false;
    Decimal aliquotaFunrural;
    bool programaBonus = false;           // PARAMETRO_ORDEM_COMPRA_GADO.PROGRAMA_BONUS = 1
    bool participaProgramaBonus = false;  // the order takes part
    bool propriedadeHabilitadoUe = false;
};
struct TotaisLote {
    Decimal totalGeral, totalCabecas, valorFunrural;
    Decimal percBonusFidelidade, percBonusUe, percBonusQualidade;
    Decimal bonusFidelidade, bonusUe, bonusQualidade;
    Decimal valorLiquido;
};
// The totals panel of a lot: gross value per note species at four decimals, Funrural per
// species at four decimals, the three bonus amounts in cents over the value less Funrural
// (0 outside the programme; the EU bonus also needs the property's eligibility), net value.
TotaisLote totaisLote(const std::vector<LinhaTotal>& linhas, const PercentuaisBonus& bonus,
                      const ParametrosTotal& p);

// Share of `parte` in `todo` in percent with two decimals; 0 when the whole is 0.
Decimal percentual(const Decimal& parte, const Decimal& todo);

// ---------------------------------------------------------------- settlement quantity

// The settlement quantity of a line may not take the lot past the heads it had when read:
// true (refuse, "Quantidade maior que a permitida! ") when
//   lotTotal - quantidadeAnterior + quantidadeAcerto > quantidadeInicial.
bool quantidadeExcedida(const Decimal& totalAcertoLote, const Decimal& quantidadeAnterior,
                        const Decimal& quantidadeAcerto, const Decimal& quantidadeInicial);
inline constexpr TextoTraduzivel MsgQuantidadeMaior{
    "LoteAbateCalculo",
    QT_TRANSLATE_NOOP("LoteAbateCalculo", "Quantidade maior que a permitida! ")};

// ---------------------------------------------------------------- slaughtered weight

// The two halves of a carcass weighing; a half not weighed is null.
struct Meias {
    OptDecimal peso1, peso2;
};
// Kilograms of the weighings, a missing half counting as 0.
Decimal pesoCarcacas(const std::vector<Meias>& pesagens);
// Slaughtered weight in arrobas with one decimal: round(kg / 15, 1).
Decimal pesoAbateArroba(const Decimal& quilos);

// ---------------------------------------------------------------- price-grid editability

enum class ColunaPreco {
    Especie,              // "Espécie"
    DescontoTipificacao,  // "Desc(%)" of the typification (DESCONTO)
    PesoLiquido,          // "Peso Líq.(Kg)"
    EspeciePauta,         // "Espécie Pauta"
    EspecieNota,          // "Espécie Nota"
    QuantidadeAcerto,     // settlement "Qtde" (QUANTIDADE_ACERTO)
    ValorFunrural,        // "Vlr.Funrural"
    DescontoEfetuado,     // "Desc(%)" applied (DESCONTO EFETUADO)
    UnitarioAjustado,     // "Unit. Ajustado" (VALOR_UNITARIO)
    PesoBruto,            // "Peso Bruto"
    Classificacao,        // "Clas."
    Tipificacao,          // "Tipif."
    Qualidade,            // "Qualid"
    Quantidade,           // "Qtde" (QUANTIDADE)
    Total,                // "Total"
    Count
};
using ColunasEditaveis = std::array<bool, std::size_t(ColunaPreco::Count)>;

// Purchase parameters that decide the editable columns.
struct ParametrosEdicao {
    int validarCotaOc = 0;  // VALIDAR_COTA_OC (0, 1, 2)
    bool utilizaLiberacaoPreco = false;
    int utilizaContratoMp = 0;  // UTILIZA_CONTRATO_MP (0, 1, 2)
    bool controleDesconto = false;
    bool segmentarAcertoVivoDestino = false;
    bool pesagemItemRecebimento = false;  // the company's PESAGEM_ITEM_RECEBIMENTO <> 0
};
// The focused line and its order.
struct LinhaEdicao {
    bool ordemPesoMorto = false;           // order's "Peso Morto" = 1 (carcass weight)
    bool linhaVivo = false;                // TIPO_PESO "V"
    bool condenacao = false;               // the line has an ID_LOTE_ABATE_PRECO_CONDENACAO
    bool loteLiberadoFaturamento = false;  // the lot's DATA_LIBERACAO_FAT is set
};
struct EdicaoPrecos {
    ColunasEditaveis colunas{};
    bool permiteAlterarPrecosLote = false;  // the window's flag after the rule
};
// On entering price-change mode after the re-login. `funcionarioPermite` is the user's
// KORVA_RH.FUNCIONARIO.permite_alterar_precos_lote = 1; `permiteAtual` the window's flag
// (kept for a live-weight order, which does not read the employee).
EdicaoPrecos edicaoNaEntrada(const ParametrosEdicao& p, const LinhaEdicao& l,
                             bool funcionarioPermite, bool permiteAtual);
// On moving to another line while the mode is on.
ColunasEditaveis edicaoNaRolagem(const ParametrosEdicao& p, const LinhaEdicao& l,
                                 bool permiteAlterarPrecosLote);
inline bool editavel(const ColunasEditaveis& c, ColunaPreco col) {
    return c[std::size_t(col)];
}

// What a numeric cell of the price grid accepts: the module's number format, not negative,
// at most the column's decimals; a discount percent may not pass 100 (it would take more
// than the weight). Columns that are not numeric accept anything.
struct CelulaNumerica {
    OptDecimal valor;  // set when accepted
    QString erro;      // the message otherwise
};
CelulaNumerica leCelulaPreco(ColunaPreco coluna, const QString& texto);
// Decimals each numeric column keeps (its database scale); -1 for a column that is not a number.
int casasDaColuna(ColunaPreco coluna);

// ---------------------------------------------------------------- live-weight negotiation

// The negotiated yield enters the order's per-head shortfall as a fraction rounded to two
// decimals half up (52.5 % counts as 0.53). This is the one switch for it: false uses the
// exact fraction.
inline constexpr bool kArredondaRendimentoNegociado = true;

// Net farm weight of a lot: 0 when the farm weight is not above 0, else farm weight less the
// slaughter discount (null as 0).
Decimal pesoFazendaLiquido(const OptDecimal& pesoFazenda, const OptDecimal& descontoQuilos);
// Real yield of a lot in percent, two decimals ties to even: slaughtered / net farm weight;
// 0 when the farm weight or the slaughtered weight is not above 0, and 0 when the discount
// leaves no net farm weight to divide by.
Decimal rendimentoLote(const OptDecimal& pesoFazenda, const OptDecimal& descontoQuilos,
                       const OptDecimal& pesoAbate);

struct TotaisPesoVivo {
    Decimal rendimentoReal, pesoLiquidoBalancao, quebraPesoViagemCb, quebraSobraCb;
};
// The order's figures from the sums over all its carcass weighings (`qtdeCabecas` of them,
// `pesoAbate` kg): real yield in percent (four decimals, 0 when the origin weight is 0), the
// per-head travel loss and the per-head shortfall or surplus against the negotiated yield,
// each in cents. No weighing: all four are 0.
TotaisPesoVivo totaisPesoVivo(const OptDecimal& pesoOrigem, const OptDecimal& rendimentoNegociado,
                              const OptDecimal& pesoLiquidoBalancao, const Decimal& pesoAbate,
                              long long qtdeCabecas,
                              bool arredondaRendimento = kArredondaRendimentoNegociado);

// ---------------------------------------------------------------- dead animals

// What the dead-count save checks against.
struct DadosMortos {
    OptDecimal tipificacaoMortos, tipificacaoSequestro;  // purchase parameters
    long long pesagensMortosViagem = 0, pesagensMortosSequestro = 0;
    long long quantidadeRecebida = 0;  // heads in the lot's pens, alive and dead
};
struct RegistroMortos {
    long long mortosViagem = 0, mortosSequestro = 0, quantidadePesadas = 0;
};
// The first refusal of the save, in the checks' order, or nullopt when all pass.
std::optional<QString> verificaMortos(const DadosMortos& d, const RegistroMortos& r);

// ---------------------------------------------------------------- lot buttons

// What the buttons of the price panel depend on, for the focused lot.
struct EntradaBotoesLote {
    bool temLote = false;
    bool mudancaDeFoco = false;     // applied by the lot grid's focus change (settlement test)
    bool acertoEncerrado = false;   // EXISTE_ACERTO: a closed, non-cancelled settlement
    bool pesagemEncerrada = false;  // DATA_ENCERRAMENTO set
    bool ordemPesoMorto = true;     // the order's "Peso Morto" = 1
    bool liberadoFaturamento = false;
    bool existeAcerto = false;  // a settlement not cancelled holds the lot
};
struct BotoesLote {
    bool alteraPrecos = false;         // "Altera Preços do Lote"
    bool geraPesagem = false;          // "Gera Pesagem das Carcaças"
    bool imprimeRomaneio = false;      // "Imprime Romaneio de Abate"
    bool alteraClassificacao = false;  // "Alterar Classificação"
    bool libera = false;               // the release button
    bool modoLiberacao = true;         // true: release; false: undo the release
    bool comissao = false;             // the commission field
    // What the rule asks of the order's negotiation editors (liberaDadosNegociacao): freed for
    // a lot not released (on a focus change), frozen for a released one that may be undone;
    // nullopt leaves them.
    std::optional<bool> negociacao;
};
BotoesLote botoesLote(const EntradaBotoesLote& e);

// "Cancelar o Lote para o faturamento" and "Retornar o Lote para o faturamento": shown only
// with the daily purchase limit in use, usable only for a lot with no allocated heads (none
// counted as 0) and no price lines, the one or the other by the lot's situation.
struct BotoesCancelamento {
    bool cancelarVisivel = false, retornarVisivel = false, habilitados = false;
};
BotoesCancelamento botoesCancelamento(bool ativaAlcadaCompra, const OptDecimal& quantidade,
                                      bool temLinhasPreco, const QString& situacaoLote);

}  // namespace korva::orders
