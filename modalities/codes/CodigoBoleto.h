#pragma once
// The 44-digit bar code and the 47-digit typed line of a bank slip, as the slip pages check
// them when their edit is left.
#include "modalities/codes/Recusa.h"

#include <QString>
#include <optional>

namespace korva::modalidades {

// The slip page's layout group: its index is the TIPO of the field map.
enum class LayoutBoleto { CodigoBarra = 0, LinhaDigitavel = 1 };

inline const QString kMsgQuantidadeLinha =
    QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
inline const QString kMsgLinhaIncorreta =
    QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
inline const QString kMsgQuantidadeCodBarra =
    QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
inline const QString kMsgCodBarraIncorreto = QStringLiteral(
    "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");

// The check of a slip code on leaving its edit; nullopt when it passes. A typed line must be
// exactly 47 characters and a bar code 44 (else the count message); then digits only with
// their check digits right (else the "Incorreta"/"Incorreto" message). Nothing is padded.
std::optional<Recusa> ConfereCodigoBoleto(const QString& texto, LayoutBoleto layout);

// What the Santander page stores as the record's bar code once the check passed: the bar code
// of a typed line, or the bar code as typed.
QString CodBarraDoCodigoBoleto(const QString& texto, LayoutBoleto layout);

}  // namespace korva::modalidades
