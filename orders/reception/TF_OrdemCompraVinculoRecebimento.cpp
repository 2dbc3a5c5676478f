#include "orders/reception/TF_OrdemCompraVinculoRecebimento.h"

#include "orders/Consulta.h"
#include "orders/LeiturasAntecipadas.h"
#include "orders/list/OrdemCompra.h"
#include "orders/advances/Pesquisa.h"
#include "orders/reception/LigaPesquisa.h"
#include "orders/reception/RecebimentoSql.h"
#include "platform/db/Errors.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "ui_TF_OrdemCompraVinculoRecebimento.h"

#include <QCoreApplication>
#include <QLayout>

namespace korva::orders {

namespace S = sql::recebimento;

const QString TF_OrdemCompraVinculoRecebimento::kVincular = QString::fromUtf8(
    QT_TRANSLATE_NOOP("TF_OrdemCompraVinculoRecebimento", "Vincular Recebimento"));
const QString TF_OrdemCompraVinculoRecebimento::kDesvincular =
    QString::fromUtf8(QT_TRANSLATE_NOOP("TF_OrdemCompraVinculoRecebimento", "Desfazer Vínculo"));

namespace {
constexpr TextoTraduzivel kLiberada{
    "TF_OrdemCompraVinculoRecebimento",
    QT_TRANSLATE_NOOP("TF_OrdemCompraVinculoRecebimento",
                      "Operação não permitida! Ordem de Compra Liberada para Faturamento!")};
const char* const kNumero = "Número Ordem Compra";
}  // namespace

TF_OrdemCompraVinculoRecebimento::TF_OrdemCompraVinculoRecebimento(QWidget* painel,
                                                                   FrameOrdem& frame)
    : QWidget(painel),
      m_painel(painel),
      m_frame(frame),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraVinculoRecebimento>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraVinculoRecebimento"));
    m_ui->setupUi(this);
    if (painel && painel->layout()) painel->layout()->addWidget(this);
    DBEditOrdemRecebimento = m_ui->DBEditOrdemRecebimento;
    bPesquisaOrdemRecebimento = m_ui->bPesquisaOrdemRecebimento;
    DBTextOrdemRecebimento = m_ui->DBTextOrdemRecebimento;
    b_vincularOrdemRecebimento = m_ui->b_vincularOrdemRecebimento;
    DBEditOrdemRecebimento->SetDataSource(m_frame.DS_Ordem());
    DBEditOrdemRecebimento->SetDataField(QStringLiteral("ID_ORDEM_RECEBIMENTO"));
    DBTextOrdemRecebimento->SetDataSource(m_frame.DS_Ordem());
    DBTextOrdemRecebimento->SetDataField(QStringLiteral("PROCEDENCIA_ORDEM_RECEBIMENTO"));
    recebimento::LigaPesquisa(*DBEditOrdemRecebimento, *bPesquisaOrdemRecebimento,
                              [this] { bPesquisaOrdemRecebimentoClick(); });
    DBEditOrdemRecebimento->OnExit = [this] { DBEditOrdemRecebimentoExit(); };
    b_vincularOrdemRecebimento->OnClick = [this] { b_vincularOrdemRecebimentoClick(); };
    if (auto* janela = dynamic_cast<ui::Form*>(painel ? painel->window() : nullptr))
        janela->onLanguageChange([this] {
            m_ui->retranslateUi(this);
            MostraVinculo(m_vinculada);
        });
}

// The button says what its next click does, in the window's language; the state, not the
// caption, decides it.
void TF_OrdemCompraVinculoRecebimento::MostraVinculo(bool vinculada) {
    m_vinculada = vinculada;
    b_vincularOrdemRecebimento->SetCaption(QCoreApplication::translate(
        "TF_OrdemCompraVinculoRecebimento", (vinculada ? kDesvincular : kVincular).toUtf8()));
}

TF_OrdemCompraVinculoRecebimento::~TF_OrdemCompraVinculoRecebimento() {
    DBEditOrdemRecebimento->SetDataSource(nullptr);
    DBTextOrdemRecebimento->SetDataSource(nullptr);
}

bool TF_OrdemCompraVinculoRecebimento::ativo() const {
    return !m_painel || !m_painel->isHidden();
}

db::Field& TF_OrdemCompraVinculoRecebimento::campo(const char* nome) const {
    return m_frame.Ordem().FieldByName(QString::fromUtf8(nome));
}

