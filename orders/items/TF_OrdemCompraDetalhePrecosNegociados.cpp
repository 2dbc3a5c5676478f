#include "orders/items/TF_OrdemCompraDetalhePrecosNegociados.h"

#include "frame/bases/GravacaoRegistro.h"
#include "orders/Consulta.h"
#include "orders/items/TitulosColunas.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/CxGrid.h"
#include "ui_TF_OrdemCompraDetalhePrecosNegociados.h"

#include <QCoreApplication>

namespace korva::orders {

namespace {

// The selected row of the grid, as the price grids of the order draw it.
const QColor kSelecionado = ui::fromTColor(6956042);

bool editando(const db::Query& q) {
    return q.State() == db::DatasetState::Edit || q.State() == db::DatasetState::Insert;
}

}  // namespace

TF_OrdemCompraDetalhePrecosNegociados::TF_OrdemCompraDetalhePrecosNegociados(
    QWidget* parent, FrameOrdem& frame, ItensOrdemCompra& itens)
    : QWidget(parent),
      m_frame(frame),
      m_itens(itens),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalhePrecosNegociados>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraDetalhePrecosNegociados"));
    m_ui->setupUi(this);
    cxButtonAlteraPrecoNegociado = m_ui->cxButtonAlteraPrecoNegociado;
    cxButtonAlteraPrecoNegociado->setToolButtonStyle(Qt::ToolButtonTextOnly);
    cxButtonAlteraPrecoNegociado->setMinimumWidth(80);
    cxButtonAlteraPrecoNegociado->OnClick = [this] { cxButtonAlteraPrecoNegociadoClick(); };
    pnlPrecoNegociadoDiasPrazo = m_ui->pnlPrecoNegociadoDiasPrazo;
    DBEdit5 = m_ui->DBEdit5;
    DBEdit5->SetDataSource(m_frame.DS_Ordem());
    DBEdit5->SetDataField(QStringLiteral("DIAS_PRAZO_NEGOCIADO"));
    DBEdit5->OnEnter = [this] { DBEdit5Enter(); };
    DBEdit5->OnExit = [this] { DBEdit5Exit(); };

    QPrecoOriginacao.Name = QStringLiteral("QPrecoOriginacao");
    QPrecoOriginacao.setDatabase(&m_itens.database());
    QPrecoOriginacao.SetSQL(QStringLiteral(
        "SELECT id_preco_originacao, descricao, utiliza_preco_dias_prazo,"
        "       to_char(vigencia_inicial, 'DD/MM/YYYY') || ' à ' ||"
        "       to_char(vigencia_final, 'DD/MM/YYYY') AS vigencia"
        "  FROM korva_pec.preco_originacao WHERE id_preco_originacao = :id_preco_originacao"));

