/*
 * Gives lookup dialogs their shared window behaviour: a grid over a query, a search panel and a
 * modal answer. PesquisaBase wires menus, buttons and grid, and the AfterOpen handler set by
 * preparaGrade formats the columns whenever the query opens. PesquisaColunas adds the panel, whose
 * choices and word buscaDoPainel turns into a BuscaPalavra; BuscaNaQuery runs such a search and
 * goes back to the previous statement if it fails. MostraEResponde shows the window, reads the
 * chosen row and closes the query. montaPainel has to run before the other panel methods, which
 * use the controls it sets up.
 */
#include "frame/lookups/PesquisaBase.h"

#include "platform/db/CpfCnpj.h"
#include "platform/db/Errors.h"
#include "platform/ui/grid/DBGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

namespace korva::frame {

namespace {
// The menus are texts of the shared layout.
constexpr const char* kContexto = "TCF_PesquisaBase";

// Each column as wide as its widest text; with three columns shown or fewer the last also takes
// what the others leave of the grid's width.
void AjustaColunas(ui::DBGrid& grade) {
    QTableView* t = grade.table();
    QHeaderView* h = t->horizontalHeader();
    // The fit to the texts happens once per call; Interactive leaves the widths open to dragging
    // by the user afterwards.
    h->setSectionResizeMode(QHeaderView::Interactive);
    t->resizeColumnsToContents();
    h->setStretchLastSection(grade.VisibleColumnCount() <= 3);
}

// The captions of the LIKE operators; the search itself keeps the operator of the list
// (LookupSql.h), whatever the language shows.
constexpr const char* kContextoOperadores = "TCF_PesquisaColunas";
constexpr const char* kOperadoresTraduzidos[] = {
    QT_TRANSLATE_NOOP("TCF_PesquisaColunas", "Contendo"),
    QT_TRANSLATE_NOOP("TCF_PesquisaColunas", "Iniciado"),
    QT_TRANSLATE_NOOP("TCF_PesquisaColunas", "Finalizado"),
};

QString LegendaOperador(const QString& operador) {
    for (const char* o : kOperadoresTraduzidos)
        if (operador == QLatin1String(o))
            return QCoreApplication::translate(kContextoOperadores, o);
    return operador;
}

}  // namespace

PesquisaBase::PesquisaBase(QWidget* owner, const QString& classe, const QString& nome)
    : Form(owner) {
    setClassName(classe);
    setObjectName(nome);
    Query.Name = QStringLiteral("Query");
    DataSource1.setObjectName(QStringLiteral("DataSource1"));
    DataSource1.SetDataSet(&Query);

    // The layout sets up the control members, so the code that uses panels and buttons has to stay
    // below this call.
    setupLayout(static_cast<Ui::TCF_PesquisaBase&>(*this), this);
    Panel_ToolBar->SetBevelOuter(ui::bvNone);
    Panel_ToolBar->SetColor(ui::colors::clWhite);
    B_Tabela->Hide();

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addTranslatedItem(PopupMenu1, QStringLiteral("Pesquisar1"), kContexto,
                                   QT_TRANSLATE_NOOP("TCF_PesquisaBase", "&Pesquisar"),
                                   QKeySequence(Qt::Key_F3), [this] { Pesquisa(); });
    OK1 = addTranslatedItem(PopupMenu1, QStringLiteral("OK1"), kContexto,
                            QT_TRANSLATE_NOOP("TCF_PesquisaBase", "OK"),
                            QKeySequence(Qt::Key_Return), [this] { B_OKClick(); });
    Cancela1 = addTranslatedItem(PopupMenu1, QStringLiteral("Cancela1"), kContexto,
                                 QT_TRANSLATE_NOOP("TCF_PesquisaBase", "Cancela"),
                                 QKeySequence(Qt::Key_Escape), [this] { B_CancelaClick(); });
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // Return searches here, while in PopupMenu1 it confirms. montaPainel gives this menu to the
    // word field, so the key's meaning depends on where the focus is.
    Pesquisar2 = addTranslatedItem(PopupMenu2, QStringLiteral("Pesquisar2"), kContexto,
                                   QT_TRANSLATE_NOOP("TCF_PesquisaBase", "&Pesquisar"),
                                   QKeySequence(Qt::Key_Return), [this] {
                                       Pesquisa();
                                       // The search may already have answered the dialog by
                                       // setting a result. If not, focus moves to the grid, where
                                       // the next Return confirms the row.
                                       if (Modal() && ModalResult() == ui::mrNone)
                                           if (ui::Control* g = grade(); g && g->CanFocus())
                                               g->SetFocus();
                                   });

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
}

void PesquisaBase::preparaGrade(ui::DBGrid* grade) {
    grade->SetDataSource(&DataSource1);
    grade->SetReadOnly(true);
    grade->SetRowSelect(true);
    grade->SetPopupMenu(PopupMenu1);
    grade->OnDblClick = [this] { B_OKClick(); };
    // The handler keeps the raw grid pointer, so the grid has to live as long as the query can
    // still open.
    Query.AfterOpen.add(this, [grade](db::Dataset& d) {
        // CPF, CNPJ and CEP columns show with their masks; the titles in the module's language.
        for (int i = 0; i < d.FieldCount(); ++i) {
            if (QString formato = db::FormatoDaColuna(d.Fields(i).FieldName()); !formato.isEmpty())
                d.Fields(i).DisplayFormat = formato;
            d.Fields(i).DisplayLabel = LegendaColuna(d.Fields(i).FieldName());
        }
        // Comes after the loop because masks and titles change the widths being measured.
        AjustaColunas(*grade);
    });
}

void PesquisaBase::showEvent(QShowEvent* e) {
    // B_OKClick reads this flag to tell a confirmation raised during the show event from a later
    // one.
    m_mostrando = true;
    Form::showEvent(e);
    m_mostrando = false;
}

void PesquisaBase::B_OKClick() {
    if (!Modal()) return;
    // A search run while the window is being shown (one hit at once) answers once the modal
    // loop runs: closing before it starts would leave the loop waiting.
    if (m_mostrando)
        QTimer::singleShot(0, this, [this] {
            // Asked again because the window may have stopped being modal before the timer fires.
            // With this as the timer's context, the call is dropped if the window is destroyed
            // first.
            if (Modal()) SetModalResult(ui::mrOk);
        });
    else
        SetModalResult(ui::mrOk);
}

void PesquisaBase::B_CancelaClick() {
    if (Modal()) SetModalResult(ui::mrCancel);
}

PesquisaColunas::PesquisaColunas(QWidget* owner, const QString& classe, const QString& nome,
                                 const QStringList& operadores)
    : PesquisaBase(owner, classe, nome), m_operadores(operadores) {}

void PesquisaColunas::montaPainel(QWidget* lugar, ui::Button* botao) {
    setupLayout(static_cast<Ui::TCF_PesquisaColunas&>(*this), lugar);
    ComboBox1->SetStyle(ui::csDropDownList);
    ComboBox2->SetStyle(ui::csDropDownList);
    legendasOperadores();
    onLanguageChange([this] { legendasOperadores(); });
    Word_Search->SetPopupMenu(PopupMenu2);
    botao->OnClick = [this] { Pesquisa(); };
}

void PesquisaColunas::legendasOperadores() {
    // The choice is kept by position, which stays right because the captions follow the order of
    // m_operadores in every language.
    const int escolhido = ComboBox2->ItemIndex();
    QStringList legendas;
    for (const QString& o : m_operadores) legendas << LegendaOperador(o);
    ComboBox2->SetItems(legendas);
    ComboBox2->SetItemIndex(escolhido);
}

QString PesquisaColunas::operadorEscolhido() const {
    // The position and not the translated caption picks the operator. With nothing chosen, an
    // index of -1 yields an empty text, which MontaBusca refuses with ValorInvalido.
    return m_operadores.value(ComboBox2->ItemIndex());
}

CasoPesquisa PesquisaColunas::caso() const {
    if (RadioMinuscula->Checked()) return CasoPesquisa::Minusculas;
    if (RadioIdentico->Checked()) return CasoPesquisa::Identico;
    return CasoPesquisa::Maiusculas;
}

// Needs the query's fields and a ComboBox2 already filled by montaPainel. Both defaults count from
// 1, so 2 picks index 1.
void PesquisaColunas::preencheColunas(int defaultField, int defaultOperator) {
    QStringList nomes;
    for (int i = 0; i < Query.FieldCount(); ++i)
        nomes << LegendaColuna(Query.Fields(i).FieldName());
    ComboBox1->SetItems(nomes);
    ComboBox1->SetItemIndex(defaultField - 1);
    ComboBox2->SetItemIndex(defaultOperator - 1);
}

bool PesquisaColunas::temColuna() const {
    return Query.Active() && AchaColuna(ColunasDaQuery(Query), ComboBox1->Text()) != nullptr;
}

BuscaPalavra PesquisaColunas::buscaDoPainel() const {
    // Held in a local because c points into this list until MontaBusca has returned.
    const QList<ColunaConsulta> colunas = ColunasDaQuery(Query);
    const ColunaConsulta* c = AchaColuna(colunas, ComboBox1->Text());
    if (!c)
        throw db::Error(
            QCoreApplication::translate("PesquisaBase", "Campo de pesquisa não encontrado: %1")
                .arg(ComboBox1->Text()));
    return MontaBusca(*c, operadorEscolhido(), caso(), Word_Search->Text());
}

void BuscaNaQuery(db::Query& query, const BuscaPalavra& busca, const QStringList& extras) {
    // Saved before AplicaBusca changes anything: reopening the previous result takes both the old
    // statement and its parameter values.
    const QStringList antes = query.SQL();
    const ValoresParametros valores = ValoresDaQuery(query);
    try {
        AplicaBusca(query, busca, extras);
    } catch (...) {
        // A second failure is swallowed so that the bare throw below passes on the search's own
        // error; the query may then stay closed.
        try {
            query.SetSQL(antes);
            RestauraParametros(query, valores);
            query.Open();
        } catch (...) {
        }
        throw;
    }
}

// resultField counts from 1, and one out of range throws only once a row is confirmed. Cancelling,
// a closed query or an empty result gives an invalid QVariant without calling escolhida.
QVariant PesquisaBase::MostraEResponde(int resultField, const std::function<void()>& escolhida) {
    QVariant resultado;
    try {
        if (ShowModal() == ui::mrOk && Query.Active() && !Query.IsEmpty()) {
            if (resultField < 1 || resultField > Query.FieldCount())
                throw db::Error(
                    QCoreApplication::translate("PesquisaBase", "Coluna de resultado inválida: %1")
                        .arg(resultField));
            // The value is read and escolhida runs while the query is still open on the chosen
            // row; the normal and the error path both close it afterwards.
            resultado = Query.Fields(resultField - 1).Value();
            if (escolhida) escolhida();
        }
    } catch (...) {
        Query.Close();
        throw;
    }
    Query.Close();
    return resultado;
}

}  // namespace korva::frame
