#pragma once
// What makes a slip payable: the due-date factor, the check digits of the collection
// standard, the text fitting the bank files ask for, and the bar code with its typed line.
// The bank layouts build their free fields and files with these same functions.
#include "platform/db/Decimal.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace korva::slips {

// The due-date factor: days since 07/10/1997, restarting at 1000 every 9000 days (1000 on
// 03/07/2000, 9999 on 21/02/2025, 1000 again on 22/02/2025). Fails for a null date or one
// before 07/10/1997, which no factor can code.
QString FatorVencimento(const QDate& Data);

// Modulus 10 with weights 2, 1 from the right, the digits of each product added.
QString DigitoModulo10(const QString& Numero);
// Modulus 11 with weights 2 up to Base from the right. With Resto the remainder; without it
// 11 minus the remainder, 0 when that is 10 or 11.
QString DigitoModulo11(const QString& Numero, int Base = 9, bool Resto = false);
QString DigitoModulo11Base9(const QString& Numero);
// As DigitoModulo11, but without Resto a remainder 0 gives 1 and a remainder 1 gives 0.
QString DigitoModulo11Ajustado(const QString& Numero, int Base = 9, bool Resto = false);
// The weights 0 1 9 7 3 1 9 7 3... from the left, the sum modulo 10; at most 21 digits.
QString DigitoPesos1973(const QString& Numero);

// The text fitted to Tamanho characters for a bank file: upper case, accents dropped, signs
// outside the files' set blanked, cut or filled (Esquerda: aligned left, filled on the right).
QString AjustarCampo(const QString& Texto, int Tamanho, bool Esquerda = false,
                     QChar Preenchimento = u' ');
// The value laid into an edit mask ("!###\.###\.###\-##;0; ").
QString AplicarMascara(const QString& Mascara, const QString& Valor);
// The text from its first "-" or digit 1 to 9 on ("00120" gives "120", "000" nothing).
QString RemoverZerosEsquerda(const QString& Texto);

// An amount of the slip in cents, rounded once, half away from zero: the bar code, the printed
// boxes and the files all show this same value (150,0050 is 150,01 everywhere).
korva::db::Decimal ValorEmCentavos(const korva::db::Decimal& valor);

// Digits only; throws the conversion error naming the text when any character is not one.
int digito(QChar c, const QString& texto);

// The 44-digit bar code of a slip.
class TBolCobCodBar {
  public:
    explicit TBolCobCodBar(QString codigo = {}) : Codigo(std::move(codigo)) {}
    QString Codigo;
    // The 47-digit typed line with its separators (54 characters).
    QString LinhaDigitavel() const;
    // The code in Interleaved 2 of 5, "0" narrow, "1" wide, with start and stop; "Erro" when
    // the code holds a character that is not a digit.
    QString MontarBarras() const;
    // A picture of the pattern, 50 pixels high, a narrow element 1 pixel, a wide one 3.
    QImage Imagem() const;
};

}  // namespace korva::slips
