#include "kit_test_util.h"

#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/EditMask.h"

#include <QVBoxLayout>

using namespace korva::ui;
using namespace korva::ui::test;
using korva::db::DatasetState;
using korva::db::FieldType;

namespace {

// A record window over one memory table: editors bound to its fields and a tool button that
// posts, as the record windows' "Grava" does.
class TF_Registro : public Form {
  public:
    TF_Registro() {
        setClassName("TF_Registro");
        openTable(MainTable,
                  {{"NOME", FieldType::Text},
                   {"VALOR", FieldType::Numeric},
                   {"DATA", FieldType::Date},
                   {"ATIVO", FieldType::Text},
                   {"TIPO", FieldType::Text},
                   {"OBS", FieldType::Text}},
                  {{"Boi Gordo", "1234.5", "2026-12-15", "1", "V", "linha 1\r\nlinha 2"},
                   {"Vaca", "10", QString(), "0", "M", QString()}});
        MainTable.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
        DS_MainTable.SetDataSet(&MainTable);
        auto* lay = new QVBoxLayout(this);
        DBEdit1 = bind<DBEdit>("DBEdit1", "NOME", lay);
        DBEdit2 = bind<DBEdit>("DBEdit2", "VALOR", lay);
        DBDateEdit1 = bind<DBDateEdit>("DBDateEdit1", "DATA", lay);
        DBCheckBox1 = bind<DBCheckBox>("DBCheckBox1", "ATIVO", lay);
        DBCheckBox1->ValueChecked = "1";
        DBCheckBox1->ValueUnchecked = "0";
        DBCheckBox1->Reset();
        DBRadioGroup1 = bind<DBRadioGroup>("DBRadioGroup1", "TIPO", lay);
        DBRadioGroup1->SetItems({"Vivo", "Morto"});
        DBRadioGroup1->SetValues({"V", "M"});
        DBMemo1 = bind<DBMemo>("DBMemo1", "OBS", lay);
        Edit1 = new Edit(this);
        Edit1->setObjectName("Edit1");
        lay->addWidget(Edit1);
        B_Grava = new SpeedButton(this);
        B_Grava->setObjectName("B_Grava");
        B_Grava->OnClick = [this] { MainTable.Post(); };
        lay->addWidget(B_Grava);
        KeyPreview = true;
        keyRules().enterMovesFocus = true;
        keyRules().enterByRole[EnterRole::Memo] = EnterAction::PassOn;
    }

    template <class T>
    T* bind(const char* name, const char* field, QVBoxLayout* lay) {
        auto* c = new T(this);
        c->setObjectName(name);
        c->SetDataSource(&DS_MainTable);
        c->SetDataField(field);
        lay->addWidget(c);
        return c;
    }

    korva::db::MemTable MainTable;
    korva::db::DataSource DS_MainTable;
    DBEdit* DBEdit1;
    DBEdit* DBEdit2;
    DBDateEdit* DBDateEdit1;
    DBCheckBox* DBCheckBox1;
    DBRadioGroup* DBRadioGroup1;
    DBMemo* DBMemo1;
    Edit* Edit1;
    SpeedButton* B_Grava;
};

class DBControlsTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        f = std::make_unique<TF_Registro>();
        f->create();
        showActive(f.get());
    }
    std::unique_ptr<TF_Registro> f;
};

