#include "orders/Consulta.h"

namespace korva::orders {

void Reabre(db::Query& q, const Valores& valores) {
    q.Close();
    DefineParametros(q, valores);
    q.Open();
}

}  // namespace korva::orders
