/*
 * Runs a lookup over the statement the caller has already put into Query. Open shows the dialog
 * through MostraEResponde, FormShow and the search button bind the word and run the query again,
 * and the accepted row is copied to Results for GetResults. OrdenaPorColuna stands apart from the
 * dialog: it sorts the db::Query behind the grid it is given and returns to the old text when the
 * sorted one fails.
 */
#include "frame/lookups/PesquisaGlobal.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>

namespace korva::frame {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : PesquisaBase(owner, QStringLiteral("TF_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal")) {
    montaCorpo(static_cast<Ui::TF_PesquisaGlobal&>(*this));
    Word_Search->SetPopupMenu(PopupMenu2);
    preparaGrade(DBGrid1);

    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
}

void TF_PesquisaGlobal::defineParametro() {
    // A statement without a WordSearch parameter is left as it is, so the search then only runs it
    // again.
    if (db::Param* p = Query.GetParams().FindParam(QStringLiteral("WordSearch"))) {
        const ModoPesquisa modo = RadioButton2->Checked()   ? ModoPesquisa::IniciadoPor
                                  : RadioButton3->Checked() ? ModoPesquisa::FinalizadoPor
                                                            : ModoPesquisa::Conteudo;
        p->SetAsString(ValorWordSearch(Word_Search->Text(), modo));
    }
}

void TF_PesquisaGlobal::FormShow() {
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->SetText(QString());
    Panel1->SetVisible(WordSearch);
    if (WordSearch) defineParametro();
    // A newly bound word takes effect only when the statement runs again, hence the close before
    // the open.
    Query.Close();
    Query.Open();
    if (WordSearch)
        Word_Search->SetFocus();
    else
        DBGrid1->SetFocus();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    if (!WordSearch) return;
    defineParametro();
    Query.Close();
    Query.Open();
}

QVariant TF_PesquisaGlobal::Open() {
    return MostraEResponde(ResultField, [this] {
        // Copied while the query is still open, because MostraEResponde closes it before
        // returning. A cancelled dialog does not get here, so Results keeps the row of the earlier
        // answer.
        Results.resize(Query.FieldCount());
        for (int i = 0; i < Query.FieldCount(); ++i) Results[i] = Query.Fields(i).Value();
    });
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // Index 1 reads Results[0]; 0 or anything past the last column gives an invalid QVariant.
    if (index < 1 || index > Results.size()) return {};
    return Results[index - 1];
}

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::GridColumn& Column) {
    OrdenaPorColuna(*DBGrid1, Column);
}

void OrdenaPorColuna(ui::DBGrid& grid, ui::GridColumn& Column) {
    auto* query = dynamic_cast<db::Query*>(grid.DataSet());
    db::Field* campo = Column.Field();
    if (!query || !campo) return;
    CursorEspera espera;
    // Taken before the text changes, so the same values can be bound to the sorted statement or to
    // the restored one.
    const ValoresParametros valores = ValoresDaQuery(*query);
    const QStringList antes = query->SQL();
    const Ordenacao ordem = OrdenaPorColunaTexto(antes, ColunaDoCampo(*campo));
    try {
        query->SetSQL(ordem.sql);
        RestauraParametros(*query, valores);
        query->Close();
        query->Open();
    } catch (const db::Error&) {
        ui::MessageDlg(QCoreApplication::translate("PesquisaGlobal", "Erro no filtro!"),
                       ui::mtError, ui::mbOK);
        query->SetSQL(antes);
        RestauraParametros(*query, valores);
        query->Close();
        query->Open();
        db::abortSilently();
    }
}

}  // namespace korva::frame
