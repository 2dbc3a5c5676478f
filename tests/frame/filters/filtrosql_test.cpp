// The filter criteria: the rows of the criteria dialog turned into a WHERE section at the
// marker, checked and applied on the server, and the criterion memo and order of the expression
// dialog.
#include "frame/filters/FiltroSql.h"
#include "frame/routines/SqlMarkers.h"
#include "tests/frame/lookups/pessoas_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace korva::frame;
using namespace korva::frame::test;
using korva::db::FieldType;

// --- Criteria rows (TF_FiltroGlobal2) -----------------------------------------------------

namespace {

// A browse statement: its aliases are columns of the outer SELECT, so criteria can name them.
const QStringList kFiltrada{
    "select * from (select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento "
    "\"Nascimento\",",
    "       cadastro \"Cadastro\", qtde from tst_pessoa) p",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    "order by 1",
};

// The connector comes last so that it can be left out: most rows use "E". The returned struct has
// it first, so the order here differs from that of Criterio.
Criterio cr(QString campo, QString op, QString v1 = {}, QString v2 = {}, QString con = "E") {
    return {con, campo, op, v1, v2};
}

}  // namespace

// Checks each operator twice: the exact text of the criterion lines, and the rows the server
// returns for them. Values appear in the text only as numbered parameters, so a quote or a decimal
// comma in the input never reaches the SQL itself.
TEST_F(Server, ClauseOfEveryOperatorOpensAndMeansWhatItSays) {
    // Some expectations need care. Comparisons skip a null, so "DIFERENTE 20" leaves out row 4 as
    // well as row 2. In a list with a semicolon, commas belong to the items: "10,5; 20" is 10.5
    // and 20, while " 1, 3 ,5 " has no semicolon and splits into three. Quotes around an item are
    // removed and doubled ones reduced, so 'O''NEIL' is compared as O'NEIL.
    struct Case {
        std::vector<Criterio> criterios;
        QStringList linhas;  // the criterion lines
        std::set<int> esperado;
    } cases[] = {
        {{cr("Nome", "IGUAL", " MARIA SILVA ")}, {"  \"Nome\" = :P_FILTRO_1"}, {2}},
        {{cr("Nome", "IGUAL", "O'NEIL")}, {"  \"Nome\" = :P_FILTRO_1"}, {3}},
        {{cr("Valor", "DIFERENTE", "20")}, {"  \"Valor\" <> :P_FILTRO_1"}, {1, 3, 5, 6}},
        {{cr("Valor", "MAIOR", "10,5")}, {"  \"Valor\" > :P_FILTRO_1"}, {2, 3}},
        {{cr("Valor", "MAIOR IGUAL", "1.234,56")}, {"  \"Valor\" >= :P_FILTRO_1"}, {3}},
        {{cr("Nascimento", "MENOR", "01/01/1980")}, {"  \"Nascimento\" < :P_FILTRO_1"}, {3}},
        {{cr("QTDE", "MENOR IGUAL", "10")}, {"  \"qtde\" <= :P_FILTRO_1"}, {1, 2, 6}},
        {{cr("Nome", "INICIADO", "JO")}, {"  \"Nome\" LIKE :P_FILTRO_1"}, {1, 5}},
        {{cr("Nome", "FINALIZADO", "SILVA")}, {"  \"Nome\" LIKE :P_FILTRO_1"}, {1, 2}},
        {{cr("Nome", "CONTENDO", "'NEI")}, {"  \"Nome\" LIKE :P_FILTRO_1"}, {3}},
        {{cr("Valor", "CONTENDO", "34,5")},
         {"  replace(trim_scale(\"Valor\")::text, '.', ',') LIKE :P_FILTRO_1"},
         {3}},
        {{cr("Nascimento", "CONTENDO", "/12/")},
         {"  to_char(\"Nascimento\", 'DD/MM/YYYY') LIKE :P_FILTRO_1"},
         {3}},
        {{cr("Nascimento", "ENTRE", "01/01/1980", "31/12/1990")},
         {"  \"Nascimento\" BETWEEN :P_FILTRO_1 AND :P_FILTRO_2"},
         {1, 2}},
        {{cr("Cadastro", "ENTRE", "1/12/26", "02/12/2026")},
         {"  \"Cadastro\" BETWEEN :P_FILTRO_1 AND :P_FILTRO_2"},
         {1}},
        {{cr("Nome", "ENTRE", "A", "K")},
         {"  \"Nome\" BETWEEN :P_FILTRO_1 AND :P_FILTRO_2"},
         {1, 4, 5}},
        {{cr("Código", "DENTRO", "1;3")}, {"  \"Código\" IN (:P_FILTRO_1, :P_FILTRO_2)"}, {1, 3}},
        {{cr("Código", "DENTRO", " 1, 3 ,5 ")},
         {"  \"Código\" IN (:P_FILTRO_1, :P_FILTRO_2, :P_FILTRO_3)"},
         {1, 3, 5}},
        {{cr("Valor", "DENTRO", "10,5; 20")},
         {"  \"Valor\" IN (:P_FILTRO_1, :P_FILTRO_2)"},
         {1, 2}},
        {{cr("Nome", "DENTRO", "'O''NEIL','MARIA SILVA'")},
         {"  \"Nome\" IN (:P_FILTRO_1, :P_FILTRO_2)"},
         {2, 3}},
        {{cr("Nome", "DENTRO", "'SILVA, JOÃO';MARIA SILVA")},
         {"  \"Nome\" IN (:P_FILTRO_1, :P_FILTRO_2)"},
         {2}},
        {{cr("Nascimento", "DENTRO", "15/01/1980; 31/12/1975")},
         {"  \"Nascimento\" IN (:P_FILTRO_1, :P_FILTRO_2)"},
         {1, 3}},
        {{cr("Valor", "NULO", "ignored")}, {"  \"Valor\" IS NULL "}, {4}},
        {{cr("Nome", "IGUAL", "MARIA SILVA"), cr("Código", "IGUAL", "3", {}, "OU")},
         {"  \"Nome\" = :P_FILTRO_1", "OR  \"Código\" = :P_FILTRO_2"},
         {2, 3}},
        {{cr("Nome", "CONTENDO", "SILVA"), cr("Valor", "MAIOR", "15")},
         {"  \"Nome\" LIKE :P_FILTRO_1", "AND  \"Valor\" > :P_FILTRO_2"},
         {2}},
    };
    Query tabela, teste;
    for (const auto& c : cases) {
        // Starting again from the plain statement keeps the section of one case out of the next,
        // and also checks that the section goes in at the marker each time.
        tabela.SetSQL(kFiltrada);
        tabela.Open();
        // The clause is built separately here just to compare its text. AplicaCriterios gets the
        // raw criteria and does the building, checking and applying by itself.
        const auto clausula = MontaClausulaFiltro(c.criterios, ColunasDaQuery(tabela));
        EXPECT_EQ(clausula.criterios, c.linhas) << c.linhas.join("|").toStdString();
        ASSERT_TRUE(AplicaCriterios(tabela, teste, c.criterios))
            << c.linhas.join("|").toStdString();
        EXPECT_TRUE(tabela.Active());
        EXPECT_EQ(codigos(tabela), c.esperado) << c.linhas.join("|").toStdString();
        // The section must go in ahead of the ordering; a WHERE after ORDER BY would not be valid
        // SQL.
        EXPECT_EQ(tabela.SQL().last(), "order by 1");
        EXPECT_FALSE(teste.Active());
    }
}

