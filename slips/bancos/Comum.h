#pragma once
// What the layouts share: digit fields fitted to their width, refused when they hold
// anything but digits or do not fit, so a slip is never coded from a cut number.
#include "slips/BolBancos.h"
#include "slips/BolFuncoes.h"
#include "slips/BolTitulo.h"

#include <QCoreApplication>

namespace korva::slips::bancos {

// The names of the fields nearly every layout refuses, marked for translation once.
inline const QString kCampoAgencia = QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Agência"));
inline const QString kCampoConta = QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Conta"));
inline const QString kCampoDigitoConta =
    QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Dígito da conta"));
inline const QString kCampoNossoNumero =
    QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Nosso Número"));
inline const QString kCampoCarteira = QStringLiteral(QT_TRANSLATE_NOOP("CamposBanco", "Carteira"));
// A field's name as a refusal shows it: the layouts pass the names marked for translation.
QString nomeCampo(const QString& campo);
// `valor` as `tamanho` digits, zeros in front; refuses a non-digit or a longer number,
// naming the field and the bank.
QString numerico(const QString& valor, int tamanho, const QString& campo, const QString& banco);
// As `numerico`, for a field the free field of the bar code is made of: an empty one is
// refused naming the field and the bank, never coded as zeros.
QString obrigatorio(const QString& valor, int tamanho, const QString& campo, const QString& banco);
// The conta/agência of the beneficiary's account, as digits.
inline const TBolContaBancaria& conta(const TBolTitulo& t) {
    return t.Cedente().ContaBancaria;
}
// The acceptance as the banks that print it in words write it: "SIM" or "NÃO".
QString aceiteExtenso(const TBolTitulo& t);
// Runs `f` for the slip at `posicao` (1-based) of a remittance: a refusal names the position.
template <class F>
auto naPosicao(int posicao, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const ErroBoleto& e) {
        throw ErroBoleto(QCoreApplication::translate("Comum", "Título %1 da remessa: %2")
                             .arg(posicao)
                             .arg(e.message()));
    }
}
// Modulus 11 with weights 2 to 9 from the right: 11 minus the remainder, 0 above 9.
QString dvMod11Zero(const QString& numero);

}  // namespace korva::slips::bancos
