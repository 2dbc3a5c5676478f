// The half-carcass numbers of a lot stay unique whatever the isolation of the transactions that
// write them: two REPEATABLE READ sessions, each blind to what the other commits after its
// snapshot, add weighings with one number to one lot; the second is refused with the duplicate
// message and no number is stored twice.
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace korva::test {
namespace {

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Res = std::unique_ptr<PGresult, decltype(&PQclear)>;

const char* const kDuplicada = "Atenção! A meia carcaça 9001 já existe no Lote 60001. Verifique!";

std::string pesagem(const char* numeros) {
    return std::string(
               "INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, "
               "carcaca1, carcaca2) VALUES (nextval('korva_pec.sq_carcaca_pesagem'), "
               "60001, ") +
           numeros + ")";
}

// The server's message of a statement that failed ("" when it passed).
std::string falha(PGconn* c, const std::string& sql) {
    Res r(PQexec(c, sql.c_str()), &PQclear);
    const ExecStatusType st = PQresultStatus(r.get());
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK ? "" : PQresultErrorMessage(r.get());
}

struct NumerosPesagem : ::testing::Test {
    std::string db = freshDatabase();
    Conn a{connect(db), &PQfinish};
    Conn b{connect(db), &PQfinish};

    // Both sessions hold their snapshot before either writes.
    void abreAmbas() {
        for (PGconn* c : {a.get(), b.get()}) {
            exec(c, "BEGIN ISOLATION LEVEL REPEATABLE READ");
            exec(c, "SELECT count(*) FROM korva_pec.carcaca_pesagem");
        }
    }
    std::string vezesDoNumero() {
        return ownerValue(db,
                          "SELECT count(*) FROM korva_pec.carcaca_pesagem WHERE id_lote_abate = "
                          "60001 AND 9001 IN (carcaca1, carcaca2)");
    }
};

// The first commits before the second checks: the second's snapshot does not show it.
TEST_F(NumerosPesagem, TheSecondOfTwoRepeatableReadSessionsIsRefused) {
    abreAmbas();
    exec(a.get(), pesagem("9001, 9002"));
    exec(b.get(), pesagem("9003, 9001"));
    exec(a.get(), "COMMIT");
    const std::string msg = falha(b.get(), "COMMIT");
    EXPECT_NE(msg.find(kDuplicada), std::string::npos) << msg;
    EXPECT_EQ(vezesDoNumero(), "1");
}

// The second waits for the lot's lock the first holds, then checks with its old snapshot.
TEST_F(NumerosPesagem, ASessionThatWaitedForTheLotIsRefused) {
    abreAmbas();
    exec(a.get(), "SET CONSTRAINTS korva_pec.carcaca_pesagem_numeros IMMEDIATE");
    exec(a.get(), pesagem("9001, 9002"));
    exec(b.get(), pesagem("9001, 9004"));
    ASSERT_EQ(PQsendQuery(b.get(), "COMMIT"), 1);
    Conn observador{connect(db), &PQfinish};
    ASSERT_TRUE(esperaTrava(observador.get(), PQbackendPID(b.get())));
    exec(a.get(), "COMMIT");
    std::string msg;
    while (PGresult* r = PQgetResult(b.get())) {
        if (PQresultStatus(r) == PGRES_FATAL_ERROR) msg = PQresultErrorMessage(r);
        PQclear(r);
    }
    EXPECT_NE(msg.find(kDuplicada), std::string::npos) << msg;
    EXPECT_EQ(vezesDoNumero(), "1");
}

// A renumbering inside one transaction (two weighings swap their numbers) still passes.
TEST_F(NumerosPesagem, ASwapOfNumbersInOneTransactionPasses) {
    exec(a.get(), pesagem("9001, 9002"));
    exec(a.get(), pesagem("9003, 9004"));
    exec(a.get(), "BEGIN ISOLATION LEVEL REPEATABLE READ");
    exec(a.get(),
         "UPDATE korva_pec.carcaca_pesagem SET carcaca1 = CASE carcaca1 WHEN 9001 THEN 9003 ELSE "
         "9001 END, carcaca2 = CASE carcaca2 WHEN 9002 THEN 9004 ELSE 9002 END "
         "WHERE id_lote_abate = 60001 AND carcaca1 IN (9001, 9003)");
    EXPECT_EQ(falha(a.get(), "COMMIT"), "");
    EXPECT_EQ(vezesDoNumero(), "1");
    EXPECT_NE(falha(a.get(), pesagem("9004, 9005")).find("meia carcaça 9004"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
