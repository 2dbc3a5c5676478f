#pragma once
// Codes written out from the bank standards' definitions, for the tables of the tests: the
// check digits are worked here with their weight tables, never by the code under test.
#include <QDate>
#include <QString>

namespace exemplos {

inline int digito(QChar c) {
    return c.unicode() - u'0';
}

// Modulus 11 of a slip's general digit: weights 2 to 9 from the right; 11 − remainder, and 1
// when that gives 0, 10 or 11.
inline int geralBoleto(const QString& semDigito) {
    static const int pesos[8] = {2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < semDigito.size(); ++i)
        soma += digito(semDigito[semDigito.size() - 1 - i]) * pesos[i % 8];
    const int d = 11 - soma % 11;
    return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// Modulus 10: weights 2, 1 from the right, a product above 9 counting as its digits' sum.
inline int modulo10(const QString& numeros) {
    int soma = 0;
    for (int i = 0; i < numeros.size(); ++i) {
        const int p = digito(numeros[numeros.size() - 1 - i]) * (i % 2 == 0 ? 2 : 1);
        soma += p > 9 ? p - 9 : p;
    }
    return (10 - soma % 10) % 10;
}

// Modulus 11 of the collection codes: weights 2 to 9 from the right; remainder 0 or 1 gives 0,
// else 11 − remainder.
inline int modulo11Arrecadacao(const QString& numeros) {
    int soma = 0;
    for (int i = 0; i < numeros.size(); ++i)
        soma += digito(numeros[numeros.size() - 1 - i]) * (2 + i % 8);
    const int r = soma % 11;
    return r <= 1 ? 0 : 11 - r;
}

// The due-date factor: days since 07/10/1997, back to 1000 after 9999.
inline QString fator(const QDate& vencimento) {
    qint64 dias = QDate(1997, 10, 7).daysTo(vencimento);
    while (dias > 9999) dias -= 9000;
    return QString::number(dias).rightJustified(4, u'0');
}

// A slip's bar code: bank (3), currency "9", the general digit, factor (4), value (10), free
// field (25).
inline QString codBarraBoleto(const QString& banco, const QString& fator, const QString& valor,
                              const QString& livre) {
    const QString corpo = banco + "9" + fator + valor + livre;
    return corpo.left(4) + QString::number(geralBoleto(corpo)) + corpo.mid(4);
}

// Its typed line: three fields with their modulus-10 digits, the general digit, factor and
// value.
inline QString linhaBoleto(const QString& cb) {
    const QString c1 = cb.mid(0, 4) + cb.mid(19, 5), c2 = cb.mid(24, 10), c3 = cb.mid(34, 10);
    return c1 + QString::number(modulo10(c1)) + c2 + QString::number(modulo10(c2)) + c3 +
           QString::number(modulo10(c3)) + cb.mid(4, 1) + cb.mid(5, 14);
}

// A collection code: product "8", segment, value identifier, general digit, value (11), then
// the company (4 digits, or 8 for segment "6") and the free field (the rest, 25 or 21).
inline QString codBarraArrecadacao(QChar segmento, QChar identificador, const QString& valor,
                                   const QString& empresa, const QString& livre) {
    const QString corpo = QString(u'8') + segmento + identificador + valor + empresa + livre;
    const bool mod10 = identificador == u'6' || identificador == u'7';
    const int dv = mod10 ? modulo10(corpo) : modulo11Arrecadacao(corpo);
    return corpo.left(3) + QString::number(dv) + corpo.mid(3);
}

// Its four blocks: 11 digits each and their check digit by the code's modulus.
inline QString blocoArrecadacao(const QString& cb, int i) {
    const QString onze = cb.mid(i * 11, 11);
    const bool mod10 = cb[2] == u'6' || cb[2] == u'7';
    return onze + QString::number(mod10 ? modulo10(onze) : modulo11Arrecadacao(onze));
}

}  // namespace exemplos
