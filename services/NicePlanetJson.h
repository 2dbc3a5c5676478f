#pragma once
// Reading the monitoring service's answers: JSON values as the texts the client keeps.
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace korva::services::niceplanet {

using Json = nlohmann::ordered_json;

// The answer as JSON; nullopt when it is not JSON.
std::optional<Json> le(const QString& texto);
// A member as text (strings as they are, numbers in the workstation's form, null and absent
// as empty, true/false as "True"/"False").
QString texto(const Json& objeto, const char* membro);
QString texto(const Json& valor);
// A member read as an integer and written in decimal; a failure when it is not one.
QString inteiro(const Json& objeto, const char* membro);
// "error" true.
bool erro(const Json& objeto);
// The failure object {"status":"error","message": text}.
QString objetoFalha(const QString& mensagem);
// The failure text when the answer is the failure object of a failed exchange.
std::optional<QString> falhaDaTroca(const Json& resposta);
// {"Erro": text}.
QString jsonErro(const QString& mensagem);
// The first element of a list answer; a failure naming `etapa` otherwise.
Json primeiro(const Json& lista, const QString& etapa);

}  // namespace korva::services::niceplanet
