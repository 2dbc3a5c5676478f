// The dialog base windows on the offscreen platform, driven by real keys and clicks on controls
// found by their names: Esc through the exit menu item, Enter by window class, the OK/Cancel
// dialogs, the consultation window's find and title sort (on a real database), the e-mail
// password prompt.
#include "frame/module/AutenticaSenha.h"
#include "frame/bases/DialogBases.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"
#include "tests/platform/ui/kit_test_util.h"
#include "tests/support/testdb.h"

#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace korva;
using namespace korva::frame;
using namespace korva::ui;
using namespace korva::ui::test;
namespace kt = korva::test;

namespace {

// ---------------------------------------------------------------- helpers

// A control of a window, by its name; fails the test when there is none of that kind.
template <class T>
T* controle(Form& f, const char* nome) {
    T* c = f.find<T>(QString::fromLatin1(nome));
    EXPECT_NE(c, nullptr) << nome;
    return c;
}

// Shows f modally and runs `passos` once it is up and active; `passos` should end the modal
// display. A window still open after 10 s is closed by force and the test fails, so nothing
// hangs.
int mostraModal(Form& f, std::function<void()> passos) {
    QTimer::singleShot(0, &f, [&f, passos] {
        (void)QTest::qWaitForWindowActive(&f);
        passos();
    });
    QTimer guarda;
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, &f, [&f] {
        ADD_FAILURE() << "the modal window was left open";
        f.QDialog::done(0);
    });
    guarda.start(10000);
    return f.ShowModal();
}

// A dialog of class Base with a few controls of every role in its client area, in tab order:
// Edit1, Memo1, DBGrid1 (a plain grid over three columns), CxGrid1 (a grid-pack grid), Edit2.
template <class Base>
class Janela : public Base {
  public:
    Janela() {
        auto* lay = new QVBoxLayout(this->ClientArea());
        Edit1 = adiciona<Edit>("Edit1", lay);
        Memo1 = adiciona<Memo>("Memo1", lay);
        openTable(T_Lote,
                  {{"SEQUENCIA", db::FieldType::Integer},
                   {"ESPECIE", db::FieldType::Text},
                   {"PESO", db::FieldType::Numeric}},
                  {{"1", "Boi", "10.5"}, {"2", "Vaca", "21"}});
        DS_Lote.SetDataSet(&T_Lote);
        DBGrid1 = adiciona<DBGrid>("DBGrid1", lay);
        DBGrid1->SetDataSource(&DS_Lote);
        CxGrid1 = adiciona<CxGrid>("CxGrid1", lay);
        CxGrid1->View()->SetDataSource(&DS_Lote);
        Edit2 = adiciona<Edit>("Edit2", lay);
        this->resize(500, 500);
    }
    template <class T>
    T* adiciona(const char* nome, QVBoxLayout* lay) {
        auto* w = new T(this->ClientArea());
        w->setObjectName(nome);
        lay->addWidget(w);
        return w;
    }
    db::MemTable T_Lote;
    db::DataSource DS_Lote;
    Edit* Edit1;
    Memo* Memo1;
    DBGrid* DBGrid1;
    CxGrid* CxGrid1;
    Edit* Edit2;
    int fechamentos = 0;

  protected:
    void FormClose(CloseAction& a) override {
        ++fechamentos;
        Base::FormClose(a);
    }
};

class DialogBasesTest : public UiTest {};

// ---------------------------------------------------------------- look

struct Texto {
    const char* componente;
    QString legenda;
    QString dica;
};

void confereTextos(Form& f, const std::vector<Texto>& textos) {
    for (const Texto& t : textos) {
        Component* c = f.FindComponent(QString::fromLatin1(t.componente));
        ASSERT_NE(c, nullptr) << t.componente;
        if (auto* b = dynamic_cast<SpeedButton*>(c)) {
            EXPECT_EQ(b->Caption(), t.legenda) << t.componente;
            EXPECT_EQ(b->Hint(), t.dica) << t.componente;
        } else if (auto* m = dynamic_cast<MenuItem*>(c)) {
            EXPECT_EQ(m->Caption(), t.legenda) << t.componente;
        }
    }
}

