/*
 * Builds the window kit's standard controls on Qt widgets: labels, edits, memos, buttons, radio
 * groups, lists, containers and tabbed pages. The constructors declare the classic class names and
 * turn Qt signals into the kit's handlers through fireClick and fireChange. Several controls share
 * one device, m_loading: while it is set, a change made by code is not reported as one made by the
 * user. The radio group and the page control also ask before a user's choice takes effect, one
 * through userChoosing, the other through OnChanging. Translated lists arrive through
 * SetTextProperty, which tries to keep the current choice by position.
 */
#include "platform/ui/Controls.h"

#include "platform/db/Errors.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>

namespace korva::ui {

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : ControlBase(parent) {
    // The order of these calls matters: names go root first, and ClassName() returns the last one
    // declared, so the control's own class must come last.
    declareClass(QStringLiteral("TGraphicControl"), ControlKind::Label);
    declareClass(QStringLiteral("TLabel"), ControlKind::Label);
    setWindowed(false);
}

// The buddy is what the label's mnemonic key focuses. It has to be focusTarget() because a
// composite control takes the keyboard in an inner edit; null removes the buddy.
void Label::SetFocusControl(Control* c) {
    m_focusControl = c;
    setBuddy(c ? c->focusTarget() : nullptr);
}

// A press that is dragged off the label and released outside it does not count as a click.
void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fireClick();
}

// ---------------------------------------------------------------- CustomEdit

CustomEdit::CustomEdit(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::CustomEdit);
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::CustomEdit);
    setFocusPolicy(Qt::StrongFocus);
    // QLineEdit emits textChanged for typing and for setText alike, so a SetText from code also
    // runs OnChange unless m_loading is set.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_loading) fireChange();
    });
    // textEdited comes only from the user's editing. The setText inside applyCharCase does not
    // emit it, so correcting the case cannot call itself again.
    connect(this, &QLineEdit::textEdited, this, [this] { applyCharCase(); });
}

void CustomEdit::SetText(const QString& t) {
    setText(t);
}

void CustomEdit::SetCharCase(TEditCharCase c) {
    m_charCase = c;
    applyCharCase();
}

// Rewrites the text only when its case is wrong. setText moves the cursor to the end, so the
// position is put back: with ecUpperCase, typing "x" at the start of "BC" gives "xBC" with the
// cursor at 1, then "XBC" with the cursor still at 1.
void CustomEdit::applyCharCase() {
    if (m_charCase == ecNormal) return;
    QString t = text();
    QString want = m_charCase == ecUpperCase ? t.toUpper() : t.toLower();
    if (want == t) return;
    int pos = cursorPosition();
    setText(want);
    setCursorPosition(pos);
}

// The character only selects the mode: null shows the text, anything else switches to Qt's
// Password echo, where the style chooses the mask character drawn.
void CustomEdit::SetPasswordChar(QChar c) {
    m_passwordChar = c;
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
}

void CustomEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) fireClick();
}

// Checks the typed text against the input mask before the focus may leave. An empty answer means
// the text is accepted; otherwise the answer is the message, and throwing it keeps the focus in
// the edit.
void CustomEdit::writePending() {
    if (const QString recusa = RecusaDataDigitada(inputMask(), text()); !recusa.isEmpty())
        throw db::Error(recusa);
}

void CustomEdit::focusEntered() {
    if (AutoSelect) selectAll();
}

Edit::Edit(QWidget* parent) : CustomEdit(parent) {
    declareClass(QStringLiteral("TEdit"), ControlKind::Edit);
}

// ---------------------------------------------------------------- Memo

Memo::Memo(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Memo);
    // Declared so that InheritsFrom("TCustomEdit") also holds for memos, although the widget is
    // not a CustomEdit.
    declareClass(QStringLiteral("TCustomEdit"), ControlKind::Memo);
    declareClass(QStringLiteral("TMemo"), ControlKind::Memo);
    // Tab moves to the next control instead of being typed into the text.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { fireChange(); });
}

// Splitting an empty string would give one empty line, so an empty memo is answered separately
// with no lines at all.
QStringList Memo::Lines() const {
    QString t = toPlainText();
    if (t.isEmpty()) return {};
    return t.split(u'\n');
}

void Memo::SetLines(const QStringList& lines) {
    setPlainText(lines.join(u'\n'));
}

