/*
 * Prices a payable title for a given day. ValoresDaLinha copies a dataset's current row into a
 * plain ValoresTitulo, and ValorLiquidoTitulo works from that struct and the day it is handed, so
 * the arithmetic reads neither dataset nor clock. The net value is not rounded to cents here;
 * ValorConvertido and PercentualDoValor round theirs to two decimals.
 */
#include "payables/titles/ValorLiquido.h"

#include "platform/db/Dataset.h"

#include <algorithm>

namespace korva::payables {

db::Decimal ValorLiquidoTitulo(const ValoresTitulo& t, const QDate& hoje) {
    // A settled title costs nothing, not even the slip fee added at the end.
    if (t.liquidado) return db::Decimal(0);
    const db::Decimal zero(0);
    db::Decimal base = t.valor;
    if (t.abatimento > zero) base -= t.abatimento;

    QDate referencia = t.vencimentoOriginal;
    // The shift needs today to be a Monday: due Saturday the 6th, the 8th gives 0 days late, while
    // Tuesday the 9th counts 3 from the Saturday itself.
    if (referencia.isValid() && hoje.dayOfWeek() == Qt::Monday) {
        if (referencia.dayOfWeek() == Qt::Saturday)
            referencia = referencia.addDays(2);
        else if (referencia.dayOfWeek() == Qt::Sunday)
            referencia = referencia.addDays(1);
    }
    const qint64 atraso = referencia.isValid() ? referencia.daysTo(hoje) : 0;
    const db::Decimal multa = atraso > 0 && t.multa > zero ? t.multa : zero;
    const db::Decimal juros =
        atraso > 0 && t.moraDiaria > zero ? db::Decimal::fromInt(atraso) * t.moraDiaria : zero;
    const db::Decimal jurosFixo = t.valorJuros > zero ? t.valorJuros : zero;

    db::Decimal desconto = zero;
    // The limit day itself still earns the discount. A percentage applies to the full value,
    // before the rebate: 2% of 1500 is 30.
    if (t.dataDesconto.isValid() && hoje.daysTo(t.dataDesconto) >= 0 && t.desconto > zero)
        desconto = t.descontoPercentual ? (t.desconto * t.valor).divided(100, 6) : t.desconto;
    // The daily discount counts from the original due date itself, without the weekend shift.
    db::Decimal descontoDiario = zero;
    if (t.vencimentoOriginal.isValid()) {
        const qint64 antecipacao = hoje.daysTo(t.vencimentoOriginal);
        if (antecipacao > 0 && t.descontoDiario > zero)
            descontoDiario = t.descontoDiario * db::Decimal::fromInt(antecipacao);
    }

    const db::Decimal bruto = base + multa + juros + jurosFixo;
    db::Decimal liquido;
    // With a rebate the two discounts do not add up; the daily one counts only when the other is
    // zero. Value 1000, discounts 50 and 20: 930 without a rebate, 850 with a rebate of 100.
    if (t.abatimento <= zero)
        liquido = bruto - desconto - descontoDiario;
    else if (desconto > zero)
        liquido = bruto - desconto;
    else
        liquido = bruto - descontoDiario;
    return t.taxaBoleto + liquido;
}

db::Decimal ValorConvertido(const db::Decimal& valor, const db::Decimal& taxa) {
    return (valor * taxa).comoColuna(2);
}

db::Decimal PercentualDoValor(const db::Decimal& percentual, const db::Decimal& valor) {
    // Dividing by 100 is exact two decimals further on; only the column's rounding is left.
    const db::Decimal produto = percentual * valor;
    return produto.divided(100, std::min(db::Decimal::kMaxScale, produto.scale() + 2))
        .comoColuna(2);
}

ValoresTitulo ValoresDaLinha(const db::Dataset& titulo) {
    auto f = [&](const char* nome) -> const db::Field& {
        return titulo.FieldByName(QString::fromLatin1(nome));
    };
    auto d = [&](const char* nome) { return db::Decimal::fromFieldOr0(f(nome)); };
    ValoresTitulo t;
    t.liquidado = !f("DATA_BAIXA").IsNull();
    t.valor = d("VALOR");
    t.abatimento = d("ABATIMENTO");
    t.multa = d("MULTA");
    t.moraDiaria = d("MORA_DIARIA");
    t.valorJuros = d("VALOR_JUROS");
    t.desconto = d("DESCONTO");
    t.descontoDiario = d("DESCONTO_DIARIO");
    t.taxaBoleto = d("TAXA_BOLETO");
    t.descontoPercentual = f("DESC_TIPO_DESCONTO").AsString() == u"%";
    t.vencimentoOriginal = f("DATA_VENCIMENTO_ORIGINAL").AsDate();
    t.dataDesconto = f("DATA_DESCONTO").AsDate();
    return t;
}

}  // namespace korva::payables
