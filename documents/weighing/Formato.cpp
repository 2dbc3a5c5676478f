#include "documents/weighing/Formato.h"

#include "frame/routines/Rotinas.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace korva::documents {

QString formataNumero(const QString& padrao, const db::Decimal& valor) {
    // The pattern: '0' places before the point are the least digits, a ',' there asks for
    // groups, every place after the point is a decimal.
    int minimo = 0, decimais = 0;
    bool grupos = false, depois = false;
    for (const QChar c : padrao) {
        if (c == u'.')
            depois = true;
        else if (depois)
            ++decimais;
        else if (c == u'0')
            ++minimo;
        else if (c == u',')
            grupos = true;
    }

    const db::Decimal v = valor.rescaled(decimais, db::Rounding::HalfUp);
    const std::string digitos = v.abs().toString();  // "1234.50"
    const size_t p = std::min(digitos.find('.'), digitos.size());
    std::string_view inteiro(digitos.data(), p);
    if (inteiro == "0" && minimo == 0) inteiro = {};
    const size_t zeros = inteiro.size() < size_t(minimo) ? size_t(minimo) - inteiro.size() : 0;
    const size_t casas = zeros + inteiro.size();

    std::string out;
    out.reserve(casas + casas / 3 + size_t(decimais) + 2);
    if (v.isNegative()) out += '-';
    for (size_t i = 0; i < casas; ++i) {
        if (grupos && i > 0 && (casas - i) % 3 == 0) out += '.';
        out += i < zeros ? '0' : inteiro[i - zeros];
    }
    if (decimais > 0) {
        out += ',';
        out.append(digitos, std::min(p + 1, digitos.size()), std::string::npos);
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString formataNumero(const QString& padrao, const std::optional<db::Decimal>& valor) {
    return formataNumero(padrao, valor.value_or(db::Decimal()));
}

QString formataData(const std::optional<QDate>& data) {
    return data && data->isValid() ? data->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString direita(const QString& texto, int largura) {
    return frame::AlinhaDireita(texto, largura);
}

QString esquerda(const QString& texto, int largura) {
    return frame::AlinhaEsquerda(texto, largura);
}

QString ateColuna(const QString& texto, int coluna, int seguinte) {
    return texto.left(std::max(0, seguinte - coluna - 1));
}

int colunaDireita(const QString& texto, int fim, int inicio) {
    return std::max(inicio, fim - int(texto.size()) + 1);
}

}  // namespace korva::documents
