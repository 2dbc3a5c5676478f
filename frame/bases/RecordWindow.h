#pragma once
// What the two generations of record windows (TF_DetailGrid5, TF_DetailGrid2) share: the
// toolbar and menus, the fields callers and subclasses use, the user's rights, the read-only
// view, the Enter keys and the refusals. Each generation adds its own record operations.
//
// The window edits a query it does not own: the caller hands it over with every record
// operation. A subclass puts its controls into ClientArea() (a layout of its own or a Designer
// form set up on it) and binds them to the caller's query through a data source.
#include "frame/bases/GravacaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "ui_RecordWindowFaixa.h"
#include "platform/db/TextoTraduzivel.h"

#include <QVBoxLayout>
#include <functional>
#include <optional>
#include <vector>

namespace korva::frame {

// The saved state of one component of a window in the read-only view. Entry 0 of the table
// keeps only the window's show handler.
struct TSavedObject {
    ui::Component* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    std::function<void()> OnShow;
};

// A flat tool-bar button of the base windows (navy bold caption under its glyph), placed at
// `esquerda`, which moves on by the bar's button width.
ui::SpeedButton* BotaoDaBarra(ui::ToolBar* barra, const QString& nome, const QString& legenda,
                              const QString& dica, int& esquerda);
// A divider between groups of tool-bar buttons.
ui::Bevel* DivisorDaBarra(ui::ToolBar* barra, const QString& nome, int& esquerda);

// The frame every base window shares (RecordWindowFaixa.ui): the white tool-bar strip at the
// top, Panel_ToolBar holding the thin Panel_TopToolBar, ToolBar1 and the bottom line
// Bevel_Panel, and the client area below it. The base window places its buttons on ToolBar1
// by position (BotaoDaBarra, DivisorDaBarra); subclasses lay out their controls in
// ClientArea() (a Designer form set up on it).
class FaixaDaBarra {
  public:
    ui::Panel* Panel_ToolBar = nullptr;
    ui::Panel* Panel_TopToolBar = nullptr;
    ui::ToolBar* ToolBar1 = nullptr;  // buttons larguraBotao wide, 26 high
    ui::Bevel* Bevel_Panel = nullptr;

    QWidget* ClientArea() const { return m_faixa.ClientArea; }

  protected:
    // Sets the frame up on the window.
    void MontaFaixa(ui::Form* janela, int larguraBotao = 70);
    // The layout of Panel_ToolBar, top to bottom, and the window's own.
    QVBoxLayout* LayoutBarra() const { return m_faixa.faixa; }
    QVBoxLayout* LayoutJanela() const { return m_faixa.raiz; }

  private:
    Ui::TCF_FaixaDaBarra m_faixa;
};

// The message of a refused record operation.
inline constexpr TextoTraduzivel MsgSemPermissao{
    "RecordWindow", QT_TRANSLATE_NOOP("RecordWindow", "Usuário sem permissão para esta operação!")};

class RecordWindow : public ui::Form, public FaixaDaBarra {
    Q_OBJECT
  public:
    // What differs between the generations: the translation table whose Portuguese gives the
    // captions and hints of the strip and the menus, and the keys.
    struct Textos {
        const ui::LangTable* tabela;
        QKeySequence atalhoModifica;  // shortcut of Modifica1
        bool divisorAntesDeSair = true;
    };

    // Components, in the order of their declaration.
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* N1;
    ui::MenuItem* Sair1;
    ui::PopupMenu* PopupMenu2;  // for the detail grids of subclasses; no handlers here
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::Bevel* Template_Separator = nullptr;  // divider before B_Sair (current generation)
    ui::SpeedButton* B_Sair;

    // The query being edited; set from the argument of every record operation.
    db::Query* MainTable = nullptr;
    int ButtonResult = ui::mrNone;  // for subclasses; the base never uses it
    ui::Control* FirstTabField = nullptr;
    // Called inside the saving or deleting transaction just before the commit: true after a
    // delete, false after a save.
    ProcOnCommit OnCommit;
    std::function<void()> OnCancel;  // for subclasses; the base never calls it
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Edit the current row of MTable in the window (modal); a user without the update right
    // gets the read-only view.
    void AlteraRegistro(db::Query& MTable);

    void Altera();   // puts MainTable into edit state
    void Cancela();  // drops MainTable's cached changes not yet applied

    // Number of used entries of the saved-state table (entry 0 included); 0 when nothing is
    // saved.
    int SavedObjectsCount() const { return int(m_saved.size()); }
    const std::vector<TSavedObject>& SavedObjects() const { return m_saved; }

    virtual void B_NovoClick() = 0;
    virtual void B_GravaClick() = 0;
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();

  protected:
    RecordWindow(QWidget* owner, const Textos& textos);

    // Runs the rights statement into NO_Insert, NO_Update, NO_Delete.
    void LeDireitos();
    // Shows the refusal and ends the operation silently.
    [[noreturn]] void Recusa(const QString& mensagem = MsgSemPermissao);
    // Gives back what a read-only view took: the show handler and every saved state.
    void RestauraObjetos();
    // Runs the window modally, then cancels a row left in edit or insert.
    void MostraECancelaPendente();
    // Runs the window's show handler, as on opening.
    void ExecutaOnShow();
    bool Editando() const;
    // Asks `pergunta` with Yes, No and Cancel when the row has changes to save; Yes runs
    // `grava` with the checks that leaving the window skips (a refusal keeps it open), No
    // cancels them, Cancel keeps the window open.
    void PerguntaAoFechar(ui::CloseAction& action, const QString& pergunta,
                          const std::function<void()>& grava);
    // The row as the show left it. What a show or a page writes into the row by itself (a
    // default, a computed figure, a description) is no change of the user's: it is written
    // only with what the user changes, and alone it asks nothing on closing.
    void MarcaExibido();
    // Runs `escreve`, which writes figures the window computes into the row, without counting
    // them as the user's: the fields the user had not changed take the new values as shown.
    void EscreveExibido(const std::function<void()>& escreve);
    // Whether the row has changes of the user's: cached updates, or a field that differs from
    // the row as shown (from the stored row when nothing was marked).
    bool AlteradoPeloUsuario() const;

    void FormActivate() override;
    void FormKeyPress(QChar& key) override;

    bool SaveObjectsNow = false;
    QString LogKorva;  // audit text; the base does not use it

    void showEvent(QShowEvent* e) override;

  private:
    void SalvaObjetos();
    // The fields' texts (null apart) of the row as shown, for MainTable's row in edit.
    struct Exibido {
        const db::Query* tabela = nullptr;
        std::vector<std::optional<QString>> valores;
    };
    std::vector<std::optional<QString>> valoresAtuais() const;
    bool exibidoValido() const;
    Exibido m_exibido;
    std::vector<TSavedObject> m_saved;
};

}  // namespace korva::frame
