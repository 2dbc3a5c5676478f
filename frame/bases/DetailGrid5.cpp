/*
 * Runs a record window on the caller's query: it inserts, deletes, consults, saves and sorts
 * through MainTable or the clicked column's query. Grava does not touch the focused editor, so
 * each path that saves calls ExecutaOnExit before it. The same exit step runs in FormClose ahead
 * of the search for changes. Exceptions carry failures upward and stop the remaining steps, which
 * keeps the window open when a save from a button fails.
 */
#include "frame/bases/DetailGrid5.h"

#include "frame/bases/GridPrint.h"
#include "frame/routines/SortGlue.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QPointer>

namespace korva::frame {

namespace {

// The keys are part of the code's contract: IDS_0 and IDS_1 are fetched by name for the delete and
// save questions, the others by component and property.
const ui::LangTable kTextos(
    QStringLiteral("TF_DetailGrid5"),
    {
        {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?"},
        {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?",
         "Do you save record?"},
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Gravar e inserir um registro", "Grabar e insertar un registro",
         "Save and insert a record"},
        {"B_Grava.Caption", "&Grava", "&Graba", "&Save"},
        {"B_Grava.Hint", "Gravar e fechar a tela", "Grabar y cerrar la pantalla",
         "Save and close the window"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a janela", "Cerrar la ventana", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Grava1.Caption", "&Grava", "&Graba", "&Save"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
        {"Adiciona1.Caption", "&Adiciona", "&Añade", "&Add"},
        {"Modifica1.Caption", "&Modifica", "&Modifica", "&Modify"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
    });

// Plain Enter modifies a detail row here, and a divider stands before the exit button; these two
// settings are what sets this strip apart from that of TF_DetailGrid2.
RecordWindow::Textos textos5() {
    RecordWindow::Textos t;
    t.tabela = &kTextos;
    t.atalhoModifica = QKeySequence(Qt::Key_Return);
    t.divisorAntesDeSair = true;
    return t;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* owner) : RecordWindow(owner, textos5()) {
    setClassName(QStringLiteral("TF_DetailGrid5"));
    setObjectName(QStringLiteral("F_DetailGrid5"));
    siLang_F_DetailGrid5 = new ui::LangComponent(this, kTextos);
    siLang_F_DetailGrid5->SetName(QStringLiteral("siLang_F_DetailGrid5"));
}

// ---------------------------------------------------------------- record operations

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    // Stored before the rights are tested, so MainTable points to this query even when the insert
    // is then refused.
    MainTable = &MTable;
    LeDireitos();
    RestauraObjetos();
    if (NO_Insert) Recusa();
    Novo();
    MostraECancelaPendente();
}

// With Pergunta false, Retorno decides: mrNone returns at once without reading the rights, mrYes
// deletes unasked if the right is there. With Pergunta true the value passed in Retorno is ignored
// and replaced by the user's answer.
void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    if (!Pergunta && Retorno != ui::mrYes) return;
    LeDireitos();
    if (NO_Delete) Recusa();
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_0")),
                                 ui::mtConfirmation, ui::mbYesNo);
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    ExcluiRegistroAtual(MTable, OnCommit, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // One entry per control to switch off: a guarded pointer, the switch itself and the earlier
    // state. The pointer is tested before restoring because the control may be gone by the time
    // the window returns.
    struct Estado {
        QPointer<QObject> objeto;
        std::function<void(bool)> habilita;
        bool antes;
    };
    // The states have to be collected before the loop below disables the controls. A B_Novo that
    // was already disabled has antes = false and so stays disabled afterwards.
    const std::vector<Estado> estados = {
        {B_Grava, [this](bool on) { B_Grava->SetEnabled(on); }, B_Grava->Enabled()},
        {B_Novo, [this](bool on) { B_Novo->SetEnabled(on); }, B_Novo->Enabled()},
        {Grava1, [this](bool on) { Grava1->SetEnabled(on); }, Grava1->Enabled()},
        {Novo1, [this](bool on) { Novo1->SetEnabled(on); }, Novo1->Enabled()},
    };
    for (const Estado& e : estados) e.habilita(false);
    try {
        MostraECancelaPendente();
    } catch (...) {
        for (const Estado& e : estados)
            if (e.objeto) e.habilita(e.antes);
        throw;
    }
    for (const Estado& e : estados)
        if (e.objeto) e.habilita(e.antes);
}

void TF_DetailGrid5::Novo() {
    if (!MainTable)
        throw db::Error(
            QCoreApplication::translate("DetailGrid5", "%1: MainTable não definida").arg(Name()));
    MainTable->Insert();
}

// Saves only what the fields hold; text still in the focused editor is missed unless ExecutaOnExit
// ran before.
void TF_DetailGrid5::Grava() {
    if (!MainTable)
        throw db::Error(
            QCoreApplication::translate("DetailGrid5", "%1: MainTable não definida").arg(Name()));
    GravaRegistro(*MainTable, OnCommit, [this] { Altera(); });
}

// Drops the focus of whatever control has it, so any editor finishes its input. Only a TDBEdit has
// its OnExit detached and then called here by hand, once its text is in the field; other controls
// keep their handler attached. Handler and focus are put back at the end, on failure too.
void TF_DetailGrid5::ExecutaOnExit() {
    ui::Control* c = ActiveControl();
    QPointer<QWidget> vivo = c ? c->controlWidget() : nullptr;
    const bool edicaoDados = c && c->InheritsFrom(u"TDBEdit");
    std::function<void()> saida;
    if (edicaoDados) {
        saida = c->OnExit;
        c->OnExit = nullptr;
    }
    const auto devolve = [&] {
        if (!c || !vivo) return;
        if (edicaoDados) c->OnExit = saida;
        if (c->CanFocus()) SetActiveControl(c);
    };
    try {
        SetActiveControl(nullptr);  // the editor writes its text into its field
        if (saida && !leaving(this)) saida();
    } catch (...) {
        // Restoring must not replace the exception already under way, so a second one is dropped.
        try {
            devolve();
        } catch (...) {
        }
        throw;
    }
    devolve();
}

// Does nothing for a column without a field or a grid whose data set is not a db::Query. The
// indicator is drawn after the sort, from the order the sort reports.
void TF_DetailGrid5::CliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    auto* q = grade ? dynamic_cast<db::Query*>(grade->DataSet()) : nullptr;
    const db::Field* campo = Column.Field();
    if (!q || !campo) return;
    const QString nome = Column.FieldName();
    const Ordenacao ordem = OrdenaQueryPorMarcador(*q, *campo);
    MostraIndicadorOrdem(*grade, nome, ordem);
}

// A field leads to its query but not to a grid, so this form sorts without showing an indicator.
void TF_DetailGrid5::CliqueTitulo(const db::Field& Column) {
    db::Query* q = QueryDoCampo(Column);
    if (!q) return;
    OrdenaQueryPorMarcador(*q, Column);
}

// ---------------------------------------------------------------- handlers

void TF_DetailGrid5::B_NovoClick() {
    // Refuse, deliver the text, save, insert: if any step throws, the later ones are skipped, so a
    // failed save never leads to a new row.
    if (NO_Insert) Recusa();
    ExecutaOnExit();
    Grava();
    Novo();
    ExecutaOnShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::FormCreate() {
    OnCommit = [](bool) {};
    OnCancel = [] {};
    // Remembers the control that is active at creation; FormShow puts the focus back on it each
    // time the window is shown.
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

// ExecutaOnExit appears twice on purpose: first so that typed text counts as a change before the
// question, then again before the save, because the focus has gone back to the editor in between
// and Grava does not run it itself.
void TF_DetailGrid5::FormClose(ui::CloseAction& action) {
    if (!MainTable || NO_Update) return;
    if (Editando()) ExecutaOnExit();
    PerguntaAoFechar(action, siLang_F_DetailGrid5->GetText(QStringLiteral("IDS_1")), [this] {
        ExecutaOnExit();
        Grava();
    });
}

}  // namespace korva::frame
