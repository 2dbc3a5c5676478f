// The record windows against the real server: the rights, saving and deleting in one
// transaction (and what a failure leaves), the close question, the read-only view, the
// refusals, the Enter keys and the differences of the older generation.
#include "basewindow_fixture.h"
#include "frame/bases/DetailGrid2.h"
#include "frame/bases/GravacaoRegistro.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/support/pgproxy.h"

using namespace basewin;
using namespace korva;
using namespace korva::frame;

namespace {

// ---------------------------------------------------------------- rights

struct UserRights : ::testing::Test, BankDb {};

// A flag forbids only when it equals one, whatever type carries it: 1, 1.0 and the text "1"
// forbid, while null, 0, 2, an empty text and "x" allow. Text that is no number has to come out as
// allowed, not as an error.
TEST_F(UserRights, OnlyAOneForbids) {
    struct Case {
        const char* what;
        QVariant flag;
        bool forbidden;
    } cases[] = {
        {"null", QVariant(), false},
        {"0", 0, false},
        {"1", 1, true},
        {"1.0", 1.0, true},
        {"2", 2, false},
        {"text 1", QString("1"), true},
        {"empty text", QString(), false},
        {"other text", QString("x"), false},
    };
    // The cases share one line of code, so the label is what tells which of them failed.
    for (const Case& c : cases) EXPECT_EQ(Proibido(c.flag), c.forbidden) << c.what;
}

// The rows mix set and clear flags so that a swapped column shows: "1", "0", "1" must forbid
// insert and delete but not update, and "null", "1", "null" just the update.
TEST_F(UserRights, ReadFromTheServerForTheConnectedUser) {
    struct Case {
        const char *ins, *upd, *del;
        bool noIns, noUpd, noDel;
    } cases[] = {
        {"0", "0", "0", false, false, false},
        {"1", "0", "1", true, false, true},
        {"null", "1", "null", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ins) + c.upd + c.del);
        setRights(c.ins, c.upd, c.del);
        // LeDireitos is given no user and no database, and it is called again after each change of
        // the flags. A result kept from the round before would fail the second case.
        const Direitos d = LeDireitos();
        EXPECT_EQ(d.NO_Insert, c.noIns);
        EXPECT_EQ(d.NO_Update, c.noUpd);
        EXPECT_EQ(d.NO_Delete, c.noDel);
    }
    // A program's row overrides the user's flags; 2 allows as null does.
    setRights("1", "1", "1");
    // The user's own flags are all 1 at this point, so only the program row can allow something.
    // Its values go by position as insert, update and delete: 2 lifts the insert ban, null leaves
    // the update to the user's 1, and 1 forbids the delete.
    kt::ownerExec(dbname,
                  "insert into korva.usuario_programa values ('korva_user', 7346, 2, null, 1)");
    // The program is set through conn, the connection banco is attached to. Setting it through the
    // side session would not reach the session under test.
    kt::exec(conn, "call korva.pkg_korva__set_programa(7346)");
    const Direitos d = LeDireitos();
    EXPECT_FALSE(d.NO_Insert) << "2 allows";
    EXPECT_TRUE(d.NO_Update) << "null on the program row: the user's flag counts";
    EXPECT_TRUE(d.NO_Delete);
}

// ---------------------------------------------------------------- the transaction

struct RecordTransaction : ::testing::Test, BankDb {
    db::Query q;
    db::UpdateSQL u;
    // The BankDb base has already created the database and attached banco when this runs, so the
    // query can open at once.
    void SetUp() override {
        setupBankQuery(q, u);
        q.Open();
    }
    // Runs before the members and the BankDb base are destroyed, so q is closed while its
    // connection and the update object it points to still exist.
    void TearDown() override { q.Close(); }
    // Leaves the row in Insert and not posted, so that GravaRegistro has to do the posting itself.
    // Tests that want the server to refuse the row pass an empty name.
    void newBank(int code, const QString& name, const QString& ispb) {
        q.Insert();
        q.FieldByName("CODIGO_BANCO").SetAsInteger(code);
        q.FieldByName("NOME").SetAsString(name);
        q.FieldByName("ISPB").SetAsString(ispb);
        q.FieldByName("ATIVO").SetAsInteger(1);
    }
};

// The refusal comes while the cached row is being written, after the post has succeeded. That is
// why the row is expected in Edit here, whereas a refused post leaves it in Insert.
TEST_F(RecordTransaction, AFailingApplyRollsBackAndKeepsTheTypedRowForASecondSave) {
    newBank(950, "", "95000000");  // no name: the server refuses the row
    EXPECT_THROW(GravaRegistro(q, {}), db::ServerError);
    EXPECT_FALSE(banco.InTransaction()) << "rolled back";
    EXPECT_EQ(q.State(), db::DatasetState::Edit) << "back in edit for the user to correct";
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 950);
    EXPECT_EQ(q.FieldByName("ISPB").AsString(), "95000000") << "what was typed is still there";
    EXPECT_TRUE(q.UpdatesPending());
    // The committed helpers read through the second session, so they show what other users would
    // see and not what this session has written or cached.
    EXPECT_EQ(committedCount(950), 0);

    q.FieldByName("NOME").SetAsString("Banco Ipê");
    // The row is in Edit, but the server never kept it, so this save must still insert it. An
    // update would match no row, and the count of 1 below shows that it was neither lost nor
    // doubled.
    GravaRegistro(q, {});
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_FALSE(q.UpdatesPending()) << "the committed cache is cleared";
    EXPECT_EQ(committedCount(950), 1) << "written once";
    EXPECT_EQ(committedName(950), "Banco Ipê");
}

TEST_F(RecordTransaction, OnCommitRunsInsideTheTransactionBeforeTheCommit) {
    newBank(951, "Banco Jatobá", "");
    bool called = false;
    GravaRegistro(q, [&](bool exclusao) {
        called = true;
        EXPECT_FALSE(exclusao);
        EXPECT_TRUE(banco.InTransaction());
        EXPECT_EQ(committedCount(951), 0) << "not committed yet";
        // Two sessions look at the same moment: the side session counts 0 rows while this query
        // already reads the name. Together they prove that the hook runs after the write and
        // before the commit.
        db::Query own;
        own.SetSQL("select nome from korva_fin.banco where codigo_banco = 951");
        own.Open();
        EXPECT_EQ(own.FieldByName("NOME").AsString(), "Banco Jatobá") << "written in this session";
    });
    // The expectations inside the hook count for nothing if it never runs, so the call itself is
    // checked too.
    EXPECT_TRUE(called);
    EXPECT_EQ(committedCount(951), 1);
}

