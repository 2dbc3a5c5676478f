#pragma once
// The service-type options that several banks' pages offer alike, captions as offered and the
// values stored.
#include <QStringList>

namespace korva::modalidades::servicos {

// Real's service types, which the Santander credit page offers too.
extern const QStringList kReal, kRealValores;
// Bradesco's, which the Bradesco CNAB 240 and Sofisa PIX pages offer.
extern const QStringList kBradesco, kBradescoValores;
// A slip's service type on the Itaú and Bradesco CNAB 240 pages.
extern const QStringList kDuplicata, kDuplicataValores;
// A tax's service type on the Itaú and Bradesco CNAB 240 pages.
extern const QStringList kTributo, kTributoValores;
// A bill's service type, paid by slip or bar code (Banco do Brasil, Real).
extern const QStringList kConta, kContaValores;

}  // namespace korva::modalidades::servicos
