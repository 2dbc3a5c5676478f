/*
 * Shows the installments of an order in a grid and lets the user add, change and remove them. The
 * rows and their rules are in Formas; this widget hands it the order's data from the frame, turns
 * cell events into calls on it and opens the lookups. Abre is the entry point: it passes on order,
 * parameters and total, loads the rows and then adapts columns and locks to the daily limit.
 * Values still pending are written together with the order by GravaPendentes, and Gravado, which
 * is to follow the commit, loads the rows again.
 */
#include "orders/items/TF_OrdemCompraDetalheFormaPagamento.h"

#include "frame/lookups/PesquisaGlobal5.h"
#include "orders/list/OrdemCompra.h"
#include "orders/items/DisponibilidadeCaixaDetalhe.h"
#include "orders/items/ItemRegras.h"
#include "orders/items/TitulosColunas.h"
#include "platform/db/Errors.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Menus.h"
#include "platform/ui/grid/CxGrid.h"
#include "ui_TF_OrdemCompraDetalheFormaPagamento.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

const ui::Traducao t("TF_OrdemCompraDetalheFormaPagamento");

// Name of the view and prefix of every column name; FindColumn must be given the same prefix plus
// the short name from the column table.
const QString kColuna = QStringLiteral("view_FormaPagamento");

// Does not return: the abort leaves the calling handler, so the code after a refusal is not run.
// It is silent because the message has already been shown.
[[noreturn]] void RecusaParcela(const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    db::abortSilently();
}

}  // namespace

