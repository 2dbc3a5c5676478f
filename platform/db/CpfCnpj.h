#pragma once
// The check digits of the national taxpayer numbers, one rule for every room that checks them
// (the frame's routines, the payment-modality records, the slips and their PIX keys).
//
// A number is read bare or with its usual punctuation ("." "/" "-") and surrounding blanks;
// one made of a single repeated character ("111.111.111-11", "00.000.000/0000-00") is refused
// although its check digits add up.
#include <QString>

namespace korva::db {

enum class TipoDocumento {
    CPF,   // 11 digits
    CNPJ,  // 14 characters: twelve digits or capitals "A" to "Z" (lower case read as capitals),
           // then two check digits; each character counts as its code minus 48
};

// Both modulus-11 check digits of the number right for its kind.
bool DocumentoValido(const QString& numero, TipoDocumento tipo);

inline bool ValidaCPF(const QString& cpf) {
    return DocumentoValido(cpf, TipoDocumento::CPF);
}
inline bool ValidaCNPJ(const QString& cnpj) {
    return DocumentoValido(cnpj, TipoDocumento::CNPJ);
}

}  // namespace korva::db
