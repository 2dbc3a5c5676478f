#pragma once
// The rules of an order's payment forms that need no window: the percentage of an installment
// against the stored sum of the order, the sum an order must reach to be closed, the
// installment values of the order total, the due date of a payment form, and the cash status
// of an installment under the daily purchase limit.
#include "platform/db/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace korva::orders {

using db::Decimal;

// The scale of PORCENTAGEM.
inline constexpr int kEscalaPercentual = 4;

// The save check of one installment's percentage. `percentual` is the typed value (nullopt:
// empty); `somaGravada` is the sum of the order's stored percentages; `gravadoDaLinha` the
// stored percentage of the row being edited (nullopt for a new row), so a retyped value is
// checked against what the sum really holds. Empty when the value passes, else the message.
QString ValidaPercentualParcela(const std::optional<Decimal>& percentual,
                                const Decimal& somaGravada,
                                const std::optional<Decimal>& gravadoDaLinha);

// The text of a typed percentage: nullopt with the message when it is not a number, is
// negative, or has more decimals than the column keeps.
struct PercentualDigitado {
    std::optional<Decimal> valor;
    QString erro;
};
PercentualDigitado LePercentualDigitado(const QString& texto);

// What closing asks of the payment forms: none → "É necessário cadastrar as Formas de
// Pagamento! ", a sum below or above exactly 100 → its message; empty when the sum is 100.
QString ValidaSomaPercentuais(const std::vector<Decimal>& percentuais);

// Installment values of an order total: each percentage of the total rounded to cents, the
// last one taking what remains of the rounded share of all of them, so that the values add up
// to the total exactly when the percentages add up to 100.
std::vector<Decimal> GeraValoresParcelas(const Decimal& valorTotal,
                                         const std::vector<Decimal>& percentuais);

// The due date of an installment when its payment form is chosen: a row that already has a
// date keeps it when the form's days did not change; otherwise slaughter date + days, moved
// to the business day the financial module uses (`diaUtil`) when the daily limit is on.
QDate VencimentoParcela(const std::optional<QDate>& dataAtual, int diasAnteriores, int dias,
                        const QDate& dataAbate, bool alcadaCompra,
                        const std::function<QDate(const QDate&)>& diaUtil);

// "OK" when the cash of the due date covers the value, else "Excedido".
QString StatusCaixa(const Decimal& valorParcela, const Decimal& caixaDisponivel);
// The status as the grid shows it, in the active language; any other text as it is.
QString TextoStatusCaixa(const QString& status);

// The refusal of an installment above the day's cash, with its date, company, value and the
// available cash.
QString MsgParcelaExcedeCaixa(const QDate& data, int codigoEmpresa, const Decimal& valor,
                              const Decimal& caixa);

}  // namespace korva::orders
