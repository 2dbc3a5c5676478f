// A query that reads its rows a page at a time: the keys of every row at Open, the rows of a
// page when one of them is first read, each row in the place of its key.
#include "platform/db/Query.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

using namespace korva::db;
namespace kt = korva::test;

namespace {

// The rows in the list's order (value descending): the page statement returns them by key, the
// other way round, so a row that keeps its place proves the placing by key.
const char* kLista =
    "select id, nome, valor, cast(cast(xmin as text) as bigint) as versao_registro from tst_pag "
    "where valor >= :MINIMO /*PAGINA*/ order by valor desc, id";

struct Paging : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};

    void SetUp() override {
        kt::ownerExec(dbname,
                      "create table tst_pag (id numeric(10) primary key, nome varchar(40), "
                      "valor numeric(15,2));"
                      "insert into tst_pag select g, 'nome ' || g, (g * 37) % 101 + g / 100.0 "
                      "from generate_series(1, 40) g");
        db.attach(conn);
    }
    void TearDown() override {
        db.Close();
        PQfinish(conn);
    }
    // Pages of 4 rows first, then 7; the key statement reads only the keys.
    static void pagina(Query& q) {
        q.SetSQL(QString::fromLatin1(kLista));
        q.ParamByName("MINIMO").SetValue(qint64(20));
        q.Pages.keyField = "ID";
        q.Pages.pageParam = "CHAVES";
        q.Pages.firstPage = 4;
        q.Pages.pageSize = 7;
        q.Pages.keys = [](const QString& t) {
            return QString(t).replace(
                "select id, nome, valor, "
                "cast(cast(xmin as text) as bigint) as versao_registro",
                "select id");
        };
        q.Pages.page = [](const QString& t) {
            return QString(t)
                .replace("/*PAGINA*/", "and id = any (cast(:CHAVES as numeric[]))")
                .replace("order by valor desc, id", "order by id desc");
        };
    }
    std::vector<std::vector<QString>> linhas(Query& q) {
        std::vector<std::vector<QString>> r;
        for (int i = 0; i < q.RecordCount(); ++i)
            q.withRow(i, [&] {
                std::vector<QString> l;
                for (int f = 0; f < q.FieldCount(); ++f)
                    l.push_back(q.Fields(f).IsNull() ? "<null>" : q.Fields(f).AsServerText());
                r.push_back(l);
            });
        return r;
    }
};

}  // namespace

TEST_F(Paging, OpenReadsTheKeysAndTheFirstPageAndEveryRowComesInItsPlace) {
    Query inteira;
    inteira.SetSQL(QString::fromLatin1(kLista));
    inteira.ParamByName("MINIMO").SetValue(qint64(20));
    inteira.Open();
    ASSERT_GT(inteira.RecordCount(), 4 + 7 * 2);

    Query q;
    pagina(q);
    q.Open();
    EXPECT_TRUE(q.paged());
    EXPECT_EQ(q.RecordCount(), inteira.RecordCount());
    EXPECT_EQ(q.pagesRead(), 1);
    EXPECT_EQ(q.FieldCount(), inteira.FieldCount());
    EXPECT_EQ(q.FieldByName("NOME").AsString(), inteira.FieldByName("NOME").AsString());
    EXPECT_EQ(q.pagesRead(), 1);
    // The last row reads its page alone; a walk over every row reads the others once.
    q.Last();
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), [&] {
        inteira.Last();
        return inteira.FieldByName("ID").AsInteger();
    }());
    EXPECT_EQ(q.pagesRead(), 2);
    EXPECT_EQ(linhas(q), linhas(inteira));
    const int paginas = 1 + (inteira.RecordCount() - 4 + 6) / 7;
    EXPECT_EQ(q.pagesRead(), paginas);
    EXPECT_TRUE(q.Locate("ID", inteira.FieldByName("ID").Value()));
    // Reopened, it reads the keys again and only the first page.
    q.Close();
    q.Open();
    EXPECT_EQ(q.pagesRead(), 1);
    // A walk from the first row: pages 1 and 2 in one statement, 3 and the rest in another.
    const int antes = db.statementCount();
    EXPECT_EQ(linhas(q), linhas(inteira));
    EXPECT_EQ(q.pagesRead(), paginas);
    EXPECT_EQ(db.statementCount() - antes, 2);
}

