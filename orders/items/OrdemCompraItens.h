#pragma once
// TF_OrdemCompraItens: the record dialog in which one item of a purchase order is typed. It
// edits the current row of the order's item dataset (ItensOrdemCompra), which the caller hands
// over through NovoRegistro, AlteraRegistro or ExcluiItem; the save rules are the dataset's.
// Its save posts the item into the window's items: they are written with the order, in the
// order's save transaction. The dialog fills the descriptions, the commission rate and the
// negotiated price, and locks what an existing item of an approved order may not change.
#include "frame/bases/DetailGrid5.h"
#include "orders/items/ItensOrdemCompra.h"

#include <memory>

namespace Ui {
class TCF_OrdemCompraItens;
}

namespace korva::orders {

class TF_OrdemCompraItens : public frame::TF_DetailGrid5 {
    Q_OBJECT
  public:
    explicit TF_OrdemCompraItens(ItensOrdemCompra& itens, QWidget* owner = nullptr);
    ~TF_OrdemCompraItens() override;

    void DBEdit5Exit();
    void b_racaClick();
    void DBEdit1Exit();
    void SpeedButton12Click();
    void B_NovoClick() override;
    void B_GravaClick() override;
    // The delete of the item buttons: the user's right, the question, and the row leaves the
    // window's items; the order's save writes it.
    void ExcluiItem(db::Query& itens);

    // The commission setting of the order's assessor, read on every show.
    int idEspecieComissao = 0;
    int utiliza = 0;
    int permite_alterar_aliquota = 0;

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

  private:
    void AplicaBloqueio();
    QVariant Pesquisa(const QString& sql);
    std::unique_ptr<Ui::TCF_OrdemCompraItens> ui;
    ItensOrdemCompra& m_itens;
};

}  // namespace korva::orders
