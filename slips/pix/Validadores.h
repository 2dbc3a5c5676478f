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
