#pragma once
// What the title detail window offers its pages: the title row (the list's query, shared) and
// its data source, the server's day, and whether the row is being edited. A page reaches the
// window only through this.
#include "frame/routines/U_KORVA.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>

namespace korva::payables {

class FrameTitulo {
  public:
    virtual ~FrameTitulo() = default;
    virtual db::Query& Titulo() = 0;
    virtual db::DataSource* DS_Titulo() = 0;
    // The server's day: every date the title's rules compare comes from it.
    virtual QDate Hoje() = 0;
    // The row is in edit or insert.
    virtual bool Editando() = 0;
    // A column of KORVA.CONFIG_KORVA; the window may answer from the row it read for its show.
    virtual QVariant Configuracao(const QString& coluna) {
        return frame::BuscaConfiguracao(coluna);
    }
    // The title's entry invoice is closed: the modality window opens with nothing editable.
    // Entry invoices are closed outside this module; whoever opens the title knows and says so.
    bool v_nota_entrada_fechado = false;
};

}  // namespace korva::payables