TF_OrdemCompraDetalheFormaPagamento::TF_OrdemCompraDetalheFormaPagamento(QWidget* parent,
                                                                         FrameOrdem& frame)
    : QWidget(parent),
      Formas(db::Database::byAlias(QStringLiteral("Data_Base")), OrdemDaParcela{},
             ParametrosParcela{}),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheFormaPagamento>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraDetalheFormaPagamento"));
    m_ui->setupUi(this);
    SpeedButton15 = m_ui->SpeedButton15;
    SpeedButton16 = m_ui->SpeedButton16;
    btnDisponibilidadeCaixa = m_ui->btnDisponibilidadeCaixa;
    for (ui::SpeedButton* b : {SpeedButton15, SpeedButton16, btnDisponibilidadeCaixa}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
    }
    SpeedButton15->OnClick = [this] { SpeedButton15Click(); };
    SpeedButton16->OnClick = [this] { SpeedButton16Click(); };
    btnDisponibilidadeCaixa->OnClick = [this] { btnDisponibilidadeCaixaClick(); };

    grd_FormaPagamento = new ui::CxGrid(m_ui->pnlGradeFormaPagamento);
    grd_FormaPagamento->setObjectName(QStringLiteral("grd_FormaPagamento"));
    m_ui->layout_pnlGradeFormaPagamento->addWidget(grd_FormaPagamento);
    auto* v = view_FormaPagamento = grd_FormaPagamento->View();
    v->SetName(kColuna);
    v->SetDataSource(&Formas.DS_Forma_Pagamento);
    // The grid itself neither adds nor deletes rows. That is left to the two buttons and the menu,
    // whose handlers check the order's situation first.
    v->SetInserting(false);
    v->SetDeleting(false);
    v->SetGoToNextCellOnEnter(true);  // Enter moves to the next cell
    // The titles are the layout's (the list of pnlGradeFormaPagamento; the hidden column has
    // none), in the window's language.
    struct Coluna {
        // nome is the part after kColuna in the column's name, campo the dataset field. The two
        // can differ, as in "Codigo" and "Código", and the handlers below compare the field.
        const char *nome, *campo;
        int largura;
        bool editavel, visivel;
    };
    // The flags are only the starting state: AtualizaAlcada later sets the visibility of the
    // value, cash and status columns and whether the date can be typed.
    const Coluna colunas[] = {
        {"Codigo", "Código", 60, true, true},
        {"Descricao", "Descrição", 170, false, true},
        {"Especie", "ESPECIE_TITULO", 70, true, true},
        {"Tipo", "DESCRICAO_FORMA_PAGAMENTO", 70, false, false},
        {"Data", "Data", 130, false, true},
        {"Percentual", "Percentual", 80, true, true},
        {"ValorParcela", "VALOR_PARCELA", 110, false, true},
        {"CaixaDisponivel", "CAIXA_DISPONIVEL", 110, false, true},
        {"StatusCx", "STATUS_CX", 80, false, true},
    };
    for (const Coluna& c : colunas) {
        ui::GridColumn* col = v->CreateColumn(kColuna + QLatin1String(c.nome),
                                              QString::fromUtf8(c.campo), QString(), c.largura);
        col->SetReadOnly(!c.editavel);
        col->SetVisible(c.visivel);
    }
    // The due date is typed through its mask.
    v->FindColumn(kColuna + QStringLiteral("Data"))
        ->setProperty("EditMask", QStringLiteral("##/##/####"));
    ui::GridColumn* codigo = v->FindColumn(kColuna + QStringLiteral("Codigo"));
    codigo->SetEditor(ui::ColumnEditor::ButtonEdit);
    codigo->OnButtonClick = [this](ui::GridColumn&) {
        view_FormaPagamentoCodigoPropertiesButtonClick();
    };
    // A typed code takes its form's description, kind, days and due date; an unknown one
    // leaves code 0 for the post checks.
    codigo->OnValidate = [this](ui::GridColumn&, QString& valor) {
        // An emptied cell leaves the chosen form alone. Text that is no whole number, or one too
        // large for an int, goes on as code 0.
        if (valor.trimmed().isEmpty()) return;
        bool numero = false;
        const int cod = valor.trimmed().toInt(&numero);
        Formas.EscolheFormaPagamento(numero ? cod : 0);
        // The cell takes back what the dataset now holds, so that the grid does not write the raw
        // text over the result of the choice.
        valor = Formas.Q_Forma_Pagamento.FieldByName(QStringLiteral("Código")).AsString();
    };
    ui::GridColumn* especie = v->FindColumn(kColuna + QStringLiteral("Especie"));
    especie->SetEditor(ui::ColumnEditor::ButtonEdit);
    especie->OnButtonClick = [this](ui::GridColumn&) {
        view_FormaPagamentoEspeciePropertiesButtonClick();
    };
    especie->OnValidate = [this](ui::GridColumn&, QString& valor) {
        // Codes are looked up trimmed and in capitals, so " dp" is searched as "DP".
        valor = valor.trimmed().toUpper();
        if (valor.isEmpty()) return;
        Formas.EscolheEspecie(valor);
    };
    // A percentage must be a number of the column's scale; above 100 it is shown as "> 100"
    // in its cell and refused when the row is posted.
    ui::GridColumn* percentual = v->FindColumn(kColuna + QStringLiteral("Percentual"));
    percentual->OnValidate = [](ui::GridColumn&, QString& valor) {
        // Only the text is judged here. An empty cell gives no message and passes, as does a
        // number above 100.
        const PercentualDigitado p = LePercentualDigitado(valor);
        if (!p.erro.isEmpty()) RecusaParcela(p.erro);
    };
    percentual->OnGetDisplayText = [this](ui::GridColumn& c) {
        const db::Field& f = Formas.Q_Forma_Pagamento.FieldByName(QStringLiteral("Percentual"));
        // A null percentage gives no decimal and falls through to the field's own text; exactly
        // 100 is shown as it is, 100.5 as "> 100".
        const auto p = Decimal::fromField(f);
        if (p && *p > Decimal(100)) return QStringLiteral("> 100");
        (void)c;
        return f.DisplayText();
    };
    // Leaving the percentage or the code recomputes the row's value and cash; leaving the due
    // date refuses one before the slaughter. The grid has moved on when its exit runs: the
    // column left is the one last entered.
    grd_FormaPagamento->OnColEnter = [this] {
        ui::GridColumn* c = grd_FormaPagamento->SelectedColumn();
        // The field name is kept rather than the column; with no column selected it is empty and
        // matches none of the cases in the exit handler.
        m_campoFocado = c ? c->FieldName() : QString();
    };
    grd_FormaPagamento->OnColExit = [this] {
        const QString campo = m_campoFocado;
        if (campo == u"Percentual" || campo == u"Código") Formas.AtualizaParcelaFormaPagamento();
        if (campo == u"Data") {
            const QDate d = Formas.Q_Forma_Pagamento.FieldByName(QStringLiteral("Data")).AsDate();
            // The date of the slaughter itself is accepted: with slaughter on 10 March, 9 March is
            // refused and 10 March passes. If either date is missing there is nothing to compare.
            if (d.isValid() && Formas.Ordem().dataAbate.isValid() && d < Formas.Ordem().dataAbate)
                RecusaParcela(QCoreApplication::translate(
                    "TF_OrdemCompraDetalheFormaPagamento",
                    "A Data do Pagamento não pode ser menor do que a Data do Abate !"));
        }
    };
    // With the daily limit, an installment above the cash of its date in red.
    v->OnCustomDrawCell = [this](ui::CellDrawInfo& i) {
        // Without the limit the cell keeps the colours and font the grid gave it.
        if (!Alcada()) return;
        i.font.setBold(false);
        // Compared with the fixed word that StatusCaixa returns, not with its translation, so the
        // colour does not depend on the language.
        i.textColor =
            Formas.Q_Forma_Pagamento.FieldByName(QStringLiteral("STATUS_CX")).AsString() ==
                    u"Excedido"
                ? ui::colors::clRed
                : ui::colors::clBlack;
    };

    PopupMenuFormaPagamento = new ui::PopupMenu(this);
    PopupMenuFormaPagamento->setObjectName(QStringLiteral("PopupMenuFormaPagamento"));
    // The menu items call the same handlers as the buttons, and those return at once when their
    // button is disabled, so one lock holds for both ways in.
    Adiciona5 = PopupMenuFormaPagamento->AddItem(QStringLiteral("Adiciona5"), QString(), {},
                                                 [this] { SpeedButton15Click(); });
    Exclui5 = PopupMenuFormaPagamento->AddItem(QStringLiteral("Exclui5"), QString(), {},
                                               [this] { SpeedButton16Click(); });
    grd_FormaPagamento->SetPopupMenu(PopupMenuFormaPagamento);
    // The menu items were created without captions; this callback gives them their texts.
    SegueIdiomaDaJanela(*this, *m_ui, *grd_FormaPagamento, *m_ui->pnlGradeFormaPagamento, [this] {
        Adiciona5->SetCaption(t("&Adiciona"));
        Exclui5->SetCaption(t("&Exclui"));
    });
}

