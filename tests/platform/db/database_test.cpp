// The record engine against the real server.
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva::db;
namespace kt = korva::test;

namespace {

// Runs queries, parameters, cached edits and transactions against a real server. Each test has a
// new database with three tst_item rows, db attached to conn, and side as a second session that
// shows what is committed. Cached edits go from Post into the query's cache, then through
// ApplyUpdates and the UpdateSQL statements to the server, inside a transaction the caller opens.
// CommitUpdates comes after Commit, because it clears the cache that a retry would need.
struct Server : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname);  // a second session to see what is committed
    Database db{"Data_Base"};

    void SetUp() override {
        kt::ownerExec(dbname,
                      "create table tst_item (id numeric(10) primary key, nome varchar(40),"
                      " valor numeric(15,2) check (valor >= 0), data timestamp(0));"
                      "insert into tst_item values (1,'um',10.50,'2026-12-01 08:00:00'),"
                      "(2,'dois',20,null),(3,'três',30.25,null)");
        // db borrows conn and does not own it, so TearDown closes db first and then finishes the
        // connection itself.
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
    void setupCached(Query& q, UpdateSQL& u) {
        // xmin is the id of the transaction that wrote this version of the row, so it serves as a
        // row version. The query must select it as versao_registro for the statements below to
        // have an old value to compare.
        q.SetSQL(
            "select id, nome, valor, data, cast(cast(xmin as text) as bigint) as versao_registro "
            "from tst_item"
            " /* Clausula WHERE */ order by id");
        // OLD_ parameters carry the values as read, before editing. The update matches just when
        // the row still has the version that was read, and it returns the new version so the same
        // cached row can be changed again later.
        u.ModifySQL = {"update tst_item set nome = :NOME, valor = :VALOR where id = :OLD_ID",
                       "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO",
                       "returning cast(cast(xmin as text) as bigint) as versao_registro"};
        u.InsertSQL = {"insert into tst_item (id, nome, valor) values (:ID, :NOME, :VALOR)",
                       "returning cast(cast(xmin as text) as bigint) as versao_registro"};
        // A delete is guarded by the same version, but leaves no row behind, so it returns
        // nothing.
        u.DeleteSQL = {"delete from tst_item where id = :OLD_ID",
                       "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO"};
        q.UpdateObject = &u;
        q.CachedUpdates = true;
        q.Open();
    }
};

}  // namespace

// Named parameters become $1, $2 and so on in order of first appearance. A repeated name shares
// its number, so ":a, :B, :a" gives "$1, $2, $1" and two names.
TEST(NamedParams, RewrittenOutsideLiteralsAndComments) {
    // Among the cases, "::int" is a cast and not a parameter, :c1 must not swallow part of :c10,
    // and a quoted name may hold spaces and accents. The dot after a pkg_ or PKG_ name becomes
    // "__", while config_korva keeps its dot. A dollar-quoted body keeps its :x as text, yet a
    // package call inside it is still rewritten; a package name in a plain literal is not.
    struct Case {
        const char* in;
        const char* out;
        QStringList names;
    } cases[] = {
        {"select :a, :B, :a from dual", "select $1, $2, $1 from dual", {"a", "B"}},
        {"select ':x', \":y\" -- :z\n, x::int from t",
         "select ':x', \":y\" -- :z\n, x::int from t",
         {}},
        {"/* :c */ begin v := :p; end;", "/* :c */ begin v := $1; end;", {"p"}},
        {"select 'it''s :n' || :n", "select 'it''s :n' || $1", {"n"}},
        {"select korva.pkg_korva.get_NO_INSERT from dual",
         "select korva.pkg_korva__get_NO_INSERT from dual",
         {}},
        {"select KORVA_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO(:S)",
         "select KORVA_PEC.PKG_ORDEM_COMPRA_GADO__DESCRICAO_SITUACAO($1)",
         {"S"}},
        {"select korva.config_korva.x, 'korva.pkg_a.b' from t",
         "select korva.config_korva.x, 'korva.pkg_a.b' from t",
         {}},
        {"where a.b=:c1 and d=:c10", "where a.b=$1 and d=$2", {"c1", "c10"}},
        {"set data = :\"Data Abate\" where id = :\"OLD_Número Ordem Compra\"",
         "set data = $1 where id = $2",
         {"Data Abate", "OLD_Número Ordem Compra"}},
        // Escape literals, dollar quotes and nested comments keep their text.
        {"select E'a\\' :x', :y", "select E'a\\' :x', $1", {"y"}},
        {"select e'\\\\', :y", "select e'\\\\', $1", {"y"}},
        {"do $$ begin perform :x; end $$; select :y",
         "do $$ begin perform :x; end $$; select $1",
         {"y"}},
        {"select $t$ :x $$ :y $t$, :z", "select $t$ :x $$ :y $t$, $1", {"z"}},
        {"/* a /* :x */ :y */ select :z", "/* a /* :x */ :y */ select $1", {"z"}},
        {"do $$ begin call korva.pkg_a.b(); end $$",
         "do $$ begin call korva.pkg_a__b(); end $$",
         {}},
    };
    for (auto& c : cases) {
        QStringList names;
        EXPECT_EQ(bindNamedParams(QString::fromUtf8(c.in), &names), c.out) << c.in;
        EXPECT_EQ(names, c.names) << c.in;
    }
}

