#pragma once
// TNumEdit: a single-line edit for numbers. Focused, it is a plain edit on the number in fixed
// notation with a key filter that keeps the text a number of at most `Decimals` decimals; not
// focused, it draws the number formatted (thousands separators optional) and aligned. Leaving
// it with a value outside MinValue..MaxValue keeps the focus and reports OnOutOfRange.
#include <QLineEdit>
#include <functional>

namespace korva::frame {

// The key filter on its own: what one typed character does to the text and caret.
struct NumEditState {
    QString text;
    int caret = 0;
    int selStart = 0;
    int selLength = 0;
};
struct NumEditKeyResult {
    bool accepted = false;  // false: discarded with a beep
    bool consumed = false;  // the filter did the work; the key does not reach the edit
    NumEditState state;     // text and caret after the filter's own changes
    QChar key;              // the (possibly rewritten) key passed on when not consumed
};
// `key` is the typed character; '\b' for backspace. Control characters for copy, cut and
// paste (Ctrl+C, Ctrl+X, Ctrl+V) pass untouched.
NumEditKeyResult NumEditFilterKey(const NumEditState& s, QChar key, int decimals);
// Value of a text: digits and the first decimal separator, in order, everything else
// ignored; negative when the text starts with "-".
double NumEditParse(const QString& text);
// Fixed notation with `decimals` decimals, decimal comma, no thousands separators.
QString NumEditFixed(double value, int decimals);

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Decimals READ Decimals WRITE SetDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE SetShowSeparator)
  public:
    explicit TNumEdit(QWidget* parent = nullptr);
    static QString ClassName() { return QStringLiteral("TNumEdit"); }

    double Value() const;
    void SetValue(double v);
    int Decimals() const { return m_decimals; }
    void SetDecimals(int d);
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment a);
    bool ShowSeparator() const { return m_showSeparator; }
    void SetShowSeparator(bool on);
    double MinValue = 0;
    double MaxValue = 0;
    // A code or number field with nothing in it: zero shows as an empty text, focused or not.
    bool ZeroEmBranco() const { return m_zeroEmBranco; }
    void SetZeroEmBranco(bool on);
    std::function<void(TNumEdit&)> OnOutOfRange;
    std::function<void(TNumEdit&)> OnExit;
    int beeps() const { return m_beeps; }  // rejected keys, for tests and diagnostics
    // The text shown when the control is not focused.
    QString displayText() const;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    void beep();
    bool inRange(double v) const;
    QString formatted(double v) const;
    QString fixed(double v) const;
    int m_decimals = 2;
    bool m_zeroEmBranco = false;
    bool m_showSeparator = true;
    int m_beeps = 0;
    bool m_selectOnClick = false;
    bool m_refocusing = false;
};

}  // namespace korva::frame