// Formas is a member and is destroyed before the child widgets, which go with the QWidget base.
// The view must let go of the data source here or it would outlive it with a dangling pointer.
TF_OrdemCompraDetalheFormaPagamento::~TF_OrdemCompraDetalheFormaPagamento() {
    view_FormaPagamento->SetDataSource(nullptr);
}

// Copies the fields the installment rules need from the current row of the order's dataset. The
// result is a snapshot: later changes to the order reach Formas only when Abre runs again.
OrdemDaParcela TF_OrdemCompraDetalheFormaPagamento::OrdemAtual() const {
    db::Query& o = m_frame.Ordem();
    OrdemDaParcela r;
    r.idOrdemCompraGado = o.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger();
    r.codigoEmpresa = int(o.FieldByName(QStringLiteral("Empresa")).AsInteger());
    r.dataAbate = o.FieldByName(QStringLiteral("Data Abate")).AsDate();
    r.diasPrazoNegociado = int(o.FieldByName(QStringLiteral("DIAS_PRAZO_NEGOCIADO")).AsInteger());
    r.compraTransferencia = o.FieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).AsInteger() == 1;
    return r;
}

bool TF_OrdemCompraDetalheFormaPagamento::Alcada() const {
    return Formas.Parametros().ativaAlcadaCompra == 1;
}

void TF_OrdemCompraDetalheFormaPagamento::Abre() {
    const OrdemDaParcela o = OrdemAtual();
    // Must be worked out before AtualizaOrdem, which replaces the company it is compared with.
    const bool outraEmpresa = o.codigoEmpresa != Formas.Ordem().codigoEmpresa;
    Formas.AtualizaOrdem(o);
    // The parameters belong to the company, so they are read again only when it changed or the
    // rows are not open yet.
    if (outraEmpresa || !Formas.Q_Forma_Pagamento.Active())
        Formas.AtualizaParametros(ParametrosParcela::Le(Formas.database(), o.codigoEmpresa));
    Formas.caption = window()->windowTitle();
    // Set before the rows are loaded, so that Formas has the current total by then; an empty total
    // counts as 0.
    Formas.valorTotal =
        Decimal::fromFieldOr0(m_frame.Ordem().FieldByName(QStringLiteral("Valor Total")));
    Formas.Abre();
    // Comes last because it depends on the parameters read above.
    AtualizaAlcada();
}

