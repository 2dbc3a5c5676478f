/*
 * Runs the insert, delete, consult and save steps of a record window on a query that the caller
 * owns. The entry points store that query in MainTable as a plain pointer, and Novo, Grava and
 * FormClose work on it later, so it must outlive its use here. Every save goes through Grava,
 * which first makes the focused edit deliver its text. Failures travel as exceptions: a step that
 * throws keeps the ones after it from running.
 */
#include "frame/bases/DetailGrid2.h"

#include "platform/ui/Dialogs.h"
#include "platform/db/TextoTraduzivel.h"

#include <QCoreApplication>
#include <QPointer>

namespace korva::frame {

namespace {

// The questions on screen come from these two constants and not from rows IDS_0 and IDS_1 of the
// table below, so a new wording has to be made here to show up.
constexpr TextoTraduzivel kPerguntaExclui{
    "DetailGrid2", QT_TRANSLATE_NOOP("DetailGrid2", "Deseja excluir registro?")};
constexpr TextoTraduzivel kPerguntaGrava{
    "DetailGrid2", QT_TRANSLATE_NOOP("DetailGrid2", "Dados alterados. Deseja gravar o registro?")};

// Each row is a key followed by the Portuguese, Spanish and English text. The windows keep a
// pointer to this table, which is why it has static storage.
const ui::LangTable kTextos(
    QStringLiteral("TF_DetailGrid2"),
    {
        {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
        {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
         "Do you save record?"},
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Grava e insere um novo registro", "Graba e inserta un nuevo registro",
         "Save and insert a new record"},
        {"B_Grava.Caption", "&Grava", "&Graba", "&Save"},
        {"B_Grava.Hint", "Grava e fecha a tela", "Graba y cierra la pantalla",
         "Save and close the window"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a tela", "Cerrar la pantalla", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Grava1.Caption", "&Grava", "&Graba", "&Save"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
        {"Adiciona1.Caption", "&Adiciona", "&Añade", "&Add"},
        {"Modifica1.Caption", "&Modifica", "&Modifica", "&Modify"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
    });

RecordWindow::Textos textos2() {
    RecordWindow::Textos t;
    t.tabela = &kTextos;
    t.atalhoModifica = QKeySequence(Qt::ALT | Qt::Key_Return);
    t.divisorAntesDeSair = false;
    return t;
}

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(QWidget* owner) : RecordWindow(owner, textos2()) {
    setClassName(QStringLiteral("TF_DetailGrid2"));
    setObjectName(QStringLiteral("F_DetailGrid2"));
    siLang_F_DetailGrid2 = new ui::LangComponent(this, kTextos);
    siLang_F_DetailGrid2->SetName(QStringLiteral("siLang_F_DetailGrid2"));
}

// The rights are read afresh on each call, before they are tested. A refusal must leave through
// Recusa, since nothing after it tests NO_Insert again; MainTable then still holds its previous
// value.
void TF_DetailGrid2::NovoRegistro(db::Query& MTable) {
    LeDireitos();
    RestauraObjetos();
    if (NO_Insert) Recusa();
    MainTable = &MTable;
    Novo();
    MostraECancelaPendente();
}

// The right is checked before the question, so a user who may not delete is never asked. Any
// answer but Yes returns with MainTable untouched.
void TF_DetailGrid2::ExcluiRegistro(db::Query& MTable) {
    LeDireitos();
    if (NO_Delete) Recusa();
    if (ui::MessageDlg(kPerguntaExclui, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    MainTable = &MTable;
    ExcluiRegistroAtual(MTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // Buttons and menu items are switched together, otherwise the menu would still offer what the
    // buttons refuse. Afterwards all four are enabled, whatever their state was before the call,
    // and also when showing the window throws.
    const auto habilita = [this](bool on) {
        B_Grava->SetEnabled(on);
        B_Novo->SetEnabled(on);
        Grava1->SetEnabled(on);
        Novo1->SetEnabled(on);
    };
    habilita(false);
    try {
        MostraECancelaPendente();
    } catch (...) {
        habilita(true);
        throw;
    }
    habilita(true);
}

void TF_DetailGrid2::Novo() {
    if (!MainTable)
        throw db::Error(
            QCoreApplication::translate("DetailGrid2", "%1: MainTable não definida").arg(Name()));
    MainTable->Insert();
}

// The exit step comes before GravaRegistro because text still sitting in the focused edit is not
// yet in the field and would be left out of the save.
void TF_DetailGrid2::Grava() {
    if (!MainTable)
        throw db::Error(
            QCoreApplication::translate("DetailGrid2", "%1: MainTable não definida").arg(Name()));
    ExecutaOnExit();
    GravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

// Takes the focus away from a data-aware edit so that it writes its text, then runs its exit
// handler by hand and gives the focus back. OnExit is detached meanwhile, so the focus change
// cannot run it a second time. With no active control, or one of another kind, nothing happens.
void TF_DetailGrid2::ExecutaOnExit() {
    ui::Control* c = ActiveControl();
    if (!c || !c->InheritsFrom(u"TDBEdit")) return;
    // The exit handler may destroy the control. c is a raw pointer, so devolve touches it only
    // while this guarded pointer is still set.
    QPointer<QWidget> vivo = c->controlWidget();
    std::function<void()> saida = c->OnExit;
    c->OnExit = nullptr;
    const auto devolve = [&] {
        if (!vivo) return;
        c->OnExit = saida;
        if (c->CanFocus()) SetActiveControl(c);
    };
    try {
        SetActiveControl(nullptr);  // the edit writes its text into its field
        if (saida && !leaving(this)) saida();
    } catch (...) {
        // An error while restoring is swallowed so that the first exception, the one that explains
        // the failure, reaches the caller.
        try {
            devolve();
        } catch (...) {
        }
        throw;
    }
    devolve();
}

// The refusal comes before the save, so a user without the insert right saves nothing here. If
// Grava throws, no new row is inserted and the window stays on the current one.
void TF_DetailGrid2::B_NovoClick() {
    if (NO_Insert) Recusa();
    Grava();
    Novo();
    ExecutaOnShow();
}

void TF_DetailGrid2::B_GravaClick() {
    Grava();
    Close();
}

void TF_DetailGrid2::FormCreate() {
    // Do-nothing defaults, so that callers with no interest in the outcome need not set them;
    // calling an empty function would throw.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    RestauraObjetos();  // nothing saved yet
}

void TF_DetailGrid2::FormShow() {
    try {
        if (FirstTabField && FirstTabField->Enabled() && FirstTabField->CanFocus())
            FirstTabField->SetFocus();
    } catch (...) {
        // A field that cannot take the focus leaves it where it is.
    }
}

// Without a query or without the update right the window closes with no question, and action keeps
// the value it came with.
void TF_DetailGrid2::FormClose(ui::CloseAction& action) {
    if (!MainTable || NO_Update) return;
    // What was typed into the focused edit but not handed to its field yet counts as a
    // change: without this the question would not come and the text would be lost.
    if (Editando()) ExecutaOnExit();
    // Grava is virtual, so the save offered here is the subclass's own if it has one.
    PerguntaAoFechar(action, kPerguntaGrava, [this] { Grava(); });
}

}  // namespace korva::frame
