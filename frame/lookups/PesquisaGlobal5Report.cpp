/*
 * Runs a lookup that can return several rows, driven by parametrosPesquisa. Open prepares the
 * query, binds the fixed grid columns to whatever the statement returns, shows the dialog and
 * collects the answer; FormShow then starts the first search. Ticks are ordinary edits of the
 * query's first field, held in its update cache, so marca, the double click and the collecting
 * loop in Open all depend on that field being the check column. Both ways out of Open reset the
 * parameters and close the query.
 */
#include "frame/lookups/PesquisaGlobal5Report.h"

#include "platform/db/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace korva::frame {

namespace {

const QString kSel = QStringLiteral("SEL");
const QColor kFundoSelecionado(10, 36, 106);

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* owner)
    : PesquisaColunas(owner, QStringLiteral("TF_PesquisaGlobal5Report"),
                      QStringLiteral("F_PesquisaGlobal5Report"), OperadoresPesquisa5) {
    montaCorpo(static_cast<Ui::TF_PesquisaGlobal5Report&>(*this));
    montaPainel(Painel_Colunas, B_Localiza);
    pnlAtivo->SetBevelOuter(ui::bvNone);
    pnlMultiplasSelecao->SetBevelOuter(ui::bvNone);

    cxGrid1DBTableView1 = cxGrid1->View();
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DataSource1);
    cxGrid1->SetPopupMenu(PopupMenu1);
    grdColunSelecionado =
        cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdColunSelecionado"), {});
    grdColunSelecionado->SetEditor(ui::ColumnEditor::CheckBox);
    grdColunSelecionado->ValueChecked = QStringLiteral("1");
    grdColunSelecionado->ValueUnchecked = QStringLiteral("0");
    // Created without a field; Open binds them anew for each statement, so the same nine columns
    // serve every caller.
    for (int i = 0; i < 9; ++i) {
        grdColunas[i] = cxGrid1DBTableView1->CreateColumn(
            QStringLiteral("cxGrid1DBTableView1Column%1").arg(i + 1), {});
        grdColunas[i]->SetReadOnly(true);
    }
    grdAtivo = cxGrid1DBTableView1->CreateColumn(QStringLiteral("grdAtivo"), {});
    grdAtivo->SetVisible(false);
    grdAtivo->SetReadOnly(true);
    cxGrid1DBTableView1->SetInserting(false);
    cxGrid1DBTableView1->SetDeleting(false);

    Query.CachedUpdates = true;
    Query.UpdateObject = &UpdateSQL1;      // no statements: the selection lives in memory
    UpdateSQL1.CompareRowVersion = false;  // nor a stored row to compare

    // FormShow sets both boxes from code while m_carregando is true; without the guard those
    // changes could start searches of their own before the final one.
    chkAtivos->OnClick = [this] {
        if (!m_carregando) B_LocalizaClick();
    };
    chkInativos->OnClick = [this] {
        if (!m_carregando) B_LocalizaClick();
    };
    b_SelecionarTodos->OnClick = [this] { b_SelecionarTodosClick(); };
    b_DesmarcarTodos->OnClick = [this] { b_DesmarcarTodosClick(); };
    b_InverterSelecao->OnClick = [this] { b_InverterSelecaoClick(); };
    cxGrid1DBTableView1->OnCellDblClick = [this] { cxGrid1DBTableView1CellDblClick(); };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](ui::CellDrawInfo& i) {
        cxGrid1DBTableView1CustomDrawCell(i);
    };
    InicializaParametros();
}

void TF_PesquisaGlobal5Report::InicializaParametros() {
    parametrosPesquisa = TParametrosPesquisa{};
}

