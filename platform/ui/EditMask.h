#pragma once
// An edit mask of the form "99.999.999/9999-99;0;_", read for an editor: '0' a digit that must
// be typed, '9' one that may; 'L'/'l' a letter, 'A'/'a' a letter or digit, 'C'/'c' any
// character, '#' a digit or sign; a backslash takes the next character as it is; any other
// character is shown where it stands. The second part "1" keeps the literals in the value, the
// third is the blank shown in an empty place.
#include <QString>
#include <vector>

namespace korva::ui {

struct EditMask {
    QString inputMask;         // the same places in the toolkit's notation; empty: no mask
    std::vector<bool> places;  // per position of the shown text: a place to type in
    bool keepsLiterals = false;
    QChar blank = u'_';

    static EditMask parse(const QString& mask);
    // The typed characters of a shown text (with the literals when the mask keeps them); empty
    // when nothing was typed.
    QString unmasked(const QString& shown) const;
};

// A date typed in an edit whose mask (in the toolkit's notation, as QLineEdit::inputMask gives
// it) is a day, month and year: "99/99/9999" or "99/99/99", digits required or optional. The
// refusal's message when the typed text is no real date (31/02/2026, 00/01/2026, a year
// shorter than the mask's); empty when it is one, when nothing was typed or when the mask is
// not a date's.
QString RecusaDataDigitada(const QString& inputMask, const QString& typed);

}  // namespace korva::ui
