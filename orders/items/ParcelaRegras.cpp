/*
 * Computes and checks the installments of an order from values handed in by the caller, without
 * reading or writing any data itself. The checks return the message to show, and an empty text
 * means the value passed. A typed percentage is first read as text and later checked against the
 * stored sum; the sum of all of them, the values in cents, the due date and the cash status are
 * separate steps that share only the limit of 100.
 */
#include "orders/items/ParcelaRegras.h"

#include "platform/db/ValoresTraduzidos.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {
const Decimal kCem = Decimal::fromInt(100);
constexpr TextoTraduzivel kMsgUltrapassa{
    "ParcelaRegras",
    QT_TRANSLATE_NOOP("ParcelaRegras", "Soma do Percentual não deve ultrapassar 100%")};
}  // namespace

QString ValidaPercentualParcela(const std::optional<Decimal>& percentual,
                                const Decimal& somaGravada,
                                const std::optional<Decimal>& gravadoDaLinha) {
    // Zero is refused here, although LePercentualDigitado lets it through as a number.
    if (!percentual || *percentual <= Decimal())
        return QCoreApplication::translate("ParcelaRegras",
                                           "Atenção, Percentual é um campo necessário");
    if (*percentual > kCem) return kMsgUltrapassa;
    // The row's old share is taken out before the new one goes in. With 80 stored, 30 of it from
    // this row, a retyped 50 gives 80 - 30 + 50 = 100 and passes; 50.0001 does not.
    const Decimal soma = somaGravada - gravadoDaLinha.value_or(Decimal()) + *percentual;
    if (soma > kCem) return kMsgUltrapassa;
    return {};
}

PercentualDigitado LePercentualDigitado(const QString& texto) {
    // Empty text is no error here: both value and message come back empty, so callers must test
    // the message, not the value.
    if (texto.trimmed().isEmpty()) return {std::nullopt, {}};
    QString erro;
    auto v = Decimal::parseLocal(texto, &erro);
    if (!v) return {std::nullopt, erro};
    if (v->isNegative())
        return {std::nullopt, QCoreApplication::translate(
                                  "ParcelaRegras", "Atenção, Percentual é um campo necessário")};
    // The decimals are counted on the normalized value: 12.34567 has five and is refused, 12.3456
    // passes.
    if (v->normalized().scale() > kEscalaPercentual)
        return {std::nullopt,
                QCoreApplication::translate("ParcelaRegras",
                                            "Percentual com mais de %1 casas decimais: \"%2\"")
                    .arg(kEscalaPercentual)
                    .arg(texto.trimmed())};
    return {v, {}};
}

QString ValidaSomaPercentuais(const std::vector<Decimal>& percentuais) {
    if (percentuais.empty())
        return QCoreApplication::translate("ParcelaRegras",
                                           "É necessário cadastrar as Formas de Pagamento! ");
    Decimal soma;
    for (const auto& p : percentuais) soma += p;
    // The comparison is exact, without tolerance: three times 33.33 is 99.99 and does not reach
    // 100.
    if (soma < kCem)
        return QCoreApplication::translate(
            "ParcelaRegras", "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! ");
    if (soma > kCem)
        return QCoreApplication::translate(
            "ParcelaRegras", "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ");
    return {};
}

std::vector<Decimal> GeraValoresParcelas(const Decimal& valorTotal,
                                         const std::vector<Decimal>& percentuais) {
    std::vector<Decimal> valores;
    if (percentuais.empty()) return valores;
    Decimal somaPercentuais, somaValores;
    for (const auto& p : percentuais) somaPercentuais += p;
    // The last value is the rest of this share, not its own rounded percentage. A total of 0.10 at
    // 33.33, 33.33 and 33.34 gives 0.03, 0.03 and 0.10 - 0.06 = 0.04, where rounding each alone
    // would lose a cent.
    const Decimal parteDoTotal = (valorTotal * somaPercentuais).divided(kCem, 2);
    // Stops before the last entry; a single percentage skips the loop and takes the whole share.
    for (std::size_t i = 0; i + 1 < percentuais.size(); ++i) {
        valores.push_back((valorTotal * percentuais[i]).divided(kCem, 2));
        somaValores += valores.back();
    }
    valores.push_back((parteDoTotal - somaValores).rescaled(2));
    return valores;
}

QDate VencimentoParcela(const std::optional<QDate>& dataAtual, int diasAnteriores, int dias,
                        const QDate& dataAbate, bool alcadaCompra,
                        const std::function<QDate(const QDate&)>& diaUtil) {
    if (dataAtual && dataAtual->isValid() && dias == diasAnteriores) return *dataAtual;
    const QDate d = dataAbate.addDays(dias);
    // diaUtil is called only with the limit on, and a date kept above does not pass through it.
    // Slaughter on 10 March plus 30 days gives 9 April before any shift.
    return alcadaCompra ? diaUtil(d) : d;
}

QString StatusCaixa(const Decimal& valorParcela, const Decimal& caixaDisponivel) {
    // Cash equal to the value is enough. These words are also compared in code, so they stay
    // untranslated here.
    return caixaDisponivel >= valorParcela ? QStringLiteral("OK") : QStringLiteral("Excedido");
}

QString TextoStatusCaixa(const QString& status) {
    return db::ValorTraduzido(
        status, "ParcelaRegras",
        {QT_TRANSLATE_NOOP("ParcelaRegras", "OK"), QT_TRANSLATE_NOOP("ParcelaRegras", "Excedido")});
}

QString MsgParcelaExcedeCaixa(const QDate& data, int codigoEmpresa, const Decimal& valor,
                              const Decimal& caixa) {
    return QCoreApplication::translate(
               "ParcelaRegras",
               "Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com "
               "vencimento %1 excedeu o \"Caixa Disponível\" para esta data na empresa %2!\r"
               "Valor Parcela: %3, Caixa Disponível: %4")
        .arg(data.toString(QStringLiteral("dd/MM/yyyy")), QString::number(codigoEmpresa),
             db::formatFixed(valor, 2), db::formatFixed(caixa, 2));
}

}  // namespace korva::orders