void TF_PesquisaGlobal5Report::PreparaConsulta() {
    Query.Close();
    Query.SetSQL(SqlPesquisaReport(parametrosPesquisa.Sql));
    Query.Open();
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> resultado;
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->SetVisible(multipla);

        // Only a guess at the name: the test finds ATIVO anywhere in the text, so a column called
        // INATIVO also triggers it. AchaColuna then decides whether the result really has such a
        // column.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QStringLiteral("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");

        PreparaConsulta();
        const QList<ColunaConsulta> colunas = ColunasDaQuery(Query);
        const ColunaConsulta* ativo =
            p.nomeCampoAtivo.isEmpty() ? nullptr : AchaColuna(colunas, p.nomeCampoAtivo);
        // Copied into members because ativo points into the local list, while searches and cell
        // drawing need the column during the modal run.
        m_campoAtivo = ativo ? ativo->nome : QString();
        m_colunaAtivo = ativo ? std::optional<ColunaConsulta>(*ativo) : std::nullopt;
        // The flag filters only when the statement has that column.
        pnlAtivo->SetVisible(ativo != nullptr);
        grdAtivo->SetFieldName(m_campoAtivo);
        chkAtivos->SetVisible(!p.EscondeCheckAtivoInativo);
        chkInativos->SetVisible(!p.EscondeCheckAtivoInativo);

        B_Localiza->Show();
        Panel1->Show();
        Pesquisar1->SetEnabled(true);
        QStringList nomes;
        for (const ColunaConsulta& c : colunas) nomes << LegendaColuna(c.nome);
        ComboBox1->SetItems(nomes);

        // Designed columns bound in order; the first column is "SEL" with multiple selection.
        const int desloca = multipla ? 0 : 1;
        // With multiple selection desloca is 0, so column 0 goes to the check column and column 1
        // to grdColunas[0]. Without it desloca is 1, and column 0 goes straight to grdColunas[0].
        // Of twelve columns without selection, the first nine are bound; the other three stay out
        // of the grid but are still in the returned row.
        int ligadas = 0;
        for (int i = 0; i < int(colunas.size()); ++i) {
            const int d = i + desloca;  // 0 = check column, 1..9 = data columns
            if (d == 0)
                grdColunSelecionado->SetFieldName(colunas[i].nome);
            else if (d <= 9) {
                grdColunas[d - 1]->SetFieldName(colunas[i].nome);
                grdColunas[d - 1]->SetCaption(LegendaColuna(colunas[i].nome));
                ++ligadas;
            }
        }
        // Hides the columns this statement did not fill, which may still carry a field and caption
        // from an earlier Open.
        for (int j = 0; j < 9; ++j) grdColunas[j]->SetVisible(j < ligadas);
        if (multipla) grdColunSelecionado->SetCaption(QStringLiteral(" "));
        cxGrid1->SetReadOnly(!multipla);
        QHeaderView* h = cxGrid1->table()->horizontalHeader();
        h->setSectionResizeMode(ligadas > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch);

        // Compares captions, since ComboBox1 was filled with LegendaColuna's text and not with the
        // field names. It returns right after the removal, as the remaining indexes in itens would
        // no longer match the box.
        auto remove = [&](const QString& nome) {
            const QStringList itens = ComboBox1->Items();
            for (int i = 0; i < itens.size(); ++i)
                if (itens[i].toUpper() == LegendaColuna(nome).toUpper()) {
                    ComboBox1->removeItem(i);
                    return;
                }
        };
        if (ativo) remove(m_campoAtivo);
        if (multipla) remove(kSel);

        // Set after the removals, so DefaultField counts only the columns left in the box. With
        // SEL, CODIGO, NOME and multiple selection, the default 2 gives index 1, which is NOME.
        // The default operator 3 gives index 2.
        ComboBox1->SetItemIndex(p.DefaultField.toInt() - 1);
        ComboBox2->SetItemIndex(p.DefaultOperator.toInt() - 1);
        SetTag(1);

        if (ShowModal() == ui::mrOk && Query.Active()) {
            // A tick still being edited is posted first, so that the loop below counts it.
            if (Query.State() != db::DatasetState::Browse) Query.Post();
            QStringList r;
            auto linhaToda = [&] {
                for (int i = 0; i < Query.FieldCount(); ++i) r << Query.Fields(i).AsString();
            };
            // The only row is returned whole whether it is ticked or not, and its first value is
            // that of the check column.
            if (multipla && Query.RecordCount() == 1) {
                Query.First();
                linhaToda();
            } else if (multipla) {
                // Counted from 0, unlike the 1-based ResultField of the single-row lookups: with
                // SEL, CODIGO, NOME, 1 returns CODIGO. A value outside the result throws into the
                // catch below, so the caller gets nullopt.
                const int coluna = p.ResultField.toInt();
                if (coluna < 0 || coluna >= Query.FieldCount())
                    throw db::Error(QCoreApplication::translate("PesquisaGlobal5Report",
                                                                "Coluna de resultado inválida: %1")
                                        .arg(coluna));
                db::Field& sel = Query.Fields(0);
                for (int row = 0; row < Query.RecordCount(); ++row)
                    Query.withRow(row, [&] {
                        if (sel.AsString() == u"1") r << Query.Fields(coluna).AsString();
                    });
            } else if (!Query.IsEmpty()) {
                linhaToda();
            }
            // OK with no row ticked gives an empty list, which the caller can tell apart from the
            // nullopt of a cancel.
            resultado = r;
        }
        InicializaParametros();
        Query.Close();
    } catch (...) {
        // Reset and closed before the error is reported, so the next Open starts from the
        // defaults.
        InicializaParametros();
        Query.Close();
        ui::handleCurrentException();
        return std::nullopt;
    }
    return resultado;
}

