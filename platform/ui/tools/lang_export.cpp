// Writes the translation tables of every window linked into this program as Qt Linguist
// files: korva_lang_export <folder>  (writes <folder>/korva_es.ts and korva_en.ts).
#include "platform/ui/Language.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: korva_lang_export <folder>\n");
        return 2;
    }
    QString dir = QString::fromLocal8Bit(argv[1]);
    if (!korva::ui::writeLinguistFiles(dir)) {
        std::fprintf(stderr, "korva_lang_export: cannot write the files in %s\n", argv[1]);
        return 1;
    }
    std::printf("%d tables written to %s\n", int(korva::ui::LangTable::All().size()), argv[1]);
    return 0;
}
