#include "frame/lookups/PesquisaGlobal.h"

#include "frame/routines/SortGlue.h"
#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QHBoxLayout>

namespace korva::frame {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* owner)
    : PesquisaBase(owner, QStringLiteral("TF_PesquisaGlobal"), QStringLiteral("F_PesquisaGlobal")) {
    auto* l = new QHBoxLayout(Panel1);
    Label1 = new ui::Label(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Modo de Pesquisa:"));
    Word_Search = new ui::Edit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->SetPopupMenu(PopupMenu2);
    B_Pesquisa = new ui::Button(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->SetCaption(QStringLiteral("&Pesquisar"));
    auto radio = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* r = new ui::RadioButton(Panel1);
        r->setObjectName(QLatin1String(nome));
        r->SetCaption(texto);
        r->SetHint(dica);
        return r;
    };
    RadioButton1 = radio("RadioButton1", QStringLiteral("Conteúdo"),
                         QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton2 = radio("RadioButton2", QStringLiteral("Iniciado por"),
                         QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton3 = radio("RadioButton3", QStringLiteral("Finalizado por"),
                         QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton1->SetChecked(true);
    l->addWidget(Word_Search, 1);
    l->addWidget(B_Pesquisa);
    l->addWidget(Label1);
    l->addWidget(RadioButton1);
    l->addWidget(RadioButton2);
    l->addWidget(RadioButton3);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetRowSelect(true);
    DBGrid1->SetPopupMenu(PopupMenu1);
    corpo()->addWidget(DBGrid1, 1);

    B_Pesquisa->OnClick = [this] { B_PesquisaClick(); };
    DBGrid1->OnDblClick = [this] { B_OKClick(); };
    DBGrid1->OnTitleClick = [this](ui::GridColumn& c) { DBGrid1TitleClick(c); };
}

void TF_PesquisaGlobal::defineParametro() {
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
        Results.resize(Query.FieldCount());
        for (int i = 0; i < Query.FieldCount(); ++i) Results[i] = Query.Fields(i).Value();
    });
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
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
    const ValoresParametros valores = ValoresDaQuery(*query);
    const QStringList antes = query->SQL();
    const Ordenacao ordem = OrdenaPorColunaTexto(antes, ColunaDoCampo(*campo));
    try {
        query->SetSQL(ordem.sql);
        RestauraParametros(*query, valores);
        query->Close();
        query->Open();
    } catch (const db::Error&) {
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::mtError, ui::mbOK);
        query->SetSQL(antes);
        RestauraParametros(*query, valores);
        query->Close();
        query->Open();
        db::abortSilently();
    }
}

}  // namespace korva::frame
