#pragma once
// The PIX settings file and the client's private key hold secrets: they are read only when no
// one but their owner can read or change them, as the module's other key files.
#include <QString>

namespace korva::slips::pix {

// Refuses (EPixException naming the file and what it holds) a file that the group or others
// may read or write; a missing file is left to whoever opens it.
void VerificarArquivoPrivado(const QString& caminho, const QString& conteudo);

}  // namespace korva::slips::pix
