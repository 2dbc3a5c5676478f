// Reads Linguist files and fails when a message has no finished translation: the build's check
// that every window text has its Spanish and English. Vanished and obsolete entries are not
// texts of any window and are skipped.
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// The number of messages of `path` without a translation, each named on stderr; -1 when the
// file cannot be read.
int semTraducao(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(path));
        return -1;
    }
    QXmlStreamReader x(&f);
    QString contexto, fonte;
    bool naMensagem = false;
    int faltam = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == u"message") naMensagem = false;
        if (!x.isStartElement()) continue;
        if (x.name() == u"message") {
            naMensagem = true;
            fonte.clear();
        } else if (x.name() == u"name" && !naMensagem) {
            contexto = x.readElementText();
        } else if (x.name() == u"source") {
            fonte = x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (x.name() == u"translation") {
            const QString tipo = x.attributes().value(QStringLiteral("type")).toString();
            const QString texto = x.readElementText(QXmlStreamReader::IncludeChildElements);
            if (tipo == u"vanished" || tipo == u"obsolete") continue;
            if (tipo == u"unfinished" || texto.trimmed().isEmpty()) {
                ++faltam;
                std::fprintf(stderr, "%s: %s: \"%s\" has no translation\n", qPrintable(path),
                             qPrintable(contexto), qPrintable(fonte));
            }
        }
    }
    if (x.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(x.errorString()));
        return -1;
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
