// The one-statement helpers every room calls, against the real server: one value, one row, a
// statement's touched rows, a null parameter, another database, a read retried once on a lost
// connection, and a null field's text.
#include "platform/db/Consultas.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace korva::db;
namespace kt = korva::test;

namespace {

// Checks the query helpers against a real server. Each test gets a new database with three
// tst_conta rows and two sessions on it: db, opened from Params, which the helpers use when no
// database is passed, and side, a plain connection that sees just what has been committed. A test
// runs a helper through db, then asks side what really reached the table. The table has to exist
// before db opens and the helpers run, so SetUp creates it first.
struct Consultas : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* side = kt::connect(dbname);
    Database db{"Data_Base"};

    void SetUp() override {
        kt::ownerExec(dbname,
                      "create table tst_conta (id numeric(10) primary key, nome varchar(40),"
                      " valor numeric(15,2));"
                      "insert into tst_conta values (1,'um',10.50),(2,'dois',null),(3,'três',30)");
        db.Params = {QString::fromStdString("dbname=" + dbname)};
        db.Open();
    }
    void TearDown() override {
        db.Close();
        PQfinish(side);
    }
    std::string sideValue(const std::string& sql) {
        PGresult* r = PQexec(side, sql.c_str());
        std::string v = PQntuples(r) ? PQgetvalue(r, 0, 0) : "<none>";
        PQclear(r);
        return v;
    }
};

}  // namespace

TEST_F(Consultas, ConsultaGivesTheFirstColumnOfTheFirstRowOrNull) {
    // Rows 2 and 3 both match; the order by decides that 'dois' is first, and the id column is
    // ignored.
    EXPECT_EQ(Consulta("select nome, id from tst_conta where id >= :ID order by id", {{"ID", 2}})
                  .toString(),
              "dois");
    // A missing row and a null column give the same null QVariant, so a caller cannot tell the two
    // apart from the result.
    EXPECT_TRUE(Consulta("select nome from tst_conta where id = :ID", {{"ID", 9}}).isNull());
    EXPECT_TRUE(Consulta("select valor from tst_conta where id = :ID", {{"ID", 2}}).isNull());
}

TEST_F(Consultas, RegistroGivesEveryColumnOfTheFirstRowOrNothing) {
    const auto linha =
        Registro("select id, nome, valor from tst_conta where id = :ID", {{"ID", 3}});
    ASSERT_TRUE(linha);
    ASSERT_EQ(linha->size(), 3);
    EXPECT_EQ((*linha)[0].toInt(), 3);
    EXPECT_EQ((*linha)[1].toString(), "três");
    EXPECT_EQ((*linha)[2].toDouble(), 30.0);
    // No row gives an empty optional, not a list without columns, so the result must be tested
    // before it is dereferenced.
    EXPECT_FALSE(Registro("select id from tst_conta where id = :ID", {{"ID", 9}}));
}

TEST_F(Consultas, ANullParameterTravelsAsNull) {
    // An invalid QVariant and typed nulls of int and QString must reach the server alike. The cast
    // gives the parameter a type the server could not infer from "is null" alone.
    for (const QVariant& nulo : {QVariant(), QVariant(QMetaType::fromType<int>()),
                                 QVariant(QMetaType::fromType<QString>())})
        EXPECT_EQ(Consulta("select case when cast(:X as text) is null then 'nulo' else 'valor' end",
                           {{"X", nulo}})
                      .toString(),
                  "nulo")
            << nulo.typeName();
    EXPECT_EQ(Executa("update tst_conta set nome = :NOME where id = :ID",
                      {{"NOME", QVariant()}, {"ID", 1}}),
              1);
    EXPECT_EQ(sideValue("select coalesce(nome, '<null>') from tst_conta where id = 1"), "<null>");
}

TEST_F(Consultas, ExecutaCountsTheRowsItTouchedOnTheDatabaseItIsGiven) {
    EXPECT_EQ(Executa("update tst_conta set valor = 1 where id > :ID", {{"ID", 1}}), 2);
    EXPECT_EQ(Executa("delete from tst_conta where id = :ID", {{"ID", 9}}), 0);
    // The other session already sees both rows, so a statement run outside a transaction is
    // committed on its own.
    EXPECT_EQ(sideValue("select count(*) from tst_conta where valor = 1"), "2");

    Database outro{"Outro_Banco"};
    // outro borrows the fixture's connection. Its Close must leave that connection open, because
    // TearDown still calls PQfinish on it.
    outro.attach(side);
    outro.StartTransaction();
    EXPECT_EQ(Executa("delete from tst_conta where id = :ID", {{"ID", 3}}, &outro), 1);
    EXPECT_EQ(Consulta("select count(*) from tst_conta", {}).toInt(), 3)
        << "the module's connection does not see the other session's open work";
    outro.Rollback();
    outro.Close();
}

TEST_F(Consultas, AReadOnALostConnectionRunsOnceMoreOnANewSession) {
    const std::string pid = std::to_string(PQbackendPID(db.handle()));
    kt::exec(side, "select pg_terminate_backend(" + pid + ")");
    // pg_terminate_backend merely signals the process. This waits up to 100 x 20 ms, two seconds,
    // for it to go, so that the read below meets a dead connection.
    for (int i = 0;
         i < 100 && sideValue("select count(*) from pg_stat_activity where pid = " + pid) != "0";
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // The block runs once on the dead session and once on the new one, hence 2. Whatever is passed
    // in must bear being run twice.
    int vezes = 0;
    QVariant nome;
    LeReconectando([&] {
        ++vezes;
        nome = Consulta("select nome from tst_conta where id = :ID", {{"ID", 1}});
    });
    EXPECT_EQ(vezes, 2);
    EXPECT_EQ(nome.toString(), "um");

    vezes = 0;
    EXPECT_THROW(LeReconectando([&] {
                     ++vezes;
                     Consulta("select nome from tabela_que_nao_existe", {});
                 }),
                 Error);
    EXPECT_EQ(vezes, 1) << "only a lost connection is read again";
}

TEST_F(Consultas, VazioSeNuloReadsANullFieldAsEmptyText) {
    Query q;
    q.SetSQL("select nome, valor from tst_conta where id = 2");
    q.Open();
    EXPECT_EQ(vazioSeNulo(q.FieldByName("NOME")), "dois");
    // The text is empty here because row 2 has a null valor.
    EXPECT_TRUE(vazioSeNulo(q.FieldByName("VALOR")).isEmpty());
}
