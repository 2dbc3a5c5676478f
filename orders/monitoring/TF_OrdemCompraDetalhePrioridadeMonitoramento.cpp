#include "orders/monitoring/TF_OrdemCompraDetalhePrioridadeMonitoramento.h"

#include "frame/routines/ControlRoutines.h"
#include "orders/Consulta.h"
#include "orders/monitoring/MonitoramentoSql.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "ui_TF_OrdemCompraDetalhePrioridadeMonitoramento.h"

namespace korva::orders {

TF_OrdemCompraDetalhePrioridadeMonitoramento::TF_OrdemCompraDetalhePrioridadeMonitoramento(
    QWidget* owner)
    : frame::TF_Single_Form5(owner),
      m_ui(std::make_unique<Ui::TCF_OrdemCompraDetalhePrioridadeMonitoramento>()) {
    setClassName(QStringLiteral("TF_OrdemCompraDetalhePrioridadeMonitoramento"));
    setObjectName(QStringLiteral("F_OrdemCompraDetalhePrioridadeMonitoramento"));
    setupLayout(*m_ui, ClientArea());
    pnlPropriedade = m_ui->pnlPropriedade;
    cmbPropriedade = m_ui->cmbPropriedade;
    rdgPrioridade = m_ui->rdgPrioridade;
    edtObservacao = m_ui->edtObservacao;
    RetitulaBotao(B_Sair,
                  QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhePrioridadeMonitoramento", "&Cancelar"));
    btnSolicitar = AdicionaBotao(
        QStringLiteral("btnSolicitar"),
        QT_TRANSLATE_NOOP("TF_OrdemCompraDetalhePrioridadeMonitoramento", "&Solicitar"));
    btnSolicitar->OnClick = [this] { btnSolicitarClick(); };
    btnSolicitar->SetTag(0);
    B_Sair->SetTag(1);
    Q_Propriedade.Name = QStringLiteral("Q_Propriedade");
    Q_Propriedade.SetSQL(sql::monitoramento::Propriedades());
    DS_Propriedade = new db::DataSource(&Q_Propriedade, this);
    cmbPropriedade->SetListSource(DS_Propriedade);
    cmbPropriedade->SetKeyField(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    cmbPropriedade->SetListField(QStringLiteral("Descrição"));
    resize(480, 300);
}

TF_OrdemCompraDetalhePrioridadeMonitoramento::~TF_OrdemCompraDetalhePrioridadeMonitoramento() {
    cmbPropriedade->SetListSource(nullptr);
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::FormShow() {
    TF_Single_Form5::FormShow();
    vConfirmaSolicitacao = false;
    frame::ReposicionaBotoes(*ToolBar1);
    edtObservacao->SetText({});
    Reabre(Q_Propriedade, {{"ID_PRINCIPAL", PropriedadePrincipal}});
    cmbPropriedade->SetKeyValue(
        Q_Propriedade.IsEmpty()
            ? QVariant()
            : Q_Propriedade.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
    pnlPropriedade->SetVisible(Q_Propriedade.RecordCount() > 1);
}

QVariant TF_OrdemCompraDetalhePrioridadeMonitoramento::Propriedade() const {
    return cmbPropriedade->KeyValue();
}

void TF_OrdemCompraDetalhePrioridadeMonitoramento::btnSolicitarClick() {
    vConfirmaSolicitacao = true;
    Close();
}

}  // namespace korva::orders
