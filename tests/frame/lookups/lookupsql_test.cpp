// Statement building of the lookup and filter dialogs, each statement opened on the server.
#include "frame/lookups/LookupSql.h"
#include "frame/routines/SqlMarkers.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace korva::frame;
using korva::db::Database;
using korva::db::FieldType;
using korva::db::Query;
namespace kt = korva::test;

namespace {

const char* kPessoas =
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
const QString kLookup = QStringLiteral(
    "select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento \"Nascimento\",\n"
    "       cadastro \"Cadastro\", qtde, peso, ativo\n"
    "  from tst_pessoa");

struct Server : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};

    void SetUp() override {
        kt::exec(conn, kPessoas);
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

}  // namespace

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

// --- Lookup search ------------------------------------------------------------------------

TEST(MontaBusca, LineAndBoundValue) {
    ColunaConsulta nome{"Nome", "Nome", FieldType::Text};
    ColunaConsulta qtde{"QTDE", "qtde", FieldType::Integer};
    auto b = MontaBusca(nome, "Contendo", CasoPesquisa::Maiusculas, "  silva ");
    EXPECT_EQ(b.linha, "WHERE Upper(\"Nome\") LIKE :P_WORD ");
    EXPECT_EQ(b.valor, QVariant("%SILVA%"));
    b = MontaBusca(nome, "Iniciado", CasoPesquisa::Minusculas, "JO");
    EXPECT_EQ(b.linha, "WHERE Lower(\"Nome\") LIKE :P_WORD ");
    EXPECT_EQ(b.valor, QVariant("jo%"));
    b = MontaBusca(nome, "Finalizado", CasoPesquisa::Identico, "a\\b");
    EXPECT_EQ(b.valor, QVariant("%a\\\\b"));
    // Comparisons on numbers and dates compare typed values when the word reads as one.
    b = MontaBusca(qtde, "<>", CasoPesquisa::Identico, "10");
    EXPECT_EQ(b.linha, "WHERE \"qtde\" <> :P_WORD ");
    EXPECT_EQ(b.valor, QVariant(10.0));
    b = MontaBusca(qtde, "<>", CasoPesquisa::Identico, "1x");
    EXPECT_EQ(b.linha, "WHERE \"qtde\"::text <> :P_WORD ");
    EXPECT_EQ(b.valor, QVariant("1x"));
    b = MontaBusca(qtde, "Contendo", CasoPesquisa::Maiusculas, "10");
    EXPECT_EQ(b.linha, "WHERE Upper(\"qtde\"::text) LIKE :P_WORD ");
    ColunaConsulta data{"Data", "data", FieldType::Date};
    b = MontaBusca(data, ">=", CasoPesquisa::Maiusculas, "15/01/1980");
    EXPECT_EQ(b.linha, "WHERE \"data\" >= :P_WORD ");
    EXPECT_EQ(b.valor, QVariant(QDateTime(QDate(1980, 1, 15), QTime(0, 0))));
    ColunaConsulta aspas{"A\"B", "A\"B", FieldType::Text};
    EXPECT_EQ(MontaBusca(aspas, "Finalizado", CasoPesquisa::Identico, "x").linha,
              "WHERE \"A\"\"B\" LIKE :P_WORD ");
    for (const char* op : {"LIKE", "= 1 or 1=1 --", "", "contendo"})
        EXPECT_THROW(MontaBusca(nome, op, CasoPesquisa::Identico, "x"), ValorInvalido) << op;
}

TEST_F(Server, WordSearchOnEveryOperatorAndColumnType) {
    using C = CasoPesquisa;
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
        abrePesquisa(q);
        const auto colunas = ColunasDaQuery(q);
        const ColunaConsulta* col = AchaColuna(colunas, c.coluna);
        ASSERT_NE(col, nullptr) << c.coluna.toStdString();
        AplicaBusca(q, MontaBusca(*col, c.op, c.caso, c.palavra));
        EXPECT_EQ(codigos(q), c.esperado) << c.coluna.toStdString() << " " << c.op.toStdString()
                                          << " '" << c.palavra.toStdString() << "'";
    }
}

TEST(SqlPesquisa, WrapperWithAliasAndMarkers) {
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
    std::vector<int> ordem;
    for (q.First(); !q.Eof(); q.Next()) ordem.push_back(int(q.FieldByName("Código").AsInteger()));
    EXPECT_EQ(ordem, (std::vector<int>{6, 1, 2, 3}));
}

TEST(ValorWordSearch, WildcardsOfEachMode) {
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
    EXPECT_EQ(LinhaAtivo(ativo, true, true), "");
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

Criterio cr(QString campo, QString op, QString v1 = {}, QString v2 = {}, QString con = "E") {
    return {con, campo, op, v1, v2};
}

}  // namespace

