#include "frame/module/NumEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"

#include <QKeySequence>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace korva::frame;

namespace {

struct Window : ::testing::Test {
    QWidget w;
    TNumEdit* e = new TNumEdit(&w);
    QLineEdit* other = new QLineEdit(&w);
    void SetUp() override {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(e);
        l->addWidget(other);
        w.show();
        QApplication::setActiveWindow(&w);
        e->setFocus();
        QCoreApplication::processEvents();
    }
    void type(const QString& keys) {
        for (QChar c : keys) QTest::keyClick(e, c.toLatin1());
    }
};

}  // namespace

TEST(NumEditParse, ReadsDigitsAndTheFirstSeparator) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"abc", 0},        {"-0", 0}, {"1.234,5", 1234.5}, {"-12,34", -12.34},
                 {"12,3,4", 12.34}, {"", 0},   {"x9y", 9}};
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(NumEditParse(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST_F(Window, TypingKeepsAtMostTheDecimals) {
    ASSERT_TRUE(e->hasFocus());
    EXPECT_EQ(e->text(), "0,00");
    type("12,34");
    EXPECT_EQ(e->text(), "12,34");
    int beeps = e->beeps();
    type("5");
    EXPECT_EQ(e->text(), "12,34");
    EXPECT_EQ(e->beeps(), beeps + 1);
    e->setCursorPosition(3);
    type("5");
    EXPECT_EQ(e->text(), "12,53");
}

TEST_F(Window, SeparatorAndSign) {
    type("12,34");
    e->setCursorPosition(0);
    type(".");
    EXPECT_EQ(e->cursorPosition(), 3) << "the caret jumps after the comma";
    type("-");
    EXPECT_EQ(e->text(), "-12,34");
    e->setCursorPosition(3);
    type("-");
    EXPECT_EQ(e->text(), "12,34");
    e->SetValue(0);
    e->setCursorPosition(1);
    type("-");
    EXPECT_EQ(e->text(), "0,00");
    int beeps = e->beeps();
    type("a");
    EXPECT_EQ(e->beeps(), beeps + 1);
    e->SetDecimals(0);
    e->setCursorPosition(1);
    type(",");
    EXPECT_EQ(e->beeps(), beeps + 2);
}

TEST_F(Window, RangeCheckOnExitKeepsTheFocus) {
    e->MinValue = 1;
    e->MaxValue = 10;
    int out = 0, exits = 0;
    e->OnOutOfRange = [&](TNumEdit&) { ++out; };
    e->OnExit = [&](TNumEdit&) { ++exits; };
    type("11");
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(out, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(e->hasFocus());
    e->selectAll();
    type("10");
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(e->hasFocus());
}

TEST_F(Window, UnfocusedShowsTheFormattedNumber) {
    e->SetValue(1234567.8);
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->text(), "1.234.567,80");
    EXPECT_DOUBLE_EQ(e->Value(), 1234567.8);
    e->SetShowSeparator(false);
    EXPECT_EQ(e->text(), "1234567,80");
    e->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->text(), "1234567,80");
    EXPECT_EQ(e->selectedText(), "1234567,80");
}

// A code or number field with nothing in it shows an empty text, focused or not, and reads as
// 0; a typed number shows as any other.
TEST_F(Window, ZeroShowsEmptyWhereAskedFor) {
    e->SetDecimals(0);
    e->SetZeroEmBranco(true);
    e->SetValue(0);
    EXPECT_EQ(e->text(), "") << "focused";
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->text(), "") << "unfocused";
    EXPECT_DOUBLE_EQ(e->Value(), 0);
    e->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->text(), "");
    type("15235");
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(e->text(), "15.235");
    EXPECT_DOUBLE_EQ(e->Value(), 15235);
    e->SetZeroEmBranco(false);
    e->SetValue(0);
    EXPECT_EQ(e->text(), "0") << "without it, zero shows";
}

// Enter and Esc are the window's: the edit neither beeps nor keeps them, so they reach the
// parent when no window rule took them first.
TEST_F(Window, EnterAndEscGoOnToTheParent) {
    struct Pai : QObject {
        QStringList vistas;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::KeyPress)
                vistas << QKeySequence(static_cast<QKeyEvent*>(ev)->key()).toString();
            return false;
        }
    } pai;
    w.installEventFilter(&pai);
    type("12");
    const int beeps = e->beeps();
    const QString antes = e->text();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(e, k);
    EXPECT_EQ(e->beeps(), beeps);
    EXPECT_EQ(pai.vistas, (QStringList{"Return", "Enter", "Esc"}));
    EXPECT_EQ(e->text(), antes) << "the value stays";
}

// ---------------------------------------------------------------- a window being destroyed

namespace {

// A window whose numeric edit's handlers reach the window's own members, as a window's handlers
// do: run on a window being destroyed, they would reach members already gone.
class TF_JanelaNumero : public korva::ui::Form {
  public:
    TF_JanelaNumero(int& chamadas) : m_chamadas(chamadas) {
        setClassName(QStringLiteral("TF_JanelaNumero"));
        auto* l = new QVBoxLayout(this);
        NumEdit1 = new TNumEdit(this);
        NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
        NumEdit1->MinValue = 0;
        NumEdit1->MaxValue = 100;
        Edit1 = new QLineEdit(this);
        l->addWidget(NumEdit1);
        l->addWidget(Edit1);
        NumEdit1->OnExit = [this](TNumEdit& e) { m_saidas.push_back(e.Value()), ++m_chamadas; };
        NumEdit1->OnOutOfRange = [this](TNumEdit&) {
            ++m_chamadas;
            korva::ui::MessageDlg(QStringLiteral("Valor acima do limite"), korva::ui::mtError,
                                  korva::ui::mbOK);
            throw std::runtime_error("acima do limite");
        };
    }
    TNumEdit* NumEdit1;
    QLineEdit* Edit1;

  private:
    std::vector<double> m_saidas;
    int& m_chamadas;
};

// The window shown, with `valor` typed into its focused numeric edit.
TF_JanelaNumero* digitada(int& chamadas, const char* valor) {
    auto* w = korva::ui::Form::make<TF_JanelaNumero>(chamadas);
    w->Show();
    QApplication::setActiveWindow(w);
    w->NumEdit1->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(w->NumEdit1, QString::fromLatin1(valor));
    return w;
}

}  // namespace

TEST(NumEditJanela, AWindowBeingDestroyedRunsNoHandlerOfItsFocusedEdit) {
    korva::ui::Dialogs::reset();
    korva::ui::Dialogs::setTestMode(true);
    struct Caso {
        const char* valor;
        bool free;  // Free() (FormDestroy first) or a plain delete
    } casos[] = {{"42", false}, {"42", true}, {"150", false}, {"150", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + (c.free ? " Free" : " delete"));
        int chamadas = 0;
        TF_JanelaNumero* w = digitada(chamadas, c.valor);
        ASSERT_TRUE(w->NumEdit1->hasFocus());
        korva::ui::Dialogs::clearLog();
        EXPECT_NO_THROW(c.free ? w->Free() : delete w);
        EXPECT_EQ(chamadas, 0);
        EXPECT_TRUE(korva::ui::Dialogs::texts().isEmpty());
    }
    // Leaving the edit of a whole window runs its exit.
    int chamadas = 0;
    TF_JanelaNumero* w = digitada(chamadas, "42");
    w->Edit1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(chamadas, 1);
    delete w;
}
