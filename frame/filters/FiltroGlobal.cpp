/*
 * Lets the user build a selection criterion and a sort order for a query, and returns the
 * resulting SQL text. Filtro copies the query's parameters and columns and fills the lists, then
 * either confirms at once or shows the window. The buttons append text fragments to MemoWhere or
 * move names between the two order lists. Confirming joins the base SQL, the memo, the extra
 * condition and the order, and checks the result through Query1 before the window may close.
 */
#include "frame/filters/FiltroGlobal.h"

#include "frame/routines/SqlMarkers.h"
#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <algorithm>

namespace korva::frame {

namespace {

// Only informs; the caller decides whether to return or to abort afterwards.
void caixaErro(const QString& texto) {
    ui::MessageDlg(texto, ui::mtError, ui::mbOK);
}

}  // namespace

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* owner) : Form(owner) {
    setClassName(QStringLiteral("TF_FiltroGlobal"));
    setObjectName(QStringLiteral("F_FiltroGlobal"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The window inherits its generated layout class, so controls such as MemoWhere are direct
    // members; the cast selects that base.
    setupLayout(static_cast<Ui::TF_FiltroGlobal&>(*this), this);
    ToolBar1->SetColor(ui::colors::clWhite);

    B_OK->OnClick = [this] { B_OKClick(); };
    B_Cancela->OnClick = [this] { B_CancelaClick(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    // Expressao gives an empty text when no column is selected, and acrescenta then leaves the
    // memo unchanged.
    SpeedButton3->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Valor igual a"),
                             QStringLiteral("=")));
    };
    SpeedButton6->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Diferente de"),
                             QStringLiteral("<>")));
    };
    SpeedButton14->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Menor que"),
                             QStringLiteral("<")));
    };
    SpeedButton16->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Maior que"),
                             QStringLiteral(">")));
    };
    SpeedButton13->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Menor ou igual a"),
                             QStringLiteral("<=")));
    };
    SpeedButton15->OnClick = [this] {
        acrescenta(Expressao(QCoreApplication::translate("FiltroGlobal", "Maior ou igual a"),
                             QStringLiteral(">=")));
    };
    // The option number goes to both TituloExpressaoLike and ExpressaoLikeFiltro, so the two must
    // agree on its meaning.
    SpeedButton7->OnClick = [this] { acrescenta(ExpressaoLike(1)); };
    SpeedButton11->OnClick = [this] { acrescenta(ExpressaoLike(2)); };
    SpeedButton10->OnClick = [this] { acrescenta(ExpressaoLike(3)); };
    SpeedButton12->OnClick = [this] { SpeedButton12Click(); };
    // The spaces around the word keep it from joining its neighbours, as fragments are appended
    // with no separator: "x = 1" becomes "x = 1 AND ".
    SpeedButton9->OnClick = [this] { acrescenta(QStringLiteral(" AND ")); };
    SpeedButton8->OnClick = [this] { acrescenta(QStringLiteral(" OR ")); };
    SpeedButton4->OnClick = [this] { acrescenta(QStringLiteral(" ( ")); };
    SpeedButton5->OnClick = [this] { acrescenta(QStringLiteral(" ) ")); };
    B_adiciona->OnClick = [this] { B_adicionaClick(); };
    ListFieldOrder->OnDblClick = [this] { B_adicionaClick(); };
    B_Remove->OnClick = [this] { B_RemoveClick(); };
    ListFieldOrderSelect->OnDblClick = [this] { B_RemoveClick(); };
    Query1.Name = QStringLiteral("Query1");
}

// ---------------------------------------------------------------- Filtro

