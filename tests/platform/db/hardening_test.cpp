// The record engine under faults and bad input: connections that change or die, a COMMIT whose
// reply is lost, stale rows, a whole apply in one round trip, handlers and observers, values
// out of range, and parameters the index can use.
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "tests/support/pgproxy.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QObject>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

using namespace korva::db;
namespace kt = korva::test;

namespace {

// Fixture giving each test a database of its own, so row counts and ids start out known. A test
// that attaches a connection to db must finish it itself after db.Close(). One that opens db from
// Params has no handle to finish. The side connection stays outside db's transactions, which is
// what lets it check commits and play the other user.
struct Hardening : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* side = kt::connect(dbname, kt::kOwnerRole);  // fixtures; sees what is committed
    Database db{"Data_Base"};
    Query q;
    UpdateSQL u;

    void SetUp() override {
        // Row g holds 'linha g', with valor and qtde both equal to g, and data left null. Since
        // valor is numeric(5,2), its largest value is 999.99, which later cases rely on.
        kt::exec(
            side,
            "create table tst_h (id bigint primary key, nome varchar(40), valor numeric(5,2),"
            " qtde integer, data timestamp(0));"
            "insert into tst_h select g, 'linha ' || g, g, g, null from generate_series(1, 100) g");
    }
    void TearDown() override {
        q.Close();
        db.Close();
        PQfinish(side);
    }
    // Counts through the side connection, so rows in a transaction db has not committed are left
    // out. The filter is pasted in as SQL and the count comes back as text, hence comparisons such
    // as "1" rather than 1.
    std::string count(const std::string& where = "true") {
        PGresult* r = PQexec(side, ("select count(*) from tst_h where " + where).c_str());
        std::string v = PQgetvalue(r, 0, 0);
        PQclear(r);
        return v;
    }
    void openCached() {
        // xmin, the id of the transaction that wrote the row, serves as its version. It is cast by
        // way of text because PostgreSQL has no direct cast from xid to bigint. The order by id
        // puts the cursor on row 1 after Open.
        q.SetSQL(
            "select id, nome, valor, qtde, data, cast(cast(xmin as text) as bigint) as "
            "versao_registro from tst_h order by id");
        // The :OLD_ parameters carry values as they were read, so a row written by someone else
        // matches nothing. The returning clause brings back the new version, which the next save
        // of the same row has to compare.
        u.ModifySQL = {"update tst_h set nome = :NOME, valor = :VALOR where id = :OLD_ID",
                       "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO",
                       "returning cast(cast(xmin as text) as bigint) as versao_registro"};
        u.InsertSQL = {"insert into tst_h (id, nome, valor) values (:ID, :NOME, :VALOR)",
                       "returning cast(cast(xmin as text) as bigint) as versao_registro"};
        u.DeleteSQL = {"delete from tst_h where id = :OLD_ID",
                       "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO"};
        q.UpdateObject = &u;
        q.CachedUpdates = true;
        q.Open();
    }
    // Adds a row to the cache alone; the server hears of it at ApplyUpdates. The comma in "1,5" is
    // the decimal separator of typed text, so valor becomes 1.5.
    void insertRow(int id) {
        q.Append();
        q.FieldByName("ID").SetAsInteger(id);
        q.FieldByName("NOME").SetAsString("nova");
        q.FieldByName("VALOR").SetAsString("1,5");
        q.Post();
    }
    // One complete save. CommitUpdates comes last because it settles the cache: run before the
    // server's commit, it would lose the pending rows if that commit failed. On an error the
    // rollback undoes the server side, the exception goes on to the test, and the cache still
    // holds the changes for a retry.
    void saveOnce() {
        db.StartTransaction();
        try {
            q.ApplyUpdates();
            db.Commit();
        } catch (...) {
            db.Rollback();
            throw;
        }
        q.CommitUpdates();
    }
    void openThroughProxy(kt::PgProxy& proxy) {
        db.Params.clear();
        // An entry reading exactly "user=" is left out, so the connection is not given an empty
        // user name.
        for (const std::string& p : proxy.parametros(dbname, ""))
            if (p != "user=") db.Params << QString::fromStdString(p);
        db.Open();
    }
};

}  // namespace

