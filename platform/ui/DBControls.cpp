/*
 * Ties line edits, numeric and date editors, memos, check boxes, radio groups, combo boxes, a
 * label and a record navigator to dataset fields, each control through a FieldLink of its own.
 * Data comes in when the link reports a change and load() shows the field again. On the way out a
 * control first asks the link for the edit state and drops or reverts the change if that is
 * refused. Typed text is then marked with Modified() and written in OnUpdateData, while check
 * boxes, radio groups and lookup combos write the field at once. m_loading tells the signal
 * handlers that a change comes from the control itself and not from the user.
 */
#include "platform/ui/DBControls.h"

#include "platform/db/Decimal.h"
#include "platform/db/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Formats.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

namespace korva::ui {

namespace {

// Gives the null QChar for anything that doesn't type one printable character. Shortcuts such as
// Ctrl+C are dropped by their modifiers, and Backspace or Enter because their text is a control
// character.
QChar typedChar(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    QString t = e->text();
    if (t.size() == 1 && t[0].isPrint()) return t[0];
    return {};
}

// Keys that change an editor's text.
bool changesText(const QKeyEvent* e) {
    // Tested by key code because typedChar() gives null for both. Paste, cut, undo and redo need
    // their own tests for the same reason.
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
    if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)) return true;
    if (e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) return true;
    return !typedChar(e).isNull();
}

// Tells whether a source and a field name are set, not whether the field exists. Code that passes
// this test must still check Field() for null.
bool bound(const FieldLink* l) {
    return l->DataSource() != nullptr && !l->DataField().isEmpty();
}

bool startEdit(FieldLink* l) {
    // Starts as false, so an Edit() that ends in an error handled by guarded() counts as a
    // refusal, just like one that returns false.
    bool ok = false;
    guarded([&] { ok = l->Edit(); });
    return ok;
}

// Brings stored line ends to the single \n the text widget works with. The pair must be replaced
// before the lone \r: in the other order "a\r\nb" would become "a\n\nb", with an empty line added.
QString memoText(const QString& stored) {
    QString s = stored;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// Compares a lookup key with a field value although their types may differ. If one side is a
// number and both convert, they are compared as numbers, so 5 matches the text "5" and even "05".
// Two texts are compared as texts, so "05" and "5" differ.
bool sameKey(const QVariant& a, const QVariant& b) {
    // Null matches nothing, not even another null, so an empty field can't select a row whose key
    // is null.
    if (a.isNull() || b.isNull()) return false;
    bool okA = false, okB = false;
    double da = a.toDouble(&okA), db_ = b.toDouble(&okB);
    auto numeric = [](const QVariant& v) {
        switch (v.typeId()) {
            case QMetaType::Double:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                return true;
            default:
                return false;
        }
    };
    if ((numeric(a) || numeric(b)) && okA && okB) return std::fabs(da - db_) < 1e-9;
    return a.toString() == b.toString();
}

}  // namespace

// ---------------------------------------------------------------- DataLineEdit

namespace detail {

DataLineEdit::DataLineEdit(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    setFocusPolicy(Qt::StrongFocus);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
    // Writes the typed text to the field. Errors are thrown, not shown, so that whoever asked for
    // the update learns that it failed.
    m_link->OnUpdateData = [this] {
        if (const QString recusa = RecusaDataDigitada(inputMask(), text()); !recusa.isEmpty())
            throw db::Error(recusa);
        // With a mask, displayText() is used because text() leaves out the blank places, and
        // unmasked() needs each character at its position.
        if (db::Field* f = Field())
            writeText(*f, m_editMask.isEmpty() ? text() : unmasked(displayText()));
    };
    // textChanged comes for changes from code as well, load() included, whereas textEdited below
    // comes just for the user's edits. That is why the edit state is handled there and not here.
    connect(this, &QLineEdit::textChanged, this, [this] { fireChange(); });
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (m_loading) return;
        // Done before the bound test, so an edit without a field gets its letter case too.
        applyCharCase();
        if (!bound(m_link)) return;
        // Text can also change without a key (the context menu's paste).
        if (!m_link->Editing() && !beginEdit()) {
            load();
            return;
        }
        // Nothing is written yet: the text is marked as pending and reaches the field when the
        // link asks for it in OnUpdateData.
        m_link->Modified();
    });
}

// Parses the mask once and keeps the parts unmasked() needs later. The final load() puts the
// field's value back under the new mask, since setInputMask() can alter the text on show.
void DataLineEdit::SetEditMask(const QString& mask) {
    m_editMask = mask;
    const ui::EditMask m = ui::EditMask::parse(mask);
    m_maskPlaces = m.places;
    m_maskKeepsLiterals = m.keepsLiterals;
    m_maskBlank = m.blank;
    // The old flag is put back instead of false, so a call made during a load doesn't end that
    // load's protection early.
    const bool keep = m_loading;
    m_loading = true;
    setInputMask(m.inputMask);
    m_loading = keep;
    load();
}

QString DataLineEdit::unmasked(const QString& shown) const {
    if (m_editMask.isEmpty()) return shown;
    // Rebuilds a mask from the stored parts. The Qt input mask stays empty here because the line
    // edit already holds it.
    return ui::EditMask{QString(), m_maskPlaces, m_maskKeepsLiterals, m_maskBlank}.unmasked(shown);
}