TEST_F(Server, RewritesTheWhereSectionAndRemovesItWithoutCriteria) {
    // Starts from a statement that is already filtered by name, to prove that the new section
    // replaces the old lines and does not pile up behind them.
    QStringList comFiltro = kFiltrada;
    comFiltro.insert(3, "WHERE ");
    comFiltro.insert(4, "  \"Nome\" = :P_FILTRO_1");
    auto colunas = QList<ColunaConsulta>{{"Nome", "Nome", FieldType::Text},
                                         {"Código", "Código", FieldType::Numeric}};
    auto r = ReescreveFiltro(comFiltro, MontaClausulaFiltro({cr("Código", "MAIOR", "2")}, colunas));
    QStringList esperado = kFiltrada.mid(0, 3);
    esperado << "WHERE "
             << "  \"Código\" > :P_FILTRO_1"
             << "/* Clausula ORDER BY */"
             << "order by 1";
    EXPECT_EQ(r.sql, esperado);
    // The check statement ends with the criteria: the ordering is left out, and "1 = 0" makes the
    // server verify the text without returning rows.
    QStringList teste = kFiltrada.mid(0, 2);
    teste << "/* Clausula WHERE */"
          << "WHERE ("
          << "  \"Código\" > :P_FILTRO_1"
          << ") AND 1 = 0";
    // The parentheses around the criteria are needed because AND binds tighter than OR. Without
    // them, "1 = 0" would restrict only the last criterion of an OU list.
    EXPECT_EQ(r.teste, teste);

    // Without criteria the section goes, marker included, and the ordering stays.
    r = ReescreveFiltro(esperado, MontaClausulaFiltro({}, colunas));
    EXPECT_EQ(r.sql, (kFiltrada.mid(0, 2) << "/* Clausula ORDER BY */"
                                          << "order by 1"));
    EXPECT_EQ(r.teste, (kFiltrada.mid(0, 2) << "WHERE 1 = 0"));

    // On the server: filter, then all rows deleted gives every row back.
    Query tabela, t;
    tabela.SetSQL(kFiltrada);
    tabela.Open();
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("Código", "MAIOR", "4")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{5, 6}));
    // An empty list of criteria is a valid request that means no filter. It removes the previous
    // section and opens the query again with all six rows.
    ASSERT_TRUE(AplicaCriterios(tabela, t, {}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(ContemMarcador(tabela.SQL(), MarcadorWhere));
    EXPECT_EQ(tabela.SQL().last(), "order by 1");
    // The next filter goes in before the ordering again.
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("Nome", "CONTENDO", "SILVA")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1, 2}));
}

