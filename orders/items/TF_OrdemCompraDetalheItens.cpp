#include "orders/items/TF_OrdemCompraDetalheItens.h"

#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/LeiturasAntecipadas.h"
#include "orders/list/OrdemCompra.h"
#include "orders/items/OrdemCompraItens.h"
#include "orders/items/TitulosColunas.h"
#include "orders/lots/LoteAbateDados.h"
#include "platform/db/Errors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TF_OrdemCompraDetalheItens.h"

namespace korva::orders {

namespace {

const QString kTabelaPreco = QStringLiteral(
    "SELECT descricao FROM KORVA_PEC.PRECO_ORIGINACAO WHERE id_preco_originacao = :ID");

bool editando(const db::Query& q) {
    return q.State() == db::DatasetState::Edit || q.State() == db::DatasetState::Insert;
}

}  // namespace

TF_OrdemCompraDetalheItens::TF_OrdemCompraDetalheItens(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      Itens(db::Database::byAlias(QStringLiteral("Data_Base")), OrdemDoItem{}, ParametrosItem{}),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalheItens>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraDetalheItens"));
    m_ui->setupUi(this);
    SpeedButton6 = m_ui->SpeedButton6;
    SpeedButton11 = m_ui->SpeedButton11;
    SpeedButton13 = m_ui->SpeedButton13;
    PanelTotalItens = m_ui->PanelTotalItens;
    DBTextCabecas = m_ui->DBTextCabecas;
    DBTextTotalCompra = m_ui->DBTextTotalCompra;
    for (ui::SpeedButton* b : {SpeedButton6, SpeedButton11, SpeedButton13}) {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(80);
    }
    SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
    SpeedButton11->OnClick = [this] { SpeedButton11Click(); };
    SpeedButton13->OnClick = [this] { SpeedButton13Click(); };

    DBGrid13 = new ui::DBGrid(m_ui->pnlGradeItens);
    DBGrid13->setObjectName(QStringLiteral("DBGrid13"));
    m_ui->layout_pnlGradeItens->addWidget(DBGrid13);
    DBGrid13->SetDataSource(&Itens.DS_Item_Ordem_Compra_Gado);
    DBGrid13->SetReadOnly(true);  // typed in the item dialog
    DBGrid13->AllowInsert = false;
    DBGrid13->AllowDelete = false;
    DBGrid13->SetRowSelect(true);
    // The titles are the layout's (the list of pnlGradeItens), in the window's language.
    struct Coluna {
        const char* campo;
        int largura;
    };
    const Coluna colunas[] = {
        {"Código", 55},
        {"Espécie do Gado", 170},
        {"Quantidade", 75},
        {"Média de Peso", 95},
        {"Valor Pauta", 90},
        {"Valor Arroba", 95},
        {"DESCRICAO_SITUACAO", 150},
        {"ALIQUOTA_COMISSAO", 90},
    };
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromUtf8(c.campo);
        ui::GridColumn* col = DBGrid13->AddColumn(campo, QString(), c.largura);
        if (campo == u"Quantidade") col->SetColor(ui::fromTColor(8454143));
        if (campo == u"ALIQUOTA_COMISSAO") {
            col->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
            col->SetVisible(false);
        }
    }
    SegueIdiomaDaJanela(*this, *m_ui, *DBGrid13, *m_ui->pnlGradeItens);
    // The head count in bold; a selected cell of the focused grid in white, an item waiting for
    // its price release in red.
    DBGrid13->OnDrawColumnCell = [this](ui::CellDrawInfo& i) {
        if (i.column && i.column->FieldName() == u"Quantidade") i.font.setBold(true);
        if (i.selected && i.focused) {
            i.textColor = ui::colors::clWhite;
        } else if (Itens.Q_Item_Ordem_Compra_Gado.FieldByName(QStringLiteral("SITUACAO"))
                       .AsString() == SituacaoItem::AgLiberacao) {
            i.textColor = ui::colors::clRed;
        }
    };

    DBTextCabecas->SetDataSource(m_frame.DS_Ordem());
    DBTextCabecas->SetDataField(QStringLiteral("CABECA"));
    DBTextTotalCompra->SetDataSource(m_frame.DS_Ordem());
    DBTextTotalCompra->SetDataField(QStringLiteral("Valor Total"));

