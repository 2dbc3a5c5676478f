#pragma once
// The 44-digit bar code and the 47-digit typed line of a bank slip, as the slip pages check
// them when their edit is left.
#include "modalities/codes/Recusa.h"
#include "platform/db/TextoTraduzivel.h"

#include "platform/db/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>

namespace korva::modalidades {

// The slip page's layout group: its index is the TIPO of the field map.
enum class LayoutBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };

inline constexpr TextoTraduzivel kMsgQuantidadeLinha{
    "CodigoBoleto",
    QT_TRANSLATE_NOOP("CodigoBoleto",
                      "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!")};
inline constexpr TextoTraduzivel kMsgLinhaIncorreta{
    "CodigoBoleto",
    QT_TRANSLATE_NOOP(
        "CodigoBoleto",
        "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!")};
inline constexpr TextoTraduzivel kMsgQuantidadeCodBarra{
    "CodigoBoleto",
    QT_TRANSLATE_NOOP("CodigoBoleto",
                      "Atenção! Quantidade de dígitos do Código de Barra Incorreta!")};
inline constexpr TextoTraduzivel kMsgCodBarraIncorreto{
    "CodigoBoleto", QT_TRANSLATE_NOOP("CodigoBoleto",
                                      "Atenção! Código de Barra Incorreto!\rDígito verificador do "
                                      "Código de Barras não confere!")};

// The check of a slip code on leaving its edit; nullopt when it passes. A typed line must be
// exactly 47 characters and a bar code 44 (else the count message); then digits only with
// their check digits right (else the "Incorreta"/"Incorreto" message): a typed line's three
// block digits and also its general digit, the bar code's. Nothing is padded.
std::optional<Recusa> ConfereCodigoBoleto(const QString& texto, LayoutBoleto layout);

// The longest text a slip's code edit takes: a typed line as printed on the slip, its five
// groups apart ("23790.50400 41000.123456 78901.234567 8 91230000017832").
inline constexpr int kTamanhoLinhaImpressa = 54;

// A typed line as printed, or pasted from a print, is taken by its digits: the dots and blanks
// between its groups are dropped. A text with anything else is left as it is (its check then
// refuses it), and a bar code is never changed.
QString NormalizaCodigoBoleto(const QString& texto, LayoutBoleto layout);

// The digits of a whole code of the layout: 47 for a typed line, 44 for a bar code.
constexpr qsizetype TamanhoCodigoBoleto(LayoutBoleto layout) {
    return layout == LayoutBoleto::LinhaDigitavel ? 47 : 44;
}

// A code of the full length (44 for a bar code, 47 for a typed line) whose check digits fail is
// refused before it is split: a typed line also by its general check digit, the bar code's, so
// a changed digit of the value or the due date cannot pass. A longer code gets the count
// message (a typed line left under the bar-code layout is never cut as a bar code); a shorter
// one is the map's to refuse. nullopt when it passes.
std::optional<Recusa> ConfereCodigoASeparar(const QString& texto, LayoutBoleto layout);

// What a slip's bar code says of itself: its bank (positions 1 to 3), its value (10 to 19, in
// hundredths) and its due date (the factor at 6 to 9 counted from 07/10/1997; the factor
// restarted at 1000 on 22/02/2025, so of the dates a factor can name the one nearest to
// `referencia` is taken; factor 0 names none). nullopt for anything but 44 digits.
struct DadosCodBarraBoleto {
    int banco = 0;
    db::Decimal valor;
    QDate vencimento;  // null when the code carries none
};
std::optional<DadosCodBarraBoleto> DadosDoCodBarraBoleto(const QString& codBarra,
                                                         const QDate& referencia);
QDate VencimentoDoFator(int fator, const QDate& referencia);

// What the Santander page stores as the record's bar code once the check passed: the bar code
// of a typed line, or the bar code as typed.
QString CodBarraDoCodigoBoleto(const QString& texto, LayoutBoleto layout);

}  // namespace korva::modalidades
