/*
 * Owns a main query and a criteria query, and keeps the buttons in step with the rows and the
 * user's rights. FormShow opens the criteria query, reads the rights and then opens the main
 * query, whose open, post and delete events each recompute the buttons. Filtering copies the
 * criteria rows into a dialog made by the registered factory, lets it work on the main query and
 * copies them back on OK, so the next filter starts from the last accepted criteria. Closing the
 * window drops the criteria, while the main query stays open until FormDestroy.
 */
#include "frame/bases/EntryGrid5.h"

#include "frame/bases/GridPrint.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/U_KORVA.h"

namespace korva::frame {

namespace {

// IDS_0 belongs to no control: B_PrintClick fetches it as the start of the listing title.
const ui::LangTable kTextos(
    QStringLiteral("TF_EntryGrid5"),
    {
        {"IDS_0", "Listagem ", "Listado", "Report"},
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Cria um novo registro", "Crea un nuevo registro", "Create a new record"},
        {"B_Altera.Caption", "&Altera", "&Modifica", "&Change"},
        {"B_Altera.Hint", "Altera o registro corrente", "Modifica el registro actual",
         "Change the current record"},
        {"B_Exclui.Caption", "&Exclui", "&Borra", "&Delete"},
        {"B_Exclui.Hint", "Exclui o registro corrente", "Borra el registro actual",
         "Delete the current record"},
        {"B_Localiza.Caption", "&Localiza", "&Localiza", "&Find"},
        {"B_Localiza.Hint", "Localiza um registro", "Localiza un registro", "Find a record"},
        {"B_Pesquisa_Principal.Caption", "&Pesquisa", "&Busca", "&Search"},
        {"B_Pesquisa_Principal.Hint", "Localiza um registro", "Localiza un registro",
         "Find a record"},
        {"B_Filtro.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"B_Filtro.Hint", "Filtra os dados", "Filtra los datos", "Filter the data"},
        {"B_Print.Caption", "&Imprime", "&Imprime", "&Print"},
        {"B_Print.Hint", "Imprime relatório de conferência", "Imprime informe de conferencia",
         "Print a check report"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a janela", "Cerrar la ventana", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Altera1.Caption", "&Altera", "&Modifica", "&Change"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
        {"Filtro1.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"Imprime1.Caption", "&Imprime", "&Imprime", "&Print"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
    });

// The criteria query yields no rows but the five text columns of a criterion.
const QStringList kSqlCriterios = {
    QStringLiteral("SELECT CAST(NULL AS VARCHAR(2)) CONECTOR, CAST(NULL AS VARCHAR(30)) CAMPO,"),
    QStringLiteral("       CAST(NULL AS VARCHAR(15)) OPERADOR, CAST(NULL AS VARCHAR(40)) VALOR1,"),
    QStringLiteral("       CAST(NULL AS VARCHAR(40)) VALOR2"),
    QStringLiteral("  FROM DUAL"),
    QStringLiteral(" WHERE 1 = 0"),
};

// Built on first use, so a registration made during static set-up finds it ready.
FabricaFiltroGlobal2& fabricaFiltro() {
    static FabricaFiltroGlobal2 f;
    return f;
}

// A hidden button keeps the enabled state it had. Ativa_Desativa_Botoes then copies that state to
// the menu item, so a button that a subclass hides and disables keeps its menu item off too.
void habilitaSeVisivel(ui::SpeedButton* b, bool on) {
    if (b->Visible()) b->SetEnabled(on);
}

}  // namespace

// An empty factory is accepted and makes B_FiltroClick do nothing.
void RegistraFiltroGlobal2(FabricaFiltroGlobal2 fabrica) {
    fabricaFiltro() = std::move(fabrica);
}

const FabricaFiltroGlobal2& FiltroGlobal2Registrado() {
    return fabricaFiltro();
}

// Reopening resets the destination to what its own query yields, which is no rows for the criteria
// query, so an empty source simply clears it. The source is left at its end, not on the row it had
// before.
void CopiaRegistros(db::Dataset& destino, db::Dataset& origem) {
    destino.Close();
    destino.Open();
    for (origem.First(); !origem.Eof();) {
        destino.Append();
        // Columns are paired by position, not by name, and the shorter side sets the limit: with
        // five columns against three, columns 0 to 2 are copied and the rest stay unset. Both
        // queries must therefore list their columns in the same order.
        const int n = std::min(destino.FieldCount(), origem.FieldCount());
        for (int i = 0; i < n; ++i) destino.Fields(i).SetValue(origem.Fields(i).Value());
        origem.Next();
        destino.Post();
    }
}

TF_EntryGrid5::TF_EntryGrid5(QWidget* owner)
    : BrowseWindow(owner, {&kTextos, 70, true, true, false}) {
    setClassName(QStringLiteral("TF_EntryGrid5"));
    setObjectName(QStringLiteral("F_EntryGrid5"));
    keyRules().enterMovesFocus = true;
    // Enter moves to the next control elsewhere, but inside a plain grid it goes to the next
    // column.
    keyRules().enterByRole[ui::EnterRole::PlainGrid] = ui::EnterAction::NextColumn;
    siLang_F_EntryGrid5 = siLang;

    // The unique_ptr owns the query and MainTable is a plain pointer to it for use by name, so
    // nothing else may delete it. No statement is set here; a subclass has to supply it before
    // FormShow opens the query.
    m_mainTable = std::make_unique<db::Query>();
    MainTable = m_mainTable.get();
    MainTable->Name = QStringLiteral("MainTable");
    // Edits wait in the cache until they are applied through UPD_MainTable, whose statements are
    // not filled in here either.
    MainTable->CachedUpdates = true;
    m_updMainTable = std::make_unique<db::UpdateSQL>();
    UPD_MainTable = m_updMainTable.get();
    UPD_MainTable->Name = QStringLiteral("UPD_MainTable");
    MainTable->UpdateObject = UPD_MainTable;
    // These events keep the buttons right without a call from the code that edits: posting the
    // first row of an empty list enables Altera and Print, and deleting the last row disables them
    // again.
    MainTable->AfterOpen.add(this, [this](db::Dataset&) { MainTableAfterOpen(); });
    MainTable->AfterPost.add(this, [this](db::Dataset&) { MainTableAfterPost(); });
    MainTable->AfterDelete.add(this, [this](db::Dataset&) { MainTableAfterDelete(); });
    DS_MainTable = new db::DataSource(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    m_criterios = std::make_unique<db::Query>();
    Q_Criterio_Filtro2 = m_criterios.get();
    Q_Criterio_Filtro2->Name = QStringLiteral("Q_Criterio_Filtro2");
    Q_Criterio_Filtro2->SetSQL(kSqlCriterios);
    // The query never returns a row, so the cache is the only place where the criteria exist.
    Q_Criterio_Filtro2->CachedUpdates = true;
    m_updCriterio = std::make_unique<db::UpdateSQL>();
    Upd_Criterio = m_updCriterio.get();
    Upd_Criterio->Name = QStringLiteral("Upd_Criterio");
    // The rows stay in the cache; these statements only let the cache take them.
    Upd_Criterio->InsertSQL = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio->ModifySQL = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio->DeleteSQL = {QStringLiteral("/* inserido para permitir excluir */")};
    // Nothing goes to the server, so there is no stored row to compare.
    Upd_Criterio->CompareRowVersion = false;
    Q_Criterio_Filtro2->UpdateObject = Upd_Criterio;
}

TF_EntryGrid5::~TF_EntryGrid5() = default;

// ---------------------------------------------------------------- buttons

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // Depends on the right alone, because a new record must also be possible in an empty list.
    B_Novo->SetEnabled(!NO_Insert);
    // Active is tested first, so a closed query counts as having no rows and is not asked whether
    // it is empty.
    const bool temLinhas = MainTable->Active() && !MainTable->IsEmpty();
    habilitaSeVisivel(B_Altera, temLinhas);
    habilitaSeVisivel(B_Print, temLinhas);
    habilitaSeVisivel(B_Exclui, temLinhas && !NO_Delete);
    // The menu items copy the buttons and so must come after them. With three rows and no delete
    // right, Altera1 and Imprime1 end up on and Exclui1 off, provided their buttons are visible.
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::MainTableAfterOpen() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete() {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::CliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    auto* q = grade ? dynamic_cast<db::Query*>(grade->DataSet()) : nullptr;
    const db::Field* campo = Column.Field();
    // A grid over anything but a query, or a column without a field, is left unsorted.
    if (!q || !campo) return;
    const QString nome = Column.FieldName();
    const Ordenacao ordem = OrdenaQueryPorMarcadorWhere(*q, *campo);
    MostraIndicadorOrdem(*grade, nome, ordem);
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::CxGridTableView& pGrid, ui::GridColumn*) {
    // The view is looked up in this window by the name of pGrid, and its focused column is sorted,
    // not the column passed in.
    auto* visao = find<ui::CxGridTableView>(pGrid.Name());
    if (!visao) return;
    ui::CxGrid* grade = visao->Grid();
    auto* q = dynamic_cast<db::Query*>(grade->DataSet());
    ui::GridColumn* coluna = visao->FocusedColumn();
    if (!q || !coluna || !coluna->Field()) return;
    const QString nome = coluna->FieldName();
    // True only for a column that is already sorted upwards. An unsorted column gives false like a
    // descending one, whatever SortOrder reports.
    const bool ascendente = coluna->Sorted() && coluna->SortOrder() == Qt::AscendingOrder;
    const Ordenacao ordem =
        OrdenaQueryPorMarcadorWhere(*q, *coluna->Field(), DirecaoCliqueCxGrid(ascendente));
    MostraIndicadorOrdem(*grade, nome, ordem);
}

// ---------------------------------------------------------------- handlers

void TF_EntryGrid5::FormShow() {
    // Opened before any filter can run, since CopiaRegistros walks this query to fill the dialog.
    Q_Criterio_Filtro2->Open();
    // Must precede the opening of MainTable, whose open event already reads NO_Insert and
    // NO_Delete.
    LeDireitosDaJanela();
    MainTable->Open();
    // Called directly as well, so the buttons follow the rights just read even if the query was
    // open before and its event did not fire.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(ui::CloseAction&) {
    // The criteria live only in the cache, so closing discards them and the next show starts with
    // none.
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable->Close();
}

void TF_EntryGrid5::B_PrintClick() {
    ImprimeListagem(siLang_F_EntryGrid5->GetText(QStringLiteral("IDS_0")) + Caption(), true);
}

void TF_EntryGrid5::B_FiltroClick() {
    const FabricaFiltroGlobal2& fabrica = FiltroGlobal2Registrado();
    if (!fabrica) return;
    F_FiltroGlobal2 = fabrica(this);
    if (!F_FiltroGlobal2) return;
    // Frees the dialog on each way out of the function, an exception from the filter included, so
    // F_FiltroGlobal2 is set only while the dialog is in use.
    struct Libera {
        std::unique_ptr<FiltroGlobal2>& dialogo;
        ~Libera() { dialogo.reset(); }
    } libera{F_FiltroGlobal2};
    CopiaRegistros(F_FiltroGlobal2->Criterios(), *Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(*MainTable);
    // Without OK nothing is copied back, and the criteria accepted last remain for the next
    // filter.
    if (F_FiltroGlobal2->OK()) CopiaRegistros(*Q_Criterio_Filtro2, F_FiltroGlobal2->Criterios());
}

void TF_EntryGrid5::B_LocalizaClick() {
    SetActiveControl(nullptr);  // a pending change of the grid or an edit is handed over
}

}  // namespace korva::frame
