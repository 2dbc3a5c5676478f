#include "slips/pix/ArquivoPrivado.h"

#include "slips/pix/PixTipos.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace korva::slips::pix {

void VerificarArquivoPrivado(const QString& caminho, const QString& conteudo) {
    const QFileInfo f(caminho);
    if (!f.exists()) return;
    if (f.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                           QFileDevice::ReadOther | QFileDevice::WriteOther))
        throw EPixException(
            QCoreApplication::translate("ArquivoPrivado",
                                        "O arquivo %1 (%2) pode ser lido ou alterado por outros "
                                        "usuários: deixe-o só para o dono (chmod 600).")
                .arg(caminho, conteudo));
}

}  // namespace korva::slips::pix