TEST_F(Hardening, ANewConnectionKeepsTheOpenDatasetAndItsCache) {
    PGconn* first = kt::connect(dbname);
    db.attach(first);
    openCached();
    insertRow(500);
    PGconn* second = kt::connect(dbname);
    db.attach(second);  // the host hands over another connection
    // The first connection is finished only once the second is attached. From here on, anything
    // still using the old one would fail, so the save below shows that the open dataset moved
    // across.
    PQfinish(first);
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.UpdatesPending());
    saveOnce();
    EXPECT_EQ(count("id = 500"), "1");
    q.Close();
    db.Close();
    PQfinish(second);
}

TEST_F(Hardening, AReconnectAfterALostConnectionKeepsThePostedRowAndTheRetryWritesItOnce) {
    db.Params = {QString::fromStdString("dbname=" + dbname)};
    db.Open();
    openCached();
    insertRow(501);
    // Ends db's own server process from the side connection, which leaves db holding a handle
    // whose other end is gone.
    kt::exec(side,
             "select pg_terminate_backend(" + std::to_string(PQbackendPID(db.handle())) + ")");
    // Termination is asynchronous, so the pause lets the backend go before the save tries to use
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // saveOnce also calls Rollback on the dead connection. That call must not replace the
    // ConnectionLost being rethrown.
    EXPECT_THROW(saveOnce(), ConnectionLost);
    EXPECT_TRUE(q.UpdatesPending()) << "the cache survives the lost connection";
    db.Reconnect();
    saveOnce();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(count("id = 501"), "1") << "written once";
}

TEST_F(Hardening, ACommitWhoseReplyIsLostIsReportedAsCommittedAndNotWrittenAgain) {
    kt::PgProxy proxy;
    openThroughProxy(proxy);
    QStringList said;
    db.OnMessage = [&](const QString& m) { said << m; };
    openCached();
    insertRow(502);
    db.StartTransaction();
    q.ApplyUpdates();
    // Armed after ApplyUpdates, so the insert has already gone through and the fault falls on the
    // COMMIT.
    proxy.arma(kt::PgProxy::Falha::PerdeRespostaDoCommit);
    EXPECT_NO_THROW(db.Commit());
    // Shows that the fault really happened; without it the test could pass on an ordinary commit.
    EXPECT_EQ(proxy.commitsPerdidos(), 1);
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains("confirma que ela foi gravada"));
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(count("id = 502"), "1");
    // A second save has nothing left to write.
    saveOnce();
    EXPECT_EQ(count("id = 502"), "1");
}

TEST_F(Hardening, ACommitLostOnItsWayIsReportedAsNothingWrittenAndTheRetryWritesOnce) {
    kt::PgProxy proxy;
    openThroughProxy(proxy);
    openCached();
    insertRow(503);
    db.StartTransaction();
    q.ApplyUpdates();
    // Here the COMMIT itself is lost, not its reply, so the server ends the transaction without
    // writing row 503.
    proxy.arma(kt::PgProxy::Falha::PerdeCommit);
    try {
        db.Commit();
        ADD_FAILURE() << "a lost commit passed for a success";
    } catch (const CommitUnknown&) {
        ADD_FAILURE() << "the server knows the transaction was aborted";
    } catch (const ConnectionLost& e) {
        EXPECT_TRUE(e.message().contains("nada foi gravado"));
    }
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(count("id = 503"), "0");
    // No Reconnect() comes first, unlike after the terminated backend: db is expected to be usable
    // again once the failed Commit has reported its outcome.
    saveOnce();
    EXPECT_EQ(count("id = 503"), "1");
}