// Brings all line ends to '\n'. The pair "\r\n" must go first: "a\r\nb" becomes "a\nb", whereas
// replacing single '\r' first would give "a\n\nb" and add a blank line.
void Memo::SetText(const QString& t) {
    QString s = t;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\r', u'\n');
    setPlainText(s);
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Button);
    declareClass(QStringLiteral("TButton"), ControlKind::Button);
    // In a dialog, Qt makes push buttons auto-default, so Enter would press the focused one. That
    // is turned off here, leaving Enter to the window's own rule.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { clickedByUser(); });
}

// Runs OnClick first and hands ModalResult to the window only if the handler succeeded. A handler
// that fails therefore leaves the window's result unset, and so does a ModalResult of 0.
void Button::clickedByUser() {
    // The handler may destroy this button, so self is tested before any member is read again.
    QPointer<Button> self(this);
    bool ok = OnClick ? guarded(OnClick) : true;
    if (!self || !ok || ModalResult == 0) return;
    if (auto* f = dynamic_cast<Form*>(window())) f->SetModalResult(ModalResult);
}

BitBtn::BitBtn(QWidget* parent) : Button(parent) {
    declareClass(QStringLiteral("TBitBtn"), ControlKind::BitBtn);
}

// Presets the result the button gives its window. Kinds without a case leave ModalResult as it
// was, and no kind resets Default or Cancel, so flags set by an earlier kind remain.
void BitBtn::SetKind(TBitBtnKind k) {
    m_kind = k;
    switch (k) {
        case bkOK:
            ModalResult = mrOk;
            Default = true;
            break;
        case bkCancel:
            ModalResult = mrCancel;
            Cancel = true;
            break;
        case bkYes:
            ModalResult = mrYes;
            break;
        case bkNo:
            ModalResult = mrNo;
            break;
        case bkAbort:
            ModalResult = mrAbort;
            break;
        case bkRetry:
            ModalResult = mrRetry;
            break;
        case bkIgnore:
            ModalResult = mrIgnore;
            break;
        case bkAll:
            ModalResult = mrAll;
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- SpeedButton

SpeedButton::SpeedButton(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TGraphicControl"), ControlKind::SpeedButton);
    declareClass(QStringLiteral("TSpeedButton"), ControlKind::SpeedButton);
    setWindowed(false);
    // Clicking a speed button leaves the focus in the control being edited, so that control's exit
    // is not triggered by the click.
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] { fireClick(); });
}

// Only a positive group makes the button able to stay down; with 0 or less it is a plain push
// button.
void SpeedButton::SetGroupIndex(int g) {
    m_groupIndex = g;
    setCheckable(g > 0);
}

// Pressing one button releases the others of its group, meaning the speed buttons with the same
// index directly on the same parent. They are released with setChecked, which emits no clicked
// signal, so their OnClick does not run. Releasing a button by code is allowed whatever AllowAllUp
// says.
void SpeedButton::SetDown(bool on) {
    if (m_groupIndex <= 0) return;
    setChecked(on);
    if (!on || !parentWidget()) return;
    for (QObject* o : parentWidget()->children())
        if (auto* b = qobject_cast<SpeedButton*>(o);
            b && b != this && b->m_groupIndex == m_groupIndex)
            b->setChecked(false);
}

// Qt calls this during a click to choose the new state. A button already down comes up only with
// AllowAllUp; otherwise it stays down, so the group keeps a button pressed. The clicked signal
// follows in either case, so OnClick runs even when the state did not change.
void SpeedButton::nextCheckState() {
    if (m_groupIndex <= 0) return;
    if (isChecked()) {
        if (AllowAllUp) setChecked(false);
        return;
    }
    SetDown(true);
}

void SpeedButton::SetGlyph(const QIcon& icon) {
    setIcon(icon);
    setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
}

// ---------------------------------------------------------------- CheckBox, RadioButton

CheckBox::CheckBox(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::CheckBox);
    declareClass(QStringLiteral("TCheckBox"), ControlKind::CheckBox);
    setFocusPolicy(Qt::StrongFocus);
    // stateChanged also comes from SetState, so changing the state by code runs OnClick unless
    // m_loading is set. Setting the state it already has emits nothing.
    connect(this, &QCheckBox::stateChanged, this, [this] {
        if (!m_loading) fireClick();
    });
}

