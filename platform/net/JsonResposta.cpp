#include "platform/net/JsonResposta.h"

#include <algorithm>

namespace korva::net {

int profundidadeJson(std::string_view texto) {
    int nivel = 0, maior = 0;
    bool emTexto = false, escape = false;
    for (char c : texto) {
        if (emTexto) {
            if (escape)
                escape = false;
            else if (c == '\\')
                escape = true;
            else if (c == '"')
                emTexto = false;
        } else if (c == '"') {
            emTexto = true;
        } else if (c == '{' || c == '[') {
            maior = std::max(maior, ++nivel);
        } else if (c == '}' || c == ']') {
            --nivel;
        }
    }
    return maior;
}

nlohmann::ordered_json lerJsonResposta(std::string_view texto) {
    if (profundidadeJson(texto) > kProfundidadeJson)
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    return nlohmann::ordered_json::parse(texto.begin(), texto.end(), nullptr, false);
}

}  // namespace korva::net
