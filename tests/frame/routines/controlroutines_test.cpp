// Freezing and unfreezing pages of controls, single editors, tool-bar packing, the "really
// changed" test of a record, the workstation name and IIf.
#include "frame/routines/ControlRoutines.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "tests/support/testdb.h"

#include <gtest/gtest.h>

#include <memory>

using namespace korva;
using namespace korva::frame;
using namespace korva::ui;
namespace kt = korva::test;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// An edit of a class derived from TEdit: the exact-class rule leaves it alone.
class DerivedEdit : public Edit {
  public:
    explicit DerivedEdit(QWidget* parent) : Edit(parent) {
        declareClass(QStringLiteral("TDerivedEdit"), ControlKind::Edit);
    }
};

struct FreezePage : ::testing::Test {
    std::unique_ptr<Panel> page = std::make_unique<Panel>();
    Edit* edit = new Edit(page.get());
    Memo* memo = new Memo(page.get());
    Button* button = new Button(page.get());
    CheckBox* check = new CheckBox(page.get());
    Panel* inner = new Panel(page.get());
    Edit* innerEdit = new Edit(inner);
    SpeedButton* innerButton = new SpeedButton(inner);
    Label* label = new Label(page.get());
};

}  // namespace

TEST_F(FreezePage, HabilitaControlesFreezesEditsAsReadOnlyAndDisablesTheRest) {
    HabilitaControles(*page, false);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(memo->Enabled()) << "a memo is another text editor: disabled";
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(check->Enabled());
    EXPECT_TRUE(innerEdit->ReadOnly()) << "nested panels are walked";
    EXPECT_FALSE(innerButton->Enabled());
    EXPECT_TRUE(inner->Enabled()) << "a panel matches no test and stays enabled";
    EXPECT_TRUE(label->Enabled());

    HabilitaControles(*page, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(button->Enabled());
    EXPECT_TRUE(check->Enabled());
    EXPECT_FALSE(innerEdit->ReadOnly());
    EXPECT_TRUE(innerButton->Enabled());
}

TEST_F(FreezePage, HabilitaEdicaoControlesEnablesButtonsOnlyForOne) {
    struct Case {
        int editable;
        bool editorsWritable;
        bool buttonsEnabled;
    } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editable);
        HabilitaEdicaoControles(*page, c.editable);
        EXPECT_EQ(!edit->ReadOnly(), c.editorsWritable);
        EXPECT_EQ(!memo->ReadOnly(), c.editorsWritable);
        EXPECT_EQ(!innerEdit->ReadOnly(), c.editorsWritable) << "a panel of two is walked";
        EXPECT_EQ(button->Enabled(), c.buttonsEnabled);
        EXPECT_EQ(check->Enabled(), c.buttonsEnabled);
        EXPECT_EQ(innerButton->Enabled(), c.buttonsEnabled);
        EXPECT_TRUE(edit->Enabled()) << "read-only never disables";
        EXPECT_EQ(edit->Color(), c.editorsWritable ? colors::clWhite : colors::clMenu);
    }
}

TEST(ControlRoutines, RadioGroupsOfSeveralButtonsAreWalkedAndTheirButtonsLeftAlone) {
    Panel page;
    auto* several = new RadioGroup(&page);
    several->SetItems({"A", "B"});
    auto* single = new RadioGroup(&page);
    single->SetItems({"Só"});
    HabilitaEdicaoControles(page, 0);
    EXPECT_TRUE(several->Enabled());
    EXPECT_TRUE(several->Buttons(0)->Enabled());
    EXPECT_FALSE(single->Enabled()) << "one child: treated as the radio group it is";

    HabilitaControles(page, false);
    EXPECT_FALSE(several->Enabled());
}

TEST(ControlRoutines, HabilitaEdicaoControleActsOnExactClassesOnly) {
    Panel page;
    auto* edit = new Edit(&page);
    auto* memo = new Memo(&page);
    auto* derived = new DerivedEdit(&page);
    edit->SetEnabled(false);
    memo->SetEnabled(false);

    HabilitaEdicaoControle(*edit, 0);
    HabilitaEdicaoControle(*memo, 0);
    HabilitaEdicaoControle(*derived, 0);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop()) << "a read-only edit is out of the tab order";
    EXPECT_FALSE(edit->Enabled()) << "making read-only never enables";
    EXPECT_EQ(edit->Color(), colors::clMenu);
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_TRUE(memo->TabStop()) << "a read-only memo keeps its tab stop";
    EXPECT_EQ(memo->Color(), colors::clMenu);
    EXPECT_FALSE(derived->ReadOnly()) << "a derived class is not one of the exact classes";
    EXPECT_TRUE(derived->TabStop());

    HabilitaEdicaoCampo(*edit, true);
    HabilitaEdicaoCampo(*memo, true);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_EQ(edit->Color(), colors::clWhite);
    EXPECT_TRUE(memo->Enabled());
    EXPECT_FALSE(memo->ReadOnly());
}