// A page of a few keys runs a kept statement; a page of more is planned for its keys at each
// read, from its own text, however often it is read (a plan kept for one size is wrong for
// another).
TEST_F(Paging, APageOfManyKeysIsPlannedForThemAtEachReadAndOneOfAFewRunsAKeptStatement) {
    Query inteira;
    inteira.SetSQL(QString::fromLatin1(kLista));
    inteira.ParamByName("MINIMO").SetValue(qint64(20));
    inteira.Open();
    Query q;
    pagina(q);
    q.Pages.keptKeys = 4;
    q.Pages.bigPage = [page = q.Pages.page](const QString& t) {
        return page(t).replace("order by id desc", "order by id desc /*grande*/");
    };
    for (int vez = 0; vez < 3; ++vez) {
        q.Close();
        q.Open();
        EXPECT_EQ(linhas(q), linhas(inteira));
    }
    const auto preparadas = [&](const char* trecho) {
        Query p;
        p.SetSQL(QStringLiteral("select count(*) as n from pg_prepared_statements where "
                                "statement like '%") +
                 QString::fromLatin1(trecho) + QStringLiteral("%'"));
        p.Open();
        return p.FieldByName("N").AsInteger();
    };
    EXPECT_EQ(preparadas("order by id desc /*grande*/"), 0);
    EXPECT_EQ(preparadas("order by id desc"), 1);
    EXPECT_EQ(preparadas("select id from tst_pag"), 1);
}

TEST_F(Paging, ARowGoneSinceTheKeysWereReadKeepsOnlyItsKey) {
    Query q;
    pagina(q);
    q.Open();
    const int ultima = q.RecordCount() - 1;
    qint64 chave = 0;
    q.withRow(ultima, [&] { chave = q.FieldByName("ID").AsInteger(); });
    EXPECT_EQ(q.pagesRead(), 2);
    // Gone before its page is read: a row of the third page.
    qint64 outra = 0;
    Query chaves;
    chaves.SetSQL("select id from tst_pag where valor >= 20 order by valor desc, id");
    chaves.Open();
    chaves.SetRecNo(4 + 7 + 2);
    outra = chaves.FieldByName("ID").AsInteger();
    kt::ownerExec(dbname, "delete from tst_pag where id = " + std::to_string(outra));
    q.SetRecNo(4 + 7 + 2);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), outra);
    EXPECT_TRUE(q.FieldByName("NOME").IsNull());
    EXPECT_TRUE(q.FieldByName("VALOR").IsNull());
    q.withRow(ultima, [&] { EXPECT_EQ(q.FieldByName("ID").AsInteger(), chave); });
    EXPECT_EQ(q.RecordCount(), chaves.RecordCount());
}

TEST_F(Paging, ARowOfALaterPageIsEditedAndWrittenThroughTheCache) {
    Query q;
    UpdateSQL u;
    u.ModifySQL = {"update tst_pag set nome = :NOME where id = :OLD_ID",
                   "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO",
                   "returning cast(cast(xmin as text) as bigint) as versao_registro"};
    u.InsertSQL = {"insert into tst_pag (id, nome, valor) values (:ID, :NOME, :VALOR)",
                   "returning cast(cast(xmin as text) as bigint) as versao_registro"};
    u.DeleteSQL = {"delete from tst_pag where id = :OLD_ID",
                   "and cast(cast(xmin as text) as bigint) = :OLD_VERSAO_REGISTRO"};
    q.UpdateObject = &u;
    q.CachedUpdates = true;
    pagina(q);
    q.Open();
    q.SetRecNo(4 + 7 + 3);
    const qint64 chave = q.FieldByName("ID").AsInteger();
    const QString antes = q.FieldByName("NOME").AsString();
    const auto grava = [&](const QString& nome, const QString& lido) {
        q.Edit();
        q.FieldByName("NOME").SetAsString(nome);
        q.Post();
        EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), lido);
        db.StartTransaction();
        q.ApplyUpdates();
        db.Commit();
        q.CommitUpdates();
        EXPECT_EQ(q.FieldByName("NOME").AsString(), nome);
        return kt::ownerValue(dbname,
                              "select nome from tst_pag where id = " + std::to_string(chave));
    };
    EXPECT_EQ(grava("trocado", antes), "trocado");
    // The row keeps the version it wrote: a second change goes through too.
    EXPECT_EQ(grava("de novo", "trocado"), "de novo");
}

TEST_F(Paging, WithoutAKeyStatementTheResultIsReadInFull) {
    Query q;
    pagina(q);
    q.Pages.keys = [](const QString&) { return QString(); };
    q.Open();
    EXPECT_FALSE(q.paged());
    EXPECT_EQ(q.pagesRead(), 0);
    EXPECT_GT(q.RecordCount(), 4);

    Query semParametro;
    pagina(semParametro);
    semParametro.Pages.page = [](const QString& t) { return t; };
    EXPECT_THROW(semParametro.Open(), Error);
    EXPECT_FALSE(semParametro.Active());
}