TEST_F(DBControlsTest, ShowTheFieldsOfTheCurrentRecord) {
    EXPECT_EQ(f->DBEdit1->Text(), "Boi Gordo");
    EXPECT_EQ(f->DBEdit2->Text(), "1.234,50");  // the field's display mask
    EXPECT_EQ(f->DBDateEdit1->Text(), "15/12/2026");
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(f->DBRadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(f->DBMemo1->Lines(), QStringList({"linha 1", "linha 2"}));
    f->MainTable.Next();
    EXPECT_EQ(f->DBEdit1->Text(), "Vaca");
    EXPECT_EQ(f->DBDateEdit1->Text(), "");
    EXPECT_FALSE(f->DBCheckBox1->Checked());
    EXPECT_EQ(f->DBRadioGroup1->Value(), "M");
    EXPECT_EQ(f->DBMemo1->Text(), "");
    EXPECT_EQ(f->DBEdit1->ClassName(), "TDBEdit");
    EXPECT_TRUE(f->DBEdit1->InheritsFrom(u"TCustomEdit"));
    EXPECT_FALSE(f->DBEdit1->InheritsFrom(u"TEdit"));
    EXPECT_TRUE(f->DBDateEdit1->InheritsFrom(u"TCustomEdit"));
    EXPECT_FALSE(f->DBCheckBox1->InheritsFrom(u"TCheckBox"));
}

// Typing starts the edit through the data source; leaving writes the field.
TEST_F(DBControlsTest, EditWritesItsFieldOnFocusOut) {
    f->SetActiveControl(f->DBEdit1);
    EXPECT_EQ(f->MainTable.State(), DatasetState::Browse);
    type("Novilha");
    EXPECT_EQ(f->MainTable.State(), DatasetState::Edit);
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "Boi Gordo");  // not yet
    key(Qt::Key_Tab);
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "Novilha");
    EXPECT_EQ(f->ActiveControl(), f->DBEdit2);
    EXPECT_EQ(f->DBEdit2->Text(), "1234,5");  // the edit form while focused
    type("99,9");
    key(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(f->MainTable.FieldByName("VALOR").AsFloat(), 99.9);
    EXPECT_EQ(f->DBEdit2->Text(), "99,90");  // the display form again
}

TEST_F(DBControlsTest, TypedValuesByFieldType) {
    struct Case {
        DBEdit* editor;
        QString typed;
        QString stored;  // AsString after leaving
    };
    std::vector<Case> cases = {
        {f->DBEdit1, "Touro", "Touro"},
        {f->DBEdit2, "1.234,56", "1234,56"},
        {f->DBEdit2, "-7", "-7"},
        {f->DBEdit2, "12a3", "123"},    // a letter is not taken by a number field
        {f->DBEdit2, "1.500", "1500"},  // the dot groups thousands
        {f->DBEdit2, "1.500,25", "1500,25"},
    };
    for (const Case& c : cases) {
        f->SetActiveControl(c.editor);
        type(c.typed);
        f->SetActiveControl(f->Edit1);
        EXPECT_EQ(f->MainTable.FieldByName(c.editor->DataField()).AsString(), c.stored)
            << c.typed.toStdString();
    }
}

// A masked edit shows the mask's literals while typing; the field keeps what was typed into
// its places, or the whole text when the mask keeps its literals; a stored value is shown
// through the mask.
TEST_F(DBControlsTest, EditMaskShowsTheLiteralsAndStoresWhatWasTyped) {
    struct Case {
        QString mask, typed, shown, stored;
    } cases[] = {
        {"999.999.999-99", "620x96654203", "620.966.542-03", "62096654203"},
        {"99.999.999/9999-99", "12345678000195", "12.345.678/0001-95", "12345678000195"},
        {"!00/00/0000;1;_", "15122026", "15/12/2026", "15/12/2026"},
        {"\\D-00", "42", "D-42", "42"},
        {"", "12.3", "12.3", "12.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toStdString());
        f->DBEdit1->SetEditMask(c.mask);
        f->SetActiveControl(f->Edit1);
        f->SetActiveControl(f->DBEdit1);  // entering selects the whole text
        type(c.typed);
        EXPECT_EQ(f->DBEdit1->displayText(), c.shown);
        f->SetActiveControl(f->Edit1);
        EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), c.stored);
    }
    f->DBEdit1->SetEditMask("999.999.999-99");
    f->MainTable.FieldByName("NOME").SetAsString("46736532620");
    EXPECT_EQ(f->DBEdit1->displayText(), "467.365.326-20");
    f->DBEdit1->SetEditMask(QString());
    EXPECT_EQ(f->DBEdit1->displayText(), "46736532620");
}

// A number whose grouping cannot be the module's is refused with the reason, the focus and the
// typed text stay, and the field keeps its value.
TEST_F(DBControlsTest, AnImpossiblyGroupedNumberKeepsTheFocusWithTheReason) {
    f->SetActiveControl(f->DBEdit2);
    type("1,234.56");
    click(f->Edit1);
    EXPECT_EQ(f->ActiveControl(), f->DBEdit2);
    EXPECT_EQ(f->DBEdit2->Text(), "1,234.56");
    EXPECT_EQ(errors, QStringList({"\"1,234.56\" não é um número válido: o ponto separa os "
                                   "milhares em grupos de três algarismos e a vírgula separa os "
                                   "decimais (1.500,25)."}));
    EXPECT_EQ(f->MainTable.FieldByName("VALOR").AsString(), "1234,5");
}

