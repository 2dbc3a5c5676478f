/*
 * Filters, sorts, rereads and prints the rows of queries that a subclass supplies. FormShow has to
 * run first: it takes the filter query's text as the base statement, and both the filter handlers
 * and AtualizaValueFields build on that text. B_FiltroClick and AplicaFiltro pack the remembered
 * criterion, order and extra condition into a request; Filtra passes it to the registered dialog
 * function, stores what comes back and reopens the query. The dialog function sits in one static
 * shared by all windows, so it is registered for the whole program and not per window.
 */
#include "frame/bases/EntryGrid2.h"

#include "frame/bases/GridPrint.h"

#include "frame/bases/GravacaoRegistro.h"
#include "frame/routines/SortGlue.h"
#include "frame/routines/U_KORVA.h"

namespace korva::frame {

namespace {

// Each row holds a control and property name, then the Portuguese, Spanish and English text.
// FormShow also looks up B_Altera.Caption by its key, so that key must stay the same in both
// places.
const ui::LangTable kTextos(
    QStringLiteral("TF_EntryGrid2"),
    {
        {"B_Novo.Caption", "&Novo", "&Nuevo", "&New"},
        {"B_Novo.Hint", "Cria um novo registro", "Crea un nuevo registro", "Create a new record"},
        {"B_Altera.Caption", "&Altera", "&Modifica", "&Change"},
        {"B_Altera.Hint", "Altera o registro corrente", "Modifica el registro actual",
         "Change the current record"},
        {"B_Exclui.Caption", "&Exclui", "&Borra", "&Delete"},
        {"B_Exclui.Hint", "Exclui o registro corrente", "Borra el registro actual",
         "Delete the current record"},
        {"B_Filtro.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"B_Filtro.Hint", "Filtra os dados", "Filtra los datos", "Filter the data"},
        {"B_Print.Caption", "&Imprime", "&Imprime", "&Print"},
        {"B_Print.Hint", "Imprime relatório de conferência", "Imprime informe de conferencia",
         "Print a check report"},
        {"B_Sair.Caption", "&Sair", "&Salir", "E&xit"},
        {"B_Sair.Hint", "Fechar a tela", "Cerrar la pantalla", "Close the window"},
        {"Novo1.Caption", "&Novo", "&Nuevo", "&New"},
        {"Altera1.Caption", "&Altera", "&Modifica", "&Change"},
        {"Exclui1.Caption", "&Exclui", "&Borra", "&Delete"},
        {"Filtro1.Caption", "&Filtro", "&Filtro", "&Filter"},
        {"Imprime1.Caption", "&Imprime", "&Imprime", "&Print"},
        {"Sair1.Caption", "&Sair", "&Salir", "E&xit"},
        {"Permisses1.Caption", "Permissões", "Permisos", "Permissions"},
    });

// The trailing space separates the word from the window caption that B_PrintClick appends.
const QString kListagem = QStringLiteral("Listagem ");
const QString kVisualiza = QStringLiteral("&Visualiza");

// The static is built on first use, so a registration made while other static objects are still
// being set up already finds it.
DialogoFiltroGlobal& dialogoFiltro() {
    static DialogoFiltroGlobal d;
    return d;
}

}  // namespace

// A later registration replaces the earlier one; an empty function switches filtering off, because
// Filtra then returns false at once.
void RegistraFiltroGlobal(DialogoFiltroGlobal dialogo) {
    dialogoFiltro() = std::move(dialogo);
}

const DialogoFiltroGlobal& FiltroGlobalRegistrado() {
    return dialogoFiltro();
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* owner)
    : BrowseWindow(owner, {&kTextos, 67, false, false, true}) {
    setClassName(QStringLiteral("TF_EntryGrid2"));
    setObjectName(QStringLiteral("F_EntryGrid2"));
    KeyPreview = true;
    keyRules().enterMovesFocus = true;  // Enter moves to the next control everywhere
    // No method of this class enables the button again, FormShow included.
    B_Print->SetEnabled(false);
}

// ---------------------------------------------------------------- filter and sort

void TF_EntryGrid2::OnCliqueTitulo(ui::GridColumn& Column) {
    ui::GridCore* grade = Column.Grid();
    const db::Field* campo = Column.Field();
    auto* q = campo ? QueryDoCampo(*campo) : nullptr;
    if (!q) return;
    // The name is copied before the query is reordered, so the indicator below does not depend on
    // the column's state afterwards.
    const QString nome = Column.FieldName();
    const Ordenacao ordem = AlternaOrdenacaoQuery(*q, *campo);
    if (grade) MostraIndicadorOrdem(*grade, nome, ordem);
    // Only an order on the filter query is remembered for the next filter; the columns of another
    // query might not exist in the filter statement.
    if (q == MainTableFiltro) ULTIMO_ORDER_BY_Filtro = ordem.coluna;
}

bool TF_EntryGrid2::Filtra(const PedidoFiltroGlobal& pedido, RespostaFiltroGlobal* resposta) {
    const DialogoFiltroGlobal& dialogo = FiltroGlobalRegistrado();
    if (!dialogo || !MainTableFiltro) return false;
    // Copied before the dialog runs, since the dialog receives the query itself and could change
    // its text.
    const QString anterior = MainTableFiltro->Text();
    *resposta = dialogo(*MainTableFiltro, pedido);
    // A cancelled dialog hands back the query's own text, so equal text leaves the query and the
    // remembered values as they are.
    if (resposta->sql.compare(anterior, Qt::CaseInsensitive) == 0) return false;

    CursorEspera espera;
    ULTIMO_CRITERIO_Filtro = resposta->criterio;
    ULTIMO_ORDER_BY_Filtro = resposta->ordem;
    // The statement goes in before the values, because the parameters looked up below belong to
    // the new text. A value whose name the statement lacks is skipped.
    MainTableFiltro->SetSQL(resposta->sql);
    for (const ParametroFiltro& p : resposta->parametros)
        if (db::Param* param = MainTableFiltro->GetParams().FindParam(p.nome))
            param->SetValue(p.valor);
    MainTableFiltro->Open();
    return true;
}

void TF_EntryGrid2::B_FiltroClick() {
    PedidoFiltroGlobal pedido;
    // Starting from the base statement and not from the current text keeps filters from piling up:
    // a second filter replaces the first instead of narrowing its result.
    pedido.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    pedido.criterio = ULTIMO_CRITERIO_Filtro;
    pedido.CONDICAO_EXTRA = ULTIMA_CONDICAO_EXTRA;
    pedido.ordem = ULTIMO_ORDER_BY_Filtro;
    pedido.Oculto = false;
    RespostaFiltroGlobal resposta;
    Filtra(pedido, &resposta);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) {
    PedidoFiltroGlobal pedido;
    pedido.SQL_MAINTABLE = SQL_INICIAL_Filtro;
    pedido.criterio = ULTIMO_CRITERIO_Filtro;
    pedido.CONDICAO_EXTRA = Condicao;
    pedido.ordem = ULTIMO_ORDER_BY_Filtro;
    pedido.Oculto = true;
    RespostaFiltroGlobal resposta;
    // The condition is remembered only when the filter was applied, and as the dialog returned it.
    // B_FiltroClick then passes it on, so it also holds for the next filter made by hand.
    if (Filtra(pedido, &resposta)) ULTIMA_CONDICAO_EXTRA = resposta.CONDICAO_EXTRA;
}

// ---------------------------------------------------------------- one row from the database

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
    if (!MainTable || !MainTable->Active() || MainTable->IsEmpty()) return;
    const db::Field& chave = MainTable->FieldByName(pChaveUnica);

