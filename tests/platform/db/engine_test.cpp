// How the engine talks to the server: texts run again are prepared once per connection, a
// round trip inside a transaction carries one savepoint (and no release), and timestamps read
// as local date-times look the zone up once.
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace korva::db;
namespace kt = korva::test;

namespace {

struct Engine : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname);
    Database db{"Data_Base"};

    void SetUp() override {
        kt::exec(conn,
                 "create table tst_linha (id numeric(10) primary key, nome varchar(40),"
                 " valor numeric(15,2) check (valor >= 0), data timestamp(0));"
                 "insert into tst_linha select g, 'linha ' || g, g, timestamp '2026-03-01 "
                 "10:30:00' + g * interval '1 day' from generate_series(1, 100) g");
        db.attach(conn);
    }
    void TearDown() override {
        db.Close();
        PQfinish(conn);
        PQfinish(side);
    }
    std::string sideValue(const std::string& sql) {
        PGresult* r = PQexec(side, sql.c_str());
        std::string v =
            PQntuples(r) ? (PQgetisnull(r, 0, 0) ? "<null>" : PQgetvalue(r, 0, 0)) : "<none>";
        PQclear(r);
        return v;
    }
    // Statements prepared on this session, as the server lists them.
    int preparedOnServer() {
        Query q;
        q.SetSQL("select count(*) as n from pg_prepared_statements where name like 'korva_p%'");
        q.Open();
        return int(q.FieldByName("N").AsInteger());
    }
    std::string nome(int id) {
        Query q;
        q.SetSQL("select nome from tst_linha where id = :ID");
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        return q.FieldByName("NOME").AsString().toStdString();
    }
};

}  // namespace

TEST_F(Engine, ATextRunAgainIsPreparedOnceAndKeepsAnsweringRight) {
    const int antes = db.preparedCount();
    const char* texto = "select nome, valor from tst_linha where id = :ID";
    for (int id = 1; id <= 5; ++id) {
        Query q;
        q.SetSQL(texto);
        q.ParamByName("ID").SetAsInteger(id);
        q.Open();
        EXPECT_EQ(q.FieldByName("NOME").AsString(), QString("linha %1").arg(id));
        // The first run goes unprepared; from the second the text is kept.
        EXPECT_EQ(db.preparedCount() - antes, id == 1 ? 0 : 1) << id;
    }
    EXPECT_EQ(preparedOnServer(), db.preparedCount());
    // A kept statement whose table changed shape is prepared again, not refused.
    kt::exec(side, "alter table tst_linha add column extra varchar(5) default 'x'");
    Query q;
    q.SetSQL("select * from tst_linha where id = :ID");
    for (int i = 0; i < 3; ++i) {
        if (i == 2) kt::exec(side, "alter table tst_linha drop column extra");
        q.Close();
        q.ParamByName("ID").SetAsInteger(7);
        ASSERT_NO_THROW(q.Open()) << i;
        EXPECT_EQ(q.FieldByName("NOME").AsString(), "linha 7");
        EXPECT_EQ(q.FindField("EXTRA") != nullptr, i < 2) << i;
    }
}

TEST_F(Engine, OneSavepointPerRoundTripStillUndoesOnlyTheRefusedStatement) {
    db.StartTransaction();
    // Past the savepoints kept before they are released together.
    const int n = Database::kStatementSavepoints * 2 + 5;
    for (int id = 1; id <= n; ++id) {
        Query u;
        u.SetSQL("update tst_linha set nome = 'novo' where id = :ID");
        u.ParamByName("ID").SetAsInteger(id);
        u.ExecSQL();
        EXPECT_LE(db.statementSavepoints(), Database::kStatementSavepoints);
        if (id % 10 == 0) {
            // Refused in the middle: only it is undone.
            Query bad;
            bad.SetSQL("update tst_linha set valor = -1 where id = :ID");
            bad.ParamByName("ID").SetAsInteger(id);
            EXPECT_THROW(bad.ExecSQL(), ServerError);
        }
    }
    // A named savepoint of a helper, rolled back, takes back only what came after it.
    db.Savepoint("ajudante");
    Query depois;
    depois.SetSQL("update tst_linha set nome = 'desfeito' where id = :ID");
    depois.ParamByName("ID").SetAsInteger(1);
    depois.ExecSQL();
    EXPECT_EQ(nome(1), "desfeito");
    db.RollbackToSavepoint("ajudante");
    EXPECT_EQ(nome(1), "novo");
    Query bad;
    bad.SetSQL("select 1 / 0");
    EXPECT_THROW(bad.Open(), ServerError);
    EXPECT_EQ(nome(2), "novo") << "the transaction goes on after a refused read";
    db.Commit();
    EXPECT_EQ(db.statementSavepoints(), 0);
    EXPECT_EQ(sideValue("select count(*) from tst_linha where nome = 'novo'"), std::to_string(n));
    EXPECT_EQ(sideValue("select count(*) from tst_linha where valor < 0"), "0");
}