// Matches the view to the limit in the current parameters: the three cash columns and the cash
// button appear only with it. The lock by the order's situation follows at the end.
void TF_OrdemCompraDetalheFormaPagamento::AtualizaAlcada() {
    const bool alcada = Alcada();
    for (const char* nome : {"ValorParcela", "CaixaDisponivel", "StatusCx"})
        view_FormaPagamento->FindColumn(kColuna + QLatin1String(nome))->SetVisible(alcada);
    btnDisponibilidadeCaixa->SetVisible(alcada);
    // Without the limit the due date can be typed; with it, it is the business day given.
    view_FormaPagamento->FindColumn(kColuna + QStringLiteral("Data"))->SetReadOnly(alcada);
    BloqueiaEdicaoAlcadaCompra();
}

void TF_OrdemCompraDetalheFormaPagamento::BloqueiaEdicaoAlcadaCompra() {
    if (!Alcada()) return;
    // With the limit on, only an order in situation "PE" can have its installments edited; in any
    // other the grid, both buttons and both menu items are locked together.
    const bool pendente =
        m_frame.Ordem().FieldByName(QStringLiteral("Situação")).AsString() == u"PE";
    view_FormaPagamento->SetEditing(pendente);
    for (ui::SpeedButton* b : {SpeedButton15, SpeedButton16}) b->SetEnabled(pendente);
    Adiciona5->SetEnabled(pendente);
    Exclui5->SetEnabled(pendente);
}

void TF_OrdemCompraDetalheFormaPagamento::SpeedButton15Click() {
    if (!SpeedButton15->isEnabled()) return;
    view_FormaPagamento->SetEditing(true);
    if (!m_frame.Lista().VerificaSituacao(false)) return;
    // A new order is saved before its first installment, so that the Abre below reads the number
    // of a saved order.
    if (m_frame.Ordem().State() == db::DatasetState::Insert) m_frame.GravaOrdem();
    // Has to come before Append, because it loads the rows again and a row just added would not
    // outlast that.
    Abre();
    auto& q = Formas.Q_Forma_Pagamento;
    q.Append();
    if (grd_FormaPagamento->CanFocus()) grd_FormaPagamento->SetFocus();
    // Typing starts in the code column, since the form's code brings the description, days and due
    // date with it.
    grd_FormaPagamento->SetSelectedIndex(
        view_FormaPagamento->FindColumn(kColuna + QStringLiteral("Codigo"))->Index());
}

void TF_OrdemCompraDetalheFormaPagamento::SpeedButton16Click() {
    if (!SpeedButton16->isEnabled()) return;
    if (!m_frame.Lista().VerificaSituacao(false)) return;
    auto& q = Formas.Q_Forma_Pagamento;
    if (!q.Active() || q.IsEmpty()) return;
    // A row still being inserted is only cancelled, as there is nothing stored to delete; any
    // other goes through ExcluiAtual.
    if (q.State() == db::DatasetState::Insert) {
        q.Cancel();
        return;
    }
    Formas.ExcluiAtual();
}

void TF_OrdemCompraDetalheFormaPagamento::btnDisponibilidadeCaixaClick() {
    std::unique_ptr<TF_DisponibilidadeCaixaDetalhe> d(
        ui::Form::make<TF_DisponibilidadeCaixaDetalhe>(static_cast<QWidget*>(window())));
    d->vCodigoEmpresa = Formas.Ordem().codigoEmpresa;
    const auto& q = Formas.Q_Forma_Pagamento;
    // Proposes the due date of the current row; with no row or no valid date the dialog keeps its
    // own.
    if (q.Active() && !q.IsEmpty() && q.FieldByName(QStringLiteral("Data")).AsDate().isValid())
        d->cxDatalInicioVigencia()->SetDate(q.FieldByName(QStringLiteral("Data")).AsDate());
    // The search runs once company and date are set and before the dialog is shown, so it opens
    // with its result. ShowModal blocks, and the dialog is destroyed when this function ends.
    d->B_LocalizaClick();
    d->ShowModal();
}

// campo is the position of the result column whose value comes back: 1 for the payment form's
// code, 2 for the title kind, where column 1 is the sequence. Without a shared search window a
// temporary one serves for this call.
QVariant TF_OrdemCompraDetalheFormaPagamento::Pesquisa(const QString& sql, int campo) {
    std::unique_ptr<frame::TF_PesquisaGlobal5> propria;
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    if (!pesquisa) {
        propria = std::make_unique<frame::TF_PesquisaGlobal5>(window());
        pesquisa = propria.get();
    }
    return pesquisa->Open(sql, campo, 1, 1, frame::pgWordSearch);
}