TEST_F(Hardening, ACommitOfUnknownOutcomeFoundCommittedKeepsWhatWasTypedSincePending) {
    kt::PgProxy proxy;
    openThroughProxy(proxy);
    openCached();
    insertRow(504);
    // A second kind of change beside the insert: row 1 goes from 'linha 1' to 'antes', so both an
    // inserted and a modified row are in doubt later.
    q.Locate("ID", 1);
    q.Edit();
    q.FieldByName("NOME").SetAsString("antes");
    q.Post();
    db.StartTransaction();
    q.ApplyUpdates();
    // The reply is lost and the server cannot be reached to ask about it.
    proxy.arma(kt::PgProxy::Falha::PerdeRespostaDoCommit);
    // With new connections refused as well, db cannot find out what became of the transaction, and
    // Commit has to throw CommitUnknown.
    proxy.recusaConexoes(true);
    EXPECT_THROW(db.Commit(), CommitUnknown);
    EXPECT_TRUE(q.UpdatesPending());
    // The user goes on typing on one of the rows that were written.
    q.Locate("ID", 1);
    q.Edit();
    q.FieldByName("NOME").SetAsString("depois");
    q.Post();
    proxy.recusaConexoes(false);
    db.Reconnect();
    // The doubt is settled here. Instead of beginning a transaction, the call reports that the
    // earlier one was committed, and by then the cache has been brought in line with it. A caller
    // that took this for an ordinary failure and sent the old rows again would insert 504 twice.
    EXPECT_THROW(db.StartTransaction(), AlreadyCommitted);
    EXPECT_EQ(count("id = 504"), "1");
    EXPECT_EQ(count("id = 1 and nome = 'antes'"), "1");
    ASSERT_TRUE(q.Locate("ID", 504));
    EXPECT_EQ(q.RowUpdateStatus(), UpdateStatus::Unmodified) << "what was written is stored";
    ASSERT_TRUE(q.Locate("ID", 1));
    EXPECT_EQ(q.RowUpdateStatus(), UpdateStatus::Modified) << "what was typed since is pending";
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "depois");
    // The old value has moved from 'linha 1' to 'antes'. The row's version must have moved as
    // well, or the save below would be refused as stale.
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), "antes")
        << "stored as the server has it";
    saveOnce();  // writes only the change typed since: the insert again would be refused
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(count("id = 1 and nome = 'depois'"), "1");
    EXPECT_EQ(count("id = 504"), "1");
}

TEST_F(Hardening, AStaleModifyOrDeleteIsRefusedWholeAndNamesTheRow) {
    db.attach(kt::connect(dbname));
    openCached();
    // Rows 1 to 50 become 'nova 0' to 'nova 49', so row 30 holds 'nova 29' and the message below
    // must name the key, not that text.
    for (int i = 0; i < 50; ++i) {
        q.Edit();
        q.FieldByName("NOME").SetAsString(QString("nova %1").arg(i));
        q.Post();
        q.Next();
    }
    kt::exec(side, "delete from tst_h where id = 30");  // someone else removes a row
    const int before = db.statementCount();
    try {
        saveOnce();
        ADD_FAILURE() << "the stale row was taken for written";
    } catch (const StaleRow& e) {
        EXPECT_TRUE(e.message().contains("o registro 30 foi")) << e.message().toStdString();
    }
    // The count covers the whole of saveOnce, transaction statements included. Sending 50 updates
    // one by one would go far beyond 4.
    EXPECT_LE(db.statementCount() - before, 4) << "one round trip for the whole apply";
    EXPECT_TRUE(q.UpdatesPending());
    // The 49 updates that did match are rolled back with the refused one. The fixture's names
    // begin with 'linha', so the pattern counts just the edits.
    EXPECT_EQ(count("nome like 'nova%'"), "0") << "nothing of the apply stays";
    // The handle is taken before Close(), while db still has it, so that the attached connection
    // can be finished afterwards.
    PGconn* c = db.handle();
    db.Close();
    PQfinish(c);
}

