// The PIX settings file and the client's private key are read only when they are their
// owner's alone: the check itself, and the charge command refusing both before any request.
#include "slips/pix/ArquivoPrivado.h"
#include "slips/pix/PixTipos.h"
#include "tests/slips/qt_gtest.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korva::slips::pix;

namespace {

// Writes the file first and sets its permissions last. setPermissions replaces the whole mode, so
// the umask in force when the file was created has no say in what the check sees.
QString criar(const QTemporaryDir& dir, const QString& nome, QFileDevice::Permissions p,
              const QByteArray& conteudo = "x") {
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    f.close();
    QFile::setPermissions(caminho, p);
    return caminho;
}

// Read and write for the owner alone, the mode that "chmod 600" gives.
constexpr auto kDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

TEST(ArquivoPrivado, OnlyTheOwnersFileIsRead) {
    QTemporaryDir dir;
    EXPECT_NO_THROW(VerificarArquivoPrivado(criar(dir, "dono", kDono), "chave privada"));
    // A path with no file behind it passes: the check speaks only about permissions, not about
    // existence.
    EXPECT_NO_THROW(VerificarArquivoPrivado(dir.filePath("nao-existe"), "chave privada"));
    // Each bit is added alone to the owner's two, so one bit for group or others is enough for a
    // refusal, and a write bit counts as much as a read bit.
    for (QFileDevice::Permission extra : {QFileDevice::ReadGroup, QFileDevice::WriteGroup,
                                          QFileDevice::ReadOther, QFileDevice::WriteOther}) {
        // The bit's number goes into the name, so each case works on a file of its own.
        const QString c = criar(dir, QString("f%1").arg(int(extra)), kDono | extra);
        try {
            VerificarArquivoPrivado(c, "chave privada");
            ADD_FAILURE() << int(extra) << ": aceito";
        } catch (const EPixException& e) {
            EXPECT_EQ(e.message(), "O arquivo " + c +
                                       " (chave privada) pode ser lido ou alterado por outros "
                                       "usuários: deixe-o só para o dono (chmod 600).");
        }
    }
}

TEST(ArquivoPrivado, TheChargeCommandRefusesReadableSecrets) {
    QTemporaryDir dir;
    const QString chave = criar(dir, "cliente.key", kDono | QFileDevice::ReadOther);
    // Both files start out too open: the settings for the group, the key for others. The first run
    // must stop at the settings, before it uses the key path written in them.
    const QString ini =
        criar(dir, "pix.ini", kDono | QFileDevice::ReadGroup,
              "[pix]\nHostAPI=127.0.0.1:1\nArqChavePrivada=" + chave.toUtf8() + "\n");
    auto rodar = [&] {
        QProcess p;
        p.start(KORVA_PIX_PATH, {"--config", ini});
        p.waitForFinished(60000);
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    };
    auto [rc, erro] = rodar();
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(erro.contains("O arquivo " + ini + " (configuração PIX) pode ser lido")) << erro;
    // With only the settings closed, the second run gets far enough to learn the key's path and
    // must stop there. The two runs together show the order of the checks.
    QFile::setPermissions(ini, kDono);
    std::tie(rc, erro) = rodar();
    EXPECT_EQ(rc, 1);
    EXPECT_TRUE(erro.contains("O arquivo " + chave + " (chave privada) pode ser lido")) << erro;
}
