// The filter dialogs on the offscreen platform against the real server.
#include "frame/filters/FiltroGlobal.h"
#include "frame/filters/FiltroGlobal2.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

using namespace korva::frame;
using namespace korva::ui;
using korva::db::Database;
namespace db = korva::db;
namespace kt = korva::test;

// Readable failures for text values.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(" | ").toStdString() << ']';
}

namespace {

// Each row carries a case. Row 1 has letters outside ASCII, row 3 an apostrophe that must survive
// quoting and a value with thousands, and row 4 has null in valor and nascimento, so ordinary
// comparisons on those columns skip it.
const char* kFixture =
    "create table tst_pessoa (codigo numeric(10) primary key, nome varchar(60),"
    " valor numeric(15,2), nascimento date);"
    "insert into tst_pessoa values (1, 'JOÃO DA SILVA', 10.50, '1980-01-15'),"
    " (2, 'MARIA SILVA', 20, '1990-05-20'), (3, 'O''NEIL', 1234.56, '1975-12-31'),"
    " (4, 'ANA', null, null)";

// The inner SELECT turns the quoted aliases into real columns of p, so a WHERE written at the
// marker can name "Nome" or "Valor". Each marker stands on a line of its own, since the rewriting
// expected below adds and removes whole lines.
const QStringList kBrowse{
    "select * from (select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento "
    "\"Nascimento\"",
    "  from tst_pessoa) p",
    "/* Clausula WHERE */",
    "/* Clausula ORDER BY */",
    "ORDER BY \"Código\"",
};

// Call this before Filtro, which blocks until the dialog closes. The timers only fire once an
// event loop runs, so acao plays the user inside the dialog's own loop. What acao captures by
// reference must outlive that Filtro call.
void noModal(Form* janela, std::function<void()> acao) {
    // With janela as the context object, Qt drops a pending timer when the form is deleted, so a
    // late shot cannot touch a dead form.
    QTimer::singleShot(0, janela, [janela, acao] {
        (void)QTest::qWaitFor(
            [janela] { return !janela->isVisible() || janela->isActiveWindow(); });
        // The result of the wait is discarded: acao also runs when the window never became active,
        // and a missing focus then shows up as the failed assertion in digita.
        acao();
    });
    // Without this limit an action that never closes the dialog would hang the whole run. After
    // eight seconds the form is cancelled and the expectations after Filtro report the failure.
    QTimer::singleShot(8000, janela, [janela] {
        if (janela->isVisible()) janela->SetModalResult(mrCancel);
    });
}

// The keys go to whatever widget has the focus, so set the active control first. The ASSERT
// returns from this helper only; the calling test carries on.
void digita(const QString& texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    for (QChar c : texto) {
        // The char overload of keyClick handles ASCII only. A letter such as Ã has no key code
        // there, so it is sent as an event that carries the text itself.
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Chooses an item of a drop-down list as the user does.
void escolhe(QComboBox* combo, const QString& item) {
    const int i = combo->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    combo->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user.
    // Handlers tied to that signal would not run without this line.
    emit combo->activated(i);
}

// Collects the codes as a set, so callers compare which rows came back and not their order. It
// moves the cursor of q and leaves it at the end.
std::set<int> codigos(db::Query& q, const QString& campo = QStringLiteral("Código")) {
    std::set<int> out;
    for (q.First(); !q.Eof(); q.Next()) out.insert(int(q.FieldByName(campo).AsInteger()));
    return out;
}

// Gives each test a database of its own. Members are initialised in order of declaration, so
// dbname must stay above conn, which connects to it.
struct FilterDialogs : ::testing::Test {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    Database db{"Data_Base"};
    QStringList erros;
    db::Query MainTable;

    void SetUp() override {
        kt::ownerExec(dbname, kFixture);
        db.attach(conn);
        Dialogs::setTestMode(true);
        Dialogs::reset();
        // Exceptions from slots end in this handler instead of in the test body, so a test must
        // look at erros to notice them.
        setApplicationExceptionHandler(
            [this](const std::exception*, const QString& m) { erros << m; });
        MainTable.Name = "MainTable";
        MainTable.SetSQL(kBrowse);
        MainTable.Open();
    }
    // The order matters: the handler goes first because it holds a pointer to this fixture, then
    // the query closes before its database. The raw connection is released last, since db was
    // attached to it.
    void TearDown() override {
        setApplicationExceptionHandler({});
        Dialogs::reset();
        MainTable.Close();
        db.Close();
        PQfinish(conn);
    }
};

}  // namespace

// --- TF_FiltroGlobal2 ---------------------------------------------------------------------

TEST_F(FilterDialogs, CriteriaRowsSwitchTheValueEditsPerOperator) {
    auto* f = Form::make<TF_FiltroGlobal2>();
    // Nothing in this lambda has run yet when noModal returns. It starts inside the Filtro call at
    // the end of the test, so the expectations after that call see its effects.
    noModal(f, [&] {
        f->DBNavigator1->BtnClick(nbInsert);
        EXPECT_EQ(f->Q_Criterio.FieldByName("CONECTOR").AsString(), "E");
        EXPECT_EQ(f->Q_Criterio.FieldByName("OPERADOR").AsString(), "IGUAL");
        EXPECT_EQ(f->Q_Criterio.FieldByName("CAMPO").AsString(), "Código");  // the first column
        // This list keeps the column order of the SELECT, unlike the field list of
        // TF_FiltroGlobal, which is expected in alphabetical order.
        EXPECT_EQ(f->DBComboBox1->Items(), (QStringList{"Código", "Nome", "Valor", "Nascimento"}));

        f->SetActiveControl(f->DBEdit1);
        EXPECT_FALSE(f->DBEdit1->ReadOnly());
        f->SetActiveControl(f->DBEdit2);
        EXPECT_TRUE(f->DBEdit2->ReadOnly());  // only "ENTRE" takes a second value

        escolhe(f->DBComboBox1, "Nascimento");
        escolhe(f->DBComboBox2, "ENTRE");
        f->SetActiveControl(f->DBEdit1);
        digita("01/01/1980");
        f->SetActiveControl(f->DBEdit2);
        EXPECT_FALSE(f->DBEdit2->ReadOnly());
        EXPECT_EQ(f->DBEdit2->cursor().shape(), Qt::IBeamCursor);
        digita("31/12/1990");
        // Leaving DBEdit2 is what writes the typed text to VALOR2. Reading the field while that
        // edit still had the focus could miss it.
        f->SetActiveControl(f->DBEdit1);
        EXPECT_EQ(f->Q_Criterio.FieldByName("VALOR2").AsString(), "31/12/1990");

        escolhe(f->DBComboBox2, "IGUAL");  // the second value goes
        EXPECT_TRUE(f->Q_Criterio.FieldByName("VALOR2").IsNull());
        EXPECT_EQ(f->Q_Criterio.FieldByName("VALOR1").AsString(), "01/01/1980");
        f->SetActiveControl(f->DBEdit2);
        EXPECT_TRUE(f->DBEdit2->ReadOnly());

        escolhe(f->DBComboBox2, "NULO");  // both go, and the first edit takes nothing
        EXPECT_TRUE(f->Q_Criterio.FieldByName("VALOR1").IsNull());
        f->SetActiveControl(f->DBEdit1);
        EXPECT_TRUE(f->DBEdit1->ReadOnly());
        EXPECT_EQ(f->DBEdit1->cursor().shape(), Qt::ForbiddenCursor);

        // A second row (inserted before the current one, as the navigator does); going back
        // to the "NULO" row shows its state again.
        f->DBNavigator1->BtnClick(nbInsert);
        f->SetActiveControl(f->DBEdit1);
        EXPECT_FALSE(f->DBEdit1->ReadOnly());
        EXPECT_EQ(f->Q_Criterio.RecNo(), 1);
        // The focus stays on DBEdit1 while the cursor moves, so the change of row by itself has to
        // refresh the read-only state.
        f->Q_Criterio.Last();
        EXPECT_TRUE(f->DBEdit1->ReadOnly());
        f->SetModalResult(mrCancel);
    });
    f->Filtro(MainTable);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(MainTable.SQL(), kBrowse);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    delete f;
}

TEST_F(FilterDialogs, ConfirmedCriteriaRewriteAndReopenTheQuery) {
    auto* f = Form::make<TF_FiltroGlobal2>();
    noModal(f, [&] {
        f->DBNavigator1->BtnClick(nbInsert);
        // This row ends up second, and so its connector counts: it becomes the "OR" of the second
        // criterion line. The row that ends up first keeps the default "E", which is not written,
        // as nothing stands before it.
        escolhe(f->DBComboBox3, "OU");
        escolhe(f->DBComboBox1, "Nome");
        f->SetActiveControl(f->DBEdit1);
        digita("O'NEIL");
        // The navigator inserts before the current row: this one comes first.
        f->DBNavigator1->BtnClick(nbInsert);
        escolhe(f->DBComboBox1, "Nome");
        escolhe(f->DBComboBox2, "CONTENDO");
        f->SetActiveControl(f->DBEdit1);
        digita("SILVA");
        f->B_OK->Click();  // the pending text is written when the row posts
    });
    f->Filtro(MainTable);
    EXPECT_TRUE(f->OK);
    EXPECT_TRUE(MainTable.Active());
    // "SILVA" matches rows 1 and 2 and the equality adds row 3. ANA, row 4, meets neither
    // criterion.
    EXPECT_EQ(codigos(MainTable), (std::set<int>{1, 2, 3}));
    // Parameters are numbered in row order, not in the order of typing: SILVA was entered last but
    // takes P_FILTRO_1.
    EXPECT_EQ(MainTable.SQL(),
              (QStringList{kBrowse[0], kBrowse[1], "/* Clausula WHERE */", "WHERE ",
                           "  \"Nome\" LIKE :P_FILTRO_1", "OR  \"Nome\" = :P_FILTRO_2",
                           "/* Clausula ORDER BY */", "ORDER BY \"Código\""}));
    EXPECT_EQ(f->Q_Criterio.RecordCount(), 2);  // the rows stay for the caller
    EXPECT_FALSE(f->QryTeste.Active());

    // Next time: delete every row, and the section goes.
    noModal(f, [&] {
        // The same form object still holds the two rows of the first call, hence two deletions to
        // empty the table.
        f->DBNavigator1->BtnClick(nbDelete);
        f->DBNavigator1->BtnClick(nbDelete);
        EXPECT_TRUE(f->Q_Criterio.IsEmpty());
        f->B_OK->Click();
    });
    f->Filtro(MainTable);
    EXPECT_TRUE(f->OK);
    EXPECT_EQ(codigos(MainTable), (std::set<int>{1, 2, 3, 4}));
    EXPECT_FALSE(ContemMarcador(MainTable.SQL(), MarcadorWhere));
    EXPECT_EQ(MainTable.SQL().last(), "ORDER BY \"Código\"");
    delete f;
}

TEST_F(FilterDialogs, AValueThatDoesNotParseIsRefusedAndNothingRuns) {
    auto* f = Form::make<TF_FiltroGlobal2>();
    // The DENTRO case shows how a list is split: once a semicolon is present, commas no longer
    // separate. The first item is therefore "1, 2)", which is no number, and the message quotes
    // just that item.
    struct Case {
        QString campo, operador, valor, mensagem;
    } cases[] = {
        {"Valor", "MAIOR", "abc", "Valor inválido para o campo Valor: 'abc'"},
        {"Código", "DENTRO", "1, 2); delete from tst_pessoa; --",
         "Valor inválido para o campo Código: '1, 2)'"},
        {"Nascimento", "IGUAL", "31/02/2026", "Data Inválida!\n\rFormato válido : DD/MM/AAAA"},
    };
    for (const auto& c : cases) {
        // Rows outlive a Filtro call, so the table is emptied to leave one criterion per case. The
        // fields are filled directly, without going through the edits.
        f->Q_Criterio.EmptyTable();
        f->Q_Criterio.Append();
        f->Q_Criterio.FieldByName("CAMPO").SetAsString(c.campo);
        f->Q_Criterio.FieldByName("OPERADOR").SetAsString(c.operador);
        f->Q_Criterio.FieldByName("VALOR1").SetAsString(c.valor);
        f->Q_Criterio.Post();
        // With an empty log, last() can only return a box raised by this case, and the null check
        // below catches a case that raised none.
        Dialogs::clearLog();
        noModal(f, [&] { f->B_OK->Click(); });
        // A value that does not parse shows its box and then leaves Filtro as Abort, whereas a
        // check refused by the server returns normally with OK false.
        EXPECT_THROW(f->Filtro(MainTable), db::Abort);
        EXPECT_FALSE(f->OK);
        ASSERT_NE(Dialogs::last(), nullptr);
        EXPECT_EQ(Dialogs::last()->text, c.mensagem);
        EXPECT_EQ(Dialogs::last()->kind, mtError);
        EXPECT_EQ(MainTable.SQL(), kBrowse);
        EXPECT_EQ(MainTable.RecordCount(), 4);
    }
    // Counting through the raw connection asks the server itself, so a deletion smuggled in by the
    // DENTRO value would show here even with MainTable unchanged.
    PGresult* r = PQexec(conn, "select count(*) from tst_pessoa");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "4");
    PQclear(r);
    delete f;
}

TEST_F(FilterDialogs, ACheckTheServerRefusesShowsItsBoxAndLeavesTheQuery) {
    // The statement already has a WHERE before the marker. Adding the section gives it a second
    // one, which the server rejects as a syntax error, although the criterion itself is valid.
    const QStringList propria{
        "select codigo \"Código\", nome \"Nome\" from tst_pessoa where codigo > 0",
        "/* Clausula WHERE */", "/* Clausula ORDER BY */"};
    MainTable.SetSQL(propria);
    MainTable.Open();
    auto* f = Form::make<TF_FiltroGlobal2>();
    f->Q_Criterio.Append();
    f->Q_Criterio.FieldByName("CAMPO").SetAsString("Nome");
    f->Q_Criterio.FieldByName("OPERADOR").SetAsString("IGUAL");
    f->Q_Criterio.FieldByName("VALOR1").SetAsString("ANA");
    f->Q_Criterio.Post();
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back. The insert below can therefore succeed only if the failed check was kept from spoiling
    // the open transaction.
    db.StartTransaction();
    noModal(f, [&] { f->B_OK->Click(); });
    f->Filtro(MainTable);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(Dialogs::last()->text, "Erro no Critério de Seleção!");
    EXPECT_EQ(MainTable.SQL(), propria);
    EXPECT_TRUE(MainTable.Active());
    // The open transaction is still good.
    db::Query ins;
    ins.SetSQL("insert into tst_pessoa (codigo, nome) values (9, 'NOVO')");
    EXPECT_NO_THROW(ins.ExecSQL());
    EXPECT_NO_THROW(db.Commit());
    delete f;
}

// --- TF_FiltroGlobal ----------------------------------------------------------------------

namespace {

// Runs the expression dialog over a statement with neither markers nor ordering. The base SetUp
// must come first because the form needs the database, and TearDown deletes the form before that
// database closes.
struct MemoFilter : FilterDialogs {
    TF_FiltroGlobal* f = nullptr;
    void SetUp() override {
        FilterDialogs::SetUp();
        MainTable.SetSQL(QStringList{
            "select codigo \"Código\", nome \"Nome\", valor \"Valor\", nascimento \"Nascimento\"",
            "  from tst_pessoa"});
        MainTable.Open();
        f = Form::make<TF_FiltroGlobal>();
        f->SQL_MAINTABLE = MainTable.Text();
    }
    void TearDown() override {
        delete f;
        FilterDialogs::TearDown();
    }
    // The list is sorted, so columns are picked by name and not by position. An unknown name gives
    // index -1.
    void campo(const QString& nome) {
        f->ListFieldWhere->SetItemIndex(f->ListFieldWhere->Items().indexOf(nome));
    }
};

}  // namespace

TEST_F(MemoFilter, OperatorButtonsWriteTypedComparisons) {
    noModal(f, [&] {
        EXPECT_EQ(f->ListFieldWhere->Items(),
                  (QStringList{"Código", "Nascimento", "Nome", "Valor"}));
        campo("Nome");
        // The button asks for its value in an input box, so the answer has to be queued before the
        // click.
        Dialogs::queueText("O'NEIL");
        f->SpeedButton3->Click();
        f->SpeedButton8->Click();  // OU
        campo("Valor");
        Dialogs::queueText("1.000,5");
        f->SpeedButton15->Click();  // >=
        f->SpeedButton8->Click();
        campo("Nome");
        Dialogs::queueText("jo");
        f->SpeedButton11->Click();  // Contendo
        EXPECT_EQ(Dialogs::last()->caption, "Contendo");
        f->SpeedButton9->Click();  // E
        campo("Nascimento");
        // The period button asks twice and takes the answers in the order queued: start first,
        // then end.
        Dialogs::queueText("01/01/1970");
        Dialogs::queueText("31/12/1990");
        f->SpeedButton12->Click();  // Período
        EXPECT_EQ(f->MemoWhere->Text(),
                  " \"Nome\" = 'O''NEIL' OR  \"Valor\" >= 1000.5 OR  \"Nome\" like '%jo%' AND "
                  " \"Nascimento\" BETWEEN TO_DATE('01/01/1970', 'DD-MM-YYYY') AND "
                  "TO_DATE('31/12/1990', 'DD-MM-YYYY')");
        f->B_OK->Click();
    });
    // The flag false shows the dialog, which is what lets the queued action run. The command wraps
    // the caller's statement as a subquery, so the memo can name its aliases.
    const QString cmd = f->Filtro(MainTable, false);
    EXPECT_EQ(cmd,
              "SELECT * FROM ( " + MainTable.Text() + "\n) X where (" + f->MemoWhere->Text() + ")");
    db::Query r;
    r.SetSQL(cmd);
    r.Open();
    // O'NEIL, 1234,56 >= 1000,5; "jo" in lower case matches nothing; the AND binds the period
    EXPECT_EQ(codigos(r), (std::set<int>{3}));
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
}

TEST_F(MemoFilter, ValuesAndColumnsThatDoNotFitAppendNothing) {
    noModal(f, [&] {
        // No column selected.
        f->ListFieldWhere->setCurrentRow(-1);
        Dialogs::queueText("x");
        f->SpeedButton3->Click();
        EXPECT_EQ(Dialogs::last()->text, "Selecione um campo disponível!");
        // This button reports a missing column by an exception that reaches the application
        // handler, so the text is looked for in erros. The two others show a message box.
        f->SpeedButton11->Click();
        EXPECT_EQ(erros.value(0), "Nenhum campo foi selecionado !");
        f->SpeedButton12->Click();
        EXPECT_EQ(Dialogs::last()->text, "Selecione um campo disponível!");
        // A date that is none, a number that is none, an empty value.
        campo("Nascimento");
        Dialogs::queueText("32/01/2026");
        f->SpeedButton14->Click();
        EXPECT_EQ(Dialogs::last()->text, "Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        campo("Valor");
        Dialogs::queueText("10 or 1=1");
        f->SpeedButton16->Click();
        EXPECT_EQ(Dialogs::last()->text, "Valor inválido para o campo Valor: '10 or 1=1'");
        Dialogs::queueText("");
        f->SpeedButton6->Click();
        EXPECT_EQ(f->MemoWhere->Text(), "\"Código\" > 2");  // nothing was appended
        // Limpar and Restaurar.
        f->MemoWhere->SetText("\"Código\" = 1");
        f->SpeedButton1->Click();
        EXPECT_EQ(f->MemoWhere->Text(), "");
        // Restaurar brings back the text the memo held when the dialog opened, not the one set
        // just before Limpar.
        f->SpeedButton2->Click();
        EXPECT_EQ(f->MemoWhere->Text(), "\"Código\" > 2");
        f->B_Cancela->Click();
    });
    // Although written below the action, this runs before it, since the action waits for Filtro.
    // It is the starting text that the checks above compare with.
    f->MemoWhere->SetText("\"Código\" > 2");
    EXPECT_EQ(f->Filtro(MainTable, false), MainTable.Text());  // cancelled: the current text
}

TEST_F(MemoFilter, OrderPageAndAFaultyCriterionKeepTheDialogOpen) {
    // The order is passed as comma text with quoted names. A column chosen here leaves the list of
    // available ones, which is why "Nome" is missing from it below.
    f->SetOrdemSelecionada("\"Nome\"");
    noModal(f, [&] {
        EXPECT_EQ(f->ListFieldOrder->Items(), (QStringList{"Código", "Nascimento", "Valor"}));
        f->ListFieldOrder->SetItemIndex(f->ListFieldOrder->Items().indexOf("Valor"));
        // The check box is read when the column is added: the word desc becomes part of the list
        // item, giving "Valor desc".
        f->ckDesc->SetChecked(true);
        f->B_adicionaClick();
        EXPECT_EQ(f->ListFieldOrderSelect->Items(), (QStringList{"Nome", "Valor desc"}));
        EXPECT_EQ(f->ListFieldOrder->Items(), (QStringList{"Código", "Nascimento"}));
        f->ListFieldOrderSelect->SetItemIndex(0);
        f->B_RemoveClick();
        EXPECT_EQ(f->ListFieldOrder->Items(), (QStringList{"Código", "Nascimento", "Nome"}));
        f->MemoWhere->SetText("\"Valor\" >");  // the server refuses it
        f->B_OK->Click();
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(Dialogs::last()->text.startsWith(
            "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r"))
            << Dialogs::last()->text.toStdString();
        f->MemoWhere->SetText("\"Valor\" is not null");
        f->B_OK->Click();
    });
    const QString cmd = f->Filtro(MainTable, false);
    // In the item list desc sits inside the quotes, where SQL would take it for part of the column
    // name. The command must have it outside, while OrdemSelecionada still returns the list form.
    EXPECT_TRUE(cmd.endsWith("/* Clausula ORDER BY */ order by \"Valor\" desc"))
        << cmd.toStdString();
    EXPECT_EQ(f->OrdemSelecionada(), "\"Valor desc\"");
    db::Query r;
    r.SetSQL(cmd);
    r.Open();
    std::vector<int> ordem;
    for (r.First(); !r.Eof(); r.Next()) ordem.push_back(int(r.FieldByName("Código").AsInteger()));
    // Descending by value: 1234.56, 20 and 10.50 belong to rows 3, 2 and 1. Row 4 has no value and
    // is dropped by the memo.
    EXPECT_EQ(ordem, (std::vector<int>{3, 2, 1}));
}

TEST_F(MemoFilter, HiddenModeChecksWithoutShowingAndKeepsTheTransaction) {
    f->MemoWhere->SetText("\"Nome\" like '%SILVA%'");
    // The extra condition is joined to the memo with AND: SILVA gives rows 1 and 2, and the code
    // above 1 leaves row 2.
    f->CONDICAO_EXTRA = "\"Código\" > 1";
    const QString cmd = f->Filtro(MainTable, true);
    EXPECT_FALSE(f->isVisible());
    db::Query r;
    r.SetSQL(cmd);
    r.Open();
    EXPECT_EQ(codigos(r), (std::set<int>{2}));

    // Refused in hidden mode: the box, then the silent end reaches the caller; inside a
    // transaction the refused check spoils nothing.
    db.StartTransaction();
    db::Query ins;
    ins.SetSQL("insert into tst_pessoa (codigo, nome) values (8, 'OITO')");
    ins.ExecSQL();
    f->CONDICAO_EXTRA = "\"Código\" >";
    EXPECT_THROW(f->Filtro(MainTable, true), db::Abort);
    EXPECT_TRUE(Dialogs::last()->text.startsWith("Erro no filtro!"));
    EXPECT_NO_THROW(db.Commit());
    // A second connection sees committed rows only. This matters because PostgreSQL answers COMMIT
    // in a failed transaction with a rollback and no error, so the absence of an exception from
    // Commit would prove little.
    PGconn* side = kt::connect(dbname);
    PGresult* res = PQexec(side, "select count(*) from tst_pessoa where codigo = 8");
    EXPECT_STREQ(PQgetvalue(res, 0, 0), "1");
    PQclear(res);
    PQfinish(side);
}

TEST_F(MemoFilter, ParametersOfTheCallerTravelWithTheCheck) {
    MainTable.SetSQL(QStringList{"select codigo \"Código\", nome \"Nome\" from tst_pessoa",
                                 " where codigo <= :LIMITE"});
    MainTable.ParamByName("LIMITE").SetAsFloat(2);
    MainTable.Open();
    f->SQL_MAINTABLE = MainTable.Text();
    // The memo names only columns, yet the check must also supply LIMITE, as the wrapped statement
    // still contains it. Filtro takes the value from MainTable and leaves it in ParametersValues.
    f->MemoWhere->SetText("\"Nome\" like '%SILVA%'");
    const QString cmd = f->Filtro(MainTable, true);
    EXPECT_EQ(f->ParametersCount, 1);
    ASSERT_EQ(f->ParametersValues.size(), 1u);
    EXPECT_EQ(f->ParametersValues[0].nome, "LIMITE");
    EXPECT_EQ(f->ParametersValues[0].valor.toDouble(), 2.0);
    db::Query r;
    r.SetSQL(cmd);
    // The returned command keeps the :LIMITE placeholder and carries no value, so whoever opens it
    // has to set the parameter again.
    r.ParamByName("LIMITE").SetAsFloat(2);
    r.Open();
    EXPECT_EQ(codigos(r), (std::set<int>{1, 2}));
}
