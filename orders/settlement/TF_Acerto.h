#pragma once
// TF_Acerto: the settlements of one purchase order in situation "C" (none is created or
// deleted here). "&Altera" or a double click opens the settlement in TF_AcertoDetalhe, where
// its installments are kept.
#include "frame/bases/EntryGrid5.h"

#include <memory>

namespace Ui {
class TCF_Acerto;
}

namespace korva::orders {

class TF_AcertoDetalhe;

class TF_Acerto : public frame::TF_EntryGrid5 {
    Q_OBJECT
  public:
    explicit TF_Acerto(QWidget* owner = nullptr);
    ~TF_Acerto() override;

    qint64 FIdOrdemCompraGado = 0;  // the order whose settlements are listed
    db::Query Q_Parametros;         // KORVA_PEC.PARAMETROS of the settlement's company
    ui::DBGrid* DBGrid1;
    TF_AcertoDetalhe* F_AcertoDetalhe = nullptr;

    void B_AlteraClick() override;
    void MainTableAfterOpen() override;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

  private:
    std::unique_ptr<Ui::TCF_Acerto> m_ui;
};

}  // namespace korva::orders
