#pragma once
// The priority and property of a new monitoring request: "Normal" (0) or "Urgente" (1), an
// observation, and the property when more than one is offered (CLAUSULA_IN key 26).
// vConfirmaSolicitacao is true only after "&Solicitar".
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalhePrioridadeMonitoramento;
}

namespace korva::ui {
class DBLookupComboBox;
class Memo;
class Panel;
class RadioGroup;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalhePrioridadeMonitoramento() override;

    ui::SpeedButton* btnSolicitar;
    ui::Panel* pnlPropriedade;
    ui::DBLookupComboBox* cmbPropriedade;
    ui::RadioGroup* rdgPrioridade;
    ui::Memo* edtObservacao;
    db::Query Q_Propriedade;
    db::DataSource* DS_Propriedade;
    bool vConfirmaSolicitacao = false;
    // The order's own property, listed first.
    QVariant PropriedadePrincipal;

    void btnSolicitarClick();
    // The chosen property (null when none is offered).
    QVariant Propriedade() const;

  protected:
    void FormShow() override;

  private:
    std::unique_ptr<Ui::TCF_OrdemCompraDetalhePrioridadeMonitoramento> m_ui;
};

}  // namespace korva::orders
