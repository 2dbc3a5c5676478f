#pragma once
// The checks of moving an order to a new slaughter date, apart from the dialog: what the
// user typed, what the order allows, and today's date from the clock the caller gives.
#include <QDate>
#include <QString>
#include <functional>

namespace korva::orders {

struct DadosReprogramacao {
    QDate dataAbate;  // invalid: not typed
    QDate dataEmbarque;
    bool abateIniciado = false;
    int aceiteNegociacaoFutura = 0;   // of the company
    int negociacaoMercadoFuturo = 0;  // of the order
    QString situacaoNegociacaoMFuturo = QStringLiteral("P");
};

// Empty when the order may move; otherwise the refusal, in the order the dialog checks.
QString ValidaReprogramacao(const DadosReprogramacao& d, const std::function<QDate()>& hoje);

}  // namespace korva::orders
