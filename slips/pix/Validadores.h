#pragma once
// Validators of PIX keys and Brazilian documents: the kind of a key, CPF and CNPJ check
// digits, e-mail addresses, state abbreviations.
#include "slips/pix/PixTipos.h"

namespace korva::slips::pix {

bool ValidarCPF(const QString& digitos);   // 11 digits, check digits right, not all equal
bool ValidarCNPJ(const QString& digitos);  // 14 digits, check digits right, not all equal
bool ValidarEmail(const QString& email);
bool ValidarCelular(const QString& chave);         // "+55" and 11 digits
bool ValidarChaveAleatoria(const QString& chave);  // a UUID in its 8-4-4-4-12 text form
// Empty when valid; otherwise the message.
QString ValidarUF(const QString& uf);

// The kind of a PIX key as typed (no trimming or reformatting); tchNenhuma when it is none.
TPIXTipoChave DetectarTipoChave(const QString& chave);

}  // namespace korva::slips::pix

namespace korva::slips::pix {

// A BR Code as a provider hands it (pixCopiaECola): empty when its fields parse whole (id,
// two-digit length, value), the PIX merchant account and the mandatory fields are there and
// the CRC16 at its end is right; otherwise what is wrong.
QString ProblemaBRCode(const QString& codigo);

// Only the ASCII letters and digits (the empty text too).
bool SoLetrasEDigitos(const QString& s);
// The txid of a charge: 26 to 35 letters and digits. Refuses any other naming it.
bool TxIdCobrancaValido(const QString& txId);
void VerificarTxIdCobranca(const QString& txId);
// An amount a charge or a code carries: positive once rounded to the cent and at most 13
// characters ("1500.50").
void VerificarValorPix(double valor, const QString& campo);
// A token that goes into a header: printable ASCII only (no CR, LF or other control).
bool TokenAceitavel(const QString& token);

}  // namespace korva::slips::pix