void DataLineEdit::SetReadOnly(bool on) {
    // Kept beside Qt's own flag because Qt blocks just the user's typing. Paths that change the
    // text from code, such as step() and DropDown(), test m_readOnly themselves.
    m_readOnly = on;
    setReadOnly(on);
}

void DataLineEdit::applyCharCase() {
    if (m_charCase == ecNormal) return;
    QString t = text();
    QString want = m_charCase == ecUpperCase ? t.toUpper() : t.toLower();
    // Leaving early matters: setText() clears the undo history and the selection even when the
    // text is the same.
    if (want == t) return;
    // setText() moves the cursor to the end, so without this a letter typed in the middle of a
    // word would throw the user out of place.
    int pos = cursorPosition();
    bool keep = m_loading;
    m_loading = true;
    setText(want);
    m_loading = keep;
    setCursorPosition(pos);
}

bool DataLineEdit::beginEdit() {
    return startEdit(m_link);
}

// Chooses between the field's plain text for editing and its formatted text for display. Derived
// editors override this together with writeText(), so what one shows the other must be able to
// read back.
QString DataLineEdit::fieldText(db::Field& f, bool editing) const {
    return editing ? f.EditText() : f.DisplayText();
}

void DataLineEdit::writeText(db::Field& f, const QString& text) {
    f.SetText(text);
}

// Filters single characters by field type, without looking at the rest of the text. For an Integer
// field "1-2" passes key by key, and pasted text doesn't come through here; the whole text is
// judged when it is written.
bool DataLineEdit::acceptChar(QChar c) const {
    db::Field* f = Field();
    if (!f) return true;
    switch (f->DataType()) {
        case db::FieldType::Integer:
            return c.isDigit() || c == u'-' || c == u'+';
        case db::FieldType::Numeric:
        case db::FieldType::Float:
            return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.' || c == u'e' ||
                   c == u'E';
        case db::FieldType::Date:
        case db::FieldType::DateTime:
        case db::FieldType::Time:
            return c.isDigit() || c == u'/' || c == u':' || c == u' ' || c == u'-';
        default:
            return true;
    }
}

void DataLineEdit::keyPressEvent(QKeyEvent* e) {
    if (!m_readOnly && changesText(e)) {
        QChar ch = typedChar(e);
        if (bound(m_link)) {
            // The character is tested before beginEdit(), so a letter typed in a numeric field
            // doesn't put the dataset in the edit state. For paste or Delete ch is null and just
            // the edit state counts.
            if ((!ch.isNull() && !acceptChar(ch)) || !beginEdit()) {
                QApplication::beep();
                // Accepted although nothing was done, so the key doesn't travel on to the parent.
                e->accept();
                return;
            }
        } else if (!ch.isNull() && !acceptChar(ch)) {
            QApplication::beep();
            e->accept();
            return;
        }
    }
    ControlBase::keyPressEvent(e);
}

void DataLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) fireClick();
}

void DataLineEdit::load() {
    // Without a field the text belongs to the user or the calling code and must stay as it is.
    if (!bound(m_link)) return;
    bool keep = m_loading;
    m_loading = true;
    db::Field* f = Field();
    if (!f) {
        setText(QString());
    } else {
        // The plain text is shown just while the user is in the edit and could change the value;
        // otherwise the formatted text is.
        setText(fieldText(*f, hasFocus() && m_link->CanModify()));
        setAlignment((f->Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
        // The field's size becomes the typing limit. A field of another type, or without a size,
        // leaves the current limit alone.
        if (f->DataType() == db::FieldType::Text && f->Size > 0) setMaxLength(f->Size);
    }
    m_loading = keep;
}

void DataLineEdit::focusEntered() {
    // Coming in switches from the display text to the edit text, which load() picks by hasFocus().
    // Text still waiting to be written is spared, as a reload would lose it.
    if (bound(m_link) && !m_link->IsModified()) load();
    // Must follow load(), because setting the text drops the selection.
    if (AutoSelect) selectAll();
}

// Goes back to the display text. If the text is still pending at this point it stays on show as
// typed.
void DataLineEdit::focusLeft() {
    if (bound(m_link) && !m_link->IsModified()) load();
}

}  // namespace detail

DBEdit::DBEdit(QWidget* parent) : DataLineEdit(parent) {
    // Names are declared from the general to the specific: the base constructor has already
    // declared TWinControl.
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::DBEdit);
    declareClass(QStringLiteral("TDBEdit"), ControlKind::DBEdit);
}

CxDBTextEdit::CxDBTextEdit(QWidget* parent) : DataLineEdit(parent) {
    declareClass(QStringLiteral("TcxDBTextEdit"), ControlKind::CxDBTextEdit);
}

// ---------------------------------------------------------------- numeric editors

CxDBCalcEdit::CxDBCalcEdit(QWidget* parent) : CxDBCalcEdit(parent, false) {}