TEST_F(DialogBasesTest, CaptionsHintsAndMenuItemsOfEachClass) {
    struct Caso {
        std::function<Form*()> cria;
        QString classe;
        QStringList ancestrais;
        QString titulo;
        std::vector<Texto> textos;
    };
    const QString semTitulo = "<Inserir um Título>";
    const std::vector<Caso> casos = {
        {[] { return Form::make<TF_Global_Form5>(); }, "TF_Global_Form5", {"TForm"}, semTitulo, {}},
        {[] { return Form::make<TF_Global_Form>(); }, "TF_Global_Form", {"TForm"}, semTitulo, {}},
        {[] { return Form::make<TF_Single_Form5>(); },
         "TF_Single_Form5",
         {"TF_Global_Form5"},
         semTitulo,
         {{"B_Sair", "&Sair", "Fechar a tela"}, {"Sair1", "&Sair", {}}}},
        {[] { return Form::make<TF_Single_Form>(); },
         "TF_Single_Form",
         {"TF_Global_Form"},
         semTitulo,
         {{"B_Sair", "&Sair", "Cerra la pantalla"}, {"Sair1", "&Salir", {}}}},
        {[] { return Form::make<TF_Consult_Form5>(); },
         "TF_Consult_Form5",
         {"TF_Single_Form5", "TF_Global_Form5"},
         semTitulo,
         {{"B_Sair", "&Sair", "Fechar a janela"},
          {"Sair1", "&Sair", {}},
          {"B_Localiza", "&Localizar", "Localiza um registro"},
          {"b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado"},
          {"b_imprime", "&Imprime", "Imprimir os dados da consulta"},
          {"b_grafico", "&Gráfico", "Exibir o gráfico da consulta"}}},
        {[] { return Form::make<TFilter5>(); },
         "TFilter5",
         {"TForm"},
         "Filter5",
         {{"SpeedButton2", "&OK", {}}, {"SpeedButton1", "&Cancela", {}}}},
        {[] { return Form::make<TFilter>(); },
         "TFilter",
         {"TForm"},
         "Filter",
         {{"B_OK", "&OK", {}}, {"B_Cancela", "&Cancela", {}}}},
        {[] { return Form::make<TF_AutenticaSenha>(); },
         "TF_AutenticaSenha",
         {"TF_Single_Form5", "TF_Global_Form5"},
         "Autenticação da Senha de Email",
         {{"B_Sair", "C&ancelar", "Fechar a tela cancelando o processo"},
          {"B_Confirma", "&Confirmar", "Confirmar a Senha"},
          {"Sair1", "&Sair", {}}}},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<Form> f(c.cria());
        SCOPED_TRACE(c.classe.toStdString());
        EXPECT_EQ(f->ClassName(), c.classe);
        for (const QString& a : c.ancestrais) EXPECT_TRUE(f->InheritsFrom(a)) << a.toStdString();
        EXPECT_EQ(f->Caption(), c.titulo);
        for (const char* painel : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
            EXPECT_NE(f->FindComponent(painel), nullptr) << painel;
        EXPECT_EQ(f->FindComponent("Panel_Separator_1") != nullptr,
                  f->InheritsFrom(u"TF_Global_Form5"));
        EXPECT_EQ(f->FindComponent("Sair1") != nullptr, f->FindComponent("PopupMenu3") != nullptr);
        confereTextos(*f, c.textos);
        auto* barra = f->find<ToolBar>("ToolBar1");
        EXPECT_EQ(barra->ButtonWidth, 70);
        EXPECT_EQ(barra->ButtonHeight, 26);
    }
}

TEST_F(DialogBasesTest, ConsultWindowToolbarAndPrintDialog) {
    std::unique_ptr<TF_Consult_Form5> f(Form::make<TF_Consult_Form5>());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowMaximizeButtonHint);
    std::unique_ptr<TF_Single_Form5> s(Form::make<TF_Single_Form5>());
    EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(s->windowFlags() & Qt::WindowMinimizeButtonHint);

    // B_Sair, the divider, then the visible buttons side by side; the chart button hidden.
    EXPECT_EQ(f->B_Sair->Left(), 0);
    EXPECT_EQ(f->ToolButton1->Left(), 70);
    EXPECT_EQ(f->B_Localiza->Left(), 78);
    EXPECT_EQ(f->b_detalhe->Left(), 148);
    EXPECT_EQ(f->b_imprime->Left(), 218);
    EXPECT_FALSE(f->b_grafico->Visible());
    EXPECT_TRUE(f->b_detalhe->Visible());
    // Only find has a handler of the base.
    EXPECT_TRUE(bool(f->B_Localiza->OnClick));
    EXPECT_FALSE(bool(f->b_detalhe->OnClick));
    EXPECT_FALSE(bool(f->b_imprime->OnClick));
    EXPECT_FALSE(bool(f->b_grafico->OnClick));

    auto* pd = f->find<PrintDialog>("PrintDialog1");
    ASSERT_EQ(pd, f->PrintDialog1);
    EXPECT_EQ(pd->ClassName(), "TPrintDialog");
    EXPECT_FALSE(pd->Execute());  // no scripted answer: cancelled, nothing printed
    Dialogs::queueAnswer(mrOk);
    EXPECT_TRUE(pd->Execute());
    ASSERT_EQ(Dialogs::log().size(), 2);
    EXPECT_EQ(Dialogs::log()[1].call, DialogCall::Print);
}

