#include "frame/routines/ValorExtenso.h"

#include "platform/db/Errors.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <vector>

namespace korva::frame {

namespace {

const std::array<const char*, 20> kUnidades = {
    "",         "UM",     "DOIS",      "TRÊS",      "QUATRO",  "CINCO",   "SEIS",
    "SETE",     "OITO",   "NOVE",      "DEZ",       "ONZE",    "DOZE",    "TREZE",
    "QUATORZE", "QUINZE", "DEZESSEIS", "DEZESSETE", "DEZOITO", "DEZENOVE"};
const std::array<const char*, 10> kDezenas = {"",         "",          "VINTE",    "TRINTA",
                                              "QUARENTA", "CINQUENTA", "SESSENTA", "SETENTA",
                                              "OITENTA",  "NOVENTA"};
const std::array<const char*, 10> kCentenas = {
    "",           "CENTO",      "DUZENTOS",   "TREZENTOS",  "QUATROCENTOS",
    "QUINHENTOS", "SEISCENTOS", "SETECENTOS", "OITOCENTOS", "NOVECENTOS"};
// Singular and plural of each group of thousands, from the units up.
const std::array<std::pair<const char*, const char*>, 5> kGrupos = {{{"", ""},
                                                                     {"MIL", "MIL"},
                                                                     {"MILHÃO", "MILHÕES"},
                                                                     {"BILHÃO", "BILHÕES"},
                                                                     {"TRILHÃO", "TRILHÕES"}}};

constexpr std::int64_t kMaiorCentavos = 999'999'999'999'999;  // 9.999.999.999.999,99

QString w(const char* s) {
    return QString::fromUtf8(s);
}

// 1 to 999.
QString ateMil(int n) {
    if (n == 100) return QStringLiteral("CEM");
    QStringList partes;
    if (n >= 100) partes << w(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << w(kDezenas[resto / 10]);
        if (resto % 10) partes << w(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << w(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" E "));
}

// 1 and up; the thousands alone are "MIL", never "UM MIL".
QString inteiro(std::int64_t n) {
    std::vector<int> grupos;  // from the units up
    for (; n > 0; n /= 1000) grupos.push_back(int(n % 1000));
    QString texto;
    int ultimo = 0;
    for (int g = 0; g < int(grupos.size()); ++g)
        if (grupos[g]) {
            ultimo = g;
            break;
        }
    for (int g = int(grupos.size()) - 1; g >= 0; --g) {
        const int v = grupos[g];
        if (!v) continue;
        QString palavra = g == 1 && v == 1 ? QString() : ateMil(v);
        if (g > 0) {
            const auto& [um, varios] = kGrupos[g];
            const QString grupo = w(v == 1 ? um : varios);
            palavra = palavra.isEmpty() ? grupo : palavra + u' ' + grupo;
        }
        if (!texto.isEmpty())
            texto += g == ultimo && (v < 100 || v % 100 == 0) ? QStringLiteral(" E ")
                                                              : QStringLiteral(" ");
        texto += palavra;
    }
    return texto;
}

}  // namespace

QString ValorPorExtenso(const db::Decimal& valor) {
    const db::Decimal v = valor.normalized();
    if (v.isNegative() || v.scale() > 2)
        throw db::Error(QCoreApplication::translate("ValorExtenso",
                                                    "Valor inválido para escrever por extenso: %1")
                            .arg(valor.toLocalString()));
    const std::int64_t centavos = v.rescaled(2).units();
    if (centavos > kMaiorCentavos)
        throw db::Error(QCoreApplication::translate("ValorExtenso",
                                                    "Valor inválido para escrever por extenso: %1")
                            .arg(valor.toLocalString()));
    const std::int64_t reais = centavos / 100;
    const int cents = int(centavos % 100);
    QString texto;
    if (reais > 0) {
        texto = inteiro(reais);
        // Whole millions (and up) take "DE": "UM MILHÃO DE REAIS".
        const bool milhoesRedondos = reais >= 1'000'000 && reais % 1'000'000 == 0;
        texto += reais == 1        ? QStringLiteral(" REAL")
                 : milhoesRedondos ? QStringLiteral(" DE REAIS")
                                   : QStringLiteral(" REAIS");
    }
    if (cents > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" E ");
        texto +=
            ateMil(cents) + (cents == 1 ? QStringLiteral(" CENTAVO") : QStringLiteral(" CENTAVOS"));
    }
    if (texto.isEmpty()) texto = QStringLiteral("ZERO REAIS");
    return u'(' + texto + u')';
}

}  // namespace korva::frame
