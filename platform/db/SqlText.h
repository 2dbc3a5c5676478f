#pragma once
// Where a statement's text is code and where it is not: string literals ('…', E'…' with
// backslash escapes, $tag$…$tag$), quoted names ("…") and comments (-- … and nested /* … */).
// Parameters and markers are looked for in code only, so a value or a comment that holds
// ":name" or a marker's text is left alone.
#include <QList>
#include <QString>

namespace korva::db {

enum class SqlPiece { Code, Literal, QuotedName, Comment };

// The piece that starts at `i` and its length; Code with length 0 when `i` starts none of
// the others. An unterminated piece runs to the end of the text.
struct SqlSpan {
    SqlPiece kind = SqlPiece::Code;
    qsizetype length = 0;
};
SqlSpan sqlSpanAt(const QString& sql, qsizetype i);

// Positions of `marker` (a whole comment such as "/* Clausula WHERE */") where it stands as a
// comment of the text, never inside a literal, a quoted name or another comment.
QList<qsizetype> sqlCommentPositions(const QString& sql, const QString& marker);

// Whether c may continue a name (letters, digits, _ and $).
inline bool sqlNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

}  // namespace korva::db