// The flag lets the spin edit share this set-up without also being declared as a TcxDBCalcEdit.
CxDBCalcEdit::CxDBCalcEdit(QWidget* parent, bool spin) : DataLineEdit(parent) {
    if (!spin) {
        declareClass(QStringLiteral("TcxDBCalcEdit"), ControlKind::CxDBCalcEdit);
    }
    // Holds for an edit without a field; once a field is loaded, its own alignment replaces this
    // one.
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Reads the number from the text on show, pending typing included. Empty or unreadable text counts
// as 0.
double CxDBCalcEdit::Value() const {
    auto v = db::Decimal::parseLocal(text());
    return v ? v->toDouble() : 0.0;
}

QString CxDBCalcEdit::fieldText(db::Field& f, bool editing) const {
    // DisplayFormat is for looking at, not for editing: it is left out while editing, and for
    // null, which would otherwise show as a formatted zero.
    if (!editing && !DisplayFormat.isEmpty() && !f.IsNull())
        return db::formatFloat(DisplayFormat, f.AsFloat());
    return DataLineEdit::fieldText(f, editing);
}

void CxDBCalcEdit::writeText(db::Field& f, const QString& text) {
    QString t = text.trimmed();
    // Empty text stores null, not 0.
    if (t.isEmpty()) return f.Clear();
    QString erro;
    const auto v = db::Decimal::parseLocal(t, &erro);
    if (!v) throw db::Error(erro);
    // Handed over as a Decimal, without a detour through double, which can't hold fractions such
    // as 0.1 exactly.
    db::setField(f, *v);
}

// Replaces the test by field type, so the exponent letter that a Float field takes in a plain edit
// is refused here.
bool CxDBCalcEdit::acceptChar(QChar c) const {
    return c.isDigit() || c == u',' || c == u'.' || c == u'-' || c == u'+';
}

CxDBSpinEdit::CxDBSpinEdit(QWidget* parent) : CxDBCalcEdit(parent, true) {
    declareClass(QStringLiteral("TcxDBSpinEdit"), ControlKind::CxDBSpinEdit);
}

// Adds or takes away one Increment and writes the field directly. It starts from the text, so
// typing not yet written is included: with 7 typed, Increment 1 and direction -1, the field gets
// 6.
void CxDBSpinEdit::step(int direction) {
    if (m_readOnly || !bound(m_link) || !beginEdit()) return;
    double v = Value() + direction * Increment;
    // Both limits at 0 mean no limits. Once one is set both apply, and std::clamp needs MinValue
    // not above MaxValue. With 0 and 10, a step from 10 to 11 stays at 10.
    if (MinValue != 0 || MaxValue != 0) v = std::clamp(v, MinValue, MaxValue);
    guarded([&] {
        if (db::Field* f = Field()) f->SetAsFloat(v);
    });
    // Shows what the field really holds, also when it refused the value.
    load();
    selectAll();
}

void CxDBSpinEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        // The key ends here even if step() does nothing, so the arrows don't reach the base class.
        step(e->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    CxDBCalcEdit::keyPressEvent(e);
}

void CxDBSpinEdit::wheelEvent(QWheelEvent* e) {
    // Without focus the wheel goes to the base class, so scrolling a window with the pointer over
    // the edit doesn't change its value.
    if (hasFocus()) {
        step(e->angleDelta().y() > 0 ? 1 : -1);
        e->accept();
        return;
    }
    CxDBCalcEdit::wheelEvent(e);
}

// ---------------------------------------------------------------- date edits

DateEditBase::DateEditBase(QWidget* parent) : DataLineEdit(parent) {
    m_drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(m_drop, &QAction::triggered, this, [this] { DropDown(); });
    // The placeholder names day, month and year in the module's language, also after a change.
    auto placeholder = [this] {
        setPlaceholderText(QCoreApplication::translate("DateEditBase", "dd/mm/aaaa"));
    };
    placeholder();
    // With the edit as context object, the connection ends when the edit is destroyed.
    connect(&LangDispatcher::Main(), &LangDispatcher::languageChanged, this, placeholder);
}

// Takes the date from the text on show, not from the field, and drops any time part. Empty or
// unreadable text gives an invalid QDate, so callers test isValid().
QDate DateEditBase::Date() const {
    auto dt = db::strToDateTime(text().trimmed());
    return dt ? dt->date() : QDate();
}

// Changes just what is shown. setText() doesn't emit textEdited, so the link isn't marked as
// modified; SetDate() is the way to put a date in the field.
void DateEditBase::SetText(const QString& t) {
    setText(t);
}

// An invalid date means no date: it empties the text, or clears the field when there is one. A
// valid date is stored at midnight.
void DateEditBase::SetDate(const QDate& d) {
    if (!bound(m_link)) {
        setText(d.isValid() ? db::dateToStr(d) : QString());
        return;
    }
    if (!beginEdit()) return;
    guarded([&] {
        if (db::Field* f = Field()) {
            if (d.isValid())
                f->SetAsDateTime(QDateTime(d, QTime(0, 0)));
            else
                f->Clear();
        }
    });
    load();
}

// With a field the link does the writing and checking. Without one nothing has to be stored, but
// unreadable text is still refused by an error, and it stays in the edit for the user to correct.
// Empty text is allowed.
void DateEditBase::writePending() {
    if (bound(m_link)) {
        DataLineEdit::writePending();
        return;
    }
    QString t = text().trimmed();
    if (!t.isEmpty() && !db::strToDateTime(t))
        throw db::Error(kitText("Message.InvalidDate").arg(t));
}

// The editing flag is ignored: the date reads the same with and without focus, so writeText() can
// always parse what was shown.
QString DateEditBase::fieldText(db::Field& f, bool) const {
    if (f.IsNull()) return {};
    return db::dateToStr(f.AsDate());
}

void DateEditBase::writeText(db::Field& f, const QString& text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return f.Clear();
    auto dt = db::strToDateTime(t);
    if (!dt || !dt->isValid()) throw db::Error(kitText("Message.InvalidDate").arg(t));
    // The time of day is dropped: whatever time the field held, an edited date is stored at 00:00.
    f.SetAsDateTime(QDateTime(dt->date(), QTime(0, 0)));
}

// Allows no colon or space, unlike the plain edit on a DateTime field, since just the date is
// edited here.
bool DateEditBase::acceptChar(QChar c) const {
    return c.isDigit() || c == u'/';
}

void DateEditBase::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4 ||
        (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier))) {
        DropDown();
        return;
    }
    DataLineEdit::keyPressEvent(e);
}

