// The word search of the lookup dialogs: the searched line and its bound word, the wrapper of
// the caller's statement, the sort kept with the search, the active-flag line, each statement
// opened on the server.
#include "frame/lookups/LookupSql.h"
#include "frame/routines/SqlMarkers.h"
#include "tests/frame/lookups/pessoas_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace korva::frame;
using namespace korva::frame::test;
using korva::db::FieldType;

// --- Lookup search ------------------------------------------------------------------------

TEST(MontaBusca, LineAndBoundValue) {
    // The second name is the one that goes into the SQL, quoted and with its case kept, as "qtde"
    // shows further down, where the first name is QTDE.
    ColunaConsulta nome{"Nome", "Nome", FieldType::Text};
    ColunaConsulta qtde{"QTDE", "qtde", FieldType::Integer};
    // The word is trimmed, put in the chosen case and wrapped: "  silva " becomes %SILVA%. The
    // column gets the same case function, so both sides agree.
    auto b = MontaBusca(nome, "Contendo", CasoPesquisa::Maiusculas, "  silva ");
    EXPECT_EQ(b.linha, "WHERE Upper(\"Nome\") LIKE :P_WORD ");
    EXPECT_EQ(b.valor, QVariant("%SILVA%"));
    b = MontaBusca(nome, "Iniciado", CasoPesquisa::Minusculas, "JO");
    // The comment in the line makes the text of a prefix search differ from that of a "contains"
    // search, so the server prepares them separately.
    EXPECT_EQ(b.linha, "WHERE Lower(\"Nome\") LIKE :P_WORD /*INICIADO*/ ");
    EXPECT_EQ(b.valor, QVariant("jo%"));
    // The word is a\b. A backslash is the escape character of LIKE, so it is doubled to be
    // searched as itself.
    b = MontaBusca(nome, "Finalizado", CasoPesquisa::Identico, "a\\b");
    EXPECT_EQ(b.valor, QVariant("%a\\\\b"));
    // Comparisons on numbers and dates compare typed values when the word reads as one.
    b = MontaBusca(qtde, "<>", CasoPesquisa::Identico, "10");
    EXPECT_EQ(b.linha, "WHERE \"qtde\" <> :P_WORD ");
    EXPECT_EQ(b.valor, QVariant(10.0));
    // "1x" isn't a number, so the column is compared as text. The statement stays valid and just
    // finds nothing equal, where a typed comparison would fail.
    b = MontaBusca(qtde, "<>", CasoPesquisa::Identico, "1x");
    EXPECT_EQ(b.linha, "WHERE \"qtde\"::text <> :P_WORD ");
    EXPECT_EQ(b.valor, QVariant("1x"));
    // LIKE works on text, so the column is cast even though "10" reads as a number.
    b = MontaBusca(qtde, "Contendo", CasoPesquisa::Maiusculas, "10");
    EXPECT_EQ(b.linha, "WHERE Upper(\"qtde\"::text) LIKE :P_WORD ");
    ColunaConsulta data{"Data", "data", FieldType::Date};
    // Dates are read day first, and one without a time means midnight.
    b = MontaBusca(data, ">=", CasoPesquisa::Maiusculas, "15/01/1980");
    EXPECT_EQ(b.linha, "WHERE \"data\" >= :P_WORD ");
    EXPECT_EQ(b.valor, QVariant(QDateTime(QDate(1980, 1, 15), QTime(0, 0))));
    // A quote inside a column name is doubled, so the name can't end early.
    ColunaConsulta aspas{"A\"B", "A\"B", FieldType::Text};
    EXPECT_EQ(MontaBusca(aspas, "Finalizado", CasoPesquisa::Identico, "x").linha,
              "WHERE \"A\"\"B\" LIKE :P_WORD ");
    // The operator goes into the SQL text, so anything but the exact known names is refused. Case
    // counts too: "contendo" throws.
    for (const char* op : {"LIKE", "= 1 or 1=1 --", "", "contendo"})
        EXPECT_THROW(MontaBusca(nome, op, CasoPesquisa::Identico, "x"), ValorInvalido) << op;
}

