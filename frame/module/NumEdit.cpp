#include "frame/module/NumEdit.h"

#include "platform/db/Format.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <cmath>

namespace korva::frame {

namespace {

constexpr QChar kSep = u',';
constexpr QChar kBackspace = u'\b';

bool isControlEditKey(QChar c) {
    return c == QChar(3) || c == QChar(22) || c == QChar(24);
}

}  // namespace

double NumEditParse(const QString& text) {
    QString digits = QStringLiteral("0");
    bool sep = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            digits += c;
        } else if (c == kSep && !sep) {
            digits += u'.';
            sep = true;
        }
    }
    double v = digits.toDouble();
    if (v != 0 && text.startsWith(u'-')) v = -v;
    return v;
}

QString NumEditFixed(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    if (s.startsWith(u'-') && NumEditParse(s.mid(1).replace(u'.', kSep)) == 0) s.remove(0, 1);
    return s.replace(u'.', kSep);
}

NumEditKeyResult NumEditFilterKey(const NumEditState& in, QChar key, int decimals) {
    NumEditKeyResult r;
    r.state = in;
    NumEditState& s = r.state;
    if (key == u'.') key = kSep;
    r.key = key;
    const bool allSelected = !s.text.isEmpty() && s.selLength == s.text.size();
    const bool nothingSelected = s.selLength == 0;

    bool known =
        key.isDigit() || key == u'-' || key == kSep || key == kBackspace || isControlEditKey(key);
    if (!known) return r;  // beep
    if (isControlEditKey(key)) {
        r.accepted = true;
        return r;
    }
    const double value = NumEditParse(s.text);
    if (value < 0 && s.caret == 0 && nothingSelected && key != u'-') return r;
    if (key == kSep && decimals == 0) return r;

    if (key == u'-' && !allSelected) {
        r.accepted = r.consumed = true;
        if (value > 0) {
            s.text.prepend(u'-');
            ++s.caret;
        } else if (value < 0) {
            s.text.remove(0, 1);
            s.caret = std::max(0, s.caret - 1);
        }
        s.selStart = s.caret;
        s.selLength = 0;
        return r;
    }
    if (key == kSep) {
        int at = s.text.indexOf(kSep);
        if (at >= 0 && !allSelected) {
            r.accepted = r.consumed = true;
            s.caret = at + 1;
            s.selStart = s.caret;
            s.selLength = 0;
            return r;
        }
        if (!allSelected && s.text.size() - s.caret > decimals) s.text.truncate(s.caret + decimals);
        r.accepted = true;
        return r;
    }
    int at = s.text.indexOf(kSep);
    if (at >= 0 && s.caret > at && nothingSelected && s.text.size() - at - 1 >= decimals) {
        if (s.caret < s.text.size()) {
            s.text.chop(1);
        } else if (key != kBackspace) {
            return r;  // beep: the decimals are full
        }
    }
    r.accepted = true;
    return r;
}

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLineEdit::setText(formatted(0));
}

double TNumEdit::Value() const {
    if (!objectName().isEmpty() && text() == objectName()) return 0;
    return NumEditParse(text());
}

void TNumEdit::SetValue(double v) {
    if (hasFocus()) {
        QLineEdit::setText(fixed(v));
        selectAll();
    } else {
        QLineEdit::setText(formatted(v));
    }
    update();
}

void TNumEdit::SetDecimals(int d) {
    double v = Value();
    m_decimals = std::max(0, d);
    SetValue(v);
}

void TNumEdit::SetAlignment(Qt::Alignment a) {
    setAlignment(a | Qt::AlignVCenter);
    if (hasFocus()) selectAll();
}

void TNumEdit::SetShowSeparator(bool on) {
    if (m_showSeparator == on) return;
    double v = Value();
    m_showSeparator = on;
    if (!hasFocus()) QLineEdit::setText(formatted(v));
    update();
}

QString TNumEdit::displayText() const {
    return formatted(Value());
}

void TNumEdit::SetZeroEmBranco(bool on) {
    const double v = Value();
    m_zeroEmBranco = on;
    SetValue(v);
}

QString TNumEdit::fixed(double v) const {
    if (m_zeroEmBranco && v == 0) return QString();
    return NumEditFixed(v, m_decimals);
}

QString TNumEdit::formatted(double v) const {
    if (m_zeroEmBranco && v == 0) return QString();
    if (!m_showSeparator) return NumEditFixed(v, m_decimals);
    QString mask = QStringLiteral("#,##0");
    if (m_decimals > 0) mask += u'.' + QString(m_decimals, u'0');
    return korva::db::formatFloat(mask, v);
}

void TNumEdit::beep() {
    ++m_beeps;
    QApplication::beep();
}

bool TNumEdit::inRange(double v) const {
    if (MinValue == 0 && MaxValue == 0) return true;
    return MinValue <= v && v <= MaxValue;
}

void TNumEdit::keyPressEvent(QKeyEvent* e) {
    QString t = e->text();
    if (t.size() != 1 || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
        e->key() == Qt::Key_Tab || e->key() == Qt::Key_Escape) {
        // Navigation and the window's keys are not characters for the filter.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) {
            e->ignore();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    QChar key = t[0];
    if (e->key() == Qt::Key_Backspace) key = kBackspace;
    NumEditState s{text(), cursorPosition(),
                   hasSelectedText() ? selectionStart() : cursorPosition(),
                   int(selectedText().size())};
    NumEditKeyResult r = NumEditFilterKey(s, key, m_decimals);
    if (!r.accepted) {
        beep();
        return;
    }
    if (r.state.text != s.text || r.state.caret != s.caret) {
        QLineEdit::setText(r.state.text);
        setCursorPosition(r.state.caret);
    }
    if (r.consumed) return;
    if (key == kSep && r.key == kSep && t[0] == u'.') {
        insert(QString(kSep));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TNumEdit::focusInEvent(QFocusEvent* e) {
    double v = Value();
    QLineEdit::setText(fixed(v));
    QLineEdit::focusInEvent(e);
    m_selectOnClick = e->reason() == Qt::MouseFocusReason;
    selectAll();
}

void TNumEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    if (m_selectOnClick) {
        m_selectOnClick = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* e) {
    // The focus leaving with the window's destruction: the handlers would reach a window that
    // is no longer whole, and a range message would be asked of nobody. A window being left
    // checks nothing of what it gives up.
    if (ui::Form::dying(this) || ui::Form::leaving(this)) {
        QLineEdit::focusOutEvent(e);
        return;
    }
    double v = Value();
    if (!inRange(v) && !m_refocusing) {
        if (OnOutOfRange)
            OnOutOfRange(*this);
        else
            beep();
        QLineEdit::focusOutEvent(e);
        m_refocusing = true;
        setFocus(Qt::OtherFocusReason);
        selectAll();
        m_refocusing = false;
        return;
    }
    QLineEdit::focusOutEvent(e);
    QLineEdit::setText(formatted(v));
    if (OnExit) OnExit(*this);
}

}  // namespace korva::frame
