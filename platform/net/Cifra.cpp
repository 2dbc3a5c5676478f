#include "platform/net/Cifra.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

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

// Reads the key, or makes it with owner-only rights when the file does not exist yet.
QByteArray chave() {
    const QString caminho = Cifra::ArquivoChave();
    QFile f(caminho);
    if (f.exists()) {
        if (QFileInfo(caminho).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                QFileDevice::WriteGroup | QFileDevice::WriteOther))
            falha(QStringLiteral("O arquivo de chave %1 pode ser lido por outros usuários.")
                      .arg(caminho));
        if (!f.open(QIODevice::ReadOnly)) falha(f.errorString());
        QByteArray k = QByteArray::fromBase64(f.readAll().trimmed());
        if (k.size() != kChave) falha(QStringLiteral("Arquivo de chave inválido: ") + caminho);
        return k;
    }
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QByteArray k(kChave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), kChave) != 1)
        falha(QStringLiteral("Não foi possível gerar a chave."));
    const QByteArray nome = QFile::encodeName(caminho);
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
        // Made by another process meanwhile: use that one.
        if (QFile::exists(caminho)) return chave();
        falha(QStringLiteral("Não foi possível criar o arquivo de chave ") + caminho);
    }
    const QByteArray texto = k.toBase64() + '\n';
    const bool ok = ::write(fd, texto.constData(), size_t(texto.size())) == texto.size();
    ::close(fd);
    if (!ok) falha(QStringLiteral("Não foi possível gravar o arquivo de chave ") + caminho);
    return k;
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
        falha(QStringLiteral("Não foi possível gerar o vetor de inicialização."));
    Ctx ctx;
    QByteArray saida(claro.size() + kTag, '\0');
    int n = 0, fim = 0;
    auto* o = reinterpret_cast<unsigned char*>(saida.data());
    if (EVP_EncryptInit_ex(ctx.c, EVP_aes_256_gcm(), nullptr, u(k), u(nonce)) != 1 ||
        EVP_EncryptUpdate(ctx.c, o, &n, u(claro), int(claro.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.c, o + n, &fim) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.c, EVP_CTRL_GCM_GET_TAG, kTag, o + n + fim) != 1)
        falha(QStringLiteral("Falha ao proteger o segredo."));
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