    // The key column by the name the server gave it, quoted: never text to be read as SQL.
    db::Query fresca(MainTable->DatabaseName);
    fresca.Name = QStringLiteral("Q_AtualizaValueFields");
    // The base statement becomes a derived table, so the key condition can be added whatever joins
    // or WHERE it already has. The line break before the closing bracket keeps a trailing line
    // comment in the base text from swallowing it.
    fresca.SetSQL(QStringLiteral("SELECT * FROM ( \n") + SQL_INICIAL_Filtro +
                  QStringLiteral("\n ) X\n WHERE ") + CampoCitado(ColunaDoCampo(chave)) +
                  QStringLiteral(" = :pChaveUnica"));
    db::Params& destino = fresca.GetParams();
    db::Params& origem = MainTable->GetParams();
    // Each parameter is filled by the first rule that fits: the key, then MainTable's parameter of
    // the same name, then the one at the same position. If the base text has :A and :B while
    // MainTable calls them :P1 and :P2, A takes the value of P1 and B that of P2.
    for (int i = 0; i < destino.Count(); ++i) {
        db::Param& p = destino.Items(i);
        if (p.Name() == QLatin1String("pChaveUnica")) {
            p.SetValue(chave.Value());
        } else if (db::Param* mesmo = origem.FindParam(p.Name())) {
            p.SetValue(mesmo->Value());
        } else if (i < origem.Count()) {
            p.SetValue(origem.Items(i).Value());
        }
    }
    fresca.Open();
    if (fresca.IsEmpty()) return;

    // The fresh values become the row's stored ones; nothing is written to any table.
    std::vector<std::pair<QString, db::Cell>> valores;
    for (int i = 0; i < MainTable->FieldCount(); ++i) {
        const db::Field& f = MainTable->Fields(i);
        if (f.Kind() != db::FieldKind::Data) continue;
        const db::Field* novo = fresca.FindField(f.FieldName());
        // Fields are paired by name first; the position is the fallback when the fresh query names
        // a column differently.
        if (!novo && i < fresca.FieldCount()) novo = &fresca.Fields(i);
        if (!novo) continue;
        const db::CellView v = novo->view();
        // The null flag travels beside the text, so a null stays distinct from an empty string.
        valores.emplace_back(f.FieldName(), db::Cell{v.null, std::string(v.text)});
    }
    MainTable->ReplaceRowValues(valores);
}

// ---------------------------------------------------------------- handlers

void TF_EntryGrid2::FormShow() {
    if (!MainTableFiltro) MainTableFiltro = MainTable;
    // Taken on show, so a subclass must have set its query and statement by then; text set later
    // is not part of the base.
    if (MainTableFiltro) SQL_INICIAL_Filtro = MainTableFiltro->Text();
    LeDireitosDaJanela();
    B_Novo->SetEnabled(!NO_Insert);
    // Without the update right the button is relabelled and not disabled, so it still works under
    // a caption that offers viewing.
    B_Altera->SetCaption(
        NO_Update ? kVisualiza
                  : kTextos.Text(QStringLiteral("B_Altera.Caption"), siLang->ActiveLanguage()));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable) MainTable->Open();
}

void TF_EntryGrid2::FormDestroy() {
    // A separate MainTableFiltro is not closed here; that is left to the subclass that set it.
    if (MainTable) MainTable->Close();
}

void TF_EntryGrid2::B_PrintClick() {
    ImprimeListagem(kListagem + Caption(), false);
}

}  // namespace korva::frame
