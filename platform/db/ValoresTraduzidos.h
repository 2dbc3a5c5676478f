#pragma once
// A column whose values are Portuguese descriptions written by a statement or a rule
// ("Em Aberto", "Aceita - 02/03/2026 10:15"): kept as read, shown by controls and grids in the
// module's language. A value is translated when it is one of the descriptions, or one of them
// followed by " - " and the rest, which is kept as it is; any other value shows as it is.
#include "platform/db/Dataset.h"

#include <QCoreApplication>
#include <QString>
#include <utility>
#include <vector>

namespace korva::db {

// `descricoes` are Portuguese sources of `contexto` (marked with QT_TRANSLATE_NOOP).
inline QString ValorTraduzido(const QString& valor, const char* contexto,
                              const std::vector<const char*>& descricoes) {
    for (const char* d : descricoes) {
        const QString fonte = QString::fromUtf8(d);
        if (valor == fonte) return QCoreApplication::translate(contexto, d);
        if (valor.startsWith(fonte + QStringLiteral(" - ")))
            return QCoreApplication::translate(contexto, d) + valor.mid(fonte.size());
    }
    return valor;
}

inline void ValoresTraduzidos(Field& campo, const char* contexto,
                              std::vector<const char*> descricoes) {
    campo.OnGetText = [contexto, descricoes = std::move(descricoes)](const Field& f, bool) {
        return ValorTraduzido(f.AsString(), contexto, descricoes);
    };
}

}  // namespace korva::db
