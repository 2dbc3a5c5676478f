#include "modalities/codes/CodigoBoleto.h"

#include "frame/routines/Rotinas.h"

namespace korva::modalidades {

std::optional<Recusa> ConfereCodigoBoleto(const QString& texto, LayoutBoleto layout) {
    if (layout == LayoutBoleto::LinhaDigitavel) {
        if (texto.size() != 47) return Recusa{kMsgQuantidadeLinha};
        if (!frame::ValidaLinhaDigitavel(texto)) return Recusa{kMsgLinhaIncorreta};
        return std::nullopt;
    }
    if (texto.size() != 44) return Recusa{kMsgQuantidadeCodBarra};
    if (!frame::ValidaCodBarra(texto)) return Recusa{kMsgCodBarraIncorreto};
    return std::nullopt;
}

QString CodBarraDoCodigoBoleto(const QString& texto, LayoutBoleto layout) {
    return layout == LayoutBoleto::LinhaDigitavel ? frame::LinhaDigitavelParaCodBarra(texto)
                                                  : texto;
}

}  // namespace korva::modalidades
