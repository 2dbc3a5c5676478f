#pragma once
// A message kept in a constant: its Portuguese source under a translation context, read in the
// module's language where it is used, so that it follows a change of language. Written as
//   inline constexpr TextoTraduzivel kMsg{"Contexto", QT_TRANSLATE_NOOP("Contexto", "Texto")};
// so that lupdate keeps the source in the translation files.
#include <QCoreApplication>
#include <QString>
#include <utility>

namespace korva {

struct TextoTraduzivel {
    const char* contexto;
    const char* fonte;

    QString texto() const { return QCoreApplication::translate(contexto, fonte); }
    operator QString() const { return texto(); }
    template <class... Args>
    QString arg(Args&&... args) const {
        return texto().arg(std::forward<Args>(args)...);
    }
};

}  // namespace korva
