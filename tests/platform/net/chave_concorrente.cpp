// One of the processes of the concurrent key-file test: waits for the start file named by its
// first argument (so that all start together), then protects and opens a secret under the key
// file of KORVA_CHAVE_SEGREDOS, making the key when it is missing. Exit 0 when the secret came
// back; otherwise the error on stderr and exit 1.
#include "platform/net/Cifra.h"

#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const QString partida = QString::fromLocal8Bit(argv[1]);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!QFileInfo::exists(partida)) {
        if (std::chrono::steady_clock::now() > limite) return 3;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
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
