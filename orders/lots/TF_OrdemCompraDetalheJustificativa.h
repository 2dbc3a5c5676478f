#pragma once
// TF_OrdemCompraDetalheJustificativa: why the unit value of a lot price line was changed. OK
// with a reason chosen puts it into the price line being posted, which writes it with its own
// update; Cancel (or a post that fails afterwards) leaves no reason anywhere.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/TextoTraduzivel.h"
#include "platform/ui/DBControls.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheJustificativa;
}

namespace korva::orders {

class TF_OrdemCompraDetalheJustificativa : public frame::TFilter5 {
    Q_OBJECT
  public:
    // `linhaPreco`: the detail window's current price line (Q_LoteAbatePreco).
    explicit TF_OrdemCompraDetalheJustificativa(db::Dataset& linhaPreco, QWidget* owner = nullptr);
    ~TF_OrdemCompraDetalheJustificativa() override;

    db::Query Q_MotivoReclassificacao;
    db::DataSource* DS_MotivoReclassificacao;
    ui::Label* Label1;
    ui::DBLookupComboBox* DBLookupComboBox1;

    // No reason chosen: "É necessário informar a Justificativa! " and the dialog stays.
    void SpeedButton2Click() override;

  protected:
    void FormShow() override;

  private:
    db::Dataset& m_linha;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheJustificativa> m_ui;
};

inline constexpr TextoTraduzivel MsgInformeJustificativa{
    "TF_OrdemCompraDetalheJustificativa",
    QT_TRANSLATE_NOOP("TF_OrdemCompraDetalheJustificativa",
                      "É necessário informar a Justificativa! ")};

}  // namespace korva::orders
