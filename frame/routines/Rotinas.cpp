/*
 * Pads and trims fixed-width text, and computes or verifies the check digits of payment codes and
 * account numbers. The helpers at the top carry the shared rules: folga counts the padding,
 * valorDigito turns a character into its value or throws, and modulo10Boleto serves both
 * directions of the typed line. The bar-code and typed-line validators test length and digits
 * before doing arithmetic, so bad input gives false instead of an exception. CalculaDigitoConta
 * lets the exception out, and CalculaDigitoVerificador skips what is not a digit.
 */
#include "frame/routines/Rotinas.h"

#include <QCoreApplication>
#include <array>

namespace korva::frame {

namespace {

constexpr QChar kEspaco = u' ';

bool ehDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The value of a character that must be a digit.
int valorDigito(QChar c) {
    if (!ehDigito(c))
        throw ErroConversao(
            QCoreApplication::translate("Rotinas", "\"%1\" não é um valor inteiro válido").arg(c));
    return c.unicode() - u'0';
}

// True for an empty text as well, so the callers test the length first.
bool somenteDigitos(QStringView texto) {
    for (QChar c : texto)
        if (!ehDigito(c)) return false;
    return true;
}

// Pad count of the padding routines: width minus the length of the text as given.
int folga(const QString& texto, int tamanho) {
    return qMax(0, tamanho - int(texto.size()));
}

// Modulus-10 digit of the bank-slip fields: weights 2, 1, 2... from the rightmost digit, the
// digits of each product added. The text must hold digits only.
int modulo10Boleto(QStringView digitos) {
    // For "257": 7×2=14 adds 1+4, 5×1 adds 5 and 2×2 adds 4, which makes 14; the remainder is 4
    // and the digit 6. A remainder of 0 is answered apart because 10−0 would not be one digit.
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int produto = valorDigito(digitos[i]) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

}  // namespace

// --- Text ---------------------------------------------------------------------------------

QString ExtraiNumeros(const QString& texto) {
    QString numeros;
    for (QChar c : texto)
        if (ehDigito(c)) numeros += c;
    return numeros;
}

QString RemoveEspacosDireita(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1] == kEspaco) --fim;
    return texto.left(fim);
}

QString RemoveEspacosEsquerda(const QString& texto) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == kEspaco) ++inicio;
    return texto.mid(inicio);
}

QString RemoveEspacos(const QString& texto) {
    return RemoveEspacosEsquerda(RemoveEspacosDireita(texto));
}

