#pragma once
// TF_EntryGrid2: the browse window of the older generation, base of the payable-titles list.
// It owns no query: the subclass sets MainTable (and, when filtering runs on another query,
// MainTableFiltro). It reads the rights when shown, filters through TF_FiltroGlobal starting
// from the statement the filter query had when the window was shown, toggles the sort of a
// column on repeated title clicks, refreshes one cached row from the database and prints its
// grid as a generated listing.
#include "frame/bases/BrowseWindow.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Query.h"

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

class TF_EntryGrid2 : public BrowseWindow {
    Q_OBJECT
  public:
    explicit TF_EntryGrid2(QWidget* owner = nullptr);

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;  // comma text of column names
    QString ULTIMA_CONDICAO_EXTRA;
    db::Query* MainTableFiltro = nullptr;  // MainTable when the subclass sets none
    db::Query* MainTable = nullptr;        // set by the subclass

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

    void B_FiltroClick() override;
    void B_PrintClick() override;

  protected:
    void FormShow() override;
    void FormDestroy() override;

  private:
    // Runs the filter dialog and applies what it built; false when it changed nothing.
    bool Filtra(const PedidoFiltroGlobal& pedido, RespostaFiltroGlobal* resposta);
};

}  // namespace korva::frame