TEST_F(RecordTransaction, AFailingOnCommitUndoesTheWriteAndARetryWritesOnce) {
    newBank(952, "Banco Pequi", "");
    // The hook throws after the row has been written, so the write has to be rolled back, and the
    // hook's own error must reach the caller.
    EXPECT_THROW(GravaRegistro(q, [](bool) { throw db::Error("recusado pelo gancho"); }),
                 db::Error);
    EXPECT_EQ(committedCount(952), 0);
    EXPECT_EQ(q.State(), db::DatasetState::Edit);
    // The hook passes this time. The row must still be pending as an insert after the rollback, or
    // the count would stay at 0.
    GravaRegistro(q, [](bool) {});
    EXPECT_EQ(committedCount(952), 1);
}

TEST_F(RecordTransaction, ARefusedPostWritesNothingAndKeepsTheRow) {
    // Aborts the post itself, before a transaction has anything to write. The row therefore never
    // leaves Insert, and no transaction may remain open afterwards.
    q.BeforePost.add([](db::Dataset&) { db::abortSilently(); });
    newBank(953, "Banco Buriti", "");
    EXPECT_THROW(GravaRegistro(q, {}), db::Abort);
    EXPECT_EQ(q.State(), db::DatasetState::Insert) << "still the new row";
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Buriti");
    EXPECT_FALSE(banco.InTransaction());
}

TEST_F(RecordTransaction, AnOpenTransactionIsJoinedAndItsCommitLeftToTheCaller) {
    // With a transaction already open, GravaRegistro writes into it and leaves the commit alone.
    // The update of bank 902 stands for the caller's own work and must be stored by the same
    // commit as the saved row.
    banco.StartTransaction();
    db::Query other;
    other.SetSQL("update korva_fin.banco set ispb = '90200000' where codigo_banco = 902");
    other.ExecSQL();
    q.Locate("CODIGO_BANCO", 901);
    q.Edit();
    q.FieldByName("NOME").SetAsString("Banco Cedro Novo");
    GravaRegistro(q, {});
    EXPECT_TRUE(banco.InTransaction()) << "the caller's transaction stays the caller's";
    // The second session still reads the old name here; if the save had committed on its own, it
    // would already read the new one.
    EXPECT_NE(committedName(901), "Banco Cedro Novo") << "nothing committed behind its back";
    banco.Commit();
    EXPECT_EQ(committedName(901), "Banco Cedro Novo");
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 902"), "90200000");
}

// A save inside the caller's transaction is stored only when the caller commits: a rollback
// of the caller leaves the typed row pending, and the next save writes it once.
TEST_F(RecordTransaction, TheCallersRollbackKeepsAJoinedSavePendingAndItsCommitStoresIt) {
    banco.StartTransaction();
    newBank(954, "Banco Aroeira", "95400000");
    GravaRegistro(q, {});
    EXPECT_FALSE(q.UpdatesPending()) << "written in the caller's transaction";
    // Nothing is pending by now, yet the row exists only in the open transaction. The second save
    // has to change that row rather than insert bank 954 again.
    q.Edit();
    q.FieldByName("ISPB").SetAsString("95400001");
    GravaRegistro(q, {});  // a second save of the row in the same transaction
    db::Query own;
    // Both figures are aggregates, so exactly one row comes back even if the bank were missing or
    // stored twice, and the count tells these cases apart.
    own.SetSQL("select count(*) n, max(ispb) ispb from korva_fin.banco where codigo_banco = 954");
    own.Open();
    EXPECT_EQ(own.FieldByName("N").AsInteger(), 1) << "the second save changes the first's row";
    EXPECT_EQ(own.FieldByName("ISPB").AsString(), "95400001");
    own.Close();
    // Takes back the insert and the later change together. The cache must then hold one pending
    // row with the latest values: ISPB 95400001, not the 95400000 of the first save.
    banco.Rollback();
    EXPECT_EQ(committedCount(954), 0);
    ASSERT_TRUE(q.UpdatesPending()) << "the typed row is not lost with the caller's rollback";
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Aroeira");
    EXPECT_EQ(q.FieldByName("ISPB").AsString(), "95400001") << "the latest typed value";

    banco.StartTransaction();
    // The rollback removed the row from the server, so this save must send it as an insert again,
    // although it had been saved twice before.
    GravaRegistro(q, {});
    banco.Commit();
    EXPECT_FALSE(q.UpdatesPending()) << "the caller's commit stores the cache";
    EXPECT_EQ(committedCount(954), 1) << "written once";
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 954"), "95400001");
    q.Close();
    // No expectation follows, because the check is that this commit runs without an error although
    // q, which took part in the earlier transactions, is closed.
    banco.StartTransaction();
    banco.Commit();  // a later transaction finds nothing left of the closed dataset
}

// The COMMIT reply of a save is lost and the server cannot be asked; the user goes on typing.
// Saving again finds that the earlier save went through, and writes only what was typed since.
struct LostCommit : ::testing::Test, BankDb {
    kt::PgProxy proxy;
    db::Query q;
    db::UpdateSQL u;
    void SetUp() override {
        // Drops the direct connection made by BankDb, so that banco can be opened again through
        // the proxy. The side session stays connected directly and can still read the database
        // while the proxy refuses connections.
        banco.Close();
        banco.Params.clear();
        // The proxy supplies the connection settings as name=value entries. An entry with nothing
        // after "user=" is left out, so banco gets no blank user name.
        for (const std::string& p : proxy.parametros(dbname, ""))
            if (p != "user=") banco.Params << QString::fromStdString(p);
        banco.Open();
        setupBankQuery(q, u);
        q.Open();
    }
    void TearDown() override { q.Close(); }
};

