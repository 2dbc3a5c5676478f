// Title-click sorting through the query: the rewritten statements open on the real server,
// the rows come in the new order, parameters keep their values, and a statement that cannot
// be opened leaves the query closed with the new text and the cursor back to normal.
#include "frame/lookups/LookupSql.h"
#include "frame/routines/SortGlue.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

using namespace korva;
using namespace korva::frame;
namespace kt = korva::test;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each test gets its own database, so a changed row cannot reach another test. The members are
// initialised in the order declared: the connection needs the database name, so dbname must stay
// above conn.
struct TitleSortOnServer : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    db::Database banco{"Data_Base"};
    db::Query q;

    void SetUp() override {
        // The codes are inserted out of order, and among the three active banks the name order is
        // the reverse of the code order: Aroeira 933, Baru 904, Cedro 901. A sort that did
        // nothing, or used the wrong column, therefore shows up in the rows.
        kt::ownerExec(dbname,
                      "insert into korva_fin.banco (codigo_banco, nome, ativo) values"
                      " (901, 'Banco Cedro', 1), (933, 'Banco Aroeira', 1), (904, 'Banco Baru', 1),"
                      " (937, 'Banco Dendê', 0)");
        banco.attach(conn);
        q.Name = "MainTable";
    }
    void TearDown() override {
        // The order matters: the query is closed first, then the database, and the connection both
        // rest on is freed last. The fixture opened conn itself and so has to finish it.
        q.Close();
        banco.Close();
        PQfinish(conn);
    }

    // Needs an open query. It walks the rows in the order the server gave them and moves back to
    // the first one, so checks that follow do not start at the end.
    QStringList column(const QString& field) {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) out << q.FieldByName(field).AsString();
        q.First();
        return out;
    }
    // Qt returns a null pointer when no override cursor is set, so a wait cursor left behind by a
    // sort, even one that threw, is caught here.
    static bool cursorIsNormal() { return QGuiApplication::overrideCursor() == nullptr; }
};

// A statement without markers, and the starting point for most tests. The bound of 900 keeps out
// the banks the new database already holds, and ATIVO = 1 then leaves 901, 904 and 933. The
// aliases with a space or an accent work in ORDER BY only when quoted.
const QStringList kBase = {
    "SELECT b.codigo_banco AS \"Código\", b.nome AS \"Nome do Banco\", b.ativo",
    "  FROM korva_fin.banco b",
    " WHERE b.codigo_banco > 900 AND b.ativo = :ATIVO",
};

}  // namespace

TEST_F(TitleSortOnServer, RecordWindowRuleAppendsMarkersOnceAndReplacesOnlyTheLastLines) {
    q.SetSQL(kBase);
    q.ParamByName("ATIVO").SetAsInteger(1);
    q.Open();

    Ordenacao o = OrdenaQueryPorMarcador(q, q.FieldByName("Nome do Banco"));
    EXPECT_EQ(q.SQL(), (kBase + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                            "ORDER BY \"Nome do Banco\""}));
    EXPECT_EQ(o.direcao, Direcao::Ascendente);
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(column("Nome do Banco"), (QStringList{"Banco Aroeira", "Banco Baru", "Banco Cedro"}))
        << "the parameter kept its value: the inactive bank stays out";

    // This sort meets a text that already has both markers. It must stay at six lines, the three
    // of kBase and three added, with only the ORDER BY line changed.
    OrdenaQueryPorMarcador(q, q.FieldByName("Código"));
    EXPECT_EQ(q.SQL(), (kBase + QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                            "ORDER BY \"Código\""}));
    EXPECT_EQ(column("Código"), (QStringList{"901", "904", "933"}));
    EXPECT_TRUE(cursorIsNormal());
}

