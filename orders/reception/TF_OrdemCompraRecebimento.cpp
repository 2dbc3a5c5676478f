#include "orders/reception/TF_OrdemCompraRecebimento.h"

#include "orders/Consulta.h"
#include "orders/items/TitulosColunas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/grid/DBGrid.h"
#include "ui_TF_OrdemCompraRecebimento.h"

namespace korva::orders {

namespace {

// The receptions of an order, in the order they arrived.
const char* const kRecebimentos =
    "SELECT r.id_recebimento_gado, r.data, r.procedencia,"
    "       coalesce(t.nome_fantasia, t.razao_social) transportadora, r.placa, r.conferente,"
    "       r.observacao, r.quantidade"
    "  FROM korva_pec.recebimento_gado r"
    "  LEFT JOIN korva_ven.transportadora t"
    "    ON t.sequencial_transportadora = r.sequencial_transportadora"
    " WHERE r.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"
    " ORDER BY r.data, r.id_recebimento_gado";

// The cattle of one reception by species.
const char* const kGadoRecebido =
    "SELECT i.id_recebimento_gado, e.descricao especie_gado, sum(i.quantidade) quantidade,"
    "       i.id_especie_gado"
    "  FROM korva_pec.item_recebimento_gado i"
    "  JOIN korva_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado"
    " WHERE i.id_recebimento_gado = :ID_RECEBIMENTO_GADO"
    " GROUP BY i.id_recebimento_gado, e.descricao, i.id_especie_gado"
    " ORDER BY e.descricao";

}  // namespace

TF_OrdemCompraRecebimento::TF_OrdemCompraRecebimento(QWidget* parent, FrameOrdem& frame)
    : QWidget(parent), m_frame(frame), m_ui(std::make_unique<Ui::TCF_OrdemCompraRecebimento>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraRecebimento"));
    m_ui->setupUi(this);
    grdRecebimento = m_ui->grdRecebimento;
    grdGadoRecebido = m_ui->grdGadoRecebido;
    Q_Recebimento.Name = QStringLiteral("Q_Recebimento");
    Q_Recebimento.SetSQL(QString::fromUtf8(kRecebimentos));
    Q_GadoRecebido.Name = QStringLiteral("Q_GadoRecebido");
    Q_GadoRecebido.SetSQL(QString::fromUtf8(kGadoRecebido));
    Q_Recebimento.AfterScroll.add(this, [this](db::Dataset&) { Q_RecebimentoAfterScroll(); });
    DS_Recebimento.SetDataSet(&Q_Recebimento);
    DS_GadoRecebido.SetDataSet(&Q_GadoRecebido);
    const std::pair<ui::DBGrid*, std::vector<const char*>> grades[] = {
        {grdRecebimento,
         {"ID_RECEBIMENTO_GADO", "DATA", "PROCEDENCIA", "TRANSPORTADORA", "PLACA", "CONFERENTE",
          "OBSERVACAO", "QUANTIDADE"}},
        {grdGadoRecebido, {"ID_RECEBIMENTO_GADO", "ESPECIE_GADO", "QUANTIDADE"}},
    };
    for (const auto& [grade, campos] : grades) {
        grade->SetReadOnly(true);
        grade->SetRowSelect(true);
        grade->AllowInsert = grade->AllowDelete = false;
        grade->SetDataSource(grade == grdRecebimento ? &DS_Recebimento : &DS_GadoRecebido);
        for (const char* c : campos) grade->AddColumn(QString::fromLatin1(c), QString());
    }
    SegueIdiomaDaJanela(*this, *m_ui, *grdRecebimento, *m_ui->grpRecebimento,
                        [this] { TitulaColunas(*grdGadoRecebido, *m_ui->grpGadoRecebido); });
}

TF_OrdemCompraRecebimento::~TF_OrdemCompraRecebimento() {
    grdRecebimento->SetDataSource(nullptr);
    grdGadoRecebido->SetDataSource(nullptr);
    DS_Recebimento.SetDataSet(nullptr);
    DS_GadoRecebido.SetDataSet(nullptr);
}

void TF_OrdemCompraRecebimento::Abre() {
    const QVariant ordem =
        m_frame.Ordem().FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    Reabre(Q_Recebimento, {{"ID_ORDEM_COMPRA_GADO", ordem}});
    Q_RecebimentoAfterScroll();
}

void TF_OrdemCompraRecebimento::Q_RecebimentoAfterScroll() {
    const QVariant recebimento =
        Q_Recebimento.Active() && !Q_Recebimento.IsEmpty()
            ? Q_Recebimento.FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).Value()
            : QVariant();
    Reabre(Q_GadoRecebido, {{"ID_RECEBIMENTO_GADO", recebimento}});
}

}  // namespace korva::orders
