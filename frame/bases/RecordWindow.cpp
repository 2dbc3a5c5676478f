#include "frame/bases/RecordWindow.h"

#include "frame/routines/ControlRoutines.h"
#include "platform/ui/Dialogs.h"

#include <QVBoxLayout>

namespace korva::frame {

namespace {

const QString kSpeedButton = QStringLiteral("TSpeedButton");
const QString kMenuItem = QStringLiteral("TMenuItem");
const QString kDBGrid = QStringLiteral("TDBGrid");

}  // namespace

FaixaDaBarra MontaFaixaDaBarra(QWidget* parent, int larguraBotao) {
    FaixaDaBarra f;
    f.Panel_ToolBar = new ui::Panel(parent);
    f.Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    f.Panel_ToolBar->SetBevelOuter(ui::bvNone);
    f.Panel_ToolBar->SetColor(ui::colors::clWhite);
    f.Panel_ToolBar->setAutoFillBackground(true);
    f.layout = new QVBoxLayout(f.Panel_ToolBar);
    f.layout->setContentsMargins(0, 0, 0, 0);
    f.layout->setSpacing(0);
    f.Panel_TopToolBar = new ui::Panel(f.Panel_ToolBar);
    f.Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    f.Panel_TopToolBar->SetBevelOuter(ui::bvNone);
    f.Panel_TopToolBar->setFixedHeight(5);
    f.layout->addWidget(f.Panel_TopToolBar);
    f.ToolBar1 = new ui::ToolBar(f.Panel_ToolBar);
    f.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    f.ToolBar1->ButtonWidth = larguraBotao;
    f.ToolBar1->ButtonHeight = 26;
    f.ToolBar1->setFixedHeight(30);
    f.layout->addWidget(f.ToolBar1);
    return f;
}

ui::SpeedButton* BotaoDaBarra(ui::ToolBar* barra, const QString& nome, const QString& legenda,
                              const QString& dica, int& esquerda) {
    auto* b = new ui::SpeedButton(barra);
    b->setObjectName(nome);
    b->SetCaption(legenda);
    b->SetHint(dica);
    b->SetFlat(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QFont fonte = b->font();
    fonte.setBold(true);
    b->setFont(fonte);
    b->SetFontColor(ui::colors::clNavy);
    b->SetBounds(esquerda, 0, barra->ButtonWidth, barra->ButtonHeight);
    esquerda += barra->ButtonWidth;
    return b;
}

ui::Bevel* DivisorDaBarra(ui::ToolBar* barra, const QString& nome, int& esquerda) {
    auto* d = new ui::Bevel(barra);
    d->setObjectName(nome);
    d->setFrameShape(QFrame::VLine);
    d->SetBounds(esquerda, 2, 8, barra->ButtonHeight - 4);
    esquerda += 8;
    return d;
}

RecordWindow::RecordWindow(QWidget* owner, const Textos& textos) : ui::Form(owner) {
    KeyPreview = true;
    keyRules().enterMovesFocus = true;
    keyRules().enterByRole[ui::EnterRole::Memo] = ui::EnterAction::PassOn;
    keyRules().enterByRole[ui::EnterRole::PlainGrid] = ui::EnterAction::NextColumn;

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->AddItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Grava1 = PopupMenu1->AddItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                 QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Grava1Click(); });
    N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
    Sair1 = PopupMenu1->AddItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    SetPopupMenu(PopupMenu1);

    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->AddItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                    QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->AddItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                    textos.atalhoModifica);
    Exclui1 = PopupMenu2->AddItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete));

    FaixaDaBarra faixa = MontaFaixaDaBarra(this);
    Panel_ToolBar = faixa.Panel_ToolBar;
    Panel_TopToolBar = faixa.Panel_TopToolBar;
    ToolBar1 = faixa.ToolBar1;
    Panel_ToolBar->setFixedHeight(37);
    QVBoxLayout* barraLayout = faixa.layout;
    int esquerda = 0;
    B_Novo = BotaoDaBarra(ToolBar1, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                          textos.hintNovo, esquerda);
    B_Grava = BotaoDaBarra(ToolBar1, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                           textos.hintGrava, esquerda);
    if (textos.divisorAntesDeSair)
        Template_Separator =
            DivisorDaBarra(ToolBar1, QStringLiteral("Template_Separator"), esquerda);
    B_Sair = BotaoDaBarra(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                          textos.hintSair, esquerda);
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };

    Bevel_Panel = new ui::Bevel(Panel_ToolBar);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFixedHeight(2);
    barraLayout->addWidget(Bevel_Panel);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_ToolBar);
    layout->addWidget(m_client, 1);
}

// ---------------------------------------------------------------- shared operations

