// How the engine talks to the server: texts run again are prepared once per connection, a
// round trip inside a transaction carries one savepoint (and no release), and timestamps read
// as local date-times are converted once per value without touching the process's TZ.
#include "platform/db/Format.h"
#include "platform/db/Query.h"
#include "platform/db/ReadAhead.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

using namespace korva::db;
namespace kt = korva::test;

namespace {

// The zone the process started with, before any engine object existed.
const QByteArray g_tzAntes = qgetenv("TZ");

// The process's zone for a test, named in TZ, and the zone it had back after it.
struct ZonaDoTeste {
    QByteArray antes = qgetenv("TZ");
    explicit ZonaDoTeste(const char* tz) { mudaPara(tz); }
    ZonaDoTeste(const ZonaDoTeste&) = delete;
    ZonaDoTeste& operator=(const ZonaDoTeste&) = delete;
    ~ZonaDoTeste() {
        if (antes.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", antes);
        tzset();
    }
    void mudaPara(const char* tz) {
        qputenv("TZ", tz);
        tzset();
    }
};

struct Engine : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname, kt::kOwnerRole);  // fixtures; sees what is committed
    Database db{"Data_Base"};

    void SetUp() override {
        kt::ownerExec(dbname,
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
    // Round trips the client made on the connection while `fn` ran: each Sync of the extended
    // protocol or simple Query waits for the server's answer.
    template <class Fn>
    int roundTrips(Fn fn) {
        return korva::test::roundTrips(conn, fn);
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
    // The engine leaves the process's environment alone: TZ is what the process had.
    EXPECT_EQ(qgetenv("TZ"), g_tzAntes);
    Query q;
    q.SetSQL("select id, data from tst_linha where id in (1, 60) order by id");
    q.Open();
    const QDateTime d = q.FieldByName("DATA").AsDateTime();
    EXPECT_EQ(d, QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
    // The zone's offset of that local time, carried as a fixed offset (UTC where it is none).
    EXPECT_EQ(d.offsetFromUtc(), QDateTime(QDate(2026, 3, 2), QTime(10, 30)).offsetFromUtc());
    EXPECT_EQ(d.timeSpec(), d.offsetFromUtc() == 0 ? Qt::UTC : Qt::OffsetFromUTC);
    EXPECT_EQ(d.toString("yyyy-MM-dd HH:mm:ss"), "2026-03-02 10:30:00");
    q.Last();
    EXPECT_EQ(q.FieldByName("DATA").AsDateTime(), QDateTime(QDate(2026, 4, 30), QTime(10, 30)));
}

// A row read in place tells a null from an empty text and a value, through IsNull and every
// typed read alike, before and after the row is changed in the cache.
TEST_F(Engine, AValueReadInPlaceIsNullOnlyWhenTheServerSentNull) {
    Query q;
    q.SetSQL(
        "select 1::numeric as id, ''::varchar as vazio, null::varchar as nulo, 'x'::varchar as x,"
        " null::numeric as num, null::timestamp as quando");
    q.Open();
    for (int volta = 0; volta < 2; ++volta) {
        EXPECT_FALSE(q.FieldByName("X").IsNull());
        EXPECT_EQ(q.FieldByName("X").AsString(), "x");
        EXPECT_TRUE(q.FieldByName("NULO").IsNull());
        EXPECT_TRUE(q.FieldByName("NUM").IsNull());
        EXPECT_EQ(q.FieldByName("NUM").AsFloat(), 0);
        EXPECT_TRUE(q.FieldByName("QUANDO").IsNull());
        EXPECT_FALSE(q.FieldByName("QUANDO").AsDateTime().isValid());
        EXPECT_EQ(q.FieldByName("VAZIO").AsString(), "");
        q.Edit();  // the second round reads the edit buffer
    }
    q.Cancel();
    EXPECT_FALSE(q.FieldByName("X").IsNull());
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

TEST_F(Engine, QueriesOpenedTogetherShareOneRoundTripAndReadAsEachAlone) {
    Query linhas, soma, uma;
    linhas.SetSQL("select id, nome from tst_linha where id <= :N order by id");
    linhas.ParamByName("N").SetAsInteger(3);
    soma.SetSQL("select sum(valor) as s from tst_linha");
    uma.SetSQL("select nome from tst_linha where id = :ID");
    uma.ParamByName("ID").SetAsInteger(7);
    auto confere = [&](const char* quando) {
        EXPECT_EQ(linhas.RecordCount(), 3) << quando;
        EXPECT_EQ(soma.FieldByName("S").AsString(), "5050") << quando;
        EXPECT_EQ(uma.FieldByName("NOME").AsString(), "linha 7") << quando;
    };
    auto fecha = [&] {
        for (Query* q : {&linhas, &soma, &uma}) q->Close();
    };
    // New texts are prepared in the same round trip, outside a transaction and in one.
    EXPECT_EQ(roundTrips([&] { Query::OpenTogether({&linhas, &soma, &uma}); }), 1);
    confere("first");
    fecha();
    db.StartTransaction();
    EXPECT_EQ(roundTrips([&] { Query::OpenTogether({&linhas, &soma, &uma}); }), 1);
    confere("in a transaction");
    db.Commit();
    fecha();
    // A query whose BeforeOpen changes its parameter reads what it asks for.
    uma.BeforeOpen.add(
        [](Dataset& d) { static_cast<Query&>(d).ParamByName("ID").SetAsInteger(8); });
    Query::OpenTogether({&linhas, &soma, &uma});
    EXPECT_EQ(uma.FieldByName("NOME").AsString(), "linha 8");
    EXPECT_EQ(linhas.RecordCount(), 3);
}

TEST_F(Engine, ReadsSentAheadAreTakenByTheirStatementUntilAWriteDropsThem) {
    Query uma, soma, outra;
    uma.SetSQL("select nome from tst_linha where id = :ID");
    uma.ParamByName("ID").SetAsInteger(7);
    soma.SetSQL("select sum(valor) as s from tst_linha");
    EXPECT_EQ(roundTrips([&] { readAhead({&uma, &soma}); }), 1);
    EXPECT_EQ(readAheadWaiting(db), 2);
    // The same text with the same values: no round trip, the rows as read alone.
    EXPECT_EQ(roundTrips([&] { uma.Open(); }), 0);
    EXPECT_EQ(uma.FieldByName("NOME").AsString(), "linha 7");
    // Another value of the same text asks the server; what waits stays.
    outra.SetSQL(uma.Text());
    outra.ParamByName("ID").SetAsInteger(8);
    EXPECT_EQ(roundTrips([&] { outra.Open(); }), 1);
    EXPECT_EQ(outra.FieldByName("NOME").AsString(), "linha 8");
    EXPECT_EQ(readAheadWaiting(db), 1);
    // A write drops what waits: the sum is read again, with the new row.
    Query ins;
    ins.SetSQL("insert into tst_linha (id, nome, valor) values (500, 'nova', 1000)");
    ins.ExecSQL();
    EXPECT_EQ(readAheadWaiting(db), 0);
    EXPECT_EQ(roundTrips([&] { soma.Open(); }), 1);
    EXPECT_EQ(soma.FieldByName("S").AsString(), "6050");
    // Queries opened together take what waits and send only the rest.
    uma.Close();
    soma.Close();
    readAhead({&uma});
    EXPECT_EQ(roundTrips([&] { Query::OpenTogether({&uma, &soma}); }), 1);
    EXPECT_EQ(uma.FieldByName("NOME").AsString(), "linha 7");
    EXPECT_EQ(soma.FieldByName("S").AsString(), "6050");
    EXPECT_EQ(readAheadWaiting(db), 0);
    // A transaction drops them; inside one nothing is sent ahead.
    uma.Close();
    readAhead({&uma});
    db.StartTransaction();
    EXPECT_EQ(readAheadWaiting(db), 0);
    EXPECT_EQ(roundTrips([&] { readAhead({&uma}); }), 0);
    db.Commit();
    // A batch that meets a server error leaves nothing waiting; each fails in its turn.
    Query ruim;
    ruim.SetSQL("select nada from tabela_que_nao_existe");
    readAhead({&uma, &ruim});
    EXPECT_EQ(readAheadWaiting(db), 0);
    EXPECT_THROW(ruim.Open(), ServerError);
    uma.Open();
    EXPECT_EQ(uma.FieldByName("NOME").AsString(), "linha 7");
    // What is left goes with its scope.
    uma.Close();
    {
        ReadAheadScope escopo(db);
        readAhead({&uma});
        EXPECT_EQ(readAheadWaiting(db), 1);
    }
    EXPECT_EQ(readAheadWaiting(db), 0);
}

TEST_F(Engine, ATransactionsBeginGoesWithItsFirstRoundTrip) {
    Query ins;
    ins.SetSQL("insert into tst_linha (id, nome, valor) values (:ID, 'nova', 1)");
    // Begin, one statement, commit: two round trips, and the row is stored.
    EXPECT_EQ(roundTrips([&] {
                  db.StartTransaction();
                  ins.ParamByName("ID").SetAsInteger(501);
                  ins.ExecSQL();
                  db.Commit();
              }),
              2);
    EXPECT_EQ(sideValue("select nome from tst_linha where id = 501"), "nova");
    // The statement ran in the transaction: a rollback takes it back.
    db.StartTransaction();
    ins.ParamByName("ID").SetAsInteger(502);
    ins.ExecSQL();
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
    db.Rollback();
    EXPECT_EQ(sideValue("select count(*) from tst_linha where id = 502"), "0");
    // A transaction that sent nothing costs nothing, committed or rolled back.
    EXPECT_EQ(roundTrips([&] {
                  db.StartTransaction();
                  db.Commit();
                  db.StartTransaction();
                  db.Rollback();
              }),
              0);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    // A refused first statement leaves the transaction open for the next one.
    db.StartTransaction();
    ins.ParamByName("ID").SetAsInteger(1);
    EXPECT_THROW(ins.ExecSQL(), ServerError);
    ins.ParamByName("ID").SetAsInteger(503);
    ins.ExecSQL();
    db.Commit();
    EXPECT_EQ(sideValue("select nome from tst_linha where id = 503"), "nova");
    // Batches and reads opened together begin it as well.
    Query uma, soma;
    uma.SetSQL("select nome from tst_linha where id = 503");
    soma.SetSQL("select sum(valor) as s from tst_linha");
    db.StartTransaction();
    EXPECT_EQ(roundTrips([&] { Query::OpenTogether({&uma, &soma}); }), 1);
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
    db.Commit();
    EXPECT_EQ(uma.FieldByName("NOME").AsString(), "nova");
}

TEST_F(Engine, ReadsThatFollowACommitGoWithItAndSeeWhatItStored) {
    Query ins, soma;
    ins.SetSQL("insert into tst_linha (id, nome, valor) values (:ID, 'nova', 1000)");
    soma.SetSQL("select sum(valor) as s from tst_linha");
    db.StartTransaction();
    ins.ParamByName("ID").SetAsInteger(501);
    ins.ExecSQL();
    readWithCommit({&soma});
    // A write after it leaves it waiting for the commit.
    ins.ParamByName("ID").SetAsInteger(502);
    ins.ExecSQL();
    EXPECT_EQ(roundTrips([&] { db.Commit(); }), 1);
    EXPECT_EQ(readAheadWaiting(db), 1);
    EXPECT_EQ(roundTrips([&] { soma.Open(); }), 0);
    EXPECT_EQ(soma.FieldByName("S").AsString(), "7050");
    soma.Close();
    // A rollback sends none: the query reads on its own, without the rows taken back.
    db.StartTransaction();
    ins.ParamByName("ID").SetAsInteger(503);
    ins.ExecSQL();
    readWithCommit({&soma});
    db.Rollback();
    EXPECT_EQ(readAheadWaiting(db), 0);
    EXPECT_EQ(roundTrips([&] { soma.Open(); }), 1);
    EXPECT_EQ(soma.FieldByName("S").AsString(), "7050");
    soma.Close();
    // A commit the server refuses sends none either.
    kt::ownerExec(dbname,
                  "create table tst_pai (id int primary key);"
                  "create table tst_filho (pai int references tst_pai deferrable initially "
                  "deferred);"
                  "grant all on tst_pai, tst_filho to public");
    Query orfao;
    orfao.SetSQL("insert into tst_filho values (7)");
    db.StartTransaction();
    orfao.ExecSQL();
    readWithCommit({&soma});
    EXPECT_THROW(db.Commit(), ServerError);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(readAheadWaiting(db), 0);
    // What its sequence did not take goes with its scope.
    {
        ReadAheadScope escopo(db);
        db.StartTransaction();
        ins.ParamByName("ID").SetAsInteger(504);
        ins.ExecSQL();
        readWithCommit({&soma});
        db.Commit();
        EXPECT_EQ(readAheadWaiting(db), 1);
    }
    EXPECT_EQ(readAheadWaiting(db), 0);
}

TEST_F(Engine, AFailingStatementOfQueriesOpenedTogetherClosesThemAllAndUndoesOnlyItself) {
    db.StartTransaction();
    Query ins;
    ins.SetSQL("insert into tst_linha (id, nome, valor) values (500, 'antes', 1)");
    ins.ExecSQL();
    Query boa, ruim;
    boa.SetSQL("select nome from tst_linha where id = 500");
    ruim.SetSQL("select nada from tabela_que_nao_existe");
    EXPECT_THROW(Query::OpenTogether({&boa, &ruim}), ServerError);
    EXPECT_FALSE(boa.Active());
    EXPECT_FALSE(ruim.Active());
    // The transaction goes on with what came before.
    boa.Open();
    EXPECT_EQ(boa.FieldByName("NOME").AsString(), "antes");
    db.Commit();
    EXPECT_EQ(sideValue("select nome from tst_linha where id = 500"), "antes");
    // A kept statement whose table changed shape is prepared again, as when opened alone.
    boa.Close();
    Query outra;
    outra.SetSQL("select * from tst_linha where id = 500");
    Query::OpenTogether({&boa, &outra});
    boa.Close();
    outra.Close();
    kt::exec(side, "alter table tst_linha add column extra varchar(5) default 'x'");
    ASSERT_NO_THROW(Query::OpenTogether({&boa, &outra}));
    EXPECT_NE(outra.FindField("EXTRA"), nullptr);
}

// Local date-times built from the zone's table of offsets are the ones QDateTime builds, in a
// zone with summer time: ordinary hours either side of the changes, the hour skipped when
// summer time began (2018-11-04 00:xx does not exist there) and the hour lived twice when it
// ended (2019-02-16 23:xx).
TEST(LocalDateTime, MatchesQtsOwnInAZoneWithSummerTime) {
    ZonaDoTeste zona("America/Sao_Paulo");
    struct Caso {
        QDate d;
        QTime t;
        bool ambigua;
    } casos[] = {
        {QDate(2018, 7, 1), QTime(10, 30), false},  {QDate(2018, 11, 3), QTime(23, 59, 59), false},
        {QDate(2018, 11, 4), QTime(0, 30), false},  {QDate(2018, 11, 4), QTime(1, 0), false},
        {QDate(2018, 12, 25), QTime(12, 0), false}, {QDate(2019, 2, 16), QTime(22, 59), false},
        {QDate(2019, 2, 16), QTime(23, 30), true},  {QDate(2019, 2, 17), QTime(0, 15), false},
        {QDate(1969, 12, 31), QTime(23, 0), false}, {QDate(2026, 3, 2), QTime(0, 0), false},
    };
    for (int volta = 0; volta < 2; ++volta)  // the second from the kept offsets
        for (const Caso& c : casos) {
            const QDateTime qt(c.d, c.t);
            const QDateTime nosso = localDateTime(c.d, c.t);
            const QString onde = c.d.toString(Qt::ISODate) + u' ' + c.t.toString() +
                                 QStringLiteral(" volta %1").arg(volta);
            EXPECT_EQ(nosso.isValid(), qt.isValid()) << onde.toStdString();
            EXPECT_EQ(nosso.date(), qt.date()) << onde.toStdString();
            EXPECT_EQ(nosso.time(), qt.time()) << onde.toStdString();
            if (nosso.isValid()) {
                EXPECT_EQ(nosso.timeSpec(), Qt::OffsetFromUTC) << onde.toStdString();
            }
            if (c.ambigua)
                EXPECT_TRUE(nosso.offsetFromUtc() == -3 * 3600 ||
                            nosso.offsetFromUtc() == -2 * 3600)
                    << onde.toStdString();
            else
                EXPECT_EQ(nosso.offsetFromUtc(), qt.offsetFromUtc()) << onde.toStdString();
        }
    // Another zone named in the process is not answered from the offsets of the first.
    zona.mudaPara("Asia/Tokyo");
    EXPECT_EQ(localDateTime(QDate(2018, 7, 1), QTime(10, 30)).offsetFromUtc(), 9 * 3600);
}

// In zones of every kind, at every quarter of an hour of years before, around and after 1970,
// around 2000 and past the years a zone's file lists, a local date-time has the date, time and
// offset QDateTime gives that local time, and is refused where that is refused: a zone with
// summer time, one whose summer time moves the clock half an hour, one whose file keeps summer
// time below standard time, one whose file lists a month of other time every year past 2037,
// one named by a rule (which the C library reads without summer time before 1970) and one with
// no change in those years.
TEST(LocalDateTime, MatchesQtsOwnInEveryKindOfZone) {
    ZonaDoTeste zona("UTC");
    for (const char* tz : {"America/New_York", "Australia/Lord_Howe", "Europe/Dublin",
                           "Africa/Casablanca", "EST5EDT,M3.2.0,M11.1.0", "Asia/Tokyo"}) {
        zona.mudaPara(tz);
        int diferentes = 0;
        for (int ano : {1910, 1969, 1970, 1999, 2037, 2040})
            for (QDate d(ano, 1, 1); d.year() == ano; d = d.addDays(1))
                for (int minuto = 0; minuto < 24 * 60; minuto += 15) {
                    const QTime t(minuto / 60, minuto % 60);
                    const QDateTime qt(d, t), nosso = localDateTime(d, t);
                    if (nosso.isValid() == qt.isValid() &&
                        (!qt.isValid() || (nosso.date() == d && nosso.time() == t &&
                                           nosso.offsetFromUtc() == qt.offsetFromUtc())))
                        continue;
                    if (++diferentes <= 3)
                        ADD_FAILURE()
                            << tz << ' ' << qPrintable(d.toString(Qt::ISODate)) << ' '
                            << qPrintable(t.toString()) << ": offset " << nosso.offsetFromUtc()
                            << " (valid " << nosso.isValid() << "), QDateTime's "
                            << qt.offsetFromUtc() << " (valid " << qt.isValid() << ")";
                }
        EXPECT_EQ(diferentes, 0) << tz;
    }
}

// A timestamp text read again is the value read before, in the zone of the moment: the same
// local date-time, refused where the long way refuses it (before the common era, no such
// day), and read in the new zone once the process names another.
TEST(ServerDateTime, ATextReadAgainIsTheValueReadBeforeInTheZoneOfTheMoment) {
    ZonaDoTeste zona("America/Sao_Paulo");
    for (int volta = 0; volta < 2; ++volta) {
        const auto a = fromServerDateTime("2026-03-02 10:30:00", 19);
        ASSERT_TRUE(a);
        EXPECT_EQ(*a, QDateTime(QDate(2026, 3, 2), QTime(10, 30)));
        EXPECT_EQ(a->timeSpec(), Qt::OffsetFromUTC);
        EXPECT_EQ(a->offsetFromUtc(), -3 * 3600);
        EXPECT_EQ(*fromServerDateTime("2026-03-02", 10), QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
        EXPECT_EQ(*fromServerDateTime("2026-03-02 10:30:00.25", 22), *a);
        EXPECT_FALSE(fromServerDateTime("2026-03-02 10:30:00 BC", 22));
        EXPECT_FALSE(fromServerDateTime("2026-03-02 BC", 13));
        EXPECT_FALSE(fromServerDateTime("2026-02-30 10:30:00", 19));
        EXPECT_FALSE(fromServerDateTime("2026-13-02", 10));
        EXPECT_FALSE(fromServerDateTime("2026-03-02 1x:30:00", 19));
    }
    zona.mudaPara("Asia/Tokyo");
    EXPECT_EQ(fromServerDateTime("2026-03-02 10:30:00", 19)->offsetFromUtc(), 9 * 3600);
}

// A column of many days and times read again and again (days a day apart and times a second
// apart, across the changes of summer time) gives each row its own local date-time, as the
// long way builds it, in every round.
TEST(ServerDateTime, ManyDaysReadInTurnsAreEachTheirOwnValue) {
    ZonaDoTeste zona("America/Sao_Paulo");
    const QDateTime inicio(QDate(2018, 1, 1), QTime(0, 0));
    for (int volta = 0; volta < 3; ++volta)
        for (int i = 0; i < 3000; ++i) {
            const QDate d = inicio.date().addDays(i % 1500);
            const QTime t = i % 2 ? QTime(0, 0) : QTime(10, 0, i % 60);
            const QByteArray texto = (d.toString(Qt::ISODate) + u' ' + t.toString()).toLatin1();
            const auto lida = fromServerDateTime(texto.constData(), int(texto.size()));
            const QDateTime esperada(d, t);
            ASSERT_EQ(bool(lida), esperada.isValid()) << texto.constData();
            if (!lida) continue;  // in the hour summer time skipped
            EXPECT_EQ(lida->date(), d) << texto.constData();
            EXPECT_EQ(lida->time(), t) << texto.constData();
            EXPECT_EQ(lida->offsetFromUtc(), esperada.offsetFromUtc()) << texto.constData();
        }
}