TEST_F(Server, StatementWithoutMarkersTakesTheCriteriaAtItsEnd) {
    // Plain column names: the fields read NOME and CODIGO, the criteria name "nome".
    Query tabela, t;
    // With no marker to aim at, the marker and the section are both added at the end. That works
    // here because the statement has no WHERE or ORDER BY of its own.
    tabela.SetSQL("select codigo, nome from tst_pessoa");
    tabela.Open();
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("NOME", "IGUAL", "O'NEIL")}));
    // The criterion gives the field name NOME, but the SQL has the column as "nome". Quoted names
    // are case-sensitive in PostgreSQL, so "NOME" would not be found.
    EXPECT_EQ(tabela.SQL(),
              (QStringList{"select codigo, nome from tst_pessoa", "/* Clausula WHERE */", "WHERE ",
                           "  \"nome\" = :P_FILTRO_1"}));
    EXPECT_EQ(codigos(tabela, "CODIGO"), (std::set<int>{3}));
}

TEST_F(Server, CallerParametersKeepTheirValues) {
    Query tabela, t;
    // LIMITE sits inside the subquery, outside the section that is rewritten, so each rewritten
    // statement still needs its value.
    tabela.SetSQL(QStringList{"select * from (select codigo \"Código\", nome \"Nome\"",
                              "  from tst_pessoa where codigo <= :LIMITE) p",
                              "/* Clausula WHERE */", "/* Clausula ORDER BY */", "order by 1"});
    tabela.ParamByName("LIMITE").SetAsFloat(3);
    tabela.Open();
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("Nome", "CONTENDO", "SILVA")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1, 2}));
    // The SQL was replaced in between, so the caller's value has to be carried over to the new
    // statement together with the P_FILTRO parameters.
    EXPECT_EQ(tabela.ParamByName("LIMITE").AsFloat(), 3);
    // No row up to code 3 has a null name, so only the OU branch finds anything: row 1. This also
    // replaces the earlier SILVA section.
    ASSERT_TRUE(
        AplicaCriterios(tabela, t, {cr("Nome", "NULO"), cr("Código", "IGUAL", "1", {}, "OU")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1}));
    ASSERT_TRUE(AplicaCriterios(tabela, t, {}));
    // Only the criteria are gone; LIMITE still holds the result to codes 1 to 3.
    EXPECT_EQ(codigos(tabela), (std::set<int>{1, 2, 3}));
}

