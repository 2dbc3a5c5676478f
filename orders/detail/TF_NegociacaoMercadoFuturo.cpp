#include "orders/detail/TF_NegociacaoMercadoFuturo.h"

#include "orders/MercadoFuturo.h"
#include "orders/TituloTraduzido.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "ui_TF_NegociacaoMercadoFuturo.h"

namespace korva::orders {

TF_NegociacaoMercadoFuturo::TF_NegociacaoMercadoFuturo(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_NegociacaoMercadoFuturo>()) {
    setObjectName(QStringLiteral("TF_NegociacaoMercadoFuturo"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    gbNegociacaoMercadoFuturo = m_ui->gbNegociacaoMercadoFuturo;
    ckbNegociacaoMercadoFuturo = m_ui->ckbNegociacaoMercadoFuturo;
    txtDescricaoSituacaoMercadoFuturo = m_ui->txtDescricaoSituacaoMercadoFuturo;
    edtJustificativaMercadoFuturo = m_ui->edtJustificativaMercadoFuturo;
    db::DataSource* ds = m_frame.DS_Ordem();
    ckbNegociacaoMercadoFuturo->SetDataSource(ds);
    ckbNegociacaoMercadoFuturo->SetDataField(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO"));
    ckbNegociacaoMercadoFuturo->ValueChecked = QStringLiteral("1");
    ckbNegociacaoMercadoFuturo->ValueUnchecked = QStringLiteral("0");
    ckbNegociacaoMercadoFuturo->Reset();
    ckbNegociacaoMercadoFuturo->setLayoutDirection(Qt::RightToLeft);  // caption on the left
    txtDescricaoSituacaoMercadoFuturo->SetDataSource(ds);
    txtDescricaoSituacaoMercadoFuturo->SetDataField(
        QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"));
    txtDescricaoSituacaoMercadoFuturo->setAutoFillBackground(true);
    edtJustificativaMercadoFuturo->SetDataSource(ds);
    edtJustificativaMercadoFuturo->SetDataField(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"));
    edtJustificativaMercadoFuturo->SetReadOnly(true);
    ckbNegociacaoMercadoFuturo->OnClick = [this] { ckbNegociacaoMercadoFuturoClick(); };
}

TF_NegociacaoMercadoFuturo::~TF_NegociacaoMercadoFuturo() {
    ckbNegociacaoMercadoFuturo->SetDataSource(nullptr);
    txtDescricaoSituacaoMercadoFuturo->SetDataSource(nullptr);
    edtJustificativaMercadoFuturo->SetDataSource(nullptr);
}

void TF_NegociacaoMercadoFuturo::Abre() {
    const db::Query& pc = m_frame.ParametroCompra();
    const bool aceita = pc.Active() && !pc.IsEmpty() &&
                        pc.FieldByName(QStringLiteral("ACEITE_NEGOCIACAO_FUTURA")).AsInteger() == 1;
    gbNegociacaoMercadoFuturo->SetVisible(aceita);
    // Only a negotiated order is shown with its negotiation; opening any other leaves its
    // fields as they are.
    if (m_frame.Ordem().FieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).AsInteger() == 1)
        HabilitaNegociacaoMercadoFuturo(true);
    else
        for (QWidget* c : {static_cast<QWidget*>(txtDescricaoSituacaoMercadoFuturo),
                           static_cast<QWidget*>(edtJustificativaMercadoFuturo)})
            c->hide();
}

void TF_NegociacaoMercadoFuturo::ckbNegociacaoMercadoFuturoClick() {
    HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->Checked());
}

void TF_NegociacaoMercadoFuturo::HabilitaNegociacaoMercadoFuturo(bool negociado) {
    db::Query& o = m_frame.Ordem();
    const bool editando =
        o.State() == db::DatasetState::Edit || o.State() == db::DatasetState::Insert;
    db::Field& situacao = o.FieldByName(QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO"));
    const EstadoMercadoFuturo e =
        orders::HabilitaNegociacaoMercadoFuturo(negociado, editando, situacao.AsString());
    if (e.grava) {
        auto valor = [](const std::optional<QString>& v) { return v ? QVariant(*v) : QVariant(); };
        situacao.SetValue(valor(e.grava->situacao));
        o.FieldByName(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"))
            .SetValue(valor(e.grava->descricao));
        if (e.grava->limpaResposta) {
            o.FieldByName(QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO")).Clear();
            o.FieldByName(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO")).Clear();
        }
    }
    txtDescricaoSituacaoMercadoFuturo->SetVisible(e.visivel);
    edtJustificativaMercadoFuturo->SetVisible(e.visivel);
    QPalette paleta = txtDescricaoSituacaoMercadoFuturo->palette();
    paleta.setColor(QPalette::Window, e.cor);
    txtDescricaoSituacaoMercadoFuturo->setPalette(paleta);
    txtDescricaoSituacaoMercadoFuturo->setProperty("Cor", e.cor.name(QColor::HexRgb).toUpper());
}

}  // namespace korva::orders
