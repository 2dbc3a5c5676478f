// What the record engine does at the edges the server sets: a text longer than its column is
// refused naming the field before anything is sent, and a save behind another session's lock
// gives up after the lock timeout with the system's message, keeping what was typed.
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korva::db;
namespace kt = korva::test;

namespace {

const QString kEmUso = "O registro está sendo alterado por outro usuário. Tente novamente!";

struct Limites : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* dono = kt::connect(dbname, kt::kOwnerRole);  // fixtures, and what is committed
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};
    Query q;
    UpdateSQL u;

    void SetUp() override {
        kt::exec(dono,
                 "create table korva.tst_l (id bigint primary key, nome varchar(20), "
                 "sigla char(2), obs varchar(4000));"
                 "insert into korva.tst_l values (1, 'um', 'UM', null), (2, 'dois', 'DO', null);"
                 "grant select, insert, update on korva.tst_l to korva_user");
    }
    void TearDown() override {
        q.Close();
        db.Close();
        PQfinish(conn);
        PQfinish(dono);
    }
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(dono, sql.c_str());
        std::string v = PQresultStatus(r) != PGRES_TUPLES_OK ? "<erro>"
                        : PQgetisnull(r, 0, 0)               ? "<null>"
                                                             : PQgetvalue(r, 0, 0);
        PQclear(r);
        return v;
    }
    void abre(const QString& colunaObs = "obs") {
        q.SetSQL("select id, nome, sigla, " + colunaObs +
                 " as obs, cast(cast(xmin as text) as bigint) as versao_registro "
                 "from korva.tst_l order by id");
        u.ModifySQL = {"update korva.tst_l set nome = :NOME, sigla = :SIGLA, obs = :OBS",
                       " where id = :OLD_ID",
                       "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO",
                       "returning cast(cast(xmin as text) as bigint) as versao_registro"};
        q.UpdateObject = &u;
        q.CachedUpdates = true;
        q.Open();
    }
    QString erroDe(const std::function<void()>& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.message();
        }
        return {};
    }
};

}  // namespace

// The column's declared length comes with the result; a longer text (a megabyte pasted into an
// observation) is refused at the post, naming the field, and stays in edit as typed.
TEST_F(Limites, ATextOverItsColumnIsRefusedNamingTheFieldAndStaysInEdit) {
    db.attach(conn);
    abre();
    EXPECT_EQ(q.FieldByName("OBS").MaxLength, 4000);
    EXPECT_EQ(q.FieldByName("NOME").MaxLength, 20);
    EXPECT_EQ(q.FieldByName("SIGLA").MaxLength, 2);
    EXPECT_EQ(q.FieldByName("ID").MaxLength, 0);
    q.FieldByName("OBS").DisplayLabel = "Observação";
    struct Caso {
        const char* campo;
        QString texto;
        QString mensagem;  // empty: accepted
    };
    const QString mega(1024 * 1024, u'x');
    const Caso casos[] = {
        {"OBS", mega,
         "O campo Observação aceita no máximo 4000 caracteres (o texto informado tem 1048576)."},
        {"OBS", QString(4001, u'ç'),
         "O campo Observação aceita no máximo 4000 caracteres (o texto informado tem 4001)."},
        {"OBS", QString(4000, u'ç'), {}},  // 8000 bytes, 4000 characters: the server's count
        {"NOME", QString(21, u'a'),
         "O campo NOME aceita no máximo 20 caracteres (o texto informado tem 21)."},
        {"NOME", QString(20, u'ã'), {}},
        {"SIGLA", "ABC", "O campo SIGLA aceita no máximo 2 caracteres (o texto informado tem 3)."},
    };
    for (const Caso& c : casos) {
        q.First();
        q.Edit();
        q.FieldByName(c.campo).SetAsString(c.texto);
        const int antes = db.statementCount();
        const QString erro = erroDe([&] { q.Post(); });
        EXPECT_EQ(erro, c.mensagem) << c.campo;
        if (c.mensagem.isEmpty()) continue;
        EXPECT_EQ(db.statementCount(), antes) << "nothing was sent";
        EXPECT_EQ(q.State(), DatasetState::Edit) << c.campo;
        EXPECT_EQ(q.FieldByName(c.campo).AsString(), c.texto) << "what was typed stays";
        q.Cancel();
    }
    // The accepted ones reach the row whole.
    q.First();
    q.Edit();
    q.FieldByName("OBS").SetAsString(QString(4000, u'ç'));
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(valor("select char_length(obs) || ' ' || octet_length(obs) from korva.tst_l "
                    "where id = 1"),
              "4000 8000");
}

