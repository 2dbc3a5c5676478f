#pragma once
// What the record and browse windows do with the database, apart from any window: the user's
// rights, and saving or deleting the current row of a cached-update query in one transaction.
#include "platform/db/Query.h"

#include <functional>

namespace korva::frame {

// The forbidden-operation flags of the connected user.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// The rights statement: one row, three columns of the user's flags (1 = forbidden).
extern const QString SqlDireitos;

// A flag as the server gives it: forbidden exactly when it is 1; null and any other value
// allow.
bool Proibido(const QVariant& flag);

// Runs the rights statement on the database with that alias (a query of its own, freed also
// on failure). Server errors reach the caller.
Direitos LeDireitos(const QString& databaseName = QStringLiteral("Data_Base"));

// The hook called inside the saving or deleting transaction just before the commit:
// true after a delete, false after a save.
using ProcOnCommit = std::function<void(bool exclusao)>;

// Runs `trabalho` in a transaction of `db` and commits it. Inside a transaction the caller
// opened, the work runs under a savepoint of it and the commit stays with the caller. On any
// failure: rolls back (the transaction started here, or to the savepoint), runs `desfaz`, and
// raises the original error again (a failure of the rollback or of `desfaz` does not hide it).
void ExecutaEmTransacao(db::Database& db, const std::function<void()>& trabalho,
                        const std::function<void()>& desfaz);

// Saves the current row of `tabela`: post, apply the cached updates, `onCommit(false)`,
// commit, then clear the committed cache. On failure the transaction is rolled back, the
// cache keeps every change for a retry, `altera` (default: put the row in edit) brings the
// row back in edit with the values the user typed, and the error is raised again.
void GravaRegistro(db::Query& tabela, const ProcOnCommit& onCommit,
                   const std::function<void()>& altera = {});

// Deletes the current row of `tabela`: delete, apply, `onCommit(true)`, commit, clear the
// cache. On failure the transaction is rolled back, `cancela` (default: cancel the cached
// updates) brings the row back, it becomes the current row again, and the error is raised
// again.
void ExcluiRegistroAtual(db::Query& tabela, const ProcOnCommit& onCommit,
                         const std::function<void()>& cancela = {});

}  // namespace korva::frame
