#pragma once
// The PIX and reader pieces of the bank pages: the names of the PIX controls the key entry, the
// layout pass and the page rules know them by, and what a part gets once it is placed (a PIX
// strip without a QR code hides it; a slip or bills part gets the reader's indicator beside
// its bar-code field).
#include "modalities/pages/DescritorBanco.h"

class QWidget;

namespace korva::modalidades {

// Finishes a part placed on sub-page `subPagina` of the page of `d`.
void CompletaParte(const DescritorBanco& d, const QString& subPagina, TipoParte tipo,
                   QWidget* parte);

}  // namespace korva::modalidades