TEST_F(Server, RefusedCheckLeavesTheQueryAsItWasAndTheTransactionAlive) {
    PGconn* side = kt::connect(dbname);
    // A caller statement with a WHERE of its own before the marker cannot take the section.
    const QStringList sql{
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa where codigo > 1",
        "/* Clausula WHERE */", "/* Clausula ORDER BY */"};
    Query tabela, t;
    tabela.SetSQL(sql);
    tabela.Open();
    // The transaction is opened before the check on purpose. In PostgreSQL an error blocks all
    // later statements of the same transaction, so the count and the commit below depend on the
    // failed check being undone separately.
    db.StartTransaction();
    Query ins;
    ins.SetSQL("insert into tst_pessoa (codigo, nome) values (99, 'NOVO')");
    ins.ExecSQL();
    // A refusal by the server is reported as false, not as an exception. The query must keep its
    // text and stay open, so the caller can go on showing the previous rows.
    EXPECT_FALSE(AplicaCriterios(tabela, t, {cr("Nome", "IGUAL", "X")}));
    EXPECT_EQ(tabela.SQL(), sql);
    EXPECT_TRUE(tabela.Active());
    EXPECT_FALSE(t.Active());
    // The transaction goes on and commits what it did before the check.
    Query conta;
    conta.SetSQL("select count(*) from tst_pessoa where codigo = 99");
    conta.Open();
    EXPECT_EQ(conta.Fields(0).AsInteger(), 1);
    conta.Close();
    db.Commit();
    // The count above ran in the same transaction and would see the row in any case. The second
    // connection sees it only once the commit has really taken effect.
    PGresult* r = PQexec(side, "select count(*) from tst_pessoa where codigo = 99");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(side);
}

