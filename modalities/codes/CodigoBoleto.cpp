#include "modalities/codes/CodigoBoleto.h"

#include "frame/routines/Rotinas.h"

#include <cstdlib>

namespace korva::modalidades {

std::optional<Recusa> ConfereCodigoBoleto(const QString& texto, LayoutBoleto layout) {
    if (layout == LayoutBoleto::LinhaDigitavel) {
        if (texto.size() != 47) return Recusa{kMsgQuantidadeLinha};
        if (!frame::ValidaLinhaDigitavel(texto)) return Recusa{kMsgLinhaIncorreta};
        // The block digits leave the value and the due date unchecked: the general digit,
        // the bar code's own, covers them.
        if (!frame::ValidaCodBarra(frame::LinhaDigitavelParaCodBarra(texto)))
            return Recusa{kMsgLinhaIncorreta};
        return std::nullopt;
    }
    if (texto.size() != 44) return Recusa{kMsgQuantidadeCodBarra};
    if (!frame::ValidaCodBarra(texto)) return Recusa{kMsgCodBarraIncorreto};
    return std::nullopt;
}

QString NormalizaCodigoBoleto(const QString& texto, LayoutBoleto layout) {
    if (layout != LayoutBoleto::LinhaDigitavel) return texto;
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.isDigit() && c.unicode() < 128)
            digitos += c;
        else if (c != u'.' && c != u' ')
            return texto;
    }
    return digitos;
}

std::optional<Recusa> ConfereCodigoASeparar(const QString& texto, LayoutBoleto layout) {
    const qsizetype inteiro = TamanhoCodigoBoleto(layout);
    // Longer than a whole code of its layout (a typed line under "Código de Barra"): its
    // pieces would be cut from the wrong places.
    if (texto.size() > inteiro)
        return Recusa{layout == LayoutBoleto::LinhaDigitavel ? kMsgQuantidadeLinha
                                                             : kMsgQuantidadeCodBarra};
    if (texto.size() != inteiro) return std::nullopt;
    for (const QChar c : texto)
        if (!c.isDigit() || c.unicode() >= 128)
            return Recusa{layout == LayoutBoleto::LinhaDigitavel ? kMsgLinhaIncorreta
                                                                 : kMsgCodBarraIncorreto};
    return ConfereCodigoBoleto(texto, layout);
}

QDate VencimentoDoFator(int fator, const QDate& referencia) {
    static const QDate base(1997, 10, 7);
    if (fator <= 0) return {};
    QDate melhor = base.addDays(fator);
    if (fator < 1000) return melhor;
    // Each restart adds 9000 days (1000 again after 9999).
    const QDate ref = referencia.isValid() ? referencia : QDate(2025, 2, 22);
    for (int volta = 1; volta < 8; ++volta) {
        const QDate d = base.addDays(qint64(fator) + qint64(volta) * 9000);
        if (std::abs(ref.daysTo(d)) < std::abs(ref.daysTo(melhor))) melhor = d;
    }
    return melhor;
}

std::optional<DadosCodBarraBoleto> DadosDoCodBarraBoleto(const QString& cb,
                                                         const QDate& referencia) {
    if (cb.size() != 44) return std::nullopt;
    for (const QChar c : cb)
        if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
    DadosCodBarraBoleto d;
    d.banco = cb.left(3).toInt();
    d.valor = db::Decimal::fromUnits(cb.mid(9, 10).toLongLong(), 2);
    d.vencimento = VencimentoDoFator(cb.mid(5, 4).toInt(), referencia);
    return d;
}

QString CodBarraDoCodigoBoleto(const QString& texto, LayoutBoleto layout) {
    return layout == LayoutBoleto::LinhaDigitavel ? frame::LinhaDigitavelParaCodBarra(texto)
                                                  : texto;
}

}  // namespace korva::modalidades
