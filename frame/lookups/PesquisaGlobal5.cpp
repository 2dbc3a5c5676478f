/*
 * Opens the caller's statement with an optional first ordering, lets the user search and sort it,
 * and answers with one field of a row. The constructor hooks the query's AfterOpen, so the key
 * column is hidden again whenever a search or sort reopens the query. Open leaves the style in
 * Tag, which FormShow reads to place the focus.
 */
#include "frame/lookups/PesquisaGlobal5.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"

namespace korva::frame {

namespace {

const QString kRowid = QStringLiteral("ROWID");

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* owner)
    : PesquisaColunas(owner, QStringLiteral("TF_PesquisaGlobal5"),
                      QStringLiteral("F_PesquisaGlobal5"), OperadoresPesquisa5) {
    montaCorpo(static_cast<Ui::TF_PesquisaGlobal5&>(*this));
    montaPainel(Painel_Colunas, B_Localiza);
    B_Localiza->SetEnabled(false);
    // Hidden before the grid's columns are fitted (on the same open).
    Query.AfterOpen.add(this, [this](db::Dataset&) { escondeRowid(); });
    preparaGrade(DBGrid1);
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
    Word_Search->OnChange = [this] { B_Localiza->SetEnabled(!Word_Search->Text().isEmpty()); };
}

// Compares names without regard to case and hides only the grid column; the field stays in the
// query, so ResultField can still point at it.
void TF_PesquisaGlobal5::escondeRowid() {
    for (int i = 0; i < DBGrid1->ColumnCount(); ++i)
        if (DBGrid1->Columns(i)->FieldName().toUpper() == kRowid)
            DBGrid1->Columns(i)->SetVisible(false);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    Query.Close();
    Query.SetSQL(SqlPesquisa(SQL, OrderField));
    Query.Open();
    const bool busca = Style == pgWordSearch;
    B_Localiza->SetVisible(busca);
    Panel1->SetVisible(busca);
    Pesquisar1->SetEnabled(busca);
    if (busca) {
        preencheColunas(DefaultField, DefaultOperator);
        // Taken out after preencheColunas, so DefaultField still counts the hidden column: with
        // ROWID, CODIGO, NOME, a DefaultField of 2 means CODIGO. Without this step the user could
        // pick a search column that the grid does not show.
        const QStringList itens = ComboBox1->Items();
        for (int i = int(itens.size()) - 1; i >= 0; --i)
            if (itens[i].toUpper() == kRowid) {
                ComboBox1->removeItem(i);
                break;
            }
    }
    SetTag(busca ? 1 : 0);

    return MostraEResponde(ResultField);
}

void TF_PesquisaGlobal5::FormShow() {
    if (Tag() == 1 && Word_Search->CanFocus()) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else if (DBGrid1->CanFocus()) {
        DBGrid1->SetFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    if (!Pesquisar1->Enabled() || !temColuna()) return;
    BuscaNaQuery(Query, buscaDoPainel());
    // Exactly one hit answers at once; with more, the first row is current.
    if (Query.IsEmpty()) return;
    // An empty result has already returned above and leaves the dialog open for another word. A
    // single row is made current before B_OKClick accepts it.
    Query.First();
    if (Query.RecordCount() == 1)
        B_OKClick();
    else
        Query.First();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::GridColumn& Column) {
    if (db::Field* f = Column.Field()) AplicaOrdenacao(Query, ColunaDoCampo(*f), OrdenaPesquisa);
}

}  // namespace korva::frame