    Itens.Q_Item_Ordem_Compra_Gado.AfterPost.add(this, [this](db::Dataset&) { CalculaTotais(); });
    Itens.Q_Item_Ordem_Compra_Gado.AfterDelete.add(this, [this](db::Dataset&) { CalculaTotais(); });
}

TF_OrdemCompraDetalheItens::~TF_OrdemCompraDetalheItens() {
    DBGrid13->SetDataSource(nullptr);
    DBTextCabecas->SetDataSource(nullptr);
    DBTextTotalCompra->SetDataSource(nullptr);
}

OrdemDoItem TF_OrdemCompraDetalheItens::OrdemAtual() const {
    db::Query& o = m_frame.Ordem();
    auto campo = [&](const char* nome) -> db::Field& {
        return o.FieldByName(QString::fromUtf8(nome));
    };
    OrdemDoItem r;
    r.idOrdemCompraGado = campo("Número Ordem Compra").AsInteger();
    r.codigoEmpresa = int(campo("Empresa").AsInteger());
    r.uf = campo("UF").AsString();
    r.dataEmissao = campo("Data").AsDate();
    r.dataAbate = campo("Data Abate").AsDate();
    r.codigoAssessor = campo("Código Assessor").AsString();
    r.idPrecoOriginacao = campo("id_preco_originacao").AsInteger();
    r.situacao = campo("Situação").AsString();
    r.idModificaOc = campo("ID_MODIFICA_OC").AsInteger();
    r.habilitaBotaoInclui = m_frame.habilitaBotaoInclui();
    if (r.idPrecoOriginacao > 0) {
        Consulta tabela(kTabelaPreco, {{"ID", r.idPrecoOriginacao}});
        if (!tabela.vazia()) r.descricaoPrecoOriginacao = tabela["DESCRICAO"].AsString();
    }
    return r;
}

void TF_OrdemCompraDetalheItens::AntecipaAbertura(LeiturasAntecipadas& leituras) const {
    const OrdemDoItem o = [&] {
        db::Query& q = m_frame.Ordem();
        OrdemDoItem r;
        r.idOrdemCompraGado = q.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger();
        r.codigoEmpresa = int(q.FieldByName(QStringLiteral("Empresa")).AsInteger());
        r.idPrecoOriginacao = q.FieldByName(QStringLiteral("id_preco_originacao")).AsInteger();
        return r;
    }();
    if (o.idPrecoOriginacao > 0) leituras.le(kTabelaPreco, {{"ID", o.idPrecoOriginacao}});
    leituras.le(ParametrosItem::Sql(), {{"codigo_empresa", qint64(o.codigoEmpresa)}});
    auto& itens = const_cast<ItensOrdemCompra&>(Itens);
    leituras.le(itens.Q_Item_Ordem_Compra_Gado, {{"ID_ORDEM_COMPRA_GADO", o.idOrdemCompraGado}});
    leituras.le(itens.QNegociacaoEspecie, {{"id_ordem_compra_gado", o.idOrdemCompraGado}});
}

void TF_OrdemCompraDetalheItens::Abre() {
    Itens.AtualizaOrdem(OrdemAtual());
    Itens.AtualizaParametros(ParametrosItem::Le(Itens.database(), Itens.Ordem().codigoEmpresa));
    Itens.Abre();
    MostraColunaComissao();
}

// The commission column only for commission by species.
void TF_OrdemCompraDetalheItens::MostraColunaComissao() {
    DBGrid13->ColumnByFieldName(QStringLiteral("ALIQUOTA_COMISSAO"))
        ->SetVisible(Itens.ComissaoEspecie(Itens.Ordem().codigoAssessor).utiliza == 1);
}

bool TF_OrdemCompraDetalheItens::AtualizaComissaoAssessor(bool mudouAssessor) {
    Itens.AtualizaOrdem(OrdemAtual());
    MostraColunaComissao();
    return Itens.AtualizaComissaoAssessor(mudouAssessor);
}

