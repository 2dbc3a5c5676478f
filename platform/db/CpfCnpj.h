#pragma once
// The check digits of the national taxpayer numbers, one rule for every room that checks them
// (the frame's routines, the payment-modality records, the slips and their PIX keys).
//
// A number is read bare or with its usual punctuation ("." "/" "-") and surrounding blanks;
// one made of a single repeated character ("111.111.111-11", "00.000.000/0000-00") is refused
// although its check digits add up.
#include <QString>
#include <optional>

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

// The numbers as every screen and page shows them, by the same rules as the server's
// korva.formata_cpf, korva.formata_cnpj and korva.formata_cpf_cnpj (a list read from SQL and a
// label filled in code look alike). A text that is no such number is shown as it is.
//   CPF: up to 11 digits, bare or with "." "-" and blanks, zero-padded: "000.000.000-00".
//   CNPJ: twelve digits or letters (lower case as capitals) then two digits, any punctuation
//         left out: "00.000.000/0000-00" (also "12.ABC.345/01DE-35").
//   CPF or CNPJ: a CPF up to 11 characters, otherwise a CNPJ.
//   CEP: eight digits, bare or with "-" "." and blanks: "00000-000".
QString FormataCpf(const QString& cpf);
QString FormataCnpj(const QString& cnpj);
QString FormataCpfCnpj(const QString& documento);
QString FormataCep(const QString& cep);
// The display format that makes a field show through these ("cpf", "cnpj", "cpfcnpj", "cep"
// written with a leading "!"); a field's DisplayText applies it.
inline const QString FormatoCpf = QStringLiteral("!cpf");
inline const QString FormatoCnpj = QStringLiteral("!cnpj");
inline const QString FormatoCpfCnpj = QStringLiteral("!cpfcnpj");
inline const QString FormatoCep = QStringLiteral("!cep");
// The text by one of those formats; nullopt when the format is none of them.
std::optional<QString> FormataDocumento(const QString& formato, const QString& texto);
// The format of a column that its name says holds such a number ("CPF", "CNPJ", "CGC",
// "CPF_CNPJ", "CNPJ/CPF", "Cep"...; case ignored); empty for any other.
QString FormatoDaColuna(const QString& nome);

}  // namespace korva::db
