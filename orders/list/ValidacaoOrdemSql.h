#pragma once
// The database side of the order's save checks: the facts of the row in one statement, the
// three helpers of the rancher change, and the side writes of a passed check list.
#include "orders/list/ValidacaoOrdem.h"
#include "platform/db/Query.h"

namespace korva::orders {

// What the open detail window adds to the facts (none open: all false).
struct EstadoJanela {
    bool atualizandoSituacao = false;
    bool visivel = false;
    bool modificando = false;  // v_modifica
};

// Reads the facts of the row of `ordem` (the list's MainTable in edit or insert) in one
// statement on the database of the query.
FatosOrdem ColetaFatos(db::Query& ordem, const EstadoJanela& janela);

// ValidaNecessidadeAtualizaRecebimento, ValidaNecessidadeAtualizaNotaFiscal and
// ValidaSeExistenciaAcerto: each answers false on a database error (the statement runs under
// the transaction's savepoint, so the save goes on).
bool ValidaNecessidadeAtualizaRecebimento(db::Query& ordem);
bool ValidaNecessidadeAtualizaNotaFiscal(db::Query& ordem);
bool ValidaSeExistenciaAcerto(db::Query& ordem);

// Writes what a passed list decided: the derived values into the row, and (inside the save's
// transaction) the receptions and producer invoices that follow the header and the daily
// purchase limit of a modified order.
void AplicaEfeitos(db::Query& ordem, const EfeitosOrdem& e);

// The deletes before an order is deleted (its modifications; its lots of origin "A" when a
// cancelled order is deleted under the daily purchase limit).
void ExcluiDependentes(db::Query& ordem);

// The statement of the facts (for tests and benchmarks).
QString SqlFatos();

}  // namespace korva::orders