TEST_F(Hardening, APipelinedApplyWritesEveryKindInCacheOrder) {
    db.attach(kt::connect(dbname));
    openCached();
    q.Locate("ID", 2);
    q.Delete();
    // If the cache were sent grouped by kind with inserts first, this row would break the primary
    // key, as the old row 2 would still be there.
    insertRow(2);  // the same key again after its delete: order matters
    q.Locate("ID", 3);
    q.Edit();
    q.FieldByName("VALOR").SetAsString("999,99");
    q.Post();
    saveOnce();
    EXPECT_EQ(count("id = 2 and nome = 'nova'"), "1");
    EXPECT_EQ(count("id = 3 and valor = 999.99"), "1");
    PGconn* c = db.handle();
    db.Close();
    PQfinish(c);
}

TEST_F(Hardening, IntegralParametersKeepTheKeyIndexUsable) {
    db.attach(kt::connect(dbname));
    kt::exec(side,
             "create table tst_k8 (id bigint primary key); create table tst_k4 (id integer primary "
             "key); create table tst_kn (id numeric(10) primary key);"
             "insert into tst_k8 select generate_series(1, 1000); insert into tst_k4 select "
             "generate_series(1, 1000); insert into tst_kn select generate_series(1, 1000);"
             "analyze tst_k8; analyze tst_k4; analyze tst_kn;");
    // Makes the planner choose a sequential scan only when it has no other way. A plan without an
    // index then means that the parameter's type ruled the index out, not that the table is small.
    db.execDirect("set enable_seqscan = off");
    for (const char* t : {"tst_k8", "tst_k4", "tst_kn"}) {
        // Tries a 64-bit and a 32-bit key against each column type, six plans in all. A parameter
        // sent as numeric would turn the bigint and integer columns into numeric for the
        // comparison, and their indexes could not serve it.
        for (const QVariant& key : {QVariant(qint64(7)), QVariant(7)}) {
            Result r = db.exec(std::string("explain select * from ") + t + " where id = $1",
                               {ParamValue::fromVariant(key)});
            std::string plan;
            // EXPLAIN returns one row per plan line. They are joined so that "Index" is found at
            // any depth, including in a bitmap index scan.
            for (int i = 0; i < PQntuples(r.get()); ++i) plan += PQgetvalue(r.get(), i, 0);
            EXPECT_NE(plan.find("Index"), std::string::npos) << t << ": " << plan;
        }
    }
    EXPECT_EQ(ParamValue::fromVariant(qint64(7)).type, kInt8Type);
    EXPECT_EQ(ParamValue::fromVariant(7.5).type, kNumericType);
    PGconn* c = db.handle();
    db.Close();
    PQfinish(c);
}

TEST_F(Hardening, BadValuesAreRefusedWithTheFieldsName) {
    db.attach(kt::connect(dbname));
    openCached();
    // One edit serves every case. The refusals come from SetAsString itself, without a Post, and
    // Cancel at the end throws away the values that were taken.
    q.Edit();
    struct Case {
        const char* field;
        QString text;
        // Whether the field takes the text. For QTDE, "12,0" passes because its decimal part is
        // zero, while 2147483648 is one more than an integer column holds. For ID,
        // 9223372036854775807 is the last value that fits.
        bool ok;
    } cases[] = {
        {"VALOR", "nan", false},
        {"VALOR", "inf", false},
        {"VALOR", "-Infinity", false},
        {"VALOR", "1000", false},  // numeric(5,2) holds three digits before the point
        {"VALOR", "999,99", true},
        {"VALOR", "-999,99", true},
        {"ID", "9223372036854775808", false},  // 2^63
        {"ID", "9223372036854775807", true},
        {"ID", "-9223372036854775809", false},
        {"QTDE", "2147483648", false},  // beyond an integer column
        {"QTDE", "12,0", true},
        {"QTDE", "1e3", false},
        {"DATA", "01/01/-5", false},
        {"DATA", "01/01/0000", false},
        {"DATA", "00/01/2026", false},
        {"DATA", "01/01/26", true},
        {"NOME", QString("a") + QChar(0) + "b", false},
    };
    for (const Case& c : cases) {
        Field& f = q.FieldByName(c.field);
        if (c.ok) {
            EXPECT_NO_THROW(f.SetAsString(c.text)) << c.field << " " << c.text.toStdString();
            continue;
        }
        try {
            f.SetAsString(c.text);
            ADD_FAILURE() << c.field << " took " << c.text.toStdString();
        } catch (const Error& e) {
            // Refused dates need not name the field; for the other columns the message must
            // contain the name.
            if (QString(c.field) != "DATA") {
                EXPECT_TRUE(e.message().contains(c.field)) << e.message().toStdString();
            }
        }
    }
    // Reads what the one accepted DATA case, "01/01/26", left in the field.
    EXPECT_EQ(q.FieldByName("DATA").AsDate(), QDate(2026, 1, 1)) << "two-digit years: 2000s";
    EXPECT_THROW(q.FieldByName("VALOR").SetAsFloat(std::nan("")), Error);
    // 1e19 is above the bigint limit of about 9.22e18, so the range has to be checked for floating
    // values too, not just for typed text.
    EXPECT_THROW(q.FieldByName("ID").SetAsFloat(1e19), Error);
    // Parameters can be built without a field, so infinity and a zero character must be refused
    // here as well. PostgreSQL text cannot hold a zero character.
    EXPECT_THROW(ParamValue::fromVariant(std::numeric_limits<double>::infinity()), Error);
    EXPECT_THROW(ParamValue::fromVariant(QString("a") + QChar(0)), Error);
    q.Cancel();
    PGconn* c = db.handle();
    db.Close();
    PQfinish(c);
}

