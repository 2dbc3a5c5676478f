#pragma once
// The small statements of the payable-title windows and of the rooms around them, under the
// names the accounts-payable code calls them by; they live in platform/db for every room.
#include "platform/db/Consultas.h"

namespace korva::payables {

using db::Consulta;
using db::Executa;
using db::LeReconectando;
using db::Registro;
using db::Valores;

}  // namespace korva::payables
