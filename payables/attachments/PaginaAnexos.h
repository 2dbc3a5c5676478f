#pragma once
// The "Anexos" tab of the title detail window: the title's attached files
// (Q_TituloPagarAnexos, names and descriptions only), added, changed and deleted through the
// attachment dialog; a click on a file name writes the file into the private temporary folder
// and hands it to the desktop. The entry-invoice window of the "Nota Entrada" tab is opened
// from here too.
#include "payables/detail/FrameTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_TituloAnexos;
}
namespace korva::ui {
class DBGrid;
class GridColumn;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Anexos;

// What the tab needs of the detail window besides the title row.
struct ServicosAnexo {
    std::function<void()> grava;     // the base save (Grava), back in edit
    std::function<bool()> editavel;  // the window may change the title (AtivaOuDesativa)
};

class PaginaAnexos : public QWidget {
    Q_OBJECT
  public:
    PaginaAnexos(QWidget* parent, FrameTitulo& frame, ServicosAnexo servicos);
    ~PaginaAnexos() override;
    Ui::TCF_TituloAnexos& ui() { return *m_ui; }

    db::Query Q_TituloPagarAnexos;
    db::UpdateSQL UPD_TituloPagarAnexos;
    db::DataSource DS_TituloPagarAnexos;
    ui::DBGrid* cxGridAnexos;
    ui::SpeedButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
    ui::PopupMenu* PopupMenu7;
    ui::MenuItem *MenuItem4, *MenuItem5, *MenuItem7;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Anexos> F_Titulo_Pagar_Detalhe_Anexos;

    // Reopens the list of the title.
    void Abre();
    // The list closed and bound to the title, for the window to open with others.
    db::Query& Prepara();

    void tabAnexosShow();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    void cxGridAnexosDBTVDblClick();
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    // " &Anexos" of the "Nota Entrada" tab, for the invoice of its current row.
    void B_AnexosNotaEntradaClick(qint64 notaEntrada);
    void Q_TituloPagarAnexosAfterOpen();
    void Q_TituloPagarAnexosAfterInsert();
    void Q_TituloPagarAnexosBeforePost();

  private:
    void ajustaBotoes(bool menus);
    void gravaConteudo(bool exclusao);
    FrameTitulo& m_frame;
    ServicosAnexo m_servicos;
    std::unique_ptr<Ui::TCF_TituloAnexos> m_ui;
};

}  // namespace korva::payables