TEST_F(Hardening, PendingChangesAreNotDroppedByARefreshOrANewText) {
    db.attach(kt::connect(dbname));
    openCached();
    insertRow(504);
    // Rereading would replace the rows that carry the unsaved insert, so it is refused until the
    // cache is saved or cancelled. SetSQL follows the same rule.
    EXPECT_THROW(q.Refresh(), PendingChanges);
    EXPECT_THROW(q.SetSQL("select * from tst_h"), PendingChanges);
    EXPECT_TRUE(q.Active());
    EXPECT_TRUE(q.UpdatesPending());
    q.CancelUpdates();
    EXPECT_NO_THROW(q.Refresh());
    PGconn* c = db.handle();
    db.Close();
    PQfinish(c);
}

// ---------------------------------------------------------------- events and observers

TEST(DatasetEvents, EachOwnerAddsAndRemovesItsOwnHandlers) {
    MemTable t;
    t.AddField("X", FieldType::Integer);
    QStringList calls;
    // Held by pointer so that it can be destroyed while the table is still in use.
    auto lista = std::make_unique<QObject>();
    QObject detalhe;
    t.AfterScroll.add(lista.get(), [&](Dataset&) { calls << "lista"; });
    t.AfterScroll.add(&detalhe, [&](Dataset&) { calls << "detalhe"; });
    t.Open();
    EXPECT_EQ(calls, (QStringList{"lista", "detalhe"})) << "in the order they were added";
    calls.clear();
    // Removal goes by owner: the handler of lista stays, and the next Append calls it alone.
    t.AfterScroll.remove(&detalhe);
    t.Append();
    EXPECT_EQ(calls, QStringList{"lista"});
    lista.reset();  // a window that goes takes its handlers with it
    calls.clear();
    t.Cancel();
    // Append called the handler earlier in the test, so silence here shows that it went with its
    // owner. The event then tests false because no handler is left.
    t.Append();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(t.AfterScroll);
}

TEST(DatasetEvents, ADataSourceOutlivingItsDatasetLetsItGo) {
    auto t = std::make_unique<MemTable>();
    t->AddField("X", FieldType::Integer);
    t->Open();
    DataSource ds(t.get());
    QList<DatasetEvent> seen;
    QObject::connect(&ds, &DataSource::changed, [&](DatasetEvent ev, int, Field*) { seen << ev; });
    // The dataset goes first, while ds still points to it. ds has to announce Destroyed and drop
    // the pointer, so that State() and Edit() below give plain answers instead of reaching a dead
    // object.
    t.reset();
    EXPECT_EQ(ds.DataSet(), nullptr);
    EXPECT_EQ(ds.State(), DatasetState::Inactive);
    EXPECT_TRUE(seen.contains(DatasetEvent::Destroyed));
    EXPECT_FALSE(ds.Edit());
}

