/*
 * Provides the plain windows, the consultation window and the parameter dialogs on top of one
 * tool-bar window. ToolBarWindow places buttons from left to right with m_proximaPosicao, a
 * position shared by its whole chain of subclasses, so construction order decides the layout. Each
 * constructor sets its class name before adding texts, since that name is the context in which
 * they are translated. Esc runs the exit button's OnClick in the plain windows, while the dialogs
 * only have their two buttons.
 */
#include "frame/bases/DialogBases.h"

#include "frame/bases/RecordWindow.h"
#include "frame/routines/SortGlue.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/GridCore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace korva::frame {

namespace {

using ui::EnterAction;
using ui::EnterRole;

// What Enter does in each window class (roles not listed move to the next control).
const ui::KeyRules kEnterSingleForm5{
    .enterMovesFocus = true,
    .enterByRole = {{EnterRole::PlainGrid, EnterAction::NextColumn},
                    {EnterRole::Memo, EnterAction::PassOn},
                    {EnterRole::GridSite, EnterAction::PassOn}},
};
// Memo is not listed, so Enter leaves a memo here, whereas kEnterSingleForm5 hands the key to the
// memo.
const ui::KeyRules kEnterSingleForm{
    .enterMovesFocus = true,
    .enterByRole = {{EnterRole::PlainGrid, EnterAction::NextColumn}},
};
// Enter stays with a memo here; in kEnterFilter5 below it moves on to the next control.
const ui::KeyRules kEnterFilter{
    .enterMovesFocus = true,
    .enterByRole = {{EnterRole::PlainGrid, EnterAction::NextColumn},
                    {EnterRole::Memo, EnterAction::PassOn}},
};
const ui::KeyRules kEnterFilter5{
    .enterMovesFocus = true,
    .enterByRole = {{EnterRole::PlainGrid, EnterAction::NextColumn}},
    .enterNeedsActiveControl = true,
};

const QString kSemTitulo = QStringLiteral("<Inserir um Título>");

// The context menu of a plain window: one item that Esc runs, its caption a source text of the
// window's class.
ui::PopupMenu* menuSair(ui::Form* janela, const char* legenda, ui::MenuItem*& item,
                        std::function<void()> aoClicar) {
    // The window is the menu's parent and so deletes it. item is set before the menu is attached,
    // and the caller keeps both pointers without owning them.
    auto* menu = new ui::PopupMenu(janela);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    // The class name is read at this moment as translation context, so a constructor must call
    // setClassName before menuSair.
    item = janela->addTranslatedItem(menu, QStringLiteral("Sair1"),
                                     janela->ClassName().toUtf8().constData(), legenda,
                                     QKeySequence(Qt::Key_Escape), std::move(aoClicar));
    janela->SetPopupMenu(menu);
    return menu;
}

// An unbound button is ignored, but botao itself must not be null.
void clicaBotao(ui::SpeedButton* botao) {
    if (botao->OnClick) botao->OnClick();
}

}  // namespace

// ---------------------------------------------------------------- PrintDialog

PrintDialog::PrintDialog(QObject* owner) : QObject(owner), ui::Component(this) {
    declareClass(QStringLiteral("TCommonDialog"), ui::ControlKind::Component);
    declareClass(QStringLiteral("TPrintDialog"), ui::ControlKind::Component);
}

// Defined here because deleting the held QPrinter needs its complete type, which this source
// includes.
PrintDialog::~PrintDialog() = default;

// Created on first use and kept, so what the user chooses in Execute is still set when the same
// printer is asked for later. The reference is valid only as long as this dialog object lives.
QPrinter& PrintDialog::Printer() {
    if (!m_printer) m_printer = std::make_unique<QPrinter>();
    return *m_printer;
}

// A parent that is not a widget gives a null cast, and the print dialog then gets no owner window.
bool PrintDialog::Execute() {
    return ui::ExecutePrintDialog(&Printer(), qobject_cast<QWidget*>(parent()));
}

// ---------------------------------------------------------------- ToolBarWindow

