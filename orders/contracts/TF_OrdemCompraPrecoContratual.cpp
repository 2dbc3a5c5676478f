/*
 * Runs the contract price page of an order: it finds the contract in force, averages the
 * quotations of its window, gathers the hedges applied, has the price computed and puts the result
 * on the labels and into the order row. Adding or removing a hedge writes that application to the
 * database at once and then prices the order again, while the price figures wait in the order row
 * for the order's own save. Releasing the settlement saves the order and freezes the quotations in
 * the same step. The page works on the order row held by the frame, so that row must be open
 * before Abre; m_preco and m_janela carry the last price and window between methods.
 */
#include "orders/contracts/TF_OrdemCompraPrecoContratual.h"

#include "orders/LeiturasAntecipadas.h"

#include "orders/RegistroAlterado.h"
#include "orders/TituloTraduzido.h"
#include "frame/bases/GravacaoRegistro.h"
#include "frame/lookups/PesquisaGlobal5.h"
#include "frame/routines/U_KORVA.h"
#include "orders/Consulta.h"
#include "orders/contracts/ContratoSql.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/list/OrdemCompra.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/db/Errors.h"
#include "platform/db/Format.h"
#include "platform/ui/Atalhos.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/grid/CxGrid.h"
#include "platform/ui/grid/DBGrid.h"
#include "platform/ui/grid/GridColumn.h"
#include "ui_TF_OrdemCompraPrecoContratual.h"

#include <QCoreApplication>
#include <array>