TEST_F(LostCommit, ASaveAfterACommitOfUnknownOutcomeWritesOnlyWhatWasTypedSince) {
    QStringList said;
    banco.OnMessage = [&](const QString& m) { said << m; };
    q.Insert();
    q.FieldByName("CODIGO_BANCO").SetAsInteger(955);
    q.FieldByName("NOME").SetAsString("Banco Ingá");
    // Both faults are set before the save: the first loses the reply to COMMIT, the second keeps
    // the client from connecting again to ask what happened. Without the second, the outcome could
    // be found out at once and CommitUnknown would not be the expected end.
    proxy.arma(kt::PgProxy::Falha::PerdeRespostaDoCommit);
    proxy.recusaConexoes(true);
    EXPECT_THROW(GravaRegistro(q, {}), db::CommitUnknown);
    // The server has stored the row by now, but this side does not know it. The new ISPB must be
    // kept apart from the values already sent, since after the check it is the only thing left to
    // write.
    q.Edit();
    q.FieldByName("ISPB").SetAsString("95500000");  // typed while the outcome is not known
    proxy.recusaConexoes(false);
    // Possible only after the proxy accepts connections again. The next save then settles the open
    // question first and writes afterwards.
    banco.Reconnect();
    GravaRegistro(q, {});
    // Exactly one message is expected, telling the user that the earlier save was confirmed as
    // stored. Sending the insert again instead would collide with the stored row or double it.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("confirma que ela foi gravada"));
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(committedCount(955), 1) << "written once";
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 955"), "95500000")
        << "what was typed since is written too";
}

// In PostgreSQL a failed statement blocks its transaction until it is rolled back, at least to a
// savepoint. The caller's commit below can keep the change to bank 902 only if the failed save was
// undone by itself.
TEST_F(RecordTransaction, AFailureInsideTheCallersTransactionUndoesOnlyItsOwnWork) {
    banco.StartTransaction();
    db::Query other;
    other.SetSQL("update korva_fin.banco set ispb = '90200000' where codigo_banco = 902");
    other.ExecSQL();
    newBank(952, "", "95200000");  // refused by the server
    EXPECT_THROW(GravaRegistro(q, {}), db::ServerError);
    EXPECT_TRUE(banco.InTransaction()) << "the caller's transaction goes on";
    EXPECT_TRUE(q.UpdatesPending());
    banco.Commit();
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 902"), "90200000")
        << "the caller's earlier work survives";
    EXPECT_EQ(committedCount(952), 0);
}

TEST_F(RecordTransaction, AFailingDeleteBringsTheRowBack) {
    // Bank 903 is the one that tst_ref_banco refers to, so the server's foreign key refuses the
    // delete.
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 903));
    const int rows = q.RecordCount();
    bool hook = false;
    EXPECT_THROW(ExcluiRegistroAtual(q, [&](bool) { hook = true; }), db::ServerError);
    // The hook comes after the write, so a delete that the server refuses must not reach it.
    EXPECT_FALSE(hook);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(q.RecordCount(), rows);
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 903) << "the row is back, current";
    // A failed save stays pending for another try, but a failed delete is taken out of the cache.
    // Otherwise the next save of a different row would try to delete this one again.
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(committedCount(903), 1);
}

TEST_F(RecordTransaction, ADeleteCallsOnCommitWithTrueAndCommits) {
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    bool hook = false;
    ExcluiRegistroAtual(q, [&](bool exclusao) {
        // Storing the argument instead of plain true checks two things at once: the hook was
        // called, and it was told that this is a delete.
        hook = exclusao;
        EXPECT_TRUE(banco.InTransaction());
        EXPECT_EQ(committedCount(902), 1);
    });
    EXPECT_TRUE(hook);
    EXPECT_EQ(committedCount(902), 0);
    // The row must be gone from the open dataset as well as from the server.
    EXPECT_FALSE(q.Locate("CODIGO_BANCO", 902));
    EXPECT_FALSE(q.UpdatesPending());
}

// ---------------------------------------------------------------- the window

struct DetailGrid5Window : ::testing::Test, BankDb, UiRecorder {
    db::Query q;
    db::UpdateSQL u;
    db::DataSource ds{&q};
    // Created anew for each test and not shown until a test calls NovoRegistro, AlteraRegistro or
    // ConsultaRegistro, so handlers and extra controls can be added before that.
    TF_BancoDetalhe* f = nullptr;

    void SetUp() override {
        setupBankQuery(q, u);
        q.Open();
        f = ui::Form::make<TF_BancoDetalhe>(&ds);
    }
    void TearDown() override {
        // The window goes before the query is closed, because its edits are bound to ds, which is
        // fed by q.
        delete f;
        q.Close();
    }
    // Holds the messages and questions since the last reset, in order. Tests that loop over cases
    // reset the dialogs in each round, or the texts of earlier rounds would be compared too.
    QStringList asked() { return ui::Dialogs::texts(); }
};

