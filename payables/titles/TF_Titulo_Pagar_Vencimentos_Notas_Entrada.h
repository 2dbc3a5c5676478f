#pragma once
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada ("Vencimentos da Nota de Entrada"): the titles that
// pay one entry invoice, those linked by the title itself and those named by the invoice's
// due-date rows, each once, with what is open and what was settled. Read-only.
#include "frame/bases/DialogBases.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <memory>

namespace Ui {
class TCF_Titulo_Pagar_Vencimentos_Notas_Entrada;
}

namespace korva::payables {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public frame::TF_Single_Form5 {
    Q_OBJECT
  public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* owner = nullptr);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    qint64 pb_Sequencial_Nota_Entrada = 0;
    db::Query Q_VencimentosNotaEntrada;
    db::DataSource DS_VencimentosNotaEntrada;
    Ui::TCF_Titulo_Pagar_Vencimentos_Notas_Entrada& ui() { return *m_ui; }

  protected:
    void FormShow() override;

  private:
    std::unique_ptr<Ui::TCF_Titulo_Pagar_Vencimentos_Notas_Entrada> m_ui;
};

}  // namespace korva::payables
