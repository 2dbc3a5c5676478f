/*
 * Checks and formats taxpayer numbers and postal codes. DocumentoValido strips the mask, then
 * tests length, characters and both check digits. The Formata functions work apart from it: they
 * test no check digits and hand back the caller's text when it does not fit. FormatoDaColuna turns
 * a column name into a format marker, which FormataDocumento uses to pick the function.
 */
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
    // Subtracting 48, the code of "0", leaves digits at their own value and makes "A" count 17 and
    // "Z" 42.
    for (int i = 0; i < n; ++i) soma += (s[i].unicode() - 48) * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

}  // namespace

bool DocumentoValido(const QString& numero, TipoDocumento tipo) {
    const bool cnpj = tipo == TipoDocumento::CNPJ;
    const QString s = cnpj ? semPontuacao(numero).toUpper() : semPontuacao(numero);
    const int tamanho = cnpj ? 14 : 11;
    // The size test must come first: front() needs a text that is not empty.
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
    // For the CPF base 123456789 the first sum is 210, remainder 1, so the digit is 0. The second
    // sum takes in that 0 and gives 255, remainder 2, so the digit is 9.
    const int digito1 = modulo11(s, pesos + 1, base);
    const int digito2 = modulo11(s, pesos, base + 1);
    return digito1 == s[base].unicode() - u'0' && digito2 == s[base + 1].unicode() - u'0';
}

QString FormataCpf(const QString& cpf) {
    QString digitos, semMascara;
    for (QChar c : cpf) {
        if (ehDigito(c)) digitos += c;
        if (c != u'.' && c != u'-' && !c.isSpace()) semMascara += c;
    }
    // semMascara keeps every character that is not mask or blank, so it differs from digitos when
    // the text holds something foreign, as "123/4" does.
    if (digitos.isEmpty() || digitos.size() > 11 || digitos != semMascara) return cpf;
    // Restores lost leading zeros: 1234567890 becomes "012.345.678-90".
    const QString v = digitos.rightJustified(11, u'0');
    return v.left(3) + u'.' + v.mid(3, 3) + u'.' + v.mid(6, 3) + u'-' + v.mid(9, 2);
}

QString FormataCnpj(const QString& cnpj) {
    QString v;
    for (QChar c : cnpj)
        if (ehDigito(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) v += c.toUpper();
    if (v.size() != 14 || !ehDigito(v[12]) || !ehDigito(v[13])) return cnpj;
    return v.left(2) + u'.' + v.mid(2, 3) + u'.' + v.mid(5, 3) + u'/' + v.mid(8, 4) + u'-' +
           v.mid(12, 2);
}

QString FormataCpfCnpj(const QString& documento) {
    int alfanumericos = 0;
    for (QChar c : documento)
        alfanumericos += ehDigito(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    // Mask characters are not counted, so a masked CPF, 14 characters long, still counts 11.
    return alfanumericos <= 11 ? FormataCpf(documento) : FormataCnpj(documento);
}

QString FormataCep(const QString& cep) {
    QString digitos;
    for (QChar c : cep) {
        if (ehDigito(c))
            digitos += c;
        else if (c != u'-' && c != u'.' && !c.isSpace())
            return cep;
    }
    // Unlike a CPF, a shorter number is not padded; seven digits come back unchanged.
    if (digitos.size() != 8) return cep;
    return digitos.left(5) + u'-' + digitos.mid(5);
}

std::optional<QString> FormataDocumento(const QString& formato, const QString& texto) {
    if (formato == FormatoCpf) return FormataCpf(texto);
    if (formato == FormatoCnpj) return FormataCnpj(texto);
    if (formato == FormatoCpfCnpj) return FormataCpfCnpj(texto);
    if (formato == FormatoCep) return FormataCep(texto);
    return std::nullopt;
}

QString FormatoDaColuna(const QString& nome) {
    QString n = nome.trimmed().toUpper();
    // With the slash replaced and blanks dropped, "Cnpj / Cpf" compares as "CNPJ_CPF".
    n.replace(u'/', u'_');
    n.remove(u' ');
    if (n == u"CPF") return FormatoCpf;
    if (n == u"CNPJ") return FormatoCnpj;
    if (n == u"CGC" || n == u"CPF_CNPJ" || n == u"CNPJ_CPF" || n == u"CPFCNPJ" || n == u"CNPJCPF")
        return FormatoCpfCnpj;
    if (n == u"CEP") return FormatoCep;
    return {};
}

}  // namespace korva::db
