#pragma once
// A fresh database with the module's data module attached to a korva_user connection (the
// host's session), the owner's connection for fixtures, and the message dialogs scripted.
#include "frame/module/DataModule_Library.h"
#include "platform/ui/Dialogs.h"
#include "tests/platform/net/TestPeer.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

namespace korva::test {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        nome = freshDatabase();
        dono = connect(nome, kOwnerRole);
        usuario = connect(nome, "korva_user");
        dm = std::make_unique<frame::TDataModule_Library>();
        frame::DataModule_Library = dm.get();
        dm->Database1.attach(usuario);
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::clearLog();
    }
    void TearDown() override {
        ui::Dialogs::reset();
        frame::DataModule_Library = nullptr;
        dm.reset();
        PQfinish(usuario);
        PQfinish(dono);
    }

    // Rows of a statement run as the owner, each row its columns joined by "|".
    std::vector<std::string> rows(const std::string& sql) {
        PGresult* r = PQexec(dono, sql.c_str());
        std::vector<std::string> out;
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            ADD_FAILURE() << PQerrorMessage(dono);
        } else {
            for (int i = 0; i < PQntuples(r); ++i) {
                std::string line;
                for (int c = 0; c < PQnfields(r); ++c)
                    line += (c ? "|" : "") + std::string(PQgetvalue(r, i, c));
                out.push_back(line);
            }
        }
        PQclear(r);
        return out;
    }
    std::string value(const std::string& sql) {
        auto r = rows(sql);
        return r.empty() ? std::string() : r.front();
    }

    db::Database& host() { return dm->Database1; }

    std::string nome;
    PGconn* dono = nullptr;
    PGconn* usuario = nullptr;
    std::unique_ptr<frame::TDataModule_Library> dm;
};

}  // namespace korva::test