TEST_F(Server, OpenReadsTypedFieldsWithExactDigits) {
    Query q;
    q.SetSQL(
        "select id, nome, valor, data, 12345678901234.56::numeric(20,2) grande from tst_item where "
        "id = :ID");
    q.ParamByName("ID").SetAsFloat(1);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // FieldName is in capitals, while Origin keeps the spelling the server gave.
    EXPECT_EQ(q.Fields(0).FieldName(), "ID");
    EXPECT_EQ(q.Fields(0).Origin, "id") << "the name to quote in SQL";
    EXPECT_EQ(q.FieldByName("nome").AsString(), "um");
    // AsServerText keeps the column's digits and point, "10.50"; AsString is the local form, with
    // a decimal comma and no trailing zero.
    EXPECT_EQ(q.FieldByName("VALOR").AsServerText(), "10.50");
    EXPECT_EQ(q.FieldByName("VALOR").AsString(), "10,5");
    EXPECT_EQ(q.FieldByName("GRANDE").AsServerText(), "12345678901234.56");
    EXPECT_EQ(q.FieldByName("DATA").AsString(), "01/12/2026 08:00:00");
    EXPECT_EQ(q.FieldByName("DATA").DataType(), FieldType::DateTime);
}

TEST_F(Server, EmptyTextParamIsNull) {
    Query q;
    // An empty string is sent as null, so the condition holds for each of the three rows. The
    // insert below shows the same rule storing a null.
    q.SetSQL("select count(*) n from tst_item where :P is null");
    q.ParamByName("P").SetAsString("");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 3);
    Query ins;
    ins.SetSQL("insert into tst_item (id, nome) values (:ID, :NOME)");
    ins.ParamByName("ID").SetAsInteger(4);
    ins.ParamByName("NOME").SetAsString("");
    ins.ExecSQL();
    EXPECT_EQ(ins.RowsAffected(), 1);
    EXPECT_EQ(sideValue("select nome from tst_item where id = 4"), "<null>");
}

TEST_F(Server, SettingSqlKeepsParamValuesByName) {
    Query q;
    q.SetSQL("select * from tst_item where id = :ID");
    q.ParamByName("ID").SetAsInteger(2);
    // The value was set under ID and the new text says :id, so names match without regard to case.
    q.SetSQL("select * from tst_item where id = :id or nome = :NOME");
    EXPECT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.ParamByName("ID").AsInteger(), 2);
    // NOME was never given a value and goes as null. "nome = null" is not true for any row, so
    // just row 2 comes back.
    q.Open();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
}

