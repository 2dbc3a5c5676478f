#include "kit_test_util.h"

#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"

#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using namespace korva::ui;
using namespace korva::ui::test;

namespace {

// A dialog of the usual kind: Enter moves on (memos keep it), Esc leaves.
class TF_Teste : public Form {
  public:
    explicit TF_Teste(QWidget* owner = nullptr) : Form(owner) {
        setClassName("TF_Teste");
        setObjectName("F_Teste");
        auto* lay = new QVBoxLayout(this);
        Edit1 = add<Edit>("Edit1", lay);
        Edit2 = add<Edit>("Edit2", lay);
        Memo1 = add<Memo>("Memo1", lay);
        Edit3 = add<Edit>("Edit3", lay);
        Button1 = add<Button>("Button1", lay);
        Button1->setText("&OK");
        B_Grava = add<SpeedButton>("B_Grava", lay);
        KeyPreview = true;
        keyRules().enterMovesFocus = true;
        keyRules().enterByRole[EnterRole::Memo] = EnterAction::PassOn;
        bindKey(QKeyCombination(Qt::Key_Escape), [this] { Close(); });
    }

    template <class T>
    T* add(const char* name, QVBoxLayout* lay) {
        auto* w = new T(this);
        w->setObjectName(name);
        lay->addWidget(w);
        return w;
    }

    Edit* Edit1;
    Edit* Edit2;
    Memo* Memo1;
    Edit* Edit3;
    Button* Button1;
    SpeedButton* B_Grava;
    QStringList events;

  protected:
    void FormCreate() override { events << "create"; }
    void FormShow() override { events << "show"; }
    void FormActivate() override { events << "activate"; }
    void FormCloseQuery(bool& can) override {
        events << "closequery";
        can = allowClose;
    }
    void FormClose(CloseAction& a) override {
        events << "close";
        a = closeAction;
    }

