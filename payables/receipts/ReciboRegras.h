#pragma once
// What the payment receipts decide apart from any window: the layout a setting names and the
// payment date the receipt rows take.
#include "platform/db/TextoTraduzivel.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace korva::payables {

enum class LayoutRecibo { A, B, C, D, E, F };

namespace MsgRecibo {
inline constexpr TextoTraduzivel SelecioneTitulos{
    "ReciboRegras",
    QT_TRANSLATE_NOOP("ReciboRegras", "ATENÇÃO: É necessário selecionar o(s) Título(s) !")};
inline constexpr TextoTraduzivel DataInvalida{
    "ReciboRegras", QT_TRANSLATE_NOOP("ReciboRegras", "Informe uma data válida !")};
inline constexpr TextoTraduzivel SemPagamentoData{
    "ReciboRegras", QT_TRANSLATE_NOOP("ReciboRegras", "Não existe Pagamento nesta data!")};
}  // namespace MsgRecibo

// "Não existe pagamento para o título <número>!".
QString MsgSemPagamento(const QString& numeroTitulo);

// IMPRIME_RECIBO_PAGAR: "LAYOUT_B", "LAYOUT_F", "LAYOUT_E", "LAYOUT_C", "LAYOUT_D"; any other
// value, or none, is layout A.
LayoutRecibo LayoutDaConfiguracao(const QString& valor);
QString NomeLayout(LayoutRecibo l);
// Layouts that print both copies of a receipt.
bool DuasVias(LayoutRecibo l);

// The phrase of layouts C and D that replaces "referente ao pagamento do(s):", from the first
// payment of the day: a single payment is total when it settled the title that day, partial
// otherwise; of several, the one that settled it is final, the others partial. Empty without
// a payment.
QString FraseRecibo(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento);

// The :data of the receipt rows: the typed date when it lies from 01/01/1970 to `hoje` + 3650
// days, null otherwise (an empty editor too).
QVariant DataDosRecibos(const QDate& digitada, const QDate& hoje);

}  // namespace korva::payables
