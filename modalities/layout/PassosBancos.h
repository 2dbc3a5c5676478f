#pragma once
// The window operations the table banks' steps of the layout pass ask for (each bank's
// table is in its file of modalities/bancos/).
#include "modalities/layout/PassoTabela.h"

namespace korva::modalidades {

inline const QString kCarregaCamposBoleto = QStringLiteral("CarregaCamposBoleto");
inline const QString kConfiguraEntradaCtaTri = QStringLiteral("ConfiguraEntradaCtaTri");
inline const QString kFilialCitiBankExit = QStringLiteral("dbeFilialCitiBankExit");

}  // namespace korva::modalidades
