#pragma once
// TF_EntryGrid2: the browse window of the older generation, base of the payable-titles list.
// It owns no query: the subclass sets MainTable (and, when filtering runs on another query,
// MainTableFiltro). It reads the rights when shown, filters through TF_FiltroGlobal starting
// from the statement the filter query had when the window was shown, toggles the sort of a
// column on repeated title clicks, refreshes one cached row from the database and prints its
// grid as a generated listing.
#include "frame/bases/RecordWindow.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Language.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"

#include <functional>
#include <vector>

namespace korva::frame {

// The filter and sort builder TF_FiltroGlobal as this window drives it. The dialog is made
// with what the window remembers, run on the filter query (shown, or hidden when Oculto) and
// freed; it hands back the statement it built and what it was left holding.
struct PedidoFiltroGlobal {
    QString SQL_MAINTABLE;   // every filter starts from this statement
    QString criterio;        // the criterion memo
    QString CONDICAO_EXTRA;  // an extra condition the caller adds
    QString ordem;           // the chosen order, comma text (a name may end in " desc")
    bool Oculto = false;     // build from the above without showing the dialog
};
struct ParametroFiltro {
    QString nome;
    QVariant valor;  // its type travels with the value
};
struct RespostaFiltroGlobal {
    QString sql;  // the statement built; the query's own text when cancelled or unchanged
    std::vector<ParametroFiltro> parametros;
    QString criterio;
    QString ordem;  // comma text
    QString CONDICAO_EXTRA;
};
using DialogoFiltroGlobal =
    std::function<RespostaFiltroGlobal(db::Query& consulta, const PedidoFiltroGlobal& pedido)>;
void RegistraFiltroGlobal(DialogoFiltroGlobal dialogo);
const DialogoFiltroGlobal& FiltroGlobalRegistrado();

class TF_EntryGrid2 : public ui::Form {
    Q_OBJECT
  public:
    explicit TF_EntryGrid2(QWidget* owner = nullptr);

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    ui::MenuItem* N1;
    ui::MenuItem* Filtro1;
    ui::MenuItem* Imprime1;
    ui::MenuItem* N2;
    ui::MenuItem* Sair1;
    ui::MenuItem* N3;
    ui::MenuItem* Permisses1;  // no handler
    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;  // disabled until the subclass enables it
    ui::SpeedButton* B_Sair;
    ui::Bevel* Bevel_Panel;

    QWidget* ClientArea() const { return m_client; }

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;  // comma text of column names
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    db::Query* MainTableFiltro = nullptr;  // MainTable when the subclass sets none
    ui::DBGrid* Grid = nullptr;            // what printing lists (the first one set)
    ui::CxGridTableView* cxGridTV = nullptr;
    ui::CxGridTableView* cxGridBandTV = nullptr;
    db::Query* MainTable = nullptr;    // set by the subclass
    QString Log_Korva;                 // not used by the base
    report::Report* Report = nullptr;  // for subclasses; the base does not use it
    QStringList ReportFields;          // for subclasses; the base does not use it

    // Title click: toggles the ordering of the column's query on the column (ascending first).
    void OnCliqueTitulo(ui::GridColumn& Column);
    void SetMaintableFiltro(db::Query* Query) { MainTableFiltro = Query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The last filter again, without the dialog, with Condicao as the extra condition.
    void AplicaFiltro(const QString& Condicao);
    // Reads the current row of MainTable again from the database, by the key field named
    // pChaveUnica, and makes the fresh values its stored ones (nothing is written). A key that
    // is gone leaves the row as it is.
    void AtualizaValueFields(const QString& pChaveUnica);

    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;
    void FormKeyPress(QChar& key) override;

  private:
    // Runs the filter dialog and applies what it built; false when it changed nothing.
    bool Filtra(const PedidoFiltroGlobal& pedido, RespostaFiltroGlobal* resposta);
    QWidget* m_client;
};

}  // namespace korva::frame