void DateEditBase::DropDown() {
    // Asks whether the field could be changed, but doesn't start editing yet. Opening the calendar
    // and closing it again leaves the dataset as it was; chosen() starts the edit.
    if (m_readOnly || (bound(m_link) && !m_link->CanModify())) return;
    auto* popup = new QFrame(this, Qt::Popup);
    // The popup is made anew for each opening and deletes itself on closing, so no pointer to it
    // is kept.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    auto* lay = new QVBoxLayout(popup);
    lay->setContentsMargins(1, 1, 1, 1);
    auto* cal = new QCalendarWidget(popup);
    cal->setLocale(moduleLocale());
    cal->setGridVisible(true);
    // If the text is no date, the calendar keeps its own default day.
    if (QDate d = Date(); d.isValid()) cal->setSelectedDate(d);
    lay->addWidget(cal);
    connect(cal, &QCalendarWidget::clicked, this, [this, popup](const QDate& d) {
        // Closed first, so an error message from chosen() doesn't come up behind an open popup.
        // Deletion on close is deferred, so the calendar and its date outlive this call.
        popup->close();
        chosen(d);
    });
    popup->move(mapToGlobal(rect().bottomLeft()));
    popup->show();
}

// Takes the day picked in the calendar along the same way as typed text, but writes it at once
// instead of leaving it pending.
void DateEditBase::chosen(const QDate& d) {
    if (!bound(m_link)) {
        setText(db::dateToStr(d));
        return;
    }
    if (!beginEdit()) return;
    m_loading = true;
    setText(db::dateToStr(d));
    m_loading = false;
    // Needed by hand, because setText() doesn't emit the textEdited signal that marks typed text
    // as modified.
    m_link->Modified();
    guarded([this] { m_link->UpdateRecord(); });
}

DateEdit::DateEdit(QWidget* parent) : DateEditBase(parent) {
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::DateEdit);
    declareClass(QStringLiteral("TDateEdit"), ControlKind::DateEdit);
}

DBDateEdit::DBDateEdit(QWidget* parent) : DateEditBase(parent) {
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::DBDateEdit);
    declareClass(QStringLiteral("TDBDateEdit"), ControlKind::DBDateEdit);
}

CxDateEdit::CxDateEdit(QWidget* parent) : DateEditBase(parent) {
    for (const char* n : {"TcxDateEdit"}) declareClass(QLatin1String(n), ControlKind::CxDateEdit);
}

CxDBDateEdit::CxDBDateEdit(QWidget* parent) : DateEditBase(parent) {
    for (const char* n : {"TcxDBDateEdit"})
        declareClass(QLatin1String(n), ControlKind::CxDBDateEdit);
}

// ---------------------------------------------------------------- memos

namespace detail {

DataMemo::DataMemo(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    // Tab moves to the next control instead of going into the text as a character.
    setTabChangesFocus(true);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
    m_link->OnUpdateData = [this] {
        if (db::Field* f = Field()) {
            QString t = toPlainText();
            // The reverse of memoText(): the widget's \n is stored as \r\n. A stored "a\r\nb" is
            // shown as "a\nb" and goes back unchanged.
            t.replace(u'\n', QLatin1String("\r\n"));
            f->SetText(t);
        }
    };
    // QPlainTextEdit has no signal for the user's edits alone, so this one also comes for
    // setPlainText(), and m_loading has to tell the two apart.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_loading && bound(m_link)) {
            if (!m_link->Editing() && !beginEdit()) {
                // load() changes the text and so comes back into this handler with m_loading set.
                // That inner call runs fireChange(), and the outer one returns without a second.
                load();
                return;
            }
            m_link->Modified();
        }
        fireChange();
    });
}

QStringList DataMemo::Lines() const {
    QString t = toPlainText();
    // Splitting an empty text would give a list with one empty line, hence the test. A final line
    // break does count: "a\n" gives "a" and an empty line.
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}

void DataMemo::SetReadOnly(bool on) {
    m_readOnly = on;
    setReadOnly(on);
}

bool DataMemo::beginEdit() {
    return startEdit(m_link);
}

void DataMemo::keyPressEvent(QKeyEvent* e) {
    // Enter is added because changesText() doesn't see it: its text isn't printable, but in a memo
    // it makes a new line.
    bool changes = changesText(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!m_readOnly && changes && bound(m_link) && !beginEdit()) {
        QApplication::beep();
        e->accept();
        return;
    }
    ControlBase::keyPressEvent(e);
}

// Catches pasted and dropped text, which can arrive without a key press. The edit state must be
// there before the text goes in; if it is refused, nothing is inserted.
void DataMemo::insertFromMimeData(const QMimeData* source) {
    if (bound(m_link) && !beginEdit()) return;
    ControlBase::insertFromMimeData(source);
}

