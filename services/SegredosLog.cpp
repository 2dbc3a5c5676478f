#include "services/SegredosLog.h"

#include "platform/net/JsonResposta.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace korva::services {

bool NomeDeSegredo(std::string_view nome) {
    std::string minusculo(nome);
    std::transform(minusculo.begin(), minusculo.end(), minusculo.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    static constexpr std::array<std::string_view, 6> kPalavras = {"token", "secret", "password",
                                                                  "senha", "key",    "segredo"};
    return std::any_of(kPalavras.begin(), kPalavras.end(),
                       [&](std::string_view p) { return minusculo.find(p) != std::string::npos; });
}

QString MascaraSegredos(const QString& texto) {
    using Json = nlohmann::ordered_json;
    // An answer nested deeper than a real one is not walked (nor parsed): a hostile one must
    // not exhaust the stack.
    const std::string bruto = texto.toStdString();
    const int profundidade = net::profundidadeJson(bruto);
    if (profundidade == 0 || profundidade > net::kProfundidadeJson) return texto;
    Json raiz = net::lerJsonResposta(bruto);
    if (raiz.is_discarded()) return texto;
    bool mascarou = false;
    std::vector<Json*> pendentes{&raiz};
    while (!pendentes.empty()) {
        Json* j = pendentes.back();
        pendentes.pop_back();
        if (j->is_object()) {
            for (auto it = j->begin(); it != j->end(); ++it) {
                if (NomeDeSegredo(it.key()) && !it.value().is_null()) {
                    it.value() = kSegredoMascarado;
                    mascarou = true;
                } else if (it.value().is_structured()) {
                    pendentes.push_back(&it.value());
                }
            }
        } else if (j->is_array()) {
            for (Json& e : *j)
                if (e.is_structured()) pendentes.push_back(&e);
        }
    }
    return mascarou ? QString::fromStdString(raiz.dump()) : texto;
}

}  // namespace korva::services
