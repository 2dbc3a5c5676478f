#pragma once
// Pieces of the slip output that callers and tests reach on their own.
#include "slips/BolTitulo.h"

#include <QDateTime>

namespace korva::slips {

// "Tit" + the letters and digits of the bank reference and the document number + the digits
// of the date and time + ".pdf" (the time left out at exactly midnight).
QString nomeArquivoPDF(const TBolTitulo& t, const QDateTime& agora);
// The user's private folder for slip PDFs under the temporary folder (created, owner only).
QString pastaPDFBoletos();
// Creates the file exclusively, adding "-1", "-2"... to the name while one exists; the path.
QString reservarArquivo(const QString& pasta, const QString& nome);
// The first installed printer whose name holds "PDF"; empty when none.
QString SelecionarImpressoraPDF();

}  // namespace korva::slips
