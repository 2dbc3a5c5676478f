#pragma once
// TF_LoteAbateQuantidadeMortos: how many animals of a lot died in transit and in quarantine,
// checked against the lot's carcass weighings and the heads received before it is written.
//
// The caller opens the record (AbreLote), puts it in edit, fills the weights, CODIGO_EMPRESA
// and QTDE_PESADAS, shows the window through AlteraRegistro(MainTableMortos) and reads
// vConfirmado afterwards: true only when the last save passed every check.
#include "frame/bases/DetailGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"

#include <memory>

namespace Ui {
class TCF_LoteAbateQuantidadeMortos;
}

namespace korva::orders {

class TF_LoteAbateQuantidadeMortos : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    explicit TF_LoteAbateQuantidadeMortos(QWidget* owner = nullptr);
    ~TF_LoteAbateQuantidadeMortos() override;

    db::Query MainTableMortos;  // the dead-count record ("MainTable")
    db::UpdateSQL UPD_MainTableMortos;
    db::DataSource* DS_MainTable;
    bool vConfirmado = false;

    ui::DBEdit* DBEditQtdeMortosViagem;
    ui::DBEdit* DBEditQtdeMortosSequestro;
    ui::DBEdit* DBEditTotalMortos;

    // Opens the record of the lot.
    void AbreLote(qint64 idLote);

    // Takes the pending field edits first, then the base save.
    void B_GravaClick() override;
    // The base close, then no control keeps the focus.
    void B_SairClick() override;

  protected:
    void FormShow() override;

  private:
    void MainTableBeforePost();
    void AtualizaTotal();
    std::unique_ptr<Ui::TCF_LoteAbateQuantidadeMortos> m_ui;
};

}  // namespace korva::orders
