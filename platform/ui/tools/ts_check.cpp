// Reads Linguist files and fails when a message has no finished translation: the build's check
// that every window text has its Spanish and English. Vanished and obsolete entries are not
// texts of any window and are skipped.
#include "LeituraTs.h"

#include <cstdio>

namespace {

// The number of messages of `path` without a translation, each named on stderr; -1 when the
// file cannot be read.
int semTraducao(const QString& path) {
    std::vector<korva::ts::Mensagem> mensagens;
    QString erro;
    if (!korva::ts::LeMensagens(path, mensagens, &erro)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(erro));
        return -1;
    }
    int faltam = 0;
    for (const korva::ts::Mensagem& m : mensagens) {
        if (m.tipo == u"vanished" || m.tipo == u"obsolete") continue;
        if (m.tipo == u"unfinished" || m.traducao.trimmed().isEmpty()) {
            ++faltam;
            std::fprintf(stderr, "%s: %s: \"%s\" has no translation\n", qPrintable(path),
                         qPrintable(m.contexto), qPrintable(m.fonte));
        }
    }
    return faltam;
}

}  // namespace

int main(int argc, char** argv) {
    int faltam = 0;
    for (int i = 1; i < argc; ++i) {
        const int n = semTraducao(QString::fromLocal8Bit(argv[i]));
        if (n < 0) return 2;
        faltam += n;
    }
    if (faltam > 0) {
        std::fprintf(stderr,
                     "%d text(s) without a translation: run the target "
                     "korva_update_window_translations and fill in Spanish and English\n",
                     faltam);
        return 1;
    }
    return 0;
}
