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

}  // namespace korva::ui
