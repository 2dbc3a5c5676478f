#pragma once
// TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada: the attachments of one entry invoice with those
// of the titles that belong to it (Q_NotaEntradaAnexos); a click on a file name opens it.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada;
}

namespace korva::ui {
class DBGrid;
class GridColumn;
}  // namespace korva::ui

namespace korva::payables {

class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public frame::TF_Single_Form {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() override;

    db::Query Q_NotaEntradaAnexos;
    db::DataSource DS_NotaEntradaAnexos;
    ui::DBGrid* cxGridAnexos;

    // Opens the list of the invoice.
    void Abre(qint64 notaEntrada);
    // The "Arquivo" link: writes the current row's file and hands it to the desktop.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();

  private:
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> m_ui;
};

}  // namespace korva::payables
