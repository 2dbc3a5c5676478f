#pragma once
// The taxpayer-registry check the order's save asks of the outside services: the status of
// a CNPJ in a state, with the settings of a company. 0 found and active, 1 found and not
// active, -1 not found or no usable answer, 9 communication failure. The outside-services
// module installs its implementation when it starts; without one every question answers -1
// (no usable answer), so a save that needs the check is refused, never passed unchecked.
#include <QString>
#include <functional>

class QWidget;

namespace korva::orders {

// owner: the window the registry window belongs to (the order list).
using ConsultaCnpj = std::function<int(QWidget* owner, const QString& cnpj, const QString& uf,
                                       qint64 codigoEmpresa)>;

void InstalaConsultaCnpj(ConsultaCnpj consulta);
int ConsultaCNPJ(QWidget* owner, const QString& cnpj, const QString& uf, qint64 codigoEmpresa);

}  // namespace korva::orders
