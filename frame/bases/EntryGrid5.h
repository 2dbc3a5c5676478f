#pragma once
// TF_EntryGrid5: the browse window of the current generation, base of the purchase-order
// list, the settlement list, the slaughter-schedule window and the bank register. It reads the
// user's rights when shown and sets its buttons from them after every open, post and delete of
// its main query, offers the filter dialog, prints its grid as a generated listing and sorts
// by a column title. New, Alter and Delete belong to the subclasses (they usually hand MainTable
// to a record window).
#include "frame/bases/GravacaoRegistro.h"
#include "frame/bases/BrowseWindow.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <functional>
#include <memory>

namespace korva::frame {

// Empties `destino` (closing and opening it: its statement selects no rows, or it is a memory
// table) and appends a copy of every row of `origem`, from the first, field by field in order.
void CopiaRegistros(db::Dataset& destino, db::Dataset& origem);

// The filter dialog of this window (TF_FiltroGlobal2), as the window drives it. The filter
// dialogs' unit registers a factory; without one the filter command does nothing.
class FiltroGlobal2 {
  public:
    virtual ~FiltroGlobal2() = default;
    // The dialog's criteria (columns conector, campo, operador, valor1, valor2).
    virtual db::Dataset& Criterios() = 0;
    // Shows the dialog for `mainTable`; when the user confirms a valid criterion the dialog
    // rewrites the query's text and opens it again.
    virtual void Filtro(db::Query& mainTable) = 0;
    // Whether the last Filtro ended with a confirmed criterion.
    virtual bool OK() const = 0;
};
using FabricaFiltroGlobal2 = std::function<std::unique_ptr<FiltroGlobal2>(QWidget* owner)>;
void RegistraFiltroGlobal2(FabricaFiltroGlobal2 fabrica);
const FabricaFiltroGlobal2& FiltroGlobal2Registrado();

class TF_EntryGrid5 : public BrowseWindow {
    Q_OBJECT
  public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr);
    ~TF_EntryGrid5() override;

    // Components of this generation, in the order of their declaration.
    db::Query* MainTable;  // cached updates, written by UPD_MainTable
    db::DataSource* DS_MainTable;
    db::UpdateSQL* UPD_MainTable;  // statements supplied by the subclass
    // The remembered filter criteria: rows that live only in its cache.
    db::Query* Q_Criterio_Filtro2;
    db::UpdateSQL* Upd_Criterio;
    ui::LangComponent* siLang_F_EntryGrid5;

    // Enables the buttons and menu items from the rights and whether MainTable has rows.
    void Ativa_Desativa_Botoes();
    // Title click of a grid: reorders the query behind it by the column's field (ascending)
    // and shows the column's sort indicator.
    void CliqueTitulo(ui::GridColumn& Column);
    // Title click of a grid-pack view: the view of this window named as pGrid, ordered by its
    // focused column, descending when that column shows an ascending indicator (Column is not
    // consulted).
    void CliqueTituloCxGrid(ui::CxGridTableView& pGrid, ui::GridColumn* Column);

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }

    void B_PrintClick() override;
    void B_FiltroClick() override;
    void B_LocalizaClick() override;
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

  protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void FormDestroy() override;

  private:
    std::unique_ptr<db::Query> m_mainTable, m_criterios;
    std::unique_ptr<db::UpdateSQL> m_updMainTable, m_updCriterio;
    std::unique_ptr<FiltroGlobal2> F_FiltroGlobal2;
};

}  // namespace korva::frame
