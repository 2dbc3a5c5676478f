#include "frame/bases/GravacaoRegistro.h"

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

void ExecutaEmTransacao(db::Database& db, const std::function<void()>& trabalho,
                        const std::function<void()>& desfaz) {
    try {
        if (!db.InTransaction()) db.StartTransaction();
        trabalho();
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        // The first failure is the one the user must see; what goes wrong while undoing
        // (a lost connection, a refused edit) must not replace it.
        try {
            if (db.InTransaction()) db.Rollback();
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
        throw db::Error(QStringLiteral("%1: banco de dados não encontrado").arg(tabela.Name));
    return *banco;
}

}  // namespace

void GravaRegistro(db::Query& tabela, const ProcOnCommit& onCommit,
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
    tabela.CommitUpdates();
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
    tabela.CommitUpdates();
}

}  // namespace korva::frame