TCheckBoxState CheckBox::State() const {
    switch (checkState()) {
        case Qt::Checked:
            return cbChecked;
        case Qt::PartiallyChecked:
            return cbGrayed;
        default:
            return cbUnchecked;
    }
}

void CheckBox::SetState(TCheckBoxState s) {
    // Tristate stays on after this, so the user's later clicks pass through the grayed state too.
    if (s == cbGrayed) setTristate(true);
    setCheckState(s == cbChecked  ? Qt::Checked
                  : s == cbGrayed ? Qt::PartiallyChecked
                                  : Qt::Unchecked);
}

RadioButton::RadioButton(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::RadioButton);
    declareClass(QStringLiteral("TRadioButton"), ControlKind::RadioButton);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Switching between two buttons toggles both, one off and one on. Reacting only to the one
        // turned on gives a single click for the change.
        if (on) fireClick();
    });
}

// ---------------------------------------------------------------- radio groups

RadioGroupBase::RadioGroupBase(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::RadioGroup);
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(6, 4, 6, 4);
}

// Replaces the choices and then applies an index that SetItemIndex had to put aside, without
// running OnClick. With index 2 waiting and four items arriving, button 2 is shown checked; with
// only two items the waiting index is dropped.
void RadioGroupBase::SetItems(const QStringList& items) {
    m_items = items;
    rebuild();
    // A layout sets the index before its items (they come with its translation).
    if (m_pendingIndex >= 0 && m_pendingIndex < int(m_items.size())) setIndexQuiet(m_pendingIndex);
    m_pendingIndex = -1;
}

void RadioGroupBase::SetColumns(int n) {
    // At least one column is kept because rebuild divides by this number.
    m_columns = n < 1 ? 1 : n;
    rebuild();
}

RadioButton* RadioGroupBase::Buttons(int i) const {
    return i >= 0 && i < int(m_buttons.size()) ? m_buttons[i] : nullptr;
}

// Recreates the buttons from m_items and shows m_itemIndex again, or nothing when that index no
// longer exists. Buttons are deleted here, so pointers obtained from Buttons() do not survive a
// call.
void RadioGroupBase::rebuild() {
    for (RadioButton* b : m_buttons) delete b;
    m_buttons.clear();
    int n = int(m_items.size());
    // Rounds up, and the grid is filled column by column: 5 items in 2 columns give (5 + 2 - 1) /
    // 2 = 3 rows, so items 0 to 2 stand in the first column and items 3 and 4 in the second.
    int rows = (n + m_columns - 1) / m_columns;
    for (int i = 0; i < n; ++i) {
        auto* b = new RadioButton(this);
        b->setObjectName(QString());
        b->setText(m_items[i]);
        // Qt refuses to uncheck the checked button of an auto-exclusive set, so with it on
        // showIndex could not show "no choice". The price is that clicking the checked button
        // unchecks it, which the click path below must undo.
        b->setAutoExclusive(false);
        m_grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        // The group decides what a click means.
        connect(b, &QRadioButton::clicked, this, [this, i] {
            if (m_loading) return;
            // By now Qt has already toggled the button. When the group is read-only or
            // userChoosing refuses, the stored index is drawn again and the click leaves no trace.
            if (m_readOnly || !userChoosing(i)) {
                showIndex(m_itemIndex);
                return;
            }
            userChose(i);
        });
        m_buttons.push_back(b);
    }
    if (m_itemIndex >= n) m_itemIndex = -1;
    showIndex(m_itemIndex);
}

void RadioGroupBase::showIndex(int index) {
    m_loading = true;
    for (int i = 0; i < int(m_buttons.size()); ++i) m_buttons[i]->setChecked(i == index);
    m_loading = false;
}

// Sets the index without running OnClick; an index out of range means no choice.
void RadioGroupBase::setIndexQuiet(int i) {
    if (i < -1 || i >= int(m_items.size())) i = -1;
    m_itemIndex = i;
    showIndex(i);
}

