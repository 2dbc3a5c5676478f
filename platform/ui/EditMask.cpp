/*
 * Reads an edit mask into the toolkit's notation plus a table of typing places, extracts the typed
 * value from a shown text, and words the refusal of a bad date. The parser fills the table with
 * one entry per shown position, and the extraction walks the text against it index by index, so
 * that text must still hold its blanks. The date check needs only a mask in the toolkit's
 * notation.
 */
#include "platform/ui/EditMask.h"

#include "platform/db/Format.h"
#include "platform/ui/Language.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace korva::ui {

EditMask EditMask::parse(const QString& mask) {
    EditMask m;
    const QStringList partes = mask.split(u';');
    const QString forma = partes.value(0);
    if (partes.size() > 1) m.keepsLiterals = partes.at(1).trimmed() == u"1";
    if (partes.size() > 2 && !partes.at(2).isEmpty()) m.blank = partes.at(2).at(0);
    // The same places in the toolkit's notation; its own mask characters that are literals
    // here are escaped.
    QString qt;
    for (qsizetype i = 0; i < forma.size(); ++i) {
        const QChar c = forma.at(i);
        QChar lugar;
        switch (c.unicode()) {
            // The two notations swap these digits: the toolkit's 9 demands one and its 0 leaves it
            // optional, so "99/00" becomes "00/99".
            case '0':
                lugar = u'9';
                break;
            case '9':
                lugar = u'0';
                break;
            case 'L':
                lugar = u'A';
                break;
            case 'l':
                lugar = u'a';
                break;
            case 'A':
                lugar = u'N';
                break;
            case 'a':
                lugar = u'n';
                break;
            case 'C':
                lugar = u'X';
                break;
            case 'c':
                lugar = u'x';
                break;
            case '#':
                lugar = u'#';
                break;
            // Case marks occupy no shown position, so they add no entry to places.
            case '>':
            case '<':
                qt += c;
                continue;
            case '!':
                continue;
            default:
                break;
        }
        if (!lugar.isNull()) {
            qt += lugar;
            m.places.push_back(true);
            continue;
        }
        QChar literal = c;
        // A trailing backslash has no character to take and stays a literal itself.
        if (c == u'\\' && i + 1 < forma.size()) literal = forma.at(++i);
        if (QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(literal)) qt += u'\\';
        qt += literal;
        m.places.push_back(false);
    }
    if (!forma.isEmpty()) m.inputMask = qt + u';' + m.blank;
    return m;
}

QString EditMask::unmasked(const QString& shown) const {
    QString r;
    bool algo = false;  // nothing typed: no literals alone either
    for (qsizetype i = 0; i < shown.size() && i < qsizetype(places.size()); ++i) {
        const QChar c = shown.at(i);
        if (places[size_t(i)] && c != blank) algo = true;
        // With "00/00/0000", "12/0_/____" gives "120", or "12/0//" without its blanks, "12/0/",
        // when literals are kept.
        if (places[size_t(i)] ? c != blank : keepsLiterals) r += c;
    }
    return algo ? r : QString();
}

QString RecusaDataDigitada(const QString& inputMask, const QString& typed) {
    QString forma = inputMask;
    // Drops the blank's part, so "99/99/9999;_" can match the pattern.
    if (const qsizetype fim = forma.lastIndexOf(u';'); fim >= 0) forma.truncate(fim);
    forma.remove(u'!').remove(u'>').remove(u'<');
    static const QRegularExpression kData(QStringLiteral("^[09]{2}/[09]{2}/([09]{2}|[09]{4})$"));
    const QRegularExpressionMatch m = kData.match(forma);
    if (!m.hasMatch()) return {};
    const QString t = typed.trimmed();
    if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return {};
    const QStringList partes = t.split(u'/');
    // The captured year part is 2 or 4 long; "01/02/26" under a four-place year is refused before
    // any conversion.
    const bool anoInteiro = partes.size() == 3 && partes.at(2).size() == m.capturedLength(1);
    if (anoInteiro && db::strToDateTime(t)) return {};
    return kitText("Message.InvalidDate").arg(t);
}

}  // namespace korva::ui