TEST_F(Server, CheckWithOuReadsNoRow) {
    Query tabela, t;
    tabela.SetSQL(kFiltrada);
    tabela.Open();
    // Both criteria hold for every row with a positive code. If "1 = 0" applied to the second one
    // alone, the first would still return rows and the count would not be zero.
    auto clausula = MontaClausulaFiltro(
        {cr("Código", "MAIOR", "0"), cr("Código", "MAIOR", "0", {}, "OU")}, ColunasDaQuery(tabela));
    auto r = ReescreveFiltro(tabela.SQL(), clausula);
    t.SetSQL(r.teste);
    // The check statement contains the P_FILTRO placeholders but not their values, so these are
    // set from the clause before it is opened.
    RestauraParametros(t, clausula.parametros);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(Server, ValuesThatDoNotParseAreRefusedBeforeAnythingRuns) {
    // The flag data tells which exception is expected: DataInvalida for dates, ValorInvalido for
    // the rest. The texts nan, inf and 0x10 are there because common number parsers accept them.
    // In a list the message quotes the faulty item, as 'abc' from "1,abc"; " ; " holds no item at
    // all, so the whole text is quoted.
    struct Case {
        Criterio criterio;
        QString mensagem;
        bool data;
    } cases[] = {
        {cr("Valor", "IGUAL", "abc"), "Valor inválido para o campo Valor: 'abc'", false},
        {cr("Valor", "IGUAL", ""), "Valor inválido para o campo Valor: ''", false},
        {cr("Valor", "MAIOR", "1; drop table tst_pessoa"),
         "Valor inválido para o campo Valor: '1; drop table tst_pessoa'", false},
        {cr("Valor", "IGUAL", "1 or 1=1"), "Valor inválido para o campo Valor: '1 or 1=1'", false},
        {cr("Valor", "IGUAL", "nan"), "Valor inválido para o campo Valor: 'nan'", false},
        {cr("Valor", "IGUAL", "inf"), "Valor inválido para o campo Valor: 'inf'", false},
        {cr("QTDE", "MENOR", "0x10"), "Valor inválido para o campo QTDE: '0x10'", false},
        {cr("Valor", "ENTRE", "1", "2) or (1=1"), "Valor inválido para o campo Valor: '2) or (1=1'",
         false},
        {cr("Código", "DENTRO", "1,abc"), "Valor inválido para o campo Código: 'abc'", false},
        {cr("Código", "DENTRO", " ; "), "Valor inválido para o campo Código: ' ; '", false},
        {cr("Código", "DENTRO", "1) or (1=1"), "Valor inválido para o campo Código: '1) or (1=1'",
         false},
        {cr("Nascimento", "IGUAL", "31/02/2026"), MensagemDataInvalidaFiltro2, true},
        {cr("Nascimento", "IGUAL", "2026-01-01"), MensagemDataInvalidaFiltro2, true},
        {cr("Nascimento", "IGUAL", "01/01/2026' or '1'='1"), MensagemDataInvalidaFiltro2, true},
        {cr("Nascimento", "ENTRE", "01/01/2020", "x"), MensagemDataInvalidaFiltro2, true},
        {cr("Cadastro", "DENTRO", "01/01/2020;32/01/2020"), MensagemDataInvalidaFiltro2, true},
        {cr("Nome", "LIKE", "x"), "Operador inválido: 'LIKE'", false},
        {cr("Nome", "IGUAL' or 1=1 --", "x"), "Operador inválido: 'IGUAL' or 1=1 --'", false},
        {cr("nao_existe", "IGUAL", "x"), "Campo inválido: 'nao_existe'", false},
        {cr("Nome\" = 'x' or \"Nome", "IGUAL", "x"), "Campo inválido: 'Nome\" = 'x' or \"Nome'",
         false},
    };
    Query tabela, t;
    tabela.SetSQL(kFiltrada);
    tabela.Open();
    for (const auto& c : cases) {
        try {
            // A valid criterion goes in front, so the test also shows that one bad row refuses the
            // whole set and that the good one is not applied alone.
            AplicaCriterios(tabela, t, {cr("Nome", "NULO"), c.criterio});
            ADD_FAILURE() << "accepted " << c.criterio.valor1.toStdString();
        } catch (const DataInvalida& e) {
            EXPECT_TRUE(c.data) << c.criterio.valor1.toStdString();
            EXPECT_EQ(e.message(), c.mensagem);
        } catch (const ValorInvalido& e) {
            // Operators and column names that are not known also arrive here, under the same
            // exception type as a bad number.
            EXPECT_FALSE(c.data) << c.criterio.valor1.toStdString();
            EXPECT_EQ(e.message(), c.mensagem);
        }
        // All three checks belong to each case: a refusal must leave the text, the open state and
        // the rows as they were, or the next case would start from a changed query.
        EXPECT_EQ(tabela.SQL(), kFiltrada);
        EXPECT_TRUE(tabela.Active());
        EXPECT_EQ(tabela.RecordCount(), 6);
    }
}

// --- Criterion memo and order (TF_FiltroGlobal) -------------------------------------------

TEST(FiltroGlobal, FormataValorByColumnType) {
    ColunaConsulta texto{"Nome", "Nome", FieldType::Text};
    // The two names differ on purpose. The first is the field name used in messages, the second
    // the column as written in the SQL, so errors say "Valor" while expressions contain "valor".
    ColunaConsulta numero{"Valor", "valor", FieldType::Numeric};
    ColunaConsulta data{"Data", "Data", FieldType::DateTime};
    EXPECT_EQ(FormataValorFiltro(texto, "O'NEIL"), "'O''NEIL'");
    // A backslash makes the literal switch to the E'' form with the backslash doubled, which
    // PostgreSQL reads the same way whatever its setting for plain strings. The outer blanks are
    // kept, since they are part of the text value.
    EXPECT_EQ(FormataValorFiltro(texto, " a\\b "), "E' a\\\\b '");
    // The dot groups thousands and the comma marks decimals, so "1.234,5" becomes 1234.5, the form
    // that SQL reads.
    EXPECT_EQ(FormataValorFiltro(numero, "1.234,5"), "1234.5");
    EXPECT_EQ(FormataValorFiltro(numero, "-3"), "-3");
    EXPECT_EQ(FormataValorFiltro(numero, "0,1"), "0.1");
    // Day comes first, and short parts are filled up: 5/1/26 is the fifth of January 2026, written
    // with two-digit day and month.
    EXPECT_EQ(FormataValorFiltro(data, "5/1/26"), "TO_DATE('05/01/2026', 'DD-MM-YYYY')");
    // 1e999 looks like a number but exceeds the range of a double, so it has to be refused like
    // the others. An empty text is refused too and does not turn into zero.
    for (const char* v : {"", "abc", "1 or 1=1", "1;", "nan", "1e999"}) {
        try {
            FormataValorFiltro(numero, v);
            ADD_FAILURE() << v;
        } catch (const DataInvalida&) {
            ADD_FAILURE() << v;
        } catch (const ValorInvalido& e) {
            EXPECT_EQ(e.message(), MensagemValorInvalido("Valor", v));
        }
    }
    // The wording here says "Estilo", where the criteria rows use their own message constant, so
    // the two dialogs cannot share one expected text.
    for (const char* v : {"", "32/01/2026", "01/01/2026') or ('1'='1", "hoje"}) {
        try {
            FormataValorFiltro(data, v);
            ADD_FAILURE() << v;
        } catch (const DataInvalida& e) {
            EXPECT_EQ(e.message(), "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        }
    }
}

TEST(FiltroGlobal, OperatorButtonTexts) {
    ColunaConsulta nome{"Nome", "Nome", FieldType::Text};
    ColunaConsulta valor{"VALOR", "valor", FieldType::Numeric};
    ColunaConsulta nasc{"Nascimento", "Nascimento", FieldType::Date};
    // The operator is trimmed before use: " = " and "=" give the same expression.
    EXPECT_EQ(ExpressaoComparacao(nome, " = ", "O'NEIL"), " \"Nome\" = 'O''NEIL'");
    EXPECT_EQ(ExpressaoComparacao(valor, "<=", "10,5"), " \"valor\" <= 10.5");
    // An empty value gives an empty text instead of an error, so the caller has nothing to append
    // to the memo.
    EXPECT_EQ(ExpressaoComparacao(nome, "<>", ""), "");
    // The operator is written into the SQL as it is and cannot be quoted, so anything but a known
    // comparison is refused.
    EXPECT_THROW(ExpressaoComparacao(nome, "= 1 or", "x"), ValorInvalido);
    // The number chooses where the % goes: 1 puts it after the value, 3 before it and 2 on both
    // sides. Any other number is refused. Blanks around the value are trimmed, as " jo " shows.
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 1, " jo "), " \"Nome\" like 'jo%'");
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 2, "'"), " \"Nome\" like '%''%'");
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 3, "x"), " \"Nome\" like '%x'");
    // LIKE needs text, so the number is first written without trailing zeros and with a decimal
    // comma. The user's "34,5" can then match as typed, for instance inside 1234,56.
    EXPECT_EQ(ExpressaoLikeFiltro(valor, 2, "34,5"),
              " replace(trim_scale(\"valor\")::text, '.', ',') like '%34,5%'");
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 2, ""), "");
    EXPECT_THROW(ExpressaoLikeFiltro(nome, 4, "x"), ValorInvalido);
    EXPECT_EQ(ExpressaoPeriodo(nasc, "01/01/1980", "31/12/1990"),
              " \"Nascimento\" BETWEEN TO_DATE('01/01/1980', 'DD-MM-YYYY') AND "
              "TO_DATE('31/12/1990', 'DD-MM-YYYY')");
    EXPECT_EQ(TituloExpressaoLike(1), "Iniciado por");
    EXPECT_EQ(TituloExpressaoLike(2), "Contendo");
    EXPECT_EQ(TituloExpressaoLike(3), "Finalizado por");
}