template <class F>
void TF_OrdemCompraDetalheItens::ComDialogo(F&& f) {
    std::unique_ptr<TF_OrdemCompraItens> d(
        ui::Form::make<TF_OrdemCompraItens>(Itens, static_cast<QWidget*>(window())));
    f(*d);
}

bool TF_OrdemCompraDetalheItens::PodeAlterarNegociacao() {
    db::Query& p = m_frame.Parametros();
    const bool validar =
        p.Active() && !p.IsEmpty() &&
        p.FieldByName(QStringLiteral("VALIDAR_ESPECIE_NEGOCIADA_OC")).AsInteger() == 1;
    return validarLoteEncerradoComNegociacaoOC(
        Itens.database(), validar,
        m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger());
}

void TF_OrdemCompraDetalheItens::SpeedButton6Click() {
    if (!m_frame.Lista().VerificaSituacao(true)) return;
    if (!SpeedButton6->isEnabled() || !PodeAlterarNegociacao()) return;
    if (m_frame.OrdemAlterada()) m_frame.GravaOrdem();
    if (FaltamPrecosNegociados && FaltamPrecosNegociados()) return;
    Itens.AtualizaOrdem(OrdemAtual());
    if (!Itens.Q_Item_Ordem_Compra_Gado.Active()) Abre();
    ComDialogo([&](TF_OrdemCompraItens& d) { d.NovoRegistro(Itens.Q_Item_Ordem_Compra_Gado); });
    if (AposItem) AposItem();
    CalculaTotais();
}

void TF_OrdemCompraDetalheItens::SpeedButton11Click() {
    if (!SpeedButton11->isEnabled() || !PodeAlterarNegociacao()) return;
    if (Itens.Q_Item_Ordem_Compra_Gado.IsEmpty()) return;
    if (m_frame.OrdemAlterada()) m_frame.GravaOrdem();
    ComDialogo([&](TF_OrdemCompraItens& d) {
        if (!SpeedButton6->isEnabled() || m_frame.habilitaBotaoInclui())
            m_frame.AutorizaAlteracaoNegociacao();
        d.AlteraRegistro(Itens.Q_Item_Ordem_Compra_Gado);
    });
    if (AposItem) AposItem();
    CalculaTotais();
}

void TF_OrdemCompraDetalheItens::SpeedButton13Click() {
    if (!m_frame.Lista().VerificaSituacao(true)) return;
    if (!SpeedButton13->isEnabled() || !PodeAlterarNegociacao()) return;
    if (m_frame.OrdemAlterada()) m_frame.GravaOrdem();
    ComDialogo([&](TF_OrdemCompraItens& d) { d.ExcluiItem(Itens.Q_Item_Ordem_Compra_Gado); });
    if (AposItem) AposItem();
    CalculaTotais();
}

void TF_OrdemCompraDetalheItens::CalculaTotais() {
    db::Query& o = m_frame.Ordem();
    if (!o.Active() || !Itens.Q_Item_Ordem_Compra_Gado.Active()) return;
    const TotaisOrdem t = Itens.CalculaTotais();
    auto escreve = [&] {
        if (!editando(o)) o.Edit();
        auto define = [&](const char* nome, const Decimal& v) {
            db::setField(o.FieldByName(QString::fromUtf8(nome)), v);
        };
        define("ALIQUOTA_FUNRURAL", Decimal());
        define("VALOR_FUNRURAL", t.valorFunrural);
        define("ALIQUOTA_ICMS", Decimal());
        define("REDUCAO_ICMS", Decimal());
        define("VALOR_ICMS", t.valorIcms);
        define("Valor Total", t.valorTotal);
        define("CABECA", t.cabecas.rescaled(0));
        define("TOTAL_PAUTA", t.valorPauta);
    };
    // Items looked at and left as they were change no total of the user's: the figures are
    // shown and go with the next change, and the installments are not rewritten for them.
    if (!Itens.Pendentes()) return m_frame.EscreveSemAlterar(escreve);
    escreve();
    if (AoMudarTotais) AoMudarTotais();
}

void TF_OrdemCompraDetalheItens::Gravado() {
    Itens.Gravado();
}

void TF_OrdemCompraDetalheItens::CancelaPendentes() {
    Itens.CancelaPendentes();
}

}  // namespace korva::orders
