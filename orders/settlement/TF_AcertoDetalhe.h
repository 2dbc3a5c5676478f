#pragma once
// TF_AcertoDetalhe: one settlement of the list (the current row of TF_Acerto's MainTable) with
// its values, its ICMS statement and its installments. The settlement itself is written by
// the plant's settlement, never here, so its header is shown read-only; the installments are
// added, changed and deleted through TF_AcertoDetalheItem, each written at once.
#include "frame/bases/DetailGrid5.h"
#include "orders/settlement/AcertoDados.h"

#include <memory>
#include <vector>

namespace Ui {
class TCF_AcertoDetalhe;
}

namespace korva::ui {
class DBGrid;
namespace detail {
class DataAware;
}
}  // namespace korva::ui

namespace korva::orders {

class TF_Acerto;

class TF_AcertoDetalhe : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    TF_AcertoDetalhe(TF_Acerto& lista, QWidget* owner = nullptr);
    ~TF_AcertoDetalhe() override;

    acerto::FormasPagamentoAcerto FormasPagamento;
    db::Query& Q_FormaPagamento;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton *SpeedButton1, *SpeedButton5, *SpeedButton2;
    TF_Acerto& Lista() const { return m_lista; }

    enum class Operacao { Inclui, Altera, Exclui };
    // "Inclui", "Altera" (also a double click) and "Exclui Forma Pagamento".
    void SpeedButton1Click(Operacao operacao);
    void B_GravaClick() override;

  protected:
    void FormShow() override;

  private:
    void abreFormasPagamento();
    std::unique_ptr<Ui::TCF_AcertoDetalhe> m_ui;
    TF_Acerto& m_lista;
    std::vector<ui::detail::DataAware*> m_cabecalho;  // bound to the list's row
};

}  // namespace korva::orders