void DataMemo::load() {
    if (!bound(m_link)) return;
    m_loading = true;
    db::Field* f = Field();
    setPlainText(f ? memoText(f->AsString()) : QString());
    m_loading = false;
}

}  // namespace detail

DBMemo::DBMemo(QWidget* parent) : DataMemo(parent) {
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::DBMemo);
    declareClass(QStringLiteral("TDBMemo"), ControlKind::DBMemo);
}

CxDBMemo::CxDBMemo(QWidget* parent) : DataMemo(parent) {
    for (const char* n : {"TcxDBMemo"}) declareClass(QLatin1String(n), ControlKind::CxDBMemo);
}

// ---------------------------------------------------------------- check boxes

namespace detail {

DataCheckBox::DataCheckBox(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    setFocusPolicy(Qt::StrongFocus);
    m_link = new FieldLink(this);
    // There is no OnUpdateData here: a check mark is never pending, as change() writes it to the
    // field straight away.
    m_link->OnDataChange = [this] { load(); };
}

// Replaces Qt's cycle through the states. A click on a grayed box checks it, and clicking can't
// bring the grayed state back, even with three states allowed.
void DataCheckBox::nextCheckState() {
    if (m_readOnly) return;
    change(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void DataCheckBox::SetChecked(bool on) {
    Qt::CheckState to = on ? Qt::Checked : Qt::Unchecked;
    if (checkState() != to) change(to);
}

// Shared by clicks and SetChecked(). With a field the box isn't set directly: the value goes to
// the field and load() shows the outcome, so a refused value puts the old mark back, and OnClick
// doesn't run.
void DataCheckBox::change(Qt::CheckState to) {
    if (bound(m_link)) {
        if (!startEdit(m_link)) return;
        bool ok = guarded([&] {
            db::Field* f = Field();
            if (!f) return;
            bool on = to == Qt::Checked;
            if (f->DataType() == db::FieldType::Boolean)
                f->SetAsBoolean(on);
            else
                f->SetText((on ? ValueChecked : ValueUnchecked).section(u';', 0, 0));
        });
        load();
        if (!ok) return;
    } else {
        m_loading = true;
        setCheckState(to);
        m_loading = false;
    }
    fireClick();
}

// Null shows as grayed if the box allows three states, otherwise as unchecked. A text found in
// neither list is treated the same way. Letter case doesn't matter in the comparison.
void DataCheckBox::load() {
    if (!bound(m_link)) return;
    m_loading = true;
    Qt::CheckState st = Qt::Unchecked;
    if (db::Field* f = Field(); f && !f->IsNull()) {
        if (f->DataType() == db::FieldType::Boolean) {
            st = f->AsBoolean() ? Qt::Checked : Qt::Unchecked;
        } else {
            QString v = f->AsString();
            auto in = [&](const QString& list) {
                for (const QString& x : list.split(u';'))
                    if (x.compare(v, Qt::CaseInsensitive) == 0) return true;
                return false;
            };
            if (in(ValueChecked))
                st = Qt::Checked;
            else if (!in(ValueUnchecked) && isTristate())
                st = Qt::PartiallyChecked;
        }
    } else if (isTristate()) {
        st = Qt::PartiallyChecked;
    }
    setCheckState(st);
    m_loading = false;
}

}  // namespace detail

DBCheckBox::DBCheckBox(QWidget* parent) : DataCheckBox(parent) {
    declareClass(QStringLiteral("TDBCheckBox"), ControlKind::DBCheckBox);
}

CxDBCheckBox::CxDBCheckBox(QWidget* parent) : DataCheckBox(parent) {
    for (const char* n : {"TcxDBCheckBox"})
        declareClass(QLatin1String(n), ControlKind::CxDBCheckBox);
}

// ---------------------------------------------------------------- radio groups

namespace detail {

DataRadioGroup::DataRadioGroup(QWidget* parent) : RadioGroupBase(parent) {
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
}

void DataRadioGroup::SetValues(const QStringList& v) {
    m_values = v;
    load();
}

// Values go with Items by position; without Values the captions themselves are stored. With Items
// "Yes", "No" and Values "S", "N", index 1 gives "N", and without Values it gives "No". An index
// outside the list gives an empty string.
QString DataRadioGroup::valueOf(int index) const {
    if (index < 0) return {};
    if (!m_values.isEmpty()) return index < m_values.size() ? m_values[index] : QString();
    return index < Items().size() ? Items()[index] : QString();
}

QString DataRadioGroup::Value() const {
    return valueOf(ItemIndex());
}

void DataRadioGroup::SetValue(const QString& v) {
    // Items() returns a temporary list; binding the result to a const reference keeps it alive to
    // the end of the method.
    const QStringList& list = m_values.isEmpty() ? Items() : m_values;
    // An unknown value gives -1, which means no button chosen. The comparison respects letter
    // case.
    SetItemIndex(int(list.indexOf(v)));
}

void DataRadioGroup::SetItemIndex(int i) {
    if (!bound(m_link)) {
        RadioGroupBase::SetItemIndex(i);
        return;
    }
    // Choosing the current index again must not put the dataset in the edit state.
    if (i == ItemIndex()) return;
    // From here code takes the same two steps as the user's choice: permission first, then
    // writing.
    if (!userChoosing(i)) return;
    userChose(i);
}

bool DataRadioGroup::userChoosing(int) {
    return !bound(m_link) || startEdit(m_link);
}

void DataRadioGroup::userChose(int index) {
    if (!bound(m_link)) {
        RadioGroupBase::SetItemIndex(index);
        return;
    }
    bool ok = guarded([&] {
        if (db::Field* f = Field()) f->SetText(valueOf(index));
    });
    // Run on success and on failure, so the checked button always follows the field.
    load();
    if (ok) fireClick();
}

// Null or a value not in the list leaves no button chosen. The index is set without OnClick, as
// moving to another record is no click; OnChange runs just when the index really differs.
void DataRadioGroup::load() {
    if (!bound(m_link)) return;
    db::Field* f = Field();
    QString v = f ? f->AsString() : QString();
    const QStringList& list = m_values.isEmpty() ? Items() : m_values;
    int i = f && !f->IsNull() ? int(list.indexOf(v)) : -1;
    bool changed = i != ItemIndex();
    setIndexQuiet(i);
    if (changed) fireChange();
}

}  // namespace detail

DBRadioGroup::DBRadioGroup(QWidget* parent) : DataRadioGroup(parent) {
    for (const char* n : {"TCustomRadioGroup", "TDBRadioGroup"})
        declareClass(QLatin1String(n), ControlKind::DBRadioGroup);
}

CxDBRadioGroup::CxDBRadioGroup(QWidget* parent) : DataRadioGroup(parent) {
    for (const char* n : {"TcxDBRadioGroup"})
        declareClass(QLatin1String(n), ControlKind::CxDBRadioGroup);
}

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : ControlBase(parent) {
    for (const char* n : {"TWinControl", "TDBComboBox"})
        declareClass(QLatin1String(n), ControlKind::DBComboBox);
    setFocusPolicy(Qt::StrongFocus);
    setEditable(true);
    // Otherwise Enter in the edit part would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
    m_link->OnUpdateData = [this] {
        if (db::Field* f = Field()) f->SetText(currentText());
    };
    // activated comes for the user's choice and not for setCurrentIndex(). By then the box already
    // shows the new item, so each refusal must call load() to bring the field's value back.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (m_loading) return;
        if (m_readOnly || (bound(m_link) && !beginEdit())) {
            load();
            return;
        }
        if (bound(m_link)) {
            m_link->Modified();
            // A choice from the list is complete, so it is written at once; typed text stays
            // pending until the link asks for it.
            if (!guarded([this] { m_link->UpdateRecord(); })) {
                load();
                return;
            }
        }
        fireChange();
        fireClick();
    });
    // Comes last because it ends in load(), which needs m_link. The call also connects the line
    // edit that setEditable() made.
    SetStyle(csDropDown);
}