// Sets the index and runs OnClick only if it really changed. While there are no items, a
// valid-looking index is kept for SetItems instead of being lost; later, an index out of range
// becomes -1.
void RadioGroupBase::SetItemIndex(int i) {
    if (m_items.isEmpty() && i >= 0) {
        m_pendingIndex = i;
        return;
    }
    if (i < -1 || i >= int(m_items.size())) i = -1;
    // Must come before the equality test: a click on the button already chosen has unchecked it,
    // and this checks it again even though the index stays the same.
    showIndex(i);
    if (i == m_itemIndex) return;
    m_itemIndex = i;
    fireClick();
}

bool RadioGroupBase::userChoosing(int) {
    return true;
}

// The default way to accept a click. Going through SetItemIndex means that choosing the current
// item again runs no OnClick.
void RadioGroupBase::userChose(int index) {
    SetItemIndex(index);
}

// Takes translated captions without running OnClick. With the same number of lines the buttons are
// reused; with another number they are rebuilt and the index is kept if it still fits: index 3
// with two new lines becomes -1.
bool RadioGroupBase::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0) {
        int keep = m_itemIndex;
        m_items = value.split(u'\n');
        // A translation keeps the buttons and the choice; only the captions change.
        if (m_items.size() == int(m_buttons.size())) {
            for (int i = 0; i < int(m_buttons.size()); ++i) m_buttons[i]->setText(m_items[i]);
        } else {
            rebuild();
        }
        m_itemIndex = keep < int(m_items.size()) ? keep : -1;
        showIndex(m_itemIndex);
        return true;
    }
    return Control::SetTextProperty(property, value);
}

QString RadioGroupBase::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0)
        return m_items.join(u'\n');
    return Control::TextProperty(property);
}

RadioGroup::RadioGroup(QWidget* parent) : RadioGroupBase(parent) {
    declareClass(QStringLiteral("TCustomRadioGroup"), ControlKind::RadioGroup);
    declareClass(QStringLiteral("TRadioGroup"), ControlKind::RadioGroup);
}

CxRadioGroup::CxRadioGroup(QWidget* parent) : RadioGroupBase(parent) {
    // No TCustomRadioGroup is declared here, so code testing for that name matches RadioGroup but
    // not this class.
    declareClass(QStringLiteral("TcxRadioGroup"), ControlKind::CxRadioGroup);
}

// ---------------------------------------------------------------- ComboBox, ListBox

ComboBox::ComboBox(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::ComboBox);
    declareClass(QStringLiteral("TComboBox"), ControlKind::ComboBox);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    // activated is emitted only when the user picks an item, so an index set by code does not
    // arrive here. A pick runs OnSelect, OnClick and OnChange in that order.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (m_loading) return;
        if (OnSelect) guarded(OnSelect);
        fireClick();
        fireChange();
    });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        // The line edit counts as modified only after typing. Text placed there by picking an item
        // is therefore skipped, and the pick reports its change once, through activated.
        if (!m_loading && lineEdit() && lineEdit()->isModified()) fireChange();
    });
}

QStringList ComboBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

// Replaces the list without running handlers. Qt selects the first item when an empty combo is
// filled, so the former text is put back, or the selection removed when the combo is not editable.
void ComboBox::SetItems(const QStringList& items) {
    m_loading = true;
    QString keep = currentText();
    clear();
    addItems(items);
    if (isEditable())
        setEditText(keep);
    else
        setCurrentIndex(-1);
    m_loading = false;
}

void ComboBox::SetItemIndex(int i) {
    m_loading = true;
    setCurrentIndex(i);
    m_loading = false;
}

// Prefers a matching item, compared exactly and with case. Unknown text goes into the edit if
// there is one; a combo that is not editable keeps its present choice.
void ComboBox::SetText(const QString& t) {
    m_loading = true;
    int i = findText(t);
    if (i >= 0)
        setCurrentIndex(i);
    else if (isEditable())
        setEditText(t);
    m_loading = false;
}

bool ComboBox::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0) {
        // The choice is kept by position because the translated texts differ: item 2 stays item 2
        // under its new caption, and becomes -1 if the new list is shorter.
        int keep = currentIndex();
        SetItems(value.split(u'\n'));
        SetItemIndex(keep < count() ? keep : -1);
        return true;
    }
    if (property.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) {
        SetText(value);
        return true;
    }
    return Control::SetTextProperty(property, value);
}

QString ComboBox::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0)
        return Items().join(u'\n');
    if (property.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0) return currentText();
    return Control::TextProperty(property);
}