void TF_PesquisaGlobal5Report::FormShow() {
    if (Tag() == 1 && Word_Search->CanFocus()) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else if (cxGrid1->CanFocus()) {
        cxGrid1->SetFocus();
    }
    // Every showing starts with active rows only, when the flag panel is visible. The search at
    // the end applies that choice, and if it finds a single row, that row is accepted without
    // waiting for the user.
    m_carregando = true;
    chkInativos->SetChecked(false);
    chkAtivos->SetChecked(true);
    m_carregando = false;
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    // With both boxes clear there is no situation to filter by, so the list is left as it was.
    if (ativoVisivel() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg(
            QCoreApplication::translate("PesquisaGlobal5Report",
                                        "Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
            ui::mtInformation, ui::mbOK);
        return;
    }
    // The search section is rewritten whole, so the statement as PreparaConsulta writes it
    // needs no second opening first.
    if (!Query.Active()) PreparaConsulta();
    // The flag's condition travels beside the word search, so each search applies both together.
    QStringList extras;
    if (ativoVisivel() && m_colunaAtivo)
        extras << LinhaAtivo(*m_colunaAtivo, chkAtivos->Checked(), chkInativos->Checked());
    BuscaNaQuery(Query, buscaDoPainel(), extras);
    if (Query.IsEmpty()) return;
    Query.First();
    if (Query.RecordCount() == 1) B_OKClick();
}

// Rewrites the check field row by row, posting each before moving on, with the grid's updates held
// back meanwhile. The controls are enabled again on both the normal and the failing path;
// otherwise the grid would stay frozen. The bookmark returns the user to the row they were on.
void TF_PesquisaGlobal5Report::marca(Marca m) {
    if (!Query.Active() || Query.IsEmpty() || !grdColunSelecionado->Visible()) return;
    const db::Bookmark volta = Query.GetBookmark();
    Query.DisableControls();
    try {
        db::Field& sel = Query.Fields(0);
        for (Query.First(); !Query.Eof(); Query.Next()) {
            Query.Edit();
            const bool marcado = sel.AsString() == u"1";
            // Anything but "1" counts as unticked, so Inverte turns "1" into "0", and both "0" and
            // an empty value into "1".
            const bool novo = m == Marca::Todos ? true : m == Marca::Nenhum ? false : !marcado;
            sel.SetAsString(novo ? QStringLiteral("1") : QStringLiteral("0"));
            Query.Post();
        }
        if (Query.BookmarkValid(volta)) Query.GotoBookmark(volta);
    } catch (...) {
        Query.EnableControls();
        throw;
    }
    Query.EnableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    marca(Marca::Todos);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    marca(Marca::Nenhum);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    marca(Marca::Inverte);
}

// Ticks the current row and accepts, so rows ticked earlier are returned along with it. An edit
// already under way is continued rather than started again.
void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CellDblClick() {
    if (grdColunSelecionado->Visible() && Query.Active() && !Query.IsEmpty()) {
        if (Query.State() == db::DatasetState::Browse) Query.Edit();
        Query.Fields(0).SetAsString(QStringLiteral("1"));
        Query.Post();
    }
    B_OKClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::CellDrawInfo& info) {
    // Selection wins over the flag colour: a selected inactive row is drawn white on the dark
    // background, and the red below applies to the others. Any flag value other than "1", an empty
    // one included, counts as inactive.
    if (info.selected) {
        info.textColor = ui::colors::clWhite;
        info.background = kFundoSelecionado;
        return;
    }
    info.textColor = ui::colors::clBlack;
    if (ativoVisivel() && !m_campoAtivo.isEmpty())
        if (db::Field* f = Query.FindField(m_campoAtivo); f && f->AsString() != u"1")
            info.textColor = ui::colors::clRed;
}

}  // namespace korva::frame