namespace korva::orders {

namespace S = contratos::sql;
using contratos::Decimal;

namespace {

const QString kDinheiro = QStringLiteral("##,###,##0.00");

const char* const kContexto = "TF_OrdemCompraPrecoContratual";

const ui::Traducao t(kContexto);

// Runs from AfterOpen handlers, so the format is set again each time the query is reopened for
// another order or window.
void formata(db::Dataset& q, std::initializer_list<const char*> campos) {
    for (const char* c : campos) q.FieldByName(QString::fromLatin1(c)).DisplayFormat = kDinheiro;
}

// A cached-update query with its update object: insert, modify and delete statements.
void comAtualizacao(db::Query& q, const QString& nome, const QString& texto, db::UpdateSQL& upd,
                    const QString& nomeUpd, const std::array<QString, 3>& escrita) {
    // The three statements share one type, so their order in the array (insert, modify, delete) is
    // the only thing that tells them apart; a swapped pair would compile and run the wrong
    // statement.
    upd.Name = nomeUpd;
    upd.InsertSQL = escrita[0].split(u'\n');
    upd.ModifySQL = escrita[1].split(u'\n');
    upd.DeleteSQL = escrita[2].split(u'\n');
    upd.StaleMessage = MsgRegistroAlterado(
        QCoreApplication::translate("TF_OrdemCompraPrecoContratual", "este contrato da ordem"));
    q.Name = nome;
    q.SetSQL(texto);
    // Posted rows stay in memory until ApplyUpdates sends them, which lets aplicaHedge put the
    // write inside a transaction. The query keeps a pointer to the update object, so that object
    // must live as long as the query is used.
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
}

}  // namespace

// Builds the controls and wires queries, grids and buttons, but opens no query: rows arrive only
// when Abre runs for an order.
TF_OrdemCompraPrecoContratual::TF_OrdemCompraPrecoContratual(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraPrecoContratual>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraPrecoContratual"));
    m_ui->setupUi(this);
    // The figures and the release caption are the page's own, shown again after the layout.
    LayoutTraduzido(*this, *m_ui, [this] {
        // Repainting needs only m_preco and no query. The release caption reads a field of the
        // order row, hence the test that the order is open.
        mostra();
        if (m_frame.Ordem().Active()) AtualizaCaptionLiberacao();
    });
    Ui::TCF_OrdemCompraPrecoContratual& u = *m_ui;
    txtMediaIndicadores = u.txtMediaIndicadores;
    txtPesoAplicadoIndicadores = u.txtPesoAplicadoIndicadores;
    txtMediaHedge = u.txtMediaHedge;
    txtPesoAplicadoContrato = u.txtPesoAplicadoContrato;
    txtValorBaseMacho = u.txtValorBaseMacho;
    txtAjusteMachoPrazo = u.txtAjusteMachoPrazo;
    txtPercentualAcrescimoFunrural = u.txtPercentualAcrescimoFunrural;
    txtValorFatAcerto = u.txtValorFatAcerto;
    btnAddContrato = u.btnAddContrato;
    btnExcluirContrato = u.btnExcluirContrato;
    btnLiberarAcerto = u.btnLiberarAcerto;

    // The order row's own fields.
    const std::pair<ui::DBText*, const char*> textos[] = {
        {u.DBTextContrato, "ID_CONTRATO_MP"},
        {u.DBTextVigenciaInicial, "DATA_VIGENCIA_INICIAL"},
        {u.DBTextVigenciaFinal, "DATA_VIGENCIA_FINAL"},
        {u.DBTextPecuarista, "Pecuarista"},
        {u.DBTextDiasMedia, "DIAS_MEDIA_INDICADORES"},
        {u.DBTextDataAbate, "Data Abate"},
    };
    for (const auto& [texto, campo] : textos) {
        texto->SetDataSource(m_frame.DS_Ordem());
        texto->SetDataField(QString::fromUtf8(campo));
    }

    Q_Indice.Name = QStringLiteral("Q_Indice");
    Q_Indice.SetSQL(S::Indice());
    Q_Indice.AfterOpen.add(this, [](db::Dataset& q) { formata(q, {"VALOR_MACHO"}); });
    DS_Indice = new db::DataSource(&Q_Indice, this);
    grdIndicadores = new ui::DBGrid(u.pnlIndicadores);
    grdIndicadores->setObjectName(QStringLiteral("grdIndicadores"));
    u.layout_pnlIndicadores->addWidget(grdIndicadores);
    grdIndicadores->SetDataSource(DS_Indice);
    grdIndicadores->SetReadOnly(true);
    TituloTraduzido(*this, *grdIndicadores->AddColumn(QStringLiteral("DATA_INDICADOR"), {}, 80),
                    kContexto, "Data");
    TituloTraduzido(*this, *grdIndicadores->AddColumn(QStringLiteral("DESCRICAO_INDICE"), {}, 170),
                    kContexto, "Índice");
    TituloTraduzido(*this, *grdIndicadores->AddColumn(QStringLiteral("DESCRICAO_REGIAO"), {}, 150),
                    kContexto, "Região");
    TituloTraduzido(*this, *grdIndicadores->AddColumn(QStringLiteral("VALOR_MACHO"), {}, 80),
                    kContexto, "Macho");

    comAtualizacao(Q_ContratoHedge, QStringLiteral("Q_ContratoHedge"), S::ContratoHedge(),
                   updContratoHedge, QStringLiteral("updContratoHedge"),
                   {S::InsereHedgeOc(), S::ModificaHedgeOc(), S::ExcluiHedgeOc()});
    Q_ContratoHedge.AfterOpen.add(this, [](db::Dataset& q) {
        formata(q, {"VALOR_ARROBA", "VALOR_ARROBA_LIBERADO", "PESO_UTILIZADO"});
    });
    Q_ContratoHedge.AfterInsert.add(this, [this](db::Dataset&) { Q_ContratoHedgeAfterInsert(); });
    Q_ContratoHedge.AfterPost.add(this, [this](db::Dataset&) { Q_ContratoHedgeAfterPost(); });
    DS_ContratoHedge = new db::DataSource(&Q_ContratoHedge, this);
    grdContratoHedge = new ui::CxGrid(u.pnlContratoHedge, true);
    grdContratoHedge->setObjectName(QStringLiteral("grdContratoHedge"));
    u.layout_pnlContratoHedge->addWidget(grdContratoHedge);
    auto* v = grdContratoHedgeDBTableView1 = grdContratoHedge->View();
    // The grid only shows the applications. Rows change through the two buttons alone, which
    // refuse a released order, write the change and recompute the price; editing in the grid would
    // go round those steps.
    v->SetDataSource(DS_ContratoHedge);
    v->SetEditing(false);
    v->SetInserting(false);
    v->SetDeleting(false);
    const int contrato = v->AddBand(QString()), aplicado = v->AddBand(t("Aplicado"));
    // The band's title follows the window's language, as the columns' do.
    if (auto* janela = dynamic_cast<ui::Form*>(window()))
        janela->translated(
            kContexto, "Aplicado",
            [g = QPointer<ui::CxGrid>(grdContratoHedge), aplicado](const QString& s) {
                // The window holds this callback and may call it after the page and its grid are
                // gone; the QPointer is null by then and the call does nothing.
                if (g) g->SetBandCaption(aplicado, s);
            });
    struct Coluna {
        const char* campo;
        const char* titulo;
        int banda, largura;
    };
    for (const Coluna& c : {Coluna{"ID_CONTRATO_HEDGE", "ID", contrato, 30},
                            Coluna{"CODIGO_HEDGE", "Código", contrato, 95},
                            Coluna{"OBSERVACAO", "Observação", contrato, 130},
                            Coluna{"VALOR_ARROBA", "Negociação", contrato, 75},
                            Coluna{"VALOR_ARROBA_LIBERADO", "Valor@", aplicado, 62},
                            Coluna{"PESO_UTILIZADO", "Peso@", aplicado, 62}}) {
        const QString campo = QLatin1String(c.campo);
        ui::GridColumn* col = v->CreateColumn(
            QStringLiteral("grdContratoHedgeDBTableView1") + campo, campo, {}, c.largura);
        col->SetBandIndex(c.banda);
        TituloTraduzido(*this, *col, kContexto, c.titulo);
    }

    // The sales contracts of the order: kept open with it, no control shows them.
    comAtualizacao(
        Q_ContratoVenda, QStringLiteral("Q_ContratoVenda"), S::ContratoVenda(), UpdContratoVenda,
        QStringLiteral("UpdContratoVenda"),
        {S::InsereContratoVenda(), S::ModificaContratoVenda(), S::ExcluiContratoVenda()});
    Q_ContratoVenda.AfterOpen.add(this, [this](db::Dataset&) { Q_ContratoVendaAfterOpen(); });
    Q_ContratoVenda.AfterInsert.add(this, [this](db::Dataset&) { Q_ContratoVendaAfterInsert(); });
    DS_ContratoVenda = new db::DataSource(&Q_ContratoVenda, this);

    btnAddContrato->OnClick = [this] { btnAddContratoClick(); };
    btnExcluirContrato->OnClick = [this] { btnExcluirContratoClick(); };
    btnLiberarAcerto->OnClick = [this] { btnLiberarAcertoClick(); };
    // No order has been priced yet, so this fills the labels with the initial values of m_preco in
    // place of the design-time texts.
    mostra();
}

TF_OrdemCompraPrecoContratual::~TF_OrdemCompraPrecoContratual() {
    // These texts are bound to the frame's data source, which does not belong to this page, so
    // they are unhooked while both ends still exist.
    for (ui::DBText* texto :
         {m_ui->DBTextContrato, m_ui->DBTextVigenciaInicial, m_ui->DBTextVigenciaFinal,
          m_ui->DBTextPecuarista, m_ui->DBTextDiasMedia, m_ui->DBTextDataAbate})
        texto->SetDataSource(nullptr);
    grdIndicadores->SetDataSource(nullptr);
    grdContratoHedge->SetDataSource(nullptr);
    // The queries go before the data sources, which are children of the page.
    for (db::DataSource* ds : {DS_Indice, DS_ContratoHedge, DS_ContratoVenda})
        ds->SetDataSet(nullptr);
}

// Reads the current row of the frame's order. Some column names carry accents, such as the order
// number's, so the name is decoded as UTF-8 and not as Latin-1.
db::Field& TF_OrdemCompraPrecoContratual::campo(const char* nome) const {
    return m_frame.Ordem().FieldByName(QString::fromUtf8(nome));
}

qint64 TF_OrdemCompraPrecoContratual::ordem() const {
    return campo("Número Ordem Compra").AsInteger();
}

db::Database& TF_OrdemCompraPrecoContratual::banco() const {
    return *m_frame.Ordem().database();
}

// Parameters that are not open or have no row count as 0, which turns contract pricing off, since
// atualizaPrecosContratos goes on only for 1 and 2.
int TF_OrdemCompraPrecoContratual::utilizaContratoMp() {
    const db::Query& pc = m_frame.ParametroCompra();
    return pc.Active() && !pc.IsEmpty()
               ? int(pc.FieldByName(QStringLiteral("UTILIZA_CONTRATO_MP")).AsInteger())
               : 0;
}

bool TF_OrdemCompraPrecoContratual::liberado() {
    return campo("liberado_para_acerto").AsInteger() == 1;
}

Decimal TF_OrdemCompraPrecoContratual::pesoAbate() {
    return PesoAbateArrobaOrdem(banco(), ordem());
}

// ---------------------------------------------------------------- show and price

void TF_OrdemCompraPrecoContratual::AntecipaAbertura(LeiturasAntecipadas& leituras, db::Query& o,
                                                     int utilizaContratoMp) {
    // Takes the fields from the query passed in, not from the page's frame as the member of the
    // same name does.
    auto campo = [&](const char* nome) -> db::Field& {
        return o.FieldByName(QString::fromUtf8(nome));
    };
    const qint64 ordem = campo("Número Ordem Compra").AsInteger();
    // The reads queued here are those Abre makes afterwards. A change to a statement or parameter
    // there has to be repeated here, or the read made ahead no longer matches the one the page
    // needs.
    leituras.le(S::ContratoVenda(), {{"ID_ORDEM_COMPRA_GADO", ordem}});
    // The same test as in atualizaPrecosContratos: with any other value the contract, hedges,
    // weight and payment form are not read, so asking for them would be wasted. The sales
    // contracts come before it because Abre opens them in every case.
    if (utilizaContratoMp != 1 && utilizaContratoMp != 2) return;
    leituras.le(S::ContratoVigente(),
                {{"CODIGO_EMPRESA", campo("Empresa").AsInteger()},
                 {"ID_PROPRIEDADE_RURAL", campo("ID_PROPRIEDADE_RURAL").AsInteger()},
                 {"DATA_ABATE", Dia(campo("Data Abate").AsDate())},
                 {"DIAS_UTEIS", int(campo("DIAS_MEDIA_INDICADORES").AsInteger())}});
    leituras.le(S::ContratoHedge(), {{"ID_ORDEM_COMPRA_GADO", ordem}});
    // What the price reads of the order once the contract has quotations: sent with the rest,
    // it costs no round trip of its own (and nothing when the contract has none).
    leituras.le(orders::sql::PesoAbateOrdem, {{"ID_ORDEM_COMPRA_GADO", ordem}});
    leituras.le(S::FormaPagamentoAtual(), {{"ID_ORDEM_COMPRA_GADO", ordem}});
}

// Needs the order dataset open on the row to show. The sales contracts are opened whatever the
// purchase parameter says, while the price step may return at once.
void TF_OrdemCompraPrecoContratual::Abre() {
    Reabre(Q_ContratoVenda, {{"ID_ORDEM_COMPRA_GADO", ordem()}});
    atualizaPrecosContratos();
    AtualizaCaptionLiberacao();
}

void TF_OrdemCompraPrecoContratual::AtualizaCaptionLiberacao() {
    btnLiberarAcerto->SetCaption(campo("liberado_para_acerto").AsInteger() != 0
                                     ? t("Desfazer Liberação Acerto")
                                     : t("Liberar Acerto"));
}

// Looks the contract up with the values now in the order row, so a changed slaughter date or
// property counts at the next call. Empty when no contract is in force for them.
std::optional<contratos::ContratoVigente> TF_OrdemCompraPrecoContratual::contratoVigente() {
    return contratos::LeContratoVigente(banco(), campo("Empresa").AsInteger(),
                                        campo("ID_PROPRIEDADE_RURAL").AsInteger(),
                                        campo("Data Abate").AsDate(), diasUteis());
}

int TF_OrdemCompraPrecoContratual::diasUteis() {
    return int(campo("DIAS_MEDIA_INDICADORES").AsInteger());
}

// The window came with the contract, for the business days the order asks.
bool TF_OrdemCompraPrecoContratual::abreIndicadores(const contratos::ContratoVigente& c) {
    // A contract can be found and still have no window, when the business days asked cannot be
    // met. The user is told here, so callers add no message of their own for a false result.
    if (!c.janela) {
        ui::MessageDlg(contratos::kMsgSemDiasUteis.arg(diasUteis()), ui::mtError, ui::mbOK);
        return false;
    }
    // Kept as a member because liberar freezes the quotations of this same window; the dates
    // queried and the dates frozen must not differ.
    m_janela = *c.janela;
    Reabre(Q_Indice, {{"ID_CONTRATO_MP", c.id},
                      {"DATA_INICIAL", Dia(m_janela.inicio)},
                      {"DATA_FINAL", Dia(m_janela.fim)}});
    // True says that the query was opened, not that it has rows: both callers test IsEmpty
    // themselves.
    return true;
}

// Recomputes the whole price from the database and the order row: contract, quotations, hedges,
// weight, payment form. With doUsuario the result counts as a change to the order; without it the
// row takes the figures silently, so that merely showing an order does not mark it as altered.
void TF_OrdemCompraPrecoContratual::atualizaPrecosContratos(bool doUsuario) {
    const int uso = utilizaContratoMp();
    // When contract pricing is off, the labels, m_preco and the order row all stay as they are.
    if (uso != 1 && uso != 2) return;
    contratos::EntradaPrecoContratual e;
    // Cleared first, so that an order without a contract does not keep showing the window and
    // quotations of the one before.
    m_janela = {};
    Q_Indice.Close();
    if (const auto c = contratoVigente()) {
        e.ajustePrecoMachoAprazo = c->ajustePrecoMachoAprazo;
        e.tipoAjuste = c->tipoAjuste;
        e.acrescimoPercentualFunrural = c->acrescimoPercentualFunrural;
        // The order of the test matters: abreIndicadores opens the query that IsEmpty then asks
        // about. The second half also keeps the record count used as divisor below from being 0.
        if (abreIndicadores(*c) && !Q_Indice.IsEmpty()) {
            Decimal soma;
            // Simple mean over the rows: quotations of 300, 302 and 305 sum to 907 and give 907 /
            // 3 = 302.3333. The scan leaves the cursor at the end, so it goes back to the first
            // row for the grid.
            for (Q_Indice.First(); !Q_Indice.Eof(); Q_Indice.Next())
                soma += Decimal::fromFieldOr0(Q_Indice.FieldByName(QStringLiteral("VALOR_MACHO")));
            Q_Indice.First();
            e.mediaIndicadores =
                soma.divided(Decimal::fromInt(Q_Indice.RecordCount()), contratos::kEscalaPreco);
        }
    }
    // Reopened even when there is no contract, so the grid still lists the hedges. After an
    // addition it is also what brings the released price: the inserted row was given only its keys
    // and its weight.
    Reabre(Q_ContratoHedge, {{"ID_ORDEM_COMPRA_GADO", ordem()}});
    for (Q_ContratoHedge.First(); !Q_ContratoHedge.Eof(); Q_ContratoHedge.Next())
        e.hedges.push_back(
            {Decimal::fromFieldOr0(
                 Q_ContratoHedge.FieldByName(QStringLiteral("VALOR_ARROBA_LIBERADO"))),
             Decimal::fromFieldOr0(Q_ContratoHedge.FieldByName(QStringLiteral("PESO_UTILIZADO")))});
    Q_ContratoHedge.First();
    // Without quotations every figure is 0: the weighings and the payment form are not read.
    if (e.mediaIndicadores) {
        e.pesoAbateArroba = pesoAbate();
        e.pagamentoAVista = contratos::PagamentoAVista(banco(), ordem());
    }
    m_preco = contratos::CalculaPrecoContratual(e);
    // Set only when the hedges outweigh the slaughter, for example 1200 arrobas applied against
    // 1000 slaughtered. The price is still computed, from the hedges alone, and the user is
    // warned.
    if (m_preco.pesoIndicadoresLimitado)
        ui::MessageDlg(contratos::kMsgPesoHedgeExcedido, ui::mtWarning, ui::mbOK);
    // Figures computed as the page shows go into the row without counting as a change; a
    // hedge the user added or removed changes the order.
    if (doUsuario)
        gravaNaOrdem();
    else
        m_frame.EscreveSemAlterar([this] { gravaNaOrdem(); });
    mostra();
}

// The persisted figures go into the order row, which is saved with the order; the row enters
// edit only when one of them changed.
void TF_OrdemCompraPrecoContratual::gravaNaOrdem() {
    // Only these four figures and the adjustment kind are stored. The two averages, the
    // indicators' weight and the settlement value are shown on the page and computed again each
    // time.
    const std::pair<const char*, Decimal> figuras[] = {
        {"PESO_APLICADO_CONTRATO", m_preco.pesoAplicadoContrato},
        {"VALOR_BASE_MACHO", m_preco.valorBaseMacho},
        {"AJUSTE_MACHO_PRAZO", m_preco.ajusteMachoPrazo},
        {"PERCENTUAL_ACRESCIMO_FUNRURAL", m_preco.percentualAcrescimoFunrural},
    };
    // A null figure counts as 0: an order without a contract price is left as it is.
    auto difere = [&](const char* nome, const Decimal& v) {
        return Decimal::fromFieldOr0(campo(nome)) != v;
    };
    bool muda = false;
    for (const auto& [nome, v] : figuras) muda = muda || difere(nome, v);
    // Without quotations the kind in m_preco is empty because nothing was computed, so it is
    // neither compared nor written; otherwise the kind stored in the order would be wiped.
    if (m_preco.indicadores)
        muda = muda || campo("TIPO_AJUSTE_MACHO_PRAZO").AsString() != m_preco.tipoAjusteMachoPrazo;
    if (!muda) return;
    db::Query& o = m_frame.Ordem();
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
    // Only the figures that differ are written, so a null column whose new figure is 0 stays null
    // even when another figure changes.
    for (const auto& [nome, v] : figuras)
        if (difere(nome, v)) db::setField(campo(nome), v);
    // An empty kind is stored as null, not as an empty string.
    if (m_preco.indicadores)
        campo("TIPO_AJUSTE_MACHO_PRAZO")
            .SetValue(m_preco.tipoAjusteMachoPrazo.isEmpty()
                          ? QVariant()
                          : QVariant(m_preco.tipoAjusteMachoPrazo));
}

// Writes m_preco to the labels and reads nothing else, so it can run at any time once the labels
// are assigned. The Funrural percentage shows one decimal although the figure itself carries four.
void TF_OrdemCompraPrecoContratual::mostra() {
    const std::pair<ui::Label*, const Decimal*> dinheiro[] = {
        {txtMediaIndicadores, &m_preco.mediaIndicadores},
        {txtPesoAplicadoIndicadores, &m_preco.pesoAplicadoIndicadores},
        {txtMediaHedge, &m_preco.mediaHedge},
        {txtPesoAplicadoContrato, &m_preco.pesoAplicadoContrato},
        {txtValorBaseMacho, &m_preco.valorBaseMacho},
        {txtAjusteMachoPrazo, &m_preco.ajusteMachoPrazo},
        {txtValorFatAcerto, &m_preco.valorFatAcerto},
    };
    for (const auto& [rotulo, valor] : dinheiro) rotulo->SetCaption(db::formatMoney(*valor));
    txtPercentualAcrescimoFunrural->SetCaption(
        db::formatFixed(m_preco.percentualAcrescimoFunrural, 1));
}

// ---------------------------------------------------------------- hedges

void TF_OrdemCompraPrecoContratual::recusaSeLiberado() {
    // Has to come first in the handlers that change hedges. They test no result: they rely on
    // db::abortSilently to end the click without returning to them.
    if (!liberado()) return;
    ui::MessageDlg(contratos::kMsgAcertoLiberado, ui::mtError, ui::mbOK);
    db::abortSilently();
}

void TF_OrdemCompraPrecoContratual::btnAddContratoClick() {
    recusaSeLiberado();
    // Nothing slaughtered yet counts as a slaughter not closed: there is no weight to cover.
    const Decimal abatido = pesoAbate();
    if (contratos::ExisteLoteAberto(banco(), ordem()) || abatido.isZero()) {
        ui::MessageDlg(contratos::kMsgEncerrarAbate, ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    // Read again before adding up, so that applications saved since the page was opened count too.
    // With 1000 arrobas slaughtered and 700 applied, 300 are left to cover.
    Reabre(Q_ContratoHedge, {{"ID_ORDEM_COMPRA_GADO", ordem()}});
    Decimal aplicado;
    for (Q_ContratoHedge.First(); !Q_ContratoHedge.Eof(); Q_ContratoHedge.Next())
        aplicado +=
            Decimal::fromFieldOr0(Q_ContratoHedge.FieldByName(QStringLiteral("PESO_UTILIZADO")));
    const Decimal restante = abatido - aplicado;
    // Nothing left to cover: an application of no weight (or less) is never written.
    if (!(restante > Decimal())) {
        ui::MessageDlg(contratos::kMsgPesoTodoAplicado, ui::mtInformation, ui::mbOK);
        db::abortSilently();
    }
    // Uses the shared search window when there is one; otherwise it makes its own, which the
    // unique_ptr keeps alive through the search and destroys when the click ends.
    frame::TF_PesquisaGlobal5* pesquisa = frame::F_PesquisaGlobal5;
    std::unique_ptr<frame::TF_PesquisaGlobal5> local;
    if (!pesquisa) {
        local.reset(ui::Form::make<frame::TF_PesquisaGlobal5>(window()));
        pesquisa = local.get();
    }
    const QVariant escolhido =
        pesquisa->Open(S::PesquisaHedges(campo("ID_PECUARISTA").AsInteger(),
                                         campo("Data Abate").AsDate().toString(Qt::ISODate)),
                       1, 2, 1, frame::pgWordSearch);
    // Null means that the user closed the search without choosing, so nothing is inserted.
    if (escolhido.isNull()) return;
    // The balance is read for the chosen hedge only after the search closes, because it caps the
    // weight written below. No row for that id ends the click without a message.
    const auto saldo = contratos::LeSaldoHedge(banco(), escolhido.toLongLong());
    if (!saldo) return;
    // The hedge offers what no order applied yet, never its whole capacity again.
    if (!(saldo->saldo > Decimal())) {
        ui::MessageDlg(contratos::kMsgHedgeSemSaldo, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // Insert fires the handler that fills in the order and the application's own id, and Post
    // fires the one that writes to the database. Hedge and weight must therefore be set between
    // the two.
    Q_ContratoHedge.Insert();
    Q_ContratoHedge.FieldByName(QStringLiteral("ID_CONTRATO_HEDGE_NEGOCIADO"))
        .SetValue(escolhido.toLongLong());
    // The smaller of what the order still needs and what the hedge still has: with 300 arrobas
    // left and a balance of 120, 120 are applied and another hedge may cover the other 180.
    db::setField(Q_ContratoHedge.FieldByName(QStringLiteral("PESO_UTILIZADO")),
                 std::min(restante, saldo->saldo));
    Q_ContratoHedge.Post();
    atualizaPrecosContratos(true);
}

// Fills in the keys that the click handler does not set: the order the application belongs to and
// its own id, taken from the sequence.
void TF_OrdemCompraPrecoContratual::Q_ContratoHedgeAfterInsert() {
    Q_ContratoHedge.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem());
    Q_ContratoHedge.FieldByName(QStringLiteral("ID_CONTRATO_HEDGE_NEGOCIADO_OC"))
        .SetValue(
            frame::ProximoSequencial(QStringLiteral("korva_pec.sq_contrato_hedge_negociado_oc")));
}

// A hedge application is written at once, whole or not at all.
void TF_OrdemCompraPrecoContratual::Q_ContratoHedgeAfterPost() {
    aplicaHedge();
}

// Sends the cached rows in one transaction. CommitUpdates clears the cache only once that has
// succeeded. On failure CancelUpdates drops the pending change, so the grid does not show a row
// that was never saved and the next call does not send it again; the error still reaches the
// caller.
void TF_OrdemCompraPrecoContratual::aplicaHedge() {
    try {
        frame::ExecutaEmTransacao(banco(), [&] { Q_ContratoHedge.ApplyUpdates(); }, {});
    } catch (...) {
        Q_ContratoHedge.CancelUpdates();
        throw;
    }
    Q_ContratoHedge.CommitUpdates();
}

void TF_OrdemCompraPrecoContratual::btnExcluirContratoClick() {
    recusaSeLiberado();
    if (!Q_ContratoHedge.Active() || Q_ContratoHedge.IsEmpty()) return;
    if (ui::MessageDlg(contratos::kMsgExcluir, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Removes the row selected in the grid, as both share the query's cursor. Delete does not fire
    // AfterPost, so the write has to be called here, and the price is computed only after it.
    Q_ContratoHedge.Delete();
    aplicaHedge();
    atualizaPrecosContratos(true);
}

// A contract's value shows in its currency's own number format.
void TF_OrdemCompraPrecoContratual::Q_ContratoVendaAfterOpen() {
    db::Query& q = Q_ContratoVenda;
    // The mask is read from the same row as the value each time the text is asked for, so
    // contracts in different currencies each get their own format.
    q.FieldByName(QStringLiteral("VALOR")).OnGetText = [&q](const db::Field& f, bool) {
        return Q_ContratoVendaVALORGetText(f, q.FieldByName(QStringLiteral("MASCARA_MOEDA")));
    };
}

QString TF_OrdemCompraPrecoContratual::Q_ContratoVendaVALORGetText(const db::Field& valor,
                                                                   const db::Field& mascara) {
    // A missing value shows as blank, to tell it from a contract worth 0. A blank mask falls back
    // to thousands separators and two decimals.
    if (valor.IsNull()) return QString();
    const QString m = mascara.AsString().trimmed();
    return db::formatFloat(m.isEmpty() ? QStringLiteral(",0.00") : m, valor.AsFloat());
}

// Gives a new sales contract its id from the sequence and ties it to the current order.
void TF_OrdemCompraPrecoContratual::Q_ContratoVendaAfterInsert() {
    Q_ContratoVenda.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO_CONTRATO"))
        .SetValue(
            frame::ProximoSequencial(QStringLiteral("korva_pec.sq_ordem_compra_gado_contrato")));
    Q_ContratoVenda.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(ordem());
}

// ---------------------------------------------------------------- settlement release

void TF_OrdemCompraPrecoContratual::btnLiberarAcertoClick() {
    // One button serves both ways: the mark in the order row decides, and the caption is refreshed
    // after each change to match.
    if (liberado())
        desfazerLiberacao();
    else
        liberar();
}

namespace {

// The release marks are the routines' to write: the order is saved with `naTransacao` (which
// calls the routine) in its transaction, and the row is then read back, marks and version, so
// that the next save compares the version the routine gave it.
void gravaLiberacao(FrameOrdem& frame, const std::function<void()>& naTransacao) {
    db::Query& o = frame.Ordem();
    // Puts the row in edit even when the user changed nothing, so that the save below finds it in
    // an editing state and the routine can run along with it.
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
    // If the save or the routine throws, the row is not read back here and the callers do not
    // reach their caption update, so the button keeps its old text.
    frame.GravaOrdem(naTransacao);
    frame.Lista().ReleOrdem(o.FieldByName(QStringLiteral("Número Ordem Compra")).Value(), true);
}

}  // namespace

void TF_OrdemCompraPrecoContratual::liberar() {
    if (ui::MessageDlg(contratos::kMsgConfirmaLiberacao, ui::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // Every check before the first write.
    const auto contrato = contratoVigente();
    if (!contrato) {
        ui::MessageDlg(contratos::kMsgSemContrato +
                           campo("Data Abate").AsDate().toString(QStringLiteral("dd/MM/yyyy")),
                       ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // abreIndicadores has already told the user why there is no window, so this only ends the
    // click. A window without quotations is refused next, because there would be nothing to
    // freeze.
    if (!abreIndicadores(*contrato)) db::abortSilently();
    if (Q_Indice.IsEmpty()) {
        ui::MessageDlg(contratos::kMsgSemIndicadores, ui::mtWarning, ui::mbOK);
        db::abortSilently();
    }
    // Copied before the save, so that what is frozen is the order, contract and window just
    // checked, even if saving moves the order row or prices the page again and resets m_janela.
    const qint64 id = ordem(), idContrato = contrato->id;
    const contratos::Janela janela = m_janela;
    gravaLiberacao(m_frame,
                   [&] { contratos::CongelaIndicadores(banco(), id, idContrato, janela); });
    AtualizaCaptionLiberacao();
}

// Needs no contract or quotation check, since it only takes the release back. The order number is
// read before the save, so the routine does not depend on the state of the row while it is being
// saved.
void TF_OrdemCompraPrecoContratual::desfazerLiberacao() {
    if (ui::MessageDlg(contratos::kMsgConfirmaDesfazer, ui::mtConfirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    const qint64 id = ordem();
    gravaLiberacao(m_frame, [&] { contratos::DesfazLiberacaoAcerto(banco(), id); });
    AtualizaCaptionLiberacao();
}

}  // namespace korva::orders