TEST_F(Server, WordSearchOnEveryOperatorAndColumnType) {
    using C = CasoPesquisa;
    // Words are written as users type them, with a decimal comma and day-first dates. An empty
    // "Contendo" becomes %% and matches any text that isn't null; code 6 is missing there because
    // its "Nome" is null.
    struct Case {
        QString coluna, op;
        C caso;
        QString palavra;
        std::set<int> esperado;
    } cases[] = {
        {"Nome", "Contendo", C::Maiusculas, "silva", {1, 2}},
        {"Nome", "Iniciado", C::Maiusculas, "jo", {1, 5}},
        {"Nome", "Finalizado", C::Maiusculas, "silva", {1, 2}},
        {"Nome", "=", C::Maiusculas, "maria silva", {2}},
        {"Nome", "<", C::Maiusculas, "B", {4}},
        {"Nome", "<=", C::Identico, "ANA \\ BARRA", {4}},
        {"Nome", ">", C::Identico, "N", {3}},
        {"Nome", ">=", C::Identico, "O'NEIL", {3}},
        {"Nome", "<>", C::Identico, "MARIA SILVA", {1, 3, 4, 5}},
        {"Nome", "Contendo", C::Minusculas, "O'NEIL", {3}},
        {"Nome", "Contendo", C::Identico, "silva", {}},
        {"Nome", "Contendo", C::Maiusculas, "joão", {1}},
        {"Nome", "Contendo", C::Maiusculas, "\\", {4}},
        {"Nome", "Contendo", C::Identico, QStringLiteral("’ASPAS’"), {5}},
        {"Nome", "Contendo", C::Maiusculas, "", {1, 2, 3, 4, 5}},
        {"Nome", "=", C::Maiusculas, "", {}},
        {"Valor", "Contendo", C::Maiusculas, "10,5", {1}},
        {"Valor", "=", C::Maiusculas, "20", {2}},
        {"Valor", "Iniciado", C::Maiusculas, "1234,5", {3}},
        {"Valor", "=", C::Identico, "0,05", {5}},
        {"Nascimento", "Contendo", C::Maiusculas, "/12/", {3}},
        {"Nascimento", "=", C::Maiusculas, "15/01/1980", {1}},
        {"Cadastro", "=", C::Maiusculas, "01/12/2026", {1}},
        {"Cadastro", "Contendo", C::Maiusculas, "08:30", {2}},
        {"Cadastro", "Finalizado", C::Maiusculas, "23:59:59", {5}},
        {"QTDE", "=", C::Maiusculas, "10", {2}},
        {"PESO", "=", C::Maiusculas, "0,1", {4}},
        {"PESO", "Contendo", C::Maiusculas, "2,25", {2}},
        {"PESO", "=", C::Maiusculas, "1000000", {5}},
        {"Código", ">=", C::Maiusculas, "4", {4, 5, 6}},
        {"Valor", ">", C::Maiusculas, "9", {1, 2, 3}},  // by value, not as text
        {"Valor", "<", C::Maiusculas, "1.000,00", {1, 2, 5, 6}},
        {"Valor", "=", C::Maiusculas, "abc", {}},
        {"Nascimento", "<", C::Maiusculas, "01/01/1990", {1, 3}},
        {"Cadastro", ">", C::Maiusculas, "02/12/2026 08:30:00", {4, 5}},
        {"Cadastro", "=", C::Maiusculas, "02/12/2026 08:30", {2}},
    };
    Query q;
    q.Name = "Query";
    for (const auto& c : cases) {
        // The statement is opened afresh for each case, so no search line is left over from the
        // one before.
        abrePesquisa(q);
        const auto colunas = ColunasDaQuery(q);
        // The pointer leads into `colunas`, so the list has to live as long as the column is in
        // use.
        const ColunaConsulta* col = AchaColuna(colunas, c.coluna);
        ASSERT_NE(col, nullptr) << c.coluna.toStdString();
        AplicaBusca(q, MontaBusca(*col, c.op, c.caso, c.palavra));
        EXPECT_EQ(codigos(q), c.esperado) << c.coluna.toStdString() << " " << c.op.toStdString()
                                          << " '" << c.palavra.toStdString() << "'";
    }
}

