// The column and value typing the word search and the filter criteria share: literals, the
// predicate in its text form and the text form of every column, opened on the server.
#include "frame/lookups/ColunasConsulta.h"
#include "tests/frame/lookups/pessoas_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace korva::frame;
using namespace korva::frame::test;
using korva::db::FieldType;

// --- Literals ---------------------------------------------------------------------------

TEST(Predicado, TextFormOfEveryOperator) {
    struct Case {
        QString op, valor, esperado;
    } cases[] = {
        {"Contendo", "silva", "LIKE '%silva%' "},
        {"Iniciado", "  jo ", "LIKE 'jo%' "},
        {"Finalizado", "x", "LIKE '%x' "},
        {"=", "O'NEIL", "= 'O''NEIL' "},
        {"<", "b", "< 'b' "},
        {"<=", "", "<= '' "},
        // A backslash goes in the escape form, the same under either string setting.
        {">", "a\\b", "> E'a\\\\b' "},
        {"Contendo", "a\\b", "LIKE E'%a\\\\\\\\b%' "},
        {">=", "''", ">= '''''' "},
        {"<>", QStringLiteral("a’b"), QStringLiteral("<> 'a’b' ")},
        {"=", QString("a") + QChar(0) + "'", "= 'a''' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Predicado(c.op, c.valor), c.esperado) << c.op.toStdString();
}

TEST(LiteralTexto, DoublesQuotesAndDropsNul) {
    EXPECT_EQ(LiteralTexto("O'NEIL"), "'O''NEIL'");
    EXPECT_EQ(LiteralTexto("'; --"), "'''; --'");
    EXPECT_EQ(LiteralTexto(QString("x") + QChar(0) + "y"), "'xy'");
    EXPECT_EQ(LiteralTexto(""), "''");
}

TEST_F(Server, PredicadoTextFormSearchesLiterallyOnTheServer) {
    // The server keeps standard_conforming_strings on: a backslash is no escape.
    Query q;
    q.SetSQL("show standard_conforming_strings");
    q.Open();
    ASSERT_EQ(q.Fields(0).AsString(), "on");
    struct Case {
        QString op, valor;
        std::set<int> esperado;
    } cases[] = {
        {"=", "O'NEIL", {3}},
        {"Contendo", "\\", {4}},
        {"Contendo", QStringLiteral("’ASPAS’"), {5}},
        {"Iniciado", "JO", {1, 5}},
        {"Finalizado", "SILVA", {1, 2}},
        {"=", "x' or '1'='1", {}},
    };
    for (const auto& c : cases) {
        q.SetSQL(SqlPesquisa(kLookup));
        q.SetSQL(TrocaSecaoBusca(q.SQL(), "WHERE \"Nome\" " + Predicado(c.op, c.valor)));
        q.Open();
        EXPECT_EQ(codigos(q), c.esperado) << c.valor.toStdString();
    }
}

// --- Text forms ---------------------------------------------------------------------------

TEST_F(Server, TextFormOfEveryColumnIsWhatTheFieldShows) {
    Query q;
    abrePesquisa(q, "Código");
    const auto colunas = ColunasDaQuery(q);
    ASSERT_EQ(colunas.size(), 8);
    EXPECT_EQ(colunas[5].nome, "QTDE");
    EXPECT_EQ(colunas[5].origem, "qtde");
    std::set<FieldType> tipos;
    for (const auto& c : colunas) {
        tipos.insert(c.tipo);
        Query t;
        t.SetSQL("select " + ExpressaoTextoColuna(c) + " from (" + kLookup +
                 ") X order by \"Código\"");
        t.Open();
        ASSERT_EQ(t.RecordCount(), q.RecordCount());
        q.First();
        for (t.First(); !t.Eof(); t.Next(), q.Next())
            EXPECT_EQ(t.Fields(0).AsString(), q.FieldByName(c.nome).AsString())
                << c.nome.toStdString() << " row " << q.RecNo();
    }
    // Text, numeric, date, date-time, integer and float columns were all compared.
    EXPECT_EQ(tipos.size(), 6u);
}
