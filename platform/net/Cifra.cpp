#include "platform/net/Cifra.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korva::net {

namespace {

constexpr int kChave = 32, kNonce = 12, kTag = 16;
const QString kPrefixo = QStringLiteral("GCM1:");

[[noreturn]] void falha(const QString& m) {
    throw std::runtime_error(m.toStdString());
}

QByteArray lerChave(const QString& caminho) {
    if (QFileInfo(caminho).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteGroup | QFileDevice::WriteOther))
        falha(QCoreApplication::translate(
                  "Cifra", "O arquivo de chave %1 pode ser lido por outros usuários.")
                  .arg(caminho));
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) falha(f.errorString());
    QByteArray k = QByteArray::fromBase64(f.readAll().trimmed());
    if (k.size() != kChave)
        falha(QCoreApplication::translate("Cifra", "Arquivo de chave inválido: ") + caminho);
    return k;
}

bool gravaTudo(int fd, const QByteArray& texto) {
    qsizetype feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = ::write(fd, texto.constData() + feito, size_t(texto.size() - feito));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        feito += n;
    }
    return ::fsync(fd) == 0;
}

// Puts the finished file `temporario` at `destino` unless a file is there already: a hard
// link (or, where the file system has none, a rename that never replaces). False with errno
// EEXIST when another process made the key first.
bool publica(const QByteArray& temporario, const QByteArray& destino) {
    if (::link(temporario.constData(), destino.constData()) == 0) return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV) return false;
    return ::renameat2(AT_FDCWD, temporario.constData(), AT_FDCWD, destino.constData(),
                       RENAME_NOREPLACE) == 0;
}

// Reads the key, or makes it with owner-only rights when the file does not exist yet. The new
// key is written whole into a private temporary file of the same folder and only then linked
// into place, so a reader finds either no file or the finished one; when several processes
// make the first key at once, one link wins and the others read its key.
QByteArray chave() {
    const QString caminho = Cifra::ArquivoChave();
    if (QFileInfo::exists(caminho)) return lerChave(caminho);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QByteArray k(kChave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), kChave) != 1)
        falha(QCoreApplication::translate("Cifra", "Não foi possível gerar a chave."));
    const QByteArray destino = QFile::encodeName(caminho);
    QByteArray temporario = destino + ".XXXXXX";
    const int fd = ::mkstemp(temporario.data());  // 0600, a name of its own
    if (fd < 0)
        falha(QCoreApplication::translate("Cifra", "Não foi possível criar o arquivo de chave ") +
              caminho);
    const bool gravou = ::fchmod(fd, 0600) == 0 && gravaTudo(fd, k.toBase64() + '\n');
    const bool fechou = ::close(fd) == 0;
    if (!gravou || !fechou) {
        ::unlink(temporario.constData());
        falha(QCoreApplication::translate("Cifra", "Não foi possível gravar o arquivo de chave ") +
              caminho);
    }
    const bool publicou = publica(temporario, destino);
    const int erro = errno;
    ::unlink(temporario.constData());  // after a link, the key stays under its own name
    if (publicou) return k;
    if (erro == EEXIST) return lerChave(caminho);
    falha(QCoreApplication::translate("Cifra", "Não foi possível criar o arquivo de chave ") +
          caminho);
}

struct Ctx {
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    ~Ctx() { EVP_CIPHER_CTX_free(c); }
};

const unsigned char* u(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}

}  // namespace

QString Cifra::ArquivoChave() {
    const QByteArray env = qgetenv("KORVA_CHAVE_SEGREDOS");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath();
    return base + QStringLiteral("/korva/chave-segredos");
}

QString Cifra::Encrypt(const QString& texto) {
    const QByteArray k = chave(), claro = texto.toUtf8();
    QByteArray nonce(kNonce, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonce) != 1)
        falha(QCoreApplication::translate("Cifra",
                                          "Não foi possível gerar o vetor de inicialização."));
    Ctx ctx;
    QByteArray saida(claro.size() + kTag, '\0');
    int n = 0, fim = 0;
    auto* o = reinterpret_cast<unsigned char*>(saida.data());
    if (EVP_EncryptInit_ex(ctx.c, EVP_aes_256_gcm(), nullptr, u(k), u(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.c, o, &n, u(claro), int(claro.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.c, o + n, &fim) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_GET_TAG, kTag, o + n + fim) != 1)
        falha(QCoreApplication::translate("Cifra", "Falha ao proteger o segredo."));
    saida.resize(n + fim + kTag);
    return kPrefixo + QString::fromLatin1((nonce + saida).toBase64());
}

std::optional<QString> Cifra::Decrypt(const QString& protegido) {
    if (!protegido.startsWith(kPrefixo)) return std::nullopt;
    const QByteArray dados = QByteArray::fromBase64(protegido.mid(kPrefixo.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (dados.size() < kNonce + kTag) return std::nullopt;
    const QByteArray k = chave();
    const QByteArray nonce = dados.left(kNonce), tag = dados.right(kTag),
                     cifrado = dados.mid(kNonce, dados.size() - kNonce - kTag);
    Ctx ctx;
    QByteArray claro(cifrado.size() + 1, '\0');
    int n = 0, fim = 0;
    auto* o = reinterpret_cast<unsigned char*>(claro.data());
    if (EVP_DecryptInit_ex(ctx.c, EVP_aes_256_gcm(), nullptr, u(k), u(nonce)) != 1 ||
        EVP_DecryptUpdate(ctx.c, o, &n, u(cifrado), int(cifrado.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_SET_TAG, kTag,
                            const_cast<char*>(tag.constData())) != 1 ||
        EVP_DecryptFinal_ex(ctx.c, o + n, &fim) != 1)
        return std::nullopt;
    claro.resize(n + fim);
    return QString::fromUtf8(claro);
}

}  // namespace korva::net