ToolBarWindow::ToolBarWindow(QWidget* owner) : ui::Form(owner) {
    MontaFaixa(this);
    // Fixed vertically: extra height goes to the client area and the strip keeps its own.
    Panel_ToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The button starts without texts, and RetitulaBotao then supplies them. BotaoDaBarra moves
// m_proximaPosicao on: if each button took 70, two of them would leave it at 140, which is also
// the strip's new minimum width.
ui::SpeedButton* ToolBarWindow::AdicionaBotao(const QString& nome, const char* legenda,
                                              const char* dica) {
    ui::SpeedButton* b = BotaoDaBarra(ToolBar1, nome, QString(), QString(), m_proximaPosicao);
    RetitulaBotao(b, legenda, dica);
    ToolBar1->setMinimumWidth(m_proximaPosicao);  // the window never hides its buttons
    return b;
}

// Texts are bound under the class name of the moment, so a subclass can call this again to give an
// inherited button its own wording. The guarded pointer covers a callback that runs after the
// button is gone.
void ToolBarWindow::RetitulaBotao(ui::SpeedButton* botao, const char* legenda, const char* dica) {
    const QByteArray contexto = ClassName().toUtf8();
    QPointer<ui::SpeedButton> b(botao);
    translated(contexto.constData(), legenda, [b](const QString& t) {
        if (b) b->SetCaption(t);
    });
    translated(contexto.constData(), dica, [b](const QString& t) {
        if (b) b->SetHint(t);
    });
}

ui::Bevel* ToolBarWindow::AdicionaDivisor(const QString& nome) {
    ui::Bevel* d = DivisorDaBarra(ToolBar1, nome, m_proximaPosicao);
    ToolBar1->setMinimumWidth(m_proximaPosicao);
    return d;
}

// Only for the button added last: nothing to its right is moved. If a button 70 wide left the
// position at 280, hiding it sets 210, and the next button takes its place. A second call for the
// same button would subtract the width again.
void ToolBarWindow::OcultaBotao(ui::SpeedButton* botao) {
    botao->Hide();
    m_proximaPosicao -= botao->Width();
    ToolBar1->setMinimumWidth(m_proximaPosicao);
}

// Setting bsSingle on a hidden window only records it, and the size is fixed at the next show.
// bsSizeable lifts the limits at once; other styles are just stored.
void ToolBarWindow::SetBorderStyle(TFormBorderStyle s) {
    m_borderStyle = s;
    if (s == bsSingle && isVisible())
        setFixedSize(size());
    else if (s == bsSizeable)
        liberaTamanho();
}

// Undoes setFixedSize, which sets minimum and maximum alike, so both have to be reset.
void ToolBarWindow::liberaTamanho() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void ToolBarWindow::showEvent(QShowEvent* e) {
    // The show handler may still size the window; the base centres it on its owner.
    ui::Form::showEvent(e);
    // Spontaneous events come from the window system, such as a restore after minimising; the size
    // was settled at the real show and is left alone.
    if (e->spontaneous()) return;
    // Must follow the base call, because fixing the size earlier would block a show handler that
    // still resizes the window.
    if (m_borderStyle == bsSingle) setFixedSize(size());
}

// Minimising arrives as a spontaneous hide and keeps the fixed size; only a hide made by the
// program releases it.
void ToolBarWindow::hideEvent(QHideEvent* e) {
    ui::Form::hideEvent(e);
    // Code may size a hidden window; the single border holds again on the next show.
    if (m_borderStyle == bsSingle && !e->spontaneous()) liberaTamanho();
}

// ---------------------------------------------------------------- frames

TF_Global_Form5::TF_Global_Form5(QWidget* owner) : ToolBarWindow(owner) {
    setClassName(QStringLiteral("TF_Global_Form5"));
    setObjectName(QStringLiteral("F_Global_Form5"));
    SetCaption(kSemTitulo);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // Added to the bar's layout after what MontaFaixa put there, as a strip 3 pixels high.
    Panel_Separator_1 = new ui::Panel(Panel_ToolBar);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->SetBevelOuter(ui::bvNone);
    Panel_Separator_1->setFixedHeight(3);
    LayoutBarra()->addWidget(Panel_Separator_1);
}

TF_Global_Form::TF_Global_Form(QWidget* owner) : ToolBarWindow(owner) {
    setClassName(QStringLiteral("TF_Global_Form"));
    setObjectName(QStringLiteral("F_Global_Form"));
    SetCaption(kSemTitulo);
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
}

void TF_Global_Form::B_SairClick() {
    Close();
}

// ---------------------------------------------------------------- plain windows

TF_Single_Form5::TF_Single_Form5(QWidget* owner) : TF_Global_Form5(owner) {
    setClassName(QStringLiteral("TF_Single_Form5"));
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Replaces the single border set by the frame's constructor, so these windows can be resized.
    SetBorderStyle(bsSizeable);
    KeyPreview = true;
    keyRules() = kEnterSingleForm5;
    // Sair1 is filled in by this call. B_Sair does not exist yet, which does no harm because the
    // lambda reaches for it only when the item is run.
    PopupMenu3 = menuSair(this, QT_TRANSLATE_NOOP("TF_Single_Form5", "&Sair"), Sair1,
                          [this] { Sair1Click(); });
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QT_TRANSLATE_NOOP("TF_Single_Form5", "&Sair"),
                           QT_TRANSLATE_NOOP("TF_Single_Form5", "Fechar a tela"));
    B_Sair->OnClick = [this] { B_SairClick(); };
}

