// One of the processes of the concurrent key-file test: waits for the start file named by its
// first argument (so that all start together), then protects and opens a secret under the key
// file of KORVA_CHAVE_SEGREDOS, making the key when it is missing. Exit 0 when the secret came
// back; otherwise the error on stderr and exit 1.
#include "platform/net/Cifra.h"

#include <QFile>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString partida = QString::fromLocal8Bit(argv[1]);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Spins rather than sleeps, so the processes reach the key within microseconds of each
    // other.
    const QByteArray caminho = QFile::encodeName(partida);
    struct stat st;
    while (::stat(caminho.constData(), &st) != 0)
        if (std::chrono::steady_clock::now() > limite) return 3;
    try {
        const QString segredo = QStringLiteral("senha-smtp");
        const auto aberto = korva::net::Cifra::Decrypt(korva::net::Cifra::Encrypt(segredo));
        if (aberto != segredo) {
            std::fprintf(stderr, "o segredo não voltou\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