TEST_F(Server, CachedEditsApplyInOneTransaction) {
    Query q;
    UpdateSQL u;
    setupCached(q, u);
    // Open leaves the cursor on the first row, so this edits id 1. Post puts the change in the
    // cache and sends nothing to the server.
    q.Edit();
    q.FieldByName("VALOR").SetAsString("11,25");
    q.Post();
    q.Append();
    q.FieldByName("ID").SetAsInteger(5);
    q.FieldByName("NOME").SetAsString("cinco");
    q.Post();
    q.Locate("ID", 2);
    q.Delete();
    // ApplyUpdates sends the modify, the insert and the delete within this transaction, so they
    // stand or fall together.
    db.StartTransaction();
    q.ApplyUpdates();
    EXPECT_EQ(sideValue("select count(*) from tst_item"), "3") << "nothing visible before commit";
    db.Commit();
    // Commit alone does not touch the cache. CommitUpdates marks the edits as done, and without it
    // they would still be pending.
    q.CommitUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(sideValue("select valor from tst_item where id = 1"), "11.25");
    EXPECT_EQ(sideValue("select nome from tst_item where id = 5"), "cinco");
    EXPECT_EQ(sideValue("select count(*) from tst_item where id = 2"), "0");
}

TEST_F(Server, FailedApplyRollsBackAndKeepsTheCacheForARetry) {
    Query q;
    UpdateSQL u;
    setupCached(q, u);
    q.Edit();
    q.FieldByName("NOME").SetAsString("primeiro");
    q.Post();
    q.Next();
    q.Edit();
    // Post accepts -1 because the edit stays in the cache; the constraint is met when ApplyUpdates
    // sends the row.
    q.FieldByName("VALOR").SetAsFloat(-1);  // the check constraint refuses it
    q.Post();
    db.StartTransaction();
    EXPECT_THROW(q.ApplyUpdates(), ServerError);
    // The update of row 1 had already gone through when row 2 was refused, so the rollback has to
    // undo it as well.
    db.Rollback();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(sideValue("select nome from tst_item where id = 1"), "um");
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), -1) << "the user's value is still there";
    q.Edit();
    q.FieldByName("VALOR").SetAsFloat(22);
    q.Post();
    // Both rows are sent again. Row 1 must go with the version read at Open, because the one
    // returned by its first update vanished with the rollback and would match nothing.
    db.StartTransaction();
    q.ApplyUpdates();
    db.Commit();
    q.CommitUpdates();
    EXPECT_EQ(sideValue("select nome || '/' || valor from tst_item where id = 1"),
              "primeiro/10.50");
    EXPECT_EQ(sideValue("select valor from tst_item where id = 2"), "22.00");
}

TEST_F(Server, RefusedStatementLeavesEarlierWorkOfTheTransaction) {
    db.StartTransaction();
    Query a;
    a.SetSQL("update tst_item set nome = 'novo' where id = 1");
    a.ExecSQL();
    Query bad;
    bad.SetSQL("update tst_item set valor = -5 where id = 2");
    // PostgreSQL normally refuses further statements in a transaction after an error. For the
    // select below to work, the failed statement must be undone by itself, leaving the first
    // update in place.
    EXPECT_THROW(bad.ExecSQL(), ServerError);
    Query c;
    c.SetSQL("select nome from tst_item where id = 1");
    c.Open();
    EXPECT_EQ(c.FieldByName("NOME").AsString(), "novo");
    db.Commit();
    EXPECT_EQ(sideValue("select nome from tst_item where id = 1"), "novo");
}

TEST_F(Server, ServerErrorCarriesItsText) {
    Query q;
    q.SetSQL("select * from tabela_que_nao_existe");
    try {
        q.Open();
        FAIL();
    } catch (const ServerError& e) {
        EXPECT_TRUE(e.message().contains("tabela_que_nao_existe")) << e.message().toStdString();
        // 42P01 is PostgreSQL's SQLSTATE for an undefined table. Callers can test the code, since
        // the message text may vary with the server's language.
        EXPECT_EQ(e.sqlState(), "42P01");
    }
    EXPECT_FALSE(q.Active());
}