void TF_OrdemCompraDetalheFormaPagamento::view_FormaPagamentoCodigoPropertiesButtonClick() {
    const OrdemDaParcela& o = Formas.Ordem();
    const ParametrosParcela& p = Formas.Parametros();
    // With a negotiated term only the forms that reach it; the days are a number of the
    // order, never text typed by the user.
    const QString prazo =
        p.validarCotaOc == 2 && p.informarPrecoTabelaOc == 1 && o.diasPrazoNegociado > 0
            ? QStringLiteral(" AND dias >= %1").arg(o.diasPrazoNegociado)
            : QString();
    const QVariant v = Pesquisa(
        QStringLiteral("SELECT codigo_forma_pagamento AS \"Código\", descricao AS \"Descrição\","
                       "       data AS \"Data\", dias AS \"Dias\", tipo AS \"Tipo\""
                       "  FROM korva_mat.forma_pagamento WHERE 1 = 1") +
            prazo +
            QStringLiteral(" /* Clausula WHERE */ /* Clausula ORDER BY */ ORDER BY descricao"),
        1);
    if (v.isNull()) return;
    Formas.EscolheFormaPagamento(v.toInt());
    view_FormaPagamento->FindColumn(kColuna + QStringLiteral("Data"))->SetReadOnly(Alcada());
    // The choice came from the button, not from leaving the column, so the row's value and cash
    // are computed here instead of waiting for OnColExit.
    Formas.AtualizaParcelaFormaPagamento();
}

void TF_OrdemCompraDetalheFormaPagamento::view_FormaPagamentoEspeciePropertiesButtonClick() {
    const QVariant v =
        Pesquisa(QStringLiteral("SELECT sequencial_especie_titulo AS \"Sequência\","
                                "       codigo_especie AS \"Código\", descricao AS \"Descrição\""
                                "  FROM korva_fin.especie_titulo /* Clausula WHERE */"
                                " /* Clausula ORDER BY */ ORDER BY codigo_especie"),
                 2);
    if (v.isNull()) return;
    Formas.EscolheEspecie(v.toString());
}

// Does nothing unless values are pending and the rows are open. The total is taken from the order
// again, because it may have changed since Abre and the installment values are shares of it. The
// pending flag stays set here, so a save that fails can be tried again.
void TF_OrdemCompraDetalheFormaPagamento::GravaPendentes(EscritasJuntas& juntas) {
    if (!m_valoresPendentes || !Formas.Q_Forma_Pagamento.Active()) return;
    Formas.valorTotal =
        Decimal::fromFieldOr0(m_frame.Ordem().FieldByName(QStringLiteral("Valor Total")));
    // Written in the order's transaction with the versions read before it; the forms are read
    // again only once it committed, so a transaction that did not commit leaves no version of
    // its own behind for the retry.
    Formas.EscreveValoresParcelas(juntas);
    Formas.LeComCommit();  // for Gravado
}

void TF_OrdemCompraDetalheFormaPagamento::Gravado() {
    // Calls the Abre of Formas, not the one of this class: the rows are read again while order,
    // parameters and locks stay as they are. Only after that is the pending flag cleared.
    if (m_valoresPendentes && Formas.Q_Forma_Pagamento.Active()) Formas.Abre();
    m_valoresPendentes = false;
}

// A row counts as being typed once it has a code. Code 0, left by an unknown form, is not null and
// counts too, so such a row reaches the post checks instead of vanishing.
bool TF_OrdemCompraDetalheFormaPagamento::ParcelaEmEdicao() const {
    const auto& q = Formas.Q_Forma_Pagamento;
    return (q.State() == db::DatasetState::Edit || q.State() == db::DatasetState::Insert) &&
           !q.FieldByName(QStringLiteral("Código")).IsNull();
}

void TF_OrdemCompraDetalheFormaPagamento::PostaPendente() {
    auto& q = Formas.Q_Forma_Pagamento;
    if (q.State() != db::DatasetState::Edit && q.State() != db::DatasetState::Insert) return;
    if (!ParcelaEmEdicao()) {
        // A row without a code, such as one just added and left blank, is dropped without a
        // message. For an existing row whose code was emptied this undoes the changes.
        q.Cancel();
        return;
    }
    // May throw when the post checks refuse the row; the caller's next steps are then not reached
    // and the row is not silently lost.
    q.Post();
}

}  // namespace korva::orders
