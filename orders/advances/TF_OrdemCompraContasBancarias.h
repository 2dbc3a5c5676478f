#pragma once
// The "Contas Bancárias" page of the order detail window (tabContaBancaria, shown when the
// purchase parameter CONTA_BANCARIA_FAVORECIDO is 1): the accounts the order's settlement pays
// into, a new one added through TF_OrdemCompraContaFavorecido and one removed from the order.
// Saving a link registers its account when the register lacks it and gives the rancher's
// supplier record its bank data, all in one transaction; deleting a link leaves the account.
#include "orders/FrameOrdem.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraContasBancarias;
}

namespace korva::ui {
class DBGrid;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraContasBancarias : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraContasBancarias(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraContasBancarias() override;

    db::Query Q_AcertoContasBancarias;
    db::UpdateSQL UpdAcertoContasBancarias;
    db::DataSource DS_AcertoContasBancarias;
    ui::DBGrid* cxGrid3;
    ui::SpeedButton *btn_NovoContaBancaria, *btn_ExcluiContaBancaria;

    FrameOrdem& frame() const { return m_frame; }
    qint64 Entidade() const;  // the order's rancher entity

    void Abre();
    void HabilitaBotoesContaBancaria();
    void btn_NovoContaBancariaClick();
    void btn_ExcluiContaBancariaClick();

  private:
    void AfterOpen();
    void AfterInsert();
    void BeforePost();
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraContasBancarias> m_ui;
};

}  // namespace korva::orders