TEST_F(Server, KilledConnectionDuringApplyIsAnErrorAndNothingIsWritten) {
    Query q;
    UpdateSQL u;
    // The query is opened with the usual statements first; the replaced ModifySQL is used when the
    // updates are applied.
    setupCached(q, u);
    // The second row's statement ends its own session, as an administrator would.
    u.ModifySQL = {
        "update tst_item set nome = :NOME where id = :OLD_ID and cast(cast(xmin as text) as "
        "bigint) = :OLD_VERSAO_REGISTRO and",
        "(case when :OLD_ID = 2 then pg_terminate_backend(pg_backend_pid()) else true end)",
        "returning cast(cast(xmin as text) as bigint) as versao_registro"};
    // Changes rows 1 and 2, so row 1 is written before row 2 ends the session.
    for (int i = 0; i < 2; ++i) {
        q.Edit();
        q.FieldByName("NOME").SetAsString("x");
        q.Post();
        q.Next();
    }
    db.StartTransaction();
    // Losing the session also ends the transaction. InTransaction must turn false at once, and the
    // Rollback that a caller's error path would run must do nothing and not throw.
    EXPECT_THROW(q.ApplyUpdates(), ConnectionLost);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_NO_THROW(db.Rollback());
    EXPECT_TRUE(q.UpdatesPending());
    // The server discards the uncommitted update of row 1 when the session dies, while the cache
    // still holds both edits.
    EXPECT_EQ(sideValue("select count(*) from tst_item where nome = 'x'"), "0");
    Query after;
    after.SetSQL("select 1 x");
    // With an attached connection a later query reports the loss again; it does not open a new
    // session.
    EXPECT_THROW(after.Open(), ConnectionLost);
}

TEST_F(Server, CommitOfAFailedTransactionIsNotSuccess) {
    db.StartTransaction();
    db.execDirect("select 1 from dual");
    // Sent straight through conn, the error bypasses db, which still believes its transaction is
    // sound.
    PGresult* r = PQexec(conn, "select 1/0");  // spoils the transaction behind our back
    PQclear(r);
    // The server answers COMMIT on a failed transaction with ROLLBACK and no error. Commit must
    // therefore look at what was actually done, or the caller would take lost work for saved.
    EXPECT_THROW(db.Commit(), ServerError);
    EXPECT_FALSE(db.InTransaction());
}

TEST_F(Server, CancelUpdatesBringsBackADeletedRow) {
    Query q;
    UpdateSQL u;
    setupCached(q, u);
    q.Locate("ID", 2);
    q.Delete();
    EXPECT_EQ(q.RecordCount(), 2);
    q.CancelUpdates();
    ASSERT_EQ(q.RecordCount(), 3);
    q.Locate("ID", 2);
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "dois");
    // The row returns to its old place between 1 and 3, not to the end.
    EXPECT_EQ(q.RecNo(), 2);
}

TEST_F(Server, DatabaseKnowsItsOpenDatasets) {
    // Databases are found by name without regard to case, and find returns the same object, not a
    // copy.
    EXPECT_EQ(Database::find("data_base"), &db);
    // A Query built without a name uses Data_Base; db counts it from Open until it is closed.
    Query a, b;
    a.SetSQL("select 1 x");
    b.SetSQL("select 2 y");
    a.Open();
    b.Open();
    EXPECT_EQ(db.DataSetCount(), 2);
    db.CloseDataSets();
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(b.Active());
}

// Here Open makes the connection itself from Params, where the fixture above attaches a ready one.
TEST(Connection, OwnConnectionRunsAfterConnectOnce) {
    std::string name = kt::freshDatabase();
    Database db{"Outro"};
    db.Params = {QString::fromStdString("dbname=" + name)};
    int calls = 0;
    db.AfterConnect = [&](Database&) { ++calls; };
    db.Open();
    // A second Open on an open database does nothing, so AfterConnect is not run again.
    db.Open();
    EXPECT_EQ(calls, 1);
    Query q("OUTRO");
    q.SetSQL("select current_user u");
    q.Open();
    EXPECT_FALSE(q.FieldByName("U").AsString().isEmpty());
    db.Close();
    // Closing the database closes the queries open on it.
    EXPECT_FALSE(q.Active());
    Database bad{"Ruim"};
    bad.Params = {"dbname=nao_existe_xyz"};
    EXPECT_THROW(bad.Open(), Error);
    // A null connection is refused at attach, not at the first statement.
    EXPECT_THROW(bad.attach(nullptr), Error);
}
