#include "orders/monitoring/TF_OrdemCompraMonitoramentoTac.h"

#include "orders/TituloTraduzido.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "ui_TF_OrdemCompraMonitoramentoTac.h"

#include <QLayout>

namespace korva::orders {

TF_OrdemCompraMonitoramentoTac::TF_OrdemCompraMonitoramentoTac(QWidget* painel, FrameOrdem& frame)
    : QWidget(painel), m_ui(std::make_unique<Ui::TCF_OrdemCompraMonitoramentoTac>()) {
    setObjectName(QStringLiteral("TF_OrdemCompraMonitoramentoTac"));
    m_ui->setupUi(this);
    LayoutTraduzido(*this, *m_ui);
    if (painel && painel->layout()) painel->layout()->addWidget(this);
    DBEdtNumeroTAC = m_ui->DBEdtNumeroTAC;
    btnIntegracaoNicePlanet = m_ui->btnIntegracaoNicePlanet;
    DBEdtNumeroTAC->SetDataSource(frame.DS_Ordem());
    DBEdtNumeroTAC->SetDataField(QStringLiteral("NUMERO_MONITORAMENTO_TAC"));
}

TF_OrdemCompraMonitoramentoTac::~TF_OrdemCompraMonitoramentoTac() {
    DBEdtNumeroTAC->SetDataSource(nullptr);
}

}  // namespace korva::orders