QString RepeteCaractere(QChar caractere, int quantidade) {
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString AlinhaDireita(const QString& texto, int tamanho) {
    const QString aparado = RemoveEspacos(texto);
    // A negative width also lands here. qMax turns it into 0 because left() with a negative count
    // returns the whole text.
    if (tamanho < aparado.size()) return aparado.left(qMax(0, tamanho));
    // The pad is counted on the untrimmed text: " AB " at width 6 gets two spaces and comes out
    // four characters long, not six.
    return RepeteCaractere(kEspaco, folga(texto, tamanho)) + aparado;
}

QString AlinhaEsquerda(const QString& texto, int tamanho) {
    const QString aparado = RemoveEspacos(texto);
    if (tamanho < aparado.size()) return aparado.left(qMax(0, tamanho));
    return aparado + RepeteCaractere(kEspaco, folga(texto, tamanho));
}

QString Centraliza(const QString& texto, int tamanho) {
    // "ABC" at width 8 has a pad count of 5, so two spaces go in front.
    return RepeteCaractere(kEspaco, folga(texto, tamanho) / 2) + RemoveEspacos(texto);
}

QString CompletaEspacos(const QString& texto, int tamanho) {
    return RemoveEspacos(texto) + RepeteCaractere(kEspaco, folga(texto, tamanho));
}

QString CompletaZeros(const QString& texto, int tamanho) {
    // "42" at width 5 gives "00042", but " 42" gives "0042", since its blank has used up one
    // place.
    return RepeteCaractere(u'0', folga(texto, tamanho)) + RemoveEspacos(texto);
}

// --- Bank slips ---------------------------------------------------------------------------

bool ValidaCodBarra(const QString& codBarra) {
    // Only a whole code is checked: a shorter one padded with zeros could pass with a digit
    // that was never typed, and a letter is a wrong code, not an error of the routine.
    constexpr int kTamanho = 44;
    constexpr int kPosicaoDigito = 4;  // position 5, counted from 0
    if (codBarra.size() != kTamanho || !somenteDigitos(codBarra)) return false;

    int soma = 0;
    int peso = 2;
    for (int i = kTamanho - 1; i >= 0; --i) {
        // The check digit is left out without using up a weight, so its left neighbour takes the
        // next one in the 2 to 9 cycle.
        if (i == kPosicaoDigito) continue;
        soma += (codBarra[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so they become 1; 10
    // gives 1 either way. A remainder of 4 expects the digit 7.
    const int esperado = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
    return codBarra[kPosicaoDigito].unicode() - u'0' == esperado;
}

bool ValidaLinhaDigitavel(const QString& linha) {
    constexpr int kTamanho = 47;
    if (linha.size() != kTamanho || !somenteDigitos(linha)) return false;

    // Each field: first position and length (0-based); its check digit follows it.
    constexpr std::array<std::array<int, 2>, 3> kCampos{{{0, 9}, {10, 10}, {21, 10}}};
    const QStringView texto(linha);
    for (const auto& [inicio, tamanho] : kCampos) {
        // The check digits sit at indexes 9, 20 and 31. The test above has ensured 47 digits, so
        // the indexes exist and valorDigito cannot throw.
        if (modulo10Boleto(texto.mid(inicio, tamanho)) != valorDigito(texto[inicio + tamanho]))
            return false;
    }
    return true;
}

QString LinhaDigitavelParaCodBarra(const QString& linha) {
    // The pieces add up to 4+1+14+5+10+10 = 44 characters. mid() past the end returns an empty
    // text, which is why a short line needs no test.
    return linha.mid(0, 4) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) +
           linha.mid(10, 10) + linha.mid(21, 10);
}

QString CodBarraParaLinhaDigitavel(const QString& codBarra) {
    if (codBarra.size() != 44 || !somenteDigitos(codBarra)) return {};
    // The free field, indexes 19 to 43, is split 5+10+10 over the three fields, the first of which
    // opens with the code's first four digits. With three check digits and the last 15 digits the
    // line reaches 47.
    const QString campo1 = codBarra.mid(0, 4) + codBarra.mid(19, 5);
    const QString campo2 = codBarra.mid(24, 10);
    const QString campo3 = codBarra.mid(34, 10);
    return campo1 + QString::number(modulo10Boleto(campo1)) + campo2 +
           QString::number(modulo10Boleto(campo2)) + campo3 +
           QString::number(modulo10Boleto(campo3)) + codBarra.mid(4, 1) + codBarra.mid(5, 14);
}

// --- Tax and utility bar codes ------------------------------------------------------------

int ModuloCodBarraArrecadacao(const QString& codBarra) {
    // A code too short to have a third character counts as "0" and so gets modulus 11.
    const QChar identificador = codBarra.size() >= 3 ? codBarra[2] : QChar(u'0');
    return (identificador == u'6' || identificador == u'7') ? 10 : 11;
}

bool ValidaCodBarraArrecadacao(const QString& codBarra) {
    if (codBarra.size() != 44 || !somenteDigitos(codBarra) || codBarra[0] != u'8') return false;
    // The check digit itself, at index 3, is cut out first; left in, it would enter the sum and
    // shift the weights of the digits before it.
    const int esperado = CalculaDigitoVerificador(codBarra.left(3) + codBarra.mid(4),
                                                  ModuloCodBarraArrecadacao(codBarra));
    return valorDigito(codBarra[3]) == esperado;
}

// --- Check digits -------------------------------------------------------------------------

QString CalculaDigitoConta(const QString& numero) {
    static constexpr std::array<int, 7> kPesos{2, 7, 6, 5, 4, 3, 2};
    const QString completo = CompletaZeros(numero, int(kPesos.size()));
    // Padding never shortens, so a longer number is caught here, as is one with outer blanks,
    // which comes out short. A letter passes this test and is stopped by valorDigito.
    if (completo.size() != qsizetype(kPesos.size()))
        throw ErroConversao(QCoreApplication::translate(
                                "Rotinas", "\"%1\" não é um número de agência ou conta válido")
                                .arg(numero));

    int soma = 0;
    for (std::size_t i = 0; i < kPesos.size(); ++i)
        soma += valorDigito(completo[qsizetype(i)]) * kPesos[i];
    // "12345" becomes "0012345" and sums 6+10+12+12+10 = 50; the remainder 6 gives "5". Remainders
    // 0 and 1 both give "0", which keeps the result to one character.
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

int CalculaDigitoVerificador(const QString& numero, int modulo) {
    if (modulo != 10 && modulo != 11) return 0;

    int soma = 0;
    int peso = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        // Skipping comes before the weight changes, so "12-3" gives the same digit as "123": with
        // modulus 11 the sum is 3×2+2×3+1×4 = 16, the remainder 5 and the digit 6.
        if (!ehDigito(numero[i])) continue;
        const int produto = (numero[i].unicode() - u'0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    if (soma < 1) return 0;
    const int resto = soma % modulo;
    if (resto == 0) return 0;
    if (modulo == 10) return 10 - resto;
    // A remainder of 1 would give 10, so it becomes 0 here, whereas ValidaCodBarra turns it into
    // 1; the two rules cannot be merged.
    return resto == 1 ? 0 : 11 - resto;
}

}  // namespace korva::frame
