#pragma once
// A fresh copy of the demo plant for the slaughter-lot tests: the module's database on it, the
// dialog service in test mode, a fixture statement (written as the owner) and a one-value read.
#include "orders/lots/LoteAbateDados.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

namespace lotes {

struct BancoDemo {
    std::string name = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(name);
    korva::db::Database db{"Data_Base"};

    BancoDemo() {
        db.attach(conn);
        korva::ui::Dialogs::setTestMode(true);
    }
    ~BancoDemo() {
        db.Close();
        PQfinish(conn);
    }
    void sql(const std::string& s) { korva::test::ownerExec(name, s); }  // as the owner
    // The first column of the first row as the server writes it; "<none>" without a row.
    QString valor(const QString& select) {
        auto q = korva::orders::AbreComParametros(db, select, {});
        return q->IsEmpty() ? QStringLiteral("<none>") : q->Fields(0).AsServerText();
    }
    // The same read as the owner, for a routine the module does not call.
    QString valorDono(const std::string& select) {
        return QString::fromStdString(korva::test::ownerValue(name, select));
    }
};

}  // namespace lotes
