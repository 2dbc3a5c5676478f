#pragma once
// The "Forma de Pagamento" page of the order detail window (tabFormaPagamento): the order's
// installments with their payment form, title species, due date and share of the total; with
// the daily purchase limit also the installment value, the cash of its date and whether it is
// exceeded (red), and the button of the cash availability window. An installment is written
// when it is posted; the values of every installment follow the order total in the order's
// save transaction.
#include "orders/FrameOrdem.h"
#include "orders/items/FormasPagamentoOrdem.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraDetalheFormaPagamento;
}

namespace korva::ui {
class CxGrid;
class CxGridTableView;
class GridColumn;
class PopupMenu;
class MenuItem;
class SpeedButton;
}  // namespace korva::ui

namespace korva::orders {

class EscritasJuntas;

class TF_OrdemCompraDetalheFormaPagamento : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraDetalheFormaPagamento(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraDetalheFormaPagamento() override;

    FormasPagamentoOrdem Formas;  // Q_Forma_Pagamento and its rules
    ui::CxGrid* grd_FormaPagamento;
    ui::CxGridTableView* view_FormaPagamento;
    ui::SpeedButton *SpeedButton15, *SpeedButton16, *btnDisponibilidadeCaixa;
    ui::PopupMenu* PopupMenuFormaPagamento;
    ui::MenuItem *Adiciona5, *Exclui5;

    // The order and its parameters as they are now, and the installments reopened.
    void Abre();
    // The columns and the button of the daily limit (pageControlItensChange), and its lock.
    void AtualizaAlcada();
    // BloqueiaEdicaoAlcadaCompra: with the daily limit, an order past "PE" keeps its forms.
    void BloqueiaEdicaoAlcadaCompra();

    void SpeedButton15Click();
    void SpeedButton16Click();
    void btnDisponibilidadeCaixaClick();
    void view_FormaPagamentoCodigoPropertiesButtonClick();
    void view_FormaPagamentoEspeciePropertiesButtonClick();

    // The order total changed: the values are rewritten at the order's next save.
    void TotalMudou() { m_valoresPendentes = true; }
    bool Pendentes() const { return m_valoresPendentes; }
    // Inside the order's save transaction: every installment's value from the saved total.
    void GravaPendentes(EscritasJuntas& juntas);
    void Gravado();
    // The close and save of the window: an installment in edit with a form is posted (its
    // post writes it at once); an empty new one is dropped.
    void PostaPendente();
    // Whether an installment with a form is in edit: what PostaPendente would write.
    bool ParcelaEmEdicao() const;
    // The installment in edit goes back to what is stored.
    void CancelaParcela() { Formas.Q_Forma_Pagamento.Cancel(); }

  private:
    OrdemDaParcela OrdemAtual() const;
    bool Alcada() const;
    QVariant Pesquisa(const QString& sql, int campo);
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraDetalheFormaPagamento> m_ui;
    bool m_valoresPendentes = false;
    QString m_campoFocado;  // the field of the grid's column last entered
};

}  // namespace korva::orders