TEST(FiltroGlobal, AjustaOrdemDecrescente) {
    struct Case {
        QString in, out;
    } cases[] = {
        {"\"Data Abate desc\"", "\"Data Abate\" desc"},
        {"nome,\"Data Abate desc\",\"Valor Total desc\"",
         "nome,\"Data Abate\" desc,\"Valor Total\" desc"},
        {"nome", "nome"},
        {"\"nome desc\"", "\"nome\" desc"},
        {"\"Nome DESC\"", "\"Nome\" DESC"},
        {"\"a desc desc\"", "\"a\" desc desc"},
        {"\"Data Abate\"", "\"Data Abate\""},
        {"", ""},
    };
    // Takes the word desc out of the quotes so that SQL reads it as a direction: "Data Abate desc"
    // becomes "Data Abate" desc. Names without it, and an empty list, come back unchanged, and the
    // letter case of DESC is kept.
    for (const auto& c : cases)
        EXPECT_EQ(AjustaOrdemDecrescente(c.in), c.out) << c.in.toStdString();
}

TEST(FiltroGlobal, CommaTextOfTheOrderList) {
    // PostgreSQL folds unquoted names to lower case, so only nome can stand bare. An upper-case
    // letter, a blank, a comma, a quote or an accent each make the item quoted, with inner quotes
    // doubled.
    const QStringList itens{"nome", "Data Abate desc", "Nome", "a\"b", "x,y", "Código"};
    const QString texto = TextoVirgulas(itens);
    EXPECT_EQ(texto, "nome,\"Data Abate desc\",\"Nome\",\"a\"\"b\",\"x,y\",\"Código\"");
    // Writing and reading must mirror each other, otherwise a stored order would come back with
    // different column names.
    EXPECT_EQ(ListaDeVirgulas(texto), itens);
    EXPECT_EQ(ListaDeVirgulas("\"nome\""), QStringList{"nome"});
    EXPECT_EQ(ListaDeVirgulas(""), QStringList{});
    // The blank after a comma is skipped and does not become part of the next name.
    EXPECT_EQ(ListaDeVirgulas("a, b"), (QStringList{"a", "b"}));

    const QList<ColunaConsulta> colunas{{"NOME", "nome", FieldType::Text},
                                        {"Data Abate", "Data Abate", FieldType::Date},
                                        {"Código", "Código", FieldType::Numeric}};
    // Each item is split into name and direction, and the field name is translated to its SQL
    // name: NOME becomes nome. The desc then stands outside the quotes.
    EXPECT_EQ(OrdemFiltro({"NOME", "Data Abate desc", "Código desc"}, colunas),
              "nome,\"Data Abate\" desc,\"Código\" desc");
    EXPECT_EQ(OrdemFiltro({"nome desc"}, colunas), "\"nome\" desc");
    // A name from elsewhere stays a name.
    EXPECT_EQ(OrdemFiltro({"x; drop table t"}, colunas), "\"x; drop table t\"");
}