TEST_F(TitleSortOnServer, BrowseRulesOnTheServer) {
    // Each statement is rewritten by the rule and must open, ordered by the clicked column.
    struct Case {
        const char* what;
        QStringList sql;
        // Only the end of the rewritten text is compared, as many lines as are listed here.
        QStringList expectedTail;
        QStringList expectedNames;
    } cases[] = {
        {"no marker: WHERE marker and ordering appended",
         kBase,
         {"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Nome do Banco\""},
         {"Banco Aroeira", "Banco Baru", "Banco Cedro"}},
        {"filter after the WHERE marker stays; no second WHERE marker",
         kBase + QStringList{"/* Clausula WHERE */", " AND b.codigo_banco > 901",
                             "/* Clausula ORDER BY */", "ORDER BY \"Código\""},
         {" AND b.codigo_banco > 901", "/* Clausula ORDER BY */", "ORDER BY \"Nome do Banco\""},
         {"Banco Aroeira", "Banco Baru"}},
        {"WHERE marker without an ordering",
         kBase + QStringList{"/* Clausula WHERE */ AND b.codigo_banco < 937"},
         {"/* Clausula WHERE */ AND b.codigo_banco < 937", "/* Clausula ORDER BY */",
          "ORDER BY \"Nome do Banco\""},
         {"Banco Aroeira", "Banco Baru", "Banco Cedro"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        q.SetSQL(c.sql);
        q.ParamByName("ATIVO").SetAsInteger(1);
        q.Open();
        OrdenaQueryPorMarcadorWhere(q, q.FieldByName("Nome do Banco"));
        const QStringList sql = q.SQL();
        // In the second case the text has seven lines, three from kBase and four after them, so
        // the last three start at index 4.
        EXPECT_EQ(sql.mid(sql.size() - c.expectedTail.size()), c.expectedTail);
        // filter() matches part of a line, so the third case counts as well, where the marker
        // shares its line with a condition.
        EXPECT_EQ(sql.filter("/* Clausula WHERE */").size(), 1) << "one WHERE marker line";
        ASSERT_TRUE(q.Active());
        EXPECT_EQ(column("Nome do Banco"), c.expectedNames);
    }
}

TEST_F(TitleSortOnServer, GridViewVariantSortsInTheGivenDirection) {
    q.SetSQL(kBase);
    q.ParamByName("ATIVO").SetAsInteger(1);
    q.Open();
    // An indicator that already shows ascending means the click asks for the opposite, hence DESC
    // and the codes from 933 down to 901.
    OrdenaQueryPorMarcadorWhere(q, q.FieldByName("Código"),
                                DirecaoCliqueCxGrid(/*indicadorAscendente=*/true));
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"Código\" DESC");
    EXPECT_EQ(column("Código"), (QStringList{"933", "904", "901"}));
}

TEST_F(TitleSortOnServer,
       StatementWithItsOwnOrderByFailsUnderTheMarkerRulesAndIsWrappedByTheToggle) {
    const QStringList own = {
        "SELECT b.codigo_banco, b.nome FROM korva_fin.banco b WHERE b.codigo_banco > 900",
        "ORDER BY b.codigo_banco"};
    q.SetSQL(own);
    q.Open();
    // The marker rule adds its ORDER BY after the one the statement already has. Two such clauses
    // in one SELECT are a syntax error in PostgreSQL, so the reopening throws.
    EXPECT_THROW(OrdenaQueryPorMarcador(q, q.FieldByName("nome")), db::ServerError);
    EXPECT_FALSE(q.Active()) << "the query stays closed with the new text";
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"nome\"");
    EXPECT_TRUE(cursorIsNormal());

    // The failed sort left its own text in the query, so each attempt starts again from the
    // original statement.
    q.SetSQL(own);
    q.Open();
    EXPECT_THROW(OrdenaQueryPorMarcadorWhere(q, q.FieldByName("nome")), db::ServerError);
    EXPECT_TRUE(cursorIsNormal());

    q.SetSQL(own);
    q.Open();
    // The toggle puts the statement in a subquery, where its own ORDER BY is legal, and sorts the
    // outer SELECT instead.
    Ordenacao o = AlternaOrdenacaoQuery(q, q.FieldByName("nome"));
    EXPECT_EQ(q.SQL(),
              (QStringList{"SELECT * FROM (" + own[0], own[1], ") X", "/* Clausula ORDER BY */",
                           "ORDER BY \"nome\" ASC /* ORDER ASC */"}))
        << "the wrapped statement carries an alias, which the server requires";
    EXPECT_EQ(o.direcao, Direcao::Ascendente);
    EXPECT_EQ(column("nome").first(), "Banco Aroeira");

    // The same column again turns the direction round. The text is already wrapped, so only the
    // part from the marker on may change; another layer would be added with each click otherwise.
    o = AlternaOrdenacaoQuery(q, q.FieldByName("nome"));
    EXPECT_EQ(o.direcao, Direcao::Descendente);
    EXPECT_EQ(q.SQL().filter("SELECT * FROM (").size(), 1) << "wrapped once";
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"nome\" DESC /* ORDER DESC */");
    // This statement has no condition on ativo, so the inactive Banco Dendê is among the rows and
    // comes first in descending order.
    EXPECT_EQ(column("nome").first(), "Banco Dendê");

    o = AlternaOrdenacaoQuery(q, q.FieldByName("codigo_banco"));
    EXPECT_EQ(o.direcao, Direcao::Ascendente) << "another column starts ascending";
    EXPECT_EQ(column("codigo_banco"), (QStringList{"901", "904", "933", "937"}));
}

