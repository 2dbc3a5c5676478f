#pragma once
// The dialog base windows: the white toolbar strip at the top, an exit button that Esc runs,
// and the Enter-moves-on keyboard of each window class.
//
//   TF_Global_Form5  < TF_Single_Form5 < TF_Consult_Form5    (current generation)
//   TF_Global_Form   < TF_Single_Form                        (older generation)
//   TFilter5, TFilter                                        OK/Cancel parameter dialogs
//
// A subclass lays out its own controls in ClientArea(), below the toolbar, and adds its own
// tool-bar buttons after the inherited ones (AdicionaBotao). What Enter does is data of each
// class (keyRules()), not code of its own:
//
//   class             Enter passed on (not moved) when the active control is
//   TF_Single_Form5   a plain data grid (column move), a memo, a grid-pack grid
//   TF_Single_Form    a plain data grid (column move); memos move on
//   TFilter           a plain data grid (column move), a memo
//   TFilter5          a plain data grid (column move); with no active control nothing happens
//
// Elsewhere Enter is swallowed and the focus moves to the next control in tab order.
#include "frame/bases/RecordWindow.h"
#include "platform/ui/Component.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/GridColumn.h"

#include <QObject>
#include <memory>

class QPrinter;
class QVBoxLayout;

namespace korva::frame {

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TPosition { poDesigned, poScreenCenter };

// A window's print dialog: Execute shows the kit's print dialog for its printer and is false
// when the user cancels (in test mode, the scripted answer).
class PrintDialog : public QObject, public ui::Component {
    Q_OBJECT
  public:
    explicit PrintDialog(QObject* owner);
    ~PrintDialog() override;
    bool Execute();
    // The printer chosen and set up by the dialog (made when first asked for).
    QPrinter& Printer();

  private:
    std::unique_ptr<QPrinter> m_printer;
};

// What the dialog bases share: the toolbar panels at the top, the client area below them,
// the border and the place on the screen when shown.
class ToolBarWindow : public ui::Form, public FaixaDaBarra {
    Q_OBJECT
  public:
    // A single border keeps the size the window has when it is shown; a sizeable one lets
    // the user change it.
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle s);
    // The position the layout asks for; every window opens centred on its owner (Form).
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition p) { m_position = p; }

  protected:
    explicit ToolBarWindow(QWidget* owner);

    // A tool-bar button (navy bold caption, flat) at the next free place of ToolBar1. Caption
    // and hint are Portuguese source texts of the class adding the button (the one its
    // constructor named last with setClassName), written QT_TRANSLATE_NOOP("<that class>", "...")
    // so that the translation files carry them: the button follows the language.
    ui::SpeedButton* AdicionaBotao(const QString& nome, const char* legenda,
                                   const char* dica = nullptr);
    // Gives a button the caption and hint of this class, in the same way (a null text is left
    // as it is): a subclass relabels an inherited button with it.
    void RetitulaBotao(ui::SpeedButton* botao, const char* legenda, const char* dica = nullptr);
    // A divider between groups of buttons, at the next free place.
    ui::Bevel* AdicionaDivisor(const QString& nome);
    // A hidden button gives its place back to the next one.
    void OcultaBotao(ui::SpeedButton* botao);

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void liberaTamanho();
    int m_proximaPosicao = 0;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TPosition m_position = poDesigned;
};

// ---------------------------------------------------------------- frames

// The frame of the current generation: "<Inserir um Título>", single border, centred, with
// Panel_Separator_1 at the bottom of the toolbar.
class TF_Global_Form5 : public ToolBarWindow {
    Q_OBJECT
  public:
    explicit TF_Global_Form5(QWidget* owner = nullptr);
    ui::Panel* Panel_Separator_1;
};

// The frame of the older generation; its exit handler closes the window.
class TF_Global_Form : public ToolBarWindow {
    Q_OBJECT
  public:
    explicit TF_Global_Form(QWidget* owner = nullptr);
    virtual void B_SairClick();
};

// ---------------------------------------------------------------- plain windows

// Plain window: sizeable, keys previewed, exit button "&Sair" and its menu item with Esc.
// FormShow and FormDestroy do nothing here; subclasses may call them as inherited.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
  public:
    explicit TF_Single_Form5(QWidget* owner = nullptr);

    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;  // Esc
    ui::SpeedButton* B_Sair;

    // Closes the window.
    virtual void B_SairClick();
    // Runs B_Sair's click.
    virtual void Sair1Click();

  protected:
    // Lets pending window messages run, so the screen repaints before the subclass builds up.
    void FormCreate() override;
};

// The older plain window: the same with the Spanish texts of its generation ("Cerra la
// pantalla", "&Salir"), and memos do not keep Enter.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
  public:
    explicit TF_Single_Form(QWidget* owner = nullptr);

    ui::PopupMenu* PopupMenu3;
    ui::MenuItem* Sair1;  // Esc
    ui::SpeedButton* B_Sair;

    // Runs the frame's exit handler, which closes the window.
    void B_SairClick() override;
    virtual void Sair1Click();

  protected:
    void FormCreate() override;
};

// ---------------------------------------------------------------- consultation window

// A consultation window: maximisable, with find, detail, print and (hidden) chart buttons
// after the exit button. Only find has a handler here; subclasses bind the others.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_Consult_Form5(QWidget* owner = nullptr);

    ui::Bevel* ToolButton1;  // divider after B_Sair
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* b_detalhe;
    ui::SpeedButton* b_imprime;
    ui::SpeedButton* b_grafico;  // invisible
    PrintDialog* PrintDialog1;

    // Takes the focus away from the active control, so that a pending change of a grid or an
    // edit is handed over before the subclass locates.
    virtual void B_LocalizaClick();
    // Title click of a grid: reorders the query behind it by the column's field, always
    // ascending (the last ordering of the text is replaced). A column without a field, or a
    // grid over anything but a query, is left alone.
    void CliqueTitulo(ui::GridColumn& Column);
};

// ---------------------------------------------------------------- parameter dialogs

// OK/Cancel dialog of the current generation. Both buttons take the focus away from the
// active control first, then end the modal display with OK or Cancel; on OK its exit handler
// may refuse, and the dialog stays, while Cancel gives the field up unchecked.
class TFilter5 : public ToolBarWindow {
    Q_OBJECT
  public:
    explicit TFilter5(QWidget* owner = nullptr);

    ui::SpeedButton* SpeedButton2;  // "&OK"
    ui::SpeedButton* SpeedButton1;  // "&Cancela"

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
};

// OK/Cancel dialog of the older generation: both buttons only close the window, so a modal
// display ends with Cancel either way; a subclass that needs OK handles it itself.
class TFilter : public ToolBarWindow {
    Q_OBJECT
  public:
    explicit TFilter(QWidget* owner = nullptr);

    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
};

}  // namespace korva::frame
