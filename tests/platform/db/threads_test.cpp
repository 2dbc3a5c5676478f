// Sessions on threads of their own: each thread makes its own database under the module's alias
// on its own connection, and every query it opens by the alias runs on that connection while
// the other threads open theirs at the same time. A deadlock the server breaks reaches the user
// as the conflict it is, in the engine's words, with the server's code kept.
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace korva::db;
namespace kt = korva::test;

TEST(Sessions, EachThreadsQueriesRunOnItsOwnConnection) {
    const std::string nome = kt::freshDatabase();
    Database principal("Data_Base");
    PGconn* conexaoPrincipal = kt::connect(nome);
    principal.attach(conexaoPrincipal);
    constexpr int kThreads = 8, kVoltas = 40;
    std::atomic<int> erradas{0}, feitas{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            PGconn* c = kt::connect(nome);
            {
                Database meu("data_base");  // the alias without case, as the module writes it
                meu.attach(c);
                for (int i = 0; i < kVoltas; ++i) {
                    if (Database::find("Data_Base") != &meu) ++erradas;
                    Query q;
                    q.SetSQL("select pg_backend_pid() as pid, :N::int as n");
                    q.ParamByName("N").SetAsInteger(i);
                    q.Open();
                    if (q.FieldByName("PID").AsInteger() != PQbackendPID(c) ||
                        q.FieldByName("N").AsInteger() != i)
                        ++erradas;
                    q.Close();
                    ++feitas;
                }
            }
            PQfinish(c);
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(erradas.load(), 0);
    EXPECT_EQ(feitas.load(), kThreads * kVoltas);
    // The threads' databases are gone; this thread finds its own, and so would a thread that
    // made none.
    EXPECT_EQ(Database::find("Data_Base"), &principal);
    Database* outra = nullptr;
    std::thread([&] { outra = Database::find("Data_Base"); }).join();
    EXPECT_EQ(outra, &principal);
    principal.Close();
    PQfinish(conexaoPrincipal);
}

TEST(Sessions, ADeadlockIsRefusedAsTheConflictItIs) {
    const std::string nome = kt::freshDatabase();
    kt::ownerExec(nome,
                  "create table tst_trava (id int primary key, v int);"
                  "insert into tst_trava values (1, 0), (2, 0);"
                  "grant select, update on tst_trava to korva_user");
    Database db("Data_Base");
    PGconn* c = kt::connect(nome);
    db.attach(c);
    PGconn* outra = kt::connect(nome);
    kt::exec(outra, "begin; update tst_trava set v = 1 where id = 2");
    db.StartTransaction();
    db.exec("update tst_trava set v = 1 where id = 1");
    // The other session waits for row 1 first and finds no deadlock when it looks (after the
    // server's deadlock_timeout, 1 s); then this one waits for row 2 and finds it: this
    // statement is the one refused.
    std::thread espera([&] {
        PGresult* r = PQexec(outra, "update tst_trava set v = 2 where id = 1");
        PQclear(r);
        PQclear(PQexec(outra, "rollback"));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    QString mensagem, estado;
    try {
        db.exec("update tst_trava set v = 2 where id = 2");
    } catch (const ServerError& e) {
        mensagem = e.message();
        estado = e.sqlState();
    }
    db.Rollback();
    espera.join();
    ASSERT_EQ(estado, "40P01") << mensagem.toStdString();
    EXPECT_EQ(mensagem, "O registro está sendo alterado por outro usuário. Tente novamente!");
    db.Close();
    PQfinish(c);
    PQfinish(outra);
}
