#pragma once
// The "Adiantamentos" page of the order detail window (TabSheet5): the order's advances with
// their totals, the buttons and menu that add, change and delete one through the advance
// dialog, the receipt of the current advance, and "Gera Título" / "Modifica Título", which make
// or reopen the advance's payable title.
#include "orders/advances/AdiantamentosOrdem.h"
#include "orders/FrameOrdem.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TCF_OrdemCompraAdiantamentos;
}

namespace korva::ui {
class DBGrid;
class SpeedButton;
class PopupMenu;
class MenuItem;
}  // namespace korva::ui

namespace korva::orders {

class TF_OrdemCompraAdiantamento;

class TF_OrdemCompraAdiantamentos : public QWidget {
    Q_OBJECT
  public:
    TF_OrdemCompraAdiantamentos(QWidget* parent, FrameOrdem& frame);
    ~TF_OrdemCompraAdiantamentos() override;

    AdiantamentosOrdem Adiantamentos;  // Q_Adiantamento, Q_Total_Adiantamento
    db::Query Q_Empresa;               // the order's company, for the receipt
    TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento;
    ui::DBGrid* DBGrid15;
    ui::SpeedButton *SpeedButton18, *SpeedButton19, *SpeedButton20, *SpeedButton7, *SpeedButton8;
    ui::PopupMenu* PopupMenu3;
    ui::MenuItem *Adiciona2, *Modifica2, *Exclui2;

    enum class Operacao { Inclui, Altera, Exclui };
    // The three buttons, the grid's double click and the menu items.
    void SpeedButton18Click(Operacao operacao);
    // Reopens the advances and totals of the order and sets the buttons.
    void Ativa_Adiantamento();
    void Q_AdiantamentoAfterScroll();
    void SpeedButton8Click();
    // "Gera Título" or, for an advance with a title, "Modifica Título".
    void SpeedButton7Click();

  private:
    void leOrdem();
    void ExcluiAdiantamento();
    FrameOrdem& m_frame;
    std::unique_ptr<Ui::TCF_OrdemCompraAdiantamentos> m_ui;
    QPointer<TF_OrdemCompraAdiantamento> m_dialogo;  // owned by the detail window
};

}  // namespace korva::orders