void TF_Single_Form5::B_SairClick() {
    Close();
}

// Goes through the button's OnClick and not straight to B_SairClick, so a subclass that rebinds
// B_Sair changes Esc as well.
void TF_Single_Form5::Sair1Click() {
    clicaBotao(B_Sair);
}

// Lets waiting events be handled during creation, so other handlers may run before this returns.
void TF_Single_Form5::FormCreate() {
    QCoreApplication::processEvents();
}

TF_Single_Form::TF_Single_Form(QWidget* owner) : TF_Global_Form(owner) {
    setClassName(QStringLiteral("TF_Single_Form"));
    setObjectName(QStringLiteral("F_Single_Form"));
    SetBorderStyle(bsSizeable);
    KeyPreview = true;
    keyRules() = kEnterSingleForm;
    // The older generation's exit texts were Spanish in Portuguese too.
    PopupMenu3 = menuSair(this, QT_TRANSLATE_NOOP("TF_Single_Form", "&Salir"), Sair1,
                          [this] { Sair1Click(); });
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QT_TRANSLATE_NOOP("TF_Single_Form", "&Sair"),
                           QT_TRANSLATE_NOOP("TF_Single_Form", "Cerra la pantalla"));
    B_Sair->OnClick = [this] { B_SairClick(); };
}

void TF_Single_Form::B_SairClick() {
    // The frame's handler closes the window; one close is all it takes.
    TF_Global_Form::B_SairClick();
}

void TF_Single_Form::Sair1Click() {
    clicaBotao(B_Sair);
}

void TF_Single_Form::FormCreate() {
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- consultation window

TF_Consult_Form5::TF_Consult_Form5(QWidget* owner) : TF_Single_Form5(owner) {
    setClassName(QStringLiteral("TF_Consult_Form5"));
    setObjectName(QStringLiteral("F_Consult_Form5"));
    // Changing a window flag hides a visible widget in Qt; here the window has not been shown yet.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // B_Sair was made by the base under the base's class name; its new hint belongs to this
    // class's context, set just above.
    RetitulaBotao(B_Sair, nullptr, QT_TRANSLATE_NOOP("TF_Consult_Form5", "Fechar a janela"));
    ToolButton1 = AdicionaDivisor(QStringLiteral("ToolButton1"));
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"),
                               QT_TRANSLATE_NOOP("TF_Consult_Form5", "&Localizar"),
                               QT_TRANSLATE_NOOP("TF_Consult_Form5", "Localiza um registro"));
    b_detalhe = AdicionaBotao(
        QStringLiteral("b_detalhe"), QT_TRANSLATE_NOOP("TF_Consult_Form5", "&Detalhes"),
        QT_TRANSLATE_NOOP("TF_Consult_Form5", "Exibir detalhes do item selecionado"));
    b_imprime = AdicionaBotao(
        QStringLiteral("b_imprime"), QT_TRANSLATE_NOOP("TF_Consult_Form5", "&Imprime"),
        QT_TRANSLATE_NOOP("TF_Consult_Form5", "Imprimir os dados da consulta"));
    b_grafico = AdicionaBotao(
        QStringLiteral("b_grafico"), QT_TRANSLATE_NOOP("TF_Consult_Form5", "&Gráfico"),
        QT_TRANSLATE_NOOP("TF_Consult_Form5", "Exibir o gráfico da consulta"));
    // Works because b_grafico is the last button added. A subclass that adds another gets this
    // button's place, so showing b_grafico again would make the two overlap.
    OcultaBotao(b_grafico);
    // b_detalhe, b_imprime and b_grafico get no handler in this constructor; a click on them does
    // nothing until a subclass binds one.
    B_Localiza->OnClick = [this] { B_LocalizaClick(); };
    PrintDialog1 = new PrintDialog(this);
    PrintDialog1->SetName(QStringLiteral("PrintDialog1"));
}