ListBox::ListBox(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::ListBox);
    declareClass(QStringLiteral("TListBox"), ControlKind::ListBox);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_loading) fireClick();
    });
}

QStringList ListBox::Items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

void ListBox::SetItems(const QStringList& items) {
    m_loading = true;
    clear();
    addItems(items);
    m_loading = false;
}

void ListBox::SetItemIndex(int i) {
    m_loading = true;
    setCurrentRow(i);
    m_loading = false;
}

void ListBox::SetMultiSelect(bool on) {
    setSelectionMode(on ? ExtendedSelection : SingleSelection);
}

// item() gives null for an index out of range, which counts as not selected; SetSelected ignores
// such an index in the same way.
bool ListBox::Selected(int i) const {
    QListWidgetItem* it = item(i);
    return it && it->isSelected();
}

void ListBox::SetSelected(int i, bool on) {
    if (QListWidgetItem* it = item(i)) {
        m_loading = true;
        it->setSelected(on);
        m_loading = false;
    }
}

int ListBox::SelCount() const {
    return int(selectedItems().size());
}

bool ListBox::SetTextProperty(const QString& property, const QString& value) {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0) {
        QStringList items = value.split(u'\n');
        // With an equal count only the texts change, so the selection survives a translation. Any
        // other count replaces the items and the selection is lost.
        if (items.size() == count()) {
            for (int i = 0; i < count(); ++i) item(i)->setText(items[i]);
        } else {
            SetItems(items);
        }
        return true;
    }
    return Control::SetTextProperty(property, value);
}

QString ListBox::TextProperty(const QString& property) const {
    if (property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0)
        return Items().join(u'\n');
    return Control::TextProperty(property);
}

// ---------------------------------------------------------------- containers

Panel::Panel(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::Panel);
    declareClass(QStringLiteral("TPanel"), ControlKind::Panel);
    SetBevelOuter(bvRaised);
}

void Panel::SetCaption(const QString& c) {
    m_caption = c;
    update();
}

void Panel::SetBevelOuter(TBevelCut b) {
    m_bevel = b;
    setFrameShape(b == bvNone ? QFrame::NoFrame : QFrame::Panel);
    setFrameShadow(b == bvLowered ? QFrame::Sunken : QFrame::Raised);
}

// QFrame has no text of its own, so the caption is drawn here after the frame, centred in the area
// inside it.
void Panel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    if (m_caption.isEmpty()) return;
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

void Panel::mouseReleaseEvent(QMouseEvent* e) {
    QFrame::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton) fireClick();
}

GroupBox::GroupBox(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::GroupBox);
    declareClass(QStringLiteral("TGroupBox"), ControlKind::GroupBox);
}

ToolBar::ToolBar(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::ToolBar);
    declareClass(QStringLiteral("TToolBar"), ControlKind::ToolBar);
}

Bevel::Bevel(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TGraphicControl"), ControlKind::Bevel);
    declareClass(QStringLiteral("TBevel"), ControlKind::Bevel);
    setWindowed(false);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

// ---------------------------------------------------------------- pages

TabSheet::TabSheet(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::TabSheet);
    declareClass(QStringLiteral("TTabSheet"), ControlKind::TabSheet);
}

namespace {
// A page's direct parent is the stacked widget inside QTabWidget, not the tab widget itself, so
// the search climbs through the ancestors and stops at the nearest tab widget.
QTabWidget* tabWidgetOf(const QWidget* page) {
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(p)) return t;
    return nullptr;
}
}  // namespace

PageControl* TabSheet::GetPageControl() const {
    return qobject_cast<PageControl*>(tabWidgetOf(this));
}

QString TabSheet::Caption() const {
    QTabWidget* t = tabWidgetOf(this);
    return t ? t->tabText(t->indexOf(const_cast<TabSheet*>(this))) : m_pendingCaption;
}

// The caption belongs to the tab, which exists only once the page is inserted. Until then it waits
// in m_pendingCaption, from where PageControl::tabInserted fetches it.
void TabSheet::SetCaption(const QString& c) {
    m_pendingCaption = c;
    if (QTabWidget* t = tabWidgetOf(this)) t->setTabText(t->indexOf(this), c);
}

