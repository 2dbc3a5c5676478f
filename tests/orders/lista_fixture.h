#pragma once
// The order list on a fresh copy of the demo plant, for the tests of the order windows.
#include "orders/list/OrdemCompra.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace korva::test {

struct ListaFixture : ::testing::Test {
    std::string name = freshDatabase();
    PGconn* conn = connect(name);
    PGconn* dono = connect(name, kOwnerRole);  // loads the fixtures
    db::Database db{"Data_Base"};
    orders::TF_OrdemCompra* w = nullptr;
    QDate hoje = QDate::currentDate();

    void SetUp() override {
        db.attach(conn);
        ui::Dialogs::reset();
        ui::Dialogs::setTestMode(true);
    }
    void TearDown() override {
        ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
        delete w;
        db.Close();
        PQfinish(conn);
        PQfinish(dono);
    }
    void sql(const std::string& s) { exec(dono, s); }
    // The first column of the first row ("" when none).
    std::string valor(const std::string& s) {
        PGresult* r = PQexec(conn, s.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
    // The same, read as the owner: for what the ERP role may not read (the audit log).
    std::string valorDono(const std::string& s) { return ownerValue(name, s); }
    void abre() {
        w = ui::Form::make<orders::TF_OrdemCompra>(nullptr);
        w->Show();
        QCoreApplication::processEvents();
    }
    db::Field& f(const char* nome) { return w->MainTable->FieldByName(QString::fromUtf8(nome)); }
    void posiciona(qint64 id) {
        ASSERT_TRUE(w->MainTable->Locate("Número Ordem Compra", QVariant(double(id)))) << id;
    }
};

}  // namespace korva::test