TEST_F(DetailGrid5Window, NewRecordTypedAndSavedWithCtrlS) {
    // The steps are set up before the window opens, because NovoRegistro returns only when the
    // window has closed. They run from a timer inside the modal loop, so what holds only while the
    // window is open has to be checked in here.
    whenModal([&](QWidget*) {
        EXPECT_EQ(focused(), f->E_Codigo) << "the first field has the focus";
        EXPECT_EQ(q.State(), db::DatasetState::Insert);
        type("960");
        key(Qt::Key_Return);
        EXPECT_EQ(focused(), f->E_Nome) << "Enter moves to the next field";
        type("Banco Umbu");
        key(Qt::Key_Return);
        type("96000000");
        // The last field still has the focus and its text has not been posted. The save has to
        // take it over from the edit before it posts the row.
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->NovoRegistro(q);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(committedName(960), "Banco Umbu");
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 960);
    EXPECT_TRUE(asked().isEmpty()) << "nothing was asked";
}

TEST_F(DetailGrid5Window, AFailingSaveKeepsTheWindowOpenWithTheTypedValues) {
    whenModal([&](QWidget*) {
        type("961");
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        type("96100000");  // no name: the server refuses
        // The error does not come out of the click: the application's exception handler takes it,
        // and UiRecorder adds it to errors. This is why the count is checked and no exception is
        // expected.
        click(f->B_Grava);
        EXPECT_TRUE(f->isVisible()) << "a failing save leaves the window open";
        EXPECT_EQ(errors.size(), 1) << "the server's error went to the error window";
        EXPECT_EQ(q.State(), db::DatasetState::Edit);
        EXPECT_EQ(f->E_Codigo->Text(), "961");
        EXPECT_EQ(f->E_Ispb->Text(), "96100000");
        EXPECT_EQ(committedCount(961), 0);

        // The correction is made in the same showing of the window, with only the name typed. The
        // code and the ISPB must still be there from the first try.
        f->E_Nome->setFocus();
        type("Banco Cagaita");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->NovoRegistro(q);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(committedCount(961), 1) << "the second save wrote everything, once";
    EXPECT_EQ(committedName(961), "Banco Cagaita");
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 961"), "96100000");
}

// What the window's show writes into the row (a default, a computed figure) is no change of the
// user's: opening and leaving asks nothing and writes nothing; once something is typed, the
// question comes and Yes writes the typed value with the shown one.
TEST_F(DetailGrid5Window, WhatTheShowWritesAsksNothingAndGoesOnlyWithTypedChanges) {
    // Replaces the handler set by the window's constructor, so FormShow does not run in this test
    // and the ISPB is the only thing the show writes.
    f->OnShow = [this] {
        ++f->shows;
        q.FieldByName("ISPB").SetAsString("90100099");
    };
    const std::string ispb = sideValue("select ispb from korva_fin.banco where codigo_banco = 901");
    // xmin is the transaction that wrote the current version of the row. An update changes it even
    // when it stores the same values, so an equal xmin proves that nothing was written, which
    // comparing the ISPB alone could not.
    const std::string versao =
        sideValue("select xmin::text from korva_fin.banco where codigo_banco = 901");
    // The silent round comes first because the typed one changes bank 901 for good, and the values
    // read above would no longer fit.
    for (bool digita : {false, true}) {
        SCOPED_TRACE(digita);
        ui::Dialogs::reset();
        ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
        whenModal([&](QWidget*) {
            EXPECT_EQ(f->E_Ispb->Text(), "90100099") << "shown";
            if (digita) {
                f->E_Nome->setFocus();
                retype("Banco Cedro Olhado");
                // The answer is queued before Escape, since the question is asked and answered
                // while the key is being handled.
                ui::Dialogs::queueAnswer(ui::mrYes);
            }
            key(Qt::Key_Escape);
            EXPECT_FALSE(f->isVisible());
        });
        f->AlteraRegistro(q);
        if (!digita) {
            EXPECT_EQ(asked(), QStringList{});
            EXPECT_EQ(sideValue("select xmin::text from korva_fin.banco where codigo_banco = 901"),
                      versao);
            EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 901"), ispb);
        } else {
            EXPECT_EQ(asked(), QStringList{"Dados alterados. Deseja gravar o registro?"});
            EXPECT_EQ(committedName(901), "Banco Cedro Olhado");
            EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 901"),
                      "90100099");
        }
    }
}

TEST_F(DetailGrid5Window, ClosingWithTypedChangesAsksAndEachAnswerDoesItsPart) {
    struct Case {
        int answer;
        bool staysOpen;
        const char* committed;
    } cases[] = {
        {ui::mrCancel, true, "Banco Cedro"},
        {ui::mrNo, false, "Banco Cedro"},
        {ui::mrYes, false, "Banco Cedro Alterado"},
    };
    // The order matters: Cancel and No leave "Banco Cedro" stored for the round after them, and
    // Yes, which changes it, comes last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ui::Dialogs::reset();
        ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
        whenModal([&](QWidget*) {
            f->E_Nome->setFocus();
            retype("Banco Cedro Alterado");  // typed only: nothing posted yet
            ui::Dialogs::queueAnswer(c.answer);
            key(Qt::Key_Escape);
            EXPECT_EQ(asked(), QStringList{"Dados alterados. Deseja gravar o registro?"});
            EXPECT_EQ(f->isVisible(), c.staysOpen);
            // After Cancel the window is still open, and whenModal requires its steps to close it.
            // A second attempt answered with No does so and gives up the typed name.
            if (f->isVisible()) {
                EXPECT_EQ(q.State(), db::DatasetState::Edit);
                EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Cedro Alterado")
                    << "the typed text was handed to the field before asking";
                ui::Dialogs::queueAnswer(ui::mrNo);
                click(f->B_Sair);
            }
        });
        f->AlteraRegistro(q);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(committedName(901), c.committed);
        EXPECT_EQ(q.State(), db::DatasetState::Browse);
        EXPECT_FALSE(q.UpdatesPending());
        // The open dataset must agree with the server after each answer: No also has to take the
        // typed name back out of the local row.
        EXPECT_EQ(q.FieldByName("NOME").AsString(), QString::fromUtf8(c.committed));
    }
}

TEST_F(DetailGrid5Window, SavingRunsTheFocusedEditorsExitCheckOnceAndARefusalKeepsTheFocus) {
    int exits = 0;
    f->E_Nome->OnExit = [&] {
        ++exits;
        // The check reads the field and not the edit, so it refuses only if the typed text was
        // handed to the field before the exit check ran.
        if (q.FieldByName("NOME").AsString() == "X") {
            ui::MessageDlg("Nome inválido!", ui::mtWarning, ui::mbOK);
            db::abortSilently();
        }
    };
    whenModal([&](QWidget*) {
        type("965");
        f->E_Nome->setFocus();
        type("X");
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(asked(), QStringList{"Nome inválido!"});
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(focused(), f->E_Nome) << "the focus is given back to the editor";
        EXPECT_EQ(committedCount(965), 0) << "refused before anything was written";
        retype("Banco Mangaba");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->NovoRegistro(q);
    EXPECT_EQ(exits, 2) << "once per save, not again when the focus left";
    EXPECT_EQ(committedName(965), "Banco Mangaba");
    // The silent abort ends the save without going through the error window. The user has already
    // seen the handler's own message.
    EXPECT_TRUE(errors.isEmpty()) << "the refusal is silent";
}

// The ways a clerk leaves a record window.
enum class Saida { Sair, Esc, CaixaFechar };

// Esc is sent to the widget with the focus, so it starts from the refused field itself, while Sair
// is clicked with the mouse and the close box is imitated by close().
void sai(frame::RecordWindow& w, Saida como) {
    switch (como) {
        case Saida::Sair:
            click(w.B_Sair);
            break;
        case Saida::Esc:
            key(Qt::Key_Escape);
            break;
        case Saida::CaixaFechar:
            w.close();
            break;
    }
}

// A field whose exit check refuses never keeps its window: Sair, Esc and the close box leave
// without checking it again; with a change the save question comes ("No" gives the change up),
// without one the window just closes. Saving ("Yes") checks the field as any save does.
void saiDoCampoRecusado(DetailGrid5Window& t, frame::RecordWindow& w, ui::DBEdit* nome) {
    int saidas = 0;
    nome->OnExit = [&] {
        ++saidas;
        ui::MessageDlg("Nome inválido!", ui::mtWarning, ui::mbOK);
        db::abortSilently();
    };
    const QString pergunta = "Dados alterados. Deseja gravar o registro?";
    // Six rounds: three ways out, each with and without a change.
    for (Saida como : {Saida::Sair, Saida::Esc, Saida::CaixaFechar})
        for (bool altera : {true, false}) {
            // The tens give the way out and the units tell whether something was typed: 11 is Esc
            // with a change, 20 is the close box without one.
            SCOPED_TRACE(int(como) * 10 + altera);
            ui::Dialogs::reset();
            saidas = 0;
            ASSERT_TRUE(t.q.Locate("CODIGO_BANCO", 901));
            whenModal([&](QWidget*) {
                nome->setFocus();
                if (altera) retype("X");
                // Tab runs the exit check once and is refused. Leaving afterwards must not run it
                // again, so saidas stays at 1.
                key(Qt::Key_Tab);
                EXPECT_EQ(focused(), nome) << "refused: the focus stays";
                // Queued only when the question is expected; an unchanged record must close
                // without using an answer.
                if (altera) ui::Dialogs::queueAnswer(ui::mrNo);
                sai(w, como);
                EXPECT_FALSE(w.isVisible()) << "the refused field did not keep the window";
            });
            w.AlteraRegistro(t.q);
            EXPECT_EQ(saidas, 1) << "checked on Tab only";
            EXPECT_EQ(t.asked(), altera ? QStringList({"Nome inválido!", pergunta})
                                        : QStringList{"Nome inválido!"});
            EXPECT_EQ(t.committedName(901), "Banco Cedro");
            EXPECT_TRUE(t.errors.isEmpty()) << t.errors.join("\n").toStdString();
        }
    // "Yes": the save checks the field, the refusal keeps the window; "No" then leaves.
    ui::Dialogs::reset();
    saidas = 0;
    // There is no Locate here, as the query is still on bank 901 from the last round. Tab is not
    // pressed either, so the single check counted below comes from the save.
    whenModal([&](QWidget*) {
        nome->setFocus();
        retype("X");
        ui::Dialogs::queueAnswer(ui::mrYes);
        key(Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(saidas, 1);
        ui::Dialogs::queueAnswer(ui::mrNo);
        click(w.B_Sair);
        EXPECT_FALSE(w.isVisible());
    });
    w.AlteraRegistro(t.q);
    // The order tells the story: the question answered with Yes, the refusal by the field, then
    // the question again on Sair, answered with No.
    EXPECT_EQ(t.asked(), QStringList({pergunta, "Nome inválido!", pergunta}));
    EXPECT_EQ(t.committedName(901), "Banco Cedro");
    // The handler refers to the local counter and the edit outlives this function, so it must be
    // removed before returning.
    nome->OnExit = nullptr;
}

TEST_F(DetailGrid5Window, ARefusedFieldNeverKeepsTheWindow) {
    saiDoCampoRecusado(*this, *f, f->E_Nome);
}

TEST_F(DetailGrid5Window, ClosingWithoutChangesAsksNothing) {
    whenModal([&](QWidget*) {
        f->E_Nome->setFocus();
        // The text is deleted and typed again, so the edit passes through other values on the way.
        // The window must compare the final value with the stored one, not note that keys were
        // pressed.
        retype("Banco Cedro");  // the stored text typed again
        key(Qt::Key_Escape);
    });
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
    f->AlteraRegistro(q);
    EXPECT_TRUE(asked().isEmpty());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(DetailGrid5Window, SaveAfterTheCloseQuestionFailsAndTheWindowStays) {
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    whenModal([&](QWidget*) {
        f->E_Ispb->setFocus();
        // Nine digits are refused by the server, while the eight of 90200000 below are accepted.
        // The save that follows a Yes must therefore keep the window open on failure, as a direct
        // save does.
        retype("123456789");  // too long for the column
        ui::Dialogs::queueAnswer(ui::mrYes);
        key(Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(q.State(), db::DatasetState::Edit);
        EXPECT_EQ(f->E_Ispb->Text(), "123456789");
        retype("90200000");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->AlteraRegistro(q);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 902"), "90200000");
}

TEST_F(DetailGrid5Window, NewButtonSavesInsertsAnotherRowAndRunsTheShowHandler) {
    whenModal([&](QWidget*) {
        // Read inside the steps, when the opening has already run the show handler, so the
        // difference of 1 below belongs to the Insert key alone.
        const int shows = f->shows;
        type("962");
        f->E_Nome->setFocus();
        type("Banco Baru-2");
        key(Qt::Key_Insert);
        EXPECT_EQ(committedCount(962), 1);
        EXPECT_EQ(q.State(), db::DatasetState::Insert) << "a new row";
        EXPECT_EQ(f->shows, shows + 1) << "the window prepared itself as on opening";
        EXPECT_EQ(focused(), f->E_Codigo);
        key(Qt::Key_Escape);  // the new row holds only its default: nothing typed, nothing asked
    });
    f->NovoRegistro(q);
    EXPECT_EQ(asked(), QStringList{});
    EXPECT_EQ(q.State(), db::DatasetState::Browse) << "the empty new row was cancelled";
    // Looks for a row without a code, which is what the abandoned new row would have left in the
    // dataset.
    EXPECT_FALSE(q.Locate("CODIGO_BANCO", QVariant()));
}

TEST_F(DetailGrid5Window, OnCommitOfTheWindowRunsInsideTheSavingTransaction) {
    QList<bool> calls;
    f->OnCommit = [&](bool exclusao) {
        calls << exclusao;
        EXPECT_TRUE(banco.InTransaction());
    };
    whenModal([&](QWidget*) {
        type("963");
        f->E_Nome->setFocus();
        type("Banco Murici");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->NovoRegistro(q);
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 963));
    // With false no question is asked and the third argument counts as the answer. The list below
    // must then hold false from the save and true from this delete.
    f->ExcluiRegistro(q, false, ui::mrYes);
    EXPECT_EQ(calls, (QList<bool>{false, true}));
    EXPECT_EQ(committedCount(963), 0);
}

TEST_F(DetailGrid5Window, AWindowJoinedToAnOpenTransactionLeavesItsCommitToTheCaller) {
    banco.StartTransaction();
    db::Query other;
    other.SetSQL("update korva_fin.banco set ispb = '90300001' where codigo_banco = 903");
    other.ExecSQL();
    whenModal([&](QWidget*) {
        type("964");
        f->E_Nome->setFocus();
        type("Banco Araçá");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->NovoRegistro(q);
    // The window closed after the save as usual, yet the transaction is still open; only the
    // commit that follows stores both banks.
    EXPECT_TRUE(banco.InTransaction()) << "the caller commits its own transaction";
    banco.Commit();
    EXPECT_EQ(committedCount(964), 1);
    EXPECT_EQ(sideValue("select ispb from korva_fin.banco where codigo_banco = 903"), "90300001");
}

TEST_F(DetailGrid5Window, DeleteAsksAndAFailingDeleteBringsTheRowBack) {
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 903));
    ui::Dialogs::queueAnswer(ui::mrYes);
    // Called directly and not from a control in the window, so the server's error reaches the
    // caller instead of the error window.
    EXPECT_THROW(f->ExcluiRegistro(q, true), db::ServerError);
    EXPECT_EQ(asked(), QStringList{"Deseja excluir registro?"});
    EXPECT_TRUE(q.Locate("CODIGO_BANCO", 903));
    EXPECT_EQ(committedCount(903), 1);

    ui::Dialogs::reset();
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    ui::Dialogs::queueAnswer(ui::mrNo);
    f->ExcluiRegistro(q, true);
    EXPECT_EQ(committedCount(902), 1) << "No keeps the row";
}

TEST_F(DetailGrid5Window, DeleteOnTheCallersAnswer) {
    struct Case {
        int retorno;
        // Only mrYes deletes, and even mrOk keeps the row. mrYes comes last because the cases
        // share bank 901.
        int remaining;
    } cases[] = {{ui::mrNo, 1}, {ui::mrCancel, 1}, {ui::mrOk, 1}, {ui::mrYes, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retorno);
        ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
        f->ExcluiRegistro(q, false, c.retorno);
        EXPECT_TRUE(asked().isEmpty()) << "no question";
        EXPECT_EQ(committedCount(901), c.remaining);
    }
}

TEST_F(DetailGrid5Window, UsersWithoutInsertOrDeleteRightsAreRefusedByTheWindow) {
    // The window already exists when the flags change, so it has to read the rights when an
    // operation starts and not when it is created.
    setRights("1", "0", "1");
    ui::Dialogs::queueAnswer(ui::mrYes);                  // would answer a delete question
    EXPECT_THROW(f->ExcluiRegistro(q, true), db::Abort);  // refused after its message
    // Only the refusal was shown: the rights are checked before the delete question, and the
    // queued Yes was not asked for.
    EXPECT_EQ(asked(), QStringList{MsgSemPermissao});
    EXPECT_EQ(committedCount(901), 1);

    ui::Dialogs::reset();
    const int rows = q.RecordCount();
    EXPECT_THROW(f->NovoRegistro(q), db::Abort);
    EXPECT_EQ(asked(), QStringList{MsgSemPermissao});
    EXPECT_FALSE(f->isVisible()) << "the window was not shown";
    EXPECT_EQ(q.RecordCount(), rows) << "no row was inserted";

    // Editing is allowed; "save and insert another" is refused before anything is written.
    ui::Dialogs::reset();
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    whenModal([&](QWidget*) {
        f->E_Nome->setFocus();
        retype("Banco Aroeira Alterado");
        click(f->B_Novo);
        EXPECT_EQ(asked(), QStringList{MsgSemPermissao});
        EXPECT_EQ(committedName(902), "Banco Aroeira");
        EXPECT_EQ(q.State(), db::DatasetState::Edit) << "the row keeps what was typed";
        // Saving alone needs just the update right, so the row refused a moment ago by the insert
        // check can still be stored.
        key(Qt::Key_S, Qt::ControlModifier);
    });
    f->AlteraRegistro(q);
    EXPECT_EQ(committedName(902), "Banco Aroeira Alterado");
}

TEST_F(DetailGrid5Window, ReadOnlyViewFreezesTheWindowAndNewRecordBringsItBack) {
    // The grid and the button belong to the client area and are deleted with the window. They are
    // added to see what the read-only view does to controls that the window class does not know by
    // name.
    auto* grid = new ui::DBGrid(f->ClientArea());
    grid->setObjectName("DBGrid1");
    grid->SetDataSource(&ds);
    auto* other = new ui::SpeedButton(f->ClientArea());
    other->setObjectName("SpeedButton1");
    other->SetEnabled(false);  // stays disabled after the view is undone
    setRights("0", "1", "0");

    whenModal([&](QWidget*) {
        EXPECT_FALSE(f->B_Novo->Enabled());
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->B_Sair->Enabled());
        EXPECT_FALSE(f->Novo1->Enabled());
        EXPECT_FALSE(f->Grava1->Enabled());
        EXPECT_TRUE(f->Sair1->Enabled());
        EXPECT_FALSE(f->Adiciona1->Enabled());
        EXPECT_TRUE(grid->ReadOnly());
        EXPECT_TRUE(f->E_Nome->isEnabled()) << "edits are not touched";
        f->E_Nome->setFocus();
        retype("Não gravar");
        key(Qt::Key_S, Qt::ControlModifier);  // disabled: nothing happens
        EXPECT_TRUE(f->isVisible());
        key(Qt::Key_Escape);
    });
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
    const int shows = f->shows;
    f->AlteraRegistro(q);
    EXPECT_TRUE(asked().isEmpty()) << "closing the view asks nothing";
    EXPECT_EQ(committedName(901), "Banco Cedro");
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_EQ(f->shows, shows + 1);

    // A second view before anything is restored keeps the states saved by the first.
    whenModal([&](QWidget*) { key(Qt::Key_Escape); });
    // If this second view noted the states again, it would take the frozen ones for the originals,
    // and the buttons would stay disabled after the restore below.
    f->AlteraRegistro(q);

    setRights("0", "0", "0");
    whenModal([&](QWidget*) {
        EXPECT_TRUE(f->B_Novo->Enabled());
        EXPECT_TRUE(f->B_Grava->Enabled());
        EXPECT_TRUE(f->Grava1->Enabled());
        EXPECT_TRUE(f->Adiciona1->Enabled());
        EXPECT_FALSE(grid->ReadOnly());
        EXPECT_FALSE(other->Enabled()) << "given back its own state";
        ui::Dialogs::queueAnswer(ui::mrNo);  // the new row holds its default
        key(Qt::Key_Escape);
    });
    const int before = f->shows;
    f->NovoRegistro(q);
    EXPECT_EQ(f->shows, before + 1) << "the show handler is back";
    // Nothing may remain stored after the restore, or a later view could bring back old states.
    EXPECT_EQ(f->SavedObjectsCount(), 0);
}

TEST_F(DetailGrid5Window, ConsultaRegistroDisablesSavingAndGivesTheStatesBack) {
    f->Novo1->SetEnabled(false);
    whenModal([&](QWidget*) {
        EXPECT_FALSE(f->B_Grava->Enabled());
        EXPECT_FALSE(f->B_Novo->Enabled());
        EXPECT_FALSE(f->Grava1->Enabled());
        EXPECT_FALSE(f->Novo1->Enabled());
        EXPECT_EQ(q.State(), db::DatasetState::Browse) << "the row is not put in edit";
        key(Qt::Key_Escape);
    });
    f->ConsultaRegistro(q);
    // The states return as soon as the call ends, unlike the read-only view of AlteraRegistro,
    // which lasts until a writable opening undoes it.
    EXPECT_TRUE(f->B_Grava->Enabled());
    EXPECT_TRUE(f->B_Novo->Enabled());
    EXPECT_TRUE(f->Grava1->Enabled());
    EXPECT_FALSE(f->Novo1->Enabled()) << "its own earlier state";
}

TEST_F(DetailGrid5Window, EnterKeys) {
    auto* grid = new ui::DBGrid(f->ClientArea());
    grid->setObjectName("DBGrid1");
    grid->SetDataSource(&ds);
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
    whenModal([&](QWidget*) {
        f->M_Obs->setFocus();
        type("linha 1");
        key(Qt::Key_Return);
        type("linha 2");
        EXPECT_EQ(focused(), f->M_Obs) << "a memo keeps Enter";
        EXPECT_EQ(f->M_Obs->Text(), "linha 1\nlinha 2");

        grid->SetFocus();
        const int last = grid->ColumnCount() - 1;
        // The steps below move to column 1, so the grid needs at least two. It is given none by
        // hand and takes them from the dataset.
        ASSERT_GE(last, 1);
        grid->SetSelectedIndex(last);
        key(Qt::Key_Return);
        EXPECT_EQ(grid->SelectedIndex(), 0) << "from the last column to the first";
        key(Qt::Key_Return);
        EXPECT_EQ(grid->SelectedIndex(), 1);
        // The focus may be on a widget inside the grid, so the enclosing control is compared
        // rather than the focused widget itself.
        EXPECT_EQ(ui::Control::enclosing(focused()), grid) << "the grid keeps the focus";
        key(Qt::Key_Escape);
    });
    f->ConsultaRegistro(q);
}

TEST_F(DetailGrid5Window, TitleClickSortsTheQueryBehindTheGrid) {
    auto* grid = new ui::DBGrid(f->ClientArea());
    grid->SetDataSource(&ds);
    grid->AddColumn("CODIGO_BANCO");
    grid->AddColumn("NOME");
    grid->OnTitleClick = [this](ui::GridColumn& c) { f->CliqueTitulo(c); };
    // The handler is called directly, without a mouse click, with the column that a click on its
    // title would pass.
    grid->OnTitleClick(*grid->ColumnByFieldName("NOME"));
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"nome\"");
    ASSERT_TRUE(q.Active());
    q.First();
    // By name the first row is "Banco Aroeira", bank 902; by code it would be bank 901. The result
    // therefore shows that the query was opened again with the new order.
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Aroeira");
    EXPECT_TRUE(grid->ColumnByFieldName("NOME")->Sorted());
    grid->OnTitleClick(*grid->ColumnByFieldName("NOME"));
    EXPECT_EQ(grid->ColumnByFieldName("NOME")->SortOrder(), Qt::AscendingOrder)
        << "always ascending";
    // The marker comments must survive the rewriting of the text, and the ordering is replaced
    // rather than added.
    EXPECT_EQ(q.SQL().filter("Clausula").size(), 2) << "the second click replaced the ordering";

    // The same sorting started from a field instead of a grid column; bank 901 comes first again.
    f->CliqueTitulo(q.FieldByName("CODIGO_BANCO"));
    q.First();
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 901);
}

TEST_F(DetailGrid5Window, RightsOfNullAndTwoAllowEditing) {
    struct Case {
        const char* what;
        const char* upd;
        const char* programa;  // the program row's flag, when there is one
        bool readOnly;
    } cases[] = {
        {"null", "null", nullptr, false},
        {"0", "0", nullptr, false},
        {"2 on the program row", "1", "2", false},
        {"1", "1", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRights("0", c.upd, "0");
        // Each round clears the program row and the program set by the one before, so the cases
        // without a program row rest on the user's flag alone.
        kt::ownerExec(dbname, "delete from korva.usuario_programa");
        kt::exec(conn, "call korva.pkg_korva__set_programa(0)");
        if (c.programa) {
            kt::ownerExec(dbname, std::string("insert into korva.usuario_programa values "
                                              "('korva_user', 3362, null, ") +
                                      c.programa + ", null)");
            kt::exec(conn, "call korva.pkg_korva__set_programa(3362)");
        }
        // Kept outside the steps because the comparison comes after AlteraRegistro returns, when
        // NO_Update can be checked along with it.
        bool gravaEnabled = false;
        whenModal([&](QWidget*) {
            gravaEnabled = f->B_Grava->Enabled();
            key(Qt::Key_Escape);
        });
        ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
        f->AlteraRegistro(q);
        EXPECT_EQ(f->NO_Update, c.readOnly);
        EXPECT_EQ(gravaEnabled, !c.readOnly);
        whenModal([&](QWidget*) {
            ui::Dialogs::queueAnswer(ui::mrNo);
            key(Qt::Key_Escape);
        });
        setRights("0", "0", "0");
        f->NovoRegistro(q);  // gives back what a read-only view took
    }
}

TEST_F(DetailGrid5Window, TheQuestionsFollowTheInterfaceLanguage) {
    // The dispatcher is shared by the whole process, so the test must return to Portuguese before
    // it ends, or later tests would compare their texts with the Spanish ones.
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langSpanish);
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    ui::Dialogs::queueAnswer(ui::mrNo);
    f->ExcluiRegistro(q, true);
    whenModal([&](QWidget*) {
        f->E_Nome->setFocus();
        retype("Otro nombre");
        ui::Dialogs::queueAnswer(ui::mrNo);
        key(Qt::Key_Escape);
    });
    f->AlteraRegistro(q);
    ui::LangDispatcher::Main().SetActiveLanguage(ui::langPortuguese);
    EXPECT_EQ(asked(), (QStringList{"Desea borrar el registro?", "Desea gravar el registro?"}));
    // The caption is read from a window created before the switch, so open windows have to follow
    // a change of language too.
    EXPECT_EQ(f->B_Sair->Caption(), "&Sair") << "back in Portuguese";
}

// ---------------------------------------------------------------- the older generation

class TF_BancoDetalhe2 : public TF_DetailGrid2 {
  public:
    explicit TF_BancoDetalhe2(db::DataSource* ds) {
        setClassName("TF_BancoDetalhe2");
        auto* form = new QFormLayout(ClientArea());
        E_Nome = new ui::DBEdit(ClientArea());
        E_Nome->setObjectName("E_Nome");
        E_Nome->SetDataSource(ds);
        E_Nome->SetDataField("NOME");
        form->addRow("Nome", E_Nome);
        // A field after the name, so that Tab leaves it.
        E_Ispb = new ui::DBEdit(ClientArea());
        E_Ispb->setObjectName("E_Ispb");
        E_Ispb->SetDataSource(ds);
        E_Ispb->SetDataField("ISPB");
        form->addRow("ISPB", E_Ispb);
    }
    // Counts the saves and then runs the real one. The count shows that the button and the close
    // question both go through the virtual method, where derived windows add their own work.
    void Grava() override {
        ++gravacoes;
        TF_DetailGrid2::Grava();
    }
    ui::DBEdit* E_Nome;
    ui::DBEdit* E_Ispb;
    int gravacoes = 0;
};

// Keeps the newer window beside the older one over the same query and data source, so that the two
// generations can be compared and the shared helpers used for both.
struct DetailGrid2Window : DetailGrid5Window {
    TF_BancoDetalhe2* f2 = nullptr;
    void SetUp() override {
        DetailGrid5Window::SetUp();
        f2 = ui::Form::make<TF_BancoDetalhe2>(&ds);
    }
    void TearDown() override {
        // The older window is deleted first, because the base TearDown closes the query that its
        // edits are bound to.
        delete f2;
        DetailGrid5Window::TearDown();
    }
};

TEST_F(DetailGrid2Window, TheVirtualGravaRunsFromTheButtonAndTheCloseQuestion) {
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 901));
    whenModal([&](QWidget*) {
        f2->E_Nome->setFocus();
        retype("Banco Cedro 2");
        ui::Dialogs::queueAnswer(ui::mrYes);
        key(Qt::Key_Escape);
    });
    f2->AlteraRegistro(q);
    EXPECT_EQ(f2->gravacoes, 1);
    EXPECT_EQ(asked(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(committedName(901), "Banco Cedro 2") << "the typed text was handed over and saved";

    whenModal([&](QWidget*) {
        f2->E_Nome->setFocus();
        retype("Banco Cedro 3");
        click(f2->B_Grava);
    });
    f2->AlteraRegistro(q);
    // The count goes on from the first showing: one save from the close question and one from the
    // button make 2.
    EXPECT_EQ(f2->gravacoes, 2);
    EXPECT_EQ(committedName(901), "Banco Cedro 3");
}

TEST_F(DetailGrid2Window, ARefusedFieldNeverKeepsTheWindow) {
    // The same scenario as for the newer window, so both generations must let a refused field go
    // in the same way.
    saiDoCampoRecusado(*this, *f2, f2->E_Nome);
}

TEST_F(DetailGrid2Window, DeleteAlwaysAsksAndConsultEnablesAfterwards) {
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    ui::Dialogs::queueAnswer(ui::mrYes);
    // This generation takes no argument to skip the question, so an answer has to be queued for
    // each delete.
    f2->ExcluiRegistro(q);
    EXPECT_EQ(asked(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(committedCount(902), 0);

    f2->Novo1->SetEnabled(false);
    whenModal([&](QWidget*) {
        EXPECT_FALSE(f2->B_Grava->Enabled());
        key(Qt::Key_Escape);
    });
    f2->ConsultaRegistro(q);
    // The newer window gives Novo1 back its earlier disabled state in the same situation; here it
    // is simply enabled.
    EXPECT_TRUE(f2->Novo1->Enabled()) << "enabled afterwards, whatever it was";
    EXPECT_TRUE(f2->B_Grava->Enabled());
}

TEST_F(DetailGrid2Window, KeysOfTheOlderGeneration) {
    // Both generations are checked side by side, so a change in shared code that makes them alike
    // shows here: Alt+Enter against plain Enter, and the separator that only the newer window has.
    EXPECT_EQ(f2->Modifica1->ShortCut(), QKeySequence(Qt::ALT | Qt::Key_Return));
    EXPECT_EQ(f->Modifica1->ShortCut(), QKeySequence(Qt::Key_Return));
    EXPECT_EQ(f2->Template_Separator, nullptr);
    EXPECT_NE(f->Template_Separator, nullptr);
    EXPECT_EQ(f2->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(f->B_Sair->Hint(), "Fechar a janela");
}

}  // namespace