// Where the result does not tell the column's length (an expression, a text column written into
// a varchar one) or a statement's parameter carries the text, the server's refusal is worded
// the same way: the parameter that is too long names the field, and the cache keeps the row.
TEST_F(Limites, TheServersRefusalOfALongTextNamesTheParameter) {
    db.attach(conn);
    abre("cast(obs as text)");
    EXPECT_EQ(q.FieldByName("OBS").MaxLength, 0);
    q.FieldByName("OBS").DisplayLabel = "Observação";
    q.First();
    q.Edit();
    q.FieldByName("OBS").SetAsString(QString(5000, u'y'));
    q.Post();
    EXPECT_EQ(erroDe([&] { q.ApplyUpdates(); }),
              "O campo Observação aceita no máximo 4000 caracteres (o texto informado tem "
              "5000).");
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName("OBS").AsString(), QString(5000, u'y'));
    EXPECT_EQ(valor("select coalesce(obs, '<null>') from korva.tst_l where id = 1"), "<null>");
    q.CancelUpdates();

    Query x;
    x.setDatabase(&db);
    x.SetSQL("update korva.tst_l set obs = :OBSERVACAO where id = :ID");
    x.ParamByName("ID").SetAsInteger(2);
    x.ParamByName("OBSERVACAO").SetAsString(QString(4001, u'z'));
    EXPECT_EQ(erroDe([&] { x.ExecSQL(); }),
              "O campo OBSERVACAO aceita no máximo 4000 caracteres (o texto informado tem 4001).");
    EXPECT_EQ(valor("select coalesce(obs, '<null>') from korva.tst_l where id = 2"), "<null>");
}

// Every session gets the lock timeout unless it has one of its own; a save behind another
// session's open transaction on the same row gives up after it with the system's message, the
// typed values stay pending, and once the other session is done the same save goes through.
TEST_F(Limites, ASaveBehindAnotherSessionsLockGivesUpAndKeepsTheTypedValues) {
    EXPECT_EQ(Database::lockTimeoutMs(), 5000) << "a few seconds by default";
    struct Restaura {
        int ms = Database::lockTimeoutMs();
        ~Restaura() { Database::setLockTimeoutMs(ms); }
    } restaura;
    Database::setLockTimeoutMs(300);
    db.attach(conn);
    PGresult* r = PQexec(conn, "show lock_timeout");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "300ms");
    PQclear(r);
    // A session with a timeout of its own keeps it.
    PGconn* propria = kt::connect(dbname);
    kt::exec(propria, "set lock_timeout = '2s'");
    Database outroBanco{"Outro_Banco"};
    outroBanco.attach(propria);
    r = PQexec(propria, "show lock_timeout");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "2s");
    PQclear(r);
    outroBanco.Close();
    PQfinish(propria);

    abre();
    q.First();
    q.Edit();
    q.FieldByName("NOME").SetAsString("digitado");
    q.Post();

    // The other session holds the row; should the save wait without end, that session is
    // ended after a while and the save would then go through, failing the test.
    PGconn* outro = kt::connect(dbname);
    kt::exec(outro,
             "set idle_in_transaction_session_timeout = '30s'; begin;"
             "update korva.tst_l set nome = 'outro' where id = 1");
    const auto salva = [&] {
        db.StartTransaction();
        try {
            q.ApplyUpdates();
            db.Commit();
        } catch (...) {
            db.Rollback();
            throw;
        }
        q.CommitUpdates();
    };
    const QString erro = erroDe(salva);
    // The refusal alone, without the row's key before it.
    EXPECT_EQ(erro, kEmUso);
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "digitado");
    kt::exec(outro, "rollback");
    PQfinish(outro);

    EXPECT_EQ(erroDe(salva), "");
    EXPECT_EQ(valor("select nome from korva.tst_l where id = 1"), "digitado");

    // Outside a transaction too: a statement of its own gives up the same way.
    outro = kt::connect(dbname);
    kt::exec(outro, "begin; select 1 from korva.tst_l where id = 2 for update");
    Query x;
    x.setDatabase(&db);
    x.SetSQL("update korva.tst_l set nome = 'x' where id = 2");
    EXPECT_EQ(erroDe([&] { x.ExecSQL(); }), kEmUso);
    kt::exec(outro, "rollback");
    PQfinish(outro);
}