void DBComboBox::SetStyle(TComboBoxStyle s) {
    setEditable(s == csDropDown);
    // The line edit exists just in the editable style and is made anew when that style returns, so
    // the read-only flag and the connection have to be set on it again.
    if (QLineEdit* le = lineEdit()) {
        le->setReadOnly(m_readOnly);
        connect(le, &QLineEdit::textEdited, this, [this] {
            if (m_loading || !bound(m_link)) return;
            if (!m_link->Editing() && !beginEdit()) {
                load();
                return;
            }
            m_link->Modified();
            fireChange();
        });
    }
    load();
}

QStringList DBComboBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void DBComboBox::SetItems(const QStringList& items) {
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
    // clear() lost the current item, so the field's value is looked up again in the new list.
    load();
}

void DBComboBox::SetReadOnly(bool on) {
    m_readOnly = on;
    if (QLineEdit* le = lineEdit()) le->setReadOnly(on);
}

bool DBComboBox::beginEdit() {
    return startEdit(m_link);
}

void DBComboBox::keyPressEvent(QKeyEvent* e) {
    bool nav = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down || e->key() == Qt::Key_PageUp ||
               e->key() == Qt::Key_PageDown || e->key() == Qt::Key_Home || e->key() == Qt::Key_End;
    // In a list without an edit part the arrows, and letters that search for an item, change the
    // value at once, so the edit state must come first. In an editable box the arrows pass, and a
    // choice they make reaches the activated handler.
    bool changes = (nav && !isEditable()) || (isEditable() && changesText(e)) ||
                   (!isEditable() && !typedChar(e).isNull());
    if (changes && (m_readOnly || (bound(m_link) && !beginEdit()))) {
        e->accept();
        return;
    }
    ControlBase::keyPressEvent(e);
}

void DBComboBox::showPopup() {
    if (m_readOnly || (bound(m_link) && !m_link->CanModify())) return;
    ControlBase::showPopup();
}

// A value missing from the list can be shown just in an editable box. With items "A" and "B" and a
// field holding "C", the editable box shows "C" and the other shows nothing.
void DBComboBox::load() {
    if (!bound(m_link)) return;
    m_loading = true;
    db::Field* f = Field();
    QString t = f ? f->AsString() : QString();
    int i = t.isEmpty() ? -1 : findText(t);
    if (i >= 0)
        setCurrentIndex(i);
    else if (isEditable())
        setEditText(t);
    else
        setCurrentIndex(-1);
    m_loading = false;
}

bool DBComboBox::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0) {
        // Items come as one text with one caption per line.
        SetItems(value.split(u'\n'));
        return true;
    }
    return Control::SetTextProperty(property, value);
}

// ---------------------------------------------------------------- lookup combo boxes