TEST_F(Server, ClauseOfEveryOperatorOpensAndMeansWhatItSays) {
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
        tabela.SetSQL(kFiltrada);
        tabela.Open();
        const auto clausula = MontaClausulaFiltro(c.criterios, ColunasDaQuery(tabela));
        EXPECT_EQ(clausula.criterios, c.linhas) << c.linhas.join("|").toStdString();
        ASSERT_TRUE(AplicaCriterios(tabela, teste, c.criterios))
            << c.linhas.join("|").toStdString();
        EXPECT_TRUE(tabela.Active());
        EXPECT_EQ(codigos(tabela), c.esperado) << c.linhas.join("|").toStdString();
        EXPECT_EQ(tabela.SQL().last(), "order by 1");
        EXPECT_FALSE(teste.Active());
    }
}

TEST_F(Server, RewritesTheWhereSectionAndRemovesItWithoutCriteria) {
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
    QStringList teste = kFiltrada.mid(0, 2);
    teste << "/* Clausula WHERE */"
          << "WHERE ("
          << "  \"Código\" > :P_FILTRO_1"
          << ") AND 1 = 0";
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
    tabela.SetSQL("select codigo, nome from tst_pessoa");
    tabela.Open();
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("NOME", "IGUAL", "O'NEIL")}));
    EXPECT_EQ(tabela.SQL(),
              (QStringList{"select codigo, nome from tst_pessoa", "/* Clausula WHERE */", "WHERE ",
                           "  \"nome\" = :P_FILTRO_1"}));
    EXPECT_EQ(codigos(tabela, "CODIGO"), (std::set<int>{3}));
}

TEST_F(Server, CallerParametersKeepTheirValues) {
    Query tabela, t;
    tabela.SetSQL(QStringList{"select * from (select codigo \"Código\", nome \"Nome\"",
                              "  from tst_pessoa where codigo <= :LIMITE) p",
                              "/* Clausula WHERE */", "/* Clausula ORDER BY */", "order by 1"});
    tabela.ParamByName("LIMITE").SetAsFloat(3);
    tabela.Open();
    ASSERT_TRUE(AplicaCriterios(tabela, t, {cr("Nome", "CONTENDO", "SILVA")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1, 2}));
    EXPECT_EQ(tabela.ParamByName("LIMITE").AsFloat(), 3);
    ASSERT_TRUE(
        AplicaCriterios(tabela, t, {cr("Nome", "NULO"), cr("Código", "IGUAL", "1", {}, "OU")}));
    EXPECT_EQ(codigos(tabela), (std::set<int>{1}));
    ASSERT_TRUE(AplicaCriterios(tabela, t, {}));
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
    db.StartTransaction();
    Query ins;
    ins.SetSQL("insert into tst_pessoa (codigo, nome) values (99, 'NOVO')");
    ins.ExecSQL();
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
    PGresult* r = PQexec(side, "select count(*) from tst_pessoa where codigo = 99");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(side);
}

TEST_F(Server, CheckWithOuReadsNoRow) {
    Query tabela, t;
    tabela.SetSQL(kFiltrada);
    tabela.Open();
    auto clausula = MontaClausulaFiltro(
        {cr("Código", "MAIOR", "0"), cr("Código", "MAIOR", "0", {}, "OU")}, ColunasDaQuery(tabela));
    auto r = ReescreveFiltro(tabela.SQL(), clausula);
    t.SetSQL(r.teste);
    RestauraParametros(t, clausula.parametros);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST_F(Server, ValuesThatDoNotParseAreRefusedBeforeAnythingRuns) {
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
            AplicaCriterios(tabela, t, {cr("Nome", "NULO"), c.criterio});
            ADD_FAILURE() << "accepted " << c.criterio.valor1.toStdString();
        } catch (const DataInvalida& e) {
            EXPECT_TRUE(c.data) << c.criterio.valor1.toStdString();
            EXPECT_EQ(e.message(), c.mensagem);
        } catch (const ValorInvalido& e) {
            EXPECT_FALSE(c.data) << c.criterio.valor1.toStdString();
            EXPECT_EQ(e.message(), c.mensagem);
        }
        EXPECT_EQ(tabela.SQL(), kFiltrada);
        EXPECT_TRUE(tabela.Active());
        EXPECT_EQ(tabela.RecordCount(), 6);
    }
}

// --- Criterion memo and order (TF_FiltroGlobal) -------------------------------------------

