#include "platform/db/CpfCnpj.h"

#include <array>

namespace korva::db {

namespace {

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The number without surrounding blanks and without the mask's "." "/" "-".
QString semPontuacao(const QString& numero) {
    QString s = numero.trimmed();
    s.remove(u'.');
    s.remove(u'/');
    s.remove(u'-');
    return s;
}

// 0 for a remainder below 2, else 11 − remainder; the weights run from the left.
int modulo11(const QString& s, const int* pesos, int n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (s[i].unicode() - 48) * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool DocumentoValido(const QString& numero, TipoDocumento tipo) {
    const bool cnpj = tipo == TipoDocumento::CNPJ;
    const QString s = cnpj ? semPontuacao(numero).toUpper() : semPontuacao(numero);
    const int tamanho = cnpj ? 14 : 11;
    if (s.size() != tamanho || s.count(s.front()) == s.size()) return false;
    for (int i = 0; i < tamanho; ++i) {
        const QChar c = s[i];
        const bool letraPermitida = cnpj && i < 12 && c >= u'A' && c <= u'Z';
        if (!ehDigito(c) && !letraPermitida) return false;
    }
    static constexpr std::array<int, 10> kPesosCpf{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr std::array<int, 13> kPesosCnpj{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // The first digit takes the weights without their first one, over one character less.
    const int* pesos = cnpj ? kPesosCnpj.data() : kPesosCpf.data();
    const int base = tamanho - 2;
    const int digito1 = modulo11(s, pesos + 1, base);
    const int digito2 = modulo11(s, pesos, base + 1);
    return digito1 == s[base].unicode() - u'0' && digito2 == s[base + 1].unicode() - u'0';
}

}  // namespace korva::db