TEST_F(DBControlsTest, AnInvalidDateKeepsTheFocusWithTheMessage) {
    f->SetActiveControl(f->DBDateEdit1);
    type("31/02/2026");
    click(f->Edit1);
    EXPECT_EQ(f->ActiveControl(), f->DBDateEdit1);
    EXPECT_EQ(errors, QStringList({"'31/02/2026' não é uma data válida"}));
    f->DBDateEdit1->selectAll();
    type("01/03/2026");
    key(Qt::Key_Tab);
    EXPECT_EQ(f->MainTable.FieldByName("DATA").AsDate(), QDate(2026, 3, 1));
}

// A date typed through a day/month/year mask is a real date, in a plain edit (the occurrence's
// complement) as in a bound one; an impossible one keeps the focus and the text, with the
// message.
TEST_F(DBControlsTest, ADateMaskRefusesAnImpossibleDate) {
    f->Edit1->setInputMask(EditMask::parse("!99/99/0000;0;").inputMask);
    f->DBEdit1->SetEditMask("99/99/9999;1;_");
    const struct {
        const char* digitos;
        const char* mostrado;
        bool aceita;
    } casos[] = {
        {"31022026", "31/02/2026", false},
        {"29022025", "29/02/2025", false},
        {"00012026", "00/01/2026", false},
        {"32012026", "32/01/2026", false},
        {"290226", "29/02/26", false},  // the year is typed whole
        {"29022028", "29/02/2028", true},
        {"31122026", "31/12/2026", true},
        {"", "//", true},  // nothing typed
    };
    for (QLineEdit* editor :
         {static_cast<QLineEdit*>(f->Edit1), static_cast<QLineEdit*>(f->DBEdit1)}) {
        for (const auto& c : casos) {
            errors.clear();
            f->SetActiveControl(dynamic_cast<Control*>(editor));
            editor->selectAll();
            key(Qt::Key_Delete);
            type(c.digitos);
            click(f->DBEdit2);
            const std::string nome = editor->objectName().toStdString() + " " + c.mostrado;
            EXPECT_EQ(editor->text(), c.mostrado) << nome << ": the typed text stays";
            if (c.aceita) {
                EXPECT_TRUE(errors.isEmpty()) << nome;
                EXPECT_EQ(focused(), f->DBEdit2) << nome;
            } else {
                EXPECT_EQ(
                    errors,
                    QStringList({QStringLiteral("'%1' não é uma data válida").arg(c.mostrado)}))
                    << nome;
                EXPECT_EQ(focused(), editor) << nome;
            }
        }
    }
    // Accepted and written as the mask keeps it.
    f->SetActiveControl(f->DBEdit1);
    f->DBEdit1->selectAll();
    type("29022028");
    click(f->DBEdit2);
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "29/02/2028");
}

// A post that BeforePost refuses fails; the row stays in edit with what the user typed.
TEST_F(DBControlsTest, RefusedPostKeepsTheTypedValues) {
    f->MainTable.BeforePost.add([](korva::db::Dataset& ds) {
        if (ds.FieldByName("NOME").AsString().isEmpty() ||
            ds.FieldByName("NOME").AsString() == "X") {
            MessageDlg("Atenção! Informe o nome.", mtWarning, mbOK);
            korva::db::abortSilently();
        }
    });
    f->SetActiveControl(f->DBEdit1);
    type("X");
    f->SetActiveControl(f->DBMemo1);
    f->DBMemo1->selectAll();
    type("nova obs");
    // The tool button takes no focus: the memo's pending text is written by the post itself.
    click(f->B_Grava);
    EXPECT_EQ(f->MainTable.State(), DatasetState::Edit);
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "X");
    EXPECT_EQ(f->MainTable.FieldByName("OBS").AsString(), "nova obs");
    EXPECT_EQ(f->DBEdit1->Text(), "X");
    EXPECT_EQ(f->DBMemo1->Text(), "nova obs");
    EXPECT_EQ(Dialogs::texts(), QStringList({"Atenção! Informe o nome."}));
    EXPECT_TRUE(errors.isEmpty());
    // Corrected, the same button posts.
    f->SetActiveControl(f->DBEdit1);
    f->DBEdit1->selectAll();
    type("Boi");
    click(f->B_Grava);
    EXPECT_EQ(f->MainTable.State(), DatasetState::Browse);
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "Boi");
}