// Frames and the older dialog keep their size; plain windows and the current dialog are
// sizeable; all of them come up centred on the screen, with their frame.
TEST_F(DialogBasesTest, BorderAndPlaceWhenShown) {
    struct Caso {
        std::function<ToolBarWindow*()> cria;
        bool tamanhoFixo;
    };
    const std::vector<Caso> casos = {
        {[] { return Form::make<TF_Global_Form5>(); }, true},
        {[] { return Form::make<TF_Global_Form>(); }, true},
        {[] { return Form::make<TFilter>(); }, true},
        {[] { return Form::make<TF_Single_Form5>(); }, false},
        {[] { return Form::make<TF_Single_Form>(); }, false},
        {[] { return Form::make<TF_Consult_Form5>(); }, false},
        {[] { return Form::make<TFilter5>(); }, false},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<ToolBarWindow> f(c.cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        f->resize(300, 200);
        showActive(f.get());
        EXPECT_EQ(f->minimumSize() == f->maximumSize(), c.tamanhoFixo);
        const QPoint centro = f->screen()->availableGeometry().center();
        const QRect fora = f->geometry().marginsAdded(Moldura(*f));
        EXPECT_LE((fora.center() - centro).manhattanLength(), 2);
        f->Close();
        EXPECT_FALSE(f->isVisible());
        if (c.tamanhoFixo) {  // hidden, code may size it again
            f->resize(320, 210);
            EXPECT_EQ(f->size(), QSize(320, 210));
        }
    }
}

// Creating a plain window lets pending window messages run first.
TEST_F(DialogBasesTest, CreationLetsPendingMessagesRun) {
    for (int geracao : {5, 0}) {
        bool rodou = false;
        QObject contexto;
        QTimer::singleShot(0, &contexto, [&] { rodou = true; });
        std::unique_ptr<Form> f(geracao == 5 ? static_cast<Form*>(Form::make<TF_Single_Form5>())
                                             : Form::make<TF_Single_Form>());
        EXPECT_TRUE(rodou) << geracao;
    }
}

// ---------------------------------------------------------------- Esc and the exit button

TEST_F(DialogBasesTest, EscClosesAPlainWindowThroughSair1) {
    const std::vector<std::function<Form*()>> casos = {
        [] { return Form::make<Janela<TF_Single_Form5>>(); },
        [] { return Form::make<Janela<TF_Single_Form>>(); },
        [] { return Form::make<Janela<TF_Consult_Form5>>(); },
    };
    for (const auto& cria : casos) {
        std::unique_ptr<Form> f(cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        auto* menu = controle<MenuItem>(*f, "Sair1");
        auto* edit = controle<Edit>(*f, "Edit1");
        int fechamentos = 0;
        auto fechar = f->OnClose;
        f->OnClose = [&](CloseAction& a) {
            ++fechamentos;
            fechar(a);
        };

        // With the menu item off, Esc does nothing: it is the item that closes.
        menu->SetEnabled(false);
        int r = mostraModal(*f, [&] {
            f->SetActiveControl(edit);
            key(Qt::Key_Escape);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(fechamentos, 0);
            menu->SetEnabled(true);
            key(Qt::Key_Escape);
        });
        EXPECT_EQ(r, mrCancel);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(fechamentos, 1);  // one close, also where the frame's handler closes first

        // The exit button closes the same way.
        r = mostraModal(*f, [&] { click(controle<SpeedButton>(*f, "B_Sair")); });
        EXPECT_EQ(r, mrCancel);
        EXPECT_EQ(fechamentos, 2);
    }
}

// Sair1 runs whatever handler B_Sair has now.
TEST_F(DialogBasesTest, Sair1RunsTheExitButtonsClick) {
    std::unique_ptr<TF_Single_Form5> f(Form::make<TF_Single_Form5>());
    int cliques = 0;
    f->B_Sair->OnClick = [&] { ++cliques; };
    f->resize(300, 200);
    showActive(f.get());
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_EQ(cliques, 1);
    EXPECT_TRUE(f->isVisible());
    f->Sair1->Click();
    EXPECT_EQ(cliques, 2);
}

// ---------------------------------------------------------------- Enter

// What Enter does in each class, by the kind of the active control.
TEST_F(DialogBasesTest, EnterByWindowClassAndActiveControl) {
    enum Efeito { Move, Fica };
    struct Caso {
        std::function<Form*()> cria;
        Efeito memo;
        Efeito gradePacote;
    };
    const std::vector<Caso> casos = {
        {[] { return Form::make<Janela<TF_Single_Form5>>(); }, Fica, Fica},
        {[] { return Form::make<Janela<TF_Consult_Form5>>(); }, Fica, Fica},
        {[] { return Form::make<Janela<TF_Single_Form>>(); }, Move, Move},
        {[] { return Form::make<Janela<TFilter>>(); }, Fica, Move},
        {[] { return Form::make<Janela<TFilter5>>(); }, Move, Move},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<Form> f(c.cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        showActive(f.get());
        auto* edit1 = controle<Edit>(*f, "Edit1");
        auto* memo = controle<Memo>(*f, "Memo1");
        auto* grade = controle<DBGrid>(*f, "DBGrid1");
        auto* pacote = controle<CxGrid>(*f, "CxGrid1");
        auto* edit2 = controle<Edit>(*f, "Edit2");

        f->SetActiveControl(edit1);
        key(Qt::Key_Return);
        EXPECT_EQ(f->ActiveControl(), memo);

        memo->SetText("");
        type("a");
        key(Qt::Key_Return);
        if (c.memo == Fica) {
            type("b");
            EXPECT_EQ(memo->Lines(), QStringList({"a", "b"}));
            EXPECT_EQ(f->ActiveControl(), memo);
        } else {
            EXPECT_EQ(memo->Lines(), QStringList({"a"}));
            EXPECT_EQ(f->ActiveControl(), grade);
        }

        f->SetActiveControl(pacote);
        key(Qt::Key_Return);
        EXPECT_EQ(f->ActiveControl(), c.gradePacote == Fica ? static_cast<Control*>(pacote)
                                                            : static_cast<Control*>(edit2));
    }
}

// In a plain data grid Enter moves the selected column one to the right, from the last back
// to the first, and the grid keeps the focus, in every class.
TEST_F(DialogBasesTest, EnterInAPlainGridMovesTheColumnAndWraps) {
    const std::vector<std::function<Form*()>> casos = {
        [] { return Form::make<Janela<TF_Single_Form5>>(); },
        [] { return Form::make<Janela<TF_Single_Form>>(); },
        [] { return Form::make<Janela<TFilter>>(); },
        [] { return Form::make<Janela<TFilter5>>(); },
    };
    for (const auto& cria : casos) {
        std::unique_ptr<Form> f(cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        showActive(f.get());
        auto* grade = controle<DBGrid>(*f, "DBGrid1");
        ASSERT_EQ(grade->ColumnCount(), 3);
        f->SetActiveControl(grade);
        grade->SetSelectedIndex(0);
        std::vector<int> colunas;
        for (int i = 0; i < 4; ++i) {
            key(Qt::Key_Return);
            colunas.push_back(grade->SelectedIndex());
        }
        EXPECT_EQ(colunas, std::vector<int>({1, 2, 0, 1}));
        EXPECT_EQ(f->ActiveControl(), grade);
    }
}

// With no active control, Enter does nothing in TFilter5; the plain window moves to its first
// control.
TEST_F(DialogBasesTest, EnterWithoutActiveControl) {
    struct Caso {
        std::function<Form*()> cria;
        bool focaPrimeiro;
    };
    const std::vector<Caso> casos = {
        {[] { return Form::make<Janela<TFilter5>>(); }, false},
        {[] { return Form::make<Janela<TF_Single_Form5>>(); }, true},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<Form> f(c.cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        showActive(f.get());
        f->SetActiveControl(nullptr);
        ASSERT_EQ(f->ActiveControl(), nullptr);
        QTest::keyClick(f.get(), Qt::Key_Return);
        EXPECT_EQ(f->ActiveControl(), c.focaPrimeiro ? f->FindComponent("Edit1") : nullptr);
        EXPECT_TRUE(f->isVisible());
    }
}

// An exit handler that fails while Enter moves the focus in TFilter5: the focus stays, the
// dialog stays open and the error is reported, not lost.
TEST_F(DialogBasesTest, Filter5EnterWithAFailingExitKeepsTheFocusAndReportsTheError) {
    std::unique_ptr<Janela<TFilter5>> f(Form::make<Janela<TFilter5>>());
    f->Edit1->OnExit = [] { throw db::Error("conexão perdida"); };
    showActive(f.get());
    f->SetActiveControl(f->Edit1);
    key(Qt::Key_Return);
    EXPECT_EQ(f->ActiveControl(), f->Edit1);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(errors, QStringList({"conexão perdida"}));
    f->Edit1->OnExit = nullptr;
}

// ---------------------------------------------------------------- OK/Cancel dialogs

// OK takes the focus away first: a refusing exit handler keeps the dialog open; once it
// accepts, the modal display ends with OK. (Cancel gives the field up: see below.)
TEST_F(DialogBasesTest, Filter5ButtonsTakeTheFocusAwayThenEndTheModalDisplay) {
    struct Caso {
        const char* botao;
        int resultado;
    };
    for (Caso c : {Caso{"SpeedButton2", mrOk}}) {
        SCOPED_TRACE(c.botao);
        Dialogs::clearLog();
        std::unique_ptr<Janela<TFilter5>> f(Form::make<Janela<TFilter5>>());
        QStringList saidas;
        f->Edit1->OnExit = [&] {
            saidas << f->Edit1->Text();
            if (f->Edit1->Text() == "x") {
                MessageDlg("Valor inválido!", mtWarning, mbOK);
                db::abortSilently();
            }
        };
        auto* botao = controle<SpeedButton>(*f, c.botao);
        int r = mostraModal(*f, [&] {
            f->SetActiveControl(f->Edit1);
            f->Edit1->SetText("x");
            click(botao);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->ModalResult(), mrNone);
            EXPECT_EQ(f->ActiveControl(), f->Edit1);
            f->Edit1->SetText("10");
            click(botao);
        });
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(saidas, QStringList({"x", "10"}));
        EXPECT_EQ(Dialogs::texts(), QStringList({"Valor inválido!"}));
        EXPECT_TRUE(errors.isEmpty());
        f->Edit1->OnExit = nullptr;
    }
}

// A field whose exit check refuses never keeps a plain window or a parameter dialog: the exit
// or Cancel button, Esc and the close box leave without checking it again.
TEST_F(DialogBasesTest, ARefusedFieldNeverKeepsTheWindow) {
    struct Caso {
        std::function<Form*()> cria;
        const char* botao;
        bool esc;
    };
    const std::vector<Caso> casos = {
        {[] { return Form::make<Janela<TF_Single_Form5>>(); }, "B_Sair", true},
        {[] { return Form::make<Janela<TF_Single_Form>>(); }, "B_Sair", true},
        {[] { return Form::make<Janela<TF_Consult_Form5>>(); }, "B_Sair", true},
        {[] { return Form::make<Janela<TFilter5>>(); }, "SpeedButton1", false},
        {[] { return Form::make<Janela<TFilter>>(); }, "B_Cancela", false},
    };
    for (const Caso& c : casos) {
        std::unique_ptr<Form> f(c.cria());
        SCOPED_TRACE(f->ClassName().toStdString());
        auto* edit = controle<Edit>(*f, "Edit1");
        int saidas = 0;
        edit->OnExit = [&] {
            ++saidas;
            MessageDlg("Valor inválido!", mtWarning, mbOK);
            db::abortSilently();
        };
        enum Como { Botao, Esc, Caixa };
        for (Como como : {Botao, Esc, Caixa}) {
            if (como == Esc && !c.esc) continue;
            SCOPED_TRACE(int(como));
            saidas = 0;
            Dialogs::clearLog();
            const int r = mostraModal(*f, [&] {
                f->SetActiveControl(edit);
                edit->SetText("x");
                key(Qt::Key_Tab);
                EXPECT_EQ(f->ActiveControl(), edit) << "refused: the focus stays";
                if (como == Botao) click(controle<SpeedButton>(*f, c.botao));
                if (como == Esc) key(Qt::Key_Escape);
                if (como == Caixa) f->close();
                EXPECT_FALSE(f->isVisible()) << "the refused field did not keep the window";
            });
            EXPECT_EQ(r, mrCancel);
            EXPECT_EQ(saidas, 1) << "checked on Tab only";
            EXPECT_EQ(Dialogs::texts(), QStringList({"Valor inválido!"}));
            EXPECT_TRUE(errors.isEmpty());
        }
        edit->OnExit = nullptr;
    }
}

// The older dialog's buttons both only close it: a modal display ends with Cancel.
TEST_F(DialogBasesTest, FilterButtonsBothClose) {
    for (const char* nome : {"B_OK", "B_Cancela"}) {
        SCOPED_TRACE(nome);
        std::unique_ptr<Janela<TFilter>> f(Form::make<Janela<TFilter>>());
        int r = mostraModal(*f, [&] {
            f->SetActiveControl(f->Edit1);
            click(controle<SpeedButton>(*f, nome));
        });
        EXPECT_EQ(r, mrCancel);
        EXPECT_EQ(f->fechamentos, 1);
    }
}

// ---------------------------------------------------------------- consultation window

TEST_F(DialogBasesTest, LocalizaTakesTheFocusAwaySoAPendingChangeIsHandedOver) {
    std::unique_ptr<Janela<TF_Consult_Form5>> f(Form::make<Janela<TF_Consult_Form5>>());
    bool recusa = true;
    int saidas = 0;
    f->Edit1->OnExit = [&] {
        ++saidas;
        if (recusa) db::abortSilently();
    };
    int localizou = 0;
    auto* localiza = controle<SpeedButton>(*f, "B_Localiza");
    localiza->OnClick = [&] {
        f->B_LocalizaClick();
        ++localizou;  // what a subclass does after the inherited handler
    };
    showActive(f.get());
    f->SetActiveControl(f->Edit1);
    click(localiza);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(localizou, 0);  // refused: the subclass does not locate
    EXPECT_EQ(f->ActiveControl(), f->Edit1);
    recusa = false;
    click(localiza);
    EXPECT_EQ(saidas, 2);
    EXPECT_EQ(localizou, 1);
    EXPECT_EQ(f->ActiveControl(), nullptr);
    EXPECT_TRUE(errors.isEmpty());
    f->Edit1->OnExit = nullptr;
}

// A consultation window over the bank register of a fresh database: a title click reorders
// the query behind the grid by the marker rule, always ascending.
class ConsultaBancos : public DialogBasesTest {
  protected:
    void SetUp() override {
        DialogBasesTest::SetUp();
        kt::ownerExec(
            dbname,
            "insert into korva_fin.banco (codigo_banco, nome, ativo) values"
            " (901, 'Banco Cedro', 1), (933, 'Banco Aroeira', 1), (904, 'Banco Baru', 1)");
        banco.attach(conn);
        Q_Banco.SetSQL({
            "SELECT b.codigo_banco AS \"Código\", b.nome AS \"Nome do Banco\"",
            "  FROM korva_fin.banco b",
            " WHERE b.codigo_banco > 900",
        });
        Q_Banco.Open();
        DS_Banco.SetDataSet(&Q_Banco);
        f.reset(Form::make<TF_Consult_Form5>());
        grade = new DBGrid(f->ClientArea());
        grade->setObjectName("DBGrid1");
        (new QVBoxLayout(f->ClientArea()))->addWidget(grade);
        grade->SetDataSource(&DS_Banco);
        grade->OnTitleClick = [this](GridColumn& c) { f->CliqueTitulo(c); };
        f->resize(500, 300);
    }
    void TearDown() override {
        f.reset();
        Q_Banco.Close();
        banco.Close();
        PQfinish(conn);
        DialogBasesTest::TearDown();
    }
    QStringList coluna(const QString& campo) {
        QStringList out;
        for (Q_Banco.First(); !Q_Banco.Eof(); Q_Banco.Next())
            out << Q_Banco.FieldByName(campo).AsString();
        return out;
    }
    void clicaTitulo(int i) {
        QHeaderView* h = grade->table()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(i) + 5, h->height() / 2));
    }

    std::string dbname = kt::freshDatabase();
    PGconn* conn = kt::connect(dbname);
    db::Database banco{"Data_Base"};
    db::Query Q_Banco;
    db::DataSource DS_Banco;
    std::unique_ptr<TF_Consult_Form5> f;
    DBGrid* grade = nullptr;
};

TEST_F(ConsultaBancos, TitleClickSortsByTheMarkerRule) {
    showActive(f.get());
    ASSERT_EQ(grade->ColumnCount(), 2);
    clicaTitulo(1);
    ASSERT_TRUE(Q_Banco.Active());
    EXPECT_EQ(Q_Banco.SQL().mid(3), QStringList({"/* Clausula WHERE */", "/* Clausula ORDER BY */",
                                                 "ORDER BY \"Nome do Banco\""}));
    EXPECT_EQ(coluna("Nome do Banco"), QStringList({"Banco Aroeira", "Banco Baru", "Banco Cedro"}));

    // Another column replaces only the ordering; the same one again gives the same order.
    for (int vez = 0; vez < 2; ++vez) {
        clicaTitulo(0);
        EXPECT_EQ(Q_Banco.SQL().size(), 6);
        EXPECT_EQ(Q_Banco.SQL().last(), "ORDER BY \"Código\"");
        EXPECT_EQ(coluna("Código"), QStringList({"901", "904", "933"}));
    }
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A grid over anything but a query is not sorted.
TEST_F(DialogBasesTest, TitleClickOnAGridOverAMemoryTableDoesNothing) {
    std::unique_ptr<Janela<TF_Consult_Form5>> f(Form::make<Janela<TF_Consult_Form5>>());
    const QString antes = f->T_Lote.Fields(1).AsString();
    f->CliqueTitulo(*f->DBGrid1->Columns(1));
    EXPECT_TRUE(f->T_Lote.Active());
    EXPECT_EQ(f->T_Lote.Fields(1).AsString(), antes);
    EXPECT_TRUE(errors.isEmpty());
}

// ---------------------------------------------------------------- e-mail password prompt

TEST_F(DialogBasesTest, PasswordPromptControlsAndButtonPlaces) {
    std::unique_ptr<TF_AutenticaSenha> f(Form::make<TF_AutenticaSenha>());
    auto* email = controle<Edit>(*f, "edtEmail");
    auto* senha = controle<Edit>(*f, "edtSenha");
    auto* grava = controle<CheckBox>(*f, "cbGravaSenha");
    EXPECT_FALSE(email->Enabled());
    EXPECT_FALSE(email->TabStop());
    EXPECT_EQ(senha->PasswordChar(), QChar(u'*'));
    EXPECT_EQ(senha->echoMode(), QLineEdit::Password);
    EXPECT_EQ(grava->Caption(), "Lembrar Senha");
    QStringList rotulos;
    for (Component* c : f->Components())
        if (auto* l = dynamic_cast<Label*>(c)) rotulos << l->Caption();
    EXPECT_EQ(rotulos, QStringList({"Email", "Senha"}));

    EXPECT_EQ(f->B_Sair->Left(), 0);
    showActive(f.get());
    EXPECT_EQ(f->B_Confirma->Left(), 0);
    EXPECT_EQ(f->B_Sair->Left(), 70);
}

// The caller fills the window, shows it, and reads the answer.
TEST_F(DialogBasesTest, PasswordPromptConfirmsOrLeaves) {
    struct Caso {
        const char* nome;
        std::function<void(TF_AutenticaSenha&)> usuario;
        bool autenticou;
        QString senha;
    };
    const std::vector<Caso> casos = {
        {"confirma",
         [](TF_AutenticaSenha& f) {
             f.SetActiveControl(f.edtSenha);
             f.edtSenha->selectAll();
             type(" segredo ");
             click(f.B_Confirma);
         },
         true, " segredo "},
        {"Esc", [](TF_AutenticaSenha&) { key(Qt::Key_Escape); }, false, "antiga"},
        {"Cancelar", [](TF_AutenticaSenha& f) { click(f.B_Sair); }, false, "antiga"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<TF_AutenticaSenha> f(Form::make<TF_AutenticaSenha>());
        f->edtEmail->SetText("comprador@frigorifico.com.br");
        f->edtSenha->SetText("antiga");
        f->cbGravaSenha->SetChecked(true);
        f->Autenticou = !c.autenticou;  // whatever it held, the answer overwrites it
        mostraModal(*f, [&] {
            f->SetActiveControl(f->edtSenha);
            c.usuario(*f);
        });
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->Autenticou, c.autenticou);
        EXPECT_EQ(f->edtSenha->Text(), c.senha);
        EXPECT_TRUE(f->cbGravaSenha->Checked());
        EXPECT_TRUE(Dialogs::log().isEmpty());
    }
}

// A password of blanks only (or none) is refused: the message comes, the window stays open
// and the focus goes back into the password.
TEST_F(DialogBasesTest, PasswordOfBlanksOnlyIsRefused) {
    for (const QString& vazia : {QString(), QString("   "), QString(" \t ")}) {
        SCOPED_TRACE(vazia.toStdString());
        Dialogs::reset();
        std::unique_ptr<TF_AutenticaSenha> f(Form::make<TF_AutenticaSenha>());
        f->edtSenha->SetText(vazia);
        int r = mostraModal(*f, [&] {
            f->SetActiveControl(f->cbGravaSenha);
            click(f->B_Confirma);
            EXPECT_TRUE(f->isVisible());
            EXPECT_FALSE(f->Autenticou);
            EXPECT_EQ(f->ActiveControl(), f->edtSenha);
            ASSERT_EQ(Dialogs::log().size(), 1);
            EXPECT_EQ(Dialogs::log()[0].text, "Informe a senha e confirme!");
            EXPECT_EQ(Dialogs::log()[0].kind, mtInformation);
            EXPECT_EQ(Dialogs::log()[0].buttons, MsgDlgButtons(mbOK));
            f->edtSenha->selectAll();
            type("x");
            click(f->B_Confirma);
        });
        EXPECT_EQ(r, mrCancel);  // the caller reads Autenticou, not the modal result
        EXPECT_TRUE(f->Autenticou);
        EXPECT_EQ(f->edtSenha->Text(), "x");
    }
}

}  // namespace
