#pragma once
// Reading back what the report engine wrote: text and page sizes of PDF files (poppler's
// command-line tools) and parts of xlsx files (unzip).
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace korva::report::test {

inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    if (p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Text of the PDF laid out as on the page; pages separated by form feeds.
inline QString pdfText(const QString& pdf) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

inline QStringList pdfPages(const QString& pdf) {
    QStringList pages = pdfText(pdf).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// "Page size:" and "Pages:" of pdfinfo for page `page`.
inline QString pdfInfo(const QString& pdf, const QString& key, int page = 1) {
    const QString out =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), pdf});
    for (const QString& line : out.split(u'\n')) {
        QString l = line;
        if (key == u"Page size")
            l.replace(QRegularExpression(QStringLiteral("^Page +\\d+ size:")),
                      QStringLiteral("Page size:"));
        if (l.startsWith(key + u':')) return l.mid(key.size() + 1).trimmed();
    }
    return {};
}

inline QString unzipEntry(const QString& zip, const QString& entry) {
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, entry});
}

}  // namespace korva::report::test