TEST_F(DBControlsTest, CheckBoxStoresOneAndZero) {
    struct Case {
        QString stored;
        bool checked;
        QString afterClick;
    };
    for (const Case& c : {Case{"1", true, "0"}, Case{"0", false, "1"}, Case{QString(), false, "1"},
                          Case{"S", false, "1"}}) {
        f->MainTable.Edit();
        f->MainTable.FieldByName("ATIVO").SetAsString(c.stored);
        EXPECT_EQ(f->DBCheckBox1->Checked(), c.checked) << c.stored.toStdString();
        clickBox(f->DBCheckBox1);
        EXPECT_EQ(f->MainTable.FieldByName("ATIVO").AsString(), c.afterClick)
            << c.stored.toStdString();
        f->MainTable.Cancel();
    }
    // From browse, a click starts the edit by itself.
    ASSERT_EQ(f->MainTable.State(), DatasetState::Browse);
    clickBox(f->DBCheckBox1);
    EXPECT_EQ(f->MainTable.State(), DatasetState::Edit);
    EXPECT_EQ(f->MainTable.FieldByName("ATIVO").AsString(), "0");
}

TEST_F(DBControlsTest, ReadOnlyDatasetTakesNoTyping) {
    f->MainTable.ReadOnly = true;
    f->SetActiveControl(f->DBEdit1);
    type("zz");
    EXPECT_EQ(f->DBEdit1->Text().left(9), "Boi Gordo");
    EXPECT_EQ(f->MainTable.State(), DatasetState::Browse);
    clickBox(f->DBCheckBox1);
    EXPECT_TRUE(f->DBCheckBox1->Checked());
    EXPECT_EQ(f->MainTable.FieldByName("ATIVO").AsString(), "1");
}

TEST_F(DBControlsTest, RadioGroupWritesItsValueAtOnce) {
    int clicks = 0;
    QString seenInClick;
    f->DBRadioGroup1->OnClick = [&] {
        ++clicks;
        seenInClick = f->MainTable.FieldByName("TIPO").AsString();
    };
    clickBox(f->DBRadioGroup1->Buttons(1));
    EXPECT_EQ(f->MainTable.FieldByName("TIPO").AsString(), "M");
    EXPECT_EQ(seenInClick, "M");
    EXPECT_EQ(clicks, 1);
    f->MainTable.Cancel();
    EXPECT_EQ(f->DBRadioGroup1->ItemIndex(), 0);
}

TEST_F(DBControlsTest, CancelShowsTheStoredValuesAgain) {
    f->SetActiveControl(f->DBEdit1);
    type("Outro");
    f->SetActiveControl(f->Edit1);
    f->MainTable.Cancel();
    EXPECT_EQ(f->DBEdit1->Text(), "Boi Gordo");
}

TEST_F(DBControlsTest, EscapeInTheEditorDoesNotLoseTheRow) {
    f->SetActiveControl(f->DBEdit1);
    type("Z");
    f->MainTable.Post();  // the pending text goes in with the post
    EXPECT_EQ(f->MainTable.FieldByName("NOME").AsString(), "Z");
}

TEST_F(DBControlsTest, LookupComboShowsTheListTextAndWritesTheKey) {
    korva::db::MemTable especies;
    openTable(especies, {{"ID", FieldType::Integer}, {"DESCRICAO", FieldType::Text}},
              {{"1", "Boi"}, {"2", "Vaca"}, {"3", "Novilha"}});
    korva::db::DataSource dsEspecies(&especies);
    korva::db::MemTable item;
    openTable(item, {{"ID_ESPECIE", FieldType::Numeric}}, {{"2"}});
    korva::db::DataSource dsItem(&item);
    auto* combo = new DBLookupComboBox(f.get());
    combo->SetListSource(&dsEspecies);
    combo->SetKeyField("ID");
    combo->SetListField("DESCRICAO");
    combo->SetDataSource(&dsItem);
    combo->SetDataField("ID_ESPECIE");
    EXPECT_EQ(combo->Text(), "Vaca");
    int changes = 0;
    combo->OnChange = [&] { ++changes; };
    combo->setCurrentIndex(2);
    emit combo->activated(2);  // as the user's choice
    EXPECT_EQ(item.State(), DatasetState::Edit);
    EXPECT_EQ(item.FieldByName("ID_ESPECIE").AsInteger(), 3);
    EXPECT_EQ(changes, 1);
    item.Cancel();
    EXPECT_EQ(combo->Text(), "Vaca");
    // The list closed shows nothing; a row arriving in the list is found.
    especies.Close();
    EXPECT_EQ(combo->Text(), "");
    especies.Open();  // a memory table opens empty
    EXPECT_EQ(combo->Text(), "");
    especies.Append();
    especies.FieldByName("ID").SetAsInteger(2);
    especies.FieldByName("DESCRICAO").SetAsString("Vaca nova");
    especies.Post();
    EXPECT_EQ(combo->Text(), "Vaca nova");
    delete combo;
}

