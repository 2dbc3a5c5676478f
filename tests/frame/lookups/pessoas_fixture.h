#pragma once
// The people table and the lookup statement over it that the tests of the word search, the
// filter criteria and the shared column typing open on the server.
#include "frame/lookups/LookupSql.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <set>

namespace korva::frame::test {

using korva::db::Database;
using korva::db::Query;
namespace kt = korva::test;

inline const char* kPessoas =
    "create table tst_pessoa (codigo numeric(10) primary key, nome varchar(60),"
    " valor numeric(15,2), nascimento date, cadastro timestamp(0), qtde integer, peso float8,"
    " ativo numeric(1));"
    "insert into tst_pessoa values"
    " (1, 'JOÃO DA SILVA', 10.50, '1980-01-15', '2026-12-01 00:00:00', 5, 1.5, 1),"
    " (2, 'MARIA SILVA', 20.00, '1990-05-20', '2026-12-02 08:30:00', 10, 2.25, 1),"
    " (3, 'O''NEIL', 1234.56, '1975-12-31', null, 15, null, 0),"
    " (4, 'ANA \\ BARRA', null, null, '2026-12-03 00:00:00', null, 0.1, 1),"
    " (5, 'JOSÉ ’ASPAS’', 0.05, '2000-02-29', '2026-12-04 23:59:59', 20, 1000000, 0),"
    " (6, null, 7, '2001-01-01', null, 0, 0, 1)";

// The caller's statement of a lookup: readable aliases, one column left unquoted.
inline const QString kLookup = QStringLiteral(
    "select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento \"Nascimento\",\n"
    "       cadastro \"Cadastro\", qtde, peso, ativo\n"
    "  from tst_pessoa");

struct Server : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};

    void SetUp() override {
        kt::ownerExec(dbname, kPessoas);
        db.attach(conn);
    }
    void TearDown() override {
        db.Close();
        PQfinish(conn);
    }

    static std::set<int> codigos(Query& q, const QString& campo = QStringLiteral("Código")) {
        std::set<int> out;
        for (q.First(); !q.Eof(); q.Next()) out.insert(int(q.FieldByName(campo).AsInteger()));
        return out;
    }
    // The lookup query as the dialogs open it.
    void abrePesquisa(Query& q, const QString& ordem = {}) {
        q.SetSQL(SqlPesquisa(kLookup, ordem));
        q.Open();
    }
};

}  // namespace korva::frame::test
