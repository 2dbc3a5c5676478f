#include "platform/ui/EditMask.h"

#include <QStringList>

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
        if (places[size_t(i)] ? c != blank : keepsLiterals) r += c;
    }
    return algo ? r : QString();
}

}  // namespace korva::ui