// Only takes the focus away, which ends the input in the focused editor; no search is made at this
// level.
void TF_Consult_Form5::B_LocalizaClick() {
    SetActiveControl(nullptr);
}

// Returns quietly if the grid's data set is not a db::Query or the column has no field. The
// resulting order is not used, so no indicator is drawn.
void TF_Consult_Form5::CliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    auto* query = grade ? dynamic_cast<db::Query*>(grade->DataSet()) : nullptr;
    const db::Field* campo = Column.Field();
    if (!query || !campo) return;
    OrdenaQueryPorMarcador(*query, *campo);
}

// ---------------------------------------------------------------- parameter dialogs

TFilter5::TFilter5(QWidget* owner) : ToolBarWindow(owner) {
    setClassName(QStringLiteral("TFilter5"));
    setObjectName(QStringLiteral("Filter5"));
    SetCaption(QStringLiteral("Filter5"));
    SetPosition(poScreenCenter);
    KeyPreview = true;
    keyRules() = kEnterFilter5;
    // SpeedButton2 is OK and SpeedButton1 is Cancel; OK is added first and therefore stands on the
    // left.
    SpeedButton2 =
        AdicionaBotao(QStringLiteral("SpeedButton2"), QT_TRANSLATE_NOOP("TFilter5", "&OK"));
    SpeedButton1 =
        AdicionaBotao(QStringLiteral("SpeedButton1"), QT_TRANSLATE_NOOP("TFilter5", "&Cancela"));
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
}

void TFilter5::SpeedButton2Click() {
    SetActiveControl(nullptr);  // a refusing exit handler stops here: the dialog stays
    // Set only after the focus is dropped, so the last editor's input is complete before the
    // caller sees mrOk.
    SetModalResult(ui::mrOk);
}

void TFilter5::SpeedButton1Click() {
    {
        // Marks the window as being left while the focus goes, so that exit handlers can skip
        // their checks. The inner block ends the mark before the modal result is set.
        const Leaving sai(*this, true);  // what is given up is not checked
        SetActiveControl(nullptr);
    }
    SetModalResult(ui::mrCancel);
}

TFilter::TFilter(QWidget* owner) : ToolBarWindow(owner) {
    setClassName(QStringLiteral("TFilter"));
    setObjectName(QStringLiteral("Filter"));
    SetCaption(QStringLiteral("Filter"));
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    KeyPreview = true;
    keyRules() = kEnterFilter;
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QT_TRANSLATE_NOOP("TFilter", "&OK"));
    B_Cancela =
        AdicionaBotao(QStringLiteral("B_Cancela"), QT_TRANSLATE_NOOP("TFilter", "&Cancela"));
    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
}

// OK and Cancel both just close the window here, and neither handler notes which one was pressed;
// a subclass that has to tell them apart must record it before closing.
void TFilter::B_OKClick() {
    Close();
}

void TFilter::B_CancelaClick() {
    Close();
}

}  // namespace korva::frame
