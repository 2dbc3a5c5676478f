/*
 * Checks that one language switch reaches the open windows, the windows opened later, the kit's
 * own dialogs and Qt's file dialog. A table keyed by component and property holds the texts in
 * Portuguese, Spanish and English; a language component ties it to a window, and a central
 * dispatcher applies the active language to the components linked to it. That language is shared
 * by the whole process, so the fixture sets it back to Portuguese after each test.
 */
#include "kit_test_util.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/DBGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace korva::ui;
using namespace korva::ui::test;

namespace {

// The translation table of the test window, as a window's unit keeps it.
const LangTable kLangRegistro(
    QStringLiteral("TF_RegistroLang"),
    {
        {"F_RegistroLang.Caption", "Cadastro de Lotes", "Registro de Lotes", "Lot Register"},
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Gravar e inserir um registro", "Grabar e insertar un registro",
         "Save and insert a record"},
        {"Label1.Caption", "Espécie", "Especie", "Species"},
        {"RadioGroup1.Items", "Vivo\nMorto", "Vivo\nMuerto", "Live\nDead"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"DBGrid1Peso.Caption", "Peso Bruto", "Peso Bruto", "Gross Weight"},
        {"Ausente.Caption", "Não existe", "", ""},
        {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
        {"IDS_1", "Dados alterados. Deseja gravar o registro?", "", "Do you save record?"},
    });

// A window with one of each kind of translated part: title, button with hint, label, radio items,
// menu item and grid column. The object names must equal the first part of the table's keys, since
// that is how a text finds its component.
class TF_RegistroLang : public Form {
  public:
    TF_RegistroLang() {
        setClassName("TF_RegistroLang");
        setObjectName("F_RegistroLang");
        setWindowTitle("Cadastro de Lotes");
        auto* lay = new QVBoxLayout(this);
        B_Novo = new SpeedButton(this);
        B_Novo->setObjectName("B_Novo");
        B_Novo->SetCaption("&Novo");
        lay->addWidget(B_Novo);
        Label1 = new Label(this);
        Label1->setObjectName("Label1");
        // No caption is set here, so the text the test later reads from this label can only have
        // come from the table.
        lay->addWidget(Label1);
        RadioGroup1 = new RadioGroup(this);
        RadioGroup1->setObjectName("RadioGroup1");
        RadioGroup1->SetItems({"Vivo", "Morto"});
        RadioGroup1->SetItemIndex(1);
        lay->addWidget(RadioGroup1);
        PopupMenu1 = new PopupMenu(this);
        Novo1 = PopupMenu1->AddItem("Novo1", "&Novo");
        DBGrid1 = new DBGrid(this);
        DBGrid1->setObjectName("DBGrid1");
        // The last argument names the column. A column is no widget with an object name of its own
        // here, so this name is what the key DBGrid1Peso.Caption refers to.
        DBGrid1->AddColumn("PESO", "Peso Bruto", 80, "DBGrid1Peso");
        lay->addWidget(DBGrid1);
        // Comes last so that the parts above exist and have their names whenever the table is
        // first applied.
        siLang = new LangComponent(this, kLangRegistro);
    }
    SpeedButton* B_Novo;
    Label* Label1;
    RadioGroup* RadioGroup1;
    PopupMenu* PopupMenu1;
    MenuItem* Novo1;
    DBGrid* DBGrid1;
    LangComponent* siLang;
};

class LanguageTest : public UiTest {
  protected:
    // Runs even when a test stops early at a failed assertion, so a language left active cannot
    // reach the next test.
    void TearDown() override {
        LangDispatcher::Main().SetActiveLanguage(langPortuguese);
        UiTest::TearDown();
    }
};

TEST_F(LanguageTest, SwitchingToEnglishTranslatesEveryLinkedWindow) {
    // Two windows of one class share the same table, yet each has its own language component, and
    // both must change with a single switch.
    auto* a = Form::make<TF_RegistroLang>();
    auto* b = Form::make<TF_RegistroLang>();
    // The component's name is made from the window's object name.
    EXPECT_EQ(a->siLang->Name(), "siLang_F_RegistroLang");
    EXPECT_EQ(a->siLang->ClassName(), "TLangComponent");
    // A number n stands for the key IDS_n, so GetText(0) and GetText("IDS_0") read the same entry.
    EXPECT_EQ(a->siLang->GetText(0), "Deseja excluir registro?");

    LangDispatcher::Main().SetActiveLanguage(langEnglish);
    for (TF_RegistroLang* f : {a, b}) {
        EXPECT_EQ(f->windowTitle(), "Lot Register");
        EXPECT_EQ(f->B_Novo->Caption(), "&New");
        EXPECT_EQ(f->B_Novo->Hint(), "Save and insert a record");
        EXPECT_EQ(f->Label1->Caption(), "Species");
        // The table keeps the items as one text with a line break between them: Live\nDead becomes
        // two items.
        EXPECT_EQ(f->RadioGroup1->Items(), QStringList({"Live", "Dead"}));
        EXPECT_EQ(f->RadioGroup1->ItemIndex(), 1);  // the choice stays
        EXPECT_EQ(f->Novo1->Caption(), "&New");
        EXPECT_EQ(f->DBGrid1->Columns(0)->Caption(), "Gross Weight");
        EXPECT_EQ(f->siLang->GetText("IDS_0"), "Do you delete record?");
        EXPECT_EQ(f->siLang->GetText(1), "Do you save record?");
    }
    // A key whose component the window does not have is listed here instead of stopping the
    // translation of the others.
    EXPECT_EQ(a->siLang->Unresolved(), QStringList({"Ausente.Caption"}));

    // A window made after the switch comes up in the new language.
    auto* c = Form::make<TF_RegistroLang>();
    EXPECT_EQ(c->B_Novo->Caption(), "&New");

    // Spanish: where the table has no Spanish text, Portuguese shows.
    LangDispatcher::Main().SetActiveLanguage(langSpanish);
    EXPECT_EQ(a->B_Novo->Caption(), "&Nuevo");
    EXPECT_EQ(a->siLang->GetText(1), "Dados alterados. Deseja gravar o registro?");
    // The table has no IDS_9, so the caller's own text comes back.
    EXPECT_EQ(a->siLang->GetTextOrDefault("IDS_9", "padrão"), "padrão");

    LangDispatcher::Main().SetActiveLanguage(langPortuguese);
    EXPECT_EQ(b->windowTitle(), "Cadastro de Lotes");
    EXPECT_EQ(b->RadioGroup1->Items(), QStringList({"Vivo", "Morto"}));
    delete a;
    delete b;
    delete c;
    // Each window's component leaves the dispatcher when the window is deleted. All three must be
    // gone by now, or a later switch would reach freed windows.
    EXPECT_EQ(LangDispatcher::Main().Components().size(), 0u);
}

TEST_F(LanguageTest, TheKitsOwnTextsFollowTheLanguage) {
    LangDispatcher::Main().SetActiveLanguage(langEnglish);
    MessageDlg("x", mtConfirmation, mbYesNo);
    EXPECT_EQ(Dialogs::last()->caption, "Confirm");
    AtencaoBox("x");
    EXPECT_EQ(Dialogs::last()->caption, "Attention");
    PerguntaSimNao("x");
    EXPECT_EQ(Dialogs::last()->caption, "Attention");
    EXPECT_EQ(kitText("Button.Yes"), "&Yes");
    // The compiled Linguist file agrees with the table.
    EXPECT_EQ(QCoreApplication::translate("korva_ui", "Aviso", "Caption.Warning"), "Warning");
    LangDispatcher::Main().SetActiveLanguage(7);  // not a language: nothing changes
    EXPECT_EQ(LangDispatcher::Main().ActiveLanguage(), langEnglish);
    LangDispatcher::Main().SetActiveLanguage(langPortuguese);
    EXPECT_EQ(kitText("Caption.Warning"), "Aviso");
    AtencaoBox("x");
    EXPECT_EQ(Dialogs::last()->caption, "Atenção");
    // The compiled translation has to be switched back as well, not just the kit's own table.
    EXPECT_EQ(QCoreApplication::translate("korva_ui", "Aviso", "Caption.Warning"), "Aviso");
}

TEST_F(LanguageTest, LinguistFilesHoldEveryTable) {
    // The directory and the files written into it are removed when this object goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(writeLinguistFiles(dir.path()));
    QFile es(QDir(dir.path()).filePath("korva_es.ts"));
    ASSERT_TRUE(es.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(es.readAll());
    // No window is created in this test: the table defined above is enough for its texts to be
    // exported under its own name.
    EXPECT_TRUE(text.contains("<name>TF_RegistroLang</name>"));
    EXPECT_TRUE(text.contains("<source>Deseja excluir registro?</source>"));
    // The key travels as the comment, which tells apart entries with equal source text, such as
    // the captions of B_Novo and Novo1.
    EXPECT_TRUE(text.contains("<comment>IDS_0</comment>"));
    EXPECT_TRUE(text.contains("<translation>Desea borrar el registro?</translation>"));
    EXPECT_TRUE(text.contains("<translation type=\"unfinished\"></translation>"));
    EXPECT_TRUE(text.contains("language=\"es_ES\""));
    EXPECT_TRUE(text.contains("<name>korva_ui</name>"));
}

}  // namespace

// The file dialogs are Qt's: their texts follow the module's language too.
TEST_F(LanguageTest, QtsOwnDialogsFollowTheLanguage) {
    struct Caso {
        int idioma;
        const char* esperado;
    } casos[] = {{langSpanish, "&Abrir"}, {langPortuguese, "&Abrir"}, {langEnglish, "&Open"}};
    for (const Caso& c : casos) {
        LangDispatcher::Main().SetActiveLanguage(c.idioma);
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), c.esperado) << c.idioma;
    }
    LangDispatcher::Main().SetActiveLanguage(langPortuguese);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Procurar em:");
}
