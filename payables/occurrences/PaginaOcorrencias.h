#pragma once
// The "Ocorrências" tab of the title detail window: the title's occurrence history
// (Q_HistoricoOcorrencia), added through the occurrence dialog and deleted under the rights
// and the order rules; a click on a description shows its observation. A stored occurrence is
// never changed here. Which buttons are enabled is the detail window's control rule.
#include "payables/detail/FrameTitulo.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TCF_TituloOcorrencias;
}
namespace korva::ui {
class DBGrid;
class GridColumn;
class MenuItem;
class PopupMenu;
class SpeedButton;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Ocorrencia;

// What the tab needs of the detail window besides the title row.
struct ServicosOcorrencia {
    std::function<void()> grava;      // the title's base save, back in edit
    std::function<void()> recarrega;  // RecarregaTitulo
};

class PaginaOcorrencias : public QWidget {
    Q_OBJECT
  public:
    PaginaOcorrencias(QWidget* parent, FrameTitulo& frame, ServicosOcorrencia servicos);
    ~PaginaOcorrencias() override;
    Ui::TCF_TituloOcorrencias& ui() { return *m_ui; }

    db::Query Q_HistoricoOcorrencia;
    db::UpdateSQL Upd_HistoricoOcorrencia;
    db::DataSource DS_HistoricoOcorrencia;
    ui::DBGrid* DBGrid4;
    ui::SpeedButton *b_add_ocorrencia, *b_del_ocorrencia;
    ui::PopupMenu* PopupMenu4;
    ui::MenuItem *Adiciona2, *Exclui2;
    // Created with the tab, reused for every title.
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

    // Reopens the history of the title.
    void Abre();
    // The history closed and bound to the title, for the window to open with others.
    db::Query& Prepara();

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    void DBGrid4CellClick(ui::GridColumn& coluna);
    void Q_HistoricoOcorrenciaAfterInsert();
    void Q_HistoricoOcorrenciaBeforePost();
    void Q_HistoricoOcorrenciaBeforeDelete();

  private:
    void gravaTitulo();
    FrameTitulo& m_frame;
    ServicosOcorrencia m_servicos;
    std::unique_ptr<Ui::TCF_TituloOcorrencias> m_ui;
};

}  // namespace korva::payables
