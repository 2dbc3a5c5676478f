#include "documents/weighing/Formato.h"

#include "frame/routines/Rotinas.h"

#include <algorithm>

namespace korva::documents {

QString formataNumero(const QString& padrao, const db::Decimal& valor) {
    const qsizetype ponto = padrao.indexOf(u'.');
    const QString inteira = ponto < 0 ? padrao : padrao.left(ponto);
    const int decimais = ponto < 0 ? 0 : int(padrao.size() - ponto - 1);
    const int minimo = int(inteira.count(u'0'));
    const bool grupos = inteira.contains(u',');

    const db::Decimal v = valor.rescaled(decimais, db::Rounding::HalfUp);
    std::string digitos = v.abs().toString();  // "1234.50"
    const auto p = digitos.find('.');
    QString inteiro = QString::fromLatin1(digitos.substr(0, p));
    const QString fracao =
        p == std::string::npos ? QString() : QString::fromLatin1(digitos.substr(p + 1));
    if (inteiro == u"0" && minimo == 0) inteiro.clear();
    if (inteiro.size() < minimo) inteiro = QString(minimo - inteiro.size(), u'0') + inteiro;
    if (grupos)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, u'.');
    QString out = inteiro;
    if (decimais > 0) out += u',' + fracao;
    if (v.isNegative()) out.prepend(u'-');
    return out;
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