TEST_F(Engine, ABatchInTheCallersTransactionIsUndoneWholeAndAlone) {
    db.StartTransaction();
    Query a;
    a.SetSQL("update tst_linha set nome = 'antes' where id = 1");
    a.ExecSQL();
    Query q;
    UpdateSQL u;
    q.SetSQL("select id, nome, valor from tst_linha where id in (2, 3) order by id");
    u.ModifySQL = {"update tst_linha set nome = :NOME, valor = :VALOR where id = :OLD_ID"};
    u.CompareRowVersion = false;  // this test is about the batch's savepoint, not stale rows
    q.UpdateObject = &u;
    q.CachedUpdates = true;
    q.Open();
    q.Edit();
    q.FieldByName("NOME").SetAsString("lote");
    q.Post();
    q.Next();
    q.Edit();
    q.FieldByName("VALOR").SetAsFloat(-3);  // refused by the check
    q.Post();
    EXPECT_THROW(q.ApplyUpdates(), ServerError);
    EXPECT_EQ(nome(2), "linha 2") << "the batch is undone whole";
    EXPECT_EQ(nome(1), "antes") << "the work before it stays";
    db.Commit();
    EXPECT_EQ(sideValue("select nome from tst_linha where id = 1"), "antes");
}

TEST_F(Engine, TimestampsReadAsLocalDateTimesWithTheZoneReadOnce) {
    // The engine names the system zone once; local time stays what it was.
    ASSERT_TRUE(qEnvironmentVariableIsSet("TZ"));
    Query q;
    q.SetSQL("select id, data from tst_linha where id in (1, 60) order by id");
    q.Open();
    const QDateTime d = q.FieldByName("DATA").AsDateTime();
    EXPECT_EQ(d, QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
    EXPECT_EQ(d.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(d.toString("yyyy-MM-dd HH:mm:ss"), "2026-03-02 10:30:00");
    q.Last();
    EXPECT_EQ(q.FieldByName("DATA").AsDateTime(), QDateTime(QDate(2026, 4, 30), QTime(10, 30)));
}

TEST_F(Engine, ASessionLentAgainTakesTheSameTextsWithoutClashingNames) {
    // The host keeps its connection while the module is released and loaded again: each
    // load is a fresh engine on the same server session.
    const char* texto = "select nome from tst_linha where id = :ID";
    auto roda = [&](Database& engine) {
        for (int id = 1; id <= 3; ++id) {
            Query q;
            q.setDatabase(&engine);
            q.SetSQL(texto);
            q.ParamByName("ID").SetAsInteger(id);
            ASSERT_NO_THROW(q.Open()) << id;
            EXPECT_EQ(q.FieldByName("NOME").AsString(), QString("linha %1").arg(id));
        }
    };
    auto preparados = [&] {
        PGresult* r = PQexec(conn, "select count(*) from pg_prepared_statements");
        const std::string n = PQgetvalue(r, 0, 0);
        PQclear(r);
        return n;
    };
    roda(db);
    ASSERT_GT(db.preparedCount(), 0);
    db.Close();
    // Released: what this engine prepared left the session with it.
    EXPECT_EQ(preparados(), "0");
    {
        Database segundo{"Data_Base"};
        segundo.attach(conn);
        roda(segundo);
        // Released inside a failed transaction of the host: the names stay behind ...
        kt::exec(conn, "begin");
        PQclear(PQexec(conn, "select 1 / 0"));
        segundo.Close();
        kt::exec(conn, "rollback");
    }
    EXPECT_EQ(preparados(), "1");
    // ... and the next engine on the session still prepares the same text.
    Database terceiro{"Data_Base"};
    terceiro.attach(conn);
    roda(terceiro);
    terceiro.Close();
}
