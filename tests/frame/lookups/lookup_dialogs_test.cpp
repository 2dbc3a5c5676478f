// The lookup dialogs on the offscreen platform against the real server: code editors open
// them with F3, the fifth generation picks a single hit, Esc answers Null.
#include "frame/lookups/PesquisaGlobal.h"
#include "frame/lookups/PesquisaGlobal2.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/lookups/PesquisaGlobal5Report.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

using namespace korva::frame;
using namespace korva::ui;
using korva::db::Database;
namespace db = korva::db;
namespace kt = korva::test;

namespace {

// Tests rely on these exact rows. The code differs from the key in each bank, so an answer of 341
// can't be mistaken for id 12. Three names contain BANCO but two start with it, which tells a
// "contains" search from a prefix search. Of the five people, 1, 2 and 5 are active, 3 and 4 are
// not, and three names end in SILVA.
const char* kFixture =
    "create table tst_banco (id_banco numeric(10) primary key, codigo_banco numeric(5), nome "
    "varchar(40));"
    "insert into tst_banco values (11, 1, 'BANCO DO BRASIL'), (12, 341, 'ITAÚ UNIBANCO'),"
    " (13, 237, 'BRADESCO'), (14, 104, 'CAIXA ECONÔMICA'), (15, 33, 'BANCO SANTANDER'),"
    " (16, 999, 'O''NEIL BANK');"
    "create table tst_pessoa (codigo numeric(10) primary key, nome varchar(60), ativo numeric(1));"
    "insert into tst_pessoa values (1, 'JOÃO DA SILVA', 1), (2, 'MARIA SILVA', 1),"
    " (3, 'PEDRO SOUZA', 0), (4, 'ANA SILVA', 0), (5, 'CARLOS LIMA', 1)";

// The column numbers passed to `Open` count from 1 in this select list, so 1 is "Banco" and 2 is
// "Nome". The quoted aliases are the field names the tests look up.
const QString kBancos =
    QStringLiteral("select codigo_banco \"Banco\", nome \"Nome\" from tst_banco");

// Runs `acao` inside the modal loop of `janela` once it is active; closes it with Cancel after
// a while if the test left it open, so a failing test never hangs.
void noModal(Form* janela, std::function<void()> acao) {
    // Call this before `Open`: the zero timer waits in the queue until the modal loop runs it. The
    // wait also ends if the window is already closed, and its result is dropped, so `acao` runs in
    // either case. `acao` is copied, but what it captures by reference must outlive the `Open`
    // call.
    QTimer::singleShot(0, janela, [janela, acao] {
        (void)QTest::qWaitFor(
            [janela] { return !janela->isVisible() || janela->isActiveWindow(); });
        acao();
    });
    // This timer stays pending after a normal close, hence the visibility check. With `janela` as
    // its context, it goes away when the window is deleted.
    QTimer::singleShot(8000, janela, [janela] {
        if (janela->isVisible()) janela->SetModalResult(mrCancel);
    });
}

void tecla(Qt::Key k) {
    QWidget* w = QApplication::focusWidget();
    // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k);
}

// Types into the focused widget as the keyboard would, accented letters included.
void digita(const QString& texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    for (QChar c : texto) {
        // `keyClick` takes a char, which is enough for ASCII. Other letters are sent as event text
        // with no key code: for "itaú", the first three go through `keyClick` and the ú through
        // `sendKeyEvent`.
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct LookupDialogs : ::testing::Test {
    // Members are initialised in declaration order, so `dbname` must stay above `conn`, which
    // connects to it.
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};
    // Collects the messages that reach the application's exception handler. Most flows here end by
    // checking that it stayed empty.
    QStringList erros;

    void SetUp() override {
        kt::ownerExec(dbname, kFixture);
        db.attach(conn);
        // In test mode a message can be read back through `Dialogs::last()`, as the failed sort
        // and the unticked filter do below.
        Dialogs::setTestMode(true);
        Dialogs::reset();
        setApplicationExceptionHandler(
            [this](const std::exception*, const QString& m) { erros << m; });
    }
    void TearDown() override {
        // The handler captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        setApplicationExceptionHandler({});
        Dialogs::reset();
        // The fixture opened `conn` itself and finishes it itself, after the Database that uses it
        // has closed.
        db.Close();
        PQfinish(conn);
    }
};

// A window with a code editor and its lookup button, as the order windows have them.
class TF_Codigo : public Form {
  public:
    explicit TF_Codigo(TF_PesquisaGlobal5* pesquisa) : Form(nullptr), pesquisa(pesquisa) {
        setClassName("TF_Codigo");
        setObjectName("F_Codigo");
        // An in-memory table stands behind the editor. One blank row is appended and posted, so
        // the code starts out Null and the table is back in Browse state when a lookup begins.
        tabela.AddField("CODIGO_BANCO", db::FieldType::Numeric);
        tabela.AddField("NOME_BANCO", db::FieldType::Text);
        tabela.Open();
        tabela.Append();
        tabela.Post();
        ds.SetDataSet(&tabela);
        auto* l = new QVBoxLayout(this);
        DBEdit1 = new DBEdit(this);
        DBEdit1->setObjectName("DBEdit1");
        DBEdit1->SetDataSource(&ds);
        DBEdit1->SetDataField("CODIGO_BANCO");
        SpeedButton1 = new SpeedButton(this);
        SpeedButton1->setObjectName("SpeedButton1");
        Edit2 = new Edit(this);
        Edit2->setObjectName("Edit2");
        l->addWidget(DBEdit1);
        l->addWidget(SpeedButton1);
        l->addWidget(Edit2);
        // The key goes through the button's own click, so F3 and the mouse share one handler.
        bindKey(QKeyCombination(Qt::Key_F3), [this] { SpeedButton1->Click(); });
        SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    }
    void SpeedButton1Click() {
        DBEdit1->SetFocus();
        // Answer with column 1 ("Banco"), search on column 2 ("Nome") and start with operator 3,
        // which is "Contendo" in this generation. The call returns once the dialog has closed.
        QVariant v = pesquisa->Open(kBancos, 1, 2, 3, pgWordSearch);
        // Counted before the Null check, so a cancelled lookup counts as an opening too.
        ++aberturas;
        // Null means nothing was chosen, and the row must stay as it was.
        if (v.isNull()) return;
        // The field can be set only while the row is being edited. The state is checked first
        // because nothing here posts the row, so it may still be in Edit from an earlier choice.
        if (tabela.State() == db::DatasetState::Browse) tabela.Edit();
        tabela.FieldByName("CODIGO_BANCO").SetValue(v);
        DBEdit1->DoExit();
    }
    // Not owned: each test deletes the dialog itself. The three controls below are children of the
    // form and go with it.
    TF_PesquisaGlobal5* pesquisa;
    db::MemTable tabela;
    db::DataSource ds;
    DBEdit* DBEdit1;
    SpeedButton* SpeedButton1;
    Edit* Edit2;
    int aberturas = 0;
};

}  // namespace

TEST_F(LookupDialogs, F3OnACodeEditorOpensTheLookupAndASingleHitPicksItself) {
    auto* pesquisa = Form::make<TF_PesquisaGlobal5>();
    TF_Codigo janela(pesquisa);
    janela.create();
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.SetActiveControl(janela.DBEdit1);

    QStringList sqlVisto;
    bool palavraComFoco = false;
    noModal(pesquisa, [&] {
        // Focus, SQL and row values have to be noted while the dialog is up, because the query is
        // closed again by the time `Open` returns.
        palavraComFoco = QApplication::focusWidget() == pesquisa->Word_Search;
        EXPECT_EQ(pesquisa->ComboBox1->Text(), "Nome");
        EXPECT_EQ(pesquisa->ComboBox2->Text(), "Contendo");
        EXPECT_FALSE(pesquisa->B_Localiza->Enabled());
        digita("itaú");
        EXPECT_TRUE(pesquisa->B_Localiza->Enabled());
        tecla(Qt::Key_Return);  // one hit: the dialog answers with it
        sqlVisto = pesquisa->Query.SQL();
    });
    // The key click returns only after the lookup has closed, since its handler calls `Open`. The
    // action queued above therefore runs inside this call, and the checks below see the finished
    // state.
    QTest::keyClick(janela.DBEdit1, Qt::Key_F3);
    EXPECT_EQ(janela.aberturas, 1);
    EXPECT_TRUE(palavraComFoco);
    EXPECT_FALSE(pesquisa->isVisible());
    // "itaú" is searched in upper case and matches just ITAÚ UNIBANCO. Result column 1 then gives
    // its code 341, with no OK needed.
    EXPECT_EQ(janela.tabela.FieldByName("CODIGO_BANCO").AsInteger(), 341);
    EXPECT_TRUE(sqlVisto.contains("WHERE Upper(\"Nome\") LIKE :P_WORD "))
        << sqlVisto.join("\n").toStdString();
    EXPECT_EQ(sqlVisto.first(), "SELECT * FROM (");
    EXPECT_TRUE(sqlVisto.contains(") X"));
    EXPECT_FALSE(pesquisa->Query.Active());
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete pesquisa;
}

TEST_F(LookupDialogs, TwoHitsStayWithTheFirstCurrentAndEscReturnsNull) {
    auto* pesquisa = Form::make<TF_PesquisaGlobal5>();
    TF_Codigo janela(pesquisa);
    janela.create();
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    janela.SetActiveControl(janela.DBEdit1);
    int linhas = 0;
    QString primeiro;
    bool aberta = false;
    bool gradeComFoco = false;
    noModal(pesquisa, [&] {
        digita("banco");
        // With more than one hit the dialog doesn't answer by itself: it stays open and moves the
        // focus to the grid, so the Esc below is pressed there.
        tecla(Qt::Key_Return);
        aberta = pesquisa->isVisible();
        linhas = pesquisa->Query.RecordCount();
        primeiro = pesquisa->Query.FieldByName("Nome").AsString();
        // The focus may sit on a widget inside the grid control, which wraps a table view, so it
        // is mapped to its enclosing control before comparing.
        gradeComFoco = Control::enclosing(QApplication::focusWidget()) == pesquisa->DBGrid1;
        EXPECT_EQ(pesquisa->Query.RecNo(), 1);
        tecla(Qt::Key_Escape);
    });
    QTest::keyClick(janela.DBEdit1, Qt::Key_F3);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(linhas, 3);  // BANCO DO BRASIL, ITAÚ UNIBANCO, BANCO SANTANDER
    EXPECT_EQ(primeiro, "BANCO DO BRASIL");
    EXPECT_TRUE(gradeComFoco);
    EXPECT_TRUE(janela.tabela.FieldByName("CODIGO_BANCO").IsNull());
    EXPECT_EQ(janela.aberturas, 1);
    delete pesquisa;
}

TEST_F(LookupDialogs, EscReturnsNullInEveryGeneration) {
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    noModal(p5, [] { tecla(Qt::Key_Escape); });
    EXPECT_TRUE(p5->Open(kBancos, 1, 2, 3, pgWordSearch).isNull());
    // The same dialog is opened a second time, now without its search panel, to show that a cancel
    // leaves nothing behind that changes the next answer.
    noModal(p5, [] { tecla(Qt::Key_Escape); });
    EXPECT_TRUE(p5->Open(kBancos, 1, 2, 3, pgSingle).isNull());

    auto* p2 = Form::make<TF_PesquisaGlobal2>();
    noModal(p2, [] { tecla(Qt::Key_Escape); });
    EXPECT_TRUE(p2->Open(kBancos, 1, 2, 1, pgWordSearch).isNull());
    EXPECT_FALSE(p2->Query.Active());

    auto* p1 = Form::make<TF_PesquisaGlobal>();
    // The first generation gets its statement on the Query before `Open`, which takes no
    // arguments. The statement has to contain the search parameter itself.
    p1->Query.SetSQL(
        "select nome \"Nome\", codigo \"Código\" from tst_pessoa where upper(nome) like "
        ":wordsearch");
    p1->ResultField = 2;
    noModal(p1, [] { tecla(Qt::Key_Escape); });
    EXPECT_TRUE(p1->Open().isNull());
    // After a cancel the single columns are Null as well, not the values of the row that was
    // current.
    EXPECT_TRUE(p1->GetResults(1).isNull());
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete p5;
    delete p2;
    delete p1;
}

TEST_F(LookupDialogs, EnterOnTheGridAnswersTheCurrentRow) {
    auto* p2 = Form::make<TF_PesquisaGlobal2>();
    noModal(p2, [&] {
        EXPECT_EQ(p2->ComboBox2->Text(), "Finalizado");  // DefaultOperator 3 of this generation
        p2->ComboBox2->SetItemIndex(0);                  // Contendo
        // The apostrophe is typed as it is and must reach the search as part of the word.
        digita("o'neil");
        tecla(Qt::Key_Return);  // search, then the grid has the focus
        EXPECT_EQ(p2->Query.RecordCount(), 1);
        // Unlike the fifth generation, this one stays open on a single hit. The first Return
        // searches and a second one on the grid is needed to answer.
        EXPECT_TRUE(p2->isVisible());
        tecla(Qt::Key_Return);  // OK
    });
    EXPECT_EQ(p2->Open(kBancos, 2, 2, 3, pgWordSearch).toString(), "O'NEIL BANK");
    delete p2;
}

// The operators read in the module's language, also after a change while the dialog is open;
// the search still knows which one was chosen.
TEST_F(LookupDialogs, OperatorsFollowTheLanguageAndStillSearch) {
    auto* p2 = Form::make<TF_PesquisaGlobal2>();
    // Reads the list afresh at each call, so it can be compared after each language change and
    // again once the dialog has closed. Four entries cover the three worded operators and "=",
    // which reads the same in each language.
    const auto primeiros = [p2] { return p2->ComboBox2->Items().mid(0, 4); };
    int linhas = -1;
    noModal(p2, [&] {
        EXPECT_EQ(primeiros(), QStringList({"Contendo", "Iniciado", "Finalizado", "="}));
        p2->ComboBox2->SetItemIndex(1);
        LangDispatcher::Main().SetActiveLanguage(langEnglish);
        EXPECT_EQ(primeiros(), QStringList({"Containing", "Starting with", "Ending with", "="}));
        EXPECT_EQ(p2->ComboBox2->Text(), "Starting with");  // the choice stays
        LangDispatcher::Main().SetActiveLanguage(langSpanish);
        EXPECT_EQ(primeiros(), QStringList({"Conteniendo", "Iniciado", "Finalizado", "="}));
        LangDispatcher::Main().SetActiveLanguage(langEnglish);
        // The count tells which operator ran. "Starting with" finds two names beginning with
        // BANCO, while "Containing" would also find ITAÚ UNIBANCO and give three.
        digita("banco");
        tecla(Qt::Key_Return);
        linhas = p2->Query.RecordCount();  // BANCO DO BRASIL, BANCO SANTANDER
        p2->SetModalResult(mrCancel);
    });
    p2->Open(kBancos, 2, 2, 1, pgWordSearch);
    // The dispatcher is shared by the whole program. Left in English, it would break later tests
    // that compare Portuguese texts.
    LangDispatcher::Main().SetActiveLanguage(langPortuguese);
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(primeiros(), QStringList({"Contendo", "Iniciado", "Finalizado", "="}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete p2;
}

// The columns the statement names in Portuguese show their titles in the module's language, in
// the grid and in the column choice, and a search on a translated title still finds its column.
TEST_F(LookupDialogs, ColumnTitlesFollowTheLanguageAndStillSearch) {
    auto* p2 = Form::make<TF_PesquisaGlobal2>();
    QStringList titulos, colunas;
    int linhas = -1;
    // Set before `Open` here, so the titles must come out translated when the columns are first
    // built, not just after a change.
    LangDispatcher::Main().SetActiveLanguage(langEnglish);
    noModal(p2, [&] {
        // Titles are read from the table model's headers, where the user sees them. The field
        // names remain those of the statement.
        QAbstractItemModel* m = p2->DBGrid1->table()->model();
        for (int i = 0; i < m->columnCount(); ++i)
            titulos << m->headerData(i, Qt::Horizontal).toString();
        colunas = p2->ComboBox1->Items();
        // The box shows "Name" but the column is "Nome" in the statement, so the search has to go
        // by the column behind the entry, not by its text.
        p2->ComboBox1->SetItemIndex(1);  // Name
        p2->ComboBox2->SetItemIndex(0);  // Containing
        digita("santander");
        tecla(Qt::Key_Return);
        linhas = p2->Query.RecordCount();
        p2->SetModalResult(mrCancel);
    });
    p2->Open(kBancos, 1, 2, 1, pgWordSearch);
    LangDispatcher::Main().SetActiveLanguage(langPortuguese);
    EXPECT_EQ(titulos, QStringList({"Bank", "Name"}));
    EXPECT_EQ(colunas, QStringList({"Bank", "Name"}));
    EXPECT_EQ(linhas, 1);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete p2;
}

TEST_F(LookupDialogs, RowidIsNeitherShownNorSearchedButCanBeTheResult) {
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    const QString sql =
        "select id_banco \"ROWID\", codigo_banco \"Banco\", nome \"Nome\" from tst_banco";
    noModal(p5, [&] {
        EXPECT_EQ(p5->ComboBox1->Items(), (QStringList{"Banco", "Nome"}));
        EXPECT_EQ(p5->ComboBox1->Text(), "Nome");  // DefaultField 3 counts the ROWID column
        // A failed ASSERT leaves just this action. The dialog would then stay open until the timer
        // in `noModal` cancels it.
        ASSERT_NE(p5->DBGrid1->ColumnByFieldName("ROWID"), nullptr);
        EXPECT_FALSE(p5->DBGrid1->ColumnByFieldName("ROWID")->Visible());
        EXPECT_EQ(p5->DBGrid1->VisibleColumnCount(), 2);
        // Still hidden after a sort reopens the query.
        p5->DBGrid1TitleClick(*p5->DBGrid1->ColumnByFieldName("Nome"));
        EXPECT_FALSE(p5->DBGrid1->ColumnByFieldName("ROWID")->Visible());
        // "brades" has one hit, so the dialog closes with it. The answer is its ROWID 13, not its
        // code 237, which shows that the hidden column is still fetched.
        digita("brades");
        tecla(Qt::Key_Return);
    });
    // Positions count the whole select list: 1 is ROWID and 3 is "Nome". The column box leaves
    // ROWID out, so there "Nome" is entry 1, counted from 0.
    EXPECT_EQ(p5->Open(sql, 1, 3, 3, pgWordSearch, "Nome").toInt(), 13);
    delete p5;
}

TEST_F(LookupDialogs, OrderFieldSortAndSearchKeepEachOther) {
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    noModal(p5, [&] {
        // The order field was passed as " Banco " with blanks around it; it is trimmed and quoted
        // as a name.
        EXPECT_EQ(p5->Query.SQL().last(), "ORDER BY \"Banco\"");
        EXPECT_EQ(p5->Query.FieldByName("Banco").AsInteger(), 1);
        p5->DBGrid1TitleClick(*p5->DBGrid1->ColumnByFieldName("Nome"));
        EXPECT_EQ(p5->Query.SQL().last(), "ORDER BY \"Nome\"");
        EXPECT_EQ(p5->Query.FieldByName("Nome").AsString(), "BANCO DO BRASIL");
        p5->ComboBox1->SetItemIndex(0);  // Banco
        p5->ComboBox2->SetItemIndex(6);  // ">"
        // The codes compare as numbers: 104, 237, 341 and 999 are above 100. Compared as text,
        // "33" would also be greater than "100" and BANCO SANTANDER would appear.
        digita("100");
        tecla(Qt::Key_Return);
        EXPECT_EQ(p5->Query.SQL().last(), "ORDER BY \"Nome\"");
        QStringList nomes;
        for (p5->Query.First(); !p5->Query.Eof(); p5->Query.Next())
            nomes << p5->Query.FieldByName("Nome").AsString();
        EXPECT_EQ(nomes,
                  (QStringList{"BRADESCO", "CAIXA ECONÔMICA", "ITAÚ UNIBANCO", "O'NEIL BANK"}));
        // Sorting again must keep the search. The first row is then 104, the lowest code among the
        // four hits, and not code 1 of the whole table.
        p5->DBGrid1TitleClick(*p5->DBGrid1->ColumnByFieldName("Banco"));
        EXPECT_EQ(p5->Query.RecordCount(), 4);
        EXPECT_EQ(p5->Query.FieldByName("Banco").AsInteger(), 104);
        tecla(Qt::Key_Escape);
    });
    EXPECT_TRUE(p5->Open(kBancos, 1, 2, 3, pgWordSearch, " Banco ").isNull());
    delete p5;
}

TEST_F(LookupDialogs, FirstGenerationBindsTheWordAndKeepsEveryColumnOfTheChoice) {
    auto* p1 = Form::make<TF_PesquisaGlobal>();
    p1->Query.SetSQL(
        "select nome \"Nome\", codigo \"Código\" from tst_pessoa where upper(nome) like "
        ":WordSearch");
    p1->ResultField = 2;
    p1->WordSearch = true;
    noModal(p1, [&] {
        EXPECT_EQ(p1->Query.RecordCount(), 5);  // the empty word shows every row
        EXPECT_TRUE(p1->Panel1->Visible());
        digita("silva");
        // Ending with SILVA puts the wildcard in front alone. The word is upper-cased, which is
        // why the statement compares upper(nome).
        p1->RadioButton3->SetChecked(true);  // Finalizado por
        p1->B_Pesquisa->Click();
        EXPECT_EQ(p1->Query.ParamByName("WordSearch").AsString(), "%SILVA");
        EXPECT_EQ(p1->Query.RecordCount(), 3);
        // Title sort of the first generation: by "Nome", the parameter kept.
        p1->DBGrid1TitleClick(*p1->DBGrid1->ColumnByFieldName("Nome"));
        EXPECT_EQ(p1->Query.RecordCount(), 3);
        EXPECT_EQ(p1->Query.FieldByName("Nome").AsString(), "ANA SILVA");
        // After the sort ANA SILVA is the current row, so its columns make up the answer: "Código"
        // 4 as the result and both columns through `GetResults`.
        p1->B_OKClick();
    });
    EXPECT_EQ(p1->Open().toInt(), 4);
    EXPECT_EQ(p1->GetResults(1).toString(), "ANA SILVA");
    EXPECT_EQ(p1->GetResults(2).toInt(), 4);
    // `GetResults` counts from 1, and a number past the last column gives Null. The values are
    // kept apart from the query, which is already closed here.
    EXPECT_TRUE(p1->GetResults(3).isNull());
    EXPECT_FALSE(p1->Query.Active());
    delete p1;
}

TEST_F(LookupDialogs, FirstGenerationSortThatCannotOpenRestoresTheStatement) {
    auto* p1 = Form::make<TF_PesquisaGlobal>();
    // The statement opens as it stands, but its closing "for update" keeps the sorted form from
    // opening.
    const QString sql =
        "select nome \"Nome\" from tst_pessoa where upper(nome) like :wordsearch for update";
    p1->Query.SetSQL(sql);
    p1->ResultField = 1;
    QStringList depois;
    int linhas = 0;
    noModal(p1, [&] {
        const bool ok =
            guarded([&] { p1->DBGrid1TitleClick(*p1->DBGrid1->ColumnByFieldName("Nome")); });
        EXPECT_FALSE(ok);  // ends silently
        // Both matter: the text is the caller's again, and the query is open with its five rows,
        // so the dialog can still be used.
        depois = p1->Query.SQL();
        linhas = p1->Query.RecordCount();
        tecla(Qt::Key_Escape);
    });
    p1->Open();
    ASSERT_NE(Dialogs::last(), nullptr);
    EXPECT_EQ(Dialogs::last()->text, "Erro no filtro!");
    EXPECT_EQ(depois, QStringList{sql});
    EXPECT_EQ(linhas, 5);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete p1;
}

TEST_F(LookupDialogs, WithoutSearchPanelTheGridHasTheFocus) {
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    bool gradeComFoco = false;
    noModal(p5, [&] {
        EXPECT_FALSE(p5->Panel1->Visible());
        EXPECT_FALSE(p5->Pesquisar1->Enabled());
        gradeComFoco = Control::enclosing(QApplication::focusWidget()) == p5->DBGrid1;
        // Moving the query moves the grid's current row. Return on the grid then answers with row
        // 2, ITAÚ UNIBANCO.
        p5->Query.Next();
        tecla(Qt::Key_Return);
    });
    EXPECT_EQ(p5->Open(kBancos, 2, 2, 3, pgSingle).toString(), "ITAÚ UNIBANCO");
    EXPECT_TRUE(gradeComFoco);
    delete p5;
}

// --- The multi-select lookup --------------------------------------------------------------

namespace {

// The constant "sel" column holds the tick, "0" or "1", and "ativo" feeds the active filter;
// neither is offered for searching. Thanks to the order by codigo, record number and code are the
// same while all five people are listed.
const QString kPessoasSel =
    "select '0' sel, codigo \"Código\", nome \"Nome\", ativo from tst_pessoa order by codigo";

}  // namespace

TEST_F(LookupDialogs, MultiSelectReturnsTheTickedRowsOfTheActiveFilter) {
    auto* r = Form::make<TF_PesquisaGlobal5Report>();
    r->parametrosPesquisa.Sql = kPessoasSel;
    r->parametrosPesquisa.utilizaMultiplasSelecao = true;
    r->parametrosPesquisa.ResultField = 1;  // counted from 0: the first column after "SEL"
    noModal(r, [&] {
        EXPECT_TRUE(r->pnlAtivo->Visible());
        EXPECT_TRUE(r->pnlMultiplasSelecao->Visible());
        EXPECT_EQ(r->ComboBox1->Items(), (QStringList{"Código", "Nome"}));
        EXPECT_EQ(r->ComboBox1->Text(), "Nome");
        EXPECT_EQ(r->Query.RecordCount(), 3);  // only "Ativos" ticked on showing
        // Each change of a box searches again at once: three active rows, then five with both
        // boxes, then the two inactive ones. With neither box ticked the last result stays in the
        // grid.
        r->chkInativos->SetChecked(true);      // both: every row
        EXPECT_EQ(r->Query.RecordCount(), 5);
        r->chkAtivos->SetChecked(false);  // only inactive ones
        EXPECT_EQ(r->Query.RecordCount(), 2);
        r->chkInativos->SetChecked(false);  // neither: the message, nothing runs
        EXPECT_EQ(Dialogs::last()->text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
        EXPECT_EQ(r->Query.RecordCount(), 2);
        r->chkAtivos->SetChecked(true);
        r->chkInativos->SetChecked(true);
        r->b_SelecionarTodosClick();
        r->Query.SetRecNo(2);
        r->b_InverterSelecaoClick();  // none ticked now
        // Inverting the ticks walks over the rows and must come back to the one that was current.
        EXPECT_EQ(r->Query.RecNo(), 2);
        // Row 4 is ticked before row 2, yet the answer below lists "2" first: the ticked rows are
        // returned in grid order.
        r->Query.SetRecNo(4);
        r->Query.Edit();
        r->Query.FieldByName("SEL").SetAsString("1");
        r->Query.Post();
        r->Query.SetRecNo(2);
        r->cxGrid1DBTableView1CellDblClick();  // ticks row 2 and answers
    });
    auto res = r->Open();
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(*res, (QStringList{"2", "4"}));
    // The parameters are back to their defaults.
    EXPECT_TRUE(r->parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(r->parametrosPesquisa.utilizaMultiplasSelecao);
    EXPECT_EQ(r->parametrosPesquisa.DefaultOperator.toInt(), 3);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete r;
}

TEST_F(LookupDialogs, MultiSelectOneHitCancelAndColours) {
    auto* r = Form::make<TF_PesquisaGlobal5Report>();
    r->parametrosPesquisa.Sql = kPessoasSel;
    r->parametrosPesquisa.utilizaMultiplasSelecao = true;
    noModal(r, [&] {
        EXPECT_EQ(r->ComboBox1->Text(), "Nome");      // DefaultField 2, counted without "SEL"
        EXPECT_EQ(r->ComboBox2->Text(), "Contendo");  // DefaultOperator 3
        // The operators stand in another order here than in the other dialogs: "Iniciado" is entry
        // 0 and "Contendo" entry 2.
        r->ComboBox2->SetItemIndex(0);                // Iniciado: nothing starts with LIMA
        digita("lima");
        tecla(Qt::Key_Return);
        EXPECT_TRUE(r->Query.IsEmpty());
        r->ComboBox2->SetItemIndex(2);  // Contendo: one hit answers
        // Return has to reach the word editor to start a search, wherever the last search left the
        // focus.
        r->Word_Search->SetFocus();
        tecla(Qt::Key_Return);
    });
    auto res = r->Open();
    ASSERT_TRUE(res.has_value());
    // No ResultField was set, so the whole row comes back, its "sel" and "ativo" columns included.
    EXPECT_EQ(*res, (QStringList{"0", "5", "CARLOS LIMA", "1"}));

    // `Open` puts the parameters back to their defaults, so they have to be set again for each
    // opening.
    r->parametrosPesquisa.Sql = kPessoasSel;
    r->parametrosPesquisa.utilizaMultiplasSelecao = true;
    // The dialog is reused. With "lima" still in the editor, a one-row result on showing could
    // answer before the action below has run.
    r->Word_Search->SetText(QString());
    QColor inativo, ativo, selecionado, fundo;
    noModal(r, [&] {
        r->chkInativos->SetChecked(true);
        CellDrawInfo info;
        r->Query.SetRecNo(1);
        // `drawCell` counts rows from 0, so row 2 is code 3. The colour must follow the row being
        // drawn, as the current record here is the active code 1.
        r->cxGrid1->drawCell(2, 2, false, info);  // PEDRO SOUZA, inactive
        // One `info` serves all three draws, so each colour is copied before the next call
        // overwrites it.
        inativo = info.textColor;
        r->cxGrid1->drawCell(1, 2, false, info);
        ativo = info.textColor;
        r->cxGrid1->drawCell(0, 2, true, info);
        selecionado = info.textColor;
        fundo = info.background;
        tecla(Qt::Key_Escape);
    });
    EXPECT_FALSE(r->Open().has_value());
    EXPECT_EQ(inativo, colors::clRed);
    EXPECT_EQ(ativo, colors::clBlack);
    EXPECT_EQ(selecionado, colors::clWhite);
    EXPECT_EQ(fundo, QColor(10, 36, 106));

    // Without multiple selection: every column of the current row.
    r->parametrosPesquisa.Sql =
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa order by 1";
    noModal(r, [&] {
        EXPECT_FALSE(r->pnlAtivo->Visible());
        EXPECT_FALSE(r->pnlMultiplasSelecao->Visible());
        r->Query.SetRecNo(3);
        r->B_OKClick();
    });
    res = r->Open();
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(*res, (QStringList{"3", "PEDRO SOUZA"}));
    delete r;
}

TEST_F(LookupDialogs, AFailingStatementReachesTheErrorHandler) {
    auto* r = Form::make<TF_PesquisaGlobal5Report>();
    r->parametrosPesquisa.Sql = "select x from tabela_que_nao_existe";
    // This dialog catches the error, hands it to the application's handler and returns no value.
    // The fifth generation below lets it out to the caller instead. In neither case is `noModal`
    // needed, since no dialog stays open.
    EXPECT_FALSE(r->Open().has_value());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("tabela_que_nao_existe")) << erros[0].toStdString();
    EXPECT_TRUE(r->parametrosPesquisa.Sql.isEmpty());

    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    EXPECT_THROW(p5->Open("select x from tabela_que_nao_existe", 1, 1, 1, pgWordSearch),
                 db::ServerError);
    EXPECT_FALSE(p5->isVisible());
    delete r;
    delete p5;
}

// Code 3 is inactive but still found, because without an "ativo" column there is nothing to filter
// on. The answer comes with no key pressed.
TEST_F(LookupDialogs, AResultOfOneRowOnShowingAnswersWithIt) {
    auto* r = Form::make<TF_PesquisaGlobal5Report>();
    r->parametrosPesquisa.Sql =
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa where codigo = 3";
    noModal(r, [] {});  // nothing to do: the search on showing finds one row
    auto res = r->Open();
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(*res, (QStringList{"3", "PEDRO SOUZA"}));
    EXPECT_FALSE(r->isVisible());
    delete r;
}

// Every column is as wide as its widest text, so a long name shows whole; up to three columns
// also fill the grid's width. A hidden ROWID column does not count.
TEST_F(LookupDialogs, ColumnsFitTheirContentsOrShareTheWidth) {
    // A name much longer than the others, so that widths taken from the title or from a typical
    // row would cut it off.
    kt::exec(conn,
             "insert into tst_banco values (17, 748, 'COOPERATIVA DE CRÉDITO RURAL CERRADO')");
    auto* p5 = Form::make<TF_PesquisaGlobal5>();
    p5->resize(640, 480);
    struct Caso {
        QString sql;
        int visiveis;
    } casos[] = {
        {"select id_banco \"ROWID\", codigo_banco \"Banco\", nome \"Nome\" from tst_banco", 2},
        {"select codigo_banco \"Banco\", nome \"Nome\", id_banco \"Id\" from tst_banco", 3},
        {"select codigo_banco \"Banco\", nome \"Nome\", id_banco \"Id\", nome \"Nome Completo\", "
         "codigo_banco \"Compe\" from tst_banco",
         5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        noModal(p5, [&] {
            QTableView* t = p5->DBGrid1->table();
            const QFontMetrics fm(t->font());
            // The first statement has three columns, but ROWID is hidden and must not count, so
            // two are expected.
            ASSERT_EQ(p5->DBGrid1->VisibleColumnCount(), c.visiveis);
            int soma = 0;
            for (int i = 0; i < p5->DBGrid1->ColumnCount(); ++i) {
                if (!p5->DBGrid1->Columns(i)->Visible()) continue;
                soma += t->columnWidth(i);
                // Every text of the column shows whole.
                for (int r = 0; r < t->model()->rowCount(); ++r) {
                    const QString texto = t->model()->index(r, i).data().toString();
                    // The bare text width is the lower limit; margins may make the column wider.
                    EXPECT_GE(t->columnWidth(i), fm.horizontalAdvance(texto))
                        << p5->DBGrid1->Columns(i)->FieldName().toStdString() << ": "
                        << texto.toStdString();
                }
            }
            // Five columns may together be wider or narrower than the grid, so the sum is checked
            // for up to three. One pixel is allowed for rounding when the width is shared out.
            if (c.visiveis <= 3) {
                EXPECT_GE(soma, t->viewport()->width() - 1) << "the columns fill the grid";
            }
            p5->SetModalResult(mrCancel);
        });
        p5->Open(c.sql, 1, 2, 3, pgWordSearch);
    }
    delete p5;
}
