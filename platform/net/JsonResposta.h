#pragma once
// Reading a JSON answer from outside (a provider, a service, a receiver of our calls): the
// answer's nesting is measured on its text before it is parsed, so an answer far deeper than
// any real one is unreadable before the JSON library copies or prints it level by level.
#include <nlohmann/json.hpp>
#include <string_view>

namespace korva::net {

// How deep an answer may nest its arrays and objects: the answers of the services we call are
// a few levels deep, and this is short of what would exhaust the stack.
inline constexpr int kProfundidadeJson = 64;

// The deepest nesting of arrays and objects in `texto`, brackets inside strings left out.
int profundidadeJson(std::string_view texto);

// `texto` parsed; a discarded value (is_discarded()) when it is not JSON or nests deeper
// than kProfundidadeJson.
nlohmann::ordered_json lerJsonResposta(std::string_view texto);

}  // namespace korva::net