TEST(DatasetEvents, AFailingObserverGoesToTheGuardAndLeavesTheDatasetSound) {
    QStringList caught;
    // The handler receives the exception as a pointer and rethrows it to read its message. It is
    // shared by all datasets and captures a local list, so the test must clear it before
    // returning.
    setObserverErrorHandler([&](std::exception_ptr p) {
        try {
            std::rethrow_exception(p);
        } catch (const Error& e) {
            caught << e.message();
        }
    });
    MemTable t;
    t.AddField("X", FieldType::Integer);
    t.CachedUpdates = true;
    DataSource ds(&t);
    // Throws at three points where the dataset is partway through its own work: opening, changing
    // a row and moving the cursor.
    QObject::connect(&ds, &DataSource::changed, [](DatasetEvent ev, int, Field*) {
        if (ev == DatasetEvent::Opened || ev == DatasetEvent::RowChanged ||
            ev == DatasetEvent::Scrolled)
            throw Error("falha do controle");
    });
    EXPECT_NO_THROW(t.Open());
    EXPECT_EQ(t.State(), DatasetState::Browse);
    t.Append();
    t.FieldByName("X").SetAsInteger(1);
    // The row must be complete despite the throw: state back to Browse, one record, and the change
    // still pending.
    EXPECT_NO_THROW(t.Post());
    EXPECT_EQ(t.State(), DatasetState::Browse);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_TRUE(t.UpdatesPending());
    EXPECT_FALSE(caught.isEmpty());
    setObserverErrorHandler({});
}

