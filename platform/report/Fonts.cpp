#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <array>
#include <memory>
#include <vector>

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

// The measures of one font: its metrics at the reference resolution and the advances of the
// Latin-1 characters, read once.
struct Medidas {
    FontSpec spec;
    QFontMetricsF fm;
    std::array<double, 256> avanco{};
    explicit Medidas(const FontSpec& s) : spec(s), fm(makeFont(s), referenceDevice()) {
        for (int c = 0; c < 256; ++c) avanco[size_t(c)] = fm.horizontalAdvance(QChar(c));
    }
};

// A report lays out in a handful of fonts and measures every cell in one of them: the font
// measured last is found first, without building a key.
const Medidas& medidas(const FontSpec& spec) {
    static std::vector<std::unique_ptr<Medidas>> cache;
    static const Medidas* ultima = nullptr;
    const auto mesma = [&](const FontSpec& s) {
        return s.size == spec.size && s.bold == spec.bold && s.italic == spec.italic &&
               s.underline == spec.underline && s.family == spec.family;
    };
    if (ultima && mesma(ultima->spec)) return *ultima;
    for (const auto& m : cache)
        if (mesma(m->spec)) return *(ultima = m.get());
    cache.push_back(std::make_unique<Medidas>(spec));
    return *(ultima = cache.back().get());
}

const QFontMetricsF& metrics(const FontSpec& spec) {
    return medidas(spec).fm;
}

// The sum of the characters' own advances, when every one is Latin-1: kerning is off, so the
// laid-out width is never more than that (a ligature only narrows it). Negative otherwise.
double somaDosAvancos(const Medidas& m, const QString& text) {
    double soma = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0xff) return -1;
        soma += m.avanco[c.unicode()];
    }
    return soma;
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
    const Medidas& m = medidas(spec);
    const QFontMetricsF& fm = m.fm;
    const double limit = width * kRefDpi / 25.4;
    // Most cells fit by far: the sum of their characters' advances tells so without laying
    // the text out (a hair of margin for the rounding of the sum).
    if (const double soma = somaDosAvancos(m, text); soma >= 0 && soma <= limit - 0.01) return text;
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