TEST_F(TitleSortOnServer, ToggleCutsAtAMarkerInsideALine) {
    // The filter dialog writes the ORDER BY marker behind its condition on the same line.
    q.SetSQL(
        QStringList{"SELECT * FROM ( SELECT b.codigo_banco, b.nome, b.ativo FROM korva_fin.banco b "
                    "WHERE b.codigo_banco > 900) X",
                    "WHERE ativo = 1 /* Clausula ORDER BY */ ORDER BY nome"});
    q.Open();
    // The text in front of the marker stays, down to its trailing space, and the marker moves to a
    // line of its own. The old ordering by nome is dropped, and the existing subquery is not
    // wrapped again.
    AlternaOrdenacaoQuery(q, q.FieldByName("codigo_banco"));
    EXPECT_EQ(q.SQL(), (QStringList{"SELECT * FROM ( SELECT b.codigo_banco, b.nome, b.ativo FROM "
                                    "korva_fin.banco b WHERE b.codigo_banco > 900) X",
                                    "WHERE ativo = 1 ", "/* Clausula ORDER BY */",
                                    "ORDER BY \"codigo_banco\" ASC /* ORDER ASC */"}));
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(column("codigo_banco"), (QStringList{"901", "904", "933"}));
}

TEST_F(TitleSortOnServer, TheColumnIsTheNameTheServerReturnedNotTheFieldName) {
    // Unquoted aliases come back in lower case; the field is named in upper case.
    q.SetSQL(QStringList{
        "SELECT codigo_banco CODIGO, nome NOME FROM korva_fin.banco WHERE codigo_banco > 900"});
    q.Open();
    // The lookup by NOME finds the field although the server calls the column nome. ORDER BY needs
    // the server's spelling, because a quoted "NOME" would not match the lower-case alias.
    const db::Field& nome = q.FieldByName("NOME");
    EXPECT_EQ(ColunaDoCampo(nome), "nome");
    EXPECT_EQ(QueryDoCampo(nome), &q);
    OrdenaQueryPorMarcador(q, q.FieldByName("NOME"));
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"nome\"");
    EXPECT_EQ(column("NOME").first(), "Banco Aroeira");
}

TEST_F(TitleSortOnServer, AColumnNameIsQuotedSoItCannotInjectSql) {
    // An alias that looks like SQL stays one identifier.
    db::Query check;
    check.SetSQL("select count(*) N from korva_fin.banco");
    check.Open();
    const qint64 bancos = check.FieldByName("N").AsInteger();
    // More than the four banks of the fixture must be there, which is why the statements filter on
    // codes above 900.
    ASSERT_GT(bancos, 4);
    // Inside a quoted SQL identifier two quotes stand for one, so the column's real name holds a
    // single quote after the x. Unless the sort doubles it again, the identifier ends there and
    // the rest runs as SQL.
    q.SetSQL(QStringList{"SELECT nome AS \"x\"\" desc; drop table korva_fin.banco; --\"",
                         "  FROM korva_fin.banco WHERE codigo_banco > 900"});
    q.Open();
    OrdenaQueryPorMarcador(q, q.Fields(0));
    ASSERT_TRUE(q.Active());
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.Fields(0).AsString(), "Banco Aroeira");
    check.Close();
    check.Open();
    EXPECT_EQ(check.FieldByName("N").AsInteger(), bancos) << "the table is still there";
}