    auto& neg = m_itens.QNegociacaoEspecie;
    DsNegociacaoEspecie = new db::DataSource(&neg, this);
    DsNegociacaoEspecie->setObjectName(QStringLiteral("DsNegociacaoEspecie"));
    DsNegociacaoEspecie->AutoEdit = false;  // the button puts the rows in edit
    cxGrid7 = new ui::CxGrid(m_ui->grpPrecos);
    cxGrid7->setObjectName(QStringLiteral("cxGrid7"));
    m_ui->layout_grpPrecos->addWidget(cxGrid7);
    cxGridDBTableView1 = cxGrid7->View();
    cxGridDBTableView1->SetName(QStringLiteral("cxGridDBTableView1"));
    cxGridDBTableView1->SetDataSource(DsNegociacaoEspecie);
    cxGridDBTableView1->SetInserting(false);
    cxGridDBTableView1->SetDeleting(false);
    // The titles are the layout's (the list of grpPrecos), in the window's language.
    struct Coluna {
        const char *nome, *campo;
        bool editavel;
    };
    const Coluna colunas[] = {
        {"Especie", "ID_ESPECIE_GADO", false},
        {"Descricao", "DESCRICAO", false},
        {"Unidade", "UNIDADE_COMPRA", false},
        {"ValorTabela", "VALOR_TABELA", false},
        {"Tolerancia", "VALOR_MARGEM_NEGOCIACAO", false},
        {"ValorNegociado", "VALOR_NEGOCIADO", true},
    };
    for (const Coluna& c : colunas)
        cxGridDBTableView1
            ->CreateColumn(QStringLiteral("cxGridDBTableView1") + QLatin1String(c.nome),
                           QLatin1String(c.campo))
            ->SetReadOnly(!c.editavel);
    SegueIdiomaDaJanela(*this, *m_ui, *cxGrid7, *m_ui->grpPrecos);
    // A negotiated value above table + tolerance in red; the selected row white on blue.
    cxGridDBTableView1->OnCustomDrawCell = [this](ui::CellDrawInfo& i) {
        auto& q = m_itens.QNegociacaoEspecie;
        const Decimal negociado = Decimal::fromFieldOr0(q.FieldByName("VALOR_NEGOCIADO"));
        const Decimal limite = Decimal::fromFieldOr0(q.FieldByName("VALOR_TABELA")) +
                               Decimal::fromFieldOr0(q.FieldByName("VALOR_MARGEM_NEGOCIACAO"));
        i.textColor = negociado > limite ? ui::colors::clRed : ui::colors::clBlack;
        if (i.selected) {
            i.textColor = ui::colors::clWhite;
            i.background = kSelecionado;
        }
    };
    // A negotiated value can change only while the order has no item.
    neg.BeforePost.add(this, [this](db::Dataset&) {
        if (ExistemItensLancados()) {
            ui::MessageDlg(
                QCoreApplication::translate("TF_OrdemCompraDetalhePrecosNegociados",
                                            "Atenção! Não é possível alterar a negociação "
                                            "existem itens lançados!"),
                ui::mtWarning, ui::mbOK);
            db::abortSilently();
        }
        const auto v =
            Decimal::fromField(m_itens.QNegociacaoEspecie.FieldByName("VALOR_NEGOCIADO"));
        if (!v || v->isNegative()) {
            ui::MessageDlg(
                QCoreApplication::translate("TF_OrdemCompraDetalhePrecosNegociados",
                                            "Atenção! Informe um valor negociado maior ou igual a "
                                            "zero!"),
                ui::mtWarning, ui::mbOK);
            db::abortSilently();
        }
    });
    // The typed value is written at once, in a short transaction of its own.
    neg.AfterPost.add(this, [this](db::Dataset&) {
        auto& q = m_itens.QNegociacaoEspecie;
        frame::ExecutaEmTransacao(
            m_itens.database(), [&] { q.ApplyUpdates(); }, [] {});
        q.CommitUpdates();
    });
}

// The stored items of the order and those already posted to the page; the item the dialog is
// inserting is not one yet (leaving its species field posts the negotiation row it reads).
bool TF_OrdemCompraDetalhePrecosNegociados::ExistemItensLancados() {
    const qint64 ordem =
        m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger();
    Consulta c(m_itens.database(), QStringLiteral("SELECT 1 FROM korva_pec.item_ordem_compra_gado"
                                                  " WHERE id_ordem_compra_gado = :id LIMIT 1"));
    if (!c.p("id", ordem).abre().IsEmpty()) return true;
    const db::Query& itens = m_itens.Q_Item_Ordem_Compra_Gado;
    const int inserindo = itens.State() == db::DatasetState::Insert ? 1 : 0;
    return itens.Active() && itens.RecordCount() - inserindo > 0;
}

TF_OrdemCompraDetalhePrecosNegociados::~TF_OrdemCompraDetalhePrecosNegociados() {
    cxGridDBTableView1->SetDataSource(nullptr);
    DsNegociacaoEspecie->SetDataSet(nullptr);
    DBEdit5->SetDataSource(nullptr);
}

