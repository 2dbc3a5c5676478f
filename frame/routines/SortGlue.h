#pragma once
// Title-click sorting of a query: takes the clicked column's field, rewrites the query's SQL
// text by the window's rule (SqlMarkers.h) and opens the query again, with the hourglass cursor
// shown meanwhile. The column goes into the text as the quoted name the server gave the result
// column (the field's Origin), never as anything the user typed.
//
// Errors on opening are not caught: they reach the caller (and from a guarded handler the
// error window); the cursor is back to normal and the query stays closed with the new text.
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Query.h"

#include <functional>

namespace korva::frame {

// The name of the result column a field reads: the column's name as the server returned it,
// else (a calculated field, a field made in code) the field's name.
QString ColunaDoCampo(const db::Field& campo);

// The query a field belongs to, when it belongs to one.
db::Query* QueryDoCampo(const db::Field& campo);

// Keeps the hourglass cursor up while it lives.
class CursorEspera {
  public:
    CursorEspera();
    ~CursorEspera();
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// Before a query's text changes: posts a pending edit, and when cached changes wait asks
// "Dados alterados. Deseja gravar o registro?" (Yes saves them in a transaction, No gives
// them up). False when the user cancelled: the query stays as it was.
bool ConfirmaAlteracoesPendentes(db::Query& query);

using RegraOrdenacao = std::function<Ordenacao(const QStringList& sql, const QString& coluna)>;

// Rewrites `query` by `regra` for the column `coluna` (a result column name) and opens it.
// Returns the ordering the query now has.
Ordenacao AplicaOrdenacao(db::Query& query, const QString& coluna, const RegraOrdenacao& regra);

// The record windows' rule: the last ordering is replaced, always ascending.
Ordenacao OrdenaQueryPorMarcador(db::Query& query, const db::Field& campo);
// The browse window's rule: as above, the WHERE marker added only when the text has none.
// With a direction (the grid-view variant) it is written behind the column.
Ordenacao OrdenaQueryPorMarcadorWhere(db::Query& query, const db::Field& campo,
                                      Direcao direcao = Direcao::Nenhuma);
// The older browse window's rule: toggles the direction on repeated clicks of one column;
// a statement without a marker is wrapped as a subquery (with an alias) and ordered outside.
Ordenacao AlternaOrdenacaoQuery(db::Query& query, const db::Field& campo);

}  // namespace korva::frame
