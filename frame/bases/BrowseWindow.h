#pragma once
// What the two generations of browse windows (TF_EntryGrid5, TF_EntryGrid2) share: the popup
// menu and its forwarding to the buttons, the tool-bar strip, the user's rights, the grid that
// printing lists and the client area below the strip. Each generation adds its filter road,
// its sort by title click and its show sequence.
//
// The captions and hints of the strip and the menu are those of the generation's translation
// table, in Portuguese when the window is made: they are written once, there.
#include "frame/bases/RecordWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"

namespace korva::frame {

class BrowseWindow : public ui::Form, public FaixaDaBarra {
    Q_OBJECT
  public:
    // What differs between the generations' strips.
    struct Feitio {
        const ui::LangTable* textos;
        int larguraBotao = 70;
        bool localiza = false;      // B_Localiza and the hidden B_Pesquisa_Principal
        bool painelModelo = false;  // the strip sits in Template_Panel1
        bool permissoes = false;    // N3 and "Permissões" at the end of the menu
    };

    // Components, in the order of their declaration.
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* N1;
    ui::MenuItem* Filtro1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* N2;
    ui::MenuItem* Sair1;
    ui::MenuItem* N3 = nullptr;
    ui::MenuItem* Permisses1 = nullptr;  // no handler
    ui::Panel* Template_Panel1 = nullptr;
    ui::SpeedButton* B_Novo;  // no handler here: the subclass binds it
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Localiza = nullptr;
    ui::SpeedButton* B_Pesquisa_Principal = nullptr;  // invisible; for subclasses
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    ui::SpeedButton* B_Sair;
    ui::LangComponent* siLang;  // the generation's table

    // The grid that printing lists, set by the subclass: a plain data grid, or the table view
    // or banded table view of a grid-pack grid. The first one set is listed.
    ui::DBGrid* Grid = nullptr;
    ui::CxGridTableView* cxGridTV = nullptr;
    ui::CxGridTableView* cxGridBandTV = nullptr;
    QString Log_Korva;                 // not used by the base
    report::Report* Report = nullptr;  // for subclasses; the base does not use it
    QStringList ReportFields;          // for subclasses; the base does not use it

    // The user's rights, read when the window is shown.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Handlers; subclasses override them and call them as inherited.
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick() {}
    virtual void B_LocalizaClick() {}
    virtual void B_PrintClick() {}
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();

  protected:
    BrowseWindow(QWidget* owner, const Feitio& feitio);

    // Reads the rights statement into NO_Insert, NO_Update, NO_Delete.
    void LeDireitosDaJanela();
    // Lists the grid set by the subclass under `titulo`; the current generation lists a plain
    // grid the way it lists the grid-pack views.
    void ImprimeListagem(const QString& titulo, bool geracaoAtual);
    void FormCreate() override;
};

}  // namespace korva::frame
