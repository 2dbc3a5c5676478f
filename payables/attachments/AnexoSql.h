#pragma once
// The statements of the attachment lists: a title's (Q_TituloPagarAnexos, without the
// contents) and an entry invoice's with those of its titles (Q_NotaEntradaAnexos).
#include "platform/db/Query.h"

namespace korva::payables::sql {

QString TituloPagarAnexos();
void PreparaUpdTituloPagarAnexos(db::UpdateSQL& upd);
// The four sets of an entry invoice, duplicates kept, one parameter :SEQUENCIAL_NOTA_ENTRADA.
QString NotaEntradaAnexos();

}  // namespace korva::payables::sql
