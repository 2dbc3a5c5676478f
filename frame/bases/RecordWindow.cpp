/*
 * Edits one row of a query that the caller owns, from opening the window to the question on
 * closing. AlteraRegistro takes the query, reads the rights, puts the row in edit and shows the
 * window modally; when the update right is missing, the next activation freezes the buttons, menus
 * and grids and remembers their states until RestauraObjetos gives them back. Once shown, the row
 * is copied as text, and comparing it with that copy tells the user's changes from values the
 * window wrote itself. The result decides whether closing asks to save.
 */
#include "frame/bases/RecordWindow.h"

#include "frame/routines/ControlRoutines.h"
#include "platform/ui/Dialogs.h"

#include <QShowEvent>

namespace korva::frame {

namespace {

// The read-only view compares these with ClassName(); components of other classes are left as they
// are.
const QString kSpeedButton = QStringLiteral("TSpeedButton");
const QString kMenuItem = QStringLiteral("TMenuItem");
const QString kDBGrid = QStringLiteral("TDBGrid");

}  // namespace

void FaixaDaBarra::MontaFaixa(ui::Form* janela, int larguraBotao) {
    janela->setupLayout(m_faixa, janela);
    Panel_ToolBar = m_faixa.Panel_ToolBar;
    Panel_TopToolBar = m_faixa.Panel_TopToolBar;
    ToolBar1 = m_faixa.ToolBar1;
    Bevel_Panel = m_faixa.Bevel_Panel;
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    Panel_ToolBar->SetColor(ui::colors::clWhite);
    Panel_TopToolBar->SetBevelOuter(ui::bvNone);
    // BotaoDaBarra and DivisorDaBarra read these sizes, so they must be set before the first
    // button is placed.
    ToolBar1->ButtonWidth = larguraBotao;
    ToolBar1->ButtonHeight = 26;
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
    // The divider leaves 2 free above and below: with buttons 26 high it is 22 high.
    d->SetBounds(esquerda, 2, 8, barra->ButtonHeight - 4);
    esquerda += 8;
    return d;
}

RecordWindow::RecordWindow(QWidget* owner, const Textos& textos) : ui::Form(owner) {
    KeyPreview = true;
    // Enter moves the focus, except in a memo, where the key is passed on, and in a plain grid,
    // where it goes to the next column.
    keyRules().enterMovesFocus = true;
    keyRules().enterByRole[ui::EnterRole::Memo] = ui::EnterAction::PassOn;
    keyRules().enterByRole[ui::EnterRole::PlainGrid] = ui::EnterAction::NextColumn;

    // The key is the component's name, a dot and the property, such as Novo1.Caption.
    auto texto = [&](const QString& nome, const char* propriedade) {
        return textos.tabela->Text(nome + u'.' + QLatin1String(propriedade), ui::langPortuguese);
    };
    auto item = [&](ui::PopupMenu* menu, const char* nome, QKeySequence atalho,
                    std::function<void()> acao = {}) {
        const QString n = QString::fromLatin1(nome);
        return menu->AddItem(n, texto(n, "Caption"), atalho, std::move(acao));
    };
    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert), [this] { Novo1Click(); });
    Grava1 =
        item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Grava1Click(); });
    N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape), [this] { Sair1Click(); });
    SetPopupMenu(PopupMenu1);

    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert));
    Modifica1 = item(PopupMenu2, "Modifica1", textos.atalhoModifica);
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    MontaFaixa(this);
    Panel_ToolBar->setFixedHeight(37);
    // Advanced by each call, so the order of the calls is the order on the bar. With buttons 70
    // wide, B_Novo is at 0, B_Grava at 70, the divider at 140 and B_Sair at 148; without the
    // divider B_Sair is at 140.
    int esquerda = 0;
    auto botao = [&](const char* nome) {
        const QString n = QString::fromLatin1(nome);
        return BotaoDaBarra(ToolBar1, n, texto(n, "Caption"), texto(n, "Hint"), esquerda);
    };
    B_Novo = botao("B_Novo");
    B_Grava = botao("B_Grava");
    if (textos.divisorAntesDeSair)
        Template_Separator =
            DivisorDaBarra(ToolBar1, QStringLiteral("Template_Separator"), esquerda);
    B_Sair = botao("B_Sair");
    // The handlers are virtual and looked up at the click, so the subclass's version runs although
    // this constructor connects them.
    B_Novo->OnClick = [this] { B_NovoClick(); };
    B_Grava->OnClick = [this] { B_GravaClick(); };
    B_Sair->OnClick = [this] { B_SairClick(); };
}

// ---------------------------------------------------------------- shared operations

void RecordWindow::LeDireitos() {
    // Without frame:: the name would mean this method itself.
    const Direitos d = frame::LeDireitos();
    NO_Insert = d.NO_Insert;
    NO_Update = d.NO_Update;
    NO_Delete = d.NO_Delete;
}

// Does not return, so callers need no return of their own after a refusal.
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
    // Marked after the handler has run, so the defaults it writes belong to the row as shown.
    MarcaExibido();
}

void RecordWindow::MostraECancelaPendente() {
    ShowModal();
    // A row still in edit after the window closed was not saved; cancelling keeps it from staying
    // open in the caller's query.
    if (Editando()) MainTable->Cancel();
}

void RecordWindow::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    LeDireitos();
    // An earlier read-only view that was not restored still holds the show handler in entry 0;
    // without this the new opening would have none.
    if (!OnShow && !m_saved.empty()) OnShow = m_saved.front().OnShow;
    // Needs the rights just read. It is only a request: the freezing itself waits for
    // FormActivate.
    SaveObjectsNow = NO_Update;
    Altera();
    MostraECancelaPendente();
}

