// The re-login and justification dialogs of the order windows.
#include "orders/list/OrdemCompra.h"
#include "orders/transitions/TF_JustificativaOrdemCompraGado.h"
#include "orders/transitions/TF_OrdemCompraJustificativaPreco.h"
#include "orders/LoginOrdemCompra.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "tests/support/testdb.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korva;
using namespace korva::orders;

namespace {

// The module's session connected as the demo user ana_souza.
struct Relogin : ::testing::Test {
    std::string name = test::freshDatabase();
    PGconn* conn = nullptr;
    db::Database db{"Data_Base"};

    void SetUp() override {
        conn = PQconnectdb((test::conninfo(name, "ana_souza") + " password=nelore").c_str());
        ASSERT_EQ(PQstatus(conn), CONNECTION_OK) << PQerrorMessage(conn);
        db.attach(conn);
        ui::Dialogs::reset();
        ui::Dialogs::setTestMode(true);
    }
    void TearDown() override {
        db.Close();
        PQfinish(conn);
    }
    // Runs ReloginDoUsuario, typing the user and password into the dialog when it shows.
    bool relogin(const QString& usuario, const QString& senha) {
        QTimer::singleShot(0, [=] {
            auto* f = qobject_cast<TF_LoginOrdemCompra*>(QApplication::activeModalWidget());
            if (!f) return;
            f->Edit1->SetText(usuario);
            f->Edit2->SetText(senha);
            f->B_OkClick();
            if (f->Showing()) f->B_CancelClick();
        });
        return ReloginDoUsuario(nullptr);
    }
};

}  // namespace

TEST_F(Relogin, ASecondConnectionAsTheTypedUser) {
    auto* f = ui::Form::make<TF_LoginOrdemCompra>(nullptr);
    f->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->Edit1->Text(), "ana_souza") << "the session's user is offered";
    f->Edit2->setFocus();
    QTest::keyClicks(f->Edit2, "NELORE");
    EXPECT_EQ(f->Edit2->Text(), "nelore") << "typed letters are lower case";
    f->Edit1->SetText("carlos_mendes");
    f->Edit2->SetText("errada");
    f->B_OkClick();
    EXPECT_FALSE(f->conectou);
    ASSERT_TRUE(ui::Dialogs::last());
    EXPECT_EQ(ui::Dialogs::last()->text, QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_EQ(ui::Dialogs::last()->kind, ui::mtError);
    EXPECT_TRUE(f->Showing()) << "the dialog stays open for another try";
    f->Edit2->SetText("angus");
    f->B_OkClick();
    EXPECT_TRUE(f->conectou);
    EXPECT_EQ(f->current_user, "carlos_mendes");
    EXPECT_GT(f->codigo_user, 0);
    EXPECT_FALSE(f->Database_Login.Connected()) << "closed right after the check";
    f->Free();
}

// The dialog's buttons and menu read in the module's language, and follow a change while it
// is open.
TEST_F(Relogin, ButtonsFollowTheLanguage) {
    auto* f = ui::Form::make<TF_LoginOrdemCompra>(nullptr);
    f->Show();
    QCoreApplication::processEvents();
    auto* cancela = f->findChild<ui::MenuItem*>(QStringLiteral("Cancel1"));
    ASSERT_NE(cancela, nullptr);
    const struct {
        int idioma;
        const char* botao;
    } casos[] = {{ui::langPortuguese, "&Cancelar"},
                 {ui::langEnglish, "&Cancel"},
                 {ui::langSpanish, "&Cancelar"},
                 {ui::langPortuguese, "&Cancelar"}};
    for (const auto& c : casos) {
        ui::LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(f->B_Cancel->Caption(), c.botao) << c.idioma;
        EXPECT_EQ(cancela->Caption(), c.botao) << c.idioma;
    }
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langEnglish);
    EXPECT_EQ(f->B_Cancel->Hint(), "Close without connecting");
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(f->B_Cancel->Hint(), "Fechar sem conectar");
    f->Free();
}

TEST_F(Relogin, OnlyTheSessionsOwnUserAuthorises) {
    EXPECT_FALSE(relogin("carlos_mendes", "angus")) << "another user's valid password";
    EXPECT_EQ(ui::Dialogs::last()->text, QStringLiteral("Usuário e Senha não conferem!"));
    ui::Dialogs::clearLog();
    EXPECT_FALSE(relogin("ana_souza", "angus")) << "a wrong password";
    EXPECT_TRUE(relogin("ana_souza", "nelore"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The password proved is the one typed: a password file and the environment that hold the
// user's password prove nothing, and an empty password is refused before any connection.
TEST_F(Relogin, OnlyTheTypedPasswordProvesTheUser) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("pgpass");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("*:*:*:ana_souza:nelore\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QByteArray antes = qgetenv("PGPASSFILE");
    qputenv("PGPASSFILE", arquivo.toUtf8());
    qputenv("PGPASSWORD", "nelore");
    struct Volta {
        QByteArray antes;
        ~Volta() {
            qputenv("PGPASSFILE", antes);
            qunsetenv("PGPASSWORD");
        }
    } volta{antes};
    for (const char* senha : {"", "errada"}) {
        ui::Dialogs::clearLog();
        EXPECT_FALSE(relogin("ana_souza", QString::fromLatin1(senha))) << "'" << senha << "'";
        ASSERT_FALSE(ui::Dialogs::texts().isEmpty()) << senha;
        EXPECT_EQ(ui::Dialogs::texts().first(), QStringLiteral("Senha e usuário não combinam !"));
    }
    EXPECT_TRUE(relogin("ana_souza", "nelore"));
    EXPECT_EQ(qgetenv("PGPASSFILE"), arquivo.toUtf8()) << "the environment is given back";
    EXPECT_EQ(qgetenv("PGPASSWORD"), "nelore");
}

TEST_F(Relogin, JustificationDialogs) {
    auto* lista = ui::Form::make<TF_OrdemCompra>(nullptr);
    lista->Show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(lista->MainTable->Locate("Número Ordem Compra", QVariant(15227.0)));
    auto* j = ui::Form::make<TF_JustificativaOrdemCompraGado>(nullptr, lista->DS_MainTable);
    EXPECT_EQ(j->Caption(), "Justificativa Ordem de Compra Gado");
    EXPECT_EQ(j->B_Sair->text(), "&Gravar");
    j->Show();
    QCoreApplication::processEvents();
    EXPECT_EQ(lista->MainTable->State(), db::DatasetState::Edit) << "the row goes into edit";
    j->DBMemo1->setFocus();
    QTest::keyClicks(j->DBMemo1, "Pecuarista desistiu da venda");
    j->B_SairClick();
    EXPECT_EQ(lista->MainTable->State(), db::DatasetState::Edit) << "and stays in edit";
    PGresult* r = PQexec(conn,
                         "select justificativa_cancelamento from "
                         "korva_pec.ordem_compra_gado where id_ordem_compra_gado = 15227");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "Pecuarista desistiu da venda");
    PQclear(r);
    lista->MainTable->Cancel();
    j->Free();

    auto* p = ui::Form::make<TF_OrdemCompraJustificativaPreco>(nullptr);
    EXPECT_EQ(p->B_Sair->text(), "&Confirmar");
    EXPECT_EQ(p->bCancelar->text(), "C&ancelar");
    p->MemoJustificativa->SetText("Lote de alta qualidade");
    p->bCancelarClick();
    EXPECT_EQ(p->MemoJustificativa->Text(), "Lote de alta qualidade") << "the caller reads it";
    p->Free();
    delete lista;
}
