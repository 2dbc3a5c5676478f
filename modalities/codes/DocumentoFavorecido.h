#pragma once
// The favoured party's CPF or CNPJ (CNPJ_CPF_FAVORECIDO) as the modality window's editors show
// and take it: shown with its mask by the one formatter of the taxpayer numbers (a CPF up to
// 11 characters, otherwise a CNPJ, letters included), and stored as it always was, bare: what
// the user types with or without the mask goes into the record without its punctuation and
// blanks, letters in capitals. A text that is no such number is shown as it is.
#include <QString>

class QLineEdit;

namespace korva::db {
class Field;
}

namespace korva::modalidades {

// The stored form of a typed document: "12.ABC.345/01de-35" is "12ABC34501DE35".
QString DocumentoDigitado(const QString& texto);

// The field shows its value masked, in display and in edit, and stores what is typed bare.
void LigaDocumentoFavorecido(db::Field& f);

// The editor takes digits, letters and the mask's punctuation, up to a masked CNPJ's 18.
void LimitaEdicaoDocumento(QLineEdit& edit);

}  // namespace korva::modalidades