  public:
    bool allowClose = true;
    CloseAction closeAction = caHide;
};

class FormTest : public UiTest {};

TEST_F(FormTest, ClassNameNameAndComponentsInCreationOrder) {
    auto* f = Form::make<TF_Teste>();
    EXPECT_EQ(f->ClassName(), "TF_Teste");
    EXPECT_TRUE(f->InheritsFrom(u"TForm"));
    EXPECT_TRUE(f->InheritsFrom(u"TWinControl"));
    EXPECT_EQ(f->Name(), "F_Teste");
    EXPECT_EQ(f->events, QStringList({"create"}));
    QStringList names;
    for (Component* c : f->Components()) names << c->Name();
    EXPECT_EQ(names, QStringList({"Edit1", "Edit2", "Memo1", "Edit3", "Button1", "B_Grava"}));
    EXPECT_EQ(f->FindComponent("memo1"), f->Memo1);
    EXPECT_EQ(f->Edit1->ClassName(), "TEdit");
    EXPECT_TRUE(f->Edit1->InheritsFrom(u"TCustomEdit"));
    EXPECT_TRUE(f->Memo1->InheritsFrom(u"TCustomEdit"));
    EXPECT_FALSE(f->B_Grava->IsWindowed());
    EXPECT_EQ(f->B_Grava->ClassName(), "TSpeedButton");
    std::vector<Control*> kids = f->Children();
    ASSERT_EQ(kids.size(), 6u);
    EXPECT_EQ(kids[2], f->Memo1);
    EXPECT_EQ(f->Memo1->Parent(), f);
    delete f;
}

// The window's index of names answers as a walk of its components would: the first created of
// a name, a control added, renamed, deleted or moved to another window after the index was built.
TEST_F(FormTest, FindComponentFollowsControlsAddedRenamedDeletedAndMoved) {
    auto* f = Form::make<TF_Teste>();
    auto* outra = Form::make<TF_Teste>();
    EXPECT_EQ(f->find<Edit>("EDIT2"), f->Edit2);
    EXPECT_EQ(f->FindComponent("Nenhum"), nullptr);
    auto* novo = new Edit(f);
    novo->setObjectName("Edit2");  // a second of the name: the first created still answers
    EXPECT_EQ(f->FindComponent("Edit2"), f->Edit2);
    auto* tardio = new Edit(f);
    EXPECT_EQ(f->FindComponent("Tardio"), nullptr);
    tardio->setObjectName("Tardio");  // named after the index saw it
    EXPECT_EQ(f->FindComponent("tardio"), tardio);
    f->Edit3->setObjectName("Edit3b");
    EXPECT_EQ(f->FindComponent("Edit3"), nullptr);
    EXPECT_EQ(f->FindComponent("Edit3b"), f->Edit3);
    delete f->Edit2;
    f->Edit2 = nullptr;
    EXPECT_EQ(f->FindComponent("Edit2"), novo) << "the one left of the name";
    f->Memo1->setParent(outra);
    EXPECT_EQ(f->FindComponent("Memo1"), nullptr) << "now the other window's";
    EXPECT_EQ(outra->FindComponent("Memo1"), f->Memo1) << "there the first created of the name";
    delete outra;
    delete f;
}

// Enter moves to the next control in tab order, except in a memo, where it starts a line.
TEST_F(FormTest, EnterMovesToTheNextControlButNotInMemos) {
    TF_Teste f;
    f.create();
    showActive(&f);
    struct Case {
        Control* from;
        Control* to;
    } cases[] = {{f.Edit1, f.Edit2}, {f.Edit2, f.Memo1}, {f.Memo1, f.Memo1}, {f.Edit3, f.Button1}};
    for (const Case& c : cases) {
        f.SetActiveControl(c.from);
        ASSERT_EQ(f.ActiveControl(), c.from);
        key(Qt::Key_Return);
        EXPECT_EQ(f.ActiveControl(), c.to) << c.from->Name().toStdString();
    }
    f.SetActiveControl(f.Memo1);
    f.Memo1->SetText("");
    type("a");
    key(Qt::Key_Return);
    type("b");
    EXPECT_EQ(f.Memo1->Lines(), QStringList({"a", "b"}));
    EXPECT_EQ(f.ActiveControl(), f.Memo1);
}

TEST_F(FormTest, EscClosesTheDialog) {
    TF_Teste f;
    f.create();
    showActive(&f);
    f.SetActiveControl(f.Edit2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.events.mid(f.events.size() - 2), QStringList({"closequery", "close"}));
}

TEST_F(FormTest, EscOnAModalWindowReturnsCancel) {
    TF_Teste f;
    f.create();
    QTimer::singleShot(0, &f, [&] {
        (void)QTest::qWaitForWindowActive(&f);
        f.SetActiveControl(f.Edit1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(f.ShowModal(), mrCancel);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.events.contains("show"));
    EXPECT_TRUE(f.events.contains("activate"));
}

TEST_F(FormTest, ModalResultClosesAndCloseHandlersCanKeepTheWindowOpen) {
    TF_Teste f;
    f.create();
    f.Button1->ModalResult = mrOk;
    int pass = 0;
    QTimer::singleShot(0, &f, [&] {
        (void)QTest::qWaitForWindowActive(&f);
        f.allowClose = false;  // the query refuses: the window stays
        click(f.Button1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.allowClose = true;
        f.closeAction = caNone;  // FormClose keeps it open too
        click(f.Button1);
        EXPECT_TRUE(f.isVisible());
        f.closeAction = caHide;
        ++pass;
        click(f.Button1);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(pass, 1);
}

TEST_F(FormTest, AModalResultSetWhileShowingEndsTheModalDisplay) {
    TF_Teste f;
    f.create();
    f.OnShow = [&] { f.SetModalResult(mrOk); };  // a dialog that answers at once
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FormTest, CloseActionFreeReleasesTheWindow) {
    QPointer<TF_Teste> f = Form::make<TF_Teste>();
    f->closeAction = caFree;
    f->Show();
    f->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(FormTest, OwnedWindowsDieWithTheirOwnerAndAreNotChildWidgets) {
    auto* owner = Form::make<TF_Teste>();
    QPointer<TF_Teste> owned = Form::make<TF_Teste>(owner);
    EXPECT_TRUE(owned->isWindow());
    EXPECT_EQ(owner->Children().size(), 6u);  // the owned window is not a contained control
    std::vector<Component*> comps = owner->Components();
    EXPECT_EQ(comps.back(), owned.data());  // but it is one of the owner's components
    EXPECT_EQ(comps.size(), 7u);
    delete owner;
    EXPECT_TRUE(owned.isNull());
}

// Freeing an owner destroys each owned window once, however many it owns.
TEST_F(FormTest, FreeingAnOwnerDestroysEveryOwnedWindowOnce) {
    auto* owner = Form::make<TF_Teste>();
    int destruidas = 0;
    std::vector<QPointer<TF_Teste>> owned;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(Form::make<TF_Teste>(owner));
        owned.back()->OnDestroy = [&] { ++destruidas; };
    }
    owner->Free();
    EXPECT_EQ(destruidas, 3);
    for (const auto& o : owned) EXPECT_TRUE(o.isNull());
}

// An exit handler that refuses keeps the focus in its editor; the click that moved the focus
// does not happen.
TEST_F(FormTest, ExitRefusalKeepsTheFocusAndCancelsTheClick) {
    TF_Teste f;
    f.create();
    int clicks = 0;
    bool refuse = true;
    f.Button1->OnClick = [&] { ++clicks; };
    f.Edit1->OnExit = [&] {
        if (!refuse) return;
        MessageDlg("Código inválido!", mtWarning, mbOK);
        korva::db::abortSilently();
    };
    showActive(&f);
    f.SetActiveControl(f.Edit1);

    click(f.Button1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    ASSERT_EQ(Dialogs::log().size(), 1);
    EXPECT_EQ(Dialogs::log()[0].text, "Código inválido!");

    key(Qt::Key_Tab);  // Tab is refused as well
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    key(Qt::Key_Return);  // and Enter
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    EXPECT_EQ(Dialogs::log().size(), 3);
    EXPECT_TRUE(errors.isEmpty());

    // A later click on the button, once the exit accepts, runs it.
    refuse = false;
    click(f.Button1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.ActiveControl(), f.Button1);
}

// An exit handler that moves the focus runs once: the move it makes runs no exit handler (its
// own or another's), and the move that ran it ends where it put the focus, by Tab, by a click
// or by the code's own focus change alike.
TEST_F(FormTest, AnExitHandlerThatMovesTheFocusRunsOnceAndHasTheLastWord) {
    TF_Teste f;
    f.create();
    QStringList seen;
    f.Edit1->OnExit = [&] {
        seen << "exit1";
        f.Edit2->SetFocus();
    };
    f.Edit2->OnEnter = [&] { seen << "enter2"; };
    f.Edit2->OnExit = [&] {
        seen << "exit2";
        f.Edit1->SetFocus();
    };
    showActive(&f);
    const auto deEdit1 = [&](const std::function<void()>& move) {
        f.SetActiveControl(f.Edit1);
        seen.clear();
        move();
        EXPECT_EQ(seen, QStringList({"exit1", "enter2"}));
        EXPECT_EQ(f.ActiveControl(), f.Edit2);
    };
    deEdit1([&] { f.SetActiveControl(f.Button1); });
    deEdit1([&] { key(Qt::Key_Tab); });
    deEdit1([&] { click(f.Button1); });
    // Leaving Edit2 goes back to Edit1 the same way, once.
    seen.clear();
    f.SetActiveControl(nullptr);
    EXPECT_EQ(seen, QStringList({"exit2"}));
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(FormTest, ToolButtonsTakeNoFocusSoTheEditorKeepsIt) {
    TF_Teste f;
    f.create();
    int exits = 0, clicks = 0;
    f.Edit1->OnExit = [&] { ++exits; };
    f.B_Grava->OnClick = [&] { ++clicks; };
    showActive(&f);
    f.SetActiveControl(f.Edit1);
    click(f.B_Grava);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
}

TEST_F(FormTest, TakingTheFocusAwayRunsTheExitAndPropagatesItsRefusal) {
    TF_Teste f;
    f.create();
    QStringList seen;
    f.Edit1->OnEnter = [&] { seen << "enter1"; };
    f.Edit1->OnExit = [&] {
        seen << "exit1";
        if (f.Edit1->Text() == "x") korva::db::abortSilently();
    };
    f.Edit2->OnEnter = [&] { seen << "enter2"; };
    showActive(&f);
    f.SetActiveControl(f.Edit1);
    f.Edit1->SetText("x");
    EXPECT_THROW(f.SetActiveControl(nullptr), korva::db::Abort);
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    f.Edit1->SetText("ok");
    f.SetActiveControl(nullptr);
    EXPECT_EQ(f.ActiveControl(), nullptr);
    f.SetActiveControl(f.Edit2);
    EXPECT_EQ(seen, QStringList({"enter1", "exit1", "exit1", "enter2"}));
}

TEST_F(FormTest, ContainersSeeEnterAndExitWhenTheFocusCrossesThem) {
    TF_Teste f;
    auto* panel = new Panel(&f);
    panel->setObjectName("Panel1");
    auto* inner = new Edit(panel);
    inner->setObjectName("EditPainel");
    f.layout()->addWidget(panel);
    f.create();
    QStringList seen;
    panel->OnEnter = [&] { seen << "panel+"; };
    panel->OnExit = [&] { seen << "panel-"; };
    inner->OnEnter = [&] { seen << "inner+"; };
    inner->OnExit = [&] { seen << "inner-"; };
    f.Edit1->OnEnter = [&] { seen << "edit1+"; };
    showActive(&f);
    EXPECT_EQ(seen, QStringList({"edit1+"}));  // the first control takes the focus on show
    seen.clear();
    f.SetActiveControl(inner);
    f.SetActiveControl(f.Edit1);
    EXPECT_EQ(seen, QStringList({"panel+", "inner+", "inner-", "panel-", "edit1+"}));
    EXPECT_EQ(inner->Parent(), panel);
    EXPECT_EQ(panel->Children(), std::vector<Control*>({inner}));
}

// Shortcuts: the control's context menu, the window's menu and its key table come before
// the control; KeyPreview handlers before the control's own.
TEST_F(FormTest, ShortcutsAndKeyPreviewComeBeforeTheControl) {
    TF_Teste f;
    auto* menu = new PopupMenu(&f);
    menu->setObjectName("PopupMenu1");
    QStringList seen;
    MenuItem* novo =
        menu->AddItem("Novo1", "&Novo", QKeySequence(Qt::Key_Insert), [&] { seen << "novo"; });
    MenuItem* grava = menu->AddItem("Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S),
                                    [&] { seen << "grava"; });
    f.SetPopupMenu(menu);
    f.bindKey(QKeyCombination(Qt::CTRL, Qt::Key_P), [&] { seen << "imprime"; });
    f.create();
    f.Edit1->OnKeyPress = [&](QChar& k) {
        seen << QString("edit:") + k;
        if (k == u'a') k = u'b';  // a handler may change the key
    };
    f.OnFormKeyPress = [&](QChar& k) {
        seen << QString("form:") + k;
        if (k == u'z') k = QChar();  // or swallow it
    };
    showActive(&f);
    f.SetActiveControl(f.Edit1);
    key(Qt::Key_Insert);
    key(Qt::Key_S, Qt::ControlModifier);
    key(Qt::Key_P, Qt::ControlModifier);
    grava->SetEnabled(false);
    key(Qt::Key_S, Qt::ControlModifier);  // disabled: not a shortcut
    type("az");
    EXPECT_EQ(seen, QStringList({"novo", "grava", "imprime", "form:a", "edit:a", "form:z"}));
    EXPECT_EQ(f.Edit1->Text(), "b");
    EXPECT_EQ(menu->Items().size(), 2u);
    EXPECT_EQ(novo->ClassName(), "TMenuItem");
    EXPECT_EQ(menu->ClassName(), "TPopupMenu");
}

TEST_F(FormTest, ControlPropertiesReadAndSet) {
    TF_Teste f;
    f.create();
    Edit* e = f.Edit1;
    e->SetTag(3);
    EXPECT_EQ(e->Tag(), 3);
    e->SetEnabled(false);
    EXPECT_FALSE(e->Enabled());
    e->SetEnabled(true);
    e->SetReadOnly(true);
    EXPECT_TRUE(e->ReadOnly());
    EXPECT_TRUE(e->TabStop());
    e->SetTabStop(false);
    EXPECT_FALSE(e->TabStop());
    EXPECT_TRUE(e->Visible());  // its own visibility, window not shown
    e->Hide();
    EXPECT_FALSE(e->Visible());
    e->SetColor(colors::clMenu);
    EXPECT_EQ(e->Color(), colors::clMenu);
    EXPECT_EQ(fromTColor(6956042), QColor(10, 36, 106));
    EXPECT_EQ(toTColor(QColor(10, 36, 106)), 6956042);
    e->SetBounds(5, 6, 70, 26);
    EXPECT_EQ(e->Left(), 5);
    EXPECT_EQ(e->Width(), 70);
    // A disabled panel does not make its children's own Enabled false.
    auto* p = new Panel(&f);
    auto* inner = new Edit(p);
    p->SetEnabled(false);
    EXPECT_TRUE(inner->Enabled());
    EXPECT_FALSE(inner->isEnabled());
}

TEST_F(FormTest, PageControlPagesAreControlsEvenWhenALayoutMadeThemPlain) {
    TF_Teste f;
    auto* pc = new PageControl(&f);
    pc->addTab(new QWidget, "Plain");  // as a layout file makes them
    TabSheet* t2 = pc->AddPage("TabSheet2", "Segunda");
    auto* onPage = new Edit(t2);
    f.create();
    ASSERT_EQ(pc->PageCount(), 2);
    Control* p0 = pc->Pages(0);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ(p0->ClassName(), "TTabSheet");
    EXPECT_EQ(p0->TextProperty("Caption"), "Plain");
    EXPECT_TRUE(p0->SetTextProperty("Caption", "Primeira"));
    EXPECT_EQ(pc->tabText(0), "Primeira");
    std::vector<Control*> pages = pc->Children();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1], t2);
    EXPECT_EQ(onPage->Parent(), t2);
    int changes = 0;
    bool allow = false;
    pc->OnChange = [&] { ++changes; };
    pc->OnChanging = [&](bool& a) { a = allow; };
    pc->SetActivePage(t2);  // from code: no handlers
    EXPECT_EQ(pc->ActivePage(), t2);
    EXPECT_EQ(changes, 0);
    showActive(&f);
    QTabBar* bar = pc->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_EQ(pc->ActivePageIndex(), 1);  // refused by OnChanging
    EXPECT_EQ(changes, 0);
    allow = true;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_EQ(pc->ActivePageIndex(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(FormTest, RadioGroupButtonsAreItsChildren) {
    TF_Teste f;
    auto* rg = new RadioGroup(&f);
    rg->SetItems({"Vivo", "Morto", "Ambos"});
    int clicks = 0;
    rg->OnClick = [&] { ++clicks; };
    EXPECT_EQ(rg->Children().size(), 3u);
    EXPECT_EQ(rg->Children()[0]->ClassName(), "TRadioButton");
    EXPECT_TRUE(rg->InheritsFrom(u"TCustomRadioGroup"));
    rg->SetItemIndex(1);
    EXPECT_EQ(clicks, 1);
    clickBox(rg->Buttons(2));
    EXPECT_EQ(rg->ItemIndex(), 2);
    EXPECT_EQ(clicks, 2);
    rg->SetReadOnly(true);
    clickBox(rg->Buttons(0));
    EXPECT_EQ(rg->ItemIndex(), 2);
    EXPECT_TRUE(rg->Buttons(2)->isChecked());
    EXPECT_FALSE(rg->Buttons(0)->isChecked());
}

}  // namespace

namespace {

// Outside test mode the refusal shows a real message box, whose own event loop runs inside
// the focus change; the focus still stays and the click is still dropped.
TEST_F(FormTest, ExitRefusalWithARealMessageBox) {
    Dialogs::setTestMode(false);
    TF_Teste f;
    f.create();
    int clicks = 0;
    f.Button1->OnClick = [&] { ++clicks; };
    f.Edit1->OnExit = [&] {
        QTimer::singleShot(50, [] {
            if (QWidget* box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
        MessageBox("Código inválido!", kAtencao, MB_OK | MB_ICONWARNING);
        korva::db::abortSilently();
    };
    showActive(&f);
    f.SetActiveControl(f.Edit1);
    click(f.Button1);
    Dialogs::setTestMode(true);
    EXPECT_EQ(clicks, 0);
    QApplication::processEvents();
    EXPECT_EQ(f.ActiveControl(), f.Edit1);
    ASSERT_EQ(Dialogs::log().size(), 1);
    EXPECT_EQ(Dialogs::log()[0].result, IDOK);
}

}  // namespace

// A window without an owner (the shared lookup dialog) shown from a modal dialog stands in
// front of that dialog: the dialog is its transient parent.
TEST_F(FormTest, AnOwnerlessModalWindowOpensInFrontOfTheModalDialogThatAskedForIt) {
    TF_Teste dialogo, pesquisa;
    dialogo.create();
    pesquisa.create();
    QWindow* diante = nullptr;
    QTimer::singleShot(0, &dialogo, [&] {
        QTimer::singleShot(0, &pesquisa, [&] {
            diante = pesquisa.windowHandle() ? pesquisa.windowHandle()->transientParent() : nullptr;
            pesquisa.SetModalResult(mrOk);
        });
        pesquisa.ShowModal();
        dialogo.SetModalResult(mrOk);
    });
    dialogo.ShowModal();
    ASSERT_TRUE(dialogo.windowHandle());
    EXPECT_EQ(diante, dialogo.windowHandle());
}
