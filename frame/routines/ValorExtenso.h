#pragma once
// An amount of Brazilian currency in words, as a receipt prints it: upper case, in
// parentheses, with the currency words "real", "reais", "centavo", "centavos".
//
//     ValorPorExtenso(2.50)        "(DOIS REAIS E CINQUENTA CENTAVOS)"
//     ValorPorExtenso(1000000)     "(UM MILHÃO DE REAIS)"
//     ValorPorExtenso(1001000)     "(UM MILHÃO E MIL REAIS)"
//
// Groups of thousands are joined by "E" when the last one is below a hundred or a whole
// hundred, by a blank otherwise; "DE" comes before "REAIS" after whole millions. Amounts up to
// the largest a title holds (9.999.999.999.999,99) are spelt; a negative amount, one with
// more than two decimals or a larger one is refused with db::Error.
#include "platform/db/Decimal.h"

#include <QString>

namespace korva::frame {

QString ValorPorExtenso(const db::Decimal& valor);

}  // namespace korva::frame
