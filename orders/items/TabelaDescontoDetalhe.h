#pragma once
// TF_TabelaDescontoDetalhe: the record window in which the percentage of one discount row of
// an order is changed. The keys of the company row (species, classification, typification,
// quality) are shown and stay locked in change mode.
#include "frame/bases/DetailGrid5.h"

#include <memory>

namespace Ui {
class TF_TabelaDescontoDetalhe;
}

namespace korva::orders {

class TF_TabelaDescontoDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    explicit TF_TabelaDescontoDetalhe(db::DataSource& ds, QWidget* owner = nullptr);
    ~TF_TabelaDescontoDetalhe() override;

    qint64 vCodigoEmpresa = 0;

    // The change button of the discount tab: the window without "&Grava" in its menu and
    // without "&Novo", over the current row of `tabela`.
    static void Altera(db::Query& tabela, db::DataSource& ds, QWidget* owner);

  protected:
    void FormShow() override;

  private:
    void HabilitaChaves();
    std::unique_ptr<Ui::TF_TabelaDescontoDetalhe> ui;
};

}  // namespace korva::orders
