#pragma once
// PIX keys as typed on the bank pages: the longest key by type, what a key press does, the
// checks on leaving the field and the stored form. The type is the position of the key-type
// choice: 0 Telefone, 1 E-mail, 2 CPF/CNPJ, 3 Chave Aleatória, 4 Dados Bancários; -1 none.
#include "modalities/codes/Recusa.h"
#include "platform/db/TextoTraduzivel.h"

#include <QChar>
#include <QString>
#include <optional>

namespace korva::modalidades {

namespace tipo_chave {
inline constexpr int kNenhum = -1;
inline constexpr int kTelefone = 0;
inline constexpr int kEmail = 1;
inline constexpr int kCpfCnpj = 2;
inline constexpr int kAleatoria = 3;
inline constexpr int kDadosBancarios = 4;
}  // namespace tipo_chave

inline constexpr QChar kBackspace = u'\b';

inline constexpr TextoTraduzivel kMsgChaveEmail{
    "ChavePix", QT_TRANSLATE_NOOP(
                    "ChavePix", "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.")};
inline constexpr TextoTraduzivel kMsgChaveCpfCnpj{
    "ChavePix",
    QT_TRANSLATE_NOOP("ChavePix",
                      "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.")};
inline constexpr TextoTraduzivel kMsgChaveCpfCnpjDigitos{
    "ChavePix",
    QT_TRANSLATE_NOOP("ChavePix",
                      "Tipo Chave CPF/CNPJ deve conter somente números!\nFavor verificar.")};
inline constexpr TextoTraduzivel kMsgChaveCpfCnpjInvalida{
    "ChavePix",
    QT_TRANSLATE_NOOP("ChavePix",
                      "Tipo Chave CPF/CNPJ com dígito verificador inválido!\nFavor verificar.")};
inline constexpr TextoTraduzivel kMsgChaveTelefone{
    "ChavePix",
    QT_TRANSLATE_NOOP(
        "ChavePix",
        "O padrão do Tipo Chave Telefone está incorreto: +55 seguido de até 11 números\nFavor "
        "verificar.")};

// The position of a stored TIPO_CHAVE ("01" Telefone ... "05" Dados Bancários); -1 for none or
// an unknown code.
int PosicaoTipoChave(const QString& codigo);

// The longest key of a type: 14 for Telefone and CPF/CNPJ, 77 for E-mail, 40 otherwise.
int TamanhoMaximoChavePix(int tipo);

// What a key press in the key field does, before the key is applied: whether the key goes on
// (a phone key takes only digits and Backspace; a CPF/CNPJ key also the letters of an
// alphanumeric CNPJ), and the text the key then
// applies to. A phone key of one digit becomes "+55" and that digit, with the caret at its
// end, on any key press (Backspace too), so 6, 7, 9 typed read +55679.
struct TeclaChavePix {
    bool aceita = true;
    QString texto;
    bool cursorNoFim = false;
};
TeclaChavePix TeclaChavePixPressionada(int tipo, const QString& texto, QChar tecla);

// The checks of leaving the key field; nullopt when the key may stay. An e-mail key needs an
// "@"; a CPF/CNPJ key, read without the dots, dashes, slashes and blanks of a formatted
// number, 11 or 14 characters: a CPF of digits, or a CNPJ, numeric or alphanumeric (twelve
// digits or letters and two check digits), with its check digits right;
// a phone key "+55" and at most 11 digits, so a pasted text cannot pass where typing could
// not. An empty key passes.
std::optional<Recusa> ConfereChavePixNaSaida(int tipo, const QString& chave);

// The key of a type as stored: in upper case; a CPF/CNPJ key without its punctuation.
QString ChavePixGravada(int tipo, const QString& chave);

}  // namespace korva::modalidades
