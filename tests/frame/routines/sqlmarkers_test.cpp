// SQL markers and title-click sorting: text in, text out for every rule, then the rewritten
// statements run on PostgreSQL to show that the quoted sort columns and the wrappers work there.
#include "frame/routines/SqlMarkers.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

using namespace korva::frame;

namespace {

const QString W = MarcadorWhere;
const QString OB = MarcadorOrderBy;

std::string mostra(const QStringList& sql) {
    return sql.join(u'\n').toStdString();
}

// --- Markers ------------------------------------------------------------------------------

TEST(SqlMarkers, MarkerTexts) {
    EXPECT_EQ(MarcadorWhere, "/* Clausula WHERE */");
    EXPECT_EQ(MarcadorOrderBy, "/* Clausula ORDER BY */");
    EXPECT_EQ(TagOrderAsc, " ASC /* ORDER ASC */");
    EXPECT_EQ(TagOrderDesc, " DESC /* ORDER DESC */");
}

TEST(SqlMarkers, LinhaMarcadorFindsTheLastLineAboveTheFirst) {
    struct Caso {
        QStringList sql;
        int esperado;
    };
    const std::vector<Caso> casos{
        {{"SELECT 1", "FROM dual", OB, "ORDER BY 1"}, 2},
        {{"SELECT 1", OB, "x", OB, "ORDER BY 1"}, 3},        // the last counts
        {{"SELECT 1", "FROM t  " + OB + " order by 1"}, 1},  // anywhere in the line
        {{OB + " SELECT 1", "FROM t"}, 0},                   // never on the first line
        {{OB, "SELECT 1", OB}, 2},
        {{"SELECT 1", "/* clausula order by */"}, 0},   // case-sensitive
        {{"SELECT 1", "/* Clausula  ORDER BY */"}, 0},  // exact text
        {{}, 0},
    };
    for (const auto& c : casos) EXPECT_EQ(LinhaMarcador(c.sql, OB), c.esperado) << mostra(c.sql);

    EXPECT_TRUE(ContemMarcador({W + " first line"}, W));
    EXPECT_TRUE(ContemMarcador({"SELECT", "x" + W}, W));
    EXPECT_FALSE(ContemMarcador({"SELECT", OB}, W));
    EXPECT_FALSE(ContemMarcador({}, W));
}

TEST(SqlMarkers, CampoCitadoQuotesAndDoublesQuotes) {
    EXPECT_EQ(CampoCitado("Data"), "\"Data\"");
    EXPECT_EQ(CampoCitado("nome"), "\"nome\"");
    EXPECT_EQ(CampoCitado(QString("Número Ordem Compra")), QString("\"Número Ordem Compra\""));
    EXPECT_EQ(CampoCitado("Peso \"Vivo\""), "\"Peso \"\"Vivo\"\"\"");
    EXPECT_EQ(CampoCitado("x\"; DROP TABLE t; --"), "\"x\"\"; DROP TABLE t; --\"");
}

TEST(SqlMarkers, NomeColunaResultadoPrefersExactThenSingleCaseInsensitiveMatch) {
    const QStringList colunas{"nome", "Nome Pecuarista", "UF", "uf_origem", "Peso", "peso"};
    EXPECT_EQ(NomeColunaResultado("nome", colunas), "nome");
    EXPECT_EQ(NomeColunaResultado("NOME", colunas), "nome");
    EXPECT_EQ(NomeColunaResultado("nome pecuarista", colunas), "Nome Pecuarista");
    EXPECT_EQ(NomeColunaResultado("UF", colunas), "UF");
    EXPECT_EQ(NomeColunaResultado("Peso", colunas), "Peso");
    EXPECT_EQ(NomeColunaResultado("PESO", colunas), "PESO");  // two candidates: as given
    EXPECT_EQ(NomeColunaResultado("Cidade", colunas), "Cidade");
}

TEST(SqlMarkers, EnvolveSelectKeepsTheStatementOnItsOwnLines) {
    EXPECT_EQ(EnvolveSelect({"SELECT a AS \"A\"", "FROM t -- comment"}),
              (QStringList{"SELECT * FROM (", "SELECT a AS \"A\"", "FROM t -- comment", ") X"}));
}

// --- Rules A, B, C and E ------------------------------------------------------------------

struct CasoLinhas {
    const char* nome;
    QStringList sql;
    QString campo;
    QStringList esperado;
};

TEST(SqlMarkers, OrdenaPorMarcador) {
    const QStringList base{"SELECT data AS \"Data\", nome", "FROM t"};
    const std::vector<CasoLinhas> casos{
        {"no marker: both markers and the ordering appended", base, "Data",
         base + QStringList{W, OB, "ORDER BY \"Data\""}},
        {"second click replaces only the last two lines",
         base + QStringList{W, OB, "ORDER BY \"Data\""}, "nome",
         base + QStringList{W, OB, "ORDER BY \"nome\""}},
        {"search section kept",
         base + QStringList{W, "WHERE \"nome\" LIKE :p", OB, "ORDER BY \"nome\""}, "Data",
         base + QStringList{W, "WHERE \"nome\" LIKE :p", OB, "ORDER BY \"Data\""}},
        {"last marker counts", QStringList{"SELECT 1", OB, "-- x", OB, "ORDER BY 1"}, "a",
         QStringList{"SELECT 1", OB, "-- x", OB, "ORDER BY \"a\""}},
        {"marker inside a line: the whole line goes",
         QStringList{"SELECT 1", "FROM t " + OB + " order by 1", "-- after"}, "a",
         QStringList{"SELECT 1", OB, "ORDER BY \"a\""}},
        {"marker on the first line is not one", QStringList{OB + " SELECT 1", "FROM t"}, "a",
         QStringList{OB + " SELECT 1", "FROM t", W, OB, "ORDER BY \"a\""}},
        {"own ORDER BY without marker: appended behind it",
         QStringList{"SELECT a FROM t", "ORDER BY a"}, "a",
         QStringList{"SELECT a FROM t", "ORDER BY a", W, OB, "ORDER BY \"a\""}},
        {"WHERE marker present, no ORDER BY marker: a second WHERE marker",
         QStringList{"SELECT a FROM t", W}, "a",
         QStringList{"SELECT a FROM t", W, W, OB, "ORDER BY \"a\""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ordenacao o = OrdenaPorMarcador(c.sql, c.campo);
        EXPECT_EQ(o.sql, c.esperado) << mostra(o.sql);
        EXPECT_EQ(o.coluna, CampoCitado(c.campo));
        EXPECT_EQ(o.direcao, Direcao::Ascendente);
    }
    // The same column twice gives the same text.
    const QStringList uma = OrdenaPorMarcador(base, "Data").sql;
    EXPECT_EQ(OrdenaPorMarcador(uma, "Data").sql, uma);
}

TEST(SqlMarkers, OrdenaPorMarcadorWhereLooksForTheWhereMarkerInTheWholeText) {
    const QStringList base{"SELECT a, b", "FROM t"};
    const std::vector<CasoLinhas> casos{
        {"no marker", base, "a", base + QStringList{W, OB, "ORDER BY \"a\""}},
        {"WHERE marker without ORDER BY marker: none added", base + QStringList{W, "WHERE a = 1"},
         "b", base + QStringList{W, "WHERE a = 1", OB, "ORDER BY \"b\""}},
        {"ORDER BY marker without WHERE marker: one added",
         base + QStringList{OB, "ORDER BY \"a\""}, "b",
         base + QStringList{W, OB, "ORDER BY \"b\""}},
        {"both markers: last two lines replaced", base + QStringList{W, OB, "ORDER BY \"a\""}, "b",
         base + QStringList{W, OB, "ORDER BY \"b\""}},
        {"WHERE marker only after the ORDER BY marker still counts",
         base + QStringList{OB, "ORDER BY a " + W}, "b", base + QStringList{OB, "ORDER BY \"b\""}},
        {"WHERE marker on the first line counts", QStringList{"SELECT 1 " + W, "FROM t"}, "a",
         QStringList{"SELECT 1 " + W, "FROM t", OB, "ORDER BY \"a\""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ordenacao o = OrdenaPorMarcadorWhere(c.sql, c.campo);
        EXPECT_EQ(o.sql, c.esperado) << mostra(o.sql);
        EXPECT_EQ(o.direcao, Direcao::Ascendente);
    }
}

TEST(SqlMarkers, GridViewVariantWritesTheDirection) {
    const QStringList base{"SELECT a, b", "FROM t", W, OB, "ORDER BY \"a\" ASC"};
    EXPECT_EQ(DirecaoCliqueCxGrid(true), Direcao::Descendente);
    EXPECT_EQ(DirecaoCliqueCxGrid(false), Direcao::Ascendente);

    Ordenacao o = OrdenaPorMarcadorWhere(base, "a", DirecaoCliqueCxGrid(true));
    EXPECT_EQ(o.sql, (QStringList{"SELECT a, b", "FROM t", W, OB, "ORDER BY \"a\" DESC"}));
    EXPECT_EQ(o.direcao, Direcao::Descendente);

    o = OrdenaPorMarcadorWhere(o.sql, "a", DirecaoCliqueCxGrid(false));
    EXPECT_EQ(o.sql, base);
    EXPECT_EQ(o.direcao, Direcao::Ascendente);

    o = OrdenaPorMarcadorWhere({"SELECT a FROM t"}, "b", Direcao::Ascendente);
    EXPECT_EQ(o.sql, (QStringList{"SELECT a FROM t", W, OB, "ORDER BY \"b\" ASC"}));
}

TEST(SqlMarkers, OrdenaPesquisaKeepsTheSearchAndNeverAddsAWhereMarker) {
    const QStringList aberta{"SELECT * FROM (", "SELECT a AS \"Código\", b AS \"Nome\" FROM t",
                             ") X", W, OB};
    const std::vector<CasoLinhas> casos{
        {"freshly opened lookup", aberta, "Nome",
         aberta.mid(0, 4) + QStringList{OB, "ORDER BY \"Nome\""}},
        {"with a search and a sort",
         aberta.mid(0, 4) + QStringList{"WHERE \"Nome\" LIKE :WordSearch", OB, "ORDER BY \"Nome\""},
         QString("Código"),
         aberta.mid(0, 4) +
             QStringList{"WHERE \"Nome\" LIKE :WordSearch", OB, QString("ORDER BY \"Código\"")}},
        {"no marker: nothing cut, no WHERE marker", QStringList{"SELECT 1"}, "a",
         QStringList{"SELECT 1", OB, "ORDER BY \"a\""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ordenacao o = OrdenaPesquisa(c.sql, c.campo);
        EXPECT_EQ(o.sql, c.esperado) << mostra(o.sql);
        EXPECT_EQ(o.direcao, Direcao::Ascendente);
    }
}

// --- Rule D -------------------------------------------------------------------------------

TEST(SqlMarkers, AlternaOrdenacaoWrapsOnceAndToggles) {
    const QStringList sql{"SELECT a AS \"Nome\", b", "FROM t"};
    const QStringList envolvido{"SELECT * FROM (SELECT a AS \"Nome\", b", "FROM t", ") X"};

    Ordenacao o = AlternaOrdenacao(sql, "Nome");
    EXPECT_EQ(o.sql, envolvido + QStringList({OB, "ORDER BY \"Nome\"" + TagOrderAsc}));
    EXPECT_EQ(o.direcao, Direcao::Ascendente);
    EXPECT_EQ(o.coluna, "\"Nome\"");

    o = AlternaOrdenacao(o.sql, "Nome");
    EXPECT_EQ(o.sql, envolvido + QStringList({OB, "ORDER BY \"Nome\"" + TagOrderDesc}));
    EXPECT_EQ(o.direcao, Direcao::Descendente);

    o = AlternaOrdenacao(o.sql, "Nome");
    EXPECT_EQ(o.sql, envolvido + QStringList({OB, "ORDER BY \"Nome\"" + TagOrderAsc}));
    EXPECT_EQ(o.direcao, Direcao::Ascendente);

    // Another column after an ascending one starts ascending.
    o = AlternaOrdenacao(o.sql, "b");
    EXPECT_EQ(o.sql, envolvido + QStringList({OB, "ORDER BY \"b\"" + TagOrderAsc}));
    EXPECT_EQ(o.coluna, "\"b\"");
}

TEST(SqlMarkers, AlternaOrdenacaoCases) {
    const std::vector<CasoLinhas> casos{
        {"own ORDER BY without marker: wrapped, outer SELECT ordered",
         QStringList{"SELECT a FROM t", "ORDER BY a DESC"}, "a",
         QStringList{"SELECT * FROM (SELECT a FROM t", "ORDER BY a DESC", ") X", OB,
                     "ORDER BY \"a\"" + TagOrderAsc}},
        {"marker inside a line: the part before it stays",
         QStringList{"SELECT * FROM ( SELECT a FROM t) X where \"a\" > 1" + OB + " order by \"a\""},
         "a",
         QStringList{"SELECT * FROM ( SELECT a FROM t) X where \"a\" > 1", OB,
                     "ORDER BY \"a\"" + TagOrderAsc}},
        {"marker at the start of a line leaves no empty line",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"b\"" + TagOrderAsc}, "a",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"a\"" + TagOrderAsc}},
        {"indentation before the marker stays as a line",
         QStringList{"SELECT a FROM t", "  " + OB, "ORDER BY \"a\"" + TagOrderAsc}, "a",
         QStringList{"SELECT a FROM t", "  ", OB, "ORDER BY \"a\"" + TagOrderDesc}},
        {"a marker on the first line counts here",
         QStringList{"SELECT a FROM t " + OB, "ORDER BY \"a\"" + TagOrderDesc}, "a",
         QStringList{"SELECT a FROM t ", OB, "ORDER BY \"a\"" + TagOrderAsc}},
        {"the first marker cuts", QStringList{"SELECT a", OB, "x", OB, "y"}, "a",
         QStringList{"SELECT a", OB, "ORDER BY \"a\"" + TagOrderAsc}},
        {"descending tag of the column: back to ascending",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"a\"" + TagOrderDesc}, "a",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"a\"" + TagOrderAsc}},
        {"ascending tag of another column: ascending",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"ab\"" + TagOrderAsc}, "a",
         QStringList{"SELECT a FROM t", OB, "ORDER BY \"a\"" + TagOrderAsc}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ordenacao o = AlternaOrdenacao(c.sql, c.campo);
        EXPECT_EQ(o.sql, c.esperado) << mostra(o.sql);
    }
}

// --- Rule F -------------------------------------------------------------------------------

TEST(SqlMarkers, SeparaWhereOrderBy) {
    struct Caso {
        QString texto;
        PartesSql esperado;
    };
    const std::vector<Caso> casos{
        {"select a from t\nwhere a > 1\n", {"select a from t\n", "a > 1", ""}},
        {"select a from t\norder by \"a\"\n", {"select a from t\n", "", "\"a\""}},
        {"select a from t\nwhere a > 1\norder by b\n", {"select a from t\n", "a > 1\n", "b"}},
        {"SELECT a FROM t WHERE a > 1 ORDER BY b\n", {"SELECT a FROM t ", "a > 1 ", "b"}},
        {"select a from t\n", {"select a from t\n", "", ""}},
        {"select a from t where a = 1", {"select a from t ", "a = 1", ""}},  // no final break
        // Degenerate texts: nothing read past the end, no negative lengths.
        {"select * from t where\n", {"select * from t ", "", ""}},
        {"select * from t order by\n", {"select * from t ", "", ""}},
        {"select * order by a where b\n", {"select * order by a ", "", "a where b"}},
        {"", {"", "", ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const PartesSql p = SeparaWhereOrderBy(c.texto);
        EXPECT_EQ(p.base, c.esperado.base);
        EXPECT_EQ(p.where, c.esperado.where);
        EXPECT_EQ(p.orderBy, c.esperado.orderBy);
    }
    EXPECT_EQ(SqlComoTexto({"a", "b"}), "a\nb\n");
    EXPECT_EQ(SqlComoTexto({}), "");
}

TEST(SqlMarkers, OrdenaPorColunaTextoSplitsAndReaddsTheOrdering) {
    const QString tagAsc = TagOrderAsc, tagDesc = TagOrderDesc;
    struct Caso {
        const char* nome;
        QStringList sql;
        QString campo;
        QStringList esperado;
        Direcao direcao;
    };
    const std::vector<Caso> casos{
        {"neither where nor order by",
         {"select a from t"},
         "a",
         {"select a from t", " order by \"a\"" + tagAsc},
         Direcao::Ascendente},
        {"where kept, trimmed",
         {"select a from t", "where  a > 1 "},
         "a",
         {"select a from t", " where a > 1 order by \"a\"" + tagAsc},
         Direcao::Ascendente},
        {"where and order by of another column",
         {"select a, b from t", "where a > 1", "order by b"},
         "a",
         {"select a, b from t", " where a > 1 order by \"a\"" + tagAsc},
         Direcao::Ascendente},
        {"upper-case keywords found",
         {"SELECT a FROM t", "WHERE a > :p", "ORDER BY b"},
         "a",
         {"SELECT a FROM t", " where a > :p order by \"a\"" + tagAsc},
         Direcao::Ascendente},
        {"ordering by this very column without tag: dropped",
         {"select a as \"Nome\" from t", "order by \"Nome\""},
         "Nome",
         {"select a as \"Nome\" from t"},
         Direcao::Nenhuma},
        {"ascending tag of the column: descending",
         {"select a from t", " order by \"a\"" + tagAsc},
         "a",
         {"select a from t", "  order by \"a\"" + tagDesc},
         Direcao::Descendente},
        {"descending tag of the column: ascending",
         {"select a from t", " order by \"a\"" + tagDesc},
         "a",
         {"select a from t", "  order by \"a\"" + tagAsc},
         Direcao::Ascendente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Ordenacao o = OrdenaPorColunaTexto(c.sql, c.campo);
        EXPECT_EQ(o.sql, c.esperado) << mostra(o.sql);
        EXPECT_EQ(o.direcao, c.direcao);
        EXPECT_EQ(o.coluna, c.direcao == Direcao::Nenhuma ? QString() : CampoCitado(c.campo));
    }
}

TEST(SqlMarkers, OrdenaPorColunaTextoRemovesThenReaddsThenToggles) {
    QStringList sql{"select a as \"Nome\" from t", "order by \"Nome\""};
    Ordenacao o = OrdenaPorColunaTexto(sql, "Nome");
    EXPECT_EQ(o.direcao, Direcao::Nenhuma);
    EXPECT_FALSE(SqlComoTexto(o.sql).contains("order by", Qt::CaseInsensitive));

    o = OrdenaPorColunaTexto(o.sql, "Nome");
    EXPECT_EQ(o.direcao, Direcao::Ascendente);
    EXPECT_TRUE(SqlComoTexto(o.sql).contains(" order by \"Nome\"" + TagOrderAsc));

    o = OrdenaPorColunaTexto(o.sql, "Nome");
    EXPECT_EQ(o.direcao, Direcao::Descendente);
    EXPECT_TRUE(SqlComoTexto(o.sql).contains(" order by \"Nome\"" + TagOrderDesc));
    EXPECT_EQ(SqlComoTexto(o.sql).count("order by"), 1);

    o = OrdenaPorColunaTexto(o.sql, "Nome");
    EXPECT_EQ(o.direcao, Direcao::Ascendente);
    EXPECT_EQ(SqlComoTexto(o.sql).count("order by"), 1);
}

// --- On PostgreSQL ------------------------------------------------------------------------

struct Resultado {
    bool ok = false;
    QString erro;
    QStringList colunas;   // result column names as the server returns them
    QStringList primeira;  // values of the first column, in row order
};

class SqlMarkersPg : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // A database of its own, its table loaded by the owner; the statements run as the ERP
        // role.
        const std::string nome = korva::test::freshDatabase();
        korva::test::ownerExec(nome,
                               "CREATE TABLE gado (nome text, \"Número Ordem\" int, peso numeric);"
                               "INSERT INTO gado VALUES ('Boi B', 3, 480), ('Boi A', 1, 510),"
                               " ('Boi C', 2, 450);");
        s_con = korva::test::connect(nome);
    }
    static void TearDownTestSuite() {
        PQfinish(s_con);
        s_con = nullptr;
    }

    static Resultado roda(const QStringList& sql) {
        Resultado r;
        PGresult* res = PQexec(s_con, SqlComoTexto(sql).toUtf8().constData());
        r.ok = PQresultStatus(res) == PGRES_TUPLES_OK;
        if (!r.ok) r.erro = QString::fromUtf8(PQresultErrorMessage(res));
        for (int c = 0; r.ok && c < PQnfields(res); ++c)
            r.colunas << QString::fromUtf8(PQfname(res, c));
        for (int i = 0; r.ok && i < PQntuples(res); ++i)
            r.primeira << QString::fromUtf8(PQgetvalue(res, i, 0));
        PQclear(res);
        return r;
    }

    // The caller's statement: a plain column, a quoted alias with blanks and accents, an
    // unquoted alias and an alias holding double quotes.
    const QStringList consulta{
        "SELECT nome, \"Número Ordem\", peso AS Peso, nome AS \"Nome Pecuarista\",",
        "       -peso AS \"Peso \"\"Negativo\"\"\"", "FROM gado"};

    static PGconn* s_con;
};

PGconn* SqlMarkersPg::s_con = nullptr;

TEST_F(SqlMarkersPg, ReturnedColumnNamesQuotedSortPlainColumnsAndAliases) {
    const Resultado aberta = roda(consulta);
    ASSERT_TRUE(aberta.ok) << aberta.erro.toStdString();
    EXPECT_EQ(aberta.colunas, (QStringList{"nome", QString("Número Ordem"), "peso",
                                           "Nome Pecuarista", "Peso \"Negativo\""}));

    const std::vector<std::pair<QString, QStringList>> esperado{
        {"nome", {"Boi A", "Boi B", "Boi C"}},
        {QString("Número Ordem"), {"Boi A", "Boi C", "Boi B"}},
        {"peso", {"Boi C", "Boi B", "Boi A"}},
        {"Nome Pecuarista", {"Boi A", "Boi B", "Boi C"}},
        {"Peso \"Negativo\"", {"Boi A", "Boi B", "Boi C"}},
    };
    for (const auto& [campo, ordem] : esperado) {
        SCOPED_TRACE(campo.toStdString());
        for (const Ordenacao& o :
             {OrdenaPorMarcador(consulta, campo), OrdenaPorMarcadorWhere(consulta, campo),
              OrdenaPesquisa(EnvolveSelect(consulta) + QStringList{W, OB}, campo),
              AlternaOrdenacao(consulta, campo), OrdenaPorColunaTexto(consulta, campo)}) {
            const Resultado r = roda(o.sql);
            ASSERT_TRUE(r.ok) << r.erro.toStdString() << mostra(o.sql);
            EXPECT_EQ(r.primeira, ordem) << mostra(o.sql);
        }
    }
}

TEST_F(SqlMarkersPg, DesignedFieldNamesResolveToTheReturnedColumn) {
    const Resultado aberta = roda(consulta);
    ASSERT_TRUE(aberta.ok);
    // A designed field "NOME" quoted as it stands names no column...
    EXPECT_FALSE(roda(OrdenaPorMarcador(consulta, "NOME").sql).ok);
    // ...the column it binds to does.
    const Resultado r =
        roda(OrdenaPorMarcador(consulta, NomeColunaResultado("NOME", aberta.colunas)).sql);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.primeira, (QStringList{"Boi A", "Boi B", "Boi C"}));
}

TEST_F(SqlMarkersPg, ToggleSortsDescendingOnTheSecondClick) {
    Ordenacao o = AlternaOrdenacao(consulta, "peso");
    EXPECT_EQ(roda(o.sql).primeira, (QStringList{"Boi C", "Boi B", "Boi A"}));
    o = AlternaOrdenacao(o.sql, "peso");
    EXPECT_EQ(roda(o.sql).primeira, (QStringList{"Boi A", "Boi B", "Boi C"}));

    o = OrdenaPorColunaTexto(consulta, "peso");
    EXPECT_EQ(roda(o.sql).primeira, (QStringList{"Boi C", "Boi B", "Boi A"}));
    o = OrdenaPorColunaTexto(o.sql, "peso");
    EXPECT_EQ(roda(o.sql).primeira, (QStringList{"Boi A", "Boi B", "Boi C"}));

    o = OrdenaPorMarcadorWhere(consulta, "peso", Direcao::Descendente);
    EXPECT_EQ(roda(o.sql).primeira, (QStringList{"Boi A", "Boi B", "Boi C"}));
}

TEST_F(SqlMarkersPg, StatementWithItsOwnOrderBy) {
    const QStringList ordenada = consulta + QStringList{"ORDER BY peso"};
    // Appending behind it makes two ORDER BY clauses; the server refuses the text.
    EXPECT_FALSE(roda(OrdenaPorMarcador(ordenada, "nome").sql).ok);
    EXPECT_FALSE(roda(OrdenaPorMarcadorWhere(ordenada, "nome").sql).ok);
    // The toggle wraps it and orders the outer SELECT.
    const Resultado r = roda(AlternaOrdenacao(ordenada, "nome").sql);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.primeira, (QStringList{"Boi A", "Boi B", "Boi C"}));
}

TEST_F(SqlMarkersPg, FilterSectionBetweenTheMarkersStaysInForce) {
    QStringList sql = EnvolveSelect(consulta) + QStringList{W, "WHERE \"peso\" < 500", OB};
    Ordenacao o = OrdenaPesquisa(sql, QString("Número Ordem"));
    const Resultado r = roda(o.sql);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.primeira, (QStringList{"Boi C", "Boi B"}));

    // A filter text built in one line with the marker inside it, then toggled.
    const QStringList filtro{"SELECT * FROM ( " + SqlComoTexto(consulta) +
                             ") X where \"peso\" > 460" + OB + " order by \"nome\""};
    o = AlternaOrdenacao(filtro, "peso");
    const Resultado f = roda(o.sql);
    ASSERT_TRUE(f.ok) << f.erro.toStdString() << mostra(o.sql);
    EXPECT_EQ(f.primeira, (QStringList{"Boi B", "Boi A"}));
}

}  // namespace
