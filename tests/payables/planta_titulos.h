// The payable titles list over a fresh copy of the demo plant, shared by the window tests.
#pragma once
#include "payables/titles/TF_Titulo_Pagar.h"
#include "payables/titles/TF_Titulo_Pagar_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/payables/foco.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace korva::payables::test_support {

struct PlantaTitulos : ::testing::Test {
    std::string nome = korva::test::freshDatabase();
    PGconn* conn = korva::test::connect(nome);
    db::Database banco{"Data_Base"};
    std::unique_ptr<TF_Titulo_Pagar> lista;

    void SetUp() override {
        banco.attach(conn);
        ui::Dialogs::setTestMode(true);
        ui::Dialogs::reset();
        lista.reset(ui::Form::make<TF_Titulo_Pagar>());
    }
    void TearDown() override {
        lista.reset();
        banco.Close();
        PQfinish(conn);
    }
    void sql(const std::string& s) { korva::test::ownerExec(nome, s); }  // fixtures, as the owner
    QString valor(const QString& select) {
        db::Query q;
        q.SetSQL(select);
        q.Open();
        return q.IsEmpty() ? QStringLiteral("<none>") : q.Fields(0).AsServerText();
    }
    // The same, read as the owner: for what the ERP role may not read (the audit log, the
    // schema's own reports).
    QString valorDono(const std::string& select) {
        return QString::fromStdString(korva::test::ownerValue(nome, select));
    }
    QString ultima() const { return ui::Dialogs::last() ? ui::Dialogs::last()->text : QString(); }

    // Runs `abre`, which shows the detail window modally, then `passos` on it, then leaves it
    // unsaved.
    void comDetalhe(const std::function<void()>& abre,
                    const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            rodou = true;
            ui::guarded([&] { passos(*d); });
            if (d->Showing()) {
                ui::Dialogs::queueAnswer(ui::mrNo);
                ui::guarded([&] { d->B_SairClick(); });
            }
            // A window that refuses to close would keep its modal loop, and the test, waiting:
            // the refusal fails the test and the window is closed without its checks.
            if (d->Showing()) {
                ADD_FAILURE() << "the title window refused to close: "
                              << ui::Dialogs::texts().join(" | ").toStdString();
                d->OnCloseQuery = nullptr;
                d->OnClose = nullptr;
                d->Close();
            }
        });
        ui::guarded(abre);
        EXPECT_TRUE(rodou);
    }
    // Opens the title in the detail window as the list's "Altera" does.
    void comDetalhe(qint64 chave, const std::function<void(TF_Titulo_Pagar_Detalhe&)>& passos) {
        lista->AbreTitulo(chave, true);
        comDetalhe([&] { lista->B_AlteraClick(); }, passos);
    }
};

}  // namespace korva::payables::test_support