QString TF_FiltroGlobal::Filtro(db::Query& MainTable, bool Oculto) {
    MTable = &MainTable;
    // The window can be used for several calls; without the clear, parameters of the previous
    // query would also be sent to validation.
    ParametersValues.clear();
    ParametersCount = MainTable.ParamCount();
    for (int i = 0; i < ParametersCount; ++i) {
        db::Param& p = MainTable.GetParams().Items(i);
        ParametersValues.push_back({p.Value(), p.Name(), p.Value().typeId()});
    }

    m_colunas = ColunasDaQuery(MainTable);
    QStringList nomes;
    for (const ColunaConsulta& c : m_colunas) nomes << c.nome;
    ListFieldWhere->SetItems(nomes);
    ordena(ListFieldWhere);
    // Chosen columns survive from earlier calls or from SetOrdemSelecionada, so they are left out
    // of the free list in both forms. With columns Nome and Data and "Data desc" chosen, only Nome
    // stays free.
    const QStringList escolhidos = ListFieldOrderSelect->Items();
    QStringList livres;
    for (const QString& n : nomes)
        if (!escolhidos.contains(n) && !escolhidos.contains(n + QStringLiteral(" desc")))
            livres << n;
    ListFieldOrder->SetItems(livres);
    ordena(ListFieldOrder);

    // Kept so that SpeedButton2 can bring back the criterion as it was on entry.
    StrWhere = MemoWhere->Text();

    // Confirms without showing the window. A refused command leaves through the abort in
    // B_OKClick, so the return is reached only after validation passed.
    if (Oculto) {
        B_OKClick();
        return ResultCommand;
    }
    // Cancelling returns the query's current text, not ResultCommand, which may hold a command
    // that failed validation.
    return ShowModal() == ui::mrOk ? ResultCommand : MTable->Text();
}

void TF_FiltroGlobal::B_OKClick() {
    const QStringList ordem = ListFieldOrderSelect->Items();
    const QString o = ordem.isEmpty() ? QString() : OrdemFiltro(ordem, m_colunas);
    // Two texts come back: resultado is what Filtro returns, validacao is what Query1 checks.
    const ComandoFiltro cmd =
        MontaComandoFiltro(SQL_MAINTABLE, MemoWhere->Text(), CONDICAO_EXTRA, o);
    ResultCommand = cmd.resultado;

    ValoresParametros valores;
    // Values travel with their names, so the check runs with the parameters the main query had
    // when Filtro was called.
    for (const ValorParametro& p : ParametersValues) valores.emplace_back(p.nome, p.valor);
    try {
        ValidaComandoFiltro(Query1, cmd.validacao, valores);
    } catch (const db::Error& e) {
        caixaErro(QCoreApplication::translate(
                      "FiltroGlobal",
                      "Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
                  e.message());
        // Leaves before the modal result is set, so the window stays open with the criterion still
        // there to correct.
        db::abortSilently();
    }
    // Filtro also calls this with the window hidden, when there is no modal loop to end.
    if (Modal()) SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick() {
    if (Modal()) SetModalResult(ui::mrCancel);
}

// ---------------------------------------------------------------- criterion page

void TF_FiltroGlobal::acrescenta(const QString& texto) {
    if (texto.isEmpty()) return;
    // Adds at the end of the memo, wherever the cursor stands.
    MemoWhere->SetText(MemoWhere->Text() + texto);
}

const ColunaConsulta* TF_FiltroGlobal::campoSelecionado() const {
    const int i = ListFieldWhere->ItemIndex();
    if (i < 0) return nullptr;
    // Looked up by name because the list is sorted and its index does not match the position in
    // m_colunas.
    return AchaColuna(m_colunas, ListFieldWhere->Items().at(i));
}

// Turns an invalid value into a message and a silent abort. The catch has no return, so it relies
// on abortSilently not coming back.
QString TF_FiltroGlobal::FormataValor(const ColunaConsulta& coluna, const QString& valor) {
    try {
        return FormataValorFiltro(coluna, valor);
    } catch (const ValorInvalido& e) {
        caixaErro(e.message());
        db::abortSilently();
    }
}

// The value is asked for before the column is checked. A missing column gives an empty text, while
// an invalid value aborts the whole click.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
    const QString valor = ui::InputBox(titulo, QString(), QString());
    const ColunaConsulta* c = campoSelecionado();
    if (!c) {
        caixaErro(QCoreApplication::translate("FiltroGlobal", "Selecione um campo disponível!"));
        return {};
    }
    try {
        return ExpressaoComparacao(*c, operador, valor);
    } catch (const ValorInvalido& e) {
        caixaErro(e.message());
        db::abortSilently();
    }
}

// Here the column is checked before the prompt, and a missing one throws instead of returning an
// empty text.
QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
    const ColunaConsulta* c = campoSelecionado();
    if (!c)
        throw db::Error(
            QCoreApplication::translate("FiltroGlobal", "Nenhum campo foi selecionado !"));
    const QString valor = ui::InputBox(TituloExpressaoLike(opcao), QString(), QString());
    return ExpressaoLikeFiltro(*c, opcao, valor);
}

