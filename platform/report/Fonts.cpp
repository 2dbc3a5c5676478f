#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <memory>

namespace korva::report {
namespace {

constexpr double kRefDpi = 1200;

const QPaintDevice* referenceDevice() {
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = int(kRefDpi / 0.0254 + 0.5);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return &device;
}

QString key(const FontSpec& s) {
    return QStringLiteral("%1|%2|%3%4%5")
        .arg(s.family)
        .arg(s.size)
        .arg(s.bold ? 'b' : '-')
        .arg(s.italic ? 'i' : '-')
        .arg(s.underline ? 'u' : '-');
}

const QFontMetricsF& metrics(const FontSpec& spec) {
    static QHash<QString, std::shared_ptr<QFontMetricsF>> cache;
    const QString k = key(spec);
    auto it = cache.find(k);
    if (it == cache.end())
        it = cache.insert(k, std::make_shared<QFontMetricsF>(makeFont(spec), referenceDevice()));
    return **it;
}

double toMm(double refPixels) {
    return refPixels * 25.4 / kRefDpi;
}

}  // namespace

QString installedFamily(const QString& family) {
    const QString f = family.trimmed().toLower();
    if (f.isEmpty() || f == u"arial" || f == u"tahoma" || f == u"verdana" || f == u"helvetica" ||
        f == u"ms sans serif" || f == u"segoe ui" || f == u"calibri" || f == u"liberation sans")
        return QStringLiteral("Liberation Sans");
    if (f == u"courier new" || f == u"courier" || f == u"lucida console" || f == u"liberation mono")
        return QStringLiteral("Liberation Mono");
    if (f == u"times new roman" || f == u"times" || f == u"liberation serif")
        return QStringLiteral("Liberation Serif");
    return family;
}

QFont makeFont(const FontSpec& spec) {
    QFont f(installedFamily(spec.family));
    f.setPointSizeF(spec.size > 0 ? spec.size : 10);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double textWidth(const FontSpec& spec, const QString& text) {
    return toMm(metrics(spec).horizontalAdvance(text));
}

double lineHeight(const FontSpec& spec) {
    return toMm(metrics(spec).height());
}

QString cutToWidth(const FontSpec& spec, const QString& text, double width) {
    const QFontMetricsF& fm = metrics(spec);
    const double limit = width * kRefDpi / 25.4;
    if (fm.horizontalAdvance(text) <= limit) return text;
    // Longest prefix that fits.
    int lo = 0, hi = int(text.size());
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(text.left(mid)) <= limit)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo);
}

QStringList wrapText(const FontSpec& spec, const QString& text, double width) {
    const QFontMetricsF& fm = metrics(spec);
    const double limit = width * kRefDpi / 25.4;
    QStringList out;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList paragraphs = t.split(u'\n');
    for (const QString& para : paragraphs) {
        const QStringList words = para.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            out << QString();
            continue;
        }
        QString line;
        for (QString word : words) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (fm.horizontalAdvance(candidate) <= limit) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty()) out << line;
            // A word longer than a line is broken where it reaches the edge.
            while (fm.horizontalAdvance(word) > limit && word.size() > 1) {
                QString head = cutToWidth(spec, word, width);
                if (head.isEmpty()) head = word.left(1);
                out << head;
                word = word.mid(head.size());
            }
            line = word;
        }
        out << line;
    }
    return out;
}

}  // namespace korva::report