TEST(SqlPesquisa, WrapperWithAliasAndMarkers) {
    // Line ends of both kinds split the caller's statement into separate lines. The two marker
    // lines show where a search and a sort are put later; with an empty order field nothing
    // follows the second one.
    EXPECT_EQ(
        SqlPesquisa("select a \"A\"\r\nfrom t\n", "  Nome "),
        (QStringList{"SELECT * FROM (", "select a \"A\"", "from t", ") X", "/* Clausula WHERE */",
                     "/* Clausula ORDER BY */", "ORDER BY \"Nome\""}));
    EXPECT_EQ(SqlPesquisa("select 1", ""),
              (QStringList{"SELECT * FROM (", "select 1", ") X", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
    EXPECT_EQ(SqlPesquisaReport("select 1"),
              (QStringList{"SELECT T.*  FROM (", "select 1", ") T ", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */"}));
    // An order field is a name, never SQL.
    EXPECT_EQ(SqlPesquisa("select 1", "x\" desc; --").last(), "ORDER BY \"x\"\" desc; --\"");
}

TEST_F(Server, SearchKeepsTheSortAndTheSortKeepsTheSearch) {
    Query q;
    abrePesquisa(q, "Nome");
    const auto colunas = ColunasDaQuery(q);
    // The search line goes right below its marker and the sort stays last. The comparison of the
    // whole text below would catch any line added, lost or moved.
    AplicaBusca(
        q, MontaBusca(*AchaColuna(colunas, "Nome"), "Contendo", CasoPesquisa::Maiusculas, "SILVA"));
    QStringList esperado{"SELECT * FROM ("};
    esperado << LinhasDoComando(kLookup) << ") X"
             << "/* Clausula WHERE */"
             << "WHERE Upper(\"Nome\") LIKE :P_WORD "
             << "/* Clausula ORDER BY */"
             << "ORDER BY \"Nome\"";
    EXPECT_EQ(q.SQL(), esperado);
    EXPECT_EQ(q.FieldByName("Código").AsInteger(), 1);  // JOÃO before MARIA

    // The title click (rule E) on "Valor" keeps the search.
    Ordenacao o = OrdenaPesquisa(q.SQL(), "Valor");
    // `OrdenaPesquisa` works on the text alone; setting and opening it is up to the caller. The
    // word bound before must survive the new text, otherwise codes 1 and 2 wouldn't be found
    // again.
    q.SetSQL(o.sql);
    q.Open();
    EXPECT_EQ(codigos(q), (std::set<int>{1, 2}));
    EXPECT_TRUE(q.SQL().contains("WHERE Upper(\"Nome\") LIKE :P_WORD "));
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"Valor\"");

    // A new search replaces the search line only.
    AplicaBusca(q, MontaBusca(*AchaColuna(colunas, "Valor"), ">", CasoPesquisa::Maiusculas, "2"));
    const QStringList linhas = q.SQL();
    EXPECT_EQ(std::count_if(linhas.begin(), linhas.end(),
                            [](const QString& l) { return l.startsWith("WHERE "); }),
              1);
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"Valor\"");
    // `codigos` returns a set, which loses the order, so the rows are walked here. Code 6 comes
    // first: its value lies above 2 but, by the earlier cases, not above 9, while code 1 has 10,5
    // and code 2 has 20.
    std::vector<int> ordem;
    for (q.First(); !q.Eof(); q.Next()) ordem.push_back(int(q.FieldByName("Código").AsInteger()));
    EXPECT_EQ(ordem, (std::vector<int>{6, 1, 2, 3}));
}

TEST(ValorWordSearch, WildcardsOfEachMode) {
    // The value is always upper-cased, so a statement using it has to compare an upper-cased
    // column. It is bound as a parameter, so the quote in O'NEIL isn't doubled.
    EXPECT_EQ(ValorWordSearch(" silva ", ModoPesquisa::Conteudo), "%SILVA%");
    EXPECT_EQ(ValorWordSearch("jo", ModoPesquisa::IniciadoPor), "JO%");
    EXPECT_EQ(ValorWordSearch("o'neil", ModoPesquisa::FinalizadoPor), "%O'NEIL");
}

TEST_F(Server, ActiveFlagLineOfTheMultiSelectLookup) {
    Query q;
    q.SetSQL(SqlPesquisaReport(kLookup));
    q.Open();
    const auto colunas = ColunasDaQuery(q);
    const ColunaConsulta& ativo = *AchaColuna(colunas, "ATIVO");
    // With both states wanted the line is empty and nothing is filtered.
    EXPECT_EQ(LinhaAtivo(ativo, true, true), "");
    // The line starts with AND, so it has to follow a search line. `trim_scale` drops trailing
    // zeros, so a stored 1.00 still compares equal to '1'.
    EXPECT_EQ(LinhaAtivo(ativo, true, false),
              " AND replace(trim_scale(\"ativo\")::text, '.', ',') = '1' ");
    struct Case {
        bool ativos, inativos;
        std::set<int> esperado;
    } cases[] = {{true, false, {1, 2, 4}}, {false, true, {3, 5}}, {true, true, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        q.SetSQL(SqlPesquisaReport(kLookup));
        q.Open();
        AplicaBusca(
            q, MontaBusca(*AchaColuna(colunas, "Nome"), "Iniciado", CasoPesquisa::Maiusculas, ""),
            {LinhaAtivo(ativo, c.ativos, c.inativos)});
        EXPECT_EQ(codigos(q), c.esperado);
    }
}

// "Iniciado" and "Contendo" on one column are prepared apart: after twenty "Contendo" searches
// the prefix search still gets a plan of its own for every word (it can use an index on the
// column), where one shared text would have settled on the full scan.
TEST_F(Server, APrefixSearchKeepsItsOwnPlanAfterManyContainsSearches) {
    // The many rows and the analyze make the index worth using. `text_pattern_ops` lets
    // upper(nome) LIKE 'X%' use it whatever the collation. The new codes start at 101, away from
    // those of the fixture.
    kt::ownerExec(dbname,
                  "insert into tst_pessoa (codigo, nome) select 100 + g, 'PESSOA ' || g from "
                  "generate_series(1, 20000) g; create index tst_pessoa_nome on tst_pessoa "
                  "(upper(nome) text_pattern_ops); analyze tst_pessoa");
    Query q;
    abrePesquisa(q);
    const QList<ColunaConsulta> colunas = ColunasDaQuery(q);
    const ColunaConsulta* nome = AchaColuna(colunas, QStringLiteral("Nome"));
    ASSERT_NE(nome, nullptr);
    // The server weighs a generic plan only after five runs of a prepared statement, so twenty
    // runs, and the ten prefix runs below, are enough to show a switch.
    for (int i = 0; i < 20; ++i)
        AplicaBusca(q, MontaBusca(*nome, "Contendo", CasoPesquisa::Maiusculas, "silva"));
    EXPECT_EQ(q.RecordCount(), 2);
    for (int i = 0; i < 10; ++i)
        AplicaBusca(q, MontaBusca(*nome, "Iniciado", CasoPesquisa::Maiusculas, "pessoa 1999"));
    EXPECT_EQ(q.RecordCount(), 11);  // 1999 and 19990 to 19999
    Query planos;
    // The view lists the prepared statements of its own session, so this query must run on the
    // connection the searches used. `coalesce` keeps the text from turning null when no statement
    // matches.
    planos.SetSQL(QStringLiteral(
        "select count(*) || ' ' || coalesce(sum(generic_plans), 0) from pg_prepared_statements "
        "where statement like '%LIKE%' and statement like '%/*INICIADO*/%'"));
    planos.Open();
    EXPECT_EQ(planos.Fields(0).AsServerText(), "1 0") << "one prefix statement, no generic plan";
}