void RecordWindow::LeDireitos() {
    const Direitos d = frame::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

void RecordWindow::Recusa(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

bool RecordWindow::Editando() const {
    if (!MainTable) return false;
    const db::DatasetState s = MainTable->State();
    return s == db::DatasetState::Edit || s == db::DatasetState::Insert;
}

void RecordWindow::Altera() {
    if (MainTable) MainTable->Edit();
}

void RecordWindow::Cancela() {
    if (MainTable) MainTable->CancelUpdates();
}

void RecordWindow::ExecutaOnShow() {
    if (OnShow) {
        auto show = OnShow;  // the handler may replace itself
        show();
    }
}

void RecordWindow::MostraECancelaPendente() {
    ShowModal();
    if (Editando()) MainTable->Cancel();
}

void RecordWindow::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LeDireitos();
    if (!OnShow && !m_saved.empty()) OnShow = m_saved.front().OnShow;
    SaveObjectsNow = NO_Update;
    Altera();
    MostraECancelaPendente();
}

void RecordWindow::PerguntaAoFechar(ui::CloseAction& action, const QString& pergunta,
                                    const std::function<void()>& grava) {
    if (!MainTable->CachedUpdates) return;
    if (!MainTable->UpdatesPending() && !VerificaDadosAlterados(MainTable)) return;
    switch (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                grava();
            } catch (...) {
                action = ui::caNone;  // the row stays in edit for the user to correct
                throw;
            }
            break;
        case ui::mrNo:
            Cancela();
            break;
        default:
            action = ui::caNone;
            break;
    }
}

// ---------------------------------------------------------------- read-only view

void RecordWindow::SalvaObjetos() {
    TSavedObject janela;
    janela.OnShow = OnShow;
    OnShow = nullptr;
    m_saved.push_back(std::move(janela));
    for (ui::Component* c : Components()) {
        const QString& classe = c->ClassName();
        TSavedObject e;
        e.SavedObject = c;
        e.SavedClass = classe;
        if (classe == kSpeedButton && c != static_cast<ui::Component*>(B_Sair)) {
            auto* controle = dynamic_cast<ui::Control*>(c);
            if (!controle) continue;
            e.Enabled = controle->Enabled();
            controle->SetEnabled(false);
        } else if (classe == kMenuItem && c != static_cast<ui::Component*>(Sair1)) {
            auto* item = dynamic_cast<ui::MenuItem*>(c);
            if (!item) continue;
            e.Enabled = item->Enabled();
            item->SetEnabled(false);
        } else if (classe == kDBGrid) {
            auto* grade = dynamic_cast<ui::Control*>(c);
            if (!grade) continue;
            e.ReadOnly = grade->ReadOnly();
            grade->SetReadOnly(true);
        } else {
            continue;
        }
        m_saved.push_back(std::move(e));
    }
}

void RecordWindow::FormActivate() {
    if (!SaveObjectsNow) return;
    SaveObjectsNow = false;
    if (m_saved.empty()) {
        SalvaObjetos();
        return;
    }
    // A view saved before and not restored yet: its entries hold the states to give back,
    // so they are kept; the controls are frozen again and the show handler taken aside.
    if (OnShow) {
        m_saved.front().OnShow = OnShow;
        OnShow = nullptr;
    }
    for (size_t i = 1; i < m_saved.size(); ++i) {
        const TSavedObject& e = m_saved[i];
        if (e.SavedClass == kMenuItem) {
            if (auto* item = dynamic_cast<ui::MenuItem*>(e.SavedObject)) item->SetEnabled(false);
        } else if (auto* controle = dynamic_cast<ui::Control*>(e.SavedObject)) {
            if (e.SavedClass == kDBGrid)
                controle->SetReadOnly(true);
            else
                controle->SetEnabled(false);
        }
    }
}

void RecordWindow::RestauraObjetos() {
    if (!m_saved.empty()) {
        OnShow = m_saved.front().OnShow;
        for (size_t i = 1; i < m_saved.size(); ++i) {
            const TSavedObject& e = m_saved[i];
            if (e.SavedClass == kSpeedButton) {
                if (auto* b = dynamic_cast<ui::Control*>(e.SavedObject)) b->SetEnabled(e.Enabled);
            } else if (e.SavedClass == kMenuItem) {
                if (auto* item = dynamic_cast<ui::MenuItem*>(e.SavedObject))
                    item->SetEnabled(e.Enabled);
            } else if (e.SavedClass == kDBGrid) {
                if (auto* g = dynamic_cast<ui::Control*>(e.SavedObject)) g->SetReadOnly(e.ReadOnly);
            }
        }
    }
    m_saved.clear();
    SaveObjectsNow = false;
}

// ---------------------------------------------------------------- handlers

void RecordWindow::FormKeyPress(QChar& key) {
    ui::Form::FormKeyPress(key);
}

void RecordWindow::B_SairClick() {
    Close();
}

void RecordWindow::Novo1Click() {
    if (B_Novo->OnClick) B_Novo->OnClick();
}

void RecordWindow::Grava1Click() {
    if (B_Grava->OnClick) B_Grava->OnClick();
}

void RecordWindow::Sair1Click() {
    if (B_Sair->OnClick) B_Sair->OnClick();
}

}  // namespace korva::frame