void TF_FiltroGlobal::SpeedButton12Click() {
    const ColunaConsulta* c = campoSelecionado();
    if (!c) {
        caixaErro(QCoreApplication::translate("FiltroGlobal", "Selecione um campo disponível!"));
        return;
    }
    const QString inicial = ui::InputBox(
        QCoreApplication::translate("FiltroGlobal", "Valor Inicial"), QString(), QString());
    const QString final = ui::InputBox(QCoreApplication::translate("FiltroGlobal", "Valor Final"),
                                       QString(), QString());
    // Both limits are formatted before anything is appended, so an invalid second value leaves no
    // half-written BETWEEN in the memo.
    const QString de = FormataValor(*c, inicial);
    const QString ate = FormataValor(*c, final);
    acrescenta(u' ' + CampoCitado(c->origem) + QStringLiteral(" BETWEEN ") + de +
               QStringLiteral(" AND ") + ate);
}

void TF_FiltroGlobal::SpeedButton1Click() {
    // StrWhere is not touched, so the entry criterion can still be restored after clearing.
    MemoWhere->SetText(QString());
}

void TF_FiltroGlobal::SpeedButton2Click() {
    MemoWhere->SetText(StrWhere);
}

// ---------------------------------------------------------------- order page

QString TF_FiltroGlobal::OrdemSelecionada() const {
    // Entries keep their " desc" suffix, so the text can be given back to SetOrdemSelecionada.
    return TextoVirgulas(ListFieldOrderSelect->Items());
}

// Call before Filtro, which works out the free columns from this list; the setter does not remove
// names from the free list itself.
void TF_FiltroGlobal::SetOrdemSelecionada(const QString& textoVirgulas) {
    ListFieldOrderSelect->SetItems(ListaDeVirgulas(textoVirgulas));
}

void TF_FiltroGlobal::B_adicionaClick() {
    const int i = ListFieldOrder->ItemIndex();
    if (i < 0) return;
    const QString nome = ListFieldOrder->Items().at(i);
    QStringList escolhidos = ListFieldOrderSelect->Items();
    // Appended last, so the list keeps the order of choosing. With ckDesc checked, "Data" is
    // stored as "Data desc".
    escolhidos << (ckDesc->Checked() ? nome + QStringLiteral(" desc") : nome);
    ListFieldOrderSelect->SetItems(escolhidos);
    QStringList livres = ListFieldOrder->Items();
    livres.removeAt(i);
    ListFieldOrder->SetItems(livres);
}

void TF_FiltroGlobal::B_RemoveClick() {
    const int i = ListFieldOrderSelect->ItemIndex();
    if (i < 0) return;
    QStringList escolhidos = ListFieldOrderSelect->Items();
    QString nome = escolhidos.takeAt(i);
    // The suffix is five characters with its space, so "Data desc" returns to the free list as
    // "Data", the name Filtro compares with.
    if (nome.endsWith(QStringLiteral(" desc"))) nome.chop(5);
    ListFieldOrder->SetItems(ListFieldOrder->Items() << nome);
    // The name was added at the end, so the list is sorted again.
    ordena(ListFieldOrder);
    ListFieldOrderSelect->SetItems(escolhidos);
}

// Ignores case, so "cidade" falls between "Bairro" and "Data"; names differing only in case keep
// their order. The comparison follows character codes, not the locale, so "É" comes after "Z".
void TF_FiltroGlobal::ordena(ui::ListBox* lista) {
    QStringList itens = lista->Items();
    std::stable_sort(itens.begin(), itens.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    lista->SetItems(itens);
}

}  // namespace korva::frame