// A filter value holding a marker's text is a literal, not a marker: the next sort cuts the
// statement at the real marker only and still runs.
TEST_F(TitleSortOnServer, AMarkerInsideAFilterValueLeavesTheNextSortWorking) {
    // The condition is true for all the rows, so it changes no result. Cutting at the marker text
    // inside the literal would leave a string without its closing quote, and the statement would
    // not open.
    const QStringList filtrada = kBase + QStringList{
                                             "/* Clausula WHERE */",
                                             " AND b.nome <> '/* Clausula ORDER BY */ x'",
                                             "/* Clausula ORDER BY */",
                                             "ORDER BY \"Código\"",
                                         };
    q.SetSQL(filtrada);
    q.ParamByName("ATIVO").SetAsInteger(1);
    q.Open();
    OrdenaQueryPorMarcadorWhere(q, q.FieldByName("Nome do Banco"));
    ASSERT_TRUE(q.Active());
    EXPECT_TRUE(q.SQL().contains(" AND b.nome <> '/* Clausula ORDER BY */ x'"));
    EXPECT_EQ(column("Nome do Banco"), (QStringList{"Banco Aroeira", "Banco Baru", "Banco Cedro"}));
    // The second sort works on the text the first one wrote, so the literal has to survive both.
    OrdenaQueryPorMarcadorWhere(q, q.FieldByName("Código"));
    EXPECT_EQ(column("Código"), (QStringList{"901", "904", "933"}));
}

// A sort of a query that holds cached changes asks first: Cancel keeps everything as it was,
// Yes saves the changes and then sorts.
TEST_F(TitleSortOnServer, ASortWithPendingChangesAsksBeforeReopening) {
    db::UpdateSQL u;
    u.ModifySQL = {
        "UPDATE korva_fin.banco SET nome = :\"Nome do Banco\" WHERE codigo_banco = "
        ":\"OLD_Código\""};
    u.CompareRowVersion = false;  // the sort is under test; the base text reads no version
    q.UpdateObject = &u;
    q.CachedUpdates = true;
    q.SetSQL(kBase);
    q.ParamByName("ATIVO").SetAsInteger(1);
    q.Open();
    ASSERT_TRUE(q.Locate("Código", 901));
    q.Edit();
    // No Post follows, so the sort meets a row that is still being edited.
    q.FieldByName("Nome do Banco").SetAsString("Banco Zimbro");
    ui::Dialogs::reset();
    // The answer is queued beforehand because the question is asked inside the sort call.
    ui::Dialogs::queueAnswer(ui::mrCancel);
    EXPECT_THROW(OrdenaQueryPorMarcador(q, q.FieldByName("Nome do Banco")), db::Abort);
    ASSERT_NE(ui::Dialogs::last(), nullptr);
    EXPECT_EQ(ui::Dialogs::last()->text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(q.SQL(), kBase);
    EXPECT_TRUE(q.UpdatesPending()) << "nothing was dropped";

    ui::Dialogs::queueAnswer(ui::mrYes);
    OrdenaQueryPorMarcador(q, q.FieldByName("Nome do Banco"));
    EXPECT_FALSE(q.UpdatesPending());
    // Bank 901 moves from Cedro to Zimbro and still comes last by name, which shows that the saved
    // value was read back.
    EXPECT_EQ(column("Nome do Banco"),
              (QStringList{"Banco Aroeira", "Banco Baru", "Banco Zimbro"}));
    // u is local and is destroyed when the test body ends, while q lives on until after TearDown,
    // so the pointer must be cleared here.
    q.UpdateObject = nullptr;
}

// The filter's literals mean the same with standard_conforming_strings off.
TEST_F(TitleSortOnServer, FilterLiteralsMeanTheSameWhateverTheStringSetting) {
    kt::exec(conn, "update korva_fin.banco set nome = 'Banco C:\\dir\\x' where codigo_banco = 904");
    auto quantos = [&](const QString& literal) {
        db::Query c;
        c.SetSQL("SELECT count(*) AS n FROM korva_fin.banco WHERE nome = " + literal);
        c.Open();
        return c.FieldByName("N").AsInteger();
    };
    // Both texts are built once, outside the loop, so the same characters have to work under
    // either setting. With the setting off, PostgreSQL reads a backslash in a plain quoted string
    // as an escape, and C:\dir would lose its backslash.
    const QString literal = LiteralTexto("Banco C:\\dir\\x");
    const QString padrao = Predicado("Contendo", ":\\dir");
    for (const char* ajuste : {"on", "off"}) {
        // SET holds for the session, so it must run on the connection the counting queries use.
        banco.execDirect(std::string("SET standard_conforming_strings = ") + ajuste);
        EXPECT_EQ(quantos(literal), 1) << ajuste;
        db::Query c;
        c.SetSQL("SELECT count(*) AS n FROM korva_fin.banco WHERE nome " + padrao);
        c.Open();
        EXPECT_EQ(c.FieldByName("N").AsInteger(), 1) << ajuste;
    }
}
