/*
 * Builds the common frame of a browse window and routes its commands. The constructor creates the
 * popup menu first, then the strip and its buttons, and ties the buttons to virtual handlers. A
 * menu item has no logic of its own: its handler runs whatever OnClick the matching button holds
 * at that moment, so rebinding a button changes the menu item with it. Reading the rights and
 * printing the grid are separate steps that a subclass starts itself.
 */
#include "frame/bases/BrowseWindow.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/bases/GridPrint.h"
#include "frame/bases/RecordWindow.h"
#include "frame/routines/U_KORVA.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace korva::frame {

BrowseWindow::BrowseWindow(QWidget* owner, const Feitio& feitio) : ui::Form(owner) {
    const ui::LangTable& t = *feitio.textos;
    // Joins component and property into one table key: "Novo1" with "Caption" looks up
    // "Novo1.Caption".
    auto texto = [&](const QString& nome, const char* propriedade) {
        return t.Text(nome + u'.' + QLatin1String(propriedade), ui::langPortuguese);
    };

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The one name serves as component name and as table key, so renaming an item here means
    // renaming its row in the translation table.
    auto item = [&](const char* nome, QKeySequence atalho, std::function<void()> acao) {
        const QString n = QString::fromLatin1(nome);
        return PopupMenu1->AddItem(n, texto(n, "Caption"), atalho, std::move(acao));
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return), [this] { Altera1Click(); });
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { Exclui1Click(); });
    N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Filtro1Click(); });
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Imprime1Click(); });
    N2 = PopupMenu1->AddSeparator(QStringLiteral("N2"));
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { Sair1Click(); });
    if (feitio.permissoes) {
        N3 = PopupMenu1->AddSeparator(QStringLiteral("N3"));
        Permisses1 = item("Permisses1", QKeySequence(), nullptr);
    }
    SetPopupMenu(PopupMenu1);

    // Has to come first: Panel_ToolBar and ToolBar1, used from here on, belong to the strip it
    // sets up.
    MontaFaixa(this, feitio.larguraBotao);
    Panel_ToolBar->setFixedHeight(37);
    if (feitio.painelModelo) {
        // This generation keeps the strip in a panel of its own.
        Template_Panel1 = new ui::Panel(this);
        Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
        Template_Panel1->SetBevelOuter(ui::bvNone);
        auto* l = new QVBoxLayout(Template_Panel1);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Panel_ToolBar);
        // Index 0 puts the panel above whatever the window's layout already holds.
        LayoutJanela()->insertWidget(0, Template_Panel1);
    }

    // Running position of the next button or divider, so the order of the calls below is the order
    // on screen. Hiding B_Pesquisa_Principal gives its width back: with buttons 70 wide, x drops
    // by 70 and what follows takes the hidden button's place.
    int x = 0;
    auto botao = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return BotaoDaBarra(ToolBar1, n, texto(n, "Caption"), texto(n, "Hint"), x);
    };
    B_Novo = botao("B_Novo");
    B_Altera = botao("B_Altera");
    B_Exclui = botao("B_Exclui");
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton1"), x);
    if (feitio.localiza) {
        B_Localiza = botao("B_Localiza");
        B_Pesquisa_Principal = botao("B_Pesquisa_Principal");
        B_Pesquisa_Principal->Hide();
        x -= ToolBar1->ButtonWidth;  // an invisible button takes no room
        B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    }
    B_Filtro = botao("B_Filtro");
    B_Print = botao("B_Print");
    DivisorDaBarra(ToolBar1, QStringLiteral("ToolButton2"), x);
    B_Sair = botao("B_Sair");
    // The lambdas call virtual methods at click time, so a subclass override is reached although
    // the binding is made in the base constructor.
    B_Altera->OnClick = [this] { B_AlteraClick(); };
    B_Exclui->OnClick = [this] { B_ExcluiClick(); };
    B_Filtro->OnClick = [this] { B_FiltroClick(); };
    B_Print->OnClick = [this] { B_PrintClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };

    siLang = new ui::LangComponent(this, t);
}

// An override that does not call this one leaves LogAuditoriaHabilitado unset by this class.
void BrowseWindow::FormCreate() {
    LogAuditoriaHabilitado = true;
}

// Pending events are handled before the rights are read, so other handlers can run inside this
// call. The flags mean "denied" and start as false: until this has run, no operation counts as
// refused.
void BrowseWindow::LeDireitosDaJanela() {
    QCoreApplication::processEvents();
    const Direitos d = LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

// geracaoAtual matters only for a plain Grid; the two view kinds go through ImprimeGrade5 either
// way. With no grid set the call returns without printing.
void BrowseWindow::ImprimeListagem(const QString& titulo, bool geracaoAtual) {
    if (Grid) {
        if (geracaoAtual)
            ImprimeGrade5(*Grid, report::ListSource::DataGrid, titulo, this);
        else
            ImprimeGrade(*Grid, titulo, this);
    } else if (cxGridTV) {
        ImprimeGrade5(*cxGridTV->Grid(), report::ListSource::TableView, titulo, this);
    } else if (cxGridBandTV) {
        ImprimeGrade5(*cxGridBandTV->Grid(), report::ListSource::BandedTableView, titulo, this);
    }
}

void BrowseWindow::B_SairClick() {
    Close();
}

// B_Novo has no OnClick until a subclass binds one. The test makes the menu item do nothing in
// that case, where calling an empty function would throw.
void BrowseWindow::Novo1Click() {
    if (B_Novo->OnClick) B_Novo->OnClick();
}

void BrowseWindow::Altera1Click() {
    if (B_Altera->OnClick) B_Altera->OnClick();
}

void BrowseWindow::Exclui1Click() {
    if (B_Exclui->OnClick) B_Exclui->OnClick();
}

void BrowseWindow::Filtro1Click() {
    if (B_Filtro->OnClick) B_Filtro->OnClick();
}

void BrowseWindow::Imprime1Click() {
    if (B_Print->OnClick) B_Print->OnClick();
}

void BrowseWindow::Sair1Click() {
    if (B_Sair->OnClick) B_Sair->OnClick();
}

}  // namespace korva::frame
