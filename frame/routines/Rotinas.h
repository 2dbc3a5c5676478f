#pragma once
// Pure text routines: fixed-width padding and alignment for the printed weighing lists,
// digit extraction, and the check digits of Brazilian bank slips (44-digit bar code, 47-digit
// typed line), tax and utility bar codes, bank accounts, CPF and CNPJ. No database, no state.
//
// "Space" is the character U+0020 only; tabs and other white space are ordinary characters.
// A "digit" is one of the ASCII characters "0" to "9".
#include "platform/db/CpfCnpj.h"
#include "platform/db/Errors.h"

#include <QChar>
#include <QString>

namespace korva::frame {

// A routine that reads every character of its input as a digit met something else. Callers
// let it travel to the application's error handler, like any other failure.
class ErroConversao : public korva::db::Error {
  public:
    using Error::Error;
};

// --- Text ---------------------------------------------------------------------------------

// The characters "0" to "9" of the text, in order.
QString ExtraiNumeros(const QString& texto);

// The text without leading and trailing spaces (trailing removed first, then leading).
QString RemoveEspacos(const QString& texto);
QString RemoveEspacosEsquerda(const QString& texto);
QString RemoveEspacosDireita(const QString& texto);

// The character repeated `quantidade` times; empty when `quantidade` is 0 or less.
QString RepeteCaractere(QChar caractere, int quantidade);

// Padding. Each routine works on RemoveEspacos of the text, but counts the pad characters
// from the length of the text as given (before trimming): a text carrying spaces of its own
// comes out shorter than the width by the spaces removed. A pad count of zero or less adds
// nothing.
//
// AlinhaDireita / AlinhaEsquerda: when the trimmed text is longer than `tamanho`, its first
// `tamanho` characters; otherwise the pad spaces before (Direita) or after (Esquerda) it.
QString AlinhaDireita(const QString& texto, int tamanho);
QString AlinhaEsquerda(const QString& texto, int tamanho);
// Half the pad count (rounded toward zero) of spaces before the trimmed text, none after;
// never cut.
QString Centraliza(const QString& texto, int tamanho);
// The trimmed text followed by the pad spaces; never cut.
QString CompletaEspacos(const QString& texto, int tamanho);
// The pad count of "0" followed by the trimmed text; never cut.
QString CompletaZeros(const QString& texto, int tamanho);

// --- Bank slips ---------------------------------------------------------------------------

// General check digit (position 5, modulus 11) of the 44-digit bar code of a bank slip.
// False for anything but exactly 44 digits: a shorter code is not padded, and a blank or a
// letter is a wrong code. Never fails.
bool ValidaCodBarra(const QString& codBarra);

// The three field check digits (positions 10, 21 and 32, modulus 10) of the 47-digit typed
// line of a bank slip; positions 33 to 47 are not checked. False for anything but exactly 47
// digits (separators included). Never fails.
bool ValidaLinhaDigitavel(const QString& linha);

// The bar code held in a typed line: positions 1-4, 33, 34-47, then 5-9, 11-20 and 22-31 (the
// free field without the three field check digits). A shorter line gives the pieces it
// holds; it never fails.
QString LinhaDigitavelParaCodBarra(const QString& linha);

// The typed line of a 44-digit bar code, with the field check digits computed; the reverse
// of LinhaDigitavelParaCodBarra. Empty unless the code is exactly 44 digits.
QString CodBarraParaLinhaDigitavel(const QString& codBarra);

// --- Tax and utility bar codes (first digit "8") -------------------------------------------

// The modulus of the check digits of a tax or utility bar code, chosen by its third digit
// (the value identifier): 10 for "6" or "7", 11 for anything else.
int ModuloCodBarraArrecadacao(const QString& codBarra);

// General check digit (position 4) of a 44-digit tax or utility bar code, computed by
// CalculaDigitoVerificador over the other 43 digits with ModuloCodBarraArrecadacao. False
// unless the code is 44 digits starting with "8".
bool ValidaCodBarraArrecadacao(const QString& codBarra);

// --- Check digits -------------------------------------------------------------------------

// Modulus-11 check digit ("0" to "9") of a branch or account number of at most seven digits,
// brought to seven by CompletaZeros and weighted 2, 7, 6, 5, 4, 3, 2 from the left.
// ErroConversao when the number does not make exactly seven digits (more than seven, a
// letter, a blank).
QString CalculaDigitoConta(const QString& numero);

// Check digit of the digits of `numero`, read from the right, other characters skipped
// without using up a weight. Modulus 10: weights 2, 1, 2, 1...; the two digits of each
// product are added. Modulus 11: weights 2 to 9, then 2 again; the products are added.
// A sum below 1 or a remainder of 0 gives 0; modulus 10 gives 10 − remainder; modulus 11
// gives 0 for a remainder of 1, else 11 − remainder. Any other modulus gives 0. Never fails.
int CalculaDigitoVerificador(const QString& numero, int modulo);

// --- CPF and CNPJ -------------------------------------------------------------------------
// The platform's one rule (platform/db/CpfCnpj.h): punctuation and blanks allowed, a number of
// one repeated character refused, the alphanumeric CNPJ read as its capitals.
using db::ValidaCNPJ;
using db::ValidaCPF;

}  // namespace korva::frame
