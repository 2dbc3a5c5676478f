#pragma once
// Reading a provider's JSON answer: a body that is not JSON, or a member of the wrong type,
// is an EPixException naming what was wrong; a missing optional member reads as empty.
#include "slips/pix/PixTipos.h"

#include <QDate>
#include <QDateTime>

namespace korva::slips::pix::json {

Json Ler(const QByteArray& corpo, const QString& onde);
QString Texto(const Json& j, const char* nome, const QString& onde);
qint64 Inteiro(const Json& j, const char* nome, const QString& onde);  // text digits accepted
double Valor(const Json& j, const char* nome, const QString& onde);    // "10.50" or 10.5
QDateTime DataHora(const Json& j, const char* nome, const QString& onde);
const Json* Objeto(const Json& j, const char* nome, const QString& onde);  // null when absent
std::string Utf8(const QString& s);
std::string DataIso(const QDate& d);

}  // namespace korva::slips::pix::json
