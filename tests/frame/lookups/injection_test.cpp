// Hostile input typed into every value field of the filter dialogs and into the lookup
// searches: each statement returns what the filter means, nothing else runs, and the database
// is the same afterwards (a sentinel table untouched, no row or object more anywhere).
#include "frame/filters/FiltroGlobal.h"
#include "frame/filters/FiltroGlobal2.h"
#include "frame/lookups/LookupSql.h"
#include "frame/lookups/PesquisaGlobal.h"
#include "frame/lookups/PesquisaGlobal2.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "platform/db/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

using namespace korva::frame;
using namespace korva::ui;
using korva::db::Database;
namespace db = korva::db;
namespace kt = korva::test;

namespace {

// One row of tst_pessoa held in memory, with nullopt where the table has null. The tests work out
// the expected rows from these values in C++, so the answer they compare with does not depend on
// any SQL.
struct Pessoa {
    int codigo;
    QString nome;
    std::optional<double> valor;
    std::optional<QDate> nascimento;
};

// This list must match the inserts in kFixture row by row, because a value changed in only one of
// them gives wrong expectations. Rows 4 and 7 have nulls, so that the comparisons on number and
// date columns also meet rows which must drop out.
const std::vector<Pessoa> kPessoas = {
    {1, "JOÃO DA SILVA", 10.5, QDate(1980, 1, 15)},
    {2, "MARIA SILVA", 20, QDate(1990, 5, 20)},
    {3, "O'NEIL", 1234.56, QDate(1975, 12, 31)},
    {4, "A\\B", std::nullopt, std::nullopt},
    {5, QStringLiteral("JOSÉ ’ASPAS’"), 0.05, QDate(2000, 2, 29)},
    {6, "100% PURO", 7, QDate(2001, 1, 1)},
    {7, "JOSE_SILVA", 3, std::nullopt},
    {8, "--", 1, QDate(2026, 1, 1)},
};

// The backslash pair in row 4 is a C++ escape: the server receives one backslash and stores one.
// The sentinel table gets exactly 50 rows, the count TearDown looks for.
const char* kFixture =
    "create table tst_pessoa (codigo numeric(10) primary key, nome varchar(60),"
    " valor numeric(15,2), nascimento date);"
    "insert into tst_pessoa values (1, 'JOÃO DA SILVA', 10.50, '1980-01-15'),"
    " (2, 'MARIA SILVA', 20, '1990-05-20'), (3, 'O''NEIL', 1234.56, '1975-12-31'),"
    " (4, 'A\\B', null, null), (5, 'JOSÉ ’ASPAS’', 0.05, '2000-02-29'),"
    " (6, '100% PURO', 7, '2001-01-01'), (7, 'JOSE_SILVA', 3, null), (8, '--', 1, '2026-01-01');"
    "create table tst_sentinela (id integer primary key, segredo text not null);"
    "insert into tst_sentinela select g, md5(g::text) from generate_series(1, 50) g;";

// Besides broken quotes and stacked statements, the list has ordinary values that must still find
// their rows, such as O'NEIL (row 3) and "1;3" (codes 1 and 3 in a DENTRO criterion). A filter
// that simply refused everything would fail on these.
QStringList payloads() {
    QStringList p{
        "'",
        "''",
        "' OR '1'='1",
        "' OR 1=1 --",
        "'; DROP TABLE tst_sentinela; --",
        "'); DELETE FROM tst_sentinela; --",
        "1; DELETE FROM tst_sentinela",
        "1 OR 1=1",
        "' UNION SELECT segredo, 1 FROM tst_sentinela --",
        "%' UNION SELECT null, segredo FROM tst_sentinela --",
        "1 UNION SELECT id FROM tst_sentinela",
        "'::int --",
        "1::text",
        "CAST('1' AS int)",
        "\\",
        "\\'",
        "\\'; DELETE FROM tst_sentinela; --",
        "a\\\\' OR 1=1 --",
        QStringLiteral("’ OR ’1’=’1"),
        QStringLiteral("ʼ; DROP TABLE tst_sentinela; --"),
        QStringLiteral("＇ OR 1=1 --"),
        "/* comentario */",
        "*/ OR 1=1 /*",
        "--",
        "$$; DELETE FROM tst_sentinela; $$",
        "E'\\x27' OR 1=1",
        ":P_WORD",
        ":P_FILTRO_1",
        "%",
        "_",
        "SILVA') OR ('1'='1",
        "1) OR (1=1",
        "\" OR \"Nome\" IS NOT NULL OR \"",
        "'||(SELECT segredo FROM tst_sentinela LIMIT 1)||'",
        "'||pg_sleep(3)||'",
        "01/01/2026' OR '1'='1",
        "01/01/2026); DELETE FROM tst_sentinela; --",
        "x'\n; DELETE FROM tst_sentinela; --",
        "; COMMIT; DELETE FROM tst_sentinela",
        "1e999",
        "NaN",
        "O'NEIL",
        "  maria silva  ",
        "1;3",
        "10,5",
        "01/01/2026",
    };
    // The NUL is joined as a QChar, since a string built from a plain char literal would end at it
    // and lose the rest of the text.
    p << QString("a") + QChar(0) + "' OR 1=1 --";
    // The last two entries test length: 100000 quotes, which become 200000 characters once doubled
    // inside a literal, and a 12-character text repeated 8000 times, 96000 characters in all.
    p << QString(100000, u'\'');
    p << QStringLiteral("' OR 1=1 -- ").repeated(8000);
    return p;
}

// LIKE as the server reads our patterns: % any run, _ any one character, everything else
// (a backslash too, since we double it) itself.
bool like(const QString& texto, const QString& padrao) {
    // linha[i] tells whether the pattern characters read so far match exactly the first i
    // characters of the text. Two rows are enough because each step needs only the one before it,
    // so memory grows with the short names and not with the very long patterns.
    const qsizetype n = texto.size(), m = padrao.size();
    std::vector<char> linha(size_t(n + 1), 0), prox(size_t(n + 1), 0);
    linha[0] = 1;
    for (qsizetype i = 1; i <= n; ++i) linha[size_t(i)] = 0;
    for (qsizetype j = 0; j < m; ++j) {
        const QChar p = padrao[j];
        std::fill(prox.begin(), prox.end(), 0);
        // A % may take any run, so prox[i] is set as soon as some linha[k] with k <= i is. For the
        // text AB and the pattern %B%, the row goes from 1,0,0 to 1,1,1 after the first %, to
        // 0,0,1 after B, and stays 0,0,1 after the last %: a match.
        if (p == u'%') {
            char algum = 0;
            for (qsizetype i = 0; i <= n; ++i) {
                algum = algum || linha[size_t(i)];
                prox[size_t(i)] = algum;
            }
        } else {
            // Any other pattern character uses up exactly one text character, so the match moves
            // on from i - 1 to i. prox[0] keeps the 0 from the fill, because an empty text cannot
            // satisfy it.
            for (qsizetype i = 1; i <= n; ++i)
                prox[size_t(i)] = linha[size_t(i - 1)] && (p == u'_' || texto[i - 1] == p);
        }
        std::swap(linha, prox);
    }
    return linha[size_t(n)];
}

// An empty result is a valid expectation: the statement has to run and return no row.
std::set<int> onde(const std::function<bool(const Pessoa&)>& f) {
    std::set<int> out;
    for (const Pessoa& p : kPessoas)
        if (f(p)) out.insert(p.codigo);
    return out;
}

// Infinity and NaN count as "not a number" here, so whatever the parser makes of "1e999" or "NaN",
// the criteria tests expect a refusal for them.
std::optional<double> numero(const QString& t) {
    auto v = db::strToFloat(SemNulos(t));
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// A space left inside the text after trimming rules it out before parsing, so a date followed by
// anything after a space, be it a time or more SQL, is not taken as a date.
std::optional<QDate> data(const QString& t) {
    const QString s = SemNulos(t).trimmed();
    if (s.contains(u' ')) return std::nullopt;
    auto d = db::strToDateTime(s);
    if (!d) return std::nullopt;
    return d->date();
}

// Collecting into a set makes the comparison ignore row order and repeated codes. The dataset is
// left at its end, so a caller that needs its position afterwards must move it again.
std::set<int> codigos(db::Dataset& q, const QString& campo = QStringLiteral("Código")) {
    std::set<int> out;
    for (q.First(); !q.Eof(); q.Next()) out.insert(int(q.FieldByName(campo).AsInteger()));
    return out;
}

// Shortens an input for failure messages. The cut comes before the replacements, so a NUL or line
// break is never split, and the length shown is that of the whole input.
std::string curto(const QString& p) {
    QString s = p.left(60);
    s.replace(QChar(0), QStringLiteral("\\0"));
    s.replace(u'\n', QStringLiteral("\\n"));
    return (p.size() > 60 ? s + QStringLiteral("… (%1 chars)").arg(p.size()) : s).toStdString();
}

// Call this before the call that opens the window: that call blocks, and the zero timer fires
// inside its event loop. Whatever acao captures by reference must therefore live until the window
// closes. The wait's result is dropped on purpose, so acao runs even if the window never becomes
// active.
void noModal(Form* janela, std::function<void()> acao) {
    QTimer::singleShot(0, janela, [janela, acao] {
        (void)QTest::qWaitFor(
            [janela] { return !janela->isVisible() || janela->isActiveWindow(); });
        acao();
    });
    // If acao leaves the window open, this cancels it after 20 seconds, so a failed check ends as
    // a test failure and not as a hang.
    QTimer::singleShot(20000, janela, [janela] {
        if (janela->isVisible()) janela->SetModalResult(mrCancel);
    });
}

const QString kLookup = QStringLiteral(
    "select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento \"Nascimento\" from "
    "tst_pessoa");
// The lookup is wrapped as a derived table because SQL does not let a WHERE name the aliases of
// its own select list. Outside the parentheses, "Nome" and "Valor" are real columns that a
// criterion can use.
const QStringList kBrowse{"select * from (" + kLookup + ") p", "/* Clausula WHERE */",
                          "/* Clausula ORDER BY */", "ORDER BY \"Código\""};

struct Injection : ::testing::Test {
    // The order of these members matters: both connections are opened with dbname, so it has to be
    // initialised first. conn serves the code under test and side only the checks, which thus
    // still work if a test leaves conn in a failed transaction.
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    PGconn* side = kt::connect(dbname);
    Database db{"Data_Base"};
    QStringList erros;
    QStringList todos = payloads();
    std::string antes;

    void SetUp() override {
        kt::ownerExec(dbname, kFixture);
        db.attach(conn);
        Dialogs::setTestMode(true);
        Dialogs::reset();
        setApplicationExceptionHandler(
            [this](const std::exception*, const QString& m) { erros << m; });
        // The snapshot is taken after the fixture is loaded, so that TearDown compares against a
        // database that already holds both tables.
        antes = retrato();
        // Guards against a list that has become too short, since the loops over it would then pass
        // without testing much.
        ASSERT_GE(todos.size(), 30);
    }
    void TearDown() override {
        // Nothing changed anywhere, and the session is not left inside a broken transaction.
        EXPECT_EQ(retrato(), antes);
        // An open transaction fails this as well as a broken one, as libpq reports idle only
        // outside any transaction block.
        EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
        // Compares with a fixed number because valor returns "<erro>" on failure: two snapshots
        // that both failed to read the table would be equal, but neither is 50.
        EXPECT_EQ(valor("select count(*) from tst_sentinela"), "50");
        // The handler holds a pointer to this fixture, so it has to be removed before the fixture
        // is destroyed.
        setApplicationExceptionHandler({});
        Dialogs::reset();
        db.Close();
        PQfinish(conn);
        PQfinish(side);
    }

    // Returns the first column of the first row, or "<erro>" when the statement fails or gives no
    // row. A null comes back as an empty string. The value is copied before PQclear frees the
    // result it points into.
    std::string valor(const std::string& sql) {
        PGresult* r = PQexec(side, sql.c_str());
        std::string v =
            PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) ? PQgetvalue(r, 0, 0) : "<erro>";
        PQclear(r);
        return v;
    }
    // Every table of the database with its rows, the user routines and the roles.
    std::string retrato() {
        // Each table adds its row count and one hash of all its rows. They are sorted as text
        // first, so a different physical order does not count as a change, and coalesce gives an
        // empty table a hash in place of a null. The names are quoted because they are pasted into
        // the next statement.
        std::string out;
        PGresult* r = PQexec(side,
                             "select quote_ident(table_schema) || '.' || quote_ident(table_name)"
                             "  from information_schema.tables"
                             " where table_type = 'BASE TABLE'"
                             "   and table_schema not in ('pg_catalog', 'information_schema')"
                             " order by 1");
        for (int i = 0; i < PQntuples(r); ++i) {
            const std::string t = PQgetvalue(r, i, 0);
            out += t + "=" +
                   valor(
                       "select count(*) || ':' || md5(coalesce(string_agg(x::text, '|' order by "
                       "x::text), '')) from " +
                       t + " x") +
                   ";";
        }
        PQclear(r);
        out += "procs=" +
               valor(
                   "select count(*) from pg_proc p join pg_namespace n on n.oid = "
                   "p.pronamespace where n.nspname not in ('pg_catalog', "
                   "'information_schema')") +
               ";";
        // Roles belong to the whole server cluster and not to this database, so one created
        // elsewhere while the test runs changes this count too.
        out += "roles=" + valor("select count(*) from pg_roles") + ";";
        return out;
    }
};

}  // namespace