namespace detail {

DataLookupCombo::DataLookupCombo(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Control);
    setFocusPolicy(Qt::StrongFocus);
    setEditable(false);
    setModel(&m_list);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
    // The list may open, fill or change after the key is known, so the current row is searched
    // again each time. Connecting after setModel() lets QComboBox handle the signal first, and
    // load() then sets the final row.
    connect(&m_list, &QAbstractItemModel::modelReset, this, [this] { load(); });
    connect(&m_list, &QAbstractItemModel::rowsInserted, this, [this] { load(); });
    connect(&m_list, &QAbstractItemModel::rowsRemoved, this, [this] { load(); });
    connect(&m_list, &QAbstractItemModel::dataChanged, this, [this] { load(); });
    connect(this, QOverload<int>::of(&QComboBox::activated), this,
            [this](int row) { choose(row); });
}

void DataLookupCombo::SetListSource(db::DataSource* ds) {
    m_list.setDataSource(ds);
    setupColumns();
}

void DataLookupCombo::SetKeyField(const QString& f) {
    m_keyField = f;
    load();
}

void DataLookupCombo::SetListField(const QString& f) {
    m_listField = f;
    setupColumns();
}

// Shows one column of the list. ListField may name several fields: with "NAME;CITY" and
// ListFieldIndex 1 it is CITY, and an index out of range falls back to NAME. ListFieldIndex is
// read at this moment.
void DataLookupCombo::setupColumns() {
    QStringList names = m_listField.split(u';', Qt::SkipEmptyParts);
    ModelColumn c;
    if (!names.isEmpty()) c.fieldName = names.value(ListFieldIndex, names.first()).trimmed();
    m_list.setColumns({c});
    setModelColumn(0);
    load();
}

// Reads the key of one list row. Gives an invalid QVariant while the list is closed or the key
// field isn't found, which sameKey() never matches.
QVariant DataLookupCombo::keyAt(int row) const {
    db::Dataset* ds = m_list.dataset();
    if (!ds || !ds->Active()) return {};
    db::Field* kf = ds->FindField(m_keyField);
    if (!kf) return {};
    QVariant v;
    ds->withRow(row, [&] { v = kf->Value(); });
    return v;
}

// Goes through the rows from the top and stops at the first match, so with duplicate keys the
// upper row wins. The cost grows with the list, and load() pays it on each change.
int DataLookupCombo::rowOfKey(const QVariant& key) const {
    if (key.isNull() || !key.isValid()) return -1;
    for (int r = 0; r < m_list.rowCount(); ++r)
        if (sameKey(keyAt(r), key)) return r;
    return -1;
}

QVariant DataLookupCombo::KeyValue() const {
    if (bound(m_link)) {
        db::Field* f = Field();
        return f ? f->Value() : QVariant();
    }
    return m_keyValue;
}

// Sets the key from code, without running OnClick or OnChange. With a field the value is stored
// there and m_keyValue isn't used.
void DataLookupCombo::SetKeyValue(const QVariant& v) {
    if (!bound(m_link)) {
        m_keyValue = v;
        load();
        return;
    }
    if (!startEdit(m_link)) return;
    guarded([&] {
        if (db::Field* f = Field()) f->SetValue(v);
    });
    load();
}

void DataLookupCombo::ClearValue() {
    SetKeyValue(QVariant());
}

// Handles the user's choice. With a field, OnClick, OnChange and OnCloseUp run after the key is
// stored and don't run if the field refused it.
void DataLookupCombo::choose(int row) {
    if (m_loading) return;
    if (m_readOnly) {
        load();
        return;
    }
    QVariant key = keyAt(row);
    if (bound(m_link)) {
        if (!startEdit(m_link)) {
            load();
            return;
        }
        bool ok = guarded([&] {
            if (db::Field* f = Field()) f->SetValue(key);
        });
        load();
        if (!ok) return;
    } else {
        m_keyValue = key;
    }
    fireClick();
    fireChange();
    if (OnCloseUp) guarded(OnCloseUp);
}

void DataLookupCombo::showPopup() {
    if (m_readOnly || (bound(m_link) && !m_link->CanModify())) return;
    ControlBase::showPopup();
}

void DataLookupCombo::keyPressEvent(QKeyEvent* e) {
    bool changes = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                   e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown ||
                   e->key() == Qt::Key_Home || e->key() == Qt::Key_End || !typedChar(e).isNull();
    // Keys that would pick another row need the edit state first. If it is refused, the key is
    // swallowed so the row on show can't drift from the field.
    if (changes && (m_readOnly || (bound(m_link) && !startEdit(m_link)))) {
        e->accept();
        return;
    }
    ControlBase::keyPressEvent(e);
}

// Also runs without a field, unlike load() in the other editors: a key set before the list is open
// shows up as soon as the list has its rows. A key not found shows nothing, but stays stored.
void DataLookupCombo::load() {
    m_loading = true;
    setCurrentIndex(rowOfKey(KeyValue()));
    m_loading = false;
}

}  // namespace detail

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : DataLookupCombo(parent) {
    for (const char* n : {"TDBLookupComboBox"})
        declareClass(QLatin1String(n), ControlKind::DBLookupComboBox);
}

CxDBLookupComboBox::CxDBLookupComboBox(QWidget* parent) : DataLookupCombo(parent) {
    for (const char* n : {"TcxDBLookupComboBox"})
        declareClass(QLatin1String(n), ControlKind::CxDBLookupComboBox);
}

// ---------------------------------------------------------------- DBText