TEST(FiltroGlobal, CommandTexts) {
    auto c = MontaComandoFiltro("select 1 a", "a = 1", "", "");
    // The line break before the closing parenthesis matters when the caller's statement ends in a
    // -- comment, which would otherwise swallow the parenthesis. The "and 1 = 0" follows the
    // parenthesised memo, so an OR inside it cannot escape the check.
    EXPECT_EQ(c.validacao, "SELECT * FROM ( select 1 a\n) X where (a = 1) and 1 = 0");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X where (a = 1)");
    // The statement already ends in a line break here, and the expected text has just one. The
    // extra condition gets parentheses of its own, so an OR in it cannot loosen the memo.
    c = MontaComandoFiltro("select 1 a\n", "a = 1", " b = 2 ", "a desc");
    EXPECT_EQ(c.validacao,
              "SELECT * FROM ( select 1 a\n) X where (a = 1) AND ( b = 2 ) and 1 = 0"
              "/* Clausula ORDER BY */ order by a desc");
    EXPECT_EQ(c.resultado,
              "SELECT * FROM ( select 1 a\n) X where (a = 1) AND ( b = 2 )/* Clausula ORDER BY */ "
              "order by a desc");
    // A memo of blanks counts as empty, so the extra condition stands alone without a leading AND.
    c = MontaComandoFiltro("select 1 a", "  ", "b = 2", "");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X where (b = 2)");
    // With neither memo nor extra condition, the check still needs a where for its "1 = 0", but
    // the result has none at all.
    c = MontaComandoFiltro("select 1 a", "", "", "");
    EXPECT_EQ(c.validacao, "SELECT * FROM ( select 1 a\n) X where 1 = 0");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X");
}

