// The browse windows against the real server: a list and detail window of our own over the
// bank register driven by keys and clicks, the button states after every open, post and
// delete, the filter hand-off, the listing, title sorting, and the older generation's filter,
// toggle sort and one-row refresh.
#include "basewindow_fixture.h"
#include "frame/bases/EntryGrid2.h"
#include "frame/bases/EntryGrid5.h"
#include "platform/report/Listing.h"
#include "platform/report/TF_Preview.h"
#include "platform/ui/grid/DBGrid.h"

using namespace basewin;
using namespace korva;
using namespace korva::frame;

namespace {

// ---------------------------------------------------------------- the fixture windows

class TF_Bancos : public TF_EntryGrid5 {
  public:
    // The constructor builds the list side: query, grid, columns and layout. The detail window
    // does not exist yet, so nothing here may call through F_BancoDetalhe. The B_Novo handler may
    // name it because it reads the member at click time, after FormCreate has filled it.
    TF_Bancos() {
        setClassName("TF_Bancos");
        setObjectName("F_Bancos");
        SetCaption("Bancos");
        KeyPreview = true;
        setupBankQuery(*MainTable, *UPD_MainTable);
        DBGrid1 = new ui::DBGrid(ClientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(DS_MainTable);
        DBGrid1->AddColumn("CODIGO_BANCO", "Código", 60);
        DBGrid1->AddColumn("NOME", "Nome", 200);
        DBGrid1->AddColumn("ISPB", "ISPB", 80);
        DBGrid1->SetReadOnly(true);
        DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { CliqueTitulo(c); };
        auto* layout = new QVBoxLayout(ClientArea());
        layout->addWidget(DBGrid1);
        // Printing lists whatever Grid points to. With a null Grid the print button does nothing,
        // which the print test relies on.
        Grid = DBGrid1;
        B_Novo->OnClick = [this] { F_BancoDetalhe->NovoRegistro(*MainTable); };
        resize(600, 400);
    }
    // The base handler runs first. If it throws, the detail window is not opened.
    void B_AlteraClick() override {
        TF_EntryGrid5::B_AlteraClick();
        F_BancoDetalhe->AlteraRegistro(*MainTable);
    }
    void B_ExcluiClick() override {
        TF_EntryGrid5::B_ExcluiClick();
        F_BancoDetalhe->ExcluiRegistro(*MainTable, true);
    }
    ui::DBGrid* DBGrid1;
    TF_BancoDetalhe* F_BancoDetalhe = nullptr;

  protected:
    // The detail window receives DS_MainTable, so it edits the same dataset the list shows. While
    // it is open on a change, MainTable itself is in Edit state, and a save or cancel shows in the
    // list without copying rows back.
    void FormCreate() override {
        TF_EntryGrid5::FormCreate();
        F_BancoDetalhe = ui::Form::make<TF_BancoDetalhe>(DS_MainTable, this);
    }
};

// BankDb and UiRecorder are base classes, so both are ready before SetUp makes the window.
// TearDown deletes the window before they are destroyed.
struct EntryGrid5Window : ::testing::Test, BankDb, UiRecorder {
    TF_Bancos* f = nullptr;
    void SetUp() override { f = ui::Form::make<TF_Bancos>(); }
    void TearDown() override { delete f; }
    void show() {
        // Simulated keys need an active window, so the helper waits for activation before a test
        // types anything.
        f->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
    // The field order is also the order of the braces in the expectations: new, change, delete,
    // print. So {true, true, false, true} means that just delete is off.
    struct Buttons {
        bool novo, altera, exclui, print;
        bool operator==(const Buttons& o) const {
            return novo == o.novo && altera == o.altera && exclui == o.exclui && print == o.print;
        }
    };
    // Reads the four buttons and the four matching menu items and compares them, so a test that
    // asks for the button states also checks the menu. The button values are returned.
    Buttons buttons() {
        const Buttons b{f->B_Novo->Enabled(), f->B_Altera->Enabled(), f->B_Exclui->Enabled(),
                        f->B_Print->Enabled()};
        const Buttons m{f->Novo1->Enabled(), f->Altera1->Enabled(), f->Exclui1->Enabled(),
                        f->Imprime1->Enabled()};
        EXPECT_TRUE(b == m) << "the menu items follow their buttons";
        return b;
    }
    // The questions put to the user so far. A test that checks a second question calls
    // ui::Dialogs::reset() first, so that the list holds just the new text.
    QStringList asked() { return ui::Dialogs::texts(); }
};

// GoogleTest finds this overload through the namespace of Buttons, so a failed comparison prints
// named flags instead of raw bytes. It must stay in the same namespace as the struct.
void PrintTo(const EntryGrid5Window::Buttons& b, std::ostream* os) {
    *os << "{novo " << b.novo << ", altera " << b.altera << ", exclui " << b.exclui << ", print "
        << b.print << "}";
}

// ---------------------------------------------------------------- the whole road

TEST_F(EntryGrid5Window, TheWholeRoadWithKeysAndClicks) {
    show();
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
    EXPECT_EQ(buttons(), (Buttons{true, true, true, true}));
    focusOn(f->DBGrid1);

    // Ins: a new bank, typed, saved with Ctrl+S.
    whenModal([&](QWidget* w) {
        // This body runs while the detail window is open. It has to be registered before the
        // Insert key is sent, because that key call does not return until the modal window closes.
        EXPECT_EQ(w, f->F_BancoDetalhe);
        type("970");
        // Return moves to the next field, so the three typed values land in code, name and ISPB in
        // that order.
        key(Qt::Key_Return);
        type("Banco Ingá");
        key(Qt::Key_Return);
        type("97000000");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    key(Qt::Key_Insert);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    EXPECT_EQ(committedName(970), "Banco Ingá");
    // Three banks at the start plus the new one.
    EXPECT_EQ(f->MainTable->RecordCount(), 4);
    EXPECT_EQ(f->MainTable->FieldByName("CODIGO_BANCO").AsInteger(), 970)
        << "the new row is current";

    // Alt+Enter: change the name, Esc, "save changes?" Yes.
    focusOn(f->DBGrid1);
    whenModal([&](QWidget*) {
        // The change key has already put the shared dataset into Edit by the time the detail
        // window is up.
        EXPECT_EQ(f->MainTable->State(), db::DatasetState::Edit);
        f->F_BancoDetalhe->E_Nome->setFocus();
        retype("Banco Ingá do Brejo");
        // The answer must be queued before Escape, since Escape raises the question at once and
        // the answer has to be waiting for it.
        ui::Dialogs::queueAnswer(ui::mrYes);
        key(Qt::Key_Escape);
    });
    key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(asked(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(committedName(970), "Banco Ingá do Brejo");

    // Alt+Enter again: change, Esc, No: nothing is written and the row shows the stored name.
    ui::Dialogs::reset();
    focusOn(f->DBGrid1);
    whenModal([&](QWidget*) {
        f->F_BancoDetalhe->E_Nome->setFocus();
        retype("Não deve ficar");
        ui::Dialogs::queueAnswer(ui::mrNo);
        key(Qt::Key_Escape);
    });
    key(Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(asked(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    EXPECT_EQ(committedName(970), "Banco Ingá do Brejo");
    // Answering No must also undo the edit in memory. The committed name alone would not show
    // whether the list still displays the rejected text.
    EXPECT_EQ(f->MainTable->FieldByName("NOME").AsString(), "Banco Ingá do Brejo");
    EXPECT_EQ(f->MainTable->State(), db::DatasetState::Browse);

    // Ctrl+Del: the question, Yes, the row is gone.
    ui::Dialogs::reset();
    focusOn(f->DBGrid1);
    // No whenModal is needed here: the delete asks its question through ui::Dialogs, and the
    // queued Yes answers it.
    ui::Dialogs::queueAnswer(ui::mrYes);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(asked(), QStringList{"Deseja excluir registro?"});
    EXPECT_EQ(committedCount(970), 0);
    // Back from four rows to the original three.
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // Alt+F4 closes the window through its menu.
    focusOn(f->DBGrid1);
    key(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(EntryGrid5Window, AFailingDeleteFromTheListKeepsTheRow) {
    show();
    // The server refuses to delete bank 903. The one-row refresh test clears tst_ref_banco before
    // it deletes the same bank.
    ASSERT_TRUE(f->MainTable->Locate("CODIGO_BANCO", 903));
    focusOn(f->DBGrid1);
    ui::Dialogs::queueAnswer(ui::mrYes);
    key(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(errors.size(), 1) << "the server's refusal went to the error window";
    EXPECT_EQ(f->MainTable->RecordCount(), 3);
    // After the refusal the row is back in the list and still current, so the user has not lost
    // their place.
    EXPECT_EQ(f->MainTable->FieldByName("CODIGO_BANCO").AsInteger(), 903);
    EXPECT_EQ(committedCount(903), 1);
    EXPECT_TRUE(f->B_Exclui->Enabled());
}

// ---------------------------------------------------------------- buttons

TEST_F(EntryGrid5Window, AnEmptyListDisablesAlterDeleteAndPrint) {
    // The first right governs inserting. Null and 0 leave the new button on, and 1 turns it off.
    // The other three buttons are off in all cases because there is no row to act on.
    struct Case {
        const char* ins;
        bool novo;
    } cases[] = {{"null", true}, {"0", true}, {"1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ins);
        setRights(c.ins, "0", "0");
        // From the second pass on the window is still open from the pass before. Closing it makes
        // the next show() apply the new rights and the new statement.
        f->Close();
        // No bank has a negative code, so this opens normally but returns no rows.
        f->MainTable->SetSQL(
            "SELECT codigo_banco, nome, ispb, ativo FROM korva_fin.banco WHERE codigo_banco < 0");
        show();
        EXPECT_EQ(buttons(), (Buttons{c.novo, false, false, false}));
    }
}

TEST_F(EntryGrid5Window, NoDeleteKeepsDeleteDisabledAfterEveryOpenPostAndDelete) {
    // The third right governs deleting; 1 forbids it. Inserting and changing stay allowed.
    setRights("0", "0", "1");
    show();
    EXPECT_EQ(buttons(), (Buttons{true, true, false, true}));
    // Each open sets the button states again, so the missing right has to be applied every time
    // and not just when the window is first shown.
    f->MainTable->Close();
    f->MainTable->Open();
    EXPECT_EQ(buttons(), (Buttons{true, true, false, true})) << "after open";
    whenModal([&](QWidget*) {
        f->F_BancoDetalhe->E_Nome->setFocus();
        retype("Banco Cedro Alterado");
        key(Qt::Key_S, Qt::ControlModifier);
    });
    // Click() returns after the detail window has closed, so the hook above has already typed and
    // saved. The first row, 901, is the current one.
    f->B_Altera->Click();
    EXPECT_EQ(committedName(901), "Banco Cedro Alterado");
    EXPECT_EQ(buttons(), (Buttons{true, true, false, true})) << "after post";
    // The delete menu item is disabled; the base record window refuses a delete anyway.
    focusOn(f->DBGrid1);
    key(Qt::Key_Delete, Qt::ControlModifier);
    // With the menu item disabled the shortcut does not even get as far as the question.
    EXPECT_TRUE(asked().isEmpty());
    // The answer Yes is passed in directly, so the Abort comes from the missing right and not from
    // a user who declined.
    EXPECT_THROW(f->F_BancoDetalhe->ExcluiRegistro(*f->MainTable, false, ui::mrYes), db::Abort);
    EXPECT_EQ(committedCount(901), 1);
    // A delete made by code still leaves the button off.
    f->MainTable->Delete();
    EXPECT_EQ(buttons(), (Buttons{true, true, false, true})) << "after delete";
    // Drops the delete made above, so that no pending change is left when the window is destroyed.
    f->MainTable->CancelUpdates();
}

TEST_F(EntryGrid5Window, RightsOfTwoAllowAndInvisibleButtonsAreLeftAlone) {
    // The general rights forbid everything. The values of 2 inserted below for the selected
    // program override them, so new, change and delete come out enabled. All of this must be in
    // place before show(), which applies the rights.
    setRights("1", "1", "1");
    kt::ownerExec(dbname,
                  "insert into korva.usuario_programa values ('korva_user', 3356, 2, 2, 2)");
    kt::exec(conn, "call korva.pkg_korva__set_programa(3356)");
    // The list has rows, so a visible print button would be enabled. Hidden and switched off by
    // hand, it must keep its state.
    f->B_Print->Hide();
    f->B_Print->SetEnabled(false);
    show();
    EXPECT_EQ(buttons(), (Buttons{true, true, true, false})) << "print is invisible: untouched";
}

// ---------------------------------------------------------------- filter hand-off

// The filter dialog as the window sees it: takes the criteria, and on "OK" writes its section
// at the WHERE marker and reopens the query, as the real dialog does.
class FiltroDeTeste : public FiltroGlobal2 {
  public:
    // CopiaRegistros copies by position and not by name, so these fields must keep the order
    // connector, field, operator, first value, second value.
    FiltroDeTeste(bool ok, QStringList* recebidos) : m_ok(ok), m_recebidos(recebidos) {
        Q_Criterio.AddField("CONECTOR", db::FieldType::Text);
        Q_Criterio.AddField("CAMPO", db::FieldType::Text);
        Q_Criterio.AddField("OPERADOR", db::FieldType::Text);
        Q_Criterio.AddField("VALOR1", db::FieldType::Text);
        Q_Criterio.AddField("VALOR2", db::FieldType::Text);
        Q_Criterio.Open();
    }
    db::Dataset& Criterios() override { return Q_Criterio; }
    void Filtro(db::Query& mainTable) override {
        // Records what the window handed over before adding anything. On the first run the list
        // stays empty; on the second it receives "codigo_banco 901", the criterion confirmed the
        // first time.
        for (Q_Criterio.First(); !Q_Criterio.Eof(); Q_Criterio.Next())
            *m_recebidos << Q_Criterio.FieldByName("CAMPO").AsString() + " " +
                                Q_Criterio.FieldByName("VALOR1").AsString();
        // A cancelled dialog leaves after reading, with the statement and the criteria untouched.
        if (!m_ok) return;
        Q_Criterio.Append();
        Q_Criterio.FieldByName("CONECTOR").SetAsString("E");
        Q_Criterio.FieldByName("CAMPO").SetAsString("codigo_banco");
        Q_Criterio.FieldByName("OPERADOR").SetAsString(">");
        Q_Criterio.FieldByName("VALOR1").SetAsString("901");
        Q_Criterio.Post();
        QStringList sql = mainTable.SQL();
        // indexOf matches a whole line, so the marker must stand alone on its line. The condition
        // goes on the line after it; without the marker, -1 + 1 would put it at the very top of
        // the statement.
        sql.insert(sql.indexOf("/* Clausula WHERE */") + 1, " AND codigo_banco > 901");
        mainTable.SetSQL(sql);
        mainTable.Open();
    }
    bool OK() const override { return m_ok; }
    db::MemTable Q_Criterio;

  private:
    bool m_ok;
    // Borrowed from the test, because the dialog is gone by the time the test looks at the list.
    QStringList* m_recebidos;
};

TEST_F(EntryGrid5Window, FilterDialogGetsAndGivesBackTheRememberedCriteria) {
    QStringList recebidos;
    bool ok = true;
    QWidget* donoDoDialogo = nullptr;
    // The window calls this factory for every dialog it opens, and ok is captured by reference, so
    // changing ok below decides how the next dialog ends.
    RegistraFiltroGlobal2([&](QWidget* owner) {
        donoDoDialogo = owner;
        return std::make_unique<FiltroDeTeste>(ok, &recebidos);
    });
    show();
    focusOn(f->DBGrid1);
    key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(donoDoDialogo, f);
    EXPECT_TRUE(recebidos.isEmpty()) << "no criteria yet";
    // Of 901, 902 and 903, two codes are above 901.
    EXPECT_EQ(f->MainTable->RecordCount(), 2);
    EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1) << "the confirmed criteria are kept";

    ok = false;  // cancelled: the remembered criteria stay as they were
    f->B_Filtro->Click();
    EXPECT_EQ(recebidos, QStringList{"codigo_banco 901"}) << "the next filter starts from them";
    EXPECT_EQ(f->Q_Criterio_Filtro2->RecordCount(), 1);

    // An empty factory unregisters the dialog. It also keeps later tests from calling a lambda
    // that refers to locals of this one.
    RegistraFiltroGlobal2({});
    f->B_Filtro->Click();  // no dialog: nothing happens
    EXPECT_TRUE(errors.isEmpty());
    f->Close();
    EXPECT_FALSE(f->Q_Criterio_Filtro2->Active()) << "closing drops the remembered criteria";
}

TEST_F(EntryGrid5Window, CopiaRegistrosCopiesEveryRowByPosition) {
    // The field names differ from those of the target on purpose of the check: a copy that matched
    // names would find nothing to copy.
    db::MemTable origem;
    origem.AddField("A", db::FieldType::Text);
    origem.AddField("B", db::FieldType::Text);
    origem.AddField("C", db::FieldType::Text);
    origem.AddField("D", db::FieldType::Text);
    origem.AddField("E", db::FieldType::Text);
    origem.Open();
    const QStringList linhas[] = {{"", "nome", "=", "Banco", ""},
                                  {"OU", "ispb", "entre", "1", "9"}};
    for (const QStringList& l : linhas) {
        origem.Append();
        for (int i = 0; i < 5; ++i) origem.Fields(i).SetAsString(l[i]);
        origem.Post();
    }
    f->Q_Criterio_Filtro2->Open();
    CopiaRegistros(*f->Q_Criterio_Filtro2, origem);
    CopiaRegistros(*f->Q_Criterio_Filtro2, origem);  // a second copy replaces the first
    db::Query& q = *f->Q_Criterio_Filtro2;
    // Two rows and not four, so the target was emptied before the second copy.
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("CAMPO").AsString(), "nome");
    EXPECT_TRUE(q.FieldByName("CONECTOR").IsNull());
    q.Next();
    EXPECT_EQ(q.FieldByName("CONECTOR").AsString(), "OU");
    EXPECT_EQ(q.FieldByName("VALOR2").AsString(), "9");
}

// ---------------------------------------------------------------- print and sort

TEST_F(EntryGrid5Window, PrintListsTheGridUnderTheWindowsTitle) {
    show();
    QString titulo;
    int paginas = 0;
    int previews = 0;
    // The listing exists just while the preview is up, so the hook copies the title and page count
    // into locals. The pointer is null again once Click or the key returns.
    report::TF_Preview::TestHook = [&](report::TF_Preview& preview) {
        ++previews;
        ASSERT_NE(report::F_Listagem5, nullptr);
        EXPECT_EQ(preview.report(), report::F_Listagem5);
        titulo = report::F_Listagem5->QRLabel1->Caption;
        paginas = report::F_Listagem5->pageCount();
    };
    focusOn(f->DBGrid1);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(titulo, "Listagem Bancos");
    EXPECT_GE(paginas, 1);
    EXPECT_EQ(report::F_Listagem5, nullptr) << "freed after the preview";

    f->Grid = nullptr;  // no grid to list: nothing happens
    f->B_Print->Click();
    EXPECT_EQ(previews, 1);
    // The hook holds references to locals of this test and must be cleared before they go out of
    // scope.
    report::TF_Preview::TestHook = {};
}

TEST_F(EntryGrid5Window, TitleClickSortsAndShowsTheIndicator) {
    show();
    ui::GridColumn* nome = f->DBGrid1->ColumnByFieldName("NOME");
    f->CliqueTitulo(*nome);
    // Skips the first four lines of the statement and checks the rest: both markers survive, and
    // the order goes below its own marker.
    EXPECT_EQ(
        f->MainTable->SQL().mid(4),
        (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}));
    f->MainTable->First();
    // By name the order is Aroeira, Baru, Cedro, although Aroeira has code 902.
    EXPECT_EQ(f->MainTable->FieldByName("NOME").AsString(), "Banco Aroeira");
    nome = f->DBGrid1->ColumnByFieldName("NOME");
    EXPECT_TRUE(nome->Sorted());
    EXPECT_EQ(nome->SortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(buttons(), (Buttons{true, true, true, true})) << "the reopen set the buttons";
}

TEST_F(EntryGrid5Window, GridViewTitleClickTogglesByTheFocusedColumnsIndicator) {
    auto* grade = new ui::CxGrid(f->ClientArea());
    ui::CxGridTableView* visao = grade->View();
    visao->SetName("cxGrid1DBTableView1");
    visao->SetDataSource(f->DS_MainTable);
    // A column is named after its view plus the field, and FindColumn below looks it up by that
    // full name.
    visao->CreateColumn("cxGrid1DBTableView1CODIGO_BANCO", "CODIGO_BANCO", "Código");
    visao->CreateColumn("cxGrid1DBTableView1NOME", "NOME", "Nome");
    show();
    // Index 1 is the NOME column. The handler gets no column in its arguments, so the focused one
    // decides what is sorted.
    grade->SetSelectedIndex(1);
    f->CliqueTituloCxGrid(*visao, nullptr);
    EXPECT_EQ(f->MainTable->SQL().last(), "ORDER BY \"nome\" ASC");
    EXPECT_EQ(visao->FindColumn("cxGrid1DBTableView1NOME")->SortOrder(), Qt::AscendingOrder);
    f->MainTable->First();
    EXPECT_EQ(f->MainTable->FieldByName("NOME").AsString(), "Banco Aroeira");

    grade->SetSelectedIndex(1);
    // The first click left an ascending indicator on this column, so the same call now sorts
    // descending.
    f->CliqueTituloCxGrid(*visao, nullptr);
    EXPECT_EQ(f->MainTable->SQL().last(), "ORDER BY \"nome\" DESC");
    f->MainTable->First();
    EXPECT_EQ(f->MainTable->FieldByName("NOME").AsString(), "Banco Cedro");
    // Sorting twice rewrites the order line but leaves a single WHERE marker, which the filter
    // needs to find its place.
    EXPECT_EQ(f->MainTable->SQL().filter("/* Clausula WHERE */").size(), 1);
}

TEST_F(EntryGrid5Window, EnterInTheGridMovesToTheNextColumnWithKeyPreview) {
    show();
    focusOn(f->DBGrid1);
    // The grid has three columns, so index 2 is the last one and Enter wraps round to 0.
    f->DBGrid1->SetSelectedIndex(2);
    key(Qt::Key_Return);
    EXPECT_EQ(f->DBGrid1->SelectedIndex(), 0) << "from the last column to the first";
    key(Qt::Key_Return);
    EXPECT_EQ(f->DBGrid1->SelectedIndex(), 1);
}

// ---------------------------------------------------------------- the older generation

class TF_Bancos2 : public TF_EntryGrid2 {
  public:
    // The query is passed in and stays owned by the caller. It must already be set up, since the
    // data source is attached to it here.
    explicit TF_Bancos2(db::Query* q) {
        setClassName("TF_Bancos2");
        SetCaption("Bancos");
        MainTable = q;
        ds.SetDataSet(q);
        DBGrid1 = new ui::DBGrid(ClientArea());
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(&ds);
        DBGrid1->AddColumn("CODIGO_BANCO", "Código", 60);
        DBGrid1->AddColumn("NOME", "Nome", 200);
        auto* layout = new QVBoxLayout(ClientArea());
        layout->addWidget(DBGrid1);
        Grid = DBGrid1;
    }
    // The query outlives this window, so the data source is detached before it is destroyed and
    // the query keeps no link to it.
    ~TF_Bancos2() override { ds.SetDataSet(nullptr); }
    db::DataSource ds;
    ui::DBGrid* DBGrid1;
};

struct EntryGrid2Window : ::testing::Test, BankDb, UiRecorder {
    db::Query q;
    db::UpdateSQL u;
    TF_Bancos2* f = nullptr;
    void SetUp() override {
        setupBankQuery(q, u);
        // Replaces the statement from setupBankQuery with one that has a parameter, so the tests
        // can check that its value survives a changed statement. The xmin cast goes through text
        // because PostgreSQL has no direct cast from that type to bigint.
        q.SetSQL(
            QStringList{"SELECT codigo_banco, nome, ispb, ativo,"
                        " CAST(CAST(xmin AS text) AS bigint) AS versao_registro"
                        " FROM korva_fin.banco",
                        " WHERE codigo_banco > :MINIMO"});
        // 900 lets all three banks through: 901, 902 and 903.
        q.ParamByName("MINIMO").SetAsInteger(900);
        f = ui::Form::make<TF_Bancos2>(&q);
    }
    void TearDown() override {
        delete f;
        // The filter handler a test registers refers to that test's locals, so it is removed here
        // even when the test stops early.
        RegistraFiltroGlobal({});
    }
    void show() {
        f->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
};

TEST_F(EntryGrid2Window, RightsSetTheButtonsWhenShown) {
    EXPECT_FALSE(f->B_Print->Enabled()) << "disabled until the subclass enables it";
    setRights("1", "1", "1");
    show();
    EXPECT_FALSE(f->B_Novo->Enabled());
    EXPECT_FALSE(f->B_Exclui->Enabled());
    // Without the right to change, the button stays usable and its caption turns to viewing,
    // unlike the new and delete buttons, which are switched off.
    EXPECT_TRUE(f->B_Altera->Enabled());
    EXPECT_EQ(f->B_Altera->Caption(), "&Visualiza");
    EXPECT_FALSE(f->Novo1->Enabled());
    EXPECT_FALSE(f->Exclui1->Enabled());
    EXPECT_TRUE(q.Active());
    // Showing the window makes its main query the filter query and remembers the statement as the
    // base for later filters.
    EXPECT_EQ(f->MainTableFiltro, &q);
    EXPECT_EQ(f->GetSQLPrincipal(), q.Text());

    f->Close();
    // A null right counts as allowed, so the caption goes back to the one for changing.
    setRights("0", "null", "0");
    show();
    EXPECT_EQ(f->B_Altera->Caption(), "&Altera");
    EXPECT_TRUE(f->B_Exclui->Enabled());
}

TEST_F(EntryGrid2Window, TitleClicksToggleAndRememberTheOrderOfTheFilterQuery) {
    show();
    ui::GridColumn* nome = f->DBGrid1->ColumnByFieldName("NOME");
    f->OnCliqueTitulo(*nome);
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
    // The direction is also written into the statement as a trailing comment.
    EXPECT_EQ(q.SQL().last(), "ORDER BY \"nome\" ASC /* ORDER ASC */");
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Aroeira");
    EXPECT_EQ(q.ParamByName("MINIMO").AsInteger(), 900) << "the parameter kept its value";

    f->OnCliqueTitulo(*f->DBGrid1->ColumnByFieldName("NOME"));
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Cedro") << "descending on the second click";
    nome = f->DBGrid1->ColumnByFieldName("NOME");
    EXPECT_EQ(nome->SortOrder(), Qt::DescendingOrder);

    db::Query other;  // another query than the filter query: the remembered order stays
    // The click below still sorts q, but q is no longer the filter query, so its new order by code
    // is not remembered.
    f->SetMaintableFiltro(&other);
    f->OnCliqueTitulo(*f->DBGrid1->ColumnByFieldName("CODIGO_BANCO"));
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "\"nome\"");
}

TEST_F(EntryGrid2Window, FilterCancelledLeavesEverythingAndAppliedTakesItAll) {
    show();
    // Distinct values for criterion, order and extra condition, so that each can be recognised in
    // the request the handler receives.
    f->ULTIMO_CRITERIO_Filtro = "nome like 'B%'";
    f->ULTIMO_ORDER_BY_Filtro = "nome desc";
    f->ULTIMA_CONDICAO_EXTRA = "ativo = 1";
    PedidoFiltroGlobal recebido;
    QString respostaSql;
    RegistraFiltroGlobal([&](db::Query& consulta, const PedidoFiltroGlobal& pedido) {
        recebido = pedido;
        RespostaFiltroGlobal r;
        // With no answer set, the handler returns the current statement in capitals. The window
        // must still see it as unchanged, so the comparison has to ignore case. The new criterion
        // and order in the same reply are then ignored too.
        r.sql = respostaSql.isEmpty() ? consulta.Text().toUpper() : respostaSql;
        r.criterio = "codigo_banco > :LIMITE";
        r.ordem = "codigo_banco desc";
        r.parametros = {{"LIMITE", 901}};
        r.CONDICAO_EXTRA = pedido.CONDICAO_EXTRA;
        return r;
    });
    int opens = 0;
    // Added after show(), so the first open is not counted.
    q.AfterOpen.add([&](db::Dataset&) { ++opens; });

    f->B_Filtro->Click();  // the dialog hands the same statement back: cancelled
    EXPECT_EQ(recebido.SQL_MAINTABLE, f->SQL_INICIAL_Filtro);
    EXPECT_EQ(recebido.criterio, "nome like 'B%'");
    EXPECT_EQ(recebido.ordem, "nome desc");
    EXPECT_EQ(recebido.CONDICAO_EXTRA, "ativo = 1");
    EXPECT_FALSE(recebido.Oculto);
    EXPECT_EQ(opens, 0) << "not reopened";
    EXPECT_EQ(f->ULTIMO_CRITERIO_Filtro, "nome like 'B%'");
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "nome desc");

    respostaSql =
        "SELECT codigo_banco, nome, ispb, ativo FROM korva_fin.banco\n"
        " WHERE codigo_banco > :LIMITE ORDER BY codigo_banco DESC";
    // This time the statement differs, so it is applied and the query reopened. With LIMITE at 901
    // it returns 903 and 902, in that order.
    f->B_Filtro->Click();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(q.Text(), respostaSql);
    EXPECT_EQ(q.RecordCount(), 2) << "the parameter came back with its value";
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 903);
    EXPECT_EQ(f->GetCriterioFiltro(), "codigo_banco > :LIMITE");
    EXPECT_EQ(f->ULTIMO_ORDER_BY_Filtro, "codigo_banco desc");
    EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "ativo = 1") << "only AplicaFiltro changes it";

    // One extra space makes the reply differ from the statement now in the query; an equal one
    // would be taken as a cancel.
    respostaSql += " ";
    f->AplicaFiltro("ispb is not null");
    // AplicaFiltro runs the same handler but marks the request as hidden, and its argument
    // replaces the remembered extra condition.
    EXPECT_TRUE(recebido.Oculto);
    EXPECT_EQ(recebido.CONDICAO_EXTRA, "ispb is not null");
    EXPECT_EQ(f->ULTIMA_CONDICAO_EXTRA, "ispb is not null");
    EXPECT_EQ(opens, 2);
}

TEST_F(EntryGrid2Window, AtualizaValueFieldsRefreshesTheRowWithoutWritingAnything) {
    show();
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 902));
    // Changes the row from a second connection, so the window still holds the old name and ISPB
    // until it refreshes.
    kt::exec(side,
             "update korva_fin.banco set nome = 'Banco Aroeira Novo', ispb = '90299999'"
             " where codigo_banco = 902");
    // The trigger counts updates to the bank table. It is created after the update above, so the
    // count starts at 0, and a refresh that wrote the row back would make it 1.
    kt::ownerExec(dbname,
                  "create table tst_conta (n int); insert into tst_conta values (0);"
                  "create function tst_conta_update() returns trigger language plpgsql as"
                  " $$ begin update tst_conta set n = n + 1; return new; end $$;"
                  "create trigger tst_banco_upd before update on korva_fin.banco"
                  " for each row execute function tst_conta_update()");
    f->AtualizaValueFields("CODIGO_BANCO");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Aroeira Novo");
    EXPECT_EQ(q.FieldByName("ISPB").AsString(), "90299999");
    // The old value must be refreshed along with the current one; otherwise the fresh name would
    // look like an edit by the user.
    EXPECT_EQ(q.FieldByName("NOME").OldValue().toString(), "Banco Aroeira Novo")
        << "the fresh values are the stored ones";
    EXPECT_FALSE(q.UpdatesPending());
    EXPECT_EQ(q.State(), db::DatasetState::Browse);
    EXPECT_EQ(sideValue("select n from tst_conta"), "0") << "no table was written";
    EXPECT_TRUE(f->ULTIMO_ORDER_BY_Filtro.isEmpty());

    // A key that is gone leaves the row as it was.
    kt::exec(side,
             "delete from tst_ref_banco; delete from korva_fin.banco where codigo_banco = 903");
    // The query has not been reopened, so the deleted bank is still among the rows it holds and
    // can be located.
    ASSERT_TRUE(q.Locate("CODIGO_BANCO", 903));
    f->AtualizaValueFields("CODIGO_BANCO");
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "Banco Baru");
}

TEST_F(EntryGrid2Window, PrintUsesTheOlderListing) {
    show();
    // In this generation the print button starts disabled and the window has to enable it; a click
    // on it would otherwise do nothing.
    f->B_Print->SetEnabled(true);
    QString titulo;
    report::TF_Preview::TestHook = [&](report::TF_Preview&) {
        ASSERT_NE(report::F_Listagem, nullptr);
        titulo = report::F_Listagem->QRLabel1->Caption;
    };
    f->B_Print->Click();
    report::TF_Preview::TestHook = {};
    EXPECT_EQ(titulo, "Listagem Bancos");
    EXPECT_EQ(report::F_Listagem, nullptr);
}

}  // namespace
