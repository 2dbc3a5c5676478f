/*
 * Opens the caller's statement in wrapped form, fills the search panel from its columns and
 * answers with one field of the chosen row. Searches and title sorts both act on the same Query,
 * through BuscaNaQuery and AplicaOrdenacao, while the dialog stays open.
 */
#include "frame/lookups/PesquisaGlobal2.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"

namespace korva::frame {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* owner)
    : PesquisaColunas(owner, QStringLiteral("TF_PesquisaGlobal2"),
                      QStringLiteral("F_PesquisaGlobal2"), OperadoresPesquisa2) {
    montaCorpo(static_cast<Ui::TF_PesquisaGlobal2&>(*this));
    montaPainel(Painel_Colunas, B_Pesquisa);
    preparaGrade(DBGrid1);
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style) {
    Query.Close();
    Query.SetSQL(SqlPesquisa(SQL));
    Query.Open();
    const bool busca = Style == pgWordSearch;
    B_Pesquisa->SetVisible(busca);
    Panel1->SetVisible(busca);
    Pesquisar1->SetEnabled(busca);
    // Needs the query open, since the choices are the column names of the result.
    if (busca) preencheColunas(DefaultField, DefaultOperator);

    return MostraEResponde(ResultField);
}

void TF_PesquisaGlobal2::FormShow() {
    if (Panel1->Visible() && Word_Search->CanFocus())
        Word_Search->SetFocus();
    else if (DBGrid1->CanFocus())
        DBGrid1->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    // Pesquisar1 doubles as the flag for the lookup's style: Open disables it for pgSingle, which
    // stops the search here whichever control asked for it.
    if (!Pesquisar1->Enabled() || !temColuna()) return;
    BuscaNaQuery(Query, buscaDoPainel());
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::GridColumn& Column) {
    if (db::Field* f = Column.Field()) AplicaOrdenacao(Query, ColunaDoCampo(*f), OrdenaPesquisa);
}

}  // namespace korva::frame
