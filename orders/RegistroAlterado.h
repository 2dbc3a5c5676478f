#pragma once
// The refusal of a save whose row someone else changed or deleted after the window read it:
// nothing of that save is written and the user's values stay in edit. `registro` names the
// row as the user knows it ("este adiantamento"), already in the module's language.
#include <QCoreApplication>
#include <QString>

namespace korva::orders {

inline QString MsgRegistroAlterado(const QString& registro) {
    return QCoreApplication::translate(
               "RegistroAlterado",
               "ATENÇÃO! Operação Cancelada, %1 foi alterado ou excluído por outro usuário!\r"
               "Feche e abra a janela para ver o que foi gravado.")
        .arg(registro);
}

}  // namespace korva::orders