TEST(ControlRoutines, ReposicionaBotoesPacksVisibleButtonsByTag) {
    ToolBar bar;
    SpeedButton* b[4];
    const int tags[4] = {2, 0, 1, 7};
    for (int i = 0; i < 4; ++i) {
        b[i] = new SpeedButton(&bar);
        b[i]->SetTag(tags[i]);
        b[i]->SetBounds(500 + i, 0, 60 + 10 * i, 26);
    }
    b[2]->Hide();  // tag 1
    ReposicionaBotoes(bar);
    EXPECT_EQ(b[1]->Left(), 0) << "tag 0 first";
    EXPECT_EQ(b[2]->Left(), 502) << "a hidden button is not moved";
    EXPECT_EQ(b[0]->Left(), 70) << "tag 2 right after tag 0";
    EXPECT_EQ(b[3]->Left(), 503) << "a tag beyond the count is not moved";
}

namespace {

struct ChangedRecord : ::testing::Test {
    db::MemTable t;
    void SetUp() override {
        t.AddField("ID", db::FieldType::Integer);
        t.AddField("NOME", db::FieldType::Text);
        t.AddField("VALOR", db::FieldType::Numeric);
        t.AddField("FOTO", db::FieldType::Blob);
        t.CreateDataSet();
        t.Append();
        t.FieldByName("ID").SetAsInteger(1);
        t.FieldByName("NOME").SetAsString("um");
        t.FieldByName("VALOR").SetAsFloat(10.5);
        t.Post();
    }
};

}  // namespace

TEST_F(ChangedRecord, VerificaDadosAlteradosSeesOnlyRealDifferences) {
    EXPECT_FALSE(VerificaDadosAlterados(nullptr));
    EXPECT_FALSE(VerificaDadosAlterados(&t)) << "browsing: nothing counts";

    t.Edit();
    EXPECT_FALSE(VerificaDadosAlterados(&t));
    t.FieldByName("NOME").SetAsString("outro");
    EXPECT_TRUE(VerificaDadosAlterados(&t));
    t.FieldByName("NOME").SetAsString("um");
    EXPECT_FALSE(VerificaDadosAlterados(&t)) << "changed and changed back";
    t.FieldByName("VALOR").SetAsString("10,50");
    EXPECT_FALSE(VerificaDadosAlterados(&t)) << "the same number typed otherwise";
    t.FieldByName("FOTO").SetValue(QByteArray("\x89PNG", 4));
    EXPECT_TRUE(VerificaDadosAlterados(&t)) << "blob content changed";
    t.Cancel();

    t.Append();
    EXPECT_FALSE(VerificaDadosAlterados(&t)) << "a new record with every field null";
    t.FieldByName("VALOR").SetAsFloat(0);
    EXPECT_TRUE(VerificaDadosAlterados(&t)) << "a default filled on a new record";
    t.Cancel();

    t.Close();
    EXPECT_FALSE(VerificaDadosAlterados(&t));
}

TEST(ControlRoutines, VerificaDadosAlteradosOnAServerRow) {
    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    {
        db::Database banco("Data_Base");
        banco.attach(conn);
        db::Query q;
        q.CachedUpdates = true;
        q.SetSQL("select codigo_banco, nome, ispb from korva_fin.banco where codigo_banco = 1");
        q.Open();
        q.Edit();
        q.FieldByName("ISPB").SetAsString("00000000");
        EXPECT_FALSE(VerificaDadosAlterados(&q)) << "the stored value typed again";
        q.FieldByName("NOME").SetAsString("Outro nome");
        EXPECT_TRUE(VerificaDadosAlterados(&q));
        q.Close();
        q.SetSQL("select codigo_banco from korva_fin.banco where 1 = 0");
        q.Open();
        EXPECT_FALSE(VerificaDadosAlterados(&q)) << "an empty query";
    }
    PQfinish(conn);
}

TEST(ControlRoutines, NomeEstacao) {
    struct Case {
        const char* client;
        const char* expected;
    } cases[] = {
        {"", "PC-FAZENDA01"},
        {"   ", "PC-FAZENDA01"},
        {"Console", "PC-FAZENDA01"},
        {"MS Sans Serif", "PC-FAZENDA01"},
        {"abc", "PC-FAZENDA01"},
        {" ab ", "PC-FAZENDA01"},
        {"term?01", "PC-FAZENDA01"},
        {"term\xc3\xbf"
         "01",
         "PC-FAZENDA01"},
        {"balcao ", "BALCAO "},
        {"caixa-2", "CAIXA-2"},
        {"estação1", "ESTAçãO1"},
        {"console", "CONSOLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        EXPECT_EQ(NomeEstacao(QString::fromUtf8(c.client), "pc-fazenda01"),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(NomeEstacao("", "servidor-abate-principal"), "SERVIDOR-ABATE-")
        << "the computer name fits a 16-character buffer";
    EXPECT_FALSE(RetornaNomeEstacao().isEmpty());
}

TEST(ControlRoutines, IIf) {
    EXPECT_EQ(IIf(true, 1, 2), QVariant(1));
    EXPECT_EQ(IIf(false, 1, 2), QVariant(2));
    EXPECT_EQ(IIf(0, "a", "b"), QVariant("b"));
    EXPECT_EQ(IIf(3.5, "a", "b"), QVariant("a"));
    EXPECT_EQ(IIf(QString("1"), "a", "b"), QVariant("a"));
    EXPECT_EQ(IIf(QString("0"), "a", "b"), QVariant("b"));
    EXPECT_EQ(IIf(QString("True"), "a", "b"), QVariant("a"));
    EXPECT_THROW(IIf(QVariant(), "a", "b"), db::Error);
    EXPECT_THROW(IIf(QString("sim"), "a", "b"), db::Error);
}
