#pragma once
// The table-driven bank steps of the layout pass, one table per bank page.
#include "modalities/layout/PassoTabela.h"

namespace korva::modalidades {

const PassoBanco& PassoBancoDoBrasil();    // 1
const PassoBanco& PassoSantander();        // 33
const PassoBanco& PassoReal();             // 356
const PassoBanco& PassoUnibanco();         // 409
const PassoBanco& PassoItau();             // 341
const PassoBanco& PassoBradescoPagfor();   // 237, any layout but "CNAB 240"
const PassoBanco& PassoBradescoCnab240();  // 237, layout "CNAB 240"
const PassoBanco& PassoCitibank();         // 745

// Window operations the steps ask for.
inline const QString kCarregaCamposBoleto = QStringLiteral("CarregaCamposBoleto");
inline const QString kConfiguraEntradaCtaTri = QStringLiteral("ConfiguraEntradaCtaTri");
inline const QString kFilialCitiBankExit = QStringLiteral("dbeFilialCitiBankExit");

}  // namespace korva::modalidades