void RecordWindow::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Marking then would take what the user has already typed as the row's starting
    // values.
    if (!e->spontaneous()) MarcaExibido();
}

std::vector<std::optional<QString>> RecordWindow::valoresAtuais() const {
    std::vector<std::optional<QString>> v;
    v.reserve(size_t(MainTable->FieldCount()));
    for (int i = 0; i < MainTable->FieldCount(); ++i) {
        const db::Field& f = MainTable->Fields(i);
        // Fields that are not stored data count as null, so a recalculated one is no change. Null
        // gives no value while an empty text gives an empty string, so the two compare as
        // different.
        if (f.Kind() != db::FieldKind::Data || f.IsNull())
            v.emplace_back();
        else
            v.emplace_back(f.DataType() == db::FieldType::Blob
                               ? QString::fromLatin1(f.Value().toByteArray().toHex())
                               : f.Value().toString());
    }
    return v;
}

// The copy is used only for the same query, still open and in edit or insert, and with the same
// number of fields, since values are compared by position.
bool RecordWindow::exibidoValido() const {
    return MainTable && m_exibido.tabela == MainTable && Editando() && MainTable->Active() &&
           m_exibido.valores.size() == size_t(MainTable->FieldCount());
}

void RecordWindow::MarcaExibido() {
    // Cleared first, so that a row not in edit leaves no mark rather than an old one.
    m_exibido = {};
    if (!MainTable || !Editando() || !MainTable->Active()) return;
    m_exibido.tabela = MainTable;
    m_exibido.valores = valoresAtuais();
}

void RecordWindow::EscreveExibido(const std::function<void()>& escreve) {
    if (!exibidoValido()) {
        escreve();
        return;
    }
    // Must be taken before the writing: afterwards a typed value and a computed one could not be
    // told apart.
    const auto antes = valoresAtuais();
    escreve();
    // The writing may have closed the query or ended the edit, and then there is nothing left to
    // compare.
    if (!exibidoValido()) return;
    const auto depois = valoresAtuais();
    // With 10 shown and untouched, a computed 12 becomes the shown value and counts as no change.
    // Had the user typed 11, the shown value stays 10 and the field still counts as changed.
    for (size_t i = 0; i < depois.size(); ++i)
        if (antes[i] == m_exibido.valores[i]) m_exibido.valores[i] = depois[i];
}

bool RecordWindow::AlteradoPeloUsuario() const {
    if (!MainTable) return false;
    // Changes already posted to the cache count before any comparison, even when the row now
    // equals the copy.
    if (MainTable->UpdatesPending()) return true;
    if (!exibidoValido()) return VerificaDadosAlterados(MainTable);
    // Typing a value and then putting the old one back compares equal, so nothing is asked.
    return valoresAtuais() != m_exibido.valores;
}

void RecordWindow::PerguntaAoFechar(ui::CloseAction& action, const QString& pergunta,
                                    const std::function<void()>& grava) {
    // Needs MainTable set. The answer No takes changes back with CancelUpdates, which works on the
    // cache, so the question is only for cached updates.
    if (!MainTable->CachedUpdates) return;
    if (!AlteradoPeloUsuario()) return;
    switch (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNoCancel)) {
        case ui::mrYes:
            try {
                // Saving checks what leaving let pass.
                const Leaving checa(*this, false);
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
            // Any answer other than Yes or No lands here and leaves the row in edit as it was.
            action = ui::caNone;
            break;
    }
}

// ---------------------------------------------------------------- read-only view

void RecordWindow::SalvaObjetos() {
    // Must go in first: the loops that freeze again or restore start at entry 1 and take the
    // handler from the front.
    TSavedObject janela;
    janela.OnShow = OnShow;
    OnShow = nullptr;
    m_saved.push_back(std::move(janela));
    for (ui::Component* c : Components()) {
        const QString& classe = c->ClassName();
        TSavedObject e;
        e.SavedObject = c;
        e.SavedClass = classe;
        // B_Sair here and Sair1 below are left out, so that a read-only window can still be
        // closed.
        if (classe == kSpeedButton && c != static_cast<ui::Component*>(B_Sair)) {
            auto* controle = dynamic_cast<ui::Control*>(c);
            if (!controle) continue;
            // Read before disabling, so a button that was already disabled comes back disabled.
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
            // Only components changed here get an entry, so restoring touches nothing else.
            continue;
        }
        m_saved.push_back(std::move(e));
    }
}

void RecordWindow::FormActivate() {
    if (!SaveObjectsNow) return;
    // Activation happens again whenever the window regains the focus; clearing the request makes
    // one opening freeze once.
    SaveObjectsNow = false;
    if (m_saved.empty()) {
        SalvaObjetos();
        return;
    }
    // A view saved before and not restored yet: its entries hold the states to give back,
    // so they are kept; the controls are frozen again and the show handler taken aside.
    if (OnShow) {
        // Done only for a handler that is set; storing an empty one would lose the one kept from
        // the first view.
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

// The entries hold plain pointers, so the components must still exist when this runs. A second
// call finds the table empty and leaves OnShow alone.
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
    // An empty table makes the next read-only view record the states afresh.
    m_saved.clear();
    // Also drops a freeze that was requested but not yet carried out by an activation.
    SaveObjectsNow = false;
}

// ---------------------------------------------------------------- handlers

void RecordWindow::FormKeyPress(QChar& key) {
    ui::Form::FormKeyPress(key);
}

void RecordWindow::B_SairClick() {
    Close();
}

// Goes through the button's OnClick, not straight to B_NovoClick, so a handler that a subclass
// puts on the button serves the menu and its shortcut too. Grava1Click and Sair1Click do the same.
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
