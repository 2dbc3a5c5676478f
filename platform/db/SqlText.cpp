/*
 * Tells the code of an SQL statement from its literals, quoted names and comments with a forward
 * scan, without parsing the grammar. sqlSpanAt judges one position by its first characters and
 * measures the piece there with quoted or dollarTagLength. sqlCommentPositions walks a text from
 * its start and jumps over each piece found, which keeps a marker inside a literal from counting.
 * sqlSpanAt must be called the same way: asked at a position inside a literal, it would take the
 * closing quote for an opening one.
 */
#include "platform/db/SqlText.h"

namespace korva::db {

namespace {

// Length of a quoted run from `i` (at the opening quote) to after its closing quote; a doubled
// quote stays inside, and with `backslash` a backslash takes the next character with it.
qsizetype quoted(const QString& s, qsizetype i, QChar q, bool backslash) {
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    while (j < n) {
        // The jump of two may pass the end when the text stops at a backslash; the loop then ends
        // and the run counts as unterminated.
        if (backslash && s[j] == u'\\') {
            j += 2;
            continue;
        }
        if (s[j] == q) {
            if (j + 1 < n && s[j + 1] == q) {
                j += 2;
                continue;
            }
            return j + 1 - i;
        }
        ++j;
    }
    return n - i;
}

// The tag of a dollar quote "$tag$" opening at `i`, or -1 when none opens there.
qsizetype dollarTagLength(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    qsizetype j = i + 1;
    if (j < n && s[j].isDigit()) return -1;  // $1 is a positional parameter
    while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
    // $$ gives 2 and $ab$ gives 4; $ab followed by a space gives -1.
    return j < n && s[j] == u'$' ? j + 1 - i : -1;
}

}  // namespace

SqlSpan sqlSpanAt(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    if (i >= n) return {};
    const QChar c = s[i];
    const QChar next = i + 1 < n ? s[i + 1] : QChar();
    // An E or $ inside a name opens nothing: in a$b$c the first $ follows a name character, so it
    // is code.
    const bool startsWord = i == 0 || !sqlNameChar(s[i - 1]);
    if (c == u'\'') return {SqlPiece::Literal, quoted(s, i, u'\'', false)};
    if ((c == u'E' || c == u'e') && next == u'\'' && startsWord)
        return {SqlPiece::Literal, 1 + quoted(s, i + 1, u'\'', true)};
    if (c == u'"') return {SqlPiece::QuotedName, quoted(s, i, u'"', false)};
    if (c == u'-' && next == u'-') {
        // The newline stays outside the comment.
        qsizetype j = s.indexOf(u'\n', i);
        return {SqlPiece::Comment, (j < 0 ? n : j) - i};
    }
    if (c == u'/' && next == u'*') {
        int depth = 0;
        qsizetype j = i;
        while (j < n) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                j += 2;
                if (--depth == 0) break;
            } else {
                ++j;
            }
        }
        return {SqlPiece::Comment, j - i};
    }
    if (c == u'$' && startsWord) {
        const qsizetype tag = dollarTagLength(s, i);
        if (tag > 0) {
            const QString t = s.mid(i, tag);
            const qsizetype close = s.indexOf(t, i + tag);
            return {SqlPiece::Literal, close < 0 ? n - i : close + tag - i};
        }
    }
    return {};
}

QList<qsizetype> sqlCommentPositions(const QString& sql, const QString& marker) {
    QList<qsizetype> out;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const SqlSpan span = sqlSpanAt(sql, i);
        if (span.length == 0) {
            ++i;
            continue;
        }
        if (span.kind == SqlPiece::Comment && span.length == marker.size() &&
            QStringView(sql).mid(i, span.length) == marker)
            out << i;
        i += span.length;
    }
    return out;
}

}  // namespace korva::db