// The row version is the update object's default: a statement set that does not compare it is
// refused before anything is sent, unless it says it must not compare; a versioned set refuses
// a row someone else wrote with the engine's message, naming the row by the field asked.
TEST_F(Hardening, TheUpdateObjectComparesTheRowVersionUnlessToldNot) {
    db.attach(kt::connect(dbname));
    const QString versao = RowVersionColumn();
    // Each case pairs a query with its statements. nome labels the trace and is also the value
    // typed into NOME, so the later count finds exactly what that case wrote.
    struct Caso {
        const char* nome;
        QString select;
        QStringList modify, insert;
        bool compara;
        const char* recusa;  // part of the refusal; null: the apply goes through
    } casos[] = {
        {"modify without the version",
         "select id, nome, " + versao + " from tst_h order by id",
         {"update tst_h set nome = :NOME where id = :OLD_ID " + RowVersionReturning()},
         {},
         true,
         "não confere a versão do registro (:OLD_VERSAO_REGISTRO)"},
        {"query without the version",
         "select id, nome from tst_h order by id",
         {"update tst_h set nome = :NOME where id = :OLD_ID and " + RowVersionCondition() + " " +
          RowVersionReturning()},
         {},
         true,
         "não lê a versão do registro"},
        {"insert without the new version",
         "select id, nome, " + versao + " from tst_h order by id",
         {"update tst_h set nome = :NOME where id = :OLD_ID and " + RowVersionCondition() + " " +
          RowVersionReturning()},
         {"insert into tst_h (id, nome) values (:ID, :NOME)"},
         true,
         "não devolve a nova versão do registro"},
        {"told not to compare",
         "select id, nome from tst_h order by id",
         {"update tst_h set nome = :NOME where id = :OLD_ID"},
         {"insert into tst_h (id, nome) values (:ID, :NOME)"},
         false,
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        q.Close();
        // Lives for one pass of the loop while q keeps a pointer to it. The next pass closes q
        // before putting its own object there.
        UpdateSQL upd;
        upd.ModifySQL = c.modify;
        upd.InsertSQL = c.insert;
        upd.CompareRowVersion = c.compara;
        q.UpdateObject = &upd;
        q.CachedUpdates = true;
        q.SetSQL(c.select);
        q.Open();
        q.Edit();
        q.FieldByName("NOME").SetAsString(c.nome);
        q.Post();
        if (!c.insert.isEmpty()) {
            q.Append();
            // Outside the fixture's keys 1 to 100, so the insert cannot clash with an existing
            // row.
            q.FieldByName("ID").SetAsInteger(900);
            q.FieldByName("NOME").SetAsString(c.nome);
            q.Post();
        }
        if (!c.recusa) {
            EXPECT_NO_THROW(saveOnce());
            // Two rows carry the name: row 1, which was edited, and row 900, which was added.
            EXPECT_EQ(count(std::string("nome = '") + c.nome + "'"), "2");
            kt::exec(side, "delete from tst_h where id = 900");
            continue;
        }
        try {
            saveOnce();
            ADD_FAILURE() << "applied";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.recusa)))
                << e.message().toStdString();
        }
        EXPECT_TRUE(q.UpdatesPending());
        EXPECT_EQ(count(std::string("nome = '") + c.nome + "'"), "0") << "nothing sent";
        // Drops the refused change, since SetSQL in the next pass would not accept a new text over
        // pending rows.
        q.CancelUpdates();
    }

    // Versioned: the row another session wrote since is refused, named by the field asked.
    q.Close();
    UpdateSQL upd;
    upd.ModifySQL = {"update tst_h set nome = :NOME where id = :OLD_ID and " +
                     RowVersionCondition() + " " + RowVersionReturning()};
    upd.StaleKeyField = "NOME";
    q.UpdateObject = &upd;
    q.SetSQL("select id, nome, " + versao + " from tst_h order by id");
    q.Open();
    EXPECT_FALSE(q.FieldByName(kRowVersionField).Visible) << "no grid shows the version";
    q.Edit();
    q.FieldByName("NOME").SetAsString("minha");
    q.Post();
    saveOnce();  // a save from the row this session wrote compares the version it got back
    q.Edit();
    q.FieldByName("NOME").SetAsString("minha de novo");
    q.Post();
    saveOnce();
    // An update of any column gives the row a new xmin, so the next save is stale even though nome
    // was left alone.
    kt::exec(side, "update tst_h set valor = 7 where id = 1");  // only another column
    q.Edit();
    q.FieldByName("NOME").SetAsString("terceira");
    q.Post();
    try {
        saveOnce();
        ADD_FAILURE() << "the stale row was written";
    } catch (const StaleRow& e) {
        // The row is named by the value now in the field, 'terceira', not by the stored 'minha de
        // novo'.
        EXPECT_EQ(e.message().toStdString(),
                  "ATENÇÃO! Operação Cancelada, o registro terceira foi alterado ou "
                  "excluído por outro usuário!");
    }
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "terceira");
    EXPECT_EQ(count("id = 1 and nome = 'minha de novo' and valor = 7"), "1");

    // With no field asked, the row is named by the key its statement finds it by, wherever
    // the query reads that key, not by the query's first column.
    q.CancelUpdates();
    q.Close();
    upd.StaleKeyField.clear();
    // The key is taken from the statement's :OLD_ID, and the version parameter is not counted as
    // part of it. An insert looks for no existing row, so it has no key.
    EXPECT_EQ(upd.KeyFields(UpdateKind::Modify), QStringList{"ID"});
    EXPECT_TRUE(upd.KeyFields(UpdateKind::Insert).isEmpty());
    // id is read third here, so the message must say "registro 1"; taking the first column would
    // give 'quarta'.
    q.SetSQL("select nome, valor, id, " + versao + " from tst_h order by id");
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("quarta");
    q.Post();
    kt::exec(side, "update tst_h set valor = 8 where id = 1");
    try {
        saveOnce();
        ADD_FAILURE() << "the stale row was written";
    } catch (const StaleRow& e) {
        EXPECT_EQ(e.message().toStdString(),
                  "ATENÇÃO! Operação Cancelada, o registro 1 foi alterado ou excluído por "
                  "outro usuário!");
    }
    q.CancelUpdates();
    PGconn* conn = db.handle();
    // q points to upd, which is local to this test, so it is closed here and not left open until
    // TearDown.
    q.Close();
    db.Close();
    PQfinish(conn);
}