// A page outside any tab widget counts as visible, and SetTabVisible has no effect on it.
bool TabSheet::TabVisible() const {
    QTabWidget* t = tabWidgetOf(this);
    return !t || t->isTabVisible(t->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::SetTabVisible(bool on) {
    if (QTabWidget* t = tabWidgetOf(this)) t->setTabVisible(t->indexOf(this), on);
}

int TabSheet::PageIndex() const {
    QTabWidget* t = tabWidgetOf(this);
    return t ? t->indexOf(const_cast<TabSheet*>(this)) : -1;
}

namespace {

// A page a layout made as a plain widget.
class TabPageAdapter : public WidgetControl {
  public:
    TabPageAdapter(QWidget* page, QTabWidget* tabs)
        : WidgetControl(page, QStringLiteral("TTabSheet"), ControlKind::TabSheet), m_tabs(tabs) {}

  protected:
    QString caption() const override {
        return m_tabs ? m_tabs->tabText(m_tabs->indexOf(controlWidget())) : QString();
    }
    void setCaption(const QString& c) override {
        if (m_tabs) m_tabs->setTabText(m_tabs->indexOf(controlWidget()), c);
    }

  private:
    // A guarded pointer, so the caption reads as empty and setting it does nothing once the tab
    // widget is gone.
    QPointer<QTabWidget> m_tabs;
};

}  // namespace

PageControl::PageControl(QWidget* parent) : ControlBase(parent) {
    declareClass(QStringLiteral("TWinControl"), ControlKind::PageControl);
    declareClass(QStringLiteral("TPageControl"), ControlKind::PageControl);
    // The filter sees presses and keys before the tab bar acts on them, which is what lets
    // OnChanging stop a page change.
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        // currentChanged also comes from SetActivePage and from inserting pages. The flag set in
        // eventFilter separates the user's changes, and it is cleared before OnChange so that a
        // page switch made by that handler is not reported again.
        if (!m_userChange) return;
        m_userChange = false;
        fireChange();
    });
}

void PageControl::tabInserted(int index) {
    QTabWidget::tabInserted(index);
    QWidget* page = widget(index);
    // Gives a plain widget page a control to stand for it, so Pages() and ActivePage() can return
    // it. A page that already has one, such as a TabSheet, gets no second.
    if (page && !Control::of(page)) new TabPageAdapter(page, this);
    // A caption passed to addTab wins; the waiting one is used only when the tab came without
    // text.
    if (auto* sheet = qobject_cast<TabSheet*>(page); sheet && tabText(index).isEmpty())
        setTabText(index, sheet->m_pendingCaption);
}

Control* PageControl::Pages(int i) const {
    return Control::of(widget(i));
}

TabSheet* PageControl::AddPage(const QString& name, const QString& caption) {
    auto* page = new TabSheet;
    page->setObjectName(name);
    // addTab makes the page a child of the tab widget's stack, so it is destroyed with the page
    // control.
    addTab(page, caption);
    return page;
}

Control* PageControl::ActivePage() const {
    return Control::of(currentWidget());
}

void PageControl::SetActivePage(Control* page) {
    if (page) setCurrentWidget(page->controlWidget());
}

// Works out which page a press or key would lead to and asks OnChanging first. Pressing tab 2
// while page 0 is shown gives target 2; if the handler clears allow or fails, returning true
// swallows the event and page 0 stays. Presses beside the tabs give -1 and pass through unasked.
bool PageControl::eventFilter(QObject* o, QEvent* e) {
    if (o != tabBar()) return QTabWidget::eventFilter(o, e);
    int target = -1;
    if (e->type() == QEvent::MouseButtonPress) {
        target = tabBar()->tabAt(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (e->type() == QEvent::KeyPress) {
        int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End)
            target = currentIndex() + (k == Qt::Key_Left ? -1 : 1);  // some other page
    }
    if (target >= 0 && target != currentIndex()) {
        bool allow = true;
        if (OnChanging && !guarded([&] { OnChanging(allow); })) allow = false;
        if (!allow) return true;
        m_userChange = true;
        // Cleared when the press or key changes nothing after all.
        QMetaObject::invokeMethod(
            this, [this] { m_userChange = false; }, Qt::QueuedConnection);
    }
    return QTabWidget::eventFilter(o, e);
}

}  // namespace korva::ui
