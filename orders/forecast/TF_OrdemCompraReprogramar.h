#pragma once
// TF_OrdemCompraReprogramar: moves one order to a new slaughter and shipping date. The list
// creates it with the order's id, shows it modally and searches again afterwards.
#include "frame/bases/DialogBases.h"
#include "orders/forecast/Reprogramacao.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TF_OrdemCompraReprogramar;
}

namespace korva::ui {
class DateEdit;
}

namespace korva::orders {

class TF_OrdemCompraReprogramar : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    TF_OrdemCompraReprogramar(QWidget* AOwner, qint64 IdOrdemCompraGado);
    ~TF_OrdemCompraReprogramar() override;

    ui::DateEdit* edtDataAbate;
    ui::DateEdit* edtDataEmbarque;
    ui::SpeedButton* btnReprogramar;
    db::Query Q_ExecutaAlteracao;
    // Today, for the checks: the server's date unless replaced.
    std::function<QDate()> Hoje;

    void btnReprogramarClick();

  private:
    bool ValidaReprogramacao();
    std::unique_ptr<Ui::TF_OrdemCompraReprogramar> m_ui;
    qint64 FIDOrdemCompraGado;
};

}  // namespace korva::orders
