/*
 * Holds the receipt decisions that need neither database nor report: which layout a setting means,
 * how many copies it prints, how the payment is worded and which date is accepted.
 */
#include "payables/receipts/ReciboRegras.h"

#include <QDateTime>

namespace korva::payables {

QString MsgSemPagamento(const QString& numeroTitulo) {
    return QCoreApplication::translate("ReciboRegras", "Não existe pagamento para o título %1!")
        .arg(numeroTitulo);
}

LayoutRecibo LayoutDaConfiguracao(const QString& valor) {
    if (valor == u"LAYOUT_B") return LayoutRecibo::B;
    if (valor == u"LAYOUT_F") return LayoutRecibo::F;
    if (valor == u"LAYOUT_E") return LayoutRecibo::E;
    if (valor == u"LAYOUT_C") return LayoutRecibo::C;
    if (valor == u"LAYOUT_D") return LayoutRecibo::D;
    return LayoutRecibo::A;
}

QString NomeLayout(LayoutRecibo l) {
    // Indexed by the enum's value, so the order must follow LayoutRecibo.
    static const char* nomes[] = {"A", "B", "C", "D", "E", "F"};
    return QStringLiteral("LAYOUT_") + QLatin1String(nomes[int(l)]);
}

bool DuasVias(LayoutRecibo l) {
    return l != LayoutRecibo::A && l != LayoutRecibo::D;
}

QString FraseRecibo(int qtdBaixas, const QDate& dataBaixa, const QDate& dataPagamento) {
    if (qtdBaixas < 1) return {};
    // An unsettled title has no valid settlement date, so its payment is partial.
    if (dataBaixa != dataPagamento || !dataBaixa.isValid())
        return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas == 1 ? QStringLiteral("referente ao pagamento total do(s):")
                          : QStringLiteral("referente ao pagamento final do(s):");
}

QVariant DataDosRecibos(const QDate& digitada, const QDate& hoje) {
    // Both limits are inclusive; a null result makes the receipt query date the receipt today.
    if (!digitada.isValid() || digitada < QDate(1970, 1, 1) || digitada > hoje.addDays(3650))
        return QVariant();
    // Midnight, as the queries compare whole days.
    return QDateTime(digitada, QTime(0, 0));
}

}  // namespace korva::payables
