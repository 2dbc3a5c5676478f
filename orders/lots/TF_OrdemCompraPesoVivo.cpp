/*
 * Shows and calculates the live-weight negotiation of an order on fields of the frame's order
 * dataset. Leaving one of the four typed editors recalculates the yield, scale weight and loss
 * figures and writes them back to the order row, from where the read-only editors show them. Abre
 * is to be called for the current order: it decides from the first lot's release whether the typed
 * editors are open. The page keeps no figures of its own, so the frame and its dataset must
 * outlive it.
 */
#include "orders/lots/TF_OrdemCompraPesoVivo.h"

#include "orders/TituloTraduzido.h"
#include "orders/lots/LoteAbateDados.h"
#include "orders/lots/LoteAbateSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "ui_TF_OrdemCompraPesoVivo.h"

namespace korva::orders {

namespace {

// The order's first lot is released to invoicing (:ID_ORDEM_COMPRA_GADO).
const QString kPrimeiroLoteLiberado = QStringLiteral(
    R"(SELECT /*PRG# 3362*/ coalesce(l.data_liberacao_fat, l.data_liberacao_fat_wf) AS liberacao
  FROM korva_pec.lote_abate l
 WHERE l.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO
 ORDER BY l.sequencia, l.id_lote_abate
 LIMIT 1)");

}  // namespace

TF_OrdemCompraPesoVivo::TF_OrdemCompraPesoVivo(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_OrdemCompraPesoVivo>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraPesoVivo"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    Ui::TCF_OrdemCompraPesoVivo& u = *m_ui;
    edtPesoOrigem = u.edtPesoOrigem, edtRendimentoNegociado = u.edtRendimentoNegociado;
    edtLucroLote = u.edtLucroLote, edtReducaoCusto = u.edtReducaoCusto;
    const std::pair<ui::DBEdit*, const char*> campos[] = {
        {u.edtPesoOrigem, "PESO_ORIGEM"},
        {u.DBEditPesoLiquidoBalancao, "PESO_LIQUIDO_BALANCAO"},
        {u.edtRendimentoNegociado, "RENDIMENTO_NEGOCIADO"},
        {u.DBEditRendimentoReal, "RENDIMENTO_REAL"},
        {u.DBEditQuebraPesoViagem, "QUEBRA_PESO_VIAGEM_CB"},
        {u.DBEditQuebraSobra, "QUEBRA_SOBRA_CB"},
        {u.edtLucroLote, "PREJUIZO_LUCRO_LOTE"},
        {u.edtReducaoCusto, "AUMENTO_DIMINUICAO_CUSTO"},
    };
    for (const auto& [editor, campo] : campos) {
        editor->SetDataSource(m_frame.DS_Ordem());
        editor->SetDataField(QLatin1String(campo));
    }
    // These four show the results written by CalculaTotaisNegociacaoPesoVivo, so typing is blocked
    // and the colour says so.
    for (ui::DBEdit* e : {u.DBEditPesoLiquidoBalancao, u.DBEditRendimentoReal,
                          u.DBEditQuebraPesoViagem, u.DBEditQuebraSobra}) {
        e->SetReadOnly(true);
        e->SetColor(ui::colors::clBtnFace);
    }
    for (ui::DBEdit* e : {edtPesoOrigem, edtRendimentoNegociado, edtLucroLote, edtReducaoCusto})
        e->OnExit = [this] { CalculaTotaisNegociacaoPesoVivo(); };
}

TF_OrdemCompraPesoVivo::~TF_OrdemCompraPesoVivo() {
    // The child editors are deleted only later, by the QWidget base. Detaching them here ends
    // their link to the frame's data source while both sides still exist.
    for (ui::DBEdit* e : findChildren<ui::DBEdit*>()) e->SetDataSource(nullptr);
}

void TF_OrdemCompraPesoVivo::Abre() {
    db::Query& o = m_frame.Ordem();
    auto q =
        AbreComParametros(*o.database(), kPrimeiroLoteLiberado,
                          {{QStringLiteral("ID_ORDEM_COMPRA_GADO"),
                            o.FieldByName(QStringLiteral("Número Ordem Compra")).AsInteger()}});
    // Only the first lot by sequence counts, and either of its two release dates locks the
    // editors. An order without lots stays open for typing.
    Libera(q->IsEmpty() || q->FieldByName(QStringLiteral("liberacao")).IsNull());
}

// Touches the typed editors only; the calculated ones keep the read-only look given in the
// constructor.
void TF_OrdemCompraPesoVivo::Libera(bool libera) {
    for (ui::DBEdit* e : {edtPesoOrigem, edtRendimentoNegociado, edtLucroLote, edtReducaoCusto}) {
        e->SetEnabled(libera);
        e->SetColor(libera ? ui::colors::clWindow : ui::colors::clBtnFace);
    }
}

void TF_OrdemCompraPesoVivo::CalculaTotaisNegociacaoPesoVivo() {
    db::Query& o = m_frame.Ordem();
    // The results are written into the order row, so it must be in edit or insert even if the user
    // only passed through an editor.
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
    auto campo = [&](const char* nome) -> db::Field& {
        return o.FieldByName(QString::fromUtf8(nome));
    };
    // An empty origin weight or negotiated yield is calculated as zero. The profit and cost
    // editors trigger this too, but their values are not passed in.
    const TotaisPesoVivo t = TotaisNegociacaoPesoVivo(
        *o.database(), campo("Número Ordem Compra").AsInteger(),
        Decimal::fromField(campo("PESO_ORIGEM")).value_or(Decimal()),
        Decimal::fromField(campo("RENDIMENTO_NEGOCIADO")).value_or(Decimal()));
    db::setField(campo("RENDIMENTO_REAL"), t.rendimentoReal);
    db::setField(campo("PESO_LIQUIDO_BALANCAO"), t.pesoLiquidoBalancao);
    db::setField(campo("QUEBRA_PESO_VIAGEM_CB"), t.quebraPesoViagemCb);
    db::setField(campo("QUEBRA_SOBRA_CB"), t.quebraSobraCb);
}

}  // namespace korva::orders