DBText::DBText(QWidget* parent) : ControlBase(parent) {
    for (const char* n : {"TGraphicControl", "TDBText"})
        declareClass(QLatin1String(n), ControlKind::DBText);
    setWindowed(false);
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { load(); };
}

// Shows the formatted text in every case, as this control never edits. Without a field it goes
// blank.
void DBText::load() {
    db::Field* f = Field();
    setText(f ? f->DisplayText() : QString());
    if (f) setAlignment((f->Alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
}

// ---------------------------------------------------------------- DBNavigator

DBNavigator::DBNavigator(QWidget* parent) : ControlBase(parent) {
    for (const char* n : {"TWinControl", "TDBNavigator"})
        declareClass(QLatin1String(n), ControlKind::DBNavigator);
    setFocusPolicy(Qt::NoFocus);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // Both tables are indexed by the TNavigateBtn value, since the loop casts its counter to that
    // type. Their order must stay that of the enum.
    static const char* const glyphs[] = {"|◀", "◀", "▶", "▶|", "+", "−", "▲", "✓", "✕", "↻"};
    static const char* const hints[] = {"Navigator.First",  "Navigator.Prior",  "Navigator.Next",
                                        "Navigator.Last",   "Navigator.Insert", "Navigator.Delete",
                                        "Navigator.Edit",   "Navigator.Post",   "Navigator.Cancel",
                                        "Navigator.Refresh"};
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(glyphs[i]));
        b->setToolTip(kitText(hints[i]));
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(false);
        lay->addWidget(b);
        // The index is captured by value, so each button keeps its own. Errors from the dataset
        // are handled by guarded() here; a direct call to BtnClick() passes them to its caller.
        connect(b, &QToolButton::clicked, this,
                [this, i] { guarded([this, i] { BtnClick(TNavigateBtn(i)); }); });
        m_buttons[i] = b;
    }
    // Made after the buttons, because its handlers run updateButtons(), which touches each of
    // them.
    m_link = new FieldLink(this);
    m_link->OnDataChange = [this] { updateButtons(); };
    m_link->OnEditingChange = [this] { updateButtons(); };
    m_link->OnActiveChange = [this] { updateButtons(); };
    updateButtons();
}

// Bit i stands for button i: a set of 15 (1 + 2 + 4 + 8) shows First, Prior, Next and Last and
// hides the rest.
void DBNavigator::SetVisibleButtons(unsigned set) {
    m_visible = set;
    for (int i = 0; i < 10; ++i) m_buttons[i]->setVisible(set & (1u << i));
}

bool DBNavigator::ButtonEnabled(TNavigateBtn b) const {
    return m_buttons[b]->isEnabled();
}

void DBNavigator::updateButtons() {
    db::Dataset* ds = m_link->DataSet();
    // Every later test begins with this flag, which is false for a null dataset, so ds isn't
    // touched when there is none.
    bool active = ds && ds->Active() && Enabled();
    bool editing = active && (ds->State() == db::DatasetState::Edit ||
                              ds->State() == db::DatasetState::Insert);
    bool canModify = active && ds->CanModify();
    bool up = active && !ds->Bof();
    bool down = active && !ds->Eof();
    m_buttons[nbFirst]->setEnabled(up);
    m_buttons[nbPrior]->setEnabled(up);
    m_buttons[nbNext]->setEnabled(down);
    m_buttons[nbLast]->setEnabled(down);
    m_buttons[nbInsert]->setEnabled(canModify);
    m_buttons[nbDelete]->setEnabled(canModify && !ds->IsEmpty());
    // Edit is off while a record is being edited, and Post and Cancel are on just then. Insert
    // depends on canModify alone.
    m_buttons[nbEdit]->setEnabled(canModify && !editing);
    m_buttons[nbPost]->setEnabled(editing);
    m_buttons[nbCancel]->setEnabled(editing);
    m_buttons[nbRefresh]->setEnabled(active);
}

// Runs the action for a click or a call from code, without looking at whether the button is
// enabled. An error thrown by BeforeAction or by the dataset leaves the method, so OnNavClick then
// doesn't run.
void DBNavigator::BtnClick(TNavigateBtn b) {
    if (BeforeAction) BeforeAction(b);
    // Fetched after BeforeAction, which may have changed the source or closed the dataset.
    db::Dataset* ds = m_link->DataSet();
    if (ds && ds->Active()) {
        switch (b) {
            case nbFirst:
                ds->First();
                break;
            case nbPrior:
                ds->Prior();
                break;
            case nbNext:
                ds->Next();
                break;
            case nbLast:
                ds->Last();
                break;
            case nbInsert:
                ds->Insert();
                break;
            case nbDelete:
                // An empty dataset is ruled out before asking, so the user isn't asked about a
                // record that isn't there. If the user declines, nothing is deleted, but
                // OnNavClick still runs.
                if (!ds->IsEmpty() &&
                    (!ConfirmDelete || MessageDlg(kitText("Navigator.DeleteRecord"), mtConfirmation,
                                                  mbOKCancel) == mrOk))
                    ds->Delete();
                break;
            case nbEdit:
                ds->Edit();
                break;
            case nbPost:
                ds->Post();
                break;
            case nbCancel:
                ds->Cancel();
                break;
            case nbRefresh:
                ds->Refresh();
                break;
        }
    }
    updateButtons();
    if (OnNavClick) OnNavClick(b);
}

}  // namespace korva::ui