void TF_OrdemCompraDetalhePrecosNegociados::AbreTabela() {
    Reabre(QPrecoOriginacao,
           {{"id_preco_originacao",
             m_frame.Ordem().FieldByName(QStringLiteral("id_preco_originacao")).Value()}});
    const bool vazio = QPrecoOriginacao.IsEmpty();
    m_ui->lblDescricaoTabela->setText(
        vazio ? QString() : QPrecoOriginacao.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    m_ui->lblVigencia->setText(
        vazio ? QString() : QPrecoOriginacao.FieldByName(QStringLiteral("VIGENCIA")).AsString());
    pnlPrecoNegociadoDiasPrazo->SetVisible(
        !vazio &&
        QPrecoOriginacao.FieldByName(QStringLiteral("UTILIZA_PRECO_DIAS_PRAZO")).AsInteger() == 1);
}

void TF_OrdemCompraDetalhePrecosNegociados::AbreNegociacao() {
    auto& q = m_itens.QNegociacaoEspecie;
    Reabre(q, {{"id_ordem_compra_gado",
                m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).Value()}});
}

void TF_OrdemCompraDetalhePrecosNegociados::cxButtonAlteraPrecoNegociadoClick() {
    db::Query& o = m_frame.Ordem();
    if (!editando(o)) return;
    m_frame.GravaOrdem();
    frame::ExecutaEmTransacao(
        m_itens.database(),
        [&] {
            Executa(QStringLiteral("CALL korva_pec.pkg_preco_originacao__carregar_precos_"
                                   "negociacao(:p_id_ordem_compra_gado)"),
                    {{"p_id_ordem_compra_gado",
                      o.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value()}},
                    &m_itens.database());
        },
        [] {});
    auto& q = m_itens.QNegociacaoEspecie;
    const QVariant atual =
        q.Active() && !q.IsEmpty()
            ? q.FieldByName(QStringLiteral("ID_PRECO_ORIGINACAO_ITEM_OC")).Value()
            : QVariant();
    AbreNegociacao();
    if (!atual.isNull()) q.Locate(QStringLiteral("ID_PRECO_ORIGINACAO_ITEM_OC"), atual);
    if (!q.IsEmpty()) q.Edit();
}

bool TF_OrdemCompraDetalhePrecosNegociados::FaltamPrecos() {
    auto* pagina = qobject_cast<ui::TabSheet*>(parentWidget());
    if (!pagina || !pagina->TabVisible()) return false;
    auto& q = m_itens.QNegociacaoEspecie;
    if (!q.Active()) AbreNegociacao();
    if (!q.IsEmpty()) return false;
    ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraDetalhePrecosNegociados",
                                               "Atenção! Preços negociados não informados!"),
                   ui::mtWarning, ui::mbOK);
    AbreTabela();
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    return true;
}

void TF_OrdemCompraDetalhePrecosNegociados::PostaPendente() {
    auto& q = m_itens.QNegociacaoEspecie;
    if (q.State() != db::DatasetState::Edit) return;
    if (!q.Modified()) {
        q.Cancel();
        return;
    }
    q.Post();
}

// Entering the term shows its table's term panel; a term the user changed saves the order on
// leaving, and reads the negotiation again. Passing through the edit writes nothing.
void TF_OrdemCompraDetalhePrecosNegociados::DBEdit5Enter() {
    db::Query& o = m_frame.Ordem();
    if (!editando(o)) return;
    m_prazoAoEntrar = o.FieldByName(QStringLiteral("DIAS_PRAZO_NEGOCIADO")).Value();
    AbreTabela();
}

void TF_OrdemCompraDetalhePrecosNegociados::DBEdit5Exit() {
    db::Query& o = m_frame.Ordem();
    if (!editando(o)) return;
    db::Field& dias = o.FieldByName(QStringLiteral("DIAS_PRAZO_NEGOCIADO"));
    const QVariant atual = dias.Value();
    if (atual.isNull() == m_prazoAoEntrar.isNull() &&
        (atual.isNull() || atual.toString() == m_prazoAoEntrar.toString()))
        return;
    if (!dias.IsNull() && dias.AsInteger() <= 0) {
        ui::MessageDlg(QCoreApplication::translate(
                           "TF_OrdemCompraDetalhePrecosNegociados",
                           "Atenção! Prazo de pagamento precisa ser maior ou igual a 1 dia "),
                       ui::mtWarning, ui::mbOK);
        dias.Clear();
        return;
    }
    m_frame.GravaOrdem();
    AbreNegociacao();
}

}  // namespace korva::orders
