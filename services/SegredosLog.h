#pragma once
// What the integration log may keep of an exchange: the members whose name says token,
// secret, password or key keep their place and lose their value, at any depth of the JSON.
#include <QString>
#include <string_view>

namespace korva::services {

// The value a secret member is logged with.
inline constexpr const char* kSegredoMascarado = "********";

// Whether a member's name says it holds a secret ("X-Token", "client_secret", "senha",
// "apiKey", ...), in any case.
bool NomeDeSegredo(std::string_view nome);

// The JSON text with the value of every secret member replaced; a text that is not JSON, or
// holds no such member, comes back as it was.
QString MascaraSegredos(const QString& texto);

}  // namespace korva::services