void TF_OrdemCompraVinculoRecebimento::AntecipaAbertura(LeiturasAntecipadas& leituras) {
    if (ativo()) leituras.le(S::EstadoVinculo(), {{"ID", campo(kNumero).Value()}});
}

bool TF_OrdemCompraVinculoRecebimento::AtualizaVinculoRecebimento(bool Avisar) {
    if (!ativo()) return false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento})
        c->SetEnabled(true);
    Consulta estado(S::EstadoVinculo(), {{"ID", campo(kNumero).Value()}});
    // Linked when the stored order points at a reception; an order not stored yet is not.
    MostraVinculo(estado["VINCULADA"].AsInteger() > 0);
    if (estado["LIBERADA"].AsInteger() == 0) return false;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             b_vincularOrdemRecebimento, DBEditOrdemRecebimento, bPesquisaOrdemRecebimento})
        c->SetEnabled(false);
    if (Avisar) ui::MessageDlg(kLiberada, ui::mtWarning, ui::mbOK);
    return true;
}

void TF_OrdemCompraVinculoRecebimento::bPesquisaOrdemRecebimentoClick() {
    DBEditOrdemRecebimento->SetFocus();
    const QVariant v = adiantamento::Pesquisa(window(), S::PesquisaOrdemRecebimento());
    if (v.isNull()) return;
    db::Query& o = m_frame.Ordem();
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) o.Edit();
    campo("ID_ORDEM_RECEBIMENTO").SetValue(v);
    DBEditOrdemRecebimento->Reset();
    DBEditOrdemRecebimentoExit();
}

void TF_OrdemCompraVinculoRecebimento::DBEditOrdemRecebimentoExit() {
    db::Query& o = m_frame.Ordem();
    if (o.State() != db::DatasetState::Edit && o.State() != db::DatasetState::Insert) return;
    db::Field& id = campo("ID_ORDEM_RECEBIMENTO");
    db::Field& procedencia = campo("PROCEDENCIA_ORDEM_RECEBIMENTO");
    if (id.IsNull() || id.AsFloat() == 0) procedencia.Clear();
    if (id.IsNull()) return;
    // The origin as the lookup showed it: a rancher's reception shows the rancher.
    Consulta c(S::Procedencia(), {{"ID", id.Value()}});
    if (!c.vazia() && !c["PROCEDENCIA"].IsNull())
        procedencia.SetAsString(c["PROCEDENCIA"].AsString());
}

void TF_OrdemCompraVinculoRecebimento::b_vincularOrdemRecebimentoClick() {
    if (AtualizaVinculoRecebimento(true)) return;
    VincularOrdemRecebimento(campo(kNumero).Value(), campo("ID_ORDEM_RECEBIMENTO").Value());
    if (AposVinculo) AposVinculo();
}

void TF_OrdemCompraVinculoRecebimento::VincularOrdemRecebimento(
    const QVariant& IdOrdemCompra, const QVariant& IdOrdemRecebimento) {
    if (!ativo()) return;
    const bool antes = m_vinculada;
    const bool vincula = !m_vinculada;
    if (vincula && IdOrdemRecebimento.isNull()) {
        ui::MessageDlg(QCoreApplication::translate("TF_OrdemCompraVinculoRecebimento",
                                                   "Informe a Ordem de Recebimento!"),
                       ui::mtWarning, ui::mbOK);
        if (DBEditOrdemRecebimento->CanFocus()) DBEditOrdemRecebimento->SetFocus();
        return;
    }
    db::Query& o = m_frame.Ordem();
    const bool editando =
        o.State() == db::DatasetState::Edit || o.State() == db::DatasetState::Insert;
    // The routine writes the stored order row: what the user changed is saved first, and the
    // row is read again afterwards, so that its next save is not refused as stale.
    if (editando) m_frame.GravaOrdem();
    try {
        if (vincula)
            Executa(S::Vincular(), {{"P_ID_ORDEM_COMPRA_GADO", IdOrdemCompra.toDouble()},
                                    {"P_ID_ORDEM_RECEBIMENTO", IdOrdemRecebimento.toDouble()}});
        else
            Executa(S::Desvincular(), {{"P_ID_ORDEM_COMPRA_GADO", IdOrdemCompra.toDouble()}});
    } catch (...) {
        MostraVinculo(antes);
        throw;
    }
    MostraVinculo(vincula);
    m_frame.Lista().ReleOrdem(IdOrdemCompra, editando);
}

}  // namespace korva::orders
