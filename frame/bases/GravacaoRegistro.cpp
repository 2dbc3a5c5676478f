#include "frame/bases/GravacaoRegistro.h"

#include <QCoreApplication>

namespace korva::frame {

// The package functions take no arguments; the server wants the parentheses of the call.
const QString SqlDireitos = QStringLiteral(
    "SELECT NVL(korva.pkg_korva.get_NO_INSERT(),0) NO_INSERT, "
    "NVL(korva.pkg_korva.get_NO_UPDATE(),0) NO_UPDATE, "
    "NVL(korva.pkg_korva.get_NO_DELETE(),0) NO_DELETE from DUAL");

bool Proibido(const QVariant& flag) {
    if (flag.isNull() || !flag.isValid()) return false;
    bool ok = false;
    const double valor = flag.toDouble(&ok);
    return ok && valor == 1.0;
}

Direitos LeDireitos(const QString& databaseName) {
    db::Query q(databaseName);
    q.Name = QStringLiteral("Q_Direitos");
    q.SetSQL(SqlDireitos);
    q.Open();
    Direitos d;
    if (!q.IsEmpty()) {
        d.NO_Insert = Proibido(q.FieldByName(QStringLiteral("NO_INSERT")).Value());
        d.NO_Update = Proibido(q.FieldByName(QStringLiteral("NO_UPDATE")).Value());
        d.NO_Delete = Proibido(q.FieldByName(QStringLiteral("NO_DELETE")).Value());
    }
    return d;
}

namespace {
const std::string kSavepointTrabalho = "korva_trabalho";
}

void ExecutaEmTransacao(db::Database& db, const std::function<void()>& trabalho,
                        const std::function<void()>& desfaz) {
    // Inside the caller's transaction the work is a savepoint of it, and the commit stays the
    // caller's; a transaction started here is committed here.
    const bool propria = !db.InTransaction();
    try {
        if (propria)
            db.StartTransaction();
        else
            db.Savepoint(kSavepointTrabalho);
        trabalho();
        if (propria)
            db.Commit();
        else
            db.ReleaseSavepoint(kSavepointTrabalho);
    } catch (...) {
        // The first failure is the one the user must see; what goes wrong while undoing
        // (a lost connection, a refused edit) must not replace it.
        try {
            if (propria && db.InTransaction())
                db.Rollback();
            else if (!propria)
                db.RollbackToSavepoint(kSavepointTrabalho);
        } catch (...) {
        }
        try {
            if (desfaz) desfaz();
        } catch (...) {
        }
        throw;
    }
}

namespace {

db::Database& bancoDe(db::Query& tabela) {
    db::Database* banco = tabela.database();
    if (!banco)
        throw db::Error(
            QCoreApplication::translate("GravacaoRegistro", "%1: banco de dados não encontrado")
                .arg(tabela.Name));
    return *banco;
}

void gravaEmTransacao(db::Query& tabela, const ProcOnCommit& onCommit,
                      const std::function<void()>& altera) {
    ExecutaEmTransacao(
        bancoDe(tabela),
        [&] {
            tabela.Post();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(false);
        },
        [&] {
            if (altera)
                altera();
            else if (tabela.Active() && !tabela.IsEmpty())
                tabela.Edit();
        });
    // Inside the caller's transaction the cache becomes stored when the caller commits.
    bancoDe(tabela).CommitUpdatesOnCommit(&tabela);
}

}  // namespace

void GravaRegistro(db::Query& tabela, const ProcOnCommit& onCommit,
                   const std::function<void()>& altera) {
    try {
        gravaEmTransacao(tabela, onCommit, altera);
    } catch (const db::AlreadyCommitted& e) {
        // The earlier save, whose COMMIT reply was lost, went through: what it wrote is now
        // the stored values. What was typed since is still to be written, so it is saved now.
        if (tabela.State() == db::DatasetState::Edit && !tabela.Modified()) tabela.Cancel();
        db::Database& banco = bancoDe(tabela);
        if (banco.OnMessage) banco.OnMessage(e.message());
        if (tabela.UpdatesPending() || tabela.State() == db::DatasetState::Edit ||
            tabela.State() == db::DatasetState::Insert)
            gravaEmTransacao(tabela, onCommit, altera);
    }
}

void ExcluiRegistroAtual(db::Query& tabela, const ProcOnCommit& onCommit,
                         const std::function<void()>& cancela) {
    const db::Bookmark marca = tabela.GetBookmark();
    ExecutaEmTransacao(
        bancoDe(tabela),
        [&] {
            tabela.Delete();
            tabela.ApplyUpdates();
            if (onCommit) onCommit(true);
        },
        [&] {
            if (cancela)
                cancela();
            else
                tabela.CancelUpdates();
            // The row that came back is the current one again, as before the delete.
            if (marca && tabela.BookmarkValid(marca)) tabela.GotoBookmark(marca);
        });
    // Inside the caller's transaction the cache becomes stored when the caller commits.
    bancoDe(tabela).CommitUpdatesOnCommit(&tabela);
}

}  // namespace korva::frame
