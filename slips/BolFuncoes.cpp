#include "slips/BolFuncoes.h"

#include "slips/BolBancos.h"

#include <QCoreApplication>
#include <QPainter>

namespace korva::slips {
namespace {

const QDate kBaseFator(1997, 10, 7);

// The Interleaved 2 of 5 elements of each digit, "1" wide.
constexpr const char* kPadraoI25[10] = {"00110", "10001", "01001", "11000", "00101",
                                        "10100", "01100", "00011", "10010", "01010"};

}  // namespace

db::Decimal ValorEmCentavos(const db::Decimal& valor) {
    return valor.rescaled(2, db::Rounding::HalfUp);
}

int digito(QChar c, const QString& texto) {
    if (c < u'0' || c > u'9')
        throw ErroBoleto(
            QCoreApplication::translate("BolFuncoes", "'%1' não é um valor inteiro válido")
                .arg(texto));
    return c.unicode() - u'0';
}

QString FatorVencimento(const QDate& Data) {
    // The base date itself would be factor 0000, which a reader takes for "no due date".
    if (!Data.isValid() || Data <= kBaseFator)
        throw ErroBoleto(
            QCoreApplication::translate("BolFuncoes",
                                        "Data de vencimento inválida para o código de barras (%1): "
                                        "o fator de vencimento começa no dia seguinte a "
                                        "07/10/1997")
                .arg(Data.isValid() ? Data.toString(QStringLiteral("dd/MM/yyyy"))
                                    : QStringLiteral("não informada")));
    const qint64 dias = kBaseFator.daysTo(Data);
    if (dias < 1000) return QString::number(dias);
    return QString::number((dias - 1000) % 9000 + 1000);
}

QString DigitoModulo10(const QString& Numero) {
    int soma = 0, peso = 2;
    for (int i = Numero.size() - 1; i >= 0; --i) {
        const int p = digito(Numero[i], Numero) * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return QString::number(r == 0 ? 0 : 10 - r);
}

namespace {
int restoModulo11(const QString& Numero, int Base) {
    int soma = 0, peso = 2;
    for (int i = Numero.size() - 1; i >= 0; --i) {
        soma += digito(Numero[i], Numero) * peso;
        peso = peso >= Base ? 2 : peso + 1;
    }
    return soma % 11;
}
}  // namespace

QString DigitoModulo11(const QString& Numero, int Base, bool Resto) {
    const int r = restoModulo11(Numero, Base);
    if (Resto) return QString::number(r);
    const int d = 11 - r;
    return QString::number(d >= 10 ? 0 : d);
}

QString DigitoModulo11Base9(const QString& Numero) {
    return DigitoModulo11(Numero, 9, false);
}

QString DigitoModulo11Ajustado(const QString& Numero, int Base, bool Resto) {
    const int r = restoModulo11(Numero, Base);
    if (Resto) return QString::number(r);
    if (r == 0) return QStringLiteral("1");
    if (r == 1) return QStringLiteral("0");
    return QString::number(11 - r);
}

QString DigitoPesos1973(const QString& Numero) {
    static const QString pesos = QStringLiteral("019731973197319731973");
    if (Numero.size() > pesos.size())
        throw ErroBoleto(
            QCoreApplication::translate(
                "BolFuncoes", "Número com mais de 21 dígitos para o dígito de pesos 1973 (%1)")
                .arg(Numero));
    int soma = 0;
    for (int i = 0; i < Numero.size(); ++i)
        soma += digito(Numero[i], Numero) * (pesos[i].unicode() - u'0');
    return QString::number(soma % 10);
}

QString AjustarCampo(const QString& Texto, int Tamanho, bool Esquerda, QChar Preenchimento) {
    auto asciiAlnum = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
    };
    if (!asciiAlnum(Preenchimento)) Preenchimento = u' ';
    static const QString sinais = QStringLiteral("`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>");
    static const QString comA = QStringLiteral("ÀÁÂÃÄ"), comE = QStringLiteral("ÈÉÊË"),
                         comI = QStringLiteral("ÌÍÎÏ"), comO = QStringLiteral("ÒÓÔÕÖ"),
                         comU = QStringLiteral("ÙÚÛÜ");
    // Composed first: a letter followed by its combining accent is one accented letter, which
    // loses its accent below, not a letter and a blank.
    QString t = Texto.normalized(QString::NormalizationForm_C).toUpper().trimmed();
    for (QChar& c : t) {
        if (c == u' ' || asciiAlnum(c) || sinais.contains(c)) continue;
        if (comA.contains(c))
            c = u'A';
        else if (c == u'Ç')
            c = u'C';
        else if (comE.contains(c))
            c = u'E';
        else if (comI.contains(c))
            c = u'I';
        else if (c == u'Ñ')
            c = u'N';
        else if (comO.contains(c))
            c = u'O';
        else if (comU.contains(c))
            c = u'U';
        else
            c = u' ';
    }
    if (Tamanho <= 0) return {};
    QString r;
    if (Esquerda)
        r = t.left(Tamanho) + QString(std::max<qsizetype>(0, Tamanho - t.size()), Preenchimento);
    else
        r = QString(std::max<qsizetype>(0, Tamanho - t.size()), Preenchimento) + t.right(Tamanho);
    return r.toUpper();
}

QString AplicarMascara(const QString& Mascara, const QString& Valor) {
    // Fields: the mask, whether the value carries the literals, the blank character.
    QString mascara = Mascara, branco = QStringLiteral(" ");
    bool valorComLiterais = true;
    const int p1 = int(mascara.lastIndexOf(u';'));
    if (p1 > 0 && mascara.count(u';') >= 2) {
        // "...;0; ": the last character is the blank, the one before the second ';' the flag.
        const QString resto = mascara.mid(p1 + 1);
        if (!resto.isEmpty()) branco = resto.left(1);
        const QString semBranco = mascara.left(p1);
        const int p0 = int(semBranco.lastIndexOf(u';'));
        valorComLiterais = semBranco.mid(p0 + 1) != QStringLiteral("0");
        mascara = semBranco.left(p0);
    } else if (p1 > 0) {
        valorComLiterais = mascara.mid(p1 + 1) != QStringLiteral("0");
        mascara = mascara.left(p1);
    }
    bool daDireita = false;
    if (mascara.startsWith(u'!')) {
        daDireita = true;
        mascara.remove(0, 1);
    }
    // The mask as positions (null char) and literals.
    static const QString posicoes = QStringLiteral("09#LlAaCc");
    struct Item {
        QChar literal;  // null: a position
    };
    std::vector<Item> itens;
    for (int i = 0; i < mascara.size(); ++i) {
        const QChar c = mascara[i];
        if (c == u'\\' && i + 1 < mascara.size()) {
            itens.push_back({mascara[++i]});
        } else if (posicoes.contains(c)) {
            itens.push_back({QChar()});
        } else if (c == u'>' || c == u'<') {
            continue;
        } else {
            itens.push_back({c});
        }
    }
    QString valor = Valor;
    if (valorComLiterais) {
        // A value typed with the literals: only the characters of the positions count.
        QString literais;
        for (const Item& it : itens)
            if (!it.literal.isNull()) literais += it.literal;
        QString soPosicoes;
        for (QChar c : valor)
            if (!literais.contains(c)) soPosicoes += c;
        valor = soPosicoes;
    }
    int n = 0;
    for (const Item& it : itens)
        if (it.literal.isNull()) ++n;
    if (valor.size() > n) valor = daDireita ? valor.right(n) : valor.left(n);
    const int vazias = n - int(valor.size());
    QString r;
    int pos = 0, k = 0;
    for (const Item& it : itens) {
        if (!it.literal.isNull()) {
            r += it.literal;
            continue;
        }
        const bool vazia = daDireita ? pos < vazias : pos >= int(valor.size());
        r += vazia ? branco : QString(valor[k++]);
        ++pos;
    }
    return r;
}

QString RemoverZerosEsquerda(const QString& Texto) {
    for (int i = 0; i < Texto.size(); ++i) {
        const QChar c = Texto[i];
        if (c == u'-' || (c >= u'1' && c <= u'9')) return Texto.mid(i);
    }
    return {};
}

QString TBolCobCodBar::LinhaDigitavel() const {
    const QString& c = Codigo;
    auto campo = [](const QString& d, int antes) {
        const QString com = d + DigitoModulo10(d);
        return com.left(antes) + u'.' + com.mid(antes);
    };
    const QString c1 = campo(c.mid(0, 4) + c.mid(19, 5), 5);
    const QString c2 = campo(c.mid(24, 10), 5);
    const QString c3 = campo(c.mid(34, 10), 5);
    return c1 + u' ' + c2 + u' ' + c3 + u' ' + c.mid(4, 1) + u' ' + c.mid(5, 14);
}

QString TBolCobCodBar::MontarBarras() const {
    QString digitos = Codigo;
    for (QChar c : digitos)
        if (c < u'0' || c > u'9') return QStringLiteral("Erro");
    if (digitos.size() % 2) digitos.prepend(u'0');
    QString r = QStringLiteral("0000");
    r.reserve(4 + digitos.size() * 5 + 3);
    for (int i = 0; i + 1 < digitos.size(); i += 2) {
        const char* barras = kPadraoI25[digitos[i].unicode() - u'0'];
        const char* espacos = kPadraoI25[digitos[i + 1].unicode() - u'0'];
        for (int k = 0; k < 5; ++k) {
            r += QLatin1Char(barras[k]);
            r += QLatin1Char(espacos[k]);
        }
    }
    r += QStringLiteral("100");
    return r;
}

QImage TBolCobCodBar::Imagem() const {
    const QString p = MontarBarras();
    constexpr int altura = 50;
    if (p == QStringLiteral("Erro")) {
        QImage img(60, altura, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        g.setPen(Qt::black);
        g.drawText(QRect(0, 0, 60, 16), Qt::AlignLeft | Qt::AlignTop, p);
        return img;
    }
    int largura = 0;
    for (QChar e : p) largura += e == u'1' ? 3 : 1;
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::white);
    int x = 0;
    for (int i = 0; i < p.size(); ++i) {
        const int w = p[i] == u'1' ? 3 : 1;
        if (i % 2 == 0)
            for (int k = 0; k < w; ++k)
                for (int y = 0; y < altura; ++y) img.setPixel(x + k, y, qRgb(0, 0, 0));
        x += w;
    }
    return img;
}

}  // namespace korva::slips