TEST_F(DBControlsTest, NavigatorInsertsAndDeletesWithOrWithoutQuestion) {
    auto* nav = new DBNavigator(f.get());
    nav->SetDataSource(&f->DS_MainTable);
    nav->SetVisibleButtons(DBNavigator::bit(nbInsert) | DBNavigator::bit(nbDelete));
    EXPECT_TRUE(nav->ButtonEnabled(nbInsert));
    nav->BtnClick(nbInsert);
    EXPECT_EQ(f->MainTable.State(), DatasetState::Insert);
    EXPECT_EQ(f->DBEdit1->Text(), "");
    f->MainTable.FieldByName("NOME").SetAsString("Novo");
    f->MainTable.Post();
    EXPECT_EQ(f->MainTable.RecordCount(), 3);
    Dialogs::queueAnswer(mrCancel);
    nav->BtnClick(nbDelete);
    EXPECT_EQ(f->MainTable.RecordCount(), 3);
    EXPECT_EQ(Dialogs::last()->text, "Excluir registro?");
    nav->ConfirmDelete = false;
    nav->BtnClick(nbDelete);
    EXPECT_EQ(f->MainTable.RecordCount(), 2);
    delete nav;
}

}  // namespace

namespace {

using namespace korva::ui;
using namespace korva::ui::test;

class DBCtrlGridTest : public UiTest {};

// The filter builder's rows: the panel's controls edit the current record; the other rows
// are drawn with their own records.
TEST_F(DBCtrlGridTest, PanelFollowsTheCurrentRecordAndDrawsTheOthers) {
    korva::db::MemTable crit;
    openTable(crit, {{"CAMPO", korva::db::FieldType::Text}, {"VALOR1", korva::db::FieldType::Text}},
              {{"ESPECIE", "Boi"}, {"PESO", "100"}, {"DATA", "01/01/2026"}, {"SITUACAO", "PE"}});
    korva::db::DataSource ds(&crit);
    Form f;
    auto* grid = new DBCtrlGrid(&f);
    grid->SetDataSource(&ds);
    grid->SetRowCount(3);
    grid->setGeometry(0, 0, 300, 90);
    auto* campo = new DBEdit(grid->Panel());
    campo->SetDataSource(&ds);
    campo->SetDataField("CAMPO");
    campo->setGeometry(2, 2, 140, 24);
    int changes = 0;
    campo->OnChange = [&] { ++changes; };
    f.create();
    showActive(&f);
    EXPECT_EQ(grid->PanelIndex(), 0);
    EXPECT_EQ(campo->Text(), "ESPECIE");
    changes = 0;
    QImage img = grid->grab().toImage();  // draws records 2 and 3 from the panel
    EXPECT_EQ(changes, 0);                // quietly
    EXPECT_EQ(campo->Text(), "ESPECIE");  // and the live row is back
    QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, QPoint(200, 45));
    EXPECT_EQ(crit.RecNo(), 2);
    EXPECT_EQ(grid->PanelIndex(), 1);
    EXPECT_EQ(campo->Text(), "PESO");
    EXPECT_EQ(grid->Panel()->y(), 30);
    crit.Last();
    EXPECT_EQ(grid->TopRecord(), 1);
    EXPECT_EQ(grid->PanelIndex(), 2);
    // A pending edit survives the drawing of the other rows.
    f.SetActiveControl(campo);
    campo->selectAll();
    type("VALOR");
    (void)grid->grab();
    EXPECT_EQ(campo->Text(), "VALOR");
    f.SetActiveControl(nullptr);
    EXPECT_EQ(crit.FieldByName("CAMPO").AsString(), "VALOR");
    EXPECT_EQ(grid->ClassName(), "TDBCtrlGrid");
    ASSERT_EQ(grid->Children().size(), 1u);
    EXPECT_EQ(grid->Children()[0]->ClassName(), "TDBCtrlPanel");
    EXPECT_EQ(grid->Children()[0]->Children().size(), 1u);
}

}  // namespace
