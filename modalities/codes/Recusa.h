#pragma once
// A code refused: the message the window shows in a box with one OK button before it aborts
// silently, and the box's kind.
#include <QString>

namespace korva::modalidades {

enum class TipoMensagem { Erro, Aviso };

struct Recusa {
    QString mensagem;
    TipoMensagem tipo = TipoMensagem::Erro;
    bool operator==(const Recusa&) const = default;
};

}  // namespace korva::modalidades