TEST_F(Server, MemoCommandsOpenOnTheServer) {
    Query tabela;
    tabela.SetSQL(kLookup);
    tabela.Open();
    const auto colunas = ColunasDaQuery(tabela);
    // The result of AchaColuna is dereferenced without a test, so use only names that exist in
    // kLookup.
    auto col = [&](const char* n) { return *AchaColuna(colunas, n); };
    // The memo texts are joined the way the buttons do it: every expression begins with a blank,
    // so " OR" needs none after it. The second case returns the two SILVA rows and row 5, whose
    // value is below 1, in descending code: 5, 2, 1.
    struct Case {
        QString memo;
        QStringList ordem;
        std::vector<int> esperado;  // in order
    } cases[] = {
        {ExpressaoComparacao(col("Nome"), "=", "O'NEIL"), {}, {3}},
        {ExpressaoLikeFiltro(col("Nome"), 3, "SILVA") + " OR" +
             ExpressaoComparacao(col("Valor"), "<", "1"),
         {"Código desc"},
         {5, 2, 1}},
        {ExpressaoLikeFiltro(col("Valor"), 2, "34,5"), {}, {3}},
        {ExpressaoLikeFiltro(col("Cadastro"), 2, "08:30"), {}, {2}},
        {ExpressaoPeriodo(col("Nascimento"), "01/01/1980", "31/12/1990"), {"Nascimento"}, {1, 2}},
        {ExpressaoComparacao(col("Cadastro"), ">=", "03/12/2026"), {"Cadastro desc"}, {5, 4}},
        {ExpressaoComparacao(col("QTDE"), ">", "12") + " AND" +
             ExpressaoComparacao(col("PESO"), "<>", "0"),
         {"QTDE"},
         {5}},
        {"", {"Nome desc", "Código"}, {6, 3, 2, 1, 5, 4}},  // nulls first, C collation
    };
    Query q1;
    for (const auto& c : cases) {
        const auto cmd = MontaComandoFiltro(kLookup, c.memo, "", OrdemFiltro(c.ordem, colunas));
        // q1 is reused for all cases, so each check has to leave it closed, as the next line
        // confirms.
        ASSERT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {})) << cmd.validacao.toStdString();
        EXPECT_FALSE(q1.Active());
        Query r;
        r.SetSQL(cmd.resultado);
        r.Open();
        // A vector and not a set, because the order of the rows is part of what is tested.
        std::vector<int> got;
        for (r.First(); !r.Eof(); r.Next()) got.push_back(int(r.FieldByName("Código").AsInteger()));
        EXPECT_EQ(got, c.esperado) << cmd.resultado.toStdString();
    }
}

TEST_F(Server, MemoCheckKeepsTheCallerParametersAndRefusesStackedStatements) {
    const QString sql =
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa where codigo < :LIMITE";
    Query q1;
    auto cmd = MontaComandoFiltro(sql, "\"Nome\" like '%SILVA%'", "", "");
    // The value is passed by name along with the command, since the text still contains :LIMITE
    // from the caller's statement.
    EXPECT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {{"LIMITE", 2.0}}));
    // A parameter left without value is null: the check still opens.
    EXPECT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {}));

    // The memo closes the parenthesis early, adds a DELETE and opens a new parenthesis that the
    // wrapper closes, so the brackets balance. Only the refusal of several commands in one call
    // stops it.
    cmd = MontaComandoFiltro(sql, "1=1); delete from tst_pessoa; select (1", "", "");
    try {
        ValidaComandoFiltro(q1, cmd.validacao, {{"LIMITE", 9.0}});
        ADD_FAILURE() << "stacked statements ran";
    } catch (const korva::db::ServerError& e) {
        // PostgreSQL reports several commands in one prepared statement under 42601, its code for
        // syntax errors. The whole text is refused before any part of it runs, as the count of six
        // confirms.
        EXPECT_EQ(e.sqlState(), "42601") << e.message().toStdString();
    }
    Query conta;
    conta.SetSQL("select count(*) from tst_pessoa");
    conta.Open();
    EXPECT_EQ(conta.Fields(0).AsInteger(), 6);
}