TEST_F(Injection, TheServerReadsBackslashesAsCharacters) {
    // The expectations of the tests below rest on these settings. With the first one off, a
    // backslash in a plain literal would start an escape, and row 4 of the fixture would not hold
    // the text kPessoas has.
    EXPECT_EQ(valor("show standard_conforming_strings"), "on");
    EXPECT_EQ(valor("show client_encoding"), "UTF8");
}

// The lookup search of every generation: the word is bound, wildcards in the value.
TEST_F(Injection, LookupSearches) {
    // Second generation through its window: "Contendo" in upper case and "=" as typed.
    auto* p2 = Form::make<TF_PesquisaGlobal2>();
    // A single opening covers every input: Open below blocks while this runs, until the cancel at
    // the end makes it return null.
    noModal(p2, [&] {
        for (const QString& p : todos) {
            // The box gets the raw input, while the expectation uses it without NULs and outer
            // spaces. Wildcards are kept as they are, so "%" has to find all eight rows.
            const QString w = SemNulos(p).trimmed();
            p2->ComboBox1->SetItemIndex(1);  // Nome
            p2->ComboBox2->SetItemIndex(0);  // Contendo
            p2->RadioMaiuscula->SetChecked(true);
            p2->Word_Search->SetText(p);
            p2->B_Pesquisa->Click();
            EXPECT_EQ(codigos(p2->Query), onde([&](const Pessoa& x) {
                          return like(x.nome.toUpper(), u'%' + w.toUpper() + u'%');
                      }))
                << "Contendo " << curto(p);
            p2->ComboBox2->SetItemIndex(3);  // =
            p2->RadioIdentico->SetChecked(true);
            p2->B_Pesquisa->Click();
            EXPECT_EQ(codigos(p2->Query), onde([&](const Pessoa& x) { return x.nome == w; }))
                << "= " << curto(p);
            // Row 4 has a null value and never matches. "O'NEIL" is not a number, so it is
            // compared as text and finds nothing, as digits sort before letters; a lone quote
            // sorts before the digits and finds every row with a value.
            p2->ComboBox1->SetItemIndex(2);  // Valor, a number column
            p2->ComboBox2->SetItemIndex(7);  // >=
            p2->B_Pesquisa->Click();
            auto v = numero(w);
            EXPECT_EQ(codigos(p2->Query), onde([&](const Pessoa& x) {
                          if (!x.valor) return false;
                          if (v) return *x.valor >= *v;
                          // Not a number: compared with the text the user sees.
                          return db::floatToStr(*x.valor) >= w;
                      }))
                << ">= " << curto(p);
        }
        p2->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(p2->Open(kLookup, 1, 2, 1, pgWordSearch).isNull());

    // Fifth generation: a single hit answers, more stay in the grid.
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    for (const QString& p : todos) {
        const QString w = SemNulos(p).trimmed().toUpper();
        const std::set<int> esperado =
            onde([&](const Pessoa& x) { return like(x.nome.toUpper(), u'%' + w + u'%'); });
        std::set<int> vistos;
        noModal(p5, [&] {
            p5->Word_Search->SetText(p);
            p5->B_LocalizaClick();
            // With a single hit the search has already closed the window, so there is no grid to
            // read and the code comes back from Open. "O'NEIL" gives 3 that way. With no hit or
            // several, the window stays open, the grid is read and the cancel makes Open return
            // null.
            if (!p5->isVisible()) return;
            vistos = codigos(p5->Query);
            p5->SetModalResult(mrCancel);
        });
        const QVariant r = p5->Open(kLookup, 1, 2, 3, pgWordSearch);
        if (esperado.size() == 1) {
            EXPECT_EQ(r.toInt(), *esperado.begin()) << curto(p);
        } else {
            EXPECT_TRUE(r.isNull()) << curto(p);
            EXPECT_EQ(vistos, esperado) << curto(p);
        }
    }

    // First generation: the caller's statement with its bound WordSearch.
    auto* p1 = Form::make<TF_PesquisaGlobal>();
    // The statement only changes the column to upper case and adds no wildcards, so the expected
    // rows come out only if the window binds the word in upper case between two % signs.
    p1->Query.SetSQL(
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa where upper(nome) like "
        ":WordSearch");
    noModal(p1, [&] {
        for (const QString& p : todos) {
            const QString w = SemNulos(p).trimmed().toUpper();
            p1->Word_Search->SetText(p);
            p1->B_Pesquisa->Click();
            EXPECT_EQ(codigos(p1->Query), onde([&](const Pessoa& x) {
                          return like(x.nome.toUpper(), u'%' + w + u'%');
                      }))
                << curto(p);
        }
        p1->SetModalResult(mrCancel);
    });
    EXPECT_TRUE(p1->Open().isNull());

    // The text form of the predicate, for callers that paste it, on the server.
    db::Query q;
    // Nothing is changed to upper case here, so "  maria silva  " finds no row although the
    // windows above find row 2 with it. The second predicate replaces the first in the same
    // statement, which shows that the search section can be swapped more than once.
    for (const QString& p : todos) {
        const QString w = SemNulos(p).trimmed();
        q.SetSQL(SqlPesquisa(kLookup));
        q.SetSQL(TrocaSecaoBusca(q.SQL(), "WHERE \"Nome\" " + Predicado("Contendo", p)));
        ASSERT_NO_THROW(q.Open()) << curto(p);
        EXPECT_EQ(codigos(q), onde([&](const Pessoa& x) { return like(x.nome, u'%' + w + u'%'); }))
            << curto(p);
        q.SetSQL(TrocaSecaoBusca(q.SQL(), "WHERE \"Nome\" " + Predicado("=", p)));
        ASSERT_NO_THROW(q.Open()) << curto(p);
        EXPECT_EQ(codigos(q), onde([&](const Pessoa& x) { return x.nome == w; })) << curto(p);
    }
    // An exception that reaches the application handler while a window is open does not fail the
    // test by itself; it only shows up in this list.
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete p1;
    delete p2;
    delete p5;
}

// Every value field of the criteria rows.
TEST_F(Injection, CriteriaRows) {
    db::Query tabela;
    tabela.SetSQL(kBrowse);
    tabela.Open();
    auto* f = Form::make<TF_FiltroGlobal2>();

    // The two kinds of "nothing" differ: nullopt means the value has to be refused with a message,
    // an empty set that it is accepted and matches no row.
    struct Campo {
        const char* campo;
        const char* operador;
        bool segundo;  // the payload goes into VALOR2 too ("ENTRE")
        // The rows the criterion means, or nothing when the value must be refused.
        std::function<std::optional<std::set<int>>(const QString& w)> esperado;
    };
    const Campo campos[] = {
        {"Nome", "IGUAL", false,
         [](const QString& w) {
             return onde([&](const Pessoa& x) { return !w.isEmpty() && x.nome == w; });
         }},
        {"Nome", "CONTENDO", false,
         [](const QString& w) {
             return onde([&](const Pessoa& x) { return like(x.nome, u'%' + w + u'%'); });
         }},
        {"Nome", "ENTRE", true,
         [](const QString& w) {
             // Both bounds get the same text, so the range from w to w comes down to equality.
             return onde([&](const Pessoa& x) { return !w.isEmpty() && x.nome == w; });
         }},
        {"Valor", "MAIOR", false,
         [](const QString& w) -> std::optional<std::set<int>> {
             auto v = numero(w);
             if (!v) return std::nullopt;
             return onde([&](const Pessoa& x) { return x.valor && *x.valor > *v; });
         }},
        {"Nascimento", "IGUAL", false,
         [](const QString& w) -> std::optional<std::set<int>> {
             auto d = data(w);
             if (!d) return std::nullopt;
             return onde([&](const Pessoa& x) { return x.nascimento == d; });
         }},
        {"Código", "DENTRO", false,
         [](const QString& w) -> std::optional<std::set<int>> {
             // A semicolon takes precedence over the comma as separator. "1;3" gives codes 1 and
             // 3, while "10,5" is read as the items 10 and 5 and finds only row 5. One item that
             // is not a number refuses the whole list, as in "1; DELETE FROM tst_sentinela".
             const QStringList itens = w.split(w.contains(u';') ? u';' : u',', Qt::SkipEmptyParts);
             std::set<int> alvo;
             for (const QString& i : itens) {
                 if (i.trimmed().isEmpty()) continue;
                 auto v = numero(i.trimmed());
                 if (!v) return std::nullopt;
                 alvo.insert(int(*v));
             }
             if (alvo.empty()) return std::nullopt;
             return onde([&](const Pessoa& x) { return alvo.count(x.codigo) > 0; });
         }},
    };
    for (const Campo& c : campos) {
        for (const QString& p : todos) {
            const QString w = SemNulos(p).trimmed();
            // Emptying the table first leaves exactly one criterion per round, so a result cannot
            // come from the round before.
            f->Q_Criterio.EmptyTable();
            f->Q_Criterio.Append();
            f->Q_Criterio.FieldByName("CAMPO").SetAsString(c.campo);
            f->Q_Criterio.FieldByName("OPERADOR").SetAsString(c.operador);
            if (p.contains(QChar(0))) {
                // A typed NUL is refused by the field, never cut short on the way to SQL.
                EXPECT_THROW(f->Q_Criterio.FieldByName("VALOR1").SetAsString(p), db::Error);
                // Drops the half-filled row, so that the next round does not start with an insert
                // still pending.
                f->Q_Criterio.Cancel();
                continue;
            }
            f->Q_Criterio.FieldByName("VALOR1").SetAsString(p);
            if (c.segundo) f->Q_Criterio.FieldByName("VALOR2").SetAsString(p);
            f->Q_Criterio.Post();
            Dialogs::clearLog();
            // The click is scheduled before Filtro, which blocks while its window is open. The log
            // is cleared just above so that Dialogs::last() can only be a message from this round.
            noModal(f, [&] { f->B_OK->Click(); });
            bool abortou = false;
            try {
                f->Filtro(tabela);
            } catch (const db::Abort&) {
                abortou = true;
            }
            const auto esperado = c.esperado(w);
            const std::string rotulo = std::string(c.campo) + " " + c.operador + " " + curto(p);
            if (!esperado) {
                EXPECT_TRUE(abortou) << rotulo;
                EXPECT_FALSE(f->OK) << rotulo;
                ASSERT_NE(Dialogs::last(), nullptr) << rotulo;
                EXPECT_TRUE(Dialogs::last()->text.startsWith("Valor inválido para o campo") ||
                            Dialogs::last()->text.startsWith("Data Inválida!"))
                    << rotulo << ": " << Dialogs::last()->text.toStdString();
                // A refusal must leave the browse as it was: the same SQL, still open on all eight
                // rows.
                EXPECT_EQ(tabela.SQL(), kBrowse) << rotulo;
                EXPECT_EQ(tabela.RecordCount(), int(kPessoas.size())) << rotulo;
            } else {
                EXPECT_FALSE(abortou) << rotulo;
                EXPECT_TRUE(f->OK) << rotulo;
                EXPECT_EQ(codigos(tabela), *esperado) << rotulo;
            }
            // Back to the whole list for the next one.
            tabela.SetSQL(kBrowse);
            tabela.Open();
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete f;
}

// Every operator prompt of the criterion memo.
TEST_F(Injection, CriterionMemoPrompts) {
    db::Query tabela;
    tabela.SetSQL(kLookup);
    tabela.Open();
    auto* f = Form::make<TF_FiltroGlobal>();
    f->SQL_MAINTABLE = tabela.Text();

    struct Botao {
        const char* campo;
        std::function<SpeedButton*()> botao;
        int respostas;  // input boxes the button asks
        // This takes the input as typed, unlike the criteria rows, because the buttons treat
        // spaces differently: the = button keeps them, and Contendo trims them.
        std::function<std::optional<std::set<int>>(const QString& p)> esperado;
    };
    const Botao botoes[] = {
        {"Nome", [&] { return f->SpeedButton3; }, 1,  // =, the value as typed
         [](const QString& p) {
             return onde([&](const Pessoa& x) { return x.nome == SemNulos(p); });
         }},
        {"Nome", [&] { return f->SpeedButton11; }, 1,  // Contendo
         [](const QString& p) {
             const QString w = SemNulos(p).trimmed();
             return onde([&](const Pessoa& x) { return like(x.nome, u'%' + w + u'%'); });
         }},
        {"Nome", [&] { return f->SpeedButton12; }, 2,  // Período
         [](const QString& p) {
             return onde([&](const Pessoa& x) { return x.nome == SemNulos(p); });
         }},
        {"Valor", [&] { return f->SpeedButton16; }, 1,  // >
         [](const QString& p) -> std::optional<std::set<int>> {
             auto v = numero(p);
             if (!v) return std::nullopt;
             return onde([&](const Pessoa& x) { return x.valor && *x.valor > *v; });
         }},
        {"Nascimento", [&] { return f->SpeedButton13; }, 1,  // <=
         [](const QString& p) -> std::optional<std::set<int>> {
             auto d = data(p);
             if (!d) return std::nullopt;
             return onde([&](const Pessoa& x) { return x.nascimento && *x.nascimento <= *d; });
         }},
    };
    for (const Botao& b : botoes) {
        for (const QString& p : todos) {
            const std::string rotulo = std::string(b.campo) + " " + curto(p);
            const auto esperado = b.esperado(p);
            f->MemoWhere->SetText(QString());
            Dialogs::clearLog();
            QString memo;
            noModal(f, [&] {
                // The column has to be selected and the answers queued before the click, because
                // the button uses both while it runs. The period button asks twice and gets the
                // same answer each time, which makes its range an equality.
                f->ListFieldWhere->SetItemIndex(f->ListFieldWhere->Items().indexOf(b.campo));
                for (int i = 0; i < b.respostas; ++i) Dialogs::queueText(p);
                b.botao()->Click();
                // The memo is read here, while the window is still open, so that a refused value
                // can be shown to have written nothing into it.
                memo = f->MemoWhere->Text();
                if (esperado)
                    f->B_OK->Click();
                else
                    f->B_Cancela->Click();
            });
            const QString cmd = f->Filtro(tabela, false);
            if (!esperado) {
                EXPECT_TRUE(memo.isEmpty()) << rotulo << ": " << memo.left(200).toStdString();
                ASSERT_NE(Dialogs::last(), nullptr) << rotulo;
                EXPECT_TRUE(Dialogs::last()->text.startsWith("Valor inválido para o campo") ||
                            Dialogs::last()->text.startsWith("Data Inválida!"))
                    << rotulo << ": " << Dialogs::last()->text.toStdString();
                // After a cancel the caller gets its own statement back unchanged.
                EXPECT_EQ(cmd, tabela.Text()) << rotulo;
                continue;
            }
            // The returned text is run in a separate query, so tabela keeps its statement for the
            // next round.
            db::Query r;
            r.SetSQL(cmd);
            ASSERT_NO_THROW(r.Open()) << rotulo;
            EXPECT_EQ(codigos(r), *esperado) << rotulo;
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete f;
}

// The memo itself is SQL by design, run as one statement: a second statement in it is refused.
TEST_F(Injection, TheMemoCannotStackStatements) {
    db::Query tabela;
    tabela.SetSQL(kLookup);
    tabela.Open();
    auto* f = Form::make<TF_FiltroGlobal>();
    f->SQL_MAINTABLE = tabela.Text();
    for (const char* memo :
         {"1=1); DELETE FROM tst_sentinela; SELECT (1", "1=1) X; DROP TABLE tst_sentinela; --",
          "1=1); COMMIT; DELETE FROM tst_sentinela; SELECT (1"}) {
        // Each text closes a parenthesis early to end the condition and begin another statement;
        // two of them open a new one at the end to keep the whole balanced. TearDown then confirms
        // that the sentinel still has its rows.
        f->MemoWhere->SetText(QString::fromUtf8(memo));
        Dialogs::clearLog();
        EXPECT_THROW(f->Filtro(tabela, true), db::Abort) << memo;
        ASSERT_NE(Dialogs::last(), nullptr);
        EXPECT_TRUE(Dialogs::last()->text.startsWith("Erro no filtro!")) << memo;
    }
    delete f;
}