TEST(FiltroGlobal, FormataValorByColumnType) {
    ColunaConsulta texto{"Nome", "Nome", FieldType::Text};
    ColunaConsulta numero{"Valor", "valor", FieldType::Numeric};
    ColunaConsulta data{"Data", "Data", FieldType::DateTime};
    EXPECT_EQ(FormataValorFiltro(texto, "O'NEIL"), "'O''NEIL'");
    EXPECT_EQ(FormataValorFiltro(texto, " a\\b "), "E' a\\\\b '");
    EXPECT_EQ(FormataValorFiltro(numero, "1.234,5"), "1234.5");
    EXPECT_EQ(FormataValorFiltro(numero, "-3"), "-3");
    EXPECT_EQ(FormataValorFiltro(numero, "0,1"), "0.1");
    EXPECT_EQ(FormataValorFiltro(data, "5/1/26"), "TO_DATE('05/01/2026', 'DD-MM-YYYY')");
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
    EXPECT_EQ(ExpressaoComparacao(nome, " = ", "O'NEIL"), " \"Nome\" = 'O''NEIL'");
    EXPECT_EQ(ExpressaoComparacao(valor, "<=", "10,5"), " \"valor\" <= 10.5");
    EXPECT_EQ(ExpressaoComparacao(nome, "<>", ""), "");
    EXPECT_THROW(ExpressaoComparacao(nome, "= 1 or", "x"), ValorInvalido);
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 1, " jo "), " \"Nome\" like 'jo%'");
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 2, "'"), " \"Nome\" like '%''%'");
    EXPECT_EQ(ExpressaoLikeFiltro(nome, 3, "x"), " \"Nome\" like '%x'");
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
    for (const auto& c : cases)
        EXPECT_EQ(AjustaOrdemDecrescente(c.in), c.out) << c.in.toStdString();
}

TEST(FiltroGlobal, CommaTextOfTheOrderList) {
    const QStringList itens{"nome", "Data Abate desc", "Nome", "a\"b", "x,y", "Código"};
    const QString texto = TextoVirgulas(itens);
    EXPECT_EQ(texto, "nome,\"Data Abate desc\",\"Nome\",\"a\"\"b\",\"x,y\",\"Código\"");
    EXPECT_EQ(ListaDeVirgulas(texto), itens);
    EXPECT_EQ(ListaDeVirgulas("\"nome\""), QStringList{"nome"});
    EXPECT_EQ(ListaDeVirgulas(""), QStringList{});
    EXPECT_EQ(ListaDeVirgulas("a, b"), (QStringList{"a", "b"}));

    const QList<ColunaConsulta> colunas{{"NOME", "nome", FieldType::Text},
                                        {"Data Abate", "Data Abate", FieldType::Date},
                                        {"Código", "Código", FieldType::Numeric}};
    EXPECT_EQ(OrdemFiltro({"NOME", "Data Abate desc", "Código desc"}, colunas),
              "nome,\"Data Abate\" desc,\"Código\" desc");
    EXPECT_EQ(OrdemFiltro({"nome desc"}, colunas), "\"nome\" desc");
    // A name from elsewhere stays a name.
    EXPECT_EQ(OrdemFiltro({"x; drop table t"}, colunas), "\"x; drop table t\"");
}

TEST(FiltroGlobal, CommandTexts) {
    auto c = MontaComandoFiltro("select 1 a", "a = 1", "", "");
    EXPECT_EQ(c.validacao, "SELECT * FROM ( select 1 a\n) X where (a = 1) and 1 = 0");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X where (a = 1)");
    c = MontaComandoFiltro("select 1 a\n", "a = 1", " b = 2 ", "a desc");
    EXPECT_EQ(c.validacao,
              "SELECT * FROM ( select 1 a\n) X where (a = 1) AND ( b = 2 ) and 1 = 0"
              "/* Clausula ORDER BY */ order by a desc");
    EXPECT_EQ(c.resultado,
              "SELECT * FROM ( select 1 a\n) X where (a = 1) AND ( b = 2 )/* Clausula ORDER BY */ "
              "order by a desc");
    c = MontaComandoFiltro("select 1 a", "  ", "b = 2", "");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X where (b = 2)");
    c = MontaComandoFiltro("select 1 a", "", "", "");
    EXPECT_EQ(c.validacao, "SELECT * FROM ( select 1 a\n) X where 1 = 0");
    EXPECT_EQ(c.resultado, "SELECT * FROM ( select 1 a\n) X");
}

TEST_F(Server, MemoCommandsOpenOnTheServer) {
    Query tabela;
    tabela.SetSQL(kLookup);
    tabela.Open();
    const auto colunas = ColunasDaQuery(tabela);
    auto col = [&](const char* n) { return *AchaColuna(colunas, n); };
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
        ASSERT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {})) << cmd.validacao.toStdString();
        EXPECT_FALSE(q1.Active());
        Query r;
        r.SetSQL(cmd.resultado);
        r.Open();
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
    EXPECT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {{"LIMITE", 2.0}}));
    // A parameter left without value is null: the check still opens.
    EXPECT_NO_THROW(ValidaComandoFiltro(q1, cmd.validacao, {}));

    cmd = MontaComandoFiltro(sql, "1=1); delete from tst_pessoa; select (1", "", "");
    try {
        ValidaComandoFiltro(q1, cmd.validacao, {{"LIMITE", 9.0}});
        ADD_FAILURE() << "stacked statements ran";
    } catch (const korva::db::ServerError& e) {
        EXPECT_EQ(e.sqlState(), "42601") << e.message().toStdString();
    }
    Query conta;
    conta.SetSQL("select count(*) from tst_pessoa");
    conta.Open();
    EXPECT_EQ(conta.Fields(0).AsInteger(), 6);
}
