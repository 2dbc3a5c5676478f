#pragma once
// A row of a server result as a JSON object, the rule every webhook document follows. Keys
// are the column names in lower case, in column order; values by the column's server type,
// mapped so that the document reads as the receiver expects it:
//   text types                       string            null: ""
//   integers, numeric, float         number            null: 0   (integral values without
//                                                                  a fraction, others with up
//                                                                  to 15 significant digits)
//   date, timestamp                  "yyyy-mm-dd hh:nn:ss"   null: null
//   time                             "hh:nn:ss"        null: null
//   boolean                          true / false      null: false
//   bytea                            array of bytes    null: []
// Any other type fails with "Cannot find type for field "<key>"".
#include "platform/db/Database.h"

#include <nlohmann/json.hpp>

namespace korva::services {

nlohmann::ordered_json LinhaParaJson(const PGresult* resultado, int linha);
// Every row of the result as an array of objects (empty array when there is none).
nlohmann::ordered_json LinhasParaJson(const PGresult* resultado);
// A number text of the server ("1234.5000") as the JSON number the rule writes.
nlohmann::ordered_json NumeroDoServidor(const std::string& texto);

}  // namespace korva::services
